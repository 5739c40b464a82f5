// The walk over the regions in a nation's year: which stages run for which region, in which
// order, with recording stages in place of the real ones.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "console/scripted_platform.h"
#include "economy/year_stages.h"
#include "economy/yearly.h"
#include "shell/game_state.h"

namespace {

// One recorded stage call: the stage number and the region it got. The defaulted equality lets
// whole call lists be compared in a single EXPECT_EQ.
struct Call {
    int stage;
    WORD region;
    bool operator==(const Call&) const = default;
};

// Every stage call of a walk, in the order made, over all regions. SetUp empties it, so each case
// of a looping test starts from nothing.
std::vector<Call> gCalls;
// What a stage does besides being recorded (to settle a region, kill a nation ...).
std::function<void(int, YearContext&, WORD)> gEffect;
// Every call saw the shared C equal to its region.
bool gSharedCMatched = true;

// N is the stage number, so each slot of kRecording logs its own number. The shared C is checked
// before the effect runs, so an effect that moves C only shows up if the walk fails to set C again
// before the next stage.
template <int N>
void record(YearContext& y, WORD c) {
    gCalls.push_back({N, c});
    if (C != c) gSharedCMatched = false;
    if (gEffect) gEffect(N, y, c);
}

// Aggregate initialization fills the members in declaration order: record<2> lands in the first
// slot and record<20> in the last. If the members of YearStages were reordered, the recorded
// numbers would no longer name the stages the table test pairs with them.
constexpr YearStages kRecording = {
    record<2>,  record<3>,  record<4>,  record<5>,  record<6>,  record<7>,  record<8>,
    record<9>,  record<10>, record<11>, record<12>, record<13>, record<14>, record<15>,
    record<16>, record<17>, record<18>, record<19>, record<20>,
};

class YearWalk : public ::testing::Test {
protected:
    // GRANICASWIATA = 1 keeps the walk to region 1 unless a test widens it. The gate cases treat
    // owner 2 as the nation's own.
    void SetUp() override {
        resetGameState();
        gCalls.clear();
        gEffect = nullptr;
        gSharedCMatched = true;
        LICZBAGRACZY = 3;
        I = 2;
        GRANICASWIATA = 1;
    }
    // Clears the effect so that a lambda capturing a test's locals by reference cannot be called
    // after that test ends.
    void TearDown() override { gEffect = nullptr; }

    // Keeps only the calls for one region, in call order, so a region's stage list can be compared
    // regardless of the other regions.
    std::vector<int> stagesOf(WORD region) const {
        std::vector<int> s;
        for (const Call& c : gCalls)
            if (c.region == region) s.push_back(c.stage);
        return s;
    }
    // A fresh YearContext on every walk, so nothing a stage leaves in the context carries from one
    // walk to the next.
    void walk() {
        YearContext y;
        walkRegions(y, kRecording);
    }
    ScriptedConsole console_;
};

// The stages of a settled region of a living human nation before grid loss. Stages 8, 15 and 19
// are missing because each needs electrification, shipyards or people.
const std::vector<int> kSettledHumanBlock = {4, 5, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18};

// The values written into region 1 and nation 2, and the stage list region 1 must then receive.
struct GateCase {
    const char* what;
    BYTE owner, settled, cck, dead, electrified;
    WORD shipyards;
    INT64 people;
    std::vector<int> stages;
};

TEST_F(YearWalk, EachRegionPassesTheStagesItsGatesAllow) {
    const std::vector<GateCase> cases = {
        {"own settled, human", 2, 1, 0, 0, 0, 0, 0, {4, 5, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20}},
        {"own settled, human, electrified, shipyards, people", 2, 1, 0, 0, 1, 3, 50,
         {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"own settled, computer", 2, 1, 3, 0, 0, 0, 0, {4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20}},
        {"own unsettled, computer", 2, 0, 3, 0, 0, 0, 0, {2, 3, 20}},
        {"own unsettled with people, computer", 2, 0, 1, 0, 1, 2, 9, {2, 3, 19, 20}},
        {"own unsettled, human", 2, 0, 0, 0, 0, 0, 0, {2, 20}},
        {"own unsettled with people, human", 2, 0, 0, 0, 0, 0, 9, {2, 19, 20}},
        {"own settled, dead computer", 2, 1, 3, 1, 1, 1, 0, {20}},
        {"own settled with people, dead computer", 2, 1, 3, 2, 0, 0, 9, {19, 20}},
        {"own unsettled, dead computer", 2, 0, 3, 1, 0, 0, 0, {2, 20}},
        {"another's settled region", 1, 1, 3, 0, 1, 1, 9, {20}},
        {"another's unsettled region", 3, 0, 3, 0, 0, 0, 9, {2, 20}},
        {"nobody's region", 0, 0, 3, 0, 0, 0, 0, {2, 20}},
    };
    // Traced: "own unsettled with people, computer" runs decay 2 and computer settling 3, garbage
    // 19 for the people and grid loss 20. The dead computer's settled region keeps only 20, or 19
    // and 20 with people.
    for (const GateCase& k : cases) {
        // Google Test calls SetUp once per test, so it is called again here. Without it, gCalls
        // and the region values of the previous case would carry into this one.
        SetUp();
        DANEPOLA& r = MAPA[1];
        r.NRGRACZA = k.owner;
        r.OSADA = k.settled;
        r.ELEKTRYFIKACJA = k.electrified;
        r.STOCZNIE = k.shipyards;
        r.LUDNOSCREGIONU = k.people;
        GRACZ[2].CCK = k.cck;
        GRACZ[2].KODZYCIA = k.dead;
        walk();
        EXPECT_EQ(stagesOf(1), k.stages) << k.what;
    }
}

TEST_F(YearWalk, RegionsOneToTheWorldsEdgeInOrderWithTheSharedCOnEach) {
    GRANICASWIATA = 3;
    // Region 4 is settled but lies past GRANICASWIATA = 3, so the expected list has nothing for
    // it.
    for (int n = 1; n <= 4; ++n) MAPA[n].OSADA = 1;  // region 4 lies beyond the world in play
    MAPA[2].NRGRACZA = 2;
    // A stage that uses the shared C for itself (the construction panel does) leaves it
    // elsewhere: the next stage still gets its region in C.
    gEffect = [](int stage, YearContext&, WORD) {
        // Every stage but 20 overwrites C. gSharedCMatched stays true only if the walk writes the
        // region into C before each stage call.
        if (stage != 20) C = 999;
    };
    walk();
    // Region 1 has no owner and region 3 is not the nation's, so each gets only grid loss. Region
    // 2 is the nation's, settled and human, so it gets the full block and then 20.
    std::vector<Call> expected = {{20, 1}};
    for (int s : kSettledHumanBlock) expected.push_back({s, 2});
    expected.push_back({20, 2});
    expected.push_back({20, 3});
    EXPECT_EQ(gCalls, expected);
    EXPECT_TRUE(gSharedCMatched);
    // After the walk, C holds the last region walked, 3, since stage 20 leaves it alone.
    EXPECT_EQ(C, 3);
}

// Region 1 starts unsettled and gets 2 and 3. Settlement is tested again after stage 3, so the
// settled block follows, with 6 because the nation is a computer. There is no 19 because the
// region has no people.
TEST_F(YearWalk, ARegionSettledInStageThreeIsASettledRegionFromStageFourOn) {
    GRACZ[2].CCK = 2;
    MAPA[1].NRGRACZA = 2;
    gEffect = [](int stage, YearContext&, WORD c) {
        if (stage == 3) MAPA[c].OSADA = 1;
    };
    walk();
    EXPECT_EQ(stagesOf(1), (std::vector<int>{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20}));
}

// Stage 5 removes the settlement and people and kills the nation. The rest of the block still runs
// because its gate was passed once. Stage 6 is left out because the nation is dead by then, and 19
// is left out because the people are gone.
TEST_F(YearWalk, TheBlocksGateIsTestedOnceButStageSixSeesTheNationDieOut) {
    GRACZ[2].CCK = 1;
    MAPA[1].NRGRACZA = 2;
    MAPA[1].OSADA = 1;
    MAPA[1].LUDNOSCREGIONU = 10;
    // The people of the region die out in stage 5, and with them the nation.
    gEffect = [](int stage, YearContext&, WORD c) {
        if (stage == 5) {
            MAPA[c].OSADA = 0;
            MAPA[c].LUDNOSCREGIONU = 0;
            GRACZ[2].KODZYCIA = 1;
        }
    };
    walk();
    EXPECT_EQ(stagesOf(1), (std::vector<int>{4, 5, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20}));

    // A region that loses its settlement while the nation lives still gets stage 6.
    SetUp();
    GRACZ[2].CCK = 1;
    MAPA[1].NRGRACZA = 2;
    MAPA[1].OSADA = 1;
    gEffect = [](int stage, YearContext&, WORD c) {
        if (stage == 5) MAPA[c].OSADA = 0;
    };
    walk();
    EXPECT_EQ(stagesOf(1), (std::vector<int>{4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20}));
}

// Region 2 is unsettled, regions 1 and 3 are settled, and all three are the nation's. Each
// region's stage 20 leaves a share, modifiers and another 100 in the pool, so later regions show
// what was reset and what was not.
TEST_F(YearWalk, ElectricityShareAndModifiersStartAfreshWhileThePoolCarriesOver) {
    GRANICASWIATA = 3;
    for (int n = 1; n <= 3; ++n) {
        MAPA[n].NRGRACZA = 2;
        MAPA[n].OSADA = n == 2 ? 0 : 1;
    }
    struct Seen {
        WORD region;
        double share;
        BYTE births, deaths;
        QWORD pool;
    };
    std::vector<Seen> atFood, atDecay;
    // Captures atFood and atDecay by reference. TearDown clears gEffect so the lambda is not kept
    // past the test.
    gEffect = [&](int stage, YearContext& y, WORD c) {
        if (stage == 4) atFood.push_back({c, y.PROCENTENRG, y.BONUSURODZEN, y.BONUSZMARLI, y.ENERGIA});
        if (stage == 2) atDecay.push_back({c, y.PROCENTENRG, y.BONUSURODZEN, y.BONUSZMARLI, y.ENERGIA});
        if (stage == 20) {
            y.PROCENTENRG = 0.25;
            y.BONUSURODZEN = 3;
            y.BONUSZMARLI = 4;
            y.ENERGIA += 100;
        }
    };
    walk();
    ASSERT_EQ(atFood.size(), 2u);
    ASSERT_EQ(atDecay.size(), 1u);
    EXPECT_EQ(atFood[0].region, 1);
    EXPECT_EQ(atFood[0].share, 1.0);
    // The births modifier is 10 at region 1's stage 4. It is 10 again at region 3's stage 4, after
    // region 1's stage 20 had set 3 and 4.
    EXPECT_EQ(atFood[0].births, 10);
    EXPECT_EQ(atFood[0].pool, 0u);
    // The unsettled region 2 sees a fresh share but the modifiers left by region 1.
    EXPECT_EQ(atDecay[0].region, 2);
    EXPECT_EQ(atDecay[0].share, 1.0);
    // Region 2 never enters the settled block and still sees 3 and 4. The modifiers come back to
    // their start only with the block, while the share is fresh for every region.
    EXPECT_EQ(atDecay[0].births, 3);
    EXPECT_EQ(atDecay[0].deaths, 4);
    EXPECT_EQ(atDecay[0].pool, 100u);
    EXPECT_EQ(atFood[1].region, 3);
    EXPECT_EQ(atFood[1].share, 1.0);
    EXPECT_EQ(atFood[1].births, 10);
    EXPECT_EQ(atFood[1].deaths, 10);
    // The pool only grows: 0 at region 1, 100 at region 2, and 200 at region 3 after two grid-loss
    // stages.
    EXPECT_EQ(atFood[1].pool, 200u);
}

TEST_F(YearWalk, ADeadNationsYearRunsOnlyDecayAndGridLossWithoutAnyOutputOrRead) {
    // A dead computer nation with a settled, a populated unsettled and a plain unsettled region.
    GRANICASWIATA = 3;
    GRACZ[2].CCK = 4;
    GRACZ[2].KODZYCIA = 1;
    GRACZ[2].SAMOCHODY = 10;
    for (int n = 1; n <= 3; ++n) MAPA[n].NRGRACZA = 2;
    MAPA[1].OSADA = 1;
    MAPA[2].LUDNOSCREGIONU = 5;
    // Snapshot of the screen, so that any output during a dead nation's year shows as a
    // difference.
    const std::string before = screen().dump();
    runNationYear(kRecording);  // any line read would end the test with an exhausted script
    EXPECT_EQ(stagesOf(1), (std::vector<int>{20}));
    EXPECT_EQ(stagesOf(2), (std::vector<int>{2, 19, 20}));
    EXPECT_EQ(stagesOf(3), (std::vector<int>{2, 20}));
    EXPECT_EQ(screen().dump(), before);
    // 10 cars lose 10 × 0.2 = 2 to the yearly wear.
    EXPECT_EQ(GRACZ[2].SAMOCHODY, 8u);  // the wear still comes
    EXPECT_EQ(GRACZ[2].ZAOPATRZENIEWPALIWO, 100.0);
}

// The game's own stage table: which stage function stands in which slot of the walk.
TEST(YearStageTable, EachSlotHoldsItsStage) {
    // The pointer to member names a slot, so one loop can compare each slot of kYearStages with
    // the stage function expected there.
    struct Row {
        const char* stage;
        RegionStage YearStages::*slot;
        RegionStage function;
    } const rows[] = {
        {"2 decay", &YearStages::decay, decayUnsettledRegion},
        {"3 computer settling", &YearStages::settling, computerSettling},
        {"4 food", &YearStages::food, foodStage},
        {"5 population", &YearStages::population, populationStage},
        {"6 computer building", &YearStages::settledBuilding, computerBuildingSettled},
        {"7 staffing", &YearStages::staffing, staffingRatioStage},
        {"8 electricity", &YearStages::electricity, electricitySupplyStage},
        {"9 forester lodges", &YearStages::foresters, foresterLodgesStage},
        {"10 farms, crafts, trade", &YearStages::farmsCraftsTrade, farmsCraftsTradeStage},
        {"11 religion, science, culture", &YearStages::religionScience, religionScienceCultureStage},
        {"12 wood crafts", &YearStages::woodIndustry, woodIndustryStage},
        {"13 military", &YearStages::military, militaryStage},
        {"14 mining", &YearStages::mining, miningStage},
        {"15 shipyards", &YearStages::shipyards, shipyardStage},
        {"16 factories", &YearStages::factories, factoryStage},
        {"17 fuel production", &YearStages::fuelProduction, fuelProductionStage},
        {"18 chemistry, cars, smelters", &YearStages::chemistry, chemistryCarsSmeltersStage},
        {"19 garbage and pollution", &YearStages::garbagePollution, garbageAndPollutionStage},
        {"20 grid loss", &YearStages::gridLoss, gridLossStage},
    };
    for (const Row& r : rows) EXPECT_EQ(kYearStages.*r.slot, r.function) << r.stage;
}

}  // namespace
