/*
 * Tests how the game starts a conquest: the region-name generator, the per-player capital setup
 * done by INICJUJGRACZY, the order of its random draws, and how the world map shows the capitals.
 * Every test runs on global game state that the fixture resets before and after it, and a
 * ScriptedConsole member captures the screen. nameFromDraws queues scripted random outputs, runs
 * the name generator on them and checks that exactly those draws were used, so the name tests can
 * map draw values straight to expected strings. The draw-order tests replay one seed step by step
 * through KLIMATISUROWCE and WYLOSUJNAZWEREGIONU and compare the result with a single
 * INICJUJGRACZY run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "tests/world/random_script.h"
#include "world/region_creation.h"
#include "world/world.h"
#include "world/world_map.h"

namespace {

// Reset on both sides, so players, regions and counters set by one test never reach the next.
class ConquestStart : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        // The screen is cleared as well, so the map test's cell checks see only what that test
        // draws.
        screen().reset();
    }
    void TearDown() override { resetGameState(); }
    // Captures the character and attribute of each screen cell written during a test; the map test
    // reads cells by column and row.
    ScriptedConsole console;
};

// Returns the name built from the given syllable draws. The first scripted draw is below 8 and
// carries the syllable count minus two, so callers pass 2 to 9 syllables. For example, {2, 16}
// queues 0 below 8, then 2 and 16, each below 30.
std::string nameFromDraws(std::vector<std::uint32_t> syllables) {
    DrawScript s;
    s.below(8, static_cast<std::uint32_t>(syllables.size() - 2));
    for (std::uint32_t d : syllables) s.below(30, d);
    s.queue();
    ShortString<26> name{};
    // Logging starts only after the script is queued, so the log holds just the generator's own
    // draws.
    startDrawLog();
    WYLOSUJNAZWEREGIONU(1, name);
    EXPECT_TRUE(s.matchesDrawLog(takeDrawLog()));  // the count below 8, each syllable below 30
    // No queued output may be left over, so the generator must draw exactly count + 1 times.
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    return name.str();
}

TEST_F(ConquestStart, NamesAreBuiltFromSyllablesAndJoins) {
    struct Case {
        std::vector<std::uint32_t> draws;
        std::string name;
    };
    const Case cases[] = {
        {{2, 16}, "Warala "},                 // a name may end in a blank
        {{17, 7}, "Korka"},                   // a join on an empty name adds "kor"
        {{1, 21, 24}, "Wa to"},               // after two letters a join adds a blank
        {{0, 17}, "A kor"},                   // after a blank it adds "kor"
        {{21, 22, 23, 29}, "Kor kor "},       // every entry of the join
        {{4, 5, 6, 8, 9, 10, 11}, "Yorkbofamogacze"},
        {{12, 13, 14, 15, 18, 19, 20, 24, 25}, "Labikonskodgrnototen"},
        {{3, 26, 27, 28}, "Szahamnwalia"},
    };
    // nameFromDraws also checks the bound of each draw, so a failing case can come from the draw
    // log as well as from the string.
    for (const Case& c : cases) EXPECT_EQ(nameFromDraws(c.draws), c.name);
}

// Nine is the most syllables the count draw allows (7 + 2). Nine "war" syllables make 27 letters,
// and the 26-character name keeps the first 26.
TEST_F(ConquestStart, NineLongSyllablesAreCutAt26Characters) {
    EXPECT_EQ(nameFromDraws({2, 2, 2, 2, 2, 2, 2, 2, 2}), "Warwarwarwarwarwarwarwarwa");
    EXPECT_EQ(nameFromDraws({16, 16, 16, 16, 16, 16, 16, 16, 21}), "Ala ala ala ala ala ala al");
    // The cut name lands whole in a region record.
    DrawScript s;
    // A count draw of 7 asks for nine syllables, each drawn as 15.
    s.below(8, 7);
    for (int k = 0; k < 9; ++k) s.below(30, 15);
    s.queue();
    // Writing straight into region 9's name field shows that the cut also holds for the record's
    // own field, not only for a local ShortString<26>.
    WYLOSUJNAZWEREGIONU(9, MAPA[9].NAZWAREGIONU);
    EXPECT_EQ(MAPA[9].NAZWAREGIONU.view(), "Nsknsknsknsknsknsknsknsknsknsk"_cp.substr(0, 26));
    EXPECT_EQ(MAPA[9].NAZWAREGIONU.length(), 26u);
}

// Player 1 keeps its default CCK, and players 2 and 3 get 2 and 4; later checks expect these
// values to survive INICJUJGRACZY.
void setUpThreePlayers() {
    LICZBAGRACZY = 3;
    GRACZ[1].IMIE = "Ala"_cp;
    GRACZ[2].IMIE = "Bolek"_cp;
    GRACZ[2].CCK = 2;
    GRACZ[3].IMIE = "Celina"_cp;
    GRACZ[3].CCK = 4;
}

// The nonzero values set before the call must all come back as 0. Each player n gets region n as a
// '*' capital with fixed start figures, and region 4, past the players, stays untouched.
TEST_F(ConquestStart, EveryPlayerGetsACapitalWithItsStartValues) {
    setUpThreePlayers();
    COSIESTALOLINIA = 4;
    NRRAPORTU = 9;
    CALYSWIATODKRYTY = 1;
    INICJUJGRACZY();

    EXPECT_EQ(GRANICASWIATA, 3);
    EXPECT_EQ(COSIESTALOLINIA, 0);
    EXPECT_EQ(NRRAPORTU, 0u);
    EXPECT_EQ(CALYSWIATODKRYTY, 0);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const DANEGRACZA& p = GRACZ[n];
        const DANEPOLA& r = MAPA[n];
        EXPECT_EQ(p.LUDNOSC, 150);
        EXPECT_EQ(p.POLAZWYKLE, 1u);
        EXPECT_EQ(p.OSTWYNALAZEK, 0);
        EXPECT_EQ(p.WYNALAZEKGLOWNY, 0);
        EXPECT_EQ(p.OBSZAR, 1u);
        EXPECT_EQ(p.RACJEDLAPODDANYCH, 0.2);
        EXPECT_EQ(p.STOLICA, n);
        EXPECT_EQ(p.ZLOTO, 0.0);
        EXPECT_EQ(p.KODZYCIA, 0);
        EXPECT_EQ(r.NRGRACZA, n);
        EXPECT_EQ(r.CONAPOLU, '*');
        EXPECT_EQ(r.LUDNOSCREGIONU, 150);
        EXPECT_EQ(r.OSADA, 1);
        EXPECT_EQ(r.SPICHLERZE, 1);
        // The granary takes no land.
        EXPECT_EQ(r.OBSZARBUDOWY + r.TERENLESNY + r.OBSZARNIEDOSTEPNY, r.OBSZARREGIONU);
        // The area is drawn but never falls below 1000. The name's character at index 1 must be an
        // uppercase letter.
        EXPECT_GE(r.OBSZARREGIONU, 1000);
        ASSERT_GE(r.NAZWAREGIONU.length(), 2u);
        EXPECT_TRUE(r.NAZWAREGIONU[1] >= 'A' && r.NAZWAREGIONU[1] <= 'Z');
    }
    EXPECT_EQ(GRACZ[2].IMIE.view(), "Bolek"_cp);
    EXPECT_EQ(GRACZ[3].CCK, 4);
    EXPECT_EQ(MAPA[4].NRGRACZA, 0);
    EXPECT_EQ(MAPA[4].OBSZARREGIONU, 0);
}

// The replay sets GRANICASWIATA to each region before drawing, as the setup loop does. Matching
// terrain, names, soil and reserves show that each region draws its climate first and then its
// name, with no other draws in between.
TEST_F(ConquestStart, EachCapitalDrawsItsClimateAndDetailsBeforeItsName) {
    setUpThreePlayers();
    seedRandom(4242);
    INICJUJGRACZY();
    // Copied out before resetGameState clears MAPA.
    std::vector<DANEPOLA> made(&MAPA[1], &MAPA[1] + 3);

    resetGameState();
    seedRandom(4242);
    for (int n = 1; n <= 3; ++n) {
        GRANICASWIATA = static_cast<WORD>(n);
        KLIMATISUROWCE();
        WYLOSUJNAZWEREGIONU(static_cast<WORD>(n), MAPA[n].NAZWAREGIONU);
    }
    for (int n = 1; n <= 3; ++n) {
        // TEREN is compared as raw bytes across its six POGODA entries.
        EXPECT_EQ(std::memcmp(&made[n - 1].TEREN, &MAPA[n].TEREN, 6 * sizeof(POGODA)), 0) << n;
        EXPECT_EQ(made[n - 1].NAZWAREGIONU.view(), MAPA[n].NAZWAREGIONU.view()) << n;
        EXPECT_EQ(made[n - 1].WARUNKIGLEBOWE, MAPA[n].WARUNKIGLEBOWE) << n;
        EXPECT_EQ(made[n - 1].ZASROPY, MAPA[n].ZASROPY) << n;
    }
}

// Compares the full logged sequence of draw bounds, so any extra, missing or reordered draw fails,
// even one that leaves the results unchanged.
TEST_F(ConquestStart, DrawsEachCapitalsRegionThenItsNameWithTheirBounds) {
    setUpThreePlayers();
    seedRandom(77);
    startDrawLog();
    INICJUJGRACZY();
    const std::vector<DrawRecord> made = takeDrawLog();

    resetGameState();
    seedRandom(77);
    std::vector<DrawRecord> expected;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        GRANICASWIATA = static_cast<WORD>(n);
        startDrawLog();
        KLIMATISUROWCE();
        std::vector<DrawRecord> region = takeDrawLog();
        ASSERT_FALSE(region.empty());
        EXPECT_EQ(region.front(), (DrawRecord{DrawRecord::Below32, 90}));  // groundwater first
        expected.insert(expected.end(), region.begin(), region.end());
        ShortString<26> name{};
        startDrawLog();
        WYLOSUJNAZWEREGIONU(static_cast<WORD>(n), name);
        const std::vector<DrawRecord> syllables = takeDrawLog();
        // A name takes one count draw below 8, then 2 to 9 syllable draws below 30.
        ASSERT_GE(syllables.size(), 3u);
        ASSERT_LE(syllables.size(), 10u);
        EXPECT_EQ(syllables.front(), (DrawRecord{DrawRecord::Below32, 8}));
        for (std::size_t k = 1; k < syllables.size(); ++k)
            EXPECT_EQ(syllables[k], (DrawRecord{DrawRecord::Below32, 30})) << k;
        expected.insert(expected.end(), syllables.begin(), syllables.end());
    }
    EXPECT_EQ(made, expected);
}

// III starts at 0 and must end at 3, the number of the last player.
TEST_F(ConquestStart, ThePlayerLoopLeavesTheSharedCursorAtTheLastPlayer) {
    setUpThreePlayers();
    III = 0;
    INICJUJGRACZY();
    EXPECT_EQ(III, 3);  // the saved game carries it
}

// After setup, drawWorldMap puts region n in column n of row 1. Bits 4 to 6 of a cell's attribute
// hold the owner's number as the background, and an unowned cell shows a blank on background 0.
TEST_F(ConquestStart, TheMapShowsTheCapitalsInTheFirstCellsOnTheirOwnersColours) {
    setUpThreePlayers();
    INICJUJGRACZY();
    textColor(15);
    drawWorldMap();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(console.cell(n, 1).ch, '*') << n;
        EXPECT_EQ((console.cell(n, 1).attr >> 4) & 7, n) << n;
    }
    EXPECT_EQ(console.cell(4, 1).ch, ' ');
    EXPECT_EQ((console.cell(4, 1).attr >> 4) & 7, 0);
}

}  // namespace
