/*
 * Tests the player panel. WDGRACZA shows one player's data on a window coloured by the player's
 * number and reads answers that switch players or close it. WYSWIETLDANEGRACZA draws the same data
 * alone, in whatever window and colours are current. SetUp fills three players with distinct
 * values so every printed row can be matched exactly. ScriptedConsole supplies typed lines and
 * throws ScriptExhausted when more input is asked for than was queued, which lets a test halt the
 * panel and inspect the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

// Bits 4–6 of the attribute, the background without the blink bit; e.g. attr 0x1F gives 1.
int background(const Cell& c) { return (c.attr >> 4) & 7; }

class PlayerPanel : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();
        LICZBAGRACZY = 3;
        I = 2;
        GRACZ[1].IMIE = "Ala"_cp;
        GRACZ[2].IMIE = "Bożena"_cp;
        GRACZ[3].IMIE = "Cezary"_cp;
        DANEGRACZA& g = GRACZ[1];
        g.LIDERZY[1] = "Mikołaj Kopernik"_cp;
        g.LIDERZY[2] = "Maria Skłodowska"_cp;
        g.ROLNICTWO = 12.5;
        g.MEDYCYNA = 1.234567;
        g.MINISTERWOJNY = 2;
        g.MINISTERGOSPODARKI = 3;
        g.MINISTERNAUKI = 4;
        g.MINISTERRELIGI = 5;
        g.MINISTERFILOZOFI = 6;
        g.MINISTERKULTURY = 7;
        g.EKOLOGIA = 123456.5;
        g.OBSZAR = 5;
        g.LUDNOSC = 1234567;
        GRACZ[2].STOLICA = 17;
        GRACZ[2].ZLOTO = 1000.25;
        // A negative value checks that the sign is printed unchanged.
        GRACZ[3].LUDNOSC = -3;
    }
    void TearDown() override { resetGameState(); }

    // Row 1 holds the header with the shown player's number and name.
    std::string shownName() { return console.row(1); }

    ScriptedConsole console;
};

TEST_F(PlayerPanel, StartsWithPlayerOneAndShowsEveryLine) {
    EXPECT_THROW(WDGRACZA(), ScriptExhausted);
    const char* const rows[] = {
        "  gracz 1 : Ala",
        "",
        "     aktualni liderzy :",
        "  1.Mikołaj Kopernik",
        "  2.Maria Skłodowska",
        "  3.",
        "",
        " stolica :   0",
        "",
        " kasa : 0.00000",
        " rolnictwo  : 12.50000",
        " medycyna   : 1.23457",
        " wojsko     : 2.00000",
        " gospodarka : 3.00000",
        " nauka      : 4.00000",
        " religia    : 5.00000",
        " filozofia  : 6.00000",
        " kultura    : 7.00000",
        " ekologia   : 123456.50000",
        "",
        " Regiony :  : 5",
        " Ludność    : 1234567",
        "",
        "",
        " <1..3>  0 - wyjście",
        "",
    };
    for (int k = 0; k < 26; ++k) EXPECT_EQ(console.row(k + 1), rows[k]) << "row " << k + 1;
    EXPECT_EQ(background(console.cell(70, 1)), 1);
    EXPECT_EQ(background(console.cell(80, 40)), 1);
    EXPECT_EQ(background(console.cell(1, 41)), 0);  // the window ends at row 40
    // The low nibble is the text colour, expected to be light grey (7) on the panel.
    EXPECT_EQ(console.cell(3, 1).attr & 15, 7);
}

TEST_F(PlayerPanel, ChosenPlayerOnHisOwnColour) {
    console.pushLine("2");
    EXPECT_THROW(WDGRACZA(), ScriptExhausted);
    EXPECT_EQ(console.row(1), "  gracz 2 : Bożena");
    EXPECT_EQ(console.row(8), " stolica :   17");
    EXPECT_EQ(console.row(10), " kasa : 1000.25000");
    EXPECT_EQ(background(console.cell(60, 20)), 2);
}

TEST_F(PlayerPanel, OnlyTheFirstCharacterCountsAndNoDigitShowsTheSamePlayer) {
    const struct { const char* answer; bool closes; const char* shown; } cases[] = {
        {"2", false, "  gracz 2 : Bożena"},  {"25", false, "  gracz 2 : Bożena"},
        {"1x", false, "  gracz 1 : Ala"},    {"7", false, "  gracz 3 : Cezary"},
        {"9", false, "  gracz 3 : Cezary"},  {"a", false, "  gracz 3 : Cezary"},
        {"-", false, "  gracz 3 : Cezary"},  {"4", true, "  gracz 3 : Cezary"},
        {"6", true, "  gracz 3 : Cezary"},   {"", true, "  gracz 3 : Cezary"},
        {" ", true, "  gracz 3 : Cezary"},   {"0", true, "  gracz 3 : Cezary"},
    };
    // Each case first selects player 3, so a kept answer is seen by player 3 staying shown.
    for (const auto& c : cases) {
        console.pushLine("3");
        console.pushLine(c.answer);
        // Answers that do not close the panel need a trailing "0" to end it.
        if (!c.closes) console.pushLine("0");
        WDGRACZA();
        // Zero pending keys proves the panel read exactly the queued lines, no fewer.
        EXPECT_EQ(console.pendingKeys(), 0u) << "answer '" << c.answer << "'";
        EXPECT_EQ(shownName(), c.shown) << "answer '" << c.answer << "'";
    }
}

TEST_F(PlayerPanel, NegativePopulationAndTheDataAloneInTheCurrentWindow) {
    setWindow(5, 10, 60, 45);
    textBackground(4);
    textColor(14);
    clearWindow();
    WYSWIETLDANEGRACZA(3);
    EXPECT_EQ(console.row(10), "      gracz 3 : Cezary");
    EXPECT_EQ(console.row(31), "     Ludność    : -3");
    // 4*16+14 = 78, the colours set just above, not player 3's colour.
    EXPECT_EQ(console.cell(7, 10).attr, 4 * 16 + 14);
    EXPECT_EQ(screen().winX1(), 5);
    EXPECT_EQ(screen().cursorRow(), 24);
}

}  // namespace
