#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

int background(const Cell& c) { return (c.attr >> 4) & 7; }
int foreground(const Cell& c) { return c.attr & 15; }

class ConquestHelp : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }

    void expectHelpScreen() {
        EXPECT_EQ(console.row(1), "      P o m o c     w    g r z e     V e l k a r y .");
        EXPECT_EQ(console.row(3), "1) Warunki zwycięstwa : populacja 1000000000,regiony>500,");
        EXPECT_EQ(console.row(19), "8) Przerwać grę można naciskając >k<,gra zakończy się utomatycznie");
        EXPECT_EQ(console.row(22), "9) Zapis gry jest możliwy tylko po przerwaniu gry przez >k<.");
        EXPECT_EQ(console.row(25), "");
        EXPECT_EQ(console.row(26), "  <1>- Wprowadzenie do gry velkary.");
        EXPECT_EQ(console.row(27), "  <2>- Jak budować obiekty.");
        EXPECT_EQ(console.row(28), "  <3>- Opis oznaczeń na mapie.");
        EXPECT_EQ(console.row(29), "  <Q>- Wyjście");
        EXPECT_EQ(console.row(31), "  Wybierz i naciśnij Enter");
        EXPECT_EQ(foreground(console.cell(7, 1)), 12);
        EXPECT_EQ(background(console.cell(7, 1)), 0);
    }

    ScriptedConsole console;
};

TEST_F(ConquestHelp, HelpScreenInLightRedAndQuitSetsGrey) {
    textColor(14);
    textBackground(3);
    EXPECT_THROW(HELLP(), ScriptExhausted);
    expectHelpScreen();
    EXPECT_EQ(background(console.cell(80, 45)), 0);
    EXPECT_EQ(background(console.cell(80, 46)), 0);  // untouched, below the window
    EXPECT_EQ(console.cell(80, 46).attr, 7);

    console.pushLine("q");
    HELLP();
    EXPECT_EQ(screen().attribute() & 15, 7);
    console.pushLine("Quit");
    HELLP();
    EXPECT_EQ(console.pendingKeys(), 0u);
}

TEST_F(ConquestHelp, AnyOtherAnswerDrawsTheHelpAgain) {
    for (const char* answer : {"", "4", "x", "0"}) {
        console.pushLine(answer);
        EXPECT_THROW(HELLP(), ScriptExhausted) << "answer '" << answer << "'";
        expectHelpScreen();
        EXPECT_EQ(console.row(32), "") << "answer '" << answer << "'";
    }
}

TEST_F(ConquestHelp, MapLegendUnderTheMenuThenTheHelpAfresh) {
    console.pushLine("3");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    EXPECT_EQ(console.row(31), "  Wybierz i naciśnij Enter");
    EXPECT_EQ(console.row(32), "3");
    EXPECT_EQ(console.row(33), "");
    const char* const legend[] = {
        " *       Stolica",
        " d       region z dobrymi ziemiami i warunkami dla rolnictwa",
        " b       region z bardzo dobrymi ziemiami i warunkami dla rolnictwa",
        " w       region z wybitnymi ziemiami i warunkami dla rolnictwa",
        " D,B,W   regiony jak wyżej tylko zamieszkane(z osadą)",
        " +       region zamieszkany (z osadą)",
        " @       region,gracza-komputerowego którego mieszkańcy wymarli",
        " &       region gracza-człowieka,którego mieszkańcy wymarli",
        " |       region który wcześniej wymarł z nową osadą",
    };
    for (int k = 0; k < 9; ++k) EXPECT_EQ(console.row(34 + k), legend[k]) << k;
    EXPECT_EQ(console.row(43), "");
    EXPECT_EQ(console.row(44), "   <enter>");
    EXPECT_EQ(foreground(console.cell(2, 34)), 12);

    console.pushLine("3");
    console.pushLine("");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    expectHelpScreen();
    EXPECT_EQ(console.row(34), "");
}

TEST_F(ConquestHelp, ConstructionHelpReturnsOnQAndTheHelpIsDrawnAgain) {
    console.pushLine("2");
    console.pushLine("1");
    console.pushLine("x");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    EXPECT_EQ(background(console.cell(1, 1)), 7);
    EXPECT_EQ(background(console.cell(2, 2)), 1);
    EXPECT_EQ(background(console.cell(79, 49)), 1);
    EXPECT_EQ(background(console.cell(80, 50)), 7);

    console.pushLine("2");
    console.pushLine("Q");
    console.pushLine("q");
    HELLP();
    EXPECT_EQ(console.pendingKeys(), 0u);
    expectHelpScreen();
}

TEST_F(ConquestHelp, IntroductionFromTheMenuReturnsToTheHelp) {
    console.pushLine("1");
    console.pushLine("q");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    expectHelpScreen();
}

class Introduction : public ConquestHelp {};

TEST_F(Introduction, PagesCycleOnEveryAnswerButQ) {
    textBackground(5);
    textColor(2);
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    EXPECT_EQ(console.row(1), "   Gra \"Velkary\" jest tekstową grą cywilizacyjną.Polega na rozbudowaniu");
    EXPECT_EQ(console.row(13), "Każdy naród w grze rowija się na podtawie tradycji i umiejętności");
    EXPECT_EQ(console.row(31), "   Aby zakońcyć grę musisz korzystać z wymiany pkt i kasy na umiejętności");
    EXPECT_EQ(console.row(36), "pkt są generowane (w małej ilości) automatycznie + pkt za wpływy z obiektów.");
    EXPECT_EQ(console.row(37), "");
    EXPECT_EQ(console.row(38), " <enter> dalej   <q> wyjście       [1/3]");
    EXPECT_EQ(foreground(console.cell(4, 1)), 7);
    EXPECT_EQ(background(console.cell(80, 50)), 0);

    console.pushLine("");
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    EXPECT_EQ(console.row(1), "   Wojna [3] w menu głównym.Prowadzenie wojen wymaga posiadania");
    EXPECT_EQ(console.row(15), "wyśietlany podczas wyboru z mapy regionu do budowy.Daje to pogląd na");
    EXPECT_EQ(console.row(16), "ewentulne problemy w regionie.");
    EXPECT_EQ(console.row(18), " <enter> dalej   <q> wyjście       [2/3]");
    EXPECT_EQ(console.row(19), "");

    console.pushLine("x");
    console.pushLine("n");
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    EXPECT_EQ(console.row(1), "");
    EXPECT_EQ(console.row(2), "   Każdy region produkuje żwność.Jej ilość jest zależna od naturalnych");
    // Two lines fill the 80 columns, so their line break leaves an empty row; one wraps.
    EXPECT_EQ(console.row(7), "żywność jej przetransportowana do stolicy jeśli jest tam miejsce w spichlerzach.");
    EXPECT_EQ(console.row(8), "");
    EXPECT_EQ(console.row(11), "ze spichlerzy w stolicy.Regiony bliżej stolicy pierwsze korzystają z jej zasobów");
    EXPECT_EQ(console.row(12), ".");
    EXPECT_EQ(console.row(25), "elektrowni jądrowych \"nel\") na zasadach jak żywność.");
    EXPECT_EQ(console.row(26), "");
    EXPECT_EQ(console.row(27), " <enter> dalej   <q> wyjście       [3/3]");

    console.pushLine("");
    console.pushLine("");
    console.pushLine("");
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    EXPECT_EQ(console.row(38), " <enter> dalej   <q> wyjście       [1/3]");
}

TEST_F(Introduction, QOnAnyPageLeaves) {
    for (int page = 1; page <= 3; ++page) {
        for (int k = 1; k < page; ++k) console.pushLine("");
        console.pushLine(page == 2 ? "Q" : "q");
        WPROWADZENIE();
        EXPECT_EQ(console.pendingKeys(), 0u) << page;
        EXPECT_NE(console.row(page == 1 ? 38 : page == 2 ? 18 : 27).find(std::to_string(page) + "/3"),
                  std::string::npos) << page;
    }
}

}  // namespace
