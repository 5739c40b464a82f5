/*
 * Drives chemistryCarsSmeltersStage for one nation and one region on the IndustryWorld fixture. It
 * checks what each kind of works (rubber, chemical, charcoal, car, electric car, smelter) takes
 * from the nation's stocks and what it produces. It also checks what each adds to fields such as
 * ZLOTO, ROZWOJ and MINISTERGOSPODARKI and to the region's ZANPOWIETRZA. Tests with several cases
 * call SetUp() again before each case and then set nation(), MAPA and y before the one call.
 * row(n) reads screen rows to check the messages a human player gets.
 */
#include <gtest/gtest.h>

#include "tests/economy/industry_world.h"

namespace {

using G = DANEGRACZA;

// Adds nothing to IndustryWorld; it only gives these tests their own suite name.
class ChemistryCarsStage : public IndustryWorld {};

// One rubber works uses 4 coal, 1 MZZ and 1 oil, and the MZZ moves into MZZGOSP. BONUSY[18] adds 1
// to money and 0.02 to MINISTERGOSPODARKI. The electrified cases put the rounded term at 0.45,
// 0.495 and 0.525, on both sides of one half, so the rounding step is pinned.
TEST_F(ChemistryCarsStage, RubberWorksEarnMoreWithTheRubberBonus) {
    struct Case {
        BYTE bonus, electrified;
        double electricity, fuel;
        double money, economy, balance;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0.75, 0, 1},       // round(0.4) = 0
        {1, 0, 1, 1, 1.75, 0.02, 1},
        {0, 1, 1, 1, 0.75, 0, 2},       // round(0.9) = 1
        {0, 1, 0.25, 1, 0.75, 0, 2},    // round(0.525) = 1
        {0, 1, 0.2, 0.5, 0.75, 0, 1},   // round(0.45) = 0
        {0, 1, 0.19, 1, 0.75, 0, 1},    // round(0.495) = 0
    };
    for (const Case& c : cases) {
        // Reruns the fixture setup so each case starts from the same world; otherwise stocks and
        // MAPA[1] would carry over from the previous case.
        SetUp();
        DANEGRACZA& g = nation();
        g.WEGIEL = 4;
        g.MZZ = 1;
        g.ROPA = 1;
        MAPA[1].FABGUM = 1;
        MAPA[1].BONUSY[18] = c.bonus;
        MAPA[1].ELEKTRYFIKACJA = c.electrified;
        y.PROCENTENRG = c.electricity;
        y.PROCENTPALIWA = c.fuel;
        chemistryCarsSmeltersStage(y, 1);
        EXPECT_EQ(g.WEGIEL, 0u);
        EXPECT_EQ(g.MZZ, 0u);
        EXPECT_EQ(g.MZZGOSP, 1u);
        EXPECT_EQ(g.ROPA, 0u);
        EXPECT_DOUBLE_EQ(g.ZLOTO, c.money);
        EXPECT_DOUBLE_EQ(g.MINISTERGOSPODARKI, c.economy);
        EXPECT_DOUBLE_EQ(g.ROZWOJ, c.balance) << int(c.electrified) << " " << c.electricity << " " << c.fuel;
        // 19 per works, whatever the bonus or the shares.
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 19);
    }
}

TEST_F(ChemistryCarsStage, RubberWorksShortOfAnyMaterialDoNothing) {
    // Member pointers let one loop make each material in turn the short one.
    QWORD G::*const fields[] = {&G::WEGIEL, &G::MZZ, &G::ROPA};
    const QWORD needs[] = {4, 1, 1};
    for (int shortOne = 0; shortOne < 3; ++shortOne) {
        SetUp();
        DANEGRACZA& g = nation();
        g.WEGIEL = 4 + 4;
        g.MZZ = 1 + 1;
        g.ROPA = 1 + 1;
        // Two works: the first takes its share; the second finds one material a unit short.
        g.*fields[shortOne] = 2 * needs[shortOne] - 1;
        MAPA[1].FABGUM = 2;
        chemistryCarsSmeltersStage(y, 1);
        EXPECT_DOUBLE_EQ(g.ZLOTO, 0.75) << shortOne;
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 19) << shortOne;
        EXPECT_EQ(g.MZZGOSP, 1u) << shortOne;
        // Example for coal: 7 on hand, the first works takes 4, and the second finds 3 and takes
        // nothing.
        EXPECT_EQ(g.*fields[shortOne], needs[shortOne] - 1) << shortOne;
    }
}

// With only 2 oil nothing changes. In the second part, 5 oil runs two works (5, 3, 1), each using
// one lead. That gives 2 CHEMIA, 1.2 money, a balance of 2 and 80 ZANPOWIETRZA, 40 per works.
TEST_F(ChemistryCarsStage, ChemicalWorksNeedThreeOilButTakeTwo) {
    DANEGRACZA& g = nation();
    g.ROPA = 2;
    g.OLOW = 5;
    MAPA[1].FABCHEMICZNE = 1;
    chemistryCarsSmeltersStage(y, 1);
    EXPECT_EQ(g.ROPA, 2u);
    EXPECT_EQ(g.OLOW, 5u);
    EXPECT_EQ(g.CHEMIA, 0u);
    EXPECT_EQ(MAPA[1].ZANPOWIETRZA, 0);

    SetUp();
    DANEGRACZA& h = nation();
    h.ROPA = 5;
    h.OLOW = 3;
    MAPA[1].FABCHEMICZNE = 3;  // the second leaves 1 oil, too little for the third
    chemistryCarsSmeltersStage(y, 1);
    EXPECT_EQ(h.ROPA, 1u);
    EXPECT_EQ(h.OLOW, 1u);
    EXPECT_EQ(h.OLOWGOSP, 0u);  // the lead is used up, not bound in products
    EXPECT_EQ(h.CHEMIA, 2u);
    EXPECT_DOUBLE_EQ(h.ROZWOJ, 2);
    EXPECT_DOUBLE_EQ(h.ZLOTO, 1.2);
    EXPECT_DOUBLE_EQ(h.MINISTERGOSPODARKI, 0.0042);
    EXPECT_DOUBLE_EQ(h.ROLNICTWO, 0.0024);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 80);
}

// Works run as one batch. With enough wood, each works uses 3 wood and makes 2 coal. Short of
// wood, all of it is used for round(wood x 2/3) coal and no balance. ZANPOWIETRZA is 16 per works
// even with no wood at all, as the last case shows.
TEST_F(ChemistryCarsStage, CharcoalWorksRunTogether) {
    struct Case {
        WORD works;
        QWORD wood;
        QWORD woodAfter, coalMade;
        double balance;
    };
    const Case cases[] = {
        {1, 3, 0, 2, 1},       // full run: 1 + round(1/3)
        {2, 10, 4, 4, 2},      // 1 + round(2/3)
        {3, 9, 0, 6, 2},       // 1 + round(1)
        {4, 100, 88, 8, 2},    // 1 + round(4/3)
        {5, 15, 0, 10, 3},     // 1 + round(5/3)
        // Short of wood: 2 coal for 3 wood from what there is, no balance.
        {2, 5, 0, 3, 0},       // 3.33 -> 3
        {1, 2, 0, 1, 0},       // 1.33 -> 1
        {1, 1, 0, 1, 0},       // 0.67 -> 1
        {10, 29, 0, 19, 0},    // 19.33: below the full run's 20
        {10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        nation().DREWNO = c.wood;
        nation().WEGIEL = 7;
        MAPA[1].FABWDRZEWNEGO = c.works;
        chemistryCarsSmeltersStage(y, 1);
        EXPECT_EQ(nation().DREWNO, c.woodAfter) << c.works << "/" << c.wood;
        EXPECT_EQ(nation().WEGIEL, 7 + c.coalMade) << c.works << "/" << c.wood;
        EXPECT_DOUBLE_EQ(nation().ROZWOJ, c.balance) << c.works << "/" << c.wood;
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 16.0 * c.works) << c.works << "/" << c.wood;
    }
}

// Per factory that is 3 iron, 1 lead, 1 copper and 15 cars. The copper left over (3 - 2 = 1) stays
// in stock, and an empty row(1) shows a supplied factory prints nothing.
TEST_F(ChemistryCarsStage, CarFactoriesWorkTogetherAndPayByFuel) {
    DANEGRACZA& g = nation();
    g.ZELAZO = 6;
    g.OLOW = 2;
    g.MIEDZ = 3;
    g.MINISTERGOSPODARKI = 10;
    MAPA[1].FABSAM = 2;
    y.PROCENTENRG = 1;
    y.PROCENTPALIWA = 0.28;
    chemistryCarsSmeltersStage(y, 1);
    EXPECT_EQ(g.SAMOCHODY, 30u);
    EXPECT_EQ(g.ZELAZO, 0u);
    EXPECT_EQ(g.OLOW, 0u);
    EXPECT_EQ(g.MIEDZ, 1u);
    EXPECT_EQ(g.ZELAZOGOSP, 6u);
    EXPECT_EQ(g.OLOWGOSP, 2u);
    EXPECT_EQ(g.MIEDZGOSP, 2u);
    EXPECT_DOUBLE_EQ(g.ROZWOJ, 2);      // round(0.28 + 1 + 1.2)
    EXPECT_DOUBLE_EQ(g.ZLOTO, 3.056);   // (0.1 x 10 x 2 x 0.28 + 30) / 10
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 16);
    EXPECT_EQ(row(1), "");
}

// Per factory 3 iron, 2 copper and 2 MZZ make 15 electric cars; the seventh iron stays in stock.
TEST_F(ChemistryCarsStage, ElectricCarFactoriesWorkTogetherAndPayByElectricity) {
    DANEGRACZA& g = nation();
    g.ZELAZO = 7;
    g.MIEDZ = 4;
    g.MZZ = 4;
    g.MINISTERGOSPODARKI = 10;
    MAPA[1].FABSAME = 2;
    y.PROCENTENRG = 0.28;
    y.PROCENTPALIWA = 1;
    chemistryCarsSmeltersStage(y, 1);
    EXPECT_EQ(g.SAMELEKTRYCZNE, 30u);
    EXPECT_EQ(g.ZELAZO, 1u);
    EXPECT_EQ(g.MIEDZ, 0u);
    EXPECT_EQ(g.MZZ, 0u);
    EXPECT_EQ(g.ZELAZOGOSP, 6u);
    EXPECT_EQ(g.MIEDZGOSP, 4u);
    EXPECT_EQ(g.MZZGOSP, 4u);
    EXPECT_DOUBLE_EQ(g.ROZWOJ, 2);      // round(0.28 + 1 + 1.2)
    EXPECT_DOUBLE_EQ(g.ZLOTO, 3.516);   // (0.1 x 10 x 2 x 0.28 + 34.6) / 10
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 12.24);
}

// Setting CCK to 0 is what brings the messages: the last part leaves CCK as the fixture sets it,
// and no row is written. Messages fill consecutive rows from row 1, one per works type that lacks
// material, cars first.
TEST_F(ChemistryCarsStage, CarWorksShortOfMaterialsTellAHumanPlayer) {
    nation().CCK = 0;
    nation().ZELAZO = 5;
    nation().OLOW = 10;
    nation().MIEDZ = 10;
    nation().MZZ = 3;
    MAPA[2].FABSAM = 2;   // 6 iron needed
    MAPA[2].FABSAME = 1;  // 3 iron, 2 copper, 2 rare-earth minerals
    chemistryCarsSmeltersStage(y, 2);
    // The cars found 5 iron for 6; the electric cars take 3 iron, 2 copper, 2 rare earths.
    EXPECT_EQ(nation().SAMOCHODY, 0u);
    EXPECT_EQ(nation().SAMELEKTRYCZNE, 15u);
    EXPECT_EQ(row(1), "Brak surowców dla fabryk samochodów w regionie: Żuławy.");
    EXPECT_EQ(row(2), "");

    SetUp();
    nation().CCK = 0;
    nation().ZELAZO = 2;
    MAPA[2].FABSAM = 1;
    MAPA[2].FABSAME = 1;
    chemistryCarsSmeltersStage(y, 2);
    EXPECT_EQ(row(1), "Brak surowców dla fabryk samochodów w regionie: Żuławy.");
    EXPECT_EQ(row(2), "Brak surowców dla fabryk samochodów el.w regionie: Żuławy.");
    EXPECT_EQ(row(3), "");
    // A works type short of material takes nothing and adds no money, balance or ZANPOWIETRZA.
    EXPECT_EQ(nation().ZELAZO, 2u);
    EXPECT_EQ(MAPA[2].ZANPOWIETRZA, 0);
    EXPECT_EQ(nation().ZLOTO, 0);
    EXPECT_EQ(nation().ROZWOJ, 0);

    // A computer player is not told.
    SetUp();
    nation().ZELAZO = 2;
    MAPA[2].FABSAM = 1;
    MAPA[2].FABSAME = 1;
    chemistryCarsSmeltersStage(y, 2);
    for (int r = 1; r <= 50; ++r) EXPECT_EQ(row(r), "") << r;
}

// Ten smelters use 30 coal, 3 each, and move 10 iron from ZELAZOGOSP to ZELAZO (25 to 15, 1 to
// 11). Metals at 19 in use are left alone, being below twice the smelter count, the rule the next
// test checks. ZANPOWIETRZA is 15 per smelter.
TEST_F(ChemistryCarsStage, SmeltersReturnMetalFromWhatIsInUse) {
    DANEGRACZA& g = nation();
    g.WEGIEL = 30;
    g.ZELAZOGOSP = 25;
    g.MIEDZGOSP = g.OLOWGOSP = g.CYNKGOSP = g.CYNAGOSP = 19;
    g.SREBROGOSP = g.PLATYNAGOSP = g.ZLOTOGOSP = g.MZZGOSP = 19;
    g.ZELAZO = 1;
    MAPA[1].HUTY = 10;
    chemistryCarsSmeltersStage(y, 1);
    EXPECT_EQ(g.WEGIEL, 0u);
    EXPECT_EQ(g.ZELAZOGOSP, 15u);
    EXPECT_EQ(g.ZELAZO, 11u);
    EXPECT_EQ(g.MIEDZGOSP, 19u);
    EXPECT_EQ(g.MIEDZ, 0u);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 150);
    EXPECT_DOUBLE_EQ(g.ROZWOJ, 2 + 15);  // not electrified: round(1.5 x 10)
    EXPECT_EQ(g.ZLOTO, 0);
}

// For each metal in turn, only the one at exactly 2 x 4 in use gives 4 units back to stock, while
// metals at 7 stay untouched. Coal drops by 12 (3 per smelter) and ZANPOWIETRZA is 60 (15 per
// smelter), the same rates as the test above.
TEST_F(ChemistryCarsStage, SmeltersRecoverEveryMetalAtLeastTwiceTheirNumber) {
    struct Metal {
        QWORD G::*stock;
        QWORD G::*inUse;
    };
    const Metal metals[] = {
        {&G::ZELAZO, &G::ZELAZOGOSP},   {&G::MIEDZ, &G::MIEDZGOSP},   {&G::OLOW, &G::OLOWGOSP},
        {&G::CYNK, &G::CYNKGOSP},       {&G::CYNA, &G::CYNAGOSP},     {&G::SREBRO, &G::SREBROGOSP},
        {&G::PLATYNA, &G::PLATYNAGOSP}, {&G::GOLD, &G::ZLOTOGOSP},    {&G::MZZ, &G::MZZGOSP},
    };
    for (const Metal& alone : metals) {
        SetUp();
        DANEGRACZA& g = nation();
        g.WEGIEL = 100;
        for (const Metal& m : metals) g.*m.inUse = 7;  // below 2 x 4
        g.*alone.inUse = 8;                            // exactly 2 x 4
        MAPA[1].HUTY = 4;
        MAPA[1].ELEKTRYFIKACJA = 1;
        y.PROCENTENRG = 0.25;
        chemistryCarsSmeltersStage(y, 1);
        for (const Metal& m : metals) {
            // Compares member pointers to pick out the metal chosen for this round.
            const bool recovered = m.inUse == alone.inUse;
            EXPECT_EQ(g.*m.inUse, recovered ? 4u : 7u);
            EXPECT_EQ(g.*m.stock, recovered ? 4u : 0u);
        }
        EXPECT_EQ(g.WEGIEL, 88u);
        EXPECT_DOUBLE_EQ(g.ROZWOJ, 2 + 7);  // round(4 x 1.3 x 0.25 + 6) = round(7.3)
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 60);
    }
}

// 29 coal is one short of 3 per smelter for 10, and 19 in use is one short of 2 x 10. Either
// shortfall stops the smelters completely, and bonus slots 35 to 40 then pay nothing.
TEST_F(ChemistryCarsStage, SmeltersWithoutCoalOrMetalToRecoverDoNothingAtAll) {
    struct Case {
        QWORD coal, inUse;
    };
    const Case cases[] = {{29, 100}, {1000, 19}};
    for (const Case& c : cases) {
        SetUp();
        DANEGRACZA& g = nation();
        g.WEGIEL = c.coal;
        g.ZELAZOGOSP = g.MIEDZGOSP = g.OLOWGOSP = g.CYNKGOSP = g.CYNAGOSP = c.inUse;
        g.SREBROGOSP = g.PLATYNAGOSP = g.ZLOTOGOSP = g.MZZGOSP = c.inUse;
        MAPA[1].HUTY = 10;
        for (int slot = 35; slot <= 40; ++slot) MAPA[1].BONUSY[slot] = 1;
        chemistryCarsSmeltersStage(y, 1);
        EXPECT_EQ(g.WEGIEL, c.coal);
        EXPECT_EQ(g.ZELAZOGOSP, c.inUse);
        EXPECT_EQ(g.ZELAZO, 0u);
        EXPECT_EQ(MAPA[1].ZANPOWIETRZA, 0);
        EXPECT_EQ(g.ZLOTO, 0);
        EXPECT_EQ(g.ROZWOJ, 0);
    }
}

// Each of slots 35 to 40 pays its own sum for 10 smelters, slots 34, 41 and 18 pay nothing, and
// several bonuses add: 5 + 10 + 3 = 18.
TEST_F(ChemistryCarsStage, SmeltersPayForTheOreAndCoalBonusesOfTheirRegion) {
    struct Case {
        int slot;
        double money;  // for 10 smelters
    };
    const Case cases[] = {{35, 5}, {36, 10}, {37, 6}, {38, 5}, {39, 4}, {40, 3}, {34, 0}, {41, 0}, {18, 0}};
    for (const Case& c : cases) {
        SetUp();
        nation().WEGIEL = 30;
        nation().ZELAZOGOSP = 20;
        MAPA[1].HUTY = 10;
        MAPA[1].BONUSY[c.slot] = 1;
        chemistryCarsSmeltersStage(y, 1);
        EXPECT_DOUBLE_EQ(nation().ZLOTO, c.money) << c.slot;
    }
    SetUp();
    nation().WEGIEL = 30;
    nation().ZELAZOGOSP = 20;
    MAPA[1].HUTY = 10;
    MAPA[1].BONUSY[35] = MAPA[1].BONUSY[36] = MAPA[1].BONUSY[40] = 1;
    chemistryCarsSmeltersStage(y, 1);
    EXPECT_DOUBLE_EQ(nation().ZLOTO, 5 + 10 + 3);
}

}  // namespace
