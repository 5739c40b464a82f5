/*
 * Checks drawWorldMap against a screen first filled with 'x' in colour 5. Each region in play
 * becomes one cell at regionColumn(k), regionRow(k), holding its CONAPOLU character on its owner's
 * background with the caller's text colour kept. Map cells past the last region stay blank on
 * black, and row 35 below the map is untouched.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"
#include "world/world_map.h"

namespace {

class WorldMap : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();
    }
    ScriptedConsole con;
};

// Gives a printable character from '!' upward that repeats every 90 regions: k = 1 gives '"', k =
// 89 gives 'z' and k = 90 gives '!' again.
char mapCharOf(int k) { return static_cast<char>('!' + k % 90); }

}  // namespace

TEST_F(WorldMap, FullWorldFillsEveryCellButTheLast) {
    GRANICASWIATA = kWorldMaxRegions;
    for (int k = 1; k <= kWorldMaxRegions; ++k) {
        // Owners cycle through 0..6, so the three background bits checked below see every value,
        // including 0 for a region nobody owns.
        MAPA[k].NRGRACZA = static_cast<BYTE>(k % 7);
        MAPA[k].CONAPOLU = mapCharOf(k);
    }
    fillScreen('x', 5);
    textColor(14);
    drawWorldMap();
    for (int k : {1, 2, 80, 81, 1000, 2718, 2719}) {
        SCOPED_TRACE(k);
        const Cell& c = screen().at(regionColumn(k), regionRow(k));
        EXPECT_EQ(c.ch, static_cast<unsigned char>(mapCharOf(k)));
        EXPECT_EQ((c.attr >> 4) & 7, k % 7);
        EXPECT_EQ(c.attr & 15, 14);  // the text colour is the caller's
    }
    // The full world still leaves the bottom-right cell of the map unused, so it must stay blank
    // on black.
    EXPECT_EQ(screen().at(80, 34).ch, ' ');
    EXPECT_EQ(backgroundAt(80, 34), 0);
    EXPECT_EQ(screen().at(1, 35).ch, 'x');  // below the map nothing changes
    EXPECT_EQ(III, kWorldMaxRegions);
    EXPECT_EQ(screen().winY2(), 34);
}

TEST_F(WorldMap, SmallWorldLeavesTheRestOfTheMapBlack) {
    GRANICASWIATA = 3;
    MAPA[1] = {};
    MAPA[1].NRGRACZA = 1;
    MAPA[1].CONAPOLU = '*';
    MAPA[2].NRGRACZA = 2;
    MAPA[2].CONAPOLU = '*';
    MAPA[3].CONAPOLU = 'w';  // nobody's: drawn on black
    // Region 4 lies beyond GRANICASWIATA, so neither its owner colour nor its 'Q' may reach the
    // screen.
    MAPA[4].NRGRACZA = 4;    // not in play
    MAPA[4].CONAPOLU = 'Q';
    fillScreen('x', 5);
    drawWorldMap();
    EXPECT_EQ(con.row(1), "**w");
    EXPECT_EQ(backgroundAt(1, 1), 1);
    EXPECT_EQ(backgroundAt(2, 1), 2);
    EXPECT_EQ(backgroundAt(3, 1), 0);
    EXPECT_EQ(backgroundAt(4, 1), 0);
    for (int y = 2; y <= 34; ++y) EXPECT_EQ(con.row(y), "");
    EXPECT_EQ(screen().at(80, 35).ch, 'x');
}
