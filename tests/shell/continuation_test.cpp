#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/continuation.h"
#include "shell/game_state.h"

namespace {

// What each turn saw, and the turn in which k is pressed.
struct TurnSeen {
    int player;
    int turn;  // the turn counter J
    LONGWORD year;
    std::string yearText;
    double explorerPoints;
    bool screenStillMarked;  // the previous turn's mark was on screen when the year began
};
std::vector<TurnSeen> seen;
int yearsCalled = 0;
int endInTurn = 0;  // 1-based count of turns; 0: never

constexpr int kMarkRow = 10;

void fakeYear() {
    ++yearsCalled;
    seen.push_back({I, J, ROK, ROKSTR.str(), GRACZ[I].ODKRYCIA, screen().rowUtf8(kMarkRow) == "TURA"});
}

void fakeTurn() {
    setWindow(1, 1, 80, 50);
    gotoXY(1, kMarkRow);
    write("TURA");
    if (static_cast<int>(seen.size()) == endInTurn) IC = '3';
}

const ContinuationSteps kFakes = {fakeYear, fakeTurn};

class Continuation : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
        seen.clear();
        yearsCalled = 0;
        endInTurn = 0;
        KATEGORIA = 9;
        LICZBAGRACZY = 3;
        GRANICASWIATA = 3;
        ROK = 40;
        I = 2;
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
        GRACZ[3].IMIE = "Ewa";
        GRACZ[3].CCK = 2;
        for (int p = 1; p <= 3; ++p) GRACZ[p].OBSZAR = 1;
    }

    // The save offer answered n, then the farewell's line.
    void answerTheEnd() {
        con.pushLine("n");
        con.pushLine("");
    }

    ScriptedConsole con;
};

TEST_F(Continuation, YearsRunUntilAPlayerEndsTheGameAndEveryYearStartsWithTheSamePlayer) {
    endInTurn = 4;  // the first turn of the second year
    answerTheEnd();
    runContinuation(kFakes);
    ASSERT_EQ(seen.size(), 6u);
    const int order[] = {2, 3, 1, 2, 3, 1};
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(seen[t].player, order[t]) << t;
        EXPECT_EQ(seen[t].turn, t % 3 + 1) << t;
        EXPECT_EQ(seen[t].year, t < 3 ? 41u : 42u);
        EXPECT_EQ(seen[t].yearText, t < 3 ? "41" : "42");
    }
    EXPECT_EQ(yearsCalled, 6);
    EXPECT_EQ(I, 2);
    EXPECT_EQ(ROK, 42u);
    EXPECT_EQ(IC, '3');
}

TEST_F(Continuation, FirstYearAddsTheRatesHeldOnEntryAndLaterYearsOnePoint) {
    endInTurn = 7;  // the first turn of the third year
    for (int p = 1; p <= 3; ++p) {
        DANEGRACZA& g = GRACZ[p];
        g.NAPEDODKR = 2.5;
        g.NAPEDPPIW = 3.0;
        g.NAPEDUIW = 4.0;
        g.NAPEDPR = 5.0;
        g.NAPEDAIP = 6.0;
        g.NAPEDPRZ = 7.0;
        g.NAPEDFS = 8.0;
        g.ODKRYCIA = 10.0;
    }
    GRACZ[1].NAPEDODKR = 0.0;  // a player whose rates the last phase set back to 0
    answerTheEnd();
    runContinuation(kFakes);
    ASSERT_EQ(seen.size(), 9u);
    // Each turn's balance as its year began: rates added right before the year.
    EXPECT_EQ(seen[0].explorerPoints, 12.5);  // player 2, first year
    EXPECT_EQ(seen[2].explorerPoints, 10.0);  // player 1, first year, rate 0
    EXPECT_EQ(seen[3].explorerPoints, 13.5);  // player 2, second year
    EXPECT_EQ(seen[8].explorerPoints, 12.0);  // player 1, third year
    const DANEGRACZA& g = GRACZ[3];
    EXPECT_EQ(g.ODKRYCIA, 10.0 + 2.5 + 1 + 1);
    EXPECT_EQ(g.WOJSKO, 3.0 + 2);
    EXPECT_EQ(g.NAUKA, 4.0 + 2);
    EXPECT_EQ(g.RELIGIA, 5.0 + 2);
    EXPECT_EQ(g.KULTURA, 6.0 + 2);
    EXPECT_EQ(g.ROZWOJ, 7.0 + 2);
    EXPECT_EQ(g.FILOZOFIA, 8.0 + 2);
    for (int p = 1; p <= 3; ++p) {
        const DANEGRACZA& h = GRACZ[p];
        for (double rate : {h.NAPEDODKR, h.NAPEDPPIW, h.NAPEDUIW, h.NAPEDPR, h.NAPEDAIP, h.NAPEDPRZ, h.NAPEDFS})
            EXPECT_EQ(rate, 1.0) << "player " << p;
    }
}

TEST_F(Continuation, ScreenIsClearedBetweenYearsOnlyWhenAHumanBeginsThem) {
    endInTurn = 4;
    answerTheEnd();
    runContinuation(kFakes);
    EXPECT_FALSE(seen[3].screenStillMarked);  // human player 2 begins the years

    seen.clear();
    resetGameState();
    SetUp();
    I = 3;  // the computer player begins the years
    endInTurn = 4;
    answerTheEnd();
    runContinuation(kFakes);
    EXPECT_EQ(seen[3].player, 3);
    EXPECT_TRUE(seen[1].screenStillMarked);  // within a year nothing clears the screen
    EXPECT_TRUE(seen[3].screenStillMarked);
}

TEST_F(Continuation, YearsBegunByAComputerPlayerEndOnACleanScreen) {
    // The years never clear the screen here; the end clears it before the statistics.
    I = 3;
    endInTurn = 2;
    answerTheEnd();
    const ContinuationSteps marking = {fakeYear, [] {
                                           setWindow(1, 1, 80, 50);
                                           textBackground(4);  // a turn that leaves the screen in red
                                           clearWindow();
                                           fakeTurn();
                                           gotoXY(60, 45);
                                           write("TURA KOMPUTERA");
                                       }};
    runContinuation(marking);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[2].screenStillMarked);
    for (int y = 1; y <= 50; ++y) EXPECT_EQ(con.row(y).find("TURA"), std::string::npos) << "row " << y;
    // The whole screen is cleared on black, whatever colour the turn left.
    const std::pair<int, int> cells[] = {{1, 1}, {80, 1}, {1, 50}, {80, 50}, {60, 45}};
    for (const auto& [x, y] : cells)
        EXPECT_EQ((screen().at(x, y).attr >> 4) & 7, 0) << x << "," << y;
}

TEST_F(Continuation, EndShowsTheWorldStatisticsAndOffersToSaveEvenWithoutTheMark) {
    endInTurn = 1;
    SAVEMOZLIWY = 0;
    NRRAPORTU = 17;
    con.pushLine("");   // the save offer asks again
    con.pushLine("x");  // and again
    answerTheEnd();
    runContinuation(kFakes);
    EXPECT_EQ(seen.size(), 3u);
    std::string all;
    for (int y = 1; y <= 50; ++y) all += con.row(y) + "\n";
    EXPECT_NE(all.find("\n\n Procent odkrytego Świata :\n  Wszyscy : 0.110 %\n"), std::string::npos) << all;
    EXPECT_NE(all.find(" Ala : 0.037 %\n"), std::string::npos);
    EXPECT_NE(all.find(" Ilość raportów : 17\n"), std::string::npos);
    std::size_t offers = 0;
    for (std::size_t at = all.find("Czy chcesz zapisać grę ? (t/n)"); at != std::string::npos;
         at = all.find("Czy chcesz zapisać grę ? (t/n)", at + 1))
        ++offers;
    EXPECT_EQ(offers, 3u);
    EXPECT_EQ(con.pendingKeys(), 0u);
    EXPECT_EQ(IC, '3');
}

}  // namespace
