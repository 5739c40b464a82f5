/*
 * Checks MENUPANSTWAN, the menu the turn loop opens for the current player I. The key "p" shows
 * the statistics pages, "r" shows the ration screen, and "q", "Q" or Escape leave the menu. Keys
 * and lines come from the ScriptedConsole script. When a test leaves the menu open, the script
 * runs dry and MENUPANSTWAN throws ScriptExhausted, so the screen can be read as it stood at that
 * moment. The fixture sets up two players, each holding one settled region as its capital, and
 * gives player 1 a ration of 0.2.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/cp852.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

// The turn loop opens the panel in the menu window, rows 35 to 50, in the player's colour.
class StatePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
        LICZBAGRACZY = 2;
        I = 1;
        GRACZ[1].RACJEDLAPODDANYCH = 0.2;
        GRANICASWIATA = 2;
        for (int r = 1; r <= 2; ++r) {
            MAPA[r].NRGRACZA = static_cast<BYTE>(r);
            MAPA[r].OSADA = 1;
            GRACZ[r].STOLICA = static_cast<WORD>(r);
            GRACZ[r].OBSZAR = 1;
            GRACZ[r].LUDNOSC = 150;
        }
        MAPA[1].OBSZARREGIONU = 1800;
        MAPA[2].OBSZARREGIONU = 1200;
        MAPA[2].SZKOLY = 1;
        // Text on row 34, just above the window, lets a test see that the panel writes only inside
        // its window.
        gotoXY(1, 34);
        write("map row");
        setWindow(1, 35, 80, 50);
        textBackground(1);
        textColor(15);
        clearWindow();
    }
    void TearDown() override { resetGameState(); }

    // Runs the panel until the script runs out, which leaves the screen as it stood then.
    void runUntilScriptEnds() { EXPECT_THROW(MENUPANSTWAN(), ScriptExhausted); }

    // The foreground is the low four bits of the cell attribute; the background is the three bits
    // above them, so bit 7 is ignored.
    int foreground(int col, int row) const { return con.cell(col, row).attr & 15; }
    int background(int col, int row) const { return (con.cell(col, row).attr >> 4) & 7; }

    ScriptedConsole con;
};

// Level k sets a ration of 0.05 × k; level 4 matches the fixture's 0.2.
constexpr const char* kLevelLines[7] = {
    "1>   głodowe    (0.05 /osoba/rok", "2>   minimalne  (0.1  /osoba/rok",
    "3>   małe       (0.15 /osoba/rok", "4>   normalne   (0.2  /osoba/rok",
    "5>   zwiększone (0.25 /osoba/rok", "6>   duże       (0.3  /osoba/rok",
    "7>   ogromne    (0.35 /osoba/rok",
};

TEST_F(StatePanelTest, MenuIgnoresOtherKeysAndLeavesOnQ) {
    for (const char* keys : {"q", "Q", "\x1b"}) {
        // SetUp runs again for each exit key, so every key meets a fresh game and a blank screen.
        SetUp();
        // The letters, the digit, Enter and scan code 59 are read and ignored. The exit key then
        // uses up the script, so nothing is left pending.
        con.pushKeys("xa1\r");
        con.pushScan(59);
        con.pushKeys(keys);
        MENUPANSTWAN();
        EXPECT_EQ(con.pendingKeys(), 0u);
        EXPECT_EQ(con.row(35), "");
        EXPECT_EQ(con.row(36), "[p] - gospodarka / statystyki");
        EXPECT_EQ(con.row(37), "[r] - racje dla poddanych");
        EXPECT_EQ(con.row(38), "[q] - exit");
        EXPECT_EQ(con.row(34), "map row");
        EXPECT_EQ(background(1, 36), 1);
        // After the menu is left, the foreground of the current attribute is 7 again.
        EXPECT_EQ(screen().attribute() & 15, 7);
    }
    EXPECT_EQ(GRACZ[1].RACJEDLAPODDANYCH, 0.2);
}

TEST_F(StatePanelTest, RationScreenHighlightsTheCurrentLevel) {
    con.pushKeys("r");
    runUntilScriptEnds();
    EXPECT_EQ(con.row(35), " racje : 0.200");
    for (int key = 1; key <= 7; ++key) {
        EXPECT_EQ(con.row(35 + key), kLevelLines[key - 1]);
        // Only the level equal to the current ration is drawn in foreground 15; every other level
        // is drawn in 8.
        EXPECT_EQ(foreground(1, 35 + key), key == 4 ? 15 : 8) << "level " << key;
    }
    EXPECT_EQ(con.row(43), "");
    EXPECT_EQ(con.row(44), "0>   koniec");
    EXPECT_EQ(foreground(1, 44), 7);
}

TEST_F(StatePanelTest, AnAnswerSetsTheRationAndRedrawsTheScreen) {
    con.pushKeys("r");
    con.pushLine("7");
    runUntilScriptEnds();
    EXPECT_EQ(GRACZ[1].RACJEDLAPODDANYCH, 0.35);
    EXPECT_EQ(con.row(35), " racje : 0.350");
    for (int key = 1; key <= 7; ++key) EXPECT_EQ(foreground(1, 35 + key), key == 7 ? 15 : 8);
    // Only the current player's ration changes.
    EXPECT_EQ(GRACZ[2].RACJEDLAPODDANYCH, 0.0);

    // Enter on an empty line goes back to the menu.
    con.pushLine("");
    runUntilScriptEnds();
    EXPECT_EQ(con.row(36), "[p] - gospodarka / statystyki");
    EXPECT_EQ(foreground(1, 36), 7);
    EXPECT_EQ(GRACZ[1].RACJEDLAPODDANYCH, 0.35);
}

TEST_F(StatePanelTest, OnlyTheFirstCharacterOfTheAnswerCounts) {
    struct Case {
        const char* answer;
        double ration;
        bool staysOpen;
    };
    // Only the first character is read: "35" picks level 3 (0.15) and "2x" picks level 2. A first
    // character outside 1 to 7, a leading blank or an empty line keeps 0.2 and closes the ration
    // screen.
    const Case cases[] = {
        {"35", 0.15, true}, {"1", 0.05, true}, {"2x", 0.1, true}, {"5", 0.25, true},
        {"6", 0.3, true},   {"8", 0.2, false}, {"9", 0.2, false}, {"x", 0.2, false},
        {" 3", 0.2, false}, {"0", 0.2, false}, {"", 0.2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        con.pushKeys("r");
        con.pushLine(c.answer);
        runUntilScriptEnds();
        EXPECT_EQ(GRACZ[1].RACJEDLAPODDANYCH, c.ration) << "answer '" << c.answer << "'";
        EXPECT_EQ(con.row(35).rfind(" racje : ", 0) == 0, c.staysOpen) << "answer '" << c.answer << "'";
        // con is not rebuilt by SetUp, so any unread input is dropped before the next case.
        con.clearKeys();
    }
}

TEST_F(StatePanelTest, ARationBetweenTheLevelsHighlightsNone) {
    // 0.27 lies between levels 5 and 6, so no line is highlighted; the uppercase "R" opens the
    // screen too.
    GRACZ[1].RACJEDLAPODDANYCH = 0.27;
    con.pushKeys("R");
    runUntilScriptEnds();
    EXPECT_EQ(con.row(35), " racje : 0.270");
    for (int key = 1; key <= 7; ++key) EXPECT_EQ(foreground(1, 35 + key), 8);
}

TEST_F(StatePanelTest, StatisticsRankTheCurrentPlayerOnTheFirstPage) {
    con.pushKeys("p");
    runUntilScriptEnds();
    EXPECT_EQ(con.row(1), "        T  e  r  y  t  o  r  i  u  m");
    // The world area of 3000 is the sum of the two regions, 1800 + 1200.
    EXPECT_EQ(con.row(4).substr(0, 16), " Świat     3000");
    // Player 1 holds the larger area: place 1 in his row, "-" in player 2's.
    EXPECT_EQ(cp852::toUtf8(screen().textAt(12, 5, 4)), "1800");
    // Only the current player's row shows a place; player 2's row shows "-".
    EXPECT_EQ(cp852::toUtf8(screen().textAt(32, 5, 2)), "1 ");
    EXPECT_EQ(cp852::toUtf8(screen().textAt(32, 6, 2)), "- ");
}

TEST_F(StatePanelTest, AfterTheStatisticsTheMenuFillsTheWholeScreenWhiteOnBrown) {
    con.pushKeys("P");
    // Seven empty lines end the seven pages. The menu is then redrawn on the whole screen in
    // background 6, because page 7 leaves the full window and that colour behind.
    for (int page = 1; page <= 7; ++page) con.pushLine("");
    runUntilScriptEnds();
    EXPECT_EQ(con.row(1), "");
    EXPECT_EQ(con.row(2), "[p] - gospodarka / statystyki");
    EXPECT_EQ(con.row(4), "[q] - exit");
    EXPECT_EQ(foreground(1, 2), 15);
    EXPECT_EQ(background(1, 2), 6);
    EXPECT_EQ(background(80, 50), 6);

    // A second visit gathers and shows the pages again; then the menu is left.
    con.pushKeys("p");
    for (int page = 1; page <= 7; ++page) con.pushLine("");
    con.pushKeys("q");
    MENUPANSTWAN();
    EXPECT_EQ(con.pendingKeys(), 0u);
    // 6 * 16 + 7 means background 6 and foreground 7.
    EXPECT_EQ(screen().attribute(), 6 * 16 + 7);
}

}  // namespace
