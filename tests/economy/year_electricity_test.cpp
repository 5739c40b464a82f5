/*
 * Checks the yearly electricity stages on a small world. electricitySupplyStage adds each
 * electrified region's plant output to the shared pool y.ENERGIA. It draws fuel from the nation's
 * stocks and from the region's or the capital's stores, adds smoke to ZANPOWIETRZA and prints
 * shortages only for a human player. The ElectricityWalk tests then run supply and gridLossStage
 * region by region: a surplus carries to the next region after a two percent loss, and a region
 * short of power gets the share of its demand the pool covers, in PROCENTENRG and CVB. Tests call
 * SetUp again before each case because earlier cases change the shared MAPA and GRACZ tables.
 */
#include <gtest/gtest.h>

#include "economy/economy.h"
#include "tests/economy/year_stage_world.h"

namespace {

class ElectricitySupply : public YearStageWorld {
protected:
    // Regions 1 and 2 are electrified. Every supply test works in region 1 or in region 2, the
    // capital, and the stage skips a region whose ELEKTRYFIKACJA is 0.
    void SetUp() override {
        YearStageWorld::SetUp();
        MAPA[1].ELEKTRYFIKACJA = 1;
        MAPA[2].ELEKTRYFIKACJA = 1;
    }
    // These are bound once, at construction. They stay valid across the repeated SetUp calls
    // inside a test because they are references to fixed slots of MAPA and GRACZ.
    DANEPOLA& dolina = MAPA[1];
    DANEPOLA& grod = MAPA[2];  // the capital
    DANEGRACZA& nation = GRACZ[1];
};

// Each kind alone in an electrified region with enough of what it burns; the stand-in demand
// takes nothing from the pool.
TEST_F(ElectricitySupply, EachPlantKindGivesItsOutputAndSmoke) {
    // counter is a pointer to a plant-count member, so one table can set any kind through
    // dolina.*c.counter. energy and pollution are for the whole count, e.g. nuclear 2 x 450 and 2
    // x 10.
    struct Case {
        const char* kind;
        WORD DANEPOLA::* counter;
        WORD plants;
        QWORD energy;
        double pollution;
    };
    const Case cases[] = {
        {"nuclear", &DANEPOLA::ELATO, 2, 900, 20},
        {"generators", &DANEPOLA::GENERATORY, 10, 60, 0.5},
        {"modern nuclear", &DANEPOLA::ELATO2, 2, 600, 8},
        {"coal", &DANEPOLA::ELWEG, 2, 200, 40},
        {"wind", &DANEPOLA::ELWIA, 3, 120, 0},
        {"hydro", &DANEPOLA::ELWOD, 3, 240, 0},
        {"tidal", &DANEPOLA::ELPLYWOWE, 2, 90, 0},
        {"offshore wind", &DANEPOLA::ELWIATROWEMORSKIE, 2, 120, 0},
        {"solar, temperature code 7", &DANEPOLA::ELSLO, 1, 108, 0},
        {"gas", &DANEPOLA::ELGAZ, 2, 160, 20},
        {"fuel oil", &DANEPOLA::ELPALIW, 2, 180, 28},
        {"fusion", &DANEPOLA::ELJADROWE, 2, 5000, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        // Every stock is high enough for any kind. 6 waste covers two modern plants at 3 each, one
        // store leaves room for 2 x 18 nuclear waste, and temperature code 7 gives solar its 108.
        nation.URAN = 100;
        nation.MZZ = 100;
        nation.WEGIEL = 100;
        nation.GAZ = 100;
        dolina.PALIWOMAGAZYNY = 100;
        dolina.ODPADYMAGAZYNY = 6;
        dolina.MAGODPADOW = 1;
        dolina.TEMPERATURA.KOD = 7;
        dolina.*c.counter = c.plants;
        electricitySupplyStage(y, 1);
        EXPECT_EQ(y.ENERGIA, c.energy);
        EXPECT_DOUBLE_EQ(dolina.ZANPOWIETRZA, c.pollution);
        EXPECT_EQ(y.PROCENTENRG, 1.0);
        EXPECT_EQ(dolina.CVB, 100.0);
        EXPECT_EQ(shown(), "");
    }
}

// Runs every fuel-burning kind at once to pin what each takes per plant. Nuclear takes 20 uranium
// and adds 18 waste, generators take 1 fuel each, modern nuclear takes 5 minerals and burns 3
// waste, coal takes 12, fuel oil takes 5 fuel, and fusion takes 5 minerals and 2 uranium.
TEST_F(ElectricitySupply, PlantsDrawTheirFuelFromTheNationAndTheStores) {
    dolina.ELATO = 1;
    dolina.GENERATORY = 3;
    dolina.ELATO2 = 1;
    dolina.ELWEG = 1;
    dolina.ELGAZ = 1;
    dolina.ELPALIW = 1;
    dolina.ELJADROWE = 1;
    dolina.MAGODPADOW = 1;
    dolina.ODPADYMAGAZYNY = 10;
    dolina.PALIWOMAGAZYNY = 20;
    nation.URAN = 50;
    nation.MZZ = 20;
    nation.WEGIEL = 30;
    nation.GAZ = 9;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 450u + 18 + 300 + 100 + 80 + 90 + 2500);
    EXPECT_EQ(nation.URAN, 50u - 20 - 2);
    EXPECT_EQ(nation.MZZ, 20u - 5 - 5);
    EXPECT_EQ(nation.WEGIEL, 18u);
    EXPECT_EQ(nation.GAZ, 9u);  // looked at, not burnt
    EXPECT_EQ(dolina.PALIWOMAGAZYNY, 20u - 3 - 5);
    EXPECT_EQ(dolina.ODPADYMAGAZYNY, 10u + 18 - 3);
    EXPECT_DOUBLE_EQ(dolina.ZANPOWIETRZA, 10 + 0.15 + 4 + 20 + 10 + 14 + 2);
}

// Kinds that share a stock take it in their fixed order: the nuclear plants' uranium before
// the fusion plants', the modern nuclear plants' minerals before the fusion plants'.
TEST_F(ElectricitySupply, EarlierKindsComeFirstToASharedStock) {
    // Uranium 21 covers the nuclear plant's 20 but leaves only 1 of fusion's 2. Fusion stands, and
    // the energy is the nuclear 450 alone.
    dolina.ELATO = 1;
    dolina.ELJADROWE = 1;
    dolina.MAGODPADOW = 1;
    nation.URAN = 21;
    nation.MZZ = 5;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 450u);
    EXPECT_EQ(nation.URAN, 1u);

    SetUp();
    // Of 9 minerals the modern plant takes 5, leaving 4, which is below fusion's 5. Fusion stands,
    // and its uranium stays at 2.
    dolina.ELATO2 = 1;
    dolina.ELJADROWE = 1;
    dolina.ODPADYMAGAZYNY = 3;
    nation.URAN = 2;
    nation.MZZ = 9;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 300u);
    EXPECT_EQ(nation.MZZ, 4u);
    EXPECT_EQ(nation.URAN, 2u);
}

TEST_F(ElectricitySupply, SolarOutputRisesWithTheTemperatureCode) {
    const QWORD perPlant[] = {12, 18, 28, 42, 60, 82, 108};  // 10 + 2 K K for K = 1..7
    for (BYTE K = 1; K <= 7; ++K) {
        SCOPED_TRACE(K);
        SetUp();
        dolina.ELSLO = 3;
        dolina.TEMPERATURA.KOD = K;
        electricitySupplyStage(y, 1);
        // With three plants, K = 7 gives 3 x 108 = 324. Solar adds no smoke at any code.
        EXPECT_EQ(y.ENERGIA, 3 * perPlant[K - 1]);
        EXPECT_EQ(dolina.ZANPOWIETRZA, 0.0);
    }
}

// Each of 10 generators burns 1 fuel for 6 energy. The region's store goes first, and the
// capital's store is used only when nation.STOLICA names it. The table expects the 0.5 smoke only
// where the region alone covers all ten.
TEST_F(ElectricitySupply, GeneratorsTakeWhatTheirRegionLacksFromTheCapital) {
    struct Case {
        const char* what;
        WORD capital;
        QWORD regionFuel, capitalFuel;
        QWORD energy, regionAfter, capitalAfter;
        double pollution;
    };
    const Case cases[] = {
        {"enough in the region", 2, 12, 20, 60, 2, 20, 0.5},
        {"the rest from the capital", 2, 4, 20, 60, 0, 14, 0},
        {"the capital short too", 2, 4, 3, 42, 0, 0, 0},
        {"the capital empty", 2, 4, 0, 24, 0, 0, 0},
        {"no capital", 0, 4, 20, 24, 0, 20, 0},
        {"nothing anywhere", 2, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // STOLICA 0 leaves the capital's 20 untouched, so only the region's 4 burn, giving 24.
        nation.STOLICA = c.capital;
        dolina.GENERATORY = 10;
        dolina.PALIWOMAGAZYNY = c.regionFuel;
        grod.PALIWOMAGAZYNY = c.capitalFuel;
        electricitySupplyStage(y, 1);
        EXPECT_EQ(y.ENERGIA, c.energy);
        EXPECT_EQ(dolina.PALIWOMAGAZYNY, c.regionAfter);
        EXPECT_EQ(grod.PALIWOMAGAZYNY, c.capitalAfter);
        EXPECT_DOUBLE_EQ(dolina.ZANPOWIETRZA, c.pollution);
        EXPECT_DOUBLE_EQ(grod.ZANPOWIETRZA, 0);
    }
}

// In the capital there is no second store to turn to, so 4 fuel runs 4 of the 10 generators for 24
// energy.
TEST_F(ElectricitySupply, GeneratorsInTheCapitalBurnOnlyItsOwnStore) {
    grod.GENERATORY = 10;
    grod.PALIWOMAGAZYNY = 4;
    electricitySupplyStage(y, 2);
    EXPECT_EQ(y.ENERGIA, 24u);
    EXPECT_EQ(grod.PALIWOMAGAZYNY, 0u);
}

// One nuclear plant adds 18 waste, and with one store the bound is 1000: 982 + 18 fits, 983 + 18
// does not. The capital's store takes the load when the region's is full or the region has none.
TEST_F(ElectricitySupply, NuclearWasteGoesToTheRegionElseToTheCapital) {
    struct Case {
        const char* what;
        WORD regionStores, capitalStores;
        QWORD regionWaste, capitalWaste;
        QWORD energy, regionWasteAfter, capitalWasteAfter;
    };
    const Case cases[] = {
        {"room in the region", 1, 1, 982, 0, 450, 1000, 0},
        {"the region full, room at the capital", 1, 1, 983, 982, 450, 983, 1000},
        {"no stores in the region", 0, 1, 0, 0, 450, 0, 18},
        {"no room anywhere", 1, 1, 983, 983, 0, 983, 983},
    };
    const std::string stood =
        " region : Dolina wyłączono elektrownie atomowe łącznie : 1\n"
        "Z powodu braku miejsca na odpady radioaktywne !!!\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dolina.ELATO = 1;
        nation.URAN = 20;
        dolina.MAGODPADOW = c.regionStores;
        grod.MAGODPADOW = c.capitalStores;
        dolina.ODPADYMAGAZYNY = c.regionWaste;
        grod.ODPADYMAGAZYNY = c.capitalWaste;
        electricitySupplyStage(y, 1);
        EXPECT_EQ(y.ENERGIA, c.energy);
        EXPECT_EQ(dolina.ODPADYMAGAZYNY, c.regionWasteAfter);
        EXPECT_EQ(grod.ODPADYMAGAZYNY, c.capitalWasteAfter);
        // A plant that stands keeps its 20 uranium.
        EXPECT_EQ(nation.URAN, c.energy > 0 ? 0u : 20u);
        // The smoke stays where the plant stands.
        EXPECT_DOUBLE_EQ(dolina.ZANPOWIETRZA, c.energy > 0 ? 10 : 0);
        EXPECT_DOUBLE_EQ(grod.ZANPOWIETRZA, 0);
        EXPECT_EQ(shown(), c.energy > 0 ? "" : stood);
        // The reason is typed, the count written at once.
        EXPECT_EQ(msSinceSetUp(), c.energy > 0 ? 0 : typingMs({"Z powodu braku miejsca na odpady radioaktywne !!!"}));
    }
}

// Region 1 has no stores and no capital is set, so the capital's store is not used and the plant
// stands with its uranium.
TEST_F(ElectricitySupply, WithoutACapitalNuclearWasteHasOnlyTheRegionsStores) {
    nation.STOLICA = 0;
    dolina.ELATO = 1;
    nation.URAN = 20;
    grod.MAGODPADOW = 1;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 0u);
    EXPECT_EQ(grod.ODPADYMAGAZYNY, 0u);
    EXPECT_EQ(nation.URAN, 20u);
}

// A plant that stands for want of room keeps its uranium, so in one region the plants stand
// either for want of room or for want of uranium.
TEST_F(ElectricitySupply, AHumanIsToldHowManyNuclearPlantsStoodAndWhy) {
    // With three plants, uranium 60 and room for one load, the first plant runs and the other two
    // stand for want of room. Uranium drops only by the 20 that ran.
    dolina.ELATO = 3;
    dolina.MAGODPADOW = 1;
    dolina.ODPADYMAGAZYNY = 982;  // room for one more load
    nation.URAN = 60;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 450u);
    EXPECT_EQ(nation.URAN, 40u);
    EXPECT_EQ(shown(),
              " region : Dolina wyłączono elektrownie atomowe łącznie : 2\n"
              "Z powodu braku miejsca na odpady radioaktywne !!!\n");

    SetUp();
    dolina.ELATO = 3;
    dolina.MAGODPADOW = 1;
    // With no waste yet there is room for all, but 30 uranium runs only one plant. The other two
    // stand for want of uranium, and that reason is appended to the count line.
    nation.URAN = 30;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 450u);
    EXPECT_EQ(nation.URAN, 10u);
    // 81 characters: the last wraps to the next row.
    EXPECT_EQ(shown(),
              " region : Dolina wyłączono elektrownie atomowe łącznie : 2(powód braku uranu !!!\n"
              ")\n");
    EXPECT_EQ(msSinceSetUp(), typingMs({"(powód braku uranu !!!)"}));

    SetUp();
    dolina.ELATO = 1;
    dolina.MAGODPADOW = 1;
    // 19 is one short of a plant's 20, so the single plant stands and the uranium is left as it
    // was.
    nation.URAN = 19;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 0u);
    EXPECT_EQ(nation.URAN, 19u);
    EXPECT_EQ(shown(),
              " region : Dolina wyłączono elektrownie atomowe łącznie : 1(powód braku uranu !!!\n"
              ")\n");
}

// Player 2 is given only 20 uranium, so no plant in region 3 runs, and as a computer player it is
// told nothing of it.
TEST_F(ElectricitySupply, AComputerPlayerIsToldNothing) {
    I = 2;
    MAPA[3].ELEKTRYFIKACJA = 1;
    MAPA[3].ELATO = 2;
    MAPA[3].ELATO2 = 1;
    MAPA[3].ELWEG = 1;
    MAPA[3].ELGAZ = 1;
    MAPA[3].ELPALIW = 1;
    MAPA[3].ELJADROWE = 1;
    GRACZ[2].URAN = 20;
    electricitySupplyStage(y, 3);
    EXPECT_EQ(y.ENERGIA, 0u);
    EXPECT_EQ(shown(), "");
}

TEST_F(ElectricitySupply, ModernNuclearPlantsBurnTheWasteOfTheRegionThenOfTheCapital) {
    // minerals, regionWaste and capitalWaste are the stocks before the stage; mineralsAfter and
    // capitalWasteAfter are the stocks after. Each plant needs 3 waste and 5 minerals for 300
    // energy and 4 smoke.
    struct Case {
        const char* what;
        WORD capital;
        WORD plants;
        QWORD minerals, regionWaste, capitalWaste;
        QWORD energy, mineralsAfter, capitalWasteAfter;
        double pollution;
    };
    const Case cases[] = {
        // f = 1/3: round(100), no minerals; then 300 x (1 - 0), 3 - 0 waste, 5 x round(2/3).
        {"the capital makes up the rest", 2, 1, 12, 1, 10, 400, 7, 7, 4.0 / 3 + 4},
        // f = 2/3: round(200) and 5 minerals; 300 x (1 - 1), 3 - 1 waste, 5 x round(1/3).
        {"most in the region", 2, 1, 12, 2, 10, 200, 7, 8, 8.0 / 3 + 4},
        // f = 4/6: 200 and 5; then 300 x (2 - 1), 6 - 1 waste, 5 x round(2/3).
        {"two plants", 2, 2, 10, 4, 10, 500, 0, 5, 8.0 / 3 + 8},
        // f' = 1/6 rounds to nothing.
        {"the capital short", 2, 2, 10, 4, 1, 200, 5, 0, 8.0 / 3 + 7},
        {"the capital empty", 2, 1, 5, 2, 0, 200, 0, 0, 8.0 / 3},
        {"no capital", 0, 1, 5, 2, 10, 200, 0, 10, 8.0 / 3},
        {"no waste at all", 2, 1, 5, 0, 0, 0, 5, 0, 0},
        // None in the region; the capital's 6 are exactly 3 x e: both plants run on them.
        {"the capital's waste exactly on the bound", 2, 2, 10, 0, 6, 600, 0, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        nation.STOLICA = c.capital;
        dolina.ELATO2 = c.plants;
        nation.MZZ = c.minerals;
        dolina.ODPADYMAGAZYNY = c.regionWaste;
        grod.ODPADYMAGAZYNY = c.capitalWaste;
        electricitySupplyStage(y, 1);
        EXPECT_EQ(y.ENERGIA, c.energy);
        EXPECT_EQ(nation.MZZ, c.mineralsAfter);
        // Every case ends with the region's waste burnt to 0, whatever the capital supplies.
        EXPECT_EQ(dolina.ODPADYMAGAZYNY, 0u);
        EXPECT_EQ(grod.ODPADYMAGAZYNY, c.capitalWasteAfter);
        EXPECT_NEAR(dolina.ZANPOWIETRZA, c.pollution, 1e-12);
    }
}

// Two rounded draws of 5 minerals each on a stock of exactly 5 x e: the stock stops at 0.
TEST_F(ElectricitySupply, ModernNuclearPlantsNeverTakeMoreMineralsThanThereAre) {
    // 5 is exactly the first draw, 7 falls between the two draws and 12 covers both. The stock
    // ends at 0, 0 and 2, while the energy is 500 each time.
    for (QWORD minerals : {5u, 7u, 12u}) {
        SCOPED_TRACE(minerals);
        SetUp();
        dolina.ELATO2 = 1;
        nation.MZZ = minerals;
        dolina.ODPADYMAGAZYNY = 2;  // f = 2/3 rounds to 1
        grod.ODPADYMAGAZYNY = 2;    // below 3 - 2/3; f' = 2/3 rounds to 1
        electricitySupplyStage(y, 1);
        EXPECT_EQ(y.ENERGIA, 200u + 300u);
        EXPECT_EQ(nation.MZZ, minerals > 10 ? minerals - 10 : 0u);
        EXPECT_EQ(grod.ODPADYMAGAZYNY, 0u);
        EXPECT_EQ(dolina.ODPADYMAGAZYNY, 0u);
        EXPECT_NEAR(dolina.ZANPOWIETRZA, 8.0 / 3 + 3.5, 1e-12);
    }
}

// Region 2 is the capital, so its own 2 waste, f = 2/3, is all there is. That gives 200 energy,
// uses the 5 minerals and adds 8/3 smoke.
TEST_F(ElectricitySupply, ModernNuclearPlantsInTheCapitalUseOnlyItsWaste) {
    grod.ELATO2 = 1;
    nation.MZZ = 5;
    grod.ODPADYMAGAZYNY = 2;
    electricitySupplyStage(y, 2);
    EXPECT_EQ(y.ENERGIA, 200u);
    EXPECT_EQ(nation.MZZ, 0u);
    EXPECT_EQ(grod.ODPADYMAGAZYNY, 0u);
    EXPECT_NEAR(grod.ZANPOWIETRZA, 8.0 / 3, 1e-12);
}

TEST_F(ElectricitySupply, ModernNuclearPlantsStandWithoutMinerals) {
    // Two plants want 10 minerals and only 9 are there. Both stand, keeping the minerals and the
    // 100 waste, and both lines are typed.
    dolina.ELATO2 = 2;
    nation.MZZ = 9;
    dolina.ODPADYMAGAZYNY = 100;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 0u);
    EXPECT_EQ(nation.MZZ, 9u);
    EXPECT_EQ(dolina.ODPADYMAGAZYNY, 100u);
    EXPECT_EQ(shown(),
              " Brak MZZ do nowoczesnych elektrowni jądrowych...\n"
              " elektrownie stoją...\n");
    EXPECT_EQ(msSinceSetUp(), typingMs({" Brak MZZ do nowoczesnych elektrowni jądrowych...", " elektrownie stoją..."}));
}

TEST_F(ElectricitySupply, CoalPlantsRunWhileTheCoalLasts) {
    // Each coal plant burns 12. With 15 coal, one plant runs, 3 are left and the shortage is
    // reported once; 24 runs both exactly down to 0 with no message.
    dolina.ELWEG = 2;
    nation.WEGIEL = 15;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 100u);
    EXPECT_EQ(nation.WEGIEL, 3u);
    EXPECT_DOUBLE_EQ(dolina.ZANPOWIETRZA, 20);
    EXPECT_EQ(shown(), " Brak węgla dla elektrowni węglowej w rejonie : Dolina\n");

    SetUp();
    dolina.ELWEG = 2;
    nation.WEGIEL = 24;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 200u);
    EXPECT_EQ(nation.WEGIEL, 0u);
    EXPECT_EQ(shown(), "");
}

TEST_F(ElectricitySupply, GasPlantsNeedMoreThanFiveUnitsOfGas) {
    // 5 units is not enough for either plant, and the shortage line is printed once per plant.
    dolina.ELGAZ = 2;
    nation.GAZ = 5;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 0u);
    EXPECT_EQ(shown(),
              "Brak gazu do elktrowni gazowej w rejonie : Dolina\n"
              "Brak gazu do elktrowni gazowej w rejonie : Dolina\n");
}

TEST_F(ElectricitySupply, FuelOilPlantsBurnTheRegionsFuelThenTheCapitals) {
    // Each plant takes its 5 from one store. The first takes from the region's 7, and the second
    // from the capital's 6 since the region's remaining 2 are short. The third finds 2 and 1 and
    // is reported. The smoke stays in the region.
    dolina.ELPALIW = 3;
    dolina.PALIWOMAGAZYNY = 7;
    grod.PALIWOMAGAZYNY = 6;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 180u);
    EXPECT_EQ(dolina.PALIWOMAGAZYNY, 2u);
    EXPECT_EQ(grod.PALIWOMAGAZYNY, 1u);
    EXPECT_DOUBLE_EQ(dolina.ZANPOWIETRZA, 28);
    EXPECT_DOUBLE_EQ(grod.ZANPOWIETRZA, 0);
    EXPECT_EQ(shown(), "Brak paliwa do elektrowni paliwowej w rejonie : Dolina\n");

    SetUp();
    // With 5 in each store, each of the two plants empties one store.
    dolina.ELPALIW = 2;
    dolina.PALIWOMAGAZYNY = 5;
    grod.PALIWOMAGAZYNY = 5;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 180u);
    EXPECT_EQ(dolina.PALIWOMAGAZYNY, 0u);
    EXPECT_EQ(grod.PALIWOMAGAZYNY, 0u);
}

// Each fusion plant takes 5 minerals and 2 uranium. The second plant finds 5 minerals but only 1
// uranium, and it stands without taking the minerals.
TEST_F(ElectricitySupply, FusionPlantsNeedMineralsAndUranium) {
    dolina.ELJADROWE = 2;
    nation.MZZ = 10;
    nation.URAN = 3;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 2500u);
    EXPECT_EQ(nation.MZZ, 5u);
    EXPECT_EQ(nation.URAN, 1u);
    EXPECT_EQ(shown(), "Brak surowców dla el.syntezy jądrowej w rejonie : Dolina\n");
    EXPECT_EQ(msSinceSetUp(), typingMs({"Brak surowców dla el.syntezy jądrowej w rejonie : Dolina"}));

    SetUp();
    // Exactly 5 minerals and 2 uranium run one plant, leaving nothing and printing no message.
    dolina.ELJADROWE = 1;
    nation.MZZ = 5;
    nation.URAN = 2;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 2500u);
    EXPECT_EQ(nation.MZZ, 0u);
    EXPECT_EQ(nation.URAN, 0u);
    EXPECT_EQ(shown(), "");
}

TEST_F(ElectricitySupply, ARegionWithoutElectrificationIsLeftAlone) {
    // With ELEKTRYFIKACJA 0, the coal and hydro plants, the coal stock, the pool and the shares
    // are all left as set.
    dolina.ELEKTRYFIKACJA = 0;
    dolina.ELWOD = 3;
    dolina.ELWEG = 1;
    dolina.CVB = 37;
    nation.WEGIEL = 12;
    y.ENERGIA = 50;
    y.PROCENTENRG = 1;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 50u);
    EXPECT_EQ(nation.WEGIEL, 12u);
    EXPECT_EQ(dolina.CVB, 37.0);
    EXPECT_EQ(y.PROCENTENRG, 1.0);
}

// The stage adds to y.ENERGIA rather than replacing it: 70 + 80 from one hydro plant.
TEST_F(ElectricitySupply, ThePoolCarriesOnToTheNextRegion) {
    y.ENERGIA = 70;
    dolina.ELWOD = 1;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 150u);
}

// ---- Supply against the demand ----

// The walk's steps for the nation's own regions: the share reset, the supply, the grid loss.
class ElectricityWalk : public ElectricitySupply {
protected:
    void SetUp() override {
        ElectricitySupply::SetUp();
        ROK = 1;  // a demand of round(P x 1 / 800 + P) = round(P) for the P below
    }
    // 0.005 per inhabitant, nothing else that draws power: demand d needs 200 d people.
    static void demandOf(DANEPOLA& r, LONGWORD d) {
        // The product is taken in INT64 rather than in the LONGWORD type of d.
        r.LUDNOSCREGIONU = 200 * static_cast<INT64>(d);
    }
    // Each region's share starts at 1, and the supply stage lowers it only when the pool falls
    // short of that region's demand.
    void step(WORD C) {
        y.PROCENTENRG = 1;
        electricitySupplyStage(y, C);
        gridLossStage(y, C);
    }
};

TEST_F(ElectricityWalk, AHydroSurplusCarriesToTheNextRegionAfterTheLoss) {
    // Hydro 240 against a demand of 200 leaves 40 in the pool. The loss then takes 2 percent, 0.8,
    // which rounds to 1.
    dolina.ELWOD = 3;
    demandOf(dolina, 200);
    ASSERT_EQ(PRADREGIONZAP(1), 200u);
    y.PROCENTENRG = 1;
    electricitySupplyStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 40u);
    EXPECT_EQ(y.PROCENTENRG, 1.0);
    EXPECT_EQ(dolina.CVB, 100.0);
    gridLossStage(y, 1);
    EXPECT_EQ(y.ENERGIA, 39u);  // 40 - round(0.8)
    EXPECT_EQ(shown(), "");
}

TEST_F(ElectricityWalk, ARegionShortOfPowerGetsItsShareAndEmptiesThePool) {
    // Region 1 leaves 39 after the loss. Region 2 has no plants and demands 50, so it gets 39/50
    // and the pool is emptied.
    dolina.ELWOD = 3;
    demandOf(dolina, 200);
    demandOf(grod, 50);
    step(1);
    step(2);
    EXPECT_EQ(y.ENERGIA, 0u);
    EXPECT_DOUBLE_EQ(y.PROCENTENRG, 0.78);  // 39 of 50
    EXPECT_DOUBLE_EQ(grod.CVB, 78);
    EXPECT_EQ(dolina.CVB, 100.0);
    EXPECT_EQ(shown(), " region : Gród  energia el:  78.000\n");
}

TEST_F(ElectricityWalk, ADemandEqualToThePoolIsMetInFull) {
    // 240 against 240 leaves the pool at 0 and the share at 1, so equality is not a shortage.
    dolina.ELWOD = 3;
    demandOf(dolina, 240);
    step(1);
    EXPECT_EQ(y.PROCENTENRG, 1.0);
    EXPECT_EQ(y.ENERGIA, 0u);
    EXPECT_EQ(dolina.CVB, 100.0);
    EXPECT_EQ(shown(), "");
}

// After a shortage the next region has only its own plants.
TEST_F(ElectricityWalk, AfterAShortageTheNextRegionStartsFromItsOwnPlants) {
    // Region 1's 40 against 160 gives 0.25 and empties the pool. Region 2 then has only its own 80
    // against 100, giving 0.8, with no deficit carried over.
    dolina.ELWIA = 1;  // 40
    demandOf(dolina, 160);
    grod.ELWOD = 1;    // 80
    demandOf(grod, 100);
    step(1);
    EXPECT_EQ(y.PROCENTENRG, 0.25);
    EXPECT_EQ(dolina.CVB, 25.0);
    step(2);
    EXPECT_EQ(y.PROCENTENRG, 0.8);
    EXPECT_DOUBLE_EQ(grod.CVB, 80);
    EXPECT_EQ(shown(),
              " region : Dolina  energia el:  25.000\n"
              " region : Gród  energia el:  80.000\n");
}

TEST_F(ElectricityWalk, ARegionWithoutPlantsOrPowerGetsNone) {
    // An empty pool and no plants give a share of 0, which is still printed for a human.
    demandOf(dolina, 10);
    step(1);
    EXPECT_EQ(y.PROCENTENRG, 0.0);
    EXPECT_EQ(dolina.CVB, 0.0);
    EXPECT_EQ(shown(), " region : Dolina  energia el:  0.000\n");
}

TEST_F(ElectricityWalk, AComputerIsNotToldOfAShortage) {
    I = 2;
    MAPA[3].ELEKTRYFIKACJA = 1;
    demandOf(MAPA[3], 10);
    step(3);
    EXPECT_EQ(MAPA[3].CVB, 0.0);
    EXPECT_EQ(shown(), "");
}

// The capital's stores are there for every region up to the last of the world.
TEST_F(ElectricityWalk, TheCapitalMayBeTheLastRegionOfTheWorld) {
    // With GRANICASWIATA at 2, region 2 is the last region, and its store still feeds region 1's
    // two generators: 2 fuel for 12 energy. The 0.24 loss rounds to 0.
    GRANICASWIATA = 2;
    dolina.GENERATORY = 2;
    grod.PALIWOMAGAZYNY = 5;
    step(1);
    EXPECT_EQ(y.ENERGIA, 12u);
    EXPECT_EQ(grod.PALIWOMAGAZYNY, 3u);
}

// ---- Grid loss ----

TEST(GridLoss, ThePoolLosesTwoPercentRoundedHalfToEven) {
    // Each case uses a fresh YearContext with only ENERGIA set. The last case checks that a pool
    // far beyond 32 bits loses exactly 1e11.
    struct Case {
        QWORD before, after;
    };
    const Case cases[] = {
        {0, 0}, {1, 1}, {24, 24}, {25, 25},  // 0.5 rounds to 0
        {26, 25}, {40, 39}, {75, 73},        // 1.5 rounds to 2
        {125, 123},                          // 2.5 rounds to 2
        {1000, 980}, {5'000'000'000'000ull, 4'900'000'000'000ull},
    };
    for (const Case& c : cases) {
        YearContext y;
        y.ENERGIA = c.before;
        gridLossStage(y, 1);
        EXPECT_EQ(y.ENERGIA, c.after) << c.before;
    }
}

}  // namespace
