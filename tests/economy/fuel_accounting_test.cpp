#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "economy/economy.h"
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
    EXPECT_EQ(PALIWOGENIELP(1), 58u);
    EXPECT_EQ(PALIWOGENIELP(2), 42u);
    EXPECT_EQ(PALIWOGENIELP(3), 0u);
}

TEST_F(FuelAccounting, GeneratorSumIsNotCutToSixteenBits) {
    region(1, 1, 1, 65535, 65535, 0);
    region(2, 1, 1, 65535, 0, 0);
    EXPECT_EQ(PALIWOGENIELP(1), 65535u * 6 + 65535u);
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
    EXPECT_EQ(PALIWOGRACZA(1), 5'000'000'042ull);
    EXPECT_EQ(PALIWOGRACZA(2), 900u);
    EXPECT_EQ(PALIWOGRACZA(4), 0u);
}

TEST_F(FuelAccounting, FuelHeldStopsAtTheLimitOfItsType) {
    constexpr QWORD kMax = std::numeric_limits<QWORD>::max();
    region(1, 1, 0, 0, 0, kMax - 10);
    region(2, 1, 0, 0, 0, 10);
    EXPECT_EQ(PALIWOGRACZA(1), kMax);
    region(3, 1, 0, 0, 0, 1);
    EXPECT_EQ(PALIWOGRACZA(1), kMax);
}

}  // namespace
