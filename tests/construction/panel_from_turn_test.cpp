/*
 * Drives the region browser RYSUJSWIAT through player 1's turn with scripted keys. The tests check
 * three cases: a space on an own region opens the construction panel, "kon" closes it and redraws
 * the map, and a space on another player's region does nothing. RYSUJSWIAT keeps waiting for
 * input, so each test ends it by running out of script (ScriptExhausted) and then reads the
 * screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"
#include "world/world.h"

namespace {

// A turn of player 1 whose capital, region 1, is where the region browser's cursor starts.
class PanelFromTheTurn : public ::testing::Test {
protected:
    // Each player owns its capital, region p, so region 1 belongs to player 1 and region 2 to
    // player 2; the '.' fill on background 0 shows which cells a test's drawing touched.
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        ROK = 3;
        ROKSTR = "3";
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
        GRACZ[1].ZLOTO = 100;
        GRACZ[1].WYNALAZEKGLOWNY = 4;
        GRANICASWIATA = 3;
        for (int p = 1; p <= 2; ++p) {
            MAPA[p].NRGRACZA = static_cast<BYTE>(p);
            MAPA[p].OSADA = 1;
            MAPA[p].CONAPOLU = '*';
            MAPA[p].NAZWAREGIONU = "Stolica " + std::to_string(p);
            GRACZ[p].STOLICA = static_cast<WORD>(p);
        }
        MAPA[3].CONAPOLU = 'b';
        MAPA[1].OBSZARBUDOWY = 5;
        fillScreen('.', 0);
    }

    ScriptedConsole con;
};

TEST_F(PanelFromTheTurn, SpaceOnAnOwnRegionOpensThePanel) {
    con.pushKeys("2 ");
    // RYSUJSWIAT does not return on its own, so the script running dry is the expected way out.
    EXPECT_THROW(RYSUJSWIAT(), ScriptExhausted);
    EXPECT_EQ(con.row(1), "               p a n e l    b u d o w y");
    EXPECT_EQ(con.row(2), "  STOLICA  *  region : Stolica 1");
    EXPECT_EQ(backgroundAt(1, 1), 1);
    // In the browser's map window: the browser's panel below it stays.
    EXPECT_EQ(screenText(1, 36, 25), " gracz : 1  ,pole nr: 1");
}

TEST_F(PanelFromTheTurn, AfterKonTheMapIsDrawnAgain) {
    con.pushKeys("2 ");
    con.pushLine("tot");
    con.pushLine("kon");
    EXPECT_THROW(RYSUJSWIAT(), ScriptExhausted);  // back in the browser, waiting for a key
    EXPECT_EQ(con.pendingKeys(), 0u);
    // The "tot" line built one totem in region 1 before "kon" closed the panel.
    EXPECT_EQ(MAPA[1].TOTEMY, 1);
    // The map is drawn again from the CONAPOLU values set up, one cell per region; the backgrounds
    // match each owner's number, and both unowned region 3 and the column past it get 0.
    EXPECT_EQ(con.row(1), "**b");
    EXPECT_EQ(backgroundAt(1, 1), 1);
    EXPECT_EQ(backgroundAt(2, 1), 2);
    EXPECT_EQ(backgroundAt(3, 1), 0);
    EXPECT_EQ(backgroundAt(4, 1), 0);
    // Every row the panel used is cleared by the redraw.
    for (int y = 2; y <= 34; ++y) EXPECT_EQ(con.row(y), "") << "row " << y;
    EXPECT_EQ(screenText(1, 36, 25), " gracz : 1  ,pole nr: 1");
}

TEST_F(PanelFromTheTurn, SpaceOnAnotherPlayersRegionOpensNothing) {
    con.pushKeys("2");
    con.pushScan(77);  // right, onto region 2
    con.pushKeys(" ");
    EXPECT_THROW(RYSUJSWIAT(), ScriptExhausted);
    // Row 1 keeps the '.' fill, so no panel was drawn over it.
    EXPECT_EQ(con.row(1), std::string(80, '.'));
    EXPECT_EQ(screenText(1, 36, 25), " gracz : 2  ,pole nr: 2");
}

}  // namespace
