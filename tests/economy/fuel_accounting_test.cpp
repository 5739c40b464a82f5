/*
 * Checks the per-nation fuel sums over the global map and the yearly burning of fuel.
 * PALIWOGENIELP adds one per generator and five per fuel plant over the nation's own electrified
 * regions. PALIWOGRACZA adds its fuel stores and stops at the QWORD maximum. PALIWOZAPGRACZ
 * empties stores toward the PALIWOPROGNOZA demand and returns the share met. Only regions 1 to
 * GRANICASWIATA count, so each fixture sets it to 5 after the reset, and region 6 serves as the
 * outside case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "economy/economy.h"
#include "economy/fuel_accounting.h"
#include "shell/game_state.h"

namespace {

class FuelAccounting : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        GRANICASWIATA = 5;
    }
    static void region(int n, BYTE owner, BYTE electrified, WORD generators, WORD fuelPlants, QWORD fuel) {
        MAPA[n].NRGRACZA = owner;
        MAPA[n].ELEKTRYFIKACJA = electrified;
        MAPA[n].GENERATORY = generators;
        MAPA[n].ELPALIW = fuelPlants;
        MAPA[n].PALIWOMAGAZYNY = fuel;
    }
};

TEST_F(FuelAccounting, GeneratorsAndFuelPlantsCountOnlyInOwnElectrifiedRegions) {
    region(1, 1, 1, 0, 10, 0);   // 50
    region(2, 1, 0, 4, 0, 0);    // not electrified
    region(3, 2, 1, 7, 7, 0);    // another nation's
    region(4, 1, 1, 3, 1, 0);    // 8
    region(6, 1, 1, 100, 100, 0);  // beyond the world in play
    // Player 1 gets 50 from ten fuel plants plus 3 + 5 from region 4; player 2's region gives 7 +
    // 5·7 = 42.
    EXPECT_EQ(PALIWOGENIELP(1), 58u);
    EXPECT_EQ(PALIWOGENIELP(2), 42u);
    EXPECT_EQ(PALIWOGENIELP(3), 0u);
}

TEST_F(FuelAccounting, GeneratorSumIsNotCutToSixteenBits) {
    region(1, 1, 1, 65535, 65535, 0);
    region(2, 1, 1, 65535, 0, 0);
    EXPECT_EQ(PALIWOGENIELP(1), 65535u * 6 + 65535u);
    // 2719 regions at 65535 generators and 65535 plants give 2719 · 393210, about 1.07 billion,
    // far past any 16-bit sum.
    GRANICASWIATA = 2719;
    for (int n = 1; n <= 2719; ++n) region(n, 3, 1, 65535, 65535, 0);
    EXPECT_EQ(PALIWOGENIELP(3), 2719u * 65535u * 6u);
}

TEST_F(FuelAccounting, FuelHeldIsTheSumOfOwnStores) {
    region(1, 1, 0, 0, 0, 40);
    region(2, 1, 1, 0, 0, 2);
    region(3, 2, 1, 0, 0, 900);
    region(5, 1, 0, 0, 0, 5'000'000'000ull);
    region(6, 1, 0, 0, 0, 77);  // beyond the world in play
    // Electrification plays no part in the stores: 40 + 2 + 5e9, with region 6 left out.
    EXPECT_EQ(PALIWOGRACZA(1), 5'000'000'042ull);
    EXPECT_EQ(PALIWOGRACZA(2), 900u);
    EXPECT_EQ(PALIWOGRACZA(4), 0u);
}

TEST_F(FuelAccounting, FuelHeldStopsAtTheLimitOfItsType) {
    constexpr QWORD kMax = std::numeric_limits<QWORD>::max();
    region(1, 1, 0, 0, 0, kMax - 10);
    region(2, 1, 0, 0, 0, 10);
    EXPECT_EQ(PALIWOGRACZA(1), kMax);
    // kMax − 10 plus 10 lands exactly on the ceiling; one more unit must stay there instead of
    // wrapping.
    region(3, 1, 0, 0, 0, 1);
    EXPECT_EQ(PALIWOGRACZA(1), kMax);
}

// ---- Burning the yearly demand ----

class FuelBurning : public FuelAccounting {
protected:
    // Player 1's demand made exactly d (d >= 1) through the year alone.
    static void demandOf(LONGWORD d) {
        // Each 25 years add one unit on top of a 0.6 base, so d = 8 gives year 175, 7 + 0.6 = 7.6,
        // rounded to 8; a failing ASSERT_EQ leaves only this helper.
        ROK = (d - 1) * 25;
        ASSERT_EQ(PALIWOPROGNOZA(1), d);
    }
    static std::vector<QWORD> stores() {
        std::vector<QWORD> all;
        for (int n = 1; n <= GRANICASWIATA; ++n) all.push_back(MAPA[n].PALIWOMAGAZYNY);
        return all;
    }
};

TEST_F(FuelBurning, StoresAreUsedInMapOrderWithTheCapitalLast) {
    struct Case {
        const char* what;
        LONGWORD demand;
        WORD capital;
        std::vector<QWORD> before;  // player 1 owns regions 1, 2, 4 and 5; region 3 is player 2's
        std::vector<QWORD> after;
        double share;
    };
    // Traces: with capital 1, region 2's 6 go first and the capital's 100 give the other 2; a
    // demand of 10 against 1 + 3 + 2 meets 0.6; beside another nation's 50, region 1's 2 meet 2 of
    // 8, a 0.25 share.
    const Case cases[] = {
        {"no fuel anywhere", 10, 1, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0.0},
        {"two stores, the first emptied", 8, 0, {5, 5, 0, 0, 0}, {0, 2, 0, 0, 0}, 1.0},
        {"the capital's fuel goes last", 8, 1, {100, 6, 0, 0, 0}, {98, 0, 0, 0, 0}, 1.0},
        {"only the capital holds fuel", 8, 4, {0, 0, 0, 9, 0}, {0, 0, 0, 1, 0}, 1.0},
        {"without a capital every store in map order", 8, 0, {3, 0, 0, 3, 9}, {0, 0, 0, 0, 7}, 1.0},
        {"another nation's store is not touched", 8, 0, {2, 0, 50, 0, 0}, {0, 0, 50, 0, 0}, 0.25},
        {"a shortage gives the share met", 10, 2, {1, 3, 0, 0, 2}, {0, 0, 0, 0, 0}, 0.6},
        {"the walk stops where the demand is met", 4, 0, {4, 7, 0, 0, 0}, {0, 7, 0, 0, 0}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState();
        GRANICASWIATA = 5;
        for (int n = 1; n <= 5; ++n) region(n, n == 3 ? 2 : 1, 0, 0, 0, c.before[n - 1]);
        GRACZ[1].STOLICA = c.capital;
        demandOf(c.demand);
        EXPECT_DOUBLE_EQ(PALIWOZAPGRACZ(1), c.share);
        EXPECT_EQ(stores(), c.after);
    }
}

TEST_F(FuelBurning, NoDemandIsFullyMetAndBurnsNothing) {
    region(1, 1, 0, 0, 0, 30);
    // A population this negative drives the forecast below zero, which counts as no demand.
    GRACZ[1].LUDNOSC = -1'000'000'000'000;
    ASSERT_EQ(PALIWOPROGNOZA(1), 0u);
    EXPECT_EQ(PALIWOZAPGRACZ(1), 1.0);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 30u);
}

TEST_F(FuelBurning, HugeStoresAndDemandsStayInTheirRanges) {
    region(1, 1, 0, 0, 0, 10'000'000'000ull);
    GRACZ[1].STATKINOWOCZESNE = 4'000'000'000ull;  // a demand beyond the signed 32-bit range
    EXPECT_EQ(PALIWOZAPGRACZ(1), 1.0);
    // The demand stops at 2147483647, and exactly that much leaves the store.
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 10'000'000'000ull - 2'147'483'647ull);
}

TEST_F(FuelBurning, ACapitalNumberOutsideTheWorldIsPassedOver) {
    region(1, 1, 0, 0, 0, 3);
    MAPA[9].NRGRACZA = 1;
    MAPA[9].PALIWOMAGAZYNY = 100;  // beyond the world in play
    GRACZ[1].STOLICA = 9;
    // Capital 9 lies past GRANICASWIATA, so only region 1's 3 of 8 are burnt and region 9 keeps
    // its 100.
    demandOf(8);
    EXPECT_DOUBLE_EQ(PALIWOZAPGRACZ(1), 3.0 / 8.0);
    EXPECT_EQ(MAPA[9].PALIWOMAGAZYNY, 100u);
}

}  // namespace
