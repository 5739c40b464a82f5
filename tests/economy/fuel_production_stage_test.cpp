/*
 * Checks fuelProductionStage on region 1 of IndustryWorld, where region 3 is the capital. From the
 * cases, gasworks turn 5 coal into 2 gas and one fuel unit, a biorefinery turns 7 food into a
 * batch of 5, and a refinery turns 20 oil into 16 fuel and 1 gas, in that order. Each batch goes
 * whole into the region's stores, else the capital's, else nowhere, and an unstored batch earns
 * ZLOTO by the court houses. Human players (CCK 0) also get lines about refineries short of oil or
 * room.
 */
#include <gtest/gtest.h>

#include "tests/economy/industry_world.h"

namespace {

// Region 1 produces; region 3 is the capital. One fuel store holds 1000 units.
class FuelProductionStage : public IndustryWorld {
protected:
    // Each store set holds 1000 units, so one set holding 999 leaves room for exactly one unit.
    void stores(int region, WORD sets, QWORD held) {
        MAPA[region].MAGPALIWA = sets;
        MAPA[region].PALIWOMAGAZYNY = held;
    }
};

TEST_F(FuelProductionStage, GasworksNeedFiveCoalAndPolluteEvenWithout) {
    stores(1, 1, 0);
    nation().WEGIEL = 4;
    MAPA[1].GAZOWNIE = 2;
    fuelProductionStage(y, 1);
    EXPECT_EQ(nation().WEGIEL, 4u);
    EXPECT_EQ(nation().GAZ, 0u);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 0u);
    EXPECT_EQ(nation().PALIWO, 0);
    // Two gasworks short of coal still add 21 each to ZANPOWIETRZA, though nothing is made or
    // used.
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 42);

    SetUp();
    stores(1, 1, 0);
    nation().WEGIEL = 5;
    MAPA[1].GAZOWNIE = 1;
    fuelProductionStage(y, 1);
    EXPECT_EQ(nation().WEGIEL, 0u);
    EXPECT_EQ(nation().GAZ, 2u);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 1u);
    EXPECT_EQ(nation().PALIWO, 1);
    EXPECT_EQ(nation().ZLOTO, 0);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 21);
}

TEST_F(FuelProductionStage, AWholeBatchGoesToTheOwnStoresOrTheCapitalsOrNowhere) {
    struct Case {
        const char* what;
        QWORD ownHeld, capitalHeld;
        WORD capital;
        QWORD ownAfter, capitalAfter;
        bool stored;
    };
    // One biorefinery: a batch of 5.
    const Case cases[] = {
        {"fits exactly at home", 995, 0, 3, 1000, 0, true},
        {"one short at home", 996, 0, 3, 996, 5, true},
        {"fits exactly in the capital", 999, 995, 3, 999, 1000, true},
        {"no room anywhere", 999, 996, 3, 999, 996, false},
        {"no capital to fall back on", 999, 0, 0, 999, 0, false},
    };
    // One short at home: 996 + 5 = 1001 exceeds 1000, so all 5 go to the capital rather than 4 and
    // 1. An unstored batch earns 0.11 here because no court houses stand, and its 7 food and
    // pollution of 1 are spent either way.
    for (const Case& c : cases) {
        SetUp();
        stores(1, 1, c.ownHeld);
        stores(3, 1, c.capitalHeld);
        nation().STOLICA = c.capital;
        MAPA[1].ZYWNOSCSPICHLERZE = 7;
        MAPA[1].BIORAFINERIE = 1;
        fuelProductionStage(y, 1);
        EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, c.ownAfter) << c.what;
        EXPECT_EQ(MAPA[3].PALIWOMAGAZYNY, c.capitalAfter) << c.what;
        EXPECT_EQ(nation().PALIWO, c.stored ? 5 : 0) << c.what;
        EXPECT_DOUBLE_EQ(nation().ZLOTO, c.stored ? 0 : 0.11) << c.what;
        EXPECT_EQ(MAPA[1].ZYWNOSCSPICHLERZE, 0u) << c.what;
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 1) << c.what;
    }
}

TEST_F(FuelProductionStage, AlmostFullStoresTakeTheSmallBatchOnly) {
    // 999 of 1000: one unit of gas fuel fits, the biorefinery's 5 go to the capital, and the
    // refinery's 16 need room for 16 there.
    stores(1, 1, 999);
    // 984 leaves 16 free in the capital, but the biorefinery's 5 arrive first, leaving 11, so the
    // refinery's batch is lost; PALIWO counts only the 1 + 5 of gas fuel and biofuel.
    stores(3, 1, 984);
    nation().WEGIEL = 5;
    nation().ROPA = 20;
    MAPA[1].ZYWNOSCSPICHLERZE = 7;
    MAPA[1].GAZOWNIE = 1;
    MAPA[1].BIORAFINERIE = 1;
    MAPA[1].RAFINERIE = 1;
    fuelProductionStage(y, 1);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 1000u);
    EXPECT_EQ(MAPA[3].PALIWOMAGAZYNY, 989u);  // the refinery's 16 no longer fit
    EXPECT_EQ(nation().PALIWO, 6);
    EXPECT_EQ(nation().ROPA, 0u);
    EXPECT_EQ(nation().GAZ, 3u);
    EXPECT_EQ(nation().ROZWOJ, 0);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 21 + 1 + 25.2);
}

TEST_F(FuelProductionStage, FuelWithoutRoomEarnsByTheCourtHouses) {
    struct Case {
        WORD courts;
        INT64 people;
        double gasworks, biorefinery, refinery;
    };
    // Each building alone, with no stores anywhere.
    const Case cases[] = {
        {0, 0, 0.1, 0.11, 0},        // 0 courts are not more than 0 people / 15000
        {1, 14999, 0.1, 4.2, 10},
        {1, 15000, 0.1, 0.11, 10},   // 1 is not more than 1
        {1, 19999, 0.1, 0.11, 10},
        {1, 20000, 0.1, 0.11, 0},
        {2, 30001, 0.1, 0.11, 10},
    };
    // The cases fit courts compared with people / 15000 in whole numbers for the biorefinery (4.2
    // when more, else 0.11) and with people / 20000 for the refinery (10 when more, else 0); the
    // gasworks earns 0.1 throughout. For 2 courts and 30001 people, 30001/15000 = 2 is not
    // exceeded but 30001/20000 = 1 is.
    for (const Case& c : cases) {
        for (int building = 0; building < 3; ++building) {
            SetUp();
            MAPA[1].GSADU = c.courts;
            MAPA[1].LUDNOSCREGIONU = c.people;
            nation().WEGIEL = 5;
            nation().ROPA = 20;
            MAPA[1].ZYWNOSCSPICHLERZE = 7;
            if (building == 0) MAPA[1].GAZOWNIE = 1;
            if (building == 1) MAPA[1].BIORAFINERIE = 1;
            if (building == 2) MAPA[1].RAFINERIE = 1;
            fuelProductionStage(y, 1);
            const double expected = building == 0 ? c.gasworks : building == 1 ? c.biorefinery : c.refinery;
            EXPECT_DOUBLE_EQ(nation().ZLOTO, expected) << building << ": " << c.courts << "/" << c.people;
            EXPECT_EQ(nation().PALIWO, 0);
            EXPECT_EQ(nation().ROZWOJ, 0);
        }
    }
}

TEST_F(FuelProductionStage, BiorefineriesTakeFoodFromTheRegionOrElseTheCapital) {
    struct Case {
        QWORD own, capital;
        QWORD ownAfter, capitalAfter;
        bool works;
    };
    const Case cases[] = {
        {7, 100, 0, 100, true}, {6, 7, 6, 0, true}, {6, 6, 6, 6, false}, {0, 0, 0, 0, false},
    };
    // Food comes whole from one granary: 6 at home and 7 in the capital take the capital's 7,
    // while 6 and 6 are not pooled, so nothing runs.
    for (const Case& c : cases) {
        SetUp();
        stores(1, 1, 0);
        MAPA[1].ZYWNOSCSPICHLERZE = c.own;
        MAPA[3].ZYWNOSCSPICHLERZE = c.capital;
        MAPA[1].BIORAFINERIE = 1;
        fuelProductionStage(y, 1);
        EXPECT_EQ(MAPA[1].ZYWNOSCSPICHLERZE, c.ownAfter) << c.own << "/" << c.capital;
        EXPECT_EQ(MAPA[3].ZYWNOSCSPICHLERZE, c.capitalAfter) << c.own << "/" << c.capital;
        EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, c.works ? 5u : 0u);
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, c.works ? 1 : 0);
    }
    // Without a capital there is nothing to fall back on.
    SetUp();
    nation().STOLICA = 0;
    MAPA[1].ZYWNOSCSPICHLERZE = 6;
    MAPA[3].ZYWNOSCSPICHLERZE = 50;
    MAPA[1].BIORAFINERIE = 1;
    fuelProductionStage(y, 1);
    EXPECT_EQ(MAPA[3].ZYWNOSCSPICHLERZE, 50u);
    EXPECT_EQ(MAPA[1].ZYWNOSCSPICHLERZE, 6u);
}

TEST_F(FuelProductionStage, ARefineryShortOfOilIsCountedForAHumanPlayer) {
    nation().CCK = 0;
    stores(1, 1, 0);
    nation().ROPA = 45;
    MAPA[1].RAFINERIE = 3;
    fuelProductionStage(y, 1);
    // 45 oil feeds two of three refineries and leaves 5; 2 gas, 32 fuel, 2 ROZWOJ and 2 · 25.2
    // pollution follow, and row 1 reports the one left short.
    EXPECT_EQ(nation().ROPA, 5u);
    EXPECT_EQ(nation().GAZ, 2u);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 32u);
    EXPECT_EQ(nation().PALIWO, 0);  // refined fuel is not counted there
    EXPECT_DOUBLE_EQ(nation().ROZWOJ, 2);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 50.4);
    EXPECT_EQ(row(1), " 1 : w tylu rafineriach zabrakło ropy /Śląsk Cieszyński/");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(cursorRow(), 2);
}

TEST_F(FuelProductionStage, ARefineryNeedsTwentyOil) {
    nation().CCK = 0;
    stores(1, 1, 0);
    nation().ROPA = 19;
    MAPA[1].RAFINERIE = 1;
    fuelProductionStage(y, 1);
    EXPECT_EQ(nation().ROPA, 19u);
    EXPECT_EQ(nation().GAZ, 0u);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 0u);
    // With 19 oil a refinery neither refines nor pollutes, unlike gasworks short of coal.
    EXPECT_EQ(MAPA[1].ZANPOWIETRZA, 0);
    EXPECT_EQ(row(1), " 1 : w tylu rafineriach zabrakło ropy /Śląsk Cieszyński/");

    SetUp();
    stores(1, 1, 0);
    nation().ROPA = 20;
    MAPA[1].RAFINERIE = 1;
    fuelProductionStage(y, 1);
    EXPECT_EQ(nation().ROPA, 0u);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 16u);
}

TEST_F(FuelProductionStage, RefineriesWithoutRoomAreReportedToAHumanPlayer) {
    nation().CCK = 0;
    stores(1, 1, 990);
    // 990 of 1000 leaves 10 units, under a batch of 16, and zero sets in the capital leave no
    // fallback, yet the oil is still spent.
    stores(3, 0, 0);
    nation().ROPA = 100;
    MAPA[1].RAFINERIE = 7;  // five refine, without room; two lack oil
    fuelProductionStage(y, 1);
    EXPECT_EQ(nation().ROPA, 0u);
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 990u);
    EXPECT_EQ(row(1), "Brak miejsca na paliwo w magazynach !!!");
    EXPECT_EQ(row(2), "Z 5 rafinerii paliwo nie zmagazynowane /Śląsk Cieszyński/");
    EXPECT_EQ(row(3), " 2 : w tylu rafineriach zabrakło ropy /Śląsk Cieszyński/");
    EXPECT_EQ(row(4), "");
    // The first line is typed, 18 ms a character; the counts are written at once.
    EXPECT_EQ(console->totalDelayMs(), 18u * std::string_view("Brak miejsca na paliwo w magazynach !!!").size());
}

TEST_F(FuelProductionStage, AComputerPlayerGetsNoRefineryLines) {
    stores(1, 1, 990);
    stores(3, 0, 0);
    nation().ROPA = 30;
    MAPA[1].RAFINERIE = 3;
    fuelProductionStage(y, 1);
    // Only one of three refineries finds 20 oil and its lost batch still uses the oil, but a
    // computer player (CCK 1 from the fixture) sees no line.
    EXPECT_EQ(nation().ROPA, 10u);
    for (int r = 1; r <= 50; ++r) EXPECT_EQ(row(r), "") << r;
}

TEST_F(FuelProductionStage, AStoredRefineryBatchPaysByElectrification) {
    struct Case {
        BYTE electrified;
        double electricity, balance;
    };
    const Case cases[] = {{1, 0.4, 1}, {1, 1, 2}, {1, 0, 1}, {0, 1, 1}, {1, 0.45, 2}};  // 0.48 -> 0, 1.2 -> 1, 0.54 -> 1
    for (const Case& c : cases) {
        SetUp();
        stores(1, 1, 0);
        nation().ROPA = 20;
        MAPA[1].RAFINERIE = 1;
        MAPA[1].ELEKTRYFIKACJA = c.electrified;
        y.PROCENTENRG = c.electricity;
        fuelProductionStage(y, 1);
        // ROZWOJ is 1 per stored batch plus, in an electrified region, PROCENTENRG · 1.2 rounded
        // to nearest, so the 0.45 case rounds 0.54 up to 1.
        EXPECT_DOUBLE_EQ(nation().ROZWOJ, c.balance) << int(c.electrified) << " " << c.electricity;
        EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, 16u);
    }
}

}  // namespace
