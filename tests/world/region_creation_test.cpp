#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "tests/world/random_script.h"
#include "world/region_creation.h"
#include "world/region_descriptors.h"

namespace {

class RegionCreation : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }
    ScriptedConsole console;
};

std::set<int> bonusesOf(const DANEPOLA& region) {
    std::set<int> present;
    for (int k = 1; k <= 100; ++k)
        if (region.BONUSY[k] != 0) present.insert(k);
    return present;
}

// Draws a whole region from a script of its draws and checks that those were made, each with its
// scripted bound: exactly those, or (whole = false) those first and then any.
void drawRegion(WORD number, DrawScript& script, bool whole = true) {
    GRANICASWIATA = number;
    script.queue();
    startDrawLog();
    KLIMATISUROWCE();
    EXPECT_TRUE(script.matchesDrawLog(takeDrawLog(), whole));
}

TEST_F(RegionCreation, ScriptedTemperateRegionGetsEveryFieldFromItsDraws) {
    DrawScript s;
    s.below(90, 59);                    // groundwater 60: "średnio"
    s.below(130, 99).below(130, 29);    // terrain 100 lies in no band, then 30: "równiny"
    s.below(112, 49);                   // rainfall 50: "średnie"
    s.below(91, 74);                    // rivers 75: "dużo"
    s.below(82, 14);                    // temperature 15: "umiarkowanie"
    s.below(130, 119).below(130, 69);   // sea 120 lies in no band, then 70: "blisko"
    s.below(1000, 234);                 // area 1234
    s.below(101, 40);                   // inaccessible 42
    s.below(1234, 700);                 // forest 700
    s.below64(10, 45);                  // soil 269 + 10 (a sixth of 269 is 45)
    s.below(4, 2);                      // water part 3 x 0.05
    s.below(12, 0).below(12, 7);        // berries, mushrooms (soil above 200)
    s.below(15, 5);                     // game
    s.below(10, 9);                     // game again: miss
    s.below(10, 6);                     // spices
    s.below(10, 5);                     // silkworms: miss
    s.below(6, 5);                      // fish from rivers
    s.below(10, 3);                     // reindeer
    s.below(8, 2);                      // llamas
    s.below(7, 2);                      // camels: miss
    s.below(7, 1);                      // goats
    s.below(6, 0);                      // horses
    s.below(6, 4);                      // cattle: miss
    s.below(6, 1);                      // pigs
    s.below(50, 3).below(25000, 1000).below(25000, 2000);  // oil 3500
    s.below(50, 10);                                       // gas: miss
    s.below(50, 21).below(70000, 69999);                   // coal 70499
    s.below(50, 38);                                       // iron: miss
    s.below(50, 5);                                        // copper: miss
    s.below(50, 0).below(50000, 0);                        // lead 500
    s.below(50, 49).below(50, 49);                         // zinc, tin: miss
    s.below(50, 4).below(50000, 49999);                    // gold 50499
    s.below(50, 30);                                       // silver: miss
    s.below(50, 4).below(40000, 123);                      // platinum 623
    s.below(50, 4);                                        // precious stones: miss
    s.below(50, 3);                                        // rare earths: miss
    s.below(50, 2).below(40000, 39999);                    // uranium 40499
    s.below(60, 3);                                        // wonders of nature
    s.below(20, 4);                                        // fur animals
    drawRegion(7, s);
    EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));

    const DANEPOLA& r = MAPA[7];
    EXPECT_EQ(C, 60);
    EXPECT_EQ(r.WODAPODZIEMNA.KOD, 5);
    EXPECT_EQ(r.WODAPODZIEMNA.NAZWA.view(), "średnio"_cp);
    EXPECT_EQ(r.TEREN.KOD, 2);
    EXPECT_EQ(r.TEREN.NAZWA.view(), "równiny"_cp);
    EXPECT_EQ(r.OPADY.KOD, 5);
    EXPECT_EQ(r.OPADY.NAZWA.view(), "średnie"_cp);
    EXPECT_EQ(r.RZEKI.KOD, 6);
    EXPECT_EQ(r.RZEKI.NAZWA.view(), "dużo"_cp);
    EXPECT_EQ(r.TEMPERATURA.KOD, 4);
    EXPECT_EQ(r.TEMPERATURA.NAZWA.view(), "umiarkowanie"_cp);
    EXPECT_EQ(r.MORZE.KOD, 3);
    EXPECT_EQ(r.MORZE.NAZWA.view(), "blisko"_cp);

    EXPECT_EQ(r.OBSZARREGIONU, 1234);
    EXPECT_EQ(r.OBSZARNIEDOSTEPNY, 42);
    EXPECT_EQ(r.TERENLESNY, 700);
    EXPECT_EQ(r.OBSZARBUDOWY, 1234 - 42 - 700);
    EXPECT_EQ(r.WARUNKIGLEBOWE, 279.0);
    EXPECT_EQ(r.WODAPOLA, static_cast<double>(0.05L + 0.9L + 0.25L + 0.4L + 3 * 0.05L));
    EXPECT_EQ(r.MAXSTOCZNIE, 15);
    EXPECT_EQ(r.MAXPORTY, 65);
    EXPECT_EQ(r.OBRONNOSC, 30.0);  // 2 x 2 + 6, forest above a third and above a half

    EXPECT_EQ(bonusesOf(r), (std::set<int>{1, 2, 14, 17, 21, 23, 24, 27, 28, 32, 33, 35, 38, 41, 43, 46, 47, 48}));
    EXPECT_EQ(r.ZASROPY, 3500.0);
    EXPECT_EQ(r.ZASGAZU, 0.0);
    EXPECT_EQ(r.ZASWEGLA, 70499.0);
    EXPECT_EQ(r.ZASZELAZA, 0.0);
    EXPECT_EQ(r.ZASOLOWIU, 500.0);
    EXPECT_EQ(r.ZASZLOTA, 50499.0);
    EXPECT_EQ(r.ZASPLATYNY, 623.0);
    EXPECT_EQ(r.ZASURANU, 40499.0);
    EXPECT_EQ(r.ZASMZZ, 0.0);
}

TEST_F(RegionCreation, ScriptedIceSheetOverridesRiversAndTemperatureAndLosesItsLand) {
    DrawScript s;
    s.below(90, 89);                    // groundwater 90: "wybitnie dużo"
    s.below(130, 129);                  // terrain 130: "lądolód"
    s.below(112, 108).below(112, 107);  // rainfall 109 lies in no band, then 108: "wybitnie duże"
    s.below(91, 49);                    // rivers 50: "bardzo dużo" ...
    s.below(6, 4);                      // ... which the ice turns into "wybitnie mało"
    s.below(82, 59);                    // one temperature draw, in no band
    s.below(4, 3);                      // the ice makes it "bardzo zimno"
    s.below(130, 119).below(130, 9);    // sea from the ice row: 120 in no band, then 10
    s.below(1000, 0);                   // area 1000
    s.below64(699, 700);                // 699 + 400 inaccessible (below 0.7 of the area) ...
    s.below(101, 100);                  // ... + 102 = 1201, cut to the area
    s.below(1000, 500);                 // forest, which the ice clears
    s.below64(6, 7);                    // soil 44 + 6 (a sixth of 44 is 7)
    s.below(4, 3);                      // water part 4 x 0.05
    s.below(10, 2);                     // seals and walruses
    s.below(10, 5);                     // fish and seafood
    s.below(50, 0).below(25000, 24999).below(25000, 24999);  // oil 50498
    s.below(50, 15).below(25000, 0).below(25000, 0);         // gas 500
    s.below(60, 0);                                          // wonders of nature
    drawRegion(1, s);
    EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));

    const DANEPOLA& r = MAPA[1];
    EXPECT_EQ(r.TEREN.NAZWA.view(), "lądolód"_cp);
    EXPECT_EQ(r.TEREN.KOD, 7);
    EXPECT_EQ(r.OPADY.KOD, 8);
    EXPECT_EQ(r.RZEKI.KOD, 2);
    EXPECT_EQ(r.RZEKI.NAZWA.view(), "wybitnie mało"_cp);
    EXPECT_EQ(r.TEMPERATURA.KOD, 2);
    EXPECT_EQ(r.TEMPERATURA.NAZWA.view(), "bardzo zimno"_cp);
    EXPECT_EQ(r.MORZE.KOD, 1);
    EXPECT_EQ(r.MORZE.NAZWA.view(), "szeroki dostęp"_cp);
    EXPECT_EQ(r.WODAPODZIEMNA.KOD, 8);

    EXPECT_EQ(r.OBSZARREGIONU, 1000);
    EXPECT_EQ(r.OBSZARNIEDOSTEPNY, 1000);
    EXPECT_EQ(r.OBSZARBUDOWY, 0);
    EXPECT_EQ(r.TERENLESNY, 0);
    EXPECT_EQ(r.WARUNKIGLEBOWE, 50.0);
    EXPECT_EQ(r.WODAPOLA, static_cast<double>(1.0L + 0.1L + 0.85L + 2.0L + 4 * 0.05L));
    EXPECT_EQ(r.MAXSTOCZNIE, 200);
    EXPECT_EQ(r.MAXPORTY, 500);
    EXPECT_EQ(r.OBRONNOSC, 16.0);
    EXPECT_EQ(bonusesOf(r), (std::set<int>{20, 21, 33, 34, 47}));
    EXPECT_EQ(r.ZASROPY, 50498.0);
    EXPECT_EQ(r.ZASGAZU, 500.0);
}

TEST_F(RegionCreation, IceSheetRiversAndTemperatureFollowTheirOwnDraws) {
    struct Case {
        std::uint32_t riverDraw, temperatureDraw;
        BYTE rivers, temperature;
    };
    for (const Case& c : {Case{0, 0, 1, 1}, Case{3, 2, 1, 1}, Case{4, 3, 2, 2}, Case{5, 1, 2, 1}}) {
        resetGameState();
        DrawScript s;
        s.below(90, 80).below(130, 105);  // groundwater 81 (code 7), terrain 106: "lądolód"
        s.below(112, 50);                 // rainfall 51: code 8
        s.below(91, 20);                  // rivers 21: code 6
        s.below(6, c.riverDraw);
        s.below(82, 30);                  // in a band of the rivers' row, and still overridden
        s.below(4, c.temperatureDraw);
        drawRegion(2, s, false);  // the region's details follow from the generator's own draws
        const DANEPOLA& r = MAPA[2];
        EXPECT_EQ(r.WODAPODZIEMNA.KOD, 7);
        EXPECT_EQ(r.TEREN.KOD, 7);
        EXPECT_EQ(r.RZEKI.KOD, c.rivers) << c.riverDraw;
        EXPECT_EQ(r.TEMPERATURA.KOD, c.temperature) << c.temperatureDraw;
        EXPECT_EQ(r.TERENLESNY, 0);
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    }
}

TEST(GroundwaterCode, BandsOfTheGroundwaterDraw) {
    const std::pair<WORD, BYTE> cases[] = {{1, 1},  {5, 1},  {6, 2},  {15, 2}, {16, 3}, {29, 3},
                                           {30, 4}, {49, 4}, {50, 5}, {64, 5}, {65, 6}, {74, 6},
                                           {75, 7}, {82, 7}, {83, 8}, {90, 8}};
    for (auto [draw, code] : cases) EXPECT_EQ(groundwaterCode(draw), code) << draw;
}

// The shape of every band table: bands in order without overlap, starting within the draw,
// empty bands only where a row does not reach, and at least one band per row.
void checkBandRows(const BandRow* rows, int rowCount, int bandCount, int drawRange, const char* name) {
    for (int row = 0; row < rowCount; ++row) {
        const BandRow& bands = rows[row];
        int covered = 0, lastTop = 0;
        for (int k = 1; k <= bandCount; ++k) {
            if (bands[k].ZD == 0 && bands[k].ZG == 0) continue;
            EXPECT_LE(bands[k].ZD, bands[k].ZG) << name << " row " << row + 1 << " band " << k;
            EXPECT_LE(bands[k].ZD, drawRange) << name << " row " << row + 1 << " band " << k;
            if (covered > 0) {
                EXPECT_GT(bands[k].ZD, lastTop) << name << " row " << row + 1 << " band " << k;
            }
            lastTop = bands[k].ZG;
            ++covered;
        }
        EXPECT_GT(covered, 0) << name << " row " << row + 1;
        if (bandCount == 7) {
            EXPECT_TRUE(bands[8].ZD == 0 && bands[8].ZG == 0) << name << " row " << row + 1;
        }
    }
}

TEST(ClimateBands, EveryTableIsOrderedWithinItsDrawAndNeverEmpty) {
    checkBandRows(kTerrainBands.begin(), 8, 7, 130, "terrain");
    checkBandRows(kRainfallBands.begin(), 7, 8, 112, "rainfall");
    checkBandRows(kRiverBands.begin(), 8, 8, 91, "rivers");
    checkBandRows(kTemperatureBands.begin(), 8, 7, 82, "temperature");
    checkBandRows(kSeaBands.begin(), 7, 7, 130, "sea");
    checkBandRows(kIceSheetSeaBands.begin(), 2, 7, 130, "ice sheet sea");
}

// The codes a row can give at all.
std::set<int> reachable(const BandRow& bands, int bandCount, int drawRange) {
    std::set<int> codes;
    for (int d = 1; d <= drawRange; ++d)
        if (BYTE code = bandHolding(bands, bandCount, static_cast<WORD>(d))) codes.insert(code);
    return codes;
}

TEST(ClimateBands, TheChainKeepsClimatesCoherent) {
    // Terrain by groundwater: mountains need 3 or more, high mountains 5 or more, ice 7 or 8.
    EXPECT_EQ(reachable(kTerrainBands[1], 7, 130), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(reachable(kTerrainBands[2], 7, 130), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(reachable(kTerrainBands[3], 7, 130), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(reachable(kTerrainBands[5], 7, 130), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(reachable(kTerrainBands[7], 7, 130), (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // Groundwater 8 holds every terrain draw; groundwater 1 repeats from 77 on.
    for (int d = 1; d <= 130; ++d) EXPECT_NE(bandHolding(kTerrainBands[8], 7, static_cast<WORD>(d)), 0) << d;
    EXPECT_NE(bandHolding(kTerrainBands[1], 7, 76), 0);
    EXPECT_EQ(bandHolding(kTerrainBands[1], 7, 77), 0);

    // Rainfall: mountains, high mountains and ice never 1; ice 4..8 with 78 draws giving 8.
    for (int t = 5; t <= 7; ++t) EXPECT_EQ(reachable(kRainfallBands[t], 8, 112).count(1), 0u) << t;
    EXPECT_EQ(reachable(kRainfallBands[7], 8, 112), (std::set<int>{4, 5, 6, 7, 8}));
    int eights = 0;
    for (int d = 1; d <= 112; ++d) eights += bandHolding(kRainfallBands[7], 8, static_cast<WORD>(d)) == 8;
    EXPECT_EQ(eights, 78);
    EXPECT_EQ(bandHolding(kRainfallBands[1], 8, 81), 0);  // the gap after depressions

    // Rivers by rainfall.
    EXPECT_EQ(reachable(kRiverBands[1], 8, 91), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(bandHolding(kRiverBands[1], 8, 88), 0);
    EXPECT_EQ(reachable(kRiverBands[7], 8, 91).count(1), 0u);
    EXPECT_EQ(reachable(kRiverBands[8], 8, 91).count(2), 0u);

    // Temperature by rivers: 4 never 1, 5..8 never 1 or 2.
    EXPECT_EQ(reachable(kTemperatureBands[4], 7, 82).count(1), 0u);
    for (int r = 5; r <= 8; ++r) {
        EXPECT_EQ(reachable(kTemperatureBands[r], 7, 82).count(1), 0u) << r;
        EXPECT_EQ(reachable(kTemperatureBands[r], 7, 82).count(2), 0u) << r;
    }

    // Sea with temperature 4: 116..130 repeat, codes 6 and 7 have two draws each.
    EXPECT_EQ(bandHolding(kSeaBands[4], 7, 116), 0);
    int six = 0, seven = 0;
    for (int d = 1; d <= 130; ++d) {
        BYTE code = bandHolding(kSeaBands[4], 7, static_cast<WORD>(d));
        six += code == 6;
        seven += code == 7;
    }
    EXPECT_EQ(six, 2);
    EXPECT_EQ(seven, 2);
}

// ---- The details, on climates set by hand ----

void setClimate(DANEPOLA& r, BYTE T, BYTE Tm, BYTE M, BYTE R, BYTE O, BYTE G) {
    setDescriptor(r.TEREN, Descriptor::TEREN, T);
    setDescriptor(r.TEMPERATURA, Descriptor::TEMPERATURA, Tm);
    setDescriptor(r.MORZE, Descriptor::MORZE, M);
    setDescriptor(r.RZEKI, Descriptor::RZEKI, R);
    setDescriptor(r.OPADY, Descriptor::OPADY, O);
    setDescriptor(r.WODAPODZIEMNA, Descriptor::WODAPODZIEMNA, G);
}

// The script may cover the first draws only; those must be made with their scripted bounds.
void drawDetails(DrawScript& s) {
    GRANICASWIATA = 5;
    s.queue();
    startDrawLog();
    LOSUJSZCZEGOLYREGIONU();
    EXPECT_TRUE(s.matchesDrawLog(takeDrawLog(), false));
}

TEST_F(RegionCreation, SoilSumsRoundTheirSixthHalfToEvenAndNeverGoNegative) {
    struct Case {
        BYTE T, Tm, M, R, O, G;
        int sum;              // the soil sum of these codes
        std::uint32_t extra;  // the low word of the 64-bit draw
        int bound;            // a sixth of the sum, halves to even
        double soil;
    };
    const Case cases[] = {
        {4, 1, 4, 1, 2, 1, -1, 7, 0, 0.0},   // negative: ends as 0
        {3, 1, 2, 1, 1, 1, 3, 7, 0, 3.0},    // 3 / 6 = 0.5 rounds to 0: a bound of 0 gives 0
        {4, 1, 3, 1, 1, 2, 8, 5, 1, 8.0},    // bound 1: nothing to gain
        {4, 1, 4, 1, 1, 2, 9, 1, 2, 10.0},   // 9 / 6 = 1.5 rounds to 2: can gain 1
        {2, 1, 4, 1, 1, 1, 15, 2, 2, 15.0},  // 2.5 rounds to 2, so 2 mod 2 adds nothing
        {2, 4, 3, 6, 5, 5, 269, 44, 45, 313.0},
    };
    for (const Case& c : cases) {
        resetGameState();
        setClimate(MAPA[5], c.T, c.Tm, c.M, c.R, c.O, c.G);
        DrawScript s;
        s.below(1000, 0).below(101, 0);
        if (c.Tm == 1) s.below64(0, 120); else s.below(1000, 0);  // forest: 0.12 or all of the area
        s.below64(c.extra, c.bound);
        drawDetails(s);
        EXPECT_EQ(MAPA[5].WARUNKIGLEBOWE, c.soil) << "soil sum " << c.sum;
    }
}

TEST_F(RegionCreation, TheLowestSoilSumStillTakesItsDrawWithANegativeBound) {
    // Ice sheet, extremely cold, no rivers, little rain, much groundwater: the sum is -58.
    setClimate(MAPA[5], 7, 1, 1, 1, 4, 7);
    DrawScript s;
    s.below(1000, 500).below64(0, 1050).below(101, 0);  // area, ice (0.7 of it), inaccessible
    s.below64(0, 180);                                  // forest (0.12 of the area)
    s.below64Raw(0xFFFFFFFFu, 0xFFFFFFFFu, -10);        // soil: any draw, the bound is negative
    s.below(4, 0);                                // water
    drawDetails(s);
    EXPECT_EQ(MAPA[5].WARUNKIGLEBOWE, 0.0);
    EXPECT_EQ(MAPA[5].WODAPOLA, static_cast<double>(1.0L + 0.0L + 0.1L + 1.4L + 0.05L));
}

TEST_F(RegionCreation, InaccessibleBoundsAreRoundedInExtendedPrecision) {
    // 1005 x 0.7 is 703.5 in extended precision, so the bound is the even 704: a draw of 704
    // then gives 0 (a bound of 703 would give 1).
    setClimate(MAPA[5], 7, 1, 1, 1, 4, 7);
    DrawScript s;
    s.below(1000, 5).below64(704, 704).below(101, 0);
    drawDetails(s);
    EXPECT_EQ(MAPA[5].OBSZARREGIONU, 1005);
    EXPECT_EQ(MAPA[5].OBSZARNIEDOSTEPNY, 402);
    EXPECT_EQ(MAPA[5].OBSZARBUDOWY, 603);
    EXPECT_EQ(MAPA[5].TERENLESNY, 0);
}

TEST_F(RegionCreation, InaccessibleAreaByTerrain) {
    struct Case {
        BYTE T;
        std::uint32_t area, terrainDraw, terrainBound, plusDraw;
        WORD inaccessible;
    };
    const Case cases[] = {
        {6, 1000, 849, 850, 100, 1000},              // high mountains: 1551, cut to the area
        {6, 1200, 5, 1020, 0, 607},
        {5, 1200, 659, 660, 3, 659 + 250 + 5},       // mountains: bound round(660)
        {4, 1999, 0, 0, 100, 102},                   // hills: 2..102 only
        {1, 1000, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        resetGameState();
        setClimate(MAPA[5], c.T, 4, 4, 4, 4, 5);
        DrawScript s;
        s.below(1000, c.area - 1000);
        if (c.T == 5 || c.T == 6) s.below64(c.terrainDraw, c.terrainBound);
        s.below(101, c.plusDraw);
        drawDetails(s);
        const DANEPOLA& r = MAPA[5];
        EXPECT_EQ(r.OBSZARNIEDOSTEPNY, c.inaccessible) << int(c.T);
        EXPECT_EQ(r.OBSZARNIEDOSTEPNY + r.OBSZARBUDOWY + r.TERENLESNY, r.OBSZARREGIONU) << int(c.T);
    }
}

TEST_F(RegionCreation, ForestIsThinnedBeforeItIsThickened) {
    struct Case {
        BYTE Tm, O, G;
        std::uint32_t draw;  // the forest draw (32-bit for temperatures 2..4)
        WORD forest;
    };
    const Case cases[] = {
        {4, 6, 1, 25, 2},      // 25 / 20 = 1.25 -> 1, then x 2.2 -> 2 (the other way round: 3)
        {4, 6, 2, 25, 4},      // 2.5 -> 2 (halves to even), x 2.2 -> 4
        {4, 6, 2, 35, 9},      // 3.5 -> 4, x 2.2 -> 9
        {4, 1, 5, 1000, 40},   // no rain at all: / 25
        {4, 2, 5, 1000, 67},   // 66.67
        {3, 8, 5, 500, 1100},  // much rain: x 2.2
        {4, 4, 5, 1998, 1897}, // cut to the land left: area 1999, inaccessible 102
    };
    for (const Case& c : cases) {
        resetGameState();
        setClimate(MAPA[5], 2, c.Tm, 4, 4, c.O, c.G);
        DrawScript s;
        s.below(1000, 999).below(101, 100).below(1999, c.draw);
        drawDetails(s);
        const DANEPOLA& r = MAPA[5];
        EXPECT_EQ(r.TERENLESNY, c.forest) << c.draw << " rain " << int(c.O) << " groundwater " << int(c.G);
        EXPECT_EQ(r.OBSZARNIEDOSTEPNY + r.OBSZARBUDOWY + r.TERENLESNY, r.OBSZARREGIONU);
    }
}

TEST_F(RegionCreation, DefensivenessGrowsWithForestAboveAThirdAndAHalf) {
    struct Case {
        std::uint32_t forest;
        double defence;
    };
    // Hills (4) and rivers 4: 2 x 4 + 4 = 12; area 1200.
    for (const Case& c : {Case{400, 12.0}, Case{401, 22.0}, Case{600, 22.0}, Case{601, 32.0}}) {
        resetGameState();
        setClimate(MAPA[5], 4, 4, 4, 4, 4, 5);
        DrawScript s;
        s.below(1000, 200).below(101, 0).below(1200, c.forest);
        drawDetails(s);
        EXPECT_EQ(MAPA[5].OBRONNOSC, c.defence) << c.forest;
    }
}

TEST_F(RegionCreation, WaterYieldAddsOnePartPerDescriptorAndTheDraw) {
    struct Case {
        BYTE M, R, O, G;
        std::uint32_t draw;
        long double yield;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0, 1.0L + 0.05L},
        {2, 2, 2, 2, 1, 0.25L + 0.1L + 0.05L + 0.05L + 0.1L},
        {3, 3, 3, 3, 2, 0.05L + 0.2L + 0.1L + 0.1L + 0.15L},
        {4, 4, 4, 4, 3, 0.4L + 0.1L + 0.2L + 0.2L},
        {5, 5, 5, 5, 0, 0.65L + 0.25L + 0.4L + 0.05L},
        {6, 6, 6, 6, 0, 0.9L + 0.45L + 0.9L + 0.05L},
        {7, 7, 7, 7, 0, 1.25L + 0.65L + 1.4L + 0.05L},
        {7, 8, 8, 8, 0, 1.5L + 0.85L + 2.0L + 0.05L},
        {1, 8, 8, 8, 3, 1.0L + 1.5L + 0.85L + 2.0L + 0.2L},  // the most: 5.55
    };
    for (const Case& c : cases) {
        resetGameState();
        setClimate(MAPA[5], 2, 4, c.M, c.R, c.O, c.G);
        DrawScript s;
        s.below(1000, 0).below(101, 0).below(1000, 0).below64(0).below(4, c.draw);
        drawDetails(s);
        EXPECT_DOUBLE_EQ(MAPA[5].WODAPOLA, static_cast<double>(c.yield)) << int(c.M) << int(c.R);
    }
}

TEST_F(RegionCreation, ShipyardAndPortSlotsBySeaAndRivers) {
    struct Case {
        BYTE M, R;
        int shipyards, ports;
    };
    const Case cases[] = {
        {1, 1, 200, 500}, {1, 7, 205, 505}, {1, 8, 210, 510}, {2, 4, 100, 210}, {2, 8, 110, 220},
        {3, 4, 0, 0},     {3, 5, 10, 40},   {3, 6, 15, 65},   {3, 7, 25, 90},   {3, 8, 40, 110},
        {4, 6, 0, 0},     {4, 8, 10, 10},   {7, 7, 5, 5},     {5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        resetGameState();
        setClimate(MAPA[5], 2, 4, c.M, c.R, 4, 5);
        GRANICASWIATA = 5;
        LOSUJSZCZEGOLYREGIONU();  // the slots depend on no draw
        EXPECT_EQ(MAPA[5].MAXSTOCZNIE, c.shipyards) << int(c.M) << "/" << int(c.R);
        EXPECT_EQ(MAPA[5].MAXPORTY, c.ports) << int(c.M) << "/" << int(c.R);
    }
}

TEST_F(RegionCreation, FishFromRiversDrawBelowTheRiverCode) {
    // Far from the sea, cold and dry enough that the river draw is the only fish draw.
    struct Case {
        BYTE R;
        std::uint32_t draw;
        bool fish;
    };
    for (const Case& c : {Case{6, 5, true}, Case{6, 4, false}, Case{7, 5, true}, Case{8, 7, true}, Case{8, 4, false}}) {
        resetGameState();
        setClimate(MAPA[5], 1, 1, 5, c.R, 3, 3);
        DrawScript s;
        s.below(1000, 0).below(101, 0).below64(0).below64(0).below(4, 0);
        s.below(c.R, c.draw);
        drawDetails(s);
        EXPECT_EQ(MAPA[5].BONUSY[21], c.fish ? 1 : 0) << int(c.R) << " " << c.draw;
    }
}

TEST_F(RegionCreation, TeaOnlyAboveFiveOfTen) {
    // Plains, warm, far from the sea, no rivers, very much rain, no groundwater: soil 175 and
    // no forest, so that the tea draw is the first bonus draw.
    struct Case {
        std::uint32_t draw;
        bool tea;
    };
    for (const Case& c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{9, true}}) {
        resetGameState();
        setClimate(MAPA[5], 2, 5, 5, 1, 7, 1);
        DrawScript s;
        s.below(1000, 0).below(101, 0).below64(0, 600).below64(0, 29).below(4, 0);
        s.below(10, c.draw);
        drawDetails(s);
        EXPECT_EQ(MAPA[5].TERENLESNY, 0);
        EXPECT_EQ(MAPA[5].WARUNKIGLEBOWE, 175.0);
        EXPECT_EQ(MAPA[5].BONUSY[13], c.tea ? 1 : 0) << c.draw;
    }
}

TEST_F(RegionCreation, DepositHitsAndTheirReserves) {
    // The ice sheet draws only oil and gas, then wonders of nature: nothing else.
    setClimate(MAPA[5], 7, 2, 5, 1, 4, 7);
    DrawScript s;
    s.below(1000, 0).below64(0).below(101, 0);  // area, ice
    s.below(1000, 0);                           // forest
    s.below64(0).below(4, 0);                   // soil, water
    s.below(50, 4).below(25000, 0).below(25000, 0);
    s.below(50, 16);                            // gas: 11..15 only
    s.below(60, 4);                             // wonders: below 4 only
    drawDetails(s);
    EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
    EXPECT_EQ(bonusesOf(MAPA[5]), (std::set<int>{33}));
    EXPECT_EQ(MAPA[5].ZASROPY, 500.0);
}

// Each mineral deposit: its own draw below 50 hits within its range and then draws its reserve.
TEST_F(RegionCreation, EveryDepositHitsWithinItsRangeAndDrawsItsReserve) {
    struct Deposit {
        int bonus;
        double DANEPOLA::*reserve;
        std::uint32_t hitLow, hitHigh;  // of the draw below 50
        std::uint32_t bound;            // of the reserve draw
        bool twoDraws;                  // the reserve is the sum of two draws
    };
    // In the order they are drawn: oil and gas everywhere, the rest off the ice sheet.
    const Deposit deposits[] = {
        {33, &DANEPOLA::ZASROPY, 0, 4, 25000, true},
        {34, &DANEPOLA::ZASGAZU, 11, 15, 25000, true},
        {35, &DANEPOLA::ZASWEGLA, 21, 27, 70000, false},
        {36, &DANEPOLA::ZASZELAZA, 31, 37, 60000, false},
        {37, &DANEPOLA::ZASMIEDZI, 0, 4, 50000, false},
        {38, &DANEPOLA::ZASOLOWIU, 0, 4, 50000, false},
        {39, &DANEPOLA::ZASCYNKU, 0, 4, 50000, false},
        {40, &DANEPOLA::ZASCYNY, 0, 4, 50000, false},
        {41, &DANEPOLA::ZASZLOTA, 0, 4, 50000, false},
        {42, &DANEPOLA::ZASSREBRA, 0, 4, 50000, false},
        {43, &DANEPOLA::ZASPLATYNY, 0, 4, 40000, false},
        {44, &DANEPOLA::ZASKAMIENIE, 0, 3, 40000, false},
        {45, &DANEPOLA::ZASMZZ, 0, 2, 40000, false},
        {46, &DANEPOLA::ZASURANU, 0, 2, 40000, false},
    };
    constexpr std::uint32_t kMiss = 49;  // no deposit hits at 49
    for (const Deposit& d : deposits) {
        SCOPED_TRACE(d.bonus);
        // The edges of the range hit (with the lowest and the highest reserve), the draws just
        // outside it miss.
        struct Probe {
            std::uint32_t draw;
            bool hit;
            std::uint32_t reserveDraw;
        };
        std::vector<Probe> probes = {{d.hitLow, true, 0}, {d.hitHigh, true, d.bound - 1}, {d.hitHigh + 1, false, 0}};
        if (d.hitLow > 0) probes.push_back({d.hitLow - 1, false, 0});
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.draw);
            resetGameState();
            // Depressions, extremely cold, far from the sea, no rivers, no rain, no groundwater:
            // no forest and no natural bonus is drawn before the deposits.
            setClimate(MAPA[5], 1, 1, 4, 1, 1, 1);
            DrawScript s;
            s.below(1000, 0).below(101, 0);   // area, inaccessible
            s.below64(0, 120);                // forest: 0.12 of the area
            s.below64(0, 4);                  // soil: a sixth of 21, halves to even
            s.below(4, 0);                    // water
            for (const Deposit& other : deposits) {
                if (&other != &d) {
                    s.below(50, kMiss);
                    continue;
                }
                s.below(50, p.draw);
                if (!p.hit) continue;
                s.below(d.bound, p.reserveDraw);
                if (d.twoDraws) s.below(d.bound, p.reserveDraw);
            }
            s.below(60, 59);  // wonders of nature: miss
            s.below(20, 19);  // fur animals: miss
            GRANICASWIATA = 5;
            s.queue();
            startDrawLog();
            LOSUJSZCZEGOLYREGIONU();
            EXPECT_TRUE(s.matchesDrawLog(takeDrawLog()));
            EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
            seedRandom(ScriptedConsole::kDefaultSeed);
            const double reserve = 500.0 + p.reserveDraw * (d.twoDraws ? 2.0 : 1.0);
            EXPECT_EQ(bonusesOf(MAPA[5]), p.hit ? std::set<int>{d.bonus} : std::set<int>{});
            for (const Deposit& other : deposits)
                EXPECT_EQ(MAPA[5].*other.reserve, p.hit && &other == &d ? reserve : 0.0) << other.bonus;
        }
    }
}

TEST_F(RegionCreation, ScriptedWarmWetRegionTakesTheTropicalAndCropDrawsInOrder) {
    // Plains, warm, sea access, many rivers, much rain, medium groundwater: soil 290.
    setClimate(MAPA[5], 2, 5, 2, 6, 6, 5);
    DrawScript s;
    s.below(1000, 0).below(101, 0);             // area 1000, inaccessible 2
    s.below64(300, 600);                        // forest below 0.6 of the area: 300 x 2.2 = 660
    s.below64(0, 48).below(4, 0);               // soil (a sixth of 290), water
    s.below(12, 4).below(12, 11);               // berries (soil above 200), nothing
    s.below(15, 1).below(15, 2).below(15, 5).below(15, 7).below(15, 8);  // coffee .. exotic trees
    s.below(15, 5);                             // game
    s.below(10, 5);                             // rubber
    s.below(10, 3);                             // game again
    s.below(17, 0).below(17, 3).below(17, 4).below(17, 7).below(17, 8).below(17, 11);  // cotton .. sugar cane
    s.below(10, 6);                             // tea
    s.below(10, 5);                             // spices: miss
    s.below(10, 9);                             // silkworms
    s.below(10, 6);                             // amber
    s.below(7, 4);                              // fish from the sea: miss
    s.below(6, 4);                              // fish from rivers: miss
    s.below(8, 3);                              // llamas: miss
    s.below(7, 1);                              // camels
    s.below(7, 1);                              // donkeys
    s.below(7, 2);                              // goats: miss
    s.below(6, 1);                              // horses
    s.below(6, 0);                              // elephants
    s.below(7, 2);                              // ostriches: miss
    s.below(6, 2);                              // cattle: miss
    s.below(6, 0);                              // pigs
    for (int k = 33; k <= 46; ++k) s.below(50, 49);  // no deposits
    s.below(60, 4);                             // wonders of nature: miss
    s.below(20, 3);                             // incense
    drawDetails(s);
    EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));

    const DANEPOLA& r = MAPA[5];
    EXPECT_EQ(r.TERENLESNY, 660);
    EXPECT_EQ(r.OBSZARBUDOWY, 1000 - 2 - 660);
    EXPECT_EQ(r.WARUNKIGLEBOWE, 290.0);
    EXPECT_EQ(r.OBRONNOSC, 30.0);
    EXPECT_EQ(r.MAXSTOCZNIE, 100);
    EXPECT_EQ(r.MAXPORTY, 210);
    EXPECT_EQ(bonusesOf(r), (std::set<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 25, 26,
                                           28, 29, 32, 49}));
}

// The deposits off the ice sheet, transcribed: bonus, reserve field, the hits of its own draw
// below 50, the bound of its reserve draw, and whether a second draw is added.
struct DepositRow {
    int bonus;
    double DANEPOLA::*reserve;
    std::uint32_t hitLow, hitHigh, bound;
    bool twoDraws;
};
const DepositRow kDepositRows[] = {
    {33, &DANEPOLA::ZASROPY, 0, 4, 25000, true},     {34, &DANEPOLA::ZASGAZU, 11, 15, 25000, true},
    {35, &DANEPOLA::ZASWEGLA, 21, 27, 70000, false}, {36, &DANEPOLA::ZASZELAZA, 31, 37, 60000, false},
    {37, &DANEPOLA::ZASMIEDZI, 0, 4, 50000, false},  {38, &DANEPOLA::ZASOLOWIU, 0, 4, 50000, false},
    {39, &DANEPOLA::ZASCYNKU, 0, 4, 50000, false},   {40, &DANEPOLA::ZASCYNY, 0, 4, 50000, false},
    {41, &DANEPOLA::ZASZLOTA, 0, 4, 50000, false},   {42, &DANEPOLA::ZASSREBRA, 0, 4, 50000, false},
    {43, &DANEPOLA::ZASPLATYNY, 0, 4, 40000, false}, {44, &DANEPOLA::ZASKAMIENIE, 0, 3, 40000, false},
    {45, &DANEPOLA::ZASMZZ, 0, 2, 40000, false},     {46, &DANEPOLA::ZASURANU, 0, 2, 40000, false},
};

TEST_F(RegionCreation, EveryDepositHitsOnlyWithinItsRangeAndDrawsItsReserveBelowItsBound) {
    // Plains, extremely cold, far from the sea, no rivers, no forest: no bonus draw before the
    // deposits. After them: wonders of nature (miss) and fur animals (miss).
    enum class Pass { HighestHit, LowestHit, MissAbove, MissBelow };
    for (Pass pass : {Pass::HighestHit, Pass::LowestHit, Pass::MissAbove, Pass::MissBelow}) {
        SCOPED_TRACE(static_cast<int>(pass));
        resetGameState();
        seedRandom(ScriptedConsole::kDefaultSeed);
        setClimate(MAPA[5], 2, 1, 5, 1, 3, 3);
        DrawScript s;
        s.below(1000, 0).below(101, 0).below64(0, 120).below64(0).below(4, 0);
        std::set<int> expected;
        for (const DepositRow& d : kDepositRows) {
            std::uint32_t c = d.hitHigh + 1;
            if (pass == Pass::HighestHit) c = d.hitHigh;
            if (pass == Pass::LowestHit) c = d.hitLow;
            if (pass == Pass::MissBelow && d.hitLow > 0) c = d.hitLow - 1;
            s.below(50, c);
            if (c < d.hitLow || c > d.hitHigh) continue;
            expected.insert(d.bonus);
            s.below(d.bound, d.bound - 1);
            if (d.twoDraws) s.below(d.bound, 7);
        }
        s.below(60, 4).below(20, 5);
        drawDetails(s);
        EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
        EXPECT_EQ(bonusesOf(MAPA[5]), expected);
        for (const DepositRow& d : kDepositRows) {
            const double want = expected.count(d.bonus) ? d.bound - 1 + 500 + (d.twoDraws ? 7 : 0) : 0;
            EXPECT_EQ(MAPA[5].*d.reserve, want) << d.bonus;
        }
    }
}

TEST_F(RegionCreation, SheepOnTheTwoLowestDrawsAndReindeerOnTheNextTwo) {
    // Plains, very cold, far from the sea, no rivers, no forest: the sheep-or-reindeer draw is
    // the only bonus draw before the deposits.
    struct Case {
        std::uint32_t c;
        std::set<int> bonuses;
    };
    const Case cases[] = {{0, {22}}, {1, {22}}, {2, {23}}, {3, {23}}, {4, {}}, {9, {}}};
    for (const Case& k : cases) {
        resetGameState();
        seedRandom(ScriptedConsole::kDefaultSeed);
        setClimate(MAPA[5], 2, 2, 5, 1, 3, 3);
        DrawScript s;
        s.below(1000, 0).below(101, 0).below(1000, 0).below64(0).below(4, 0);
        s.below(10, k.c);
        for (int d = 33; d <= 46; ++d) s.below(50, 49);
        s.below(60, 4).below(20, 5);
        drawDetails(s);
        EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
        EXPECT_EQ(bonusesOf(MAPA[5]), k.bonuses) << k.c;
    }
}

TEST_F(RegionCreation, ForestOutsideTheTemperateBandDrawsBelowItsShareOfTheArea) {
    // Area 1999: a share of 0.6 is 1199.4 -> 1199, of 0.4 799.6 -> 800, of 0.12 239.88 -> 240.
    struct Case {
        BYTE Tm;
        std::int64_t bound;
    };
    for (const Case& c : {Case{5, 1199}, Case{6, 800}, Case{1, 240}, Case{7, 240}}) {
        resetGameState();
        setClimate(MAPA[5], 2, c.Tm, 4, 4, 4, 5);
        DrawScript s;
        s.below(1000, 999).below(101, 100).below64(static_cast<std::uint32_t>(c.bound - 1), c.bound);
        drawDetails(s);
        EXPECT_EQ(MAPA[5].TERENLESNY, c.bound - 1) << int(c.Tm);
    }
}

// ---- Many seeded regions ----

bool bandGives(const BandRow& bands, int bandCount, int code) {
    return code >= 1 && code <= bandCount && !(bands[code].ZD == 0 && bands[code].ZG == 0);
}

void checkGeneratedRegion(const DANEPOLA& r, int n) {
    SCOPED_TRACE(::testing::Message() << "region " << n);
    const Descriptor kinds[] = {Descriptor::TEREN, Descriptor::TEMPERATURA, Descriptor::MORZE,
                                Descriptor::RZEKI, Descriptor::WODAPODZIEMNA, Descriptor::OPADY};
    for (Descriptor d : kinds) {
        const POGODA& p = descriptorOf(r, d);
        ASSERT_GE(p.KOD, 1);
        ASSERT_LE(p.KOD, descriptorHighestCode(d));
        EXPECT_EQ(p.NAZWA.view(), descriptorText(d, p.KOD));
    }
    const int T = r.TEREN.KOD, Tm = r.TEMPERATURA.KOD, M = r.MORZE.KOD, R = r.RZEKI.KOD, O = r.OPADY.KOD,
              G = r.WODAPODZIEMNA.KOD;
    EXPECT_TRUE(bandGives(kTerrainBands[G], 7, T));
    EXPECT_TRUE(bandGives(kRainfallBands[T], 8, O));
    if (T == 7) {
        EXPECT_LE(R, 2);
        EXPECT_LE(Tm, 2);
        EXPECT_TRUE(bandGives(kIceSheetSeaBands[Tm], 7, M));
        EXPECT_EQ(r.TERENLESNY, 0);
        for (int k = 1; k <= 49; ++k)
            if (r.BONUSY[k]) {
                EXPECT_TRUE(k == 20 || k == 21 || k == 47 || k == 33 || k == 34) << k;
            }
    } else {
        EXPECT_TRUE(bandGives(kRiverBands[O], 8, R));
        EXPECT_TRUE(bandGives(kTemperatureBands[R], 7, Tm));
        EXPECT_TRUE(bandGives(kSeaBands[Tm], 7, M));
    }
    EXPECT_GE(r.OBSZARREGIONU, 1000);
    EXPECT_LE(r.OBSZARREGIONU, 1999);
    EXPECT_EQ(r.OBSZARNIEDOSTEPNY + r.OBSZARBUDOWY + r.TERENLESNY, r.OBSZARREGIONU);
    if (T < 5) {
        EXPECT_GE(r.OBSZARNIEDOSTEPNY, 2);
        EXPECT_LE(r.OBSZARNIEDOSTEPNY, 102);
    }
    EXPECT_GE(r.WARUNKIGLEBOWE, 0.0);
    EXPECT_LE(r.WARUNKIGLEBOWE, 447.0);
    EXPECT_EQ(r.WARUNKIGLEBOWE, static_cast<double>(static_cast<long long>(r.WARUNKIGLEBOWE)));
    EXPECT_GE(r.WODAPOLA, 0.05 - 1e-12);
    EXPECT_LE(r.WODAPOLA, 5.55 + 1e-12);
    EXPECT_LE(r.MAXSTOCZNIE, 210);
    EXPECT_LE(r.MAXPORTY, 510);
    EXPECT_GE(r.OBRONNOSC, 3.0);
    EXPECT_LE(r.OBRONNOSC, 42.0);
    for (int k = 50; k <= 100; ++k) EXPECT_EQ(r.BONUSY[k], 0) << k;
    for (int k = 1; k <= 49; ++k) EXPECT_LE(r.BONUSY[k], 1) << k;
    for (int k = kFirstDepositBonus; k <= kLastDepositBonus; ++k) {
        const double reserve = r.*depositReserve(k);
        if (r.BONUSY[k]) {
            EXPECT_GE(reserve, 500.0) << k;
            EXPECT_LE(reserve, k <= 34 ? 50498.0 : 70499.0) << k;
        } else {
            EXPECT_EQ(reserve, 0.0) << k;
        }
    }
}

TEST_F(RegionCreation, EverySeededWorldHoldsItsInvariants) {
    for (std::uint32_t seed : {1u, 20240601u, 987654321u}) {
        resetGameState();
        seedRandom(seed);
        for (int n = 1; n <= 2719; ++n) {
            GRANICASWIATA = static_cast<WORD>(n);
            KLIMATISUROWCE();
            checkGeneratedRegion(MAPA[n], n);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST_F(RegionCreation, AGivenSeedAlwaysYieldsTheSameRegions) {
    seedRandom(77);
    for (int n = 1; n <= 50; ++n) {
        GRANICASWIATA = static_cast<WORD>(n);
        KLIMATISUROWCE();
    }
    std::vector<DANEPOLA> first(&MAPA[1], &MAPA[1] + 50);
    resetGameState();
    seedRandom(77);
    for (int n = 1; n <= 50; ++n) {
        GRANICASWIATA = static_cast<WORD>(n);
        KLIMATISUROWCE();
    }
    EXPECT_EQ(std::memcmp(first.data(), &MAPA[1], 50 * sizeof(DANEPOLA)), 0);
}

}  // namespace
