// Unsettled land in the year: its decay in every player's year, and the computer's settling and
// building rules, with the construction panel replaced by a counter.
#include <gtest/gtest.h>

#include <vector>

#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "economy/year_stages.h"
#include "economy/yearly.h"
#include "shell/game_state.h"
#include "tests/world/random_script.h"

namespace {

// Every call the year makes to its builder while countingBuilder is installed is recorded here.
// SetUp clears the record, and so does each case that needs a fresh count.
int gBuilds = 0;
std::vector<WORD> gBuiltRegions;
// When set, each build also zeroes the region's 100 bonus slots, so any later rule sees a region
// with no bonuses.
bool gBuildClearsBonuses = false;

void countingBuilder(WORD nrm) {
    ++gBuilds;
    gBuiltRegions.push_back(nrm);
    if (gBuildClearsBonuses)
        for (int k = 1; k <= 100; ++k) MAPA[nrm].BONUSY[k] = 0;
}

class ComputerBuilding : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        gBuilds = 0;
        gBuiltRegions.clear();
        gBuildClearsBonuses = false;
        // setYearBuilder returns the builder it replaces, and TearDown puts that one back so later
        // tests get it again.
        previous_ = setYearBuilder(countingBuilder);
        LICZBAGRACZY = 2;
        GRANICASWIATA = 5;
        // Player 2 is both the current player and a computer (CCK 3), and region 4 is its land.
        // OSADA is not set, so that land is unsettled.
        I = 2;
        GRACZ[2].CCK = 3;
        MAPA[4].NRGRACZA = 2;
    }
    void TearDown() override { setYearBuilder(previous_); }

    // Sets bonus slots 1 to count to 1 and the rest to 0, then checks that ILOSCBONUSOWPOLA counts
    // exactly that many. A failed ASSERT returns only from this helper, not from the test.
    static void bonuses(WORD region, int count) {
        for (int k = 1; k <= 100; ++k) MAPA[region].BONUSY[k] = k <= count ? 1 : 0;
        ASSERT_EQ(ILOSCBONUSOWPOLA(region), count);
    }

    ScriptedConsole console_;
    RegionBuilder previous_ = nullptr;
    YearContext y_;
};

struct SettlingCase {
    double soil;
    int bonuses;
    std::uint32_t draw;
    int calls;
};

// Each case takes exactly one draw below 21, whatever it builds, and leaves that draw in A. Soil
// 251 with 11 bonuses builds once for draw 16 or 20, twice for 15 down to 3, three times for 2 or
// 1, and four times for 0. Soil 250 with 20 bonuses builds nothing at draw 16, and soil 100 with 2
// bonuses builds nothing even at draw 0.
TEST_F(ComputerBuilding, SettlingRulesAtTheirThresholds) {
    const std::vector<SettlingCase> cases = {
        {251, 11, 16, 1}, {251, 11, 20, 1}, {251, 11, 15, 2}, {251, 11, 3, 2}, {251, 11, 2, 3},
        {251, 11, 1, 3},  {251, 11, 0, 4},  {250, 20, 0, 3},  {250, 20, 15, 1}, {250, 20, 16, 0},
        {251, 10, 0, 3},  {200, 7, 0, 2},   {201, 7, 15, 1},  {201, 6, 0, 2},   {151, 5, 2, 1},
        {151, 5, 3, 0},   {150, 5, 0, 1},   {151, 4, 0, 1},   {101, 2, 0, 1},   {100, 2, 0, 0},
        {101, 1, 0, 0},   {101, 2, 1, 0},
    };
    for (const SettlingCase& k : cases) {
        gBuilds = 0;
        gBuiltRegions.clear();
        // Region 4 is not reset between cases, so each case sets its soil and all 100 bonus slots
        // itself.
        MAPA[4].WARUNKIGLEBOWE = k.soil;
        bonuses(4, k.bonuses);
        DrawScript().below(21, k.draw).queue();
        startDrawLog();
        computerSettling(y_, 4);
        EXPECT_EQ(takeDrawLog(), (std::vector<DrawRecord>{{DrawRecord::Below32, 21}}));
        EXPECT_EQ(gBuilds, k.calls) << "soil " << k.soil << ", bonuses " << k.bonuses << ", draw " << k.draw;
        EXPECT_EQ(gBuiltRegions, std::vector<WORD>(k.calls, 4));
        EXPECT_EQ(A, k.draw);
    }
}

TEST_F(ComputerBuilding, EachSettlingRuleCountsTheBonusesAfresh) {
    // Soil 300 with 20 bonuses and draw 0, yet only a single build happens, which shows the later
    // rules read the bonuses after the first build cleared them.
    MAPA[4].WARUNKIGLEBOWE = 300;
    bonuses(4, 20);
    gBuildClearsBonuses = true;  // the first call leaves no bonus for the other rules
    DrawScript().below(21, 0).queue();
    computerSettling(y_, 4);
    EXPECT_EQ(gBuilds, 1);
}

struct SettledCase {
    const char* what;
    double soil, gold;
    BYTE cck;
    INT64 people;
    std::vector<std::uint32_t> draws;  // scripted draws below CCK
    int calls;
};

// A settled region builds without any draw when soil is above 220 and gold above 70: soil 221 with
// exactly 70 gold, or soil exactly 220 with 80, builds nothing. Only gold above 500 takes a draw
// below CCK, and the draw plus 3 gives the selection. Selection 3 builds when people exceed
// 500,000,000, and with exactly that many even draw 0 builds nothing.
TEST_F(ComputerBuilding, SettledRegionRulesAndTheirDraw) {
    const std::vector<SettledCase> cases = {
        {"good soil and 80 gold", 230, 80, 3, 0, {}, 1},
        {"good soil and rich", 230, 600, 3, 600'000'000, {}, 1},
        {"soil 221, gold exactly 70", 221, 70, 3, 600'000'000, {}, 0},
        {"soil exactly 220", 220, 80, 3, 0, {}, 0},
        {"soil 200, 80 gold", 200, 80, 3, 0, {}, 0},
        {"gold exactly 500", 200, 500, 3, 600'000'000, {}, 0},
        {"rich, draw 0 gives selection 3", 200, 501, 3, 500'000'001, {0}, 1},
        {"rich, draw 1 gives selection 4", 200, 501, 3, 500'000'001, {1}, 0},
        {"people exactly 500,000,000", 200, 501, 1, 500'000'000, {0}, 0},
    };
    for (const SettledCase& k : cases) {
        gBuilds = 0;
        // OSADA = 1 makes region 4 settled for computerBuildingSettled.
        MAPA[4].OSADA = 1;
        MAPA[4].WARUNKIGLEBOWE = k.soil;
        GRACZ[2].ZLOTO = k.gold;
        GRACZ[2].CCK = k.cck;
        GRACZ[2].LUDNOSC = k.people;
        DrawScript script;
        for (std::uint32_t d : k.draws) script.below(k.cck, d);
        script.queue();
        startDrawLog();
        computerBuildingSettled(y_, 4);
        // The log should hold one record per scripted draw, each bounded by that case's CCK.
        const std::vector<DrawRecord> expected(k.draws.size(), DrawRecord{DrawRecord::Below32, k.cck});
        EXPECT_EQ(takeDrawLog(), expected) << k.what;
        EXPECT_EQ(gBuilds, k.calls) << k.what;
    }
}

TEST_F(ComputerBuilding, OnlyTheLastOfTheSelectedRulesCanEverFire) {
    // Every condition of the four rules holds; the draw only ever selects 3 to CCK + 2.
    MAPA[4].OSADA = 1;
    MAPA[4].WARUNKIGLEBOWE = 200;
    MAPA[4].TEREN.NAZWA = "lądolód"_cp;
    GRACZ[2].ZLOTO = 1000;
    GRACZ[2].CCK = 4;
    GRACZ[2].LUDNOSC = 600'000'000;
    GRACZ[2].WYNALAZEKGLOWNY = 200;
    const int expected[4] = {1, 0, 0, 0};
    // With CCK 4 the draws 0 to 3 give selections 3 to 6, and only selection 3 builds.
    for (std::uint32_t d = 0; d < 4; ++d) {
        gBuilds = 0;
        DrawScript().below(4, d).queue();
        computerBuildingSettled(y_, 4);
        EXPECT_EQ(gBuilds, expected[d]) << "draw " << d;
    }
}

TEST_F(ComputerBuilding, TheYearSettlesOnlyALivingComputersOwnLand) {
    // Region 4: the computer's own unsettled region of rule 1; region 5: a human's.
    MAPA[4].WARUNKIGLEBOWE = 300;
    bonuses(4, 20);
    MAPA[5].NRGRACZA = 1;
    MAPA[5].WARUNKIGLEBOWE = 300;
    bonuses(5, 20);
    // Draw 18 builds on region 4 once, and player 1's region 5 is never built on.
    DrawScript().below(21, 18).queue();
    COSIEWYDAZYLO();
    EXPECT_EQ(gBuiltRegions, std::vector<WORD>{4});

    gBuiltRegions.clear();
    // KODZYCIA = 1 marks player 2 as dead, as it marks player 3 in the decay test, so its land is
    // no longer built on. This run has no scripted draw.
    GRACZ[2].KODZYCIA = 1;
    COSIEWYDAZYLO();
    EXPECT_TRUE(gBuiltRegions.empty());
}

// ---- Decay ----

class UnsettledDecay : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    ScriptedConsole console_;
    YearContext y_;
};

TEST_F(UnsettledDecay, OnceInEveryPlayersYearDeadNationsIncluded) {
    // Three computer players, one of them dead; region 2 is nobody's and unsettled, region 1 is
    // settled and keeps its values.
    LICZBAGRACZY = 3;
    GRANICASWIATA = 2;
    // Each of the three players' years decays region 2 once: air becomes 100 x 0.8^3 = 51.2 and
    // garbage 40 x 0.85^3 = 24.565.
    for (int p = 1; p <= 3; ++p) GRACZ[p].CCK = 1;
    GRACZ[3].KODZYCIA = 1;
    MAPA[1].OSADA = 1;
    MAPA[1].ZANPOWIETRZA = 100;
    MAPA[1].SMIECI = 40;
    MAPA[2].ZANPOWIETRZA = 100;
    MAPA[2].SMIECI = 40;
    for (I = 1; I <= 3; ++I) COSIEWYDAZYLO();
    EXPECT_DOUBLE_EQ(MAPA[2].ZANPOWIETRZA, 51.2);
    EXPECT_DOUBLE_EQ(MAPA[2].SMIECI, 24.565);
    EXPECT_EQ(MAPA[1].ZANPOWIETRZA, 100.0);
    EXPECT_EQ(MAPA[1].SMIECI, 40.0);
}

// Air decays by a factor of 0.8 and garbage by 0.85 (10 becomes 8.5). A negative value is raised
// to 0 only when the other value is positive and decays, so -5 air with 0 garbage stays -5.
TEST_F(UnsettledDecay, NegativeValuesAreFlooredOnlyWhenSomethingDecays) {
    struct Case {
        double air, garbage, airAfter, garbageAfter;
    };
    const std::vector<Case> cases = {
        {-5, 10, 0, 8.5}, {-5, 0, -5, 0}, {10, -4, 8, 0}, {0, 0, 0, 0}, {1, 0, 0.8, 0},
    };
    for (const Case& k : cases) {
        MAPA[3].ZANPOWIETRZA = k.air;
        MAPA[3].SMIECI = k.garbage;
        // MAPA[3] carries over between cases, so each case sets both values before the call.
        decayUnsettledRegion(y_, 3);
        EXPECT_DOUBLE_EQ(MAPA[3].ZANPOWIETRZA, k.airAfter) << k.air << " " << k.garbage;
        EXPECT_DOUBLE_EQ(MAPA[3].SMIECI, k.garbageAfter) << k.air << " " << k.garbage;
    }
}

}  // namespace
