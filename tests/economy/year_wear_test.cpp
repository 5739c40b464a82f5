// After the walk: the wear of fleets and goods, the random loss of outdated ships, and the
// computer's food ration.
#include <gtest/gtest.h>

#include <vector>

#include "console/scripted_platform.h"
#include "economy/yearly.h"
#include "shell/game_state.h"
#include "tests/world/random_script.h"

namespace {

// State is reset both before and after each test, so the nation-3 values set here do not reach
// later tests.
class Wear : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        I = 3;
        LICZBAGRACZY = 3;
    }
    void TearDown() override { resetGameState(); }
    ScriptedConsole console_;
};

TEST_F(Wear, EveryCountAtItsRateComputersAndChemicalsKept) {
    DANEGRACZA& g = GRACZ[3];
    QWORD* counts[] = {&g.SAMOCHODY, &g.SAMOLOTY, &g.STATKIGALERY, &g.STATKIZAGLOWCE, &g.STATKIPAROWCE,
                       &g.STATKINOWOCZESNE, &g.MASZYNY, &g.RAKIETY, &g.SPRZETAV, &g.POCIAGI,
                       &g.SAMELEKTRYCZNE, &g.SPRZETAGD, &g.SPRZETELEKTRONICZNY, &g.KOMPUTERY, &g.CHEMIA};
    for (QWORD* c : counts) *c = 100;
    // The draw log is started so that any random draw would show. With the reset invention count
    // no outdated-ship draw is expected.
    startDrawLog();
    wearFleetsAndGoods();
    EXPECT_TRUE(takeDrawLog().empty());
    // Loss rates per 100: cars 0.2, planes 0.1, the three older fleets 0.12, modern ships 0.09,
    // machines 0.08, rockets, AV and trains 0.1, electric cars 0.08, household and electronic
    // goods 0.25. Computers and chemicals are not worn.
    const QWORD expected[] = {80, 90, 88, 88, 88, 91, 92, 90, 90, 90, 92, 75, 75, 100, 100};
    for (std::size_t k = 0; k < std::size(counts); ++k) EXPECT_EQ(*counts[k], expected[k]) << k;
}

// The loss is count × rate rounded to the nearest, with halves going to even. Planes lose 0.5 → 0,
// 1.5 → 2 and 2.5 → 2. Household goods lose 1.25 → 1, 3.75 → 4 and 6.25 → 6.
TEST_F(Wear, HalvesRoundToEvenAtFiveFifteenAndTwentyFive) {
    DANEGRACZA& g = GRACZ[3];
    struct Row {
        QWORD* count;
        QWORD after5, after15, after25;
    };
    const std::vector<Row> rows = {
        {&g.SAMOLOTY, 5, 13, 23},           // 0.1: 0.5, 1.5, 2.5
        {&g.SAMOCHODY, 4, 12, 20},          // 0.2
        {&g.STATKIGALERY, 4, 13, 22},       // 0.12
        {&g.STATKINOWOCZESNE, 5, 14, 23},   // 0.09
        {&g.MASZYNY, 5, 14, 23},            // 0.08
        {&g.SPRZETAGD, 4, 11, 19},          // 0.25
    };
    const QWORD before[] = {5, 15, 25};
    for (int k = 0; k < 3; ++k) {
        for (const Row& r : rows) *r.count = before[k];
        wearFleetsAndGoods();
        for (const Row& r : rows) {
            const QWORD want = k == 0 ? r.after5 : k == 1 ? r.after15 : r.after25;
            EXPECT_EQ(*r.count, want) << "from " << before[k];
        }
    }
    // One car loses 0.2, rounded to 0, so it stays. Zero planes stay zero.
    g.SAMOCHODY = 1;
    g.SAMOLOTY = 0;
    wearFleetsAndGoods();
    EXPECT_EQ(g.SAMOCHODY, 1u);
    EXPECT_EQ(g.SAMOLOTY, 0u);
}

struct ShipCase {
    const char* what;
    WORD inventions;
    QWORD galleys, sailing, steam;
    // Each pair is queued for the scripted random source and expected back as a below-32 draw with
    // that bound.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> draws;  // (bound, value)
    QWORD galleysAfter, sailingAfter, steamAfter;
};

// Ten galleys wear to 9 (1.2 → 1), and a draw of 5 loses one more. Values of 4 and 31 lose
// nothing. From 23 inventions the galley draw happens even with no galleys.
TEST_F(Wear, OutdatedShipsAreLostAfterTheWear) {
    const std::vector<ShipCase> cases = {
        {"22 inventions: no draw", 22, 10, 0, 0, {}, 9, 0, 0},
        {"23 inventions, draw 5", 23, 10, 0, 0, {{32, 5}}, 8, 0, 0},
        {"23 inventions, draw 4", 23, 10, 0, 0, {{32, 4}}, 9, 0, 0},
        {"23 inventions, draw 31", 23, 10, 0, 0, {{32, 31}}, 9, 0, 0},
        {"draw 5 without galleys", 23, 0, 0, 0, {{32, 5}}, 0, 0, 0},
        {"11 sailing ships worn to 10: no draw", 44, 0, 11, 0, {{32, 0}}, 0, 10, 0},
        {"12 sailing ships worn to 11, draw 5", 44, 0, 12, 0, {{32, 0}, {42, 5}}, 0, 10, 0},
        {"12 sailing ships, draw 41", 44, 0, 12, 0, {{32, 0}, {42, 41}}, 0, 11, 0},
        {"12 sailing ships, 43 inventions", 43, 0, 12, 0, {{32, 0}}, 0, 11, 0},
        {"17 steamships worn to 15: no draw", 62, 0, 0, 17, {{32, 0}}, 0, 0, 15},
        {"18 steamships worn to 16, draw 5", 62, 0, 0, 18, {{32, 0}, {43, 5}}, 0, 0, 15},
        {"18 steamships, draw 42", 62, 0, 0, 18, {{32, 0}, {43, 42}}, 0, 0, 16},
        {"18 steamships, 61 inventions", 61, 0, 0, 18, {{32, 0}}, 0, 0, 16},
        {"all three", 200, 10, 12, 18, {{32, 5}, {42, 5}, {43, 5}}, 8, 10, 15},
    };
    // No SetUp between cases: every field the cases read is written anew each time.
    for (const ShipCase& k : cases) {
        DANEGRACZA& g = GRACZ[3];
        g.WYNALAZEKGLOWNY = k.inventions;
        g.STATKIGALERY = k.galleys;
        g.STATKIZAGLOWCE = k.sailing;
        g.STATKIPAROWCE = k.steam;
        DrawScript script;
        std::vector<DrawRecord> expectedDraws;
        for (auto [bound, value] : k.draws) {
            script.below(bound, value);
            expectedDraws.push_back({DrawRecord::Below32, bound});
        }
        script.queue();
        startDrawLog();
        wearFleetsAndGoods();
        EXPECT_EQ(takeDrawLog(), expectedDraws) << k.what;
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u) << k.what;
        EXPECT_EQ(g.STATKIGALERY, k.galleysAfter) << k.what;
        EXPECT_EQ(g.STATKIZAGLOWCE, k.sailingAfter) << k.what;
        EXPECT_EQ(g.STATKIPAROWCE, k.steamAfter) << k.what;
        clearScriptedRandomOutputs();
    }
}

// ---- Rations ----

struct RationCase {
    // The nation's kind, its ration, the year's harvest and demand, the capital's region number
    // and that region's granary, and the ration expected after tuning.
    const char* what;
    BYTE cck;
    double ration;
    QWORD harvest, demand;
    WORD capital;
    QWORD granary;
    double after;
};

TEST_F(Wear, AComputerMovesItsRationOneStepEitherWay) {
    const double computed015 = 0.1 + 0.05;  // 0.15000000000000002: no step value
    const std::vector<RationCase> cases = {
        {"shortfall at 0.2", 1, 0.2, 900, 1000, 1, 0, 0.15},
        {"shortfall at 0.15", 1, 0.15, 900, 1000, 1, 0, 0.1},
        {"shortfall at 0.1", 1, 0.1, 900, 1000, 1, 0, 0.05},
        {"shortfall at 0.05", 1, 0.05, 900, 1000, 1, 0, 0.05},
        {"shortfall at 0.25", 1, 0.25, 900, 1000, 1, 0, 0.25},
        {"shortfall at a computed 0.15", 1, computed015, 900, 1000, 1, 0, computed015},
        {"surplus at 0.15, 80 in the granaries", 4, 0.15, 1100, 1000, 1, 80, 0.2},
        {"surplus at 0.1", 4, 0.1, 1100, 1000, 1, 76, 0.15},
        {"surplus at 0.05", 4, 0.05, 1100, 1000, 1, 76, 0.1},
        {"surplus at 0.2", 4, 0.2, 1100, 1000, 1, 76, 0.2},
        {"surplus at 0.35", 4, 0.35, 1100, 1000, 1, 76, 0.35},
        {"surplus, 75 in the granaries", 4, 0.15, 1100, 1000, 1, 75, 0.15},
        {"surplus, no capital", 4, 0.15, 1100, 1000, 0, 500, 0.15},
        {"balance", 2, 0.15, 1000, 1000, 1, 500, 0.15},
        {"a human's shortfall", 0, 0.2, 900, 1000, 1, 0, 0.2},
        {"a human's surplus", 0, 0.15, 1100, 1000, 1, 500, 0.15},
    };
    for (const RationCase& k : cases) {
        GRACZ[3].CCK = k.cck;
        GRACZ[3].RACJEDLAPODDANYCH = k.ration;
        GRACZ[3].STOLICA = k.capital;
        MAPA[1].ZYWNOSCSPICHLERZE = k.granary;
        // Region 2 holds plenty. If any granary but the capital's were read, the "75" and "no
        // capital" cases would step up.
        MAPA[2].ZYWNOSCSPICHLERZE = 1000;  // not the capital
        YearContext y;
        y.ZEBRANAZYWNOSC = k.harvest;
        y.ZAPZYW = k.demand;
        tuneComputerRation(y);
        EXPECT_EQ(GRACZ[3].RACJEDLAPODDANYCH, k.after) << k.what;
    }
}

// The capital is region 2, with 80 stored. The bad year steps 0.2 down to 0.15, and the good
// year's surplus steps it back to 0.2.
TEST_F(Wear, AComputerDownInABadYearIsBackUpAfterAGoodOne) {
    GRACZ[3].CCK = 2;
    GRACZ[3].RACJEDLAPODDANYCH = 0.2;
    GRACZ[3].STOLICA = 2;
    MAPA[2].ZYWNOSCSPICHLERZE = 80;
    YearContext bad;
    bad.ZEBRANAZYWNOSC = 900;
    bad.ZAPZYW = 1000;
    tuneComputerRation(bad);
    EXPECT_EQ(GRACZ[3].RACJEDLAPODDANYCH, 0.15);
    YearContext good;
    good.ZEBRANAZYWNOSC = 1100;
    good.ZAPZYW = 1000;
    tuneComputerRation(good);
    EXPECT_EQ(GRACZ[3].RACJEDLAPODDANYCH, 0.2);
}

}  // namespace
