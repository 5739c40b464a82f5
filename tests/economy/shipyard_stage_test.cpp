/*
 * Tests the shipyard stage for one nation and region: which ship counter grows given
 * WYNALAZEKGLOWNY and ELEKTRYFIKACJA, what each build takes from the stocks and moves into the
 * GOSP counters, how ROZWOJ and ZANPOWIETRZA change, and the random fallback when modern yards
 * lack a metal. Each case calls SetUp to reset the fixture, stocks the nation, sets the region and
 * the staffing fields of y, then runs shipyardStage once. The draw log shows whether a case used a
 * random number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "tests/economy/industry_world.h"
#include "tests/world/random_script.h"

namespace {

// Each case starts with its own stocks and regions because the tests call SetUp again before every
// table row.
class ShipyardStage : public IndustryWorld {
protected:
    // Gives DREWNO and ZELAZO their own values and gives all five other metals one shared value.
    void stock(QWORD wood, QWORD iron, QWORD others) {
        DANEGRACZA& g = nation();
        g.DREWNO = wood;
        g.ZELAZO = iron;
        g.MIEDZ = g.CYNA = g.CYNK = g.OLOW = g.MZZ = others;
    }
    // Reads GRACZ[1] directly and sums the five in-use counters other than ZELAZOGOSP, so one
    // check covers every alloy metal.
    QWORD inUseBesideIron() const {
        const DANEGRACZA& g = GRACZ[1];
        return g.MIEDZGOSP + g.CYNAGOSP + g.CYNKGOSP + g.OLOWGOSP + g.MZZGOSP;
    }
};

// From the table: below 20 inventions galleys are built, from 20 to 39 sailing ships, from 40 to
// 59 steamships, and from 60 up modern ships only when the region is electrified, otherwise
// steamships. Two yards give 3 galleys but 2 of each other type.
TEST_F(ShipyardStage, TheShipTypeFollowsTheEraAndElectrification) {
    struct Case {
        WORD inventions;
        BYTE electrified;
        QWORD galleys, sailing, steam, modern;
    };
    // Two yards, every material plentiful.
    const Case cases[] = {
        {0, 0, 3, 0, 0, 0},  {19, 1, 3, 0, 0, 0}, {20, 0, 0, 2, 0, 0},  {39, 1, 0, 2, 0, 0},
        {40, 1, 0, 0, 2, 0}, {59, 1, 0, 0, 2, 0}, {60, 0, 0, 0, 2, 0},  {250, 0, 0, 0, 2, 0},
        {60, 1, 0, 0, 0, 2}, {250, 1, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        // The fixture is reset by hand inside the loop, so no case inherits stocks or ship counts
        // from the one before.
        SetUp();
        stock(1000, 1000, 1000);
        nation().WYNALAZEKGLOWNY = c.inventions;
        MAPA[2].STOCZNIE = 2;
        MAPA[2].ELEKTRYFIKACJA = c.electrified;
        MAPA[2].ZANPOWIETRZA = 1.5;
        startDrawLog();
        shipyardStage(y, 2);
        EXPECT_TRUE(takeDrawLog().empty());
        const DANEGRACZA& g = nation();
        EXPECT_EQ(g.STATKIGALERY, c.galleys) << c.inventions << "/" << int(c.electrified);
        EXPECT_EQ(g.STATKIZAGLOWCE, c.sailing) << c.inventions << "/" << int(c.electrified);
        EXPECT_EQ(g.STATKIPAROWCE, c.steam) << c.inventions << "/" << int(c.electrified);
        EXPECT_EQ(g.STATKINOWOCZESNE, c.modern) << c.inventions << "/" << int(c.electrified);
        // ZANPOWIETRZA rises by 7.4 per yard whatever the type, so two yards add 14.8.
        EXPECT_DOUBLE_EQ(MAPA[2].ZANPOWIETRZA, 1.5 + 14.8);
        // Every type with two yards and full staffing: 1 + round(2), round(2.2), round(2.4), round(2.46).
        EXPECT_DOUBLE_EQ(g.ROZWOJ, 3) << c.inventions << "/" << int(c.electrified);
    }
}

// The galley count is 1.5 x yards with halves rounded to even, and PROCENT plays no part in it.
// PROCENT affects only the balance.
TEST_F(ShipyardStage, GalleysRoundHalvesToEvenAndTakeFiveWoodPerYard) {
    struct Case {
        WORD yards;
        double staffing;
        QWORD galleys;
        double balance;  // 1 + round(S x PROCENT)
    };
    const Case cases[] = {
        {1, 0.5, 2, 1},   // 1.5 -> 2 galleys; 0.5 -> 0
        {2, 1.0, 3, 3},
        {3, 0.5, 4, 3},   // 4.5 -> 4; 1.5 -> 2
        {5, 0.5, 8, 3},   // 7.5 -> 8; 2.5 -> 2
        {7, 0.5, 10, 5},  // 10.5 -> 10; 3.5 -> 4
    };
    for (const Case& c : cases) {
        SetUp();
        stock(100, 100, 0);
        nation().ROZWOJ = 10;
        MAPA[1].STOCZNIE = c.yards;
        y.PROCENT = c.staffing;
        shipyardStage(y, 1);
        EXPECT_EQ(nation().STATKIGALERY, c.galleys) << c.yards;
        // Galleys take 5 DREWNO per yard and never touch ZELAZO.
        EXPECT_EQ(nation().DREWNO, 100u - 5u * c.yards);
        EXPECT_EQ(nation().ZELAZO, 100u);
        EXPECT_DOUBLE_EQ(nation().ROZWOJ, 10 + c.balance) << c.yards;
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 7.4 * c.yards);
    }
}

// Three yards need 15 wood. With exactly 15 they build round(4.5) = 4 galleys.
TEST_F(ShipyardStage, GalleyYardsShortOfWoodBurnItAllAndBuildNothing) {
    stock(15, 0, 0);
    MAPA[1].STOCZNIE = 3;
    shipyardStage(y, 1);
    EXPECT_EQ(nation().DREWNO, 0u);
    EXPECT_EQ(nation().STATKIGALERY, 4u);  // exactly enough wood

    // With one unit short, all 14 wood is still taken. Nothing is built, ROZWOJ stays 0 and iron
    // is untouched, but ZANPOWIETRZA rises by 7.4 x 3 = 22.2.
    SetUp();
    stock(14, 50, 0);
    MAPA[1].STOCZNIE = 3;
    shipyardStage(y, 1);
    EXPECT_EQ(nation().DREWNO, 0u);
    EXPECT_EQ(nation().STATKIGALERY, 0u);
    EXPECT_EQ(nation().ROZWOJ, 0);
    EXPECT_EQ(nation().ZELAZO, 50u);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 22.2);
}

// Sailing ships take 5 wood and 1 iron per yard, steamships 2 wood and 3 iron, and a full build
// gives one ship per yard. On any shortfall no ship and no balance result, wood on hand is taken,
// and iron moves into ZELAZOGOSP: all of it when short, only the needed amount when there is
// enough.
TEST_F(ShipyardStage, SailingShipsAndSteamshipsSpendWhatIsOnHand) {
    struct Case {
        WORD inventions;
        QWORD wood, iron;
        QWORD woodAfter, ironAfter, ironInUse, ships;
        double balance;
    };
    // Three yards; PROCENT 0.5.
    const Case cases[] = {
        // sailing ships: 15 wood and 3 iron for three
        {20, 15, 3, 0, 0, 3, 3, 1 + 2},     // 1.1 x 3 x 0.5 = 1.65 -> 2
        {20, 20, 2, 5, 0, 2, 0, 0},         // iron short: wood taken, iron all into use
        {20, 14, 5, 0, 2, 3, 0, 0},         // wood short: wood gone, 3 iron taken
        {20, 14, 2, 0, 0, 2, 0, 0},         // both short: iron all into use
        // steamships: 6 wood and 9 iron for three
        {40, 6, 9, 0, 0, 9, 3, 1 + 4},      // 1.2 x 3 = 3.6 -> 4, whatever the staffing
        {40, 10, 8, 4, 0, 8, 0, 0},         // iron short
        {40, 6, 8, 0, 0, 8, 0, 0},          // iron short, wood just enough
        {40, 5, 12, 0, 3, 9, 0, 0},         // wood short, iron there: 9 taken
        {40, 5, 8, 0, 0, 8, 0, 0},          // both short
    };
    for (const Case& c : cases) {
        SetUp();
        stock(c.wood, c.iron, 0);
        nation().WYNALAZEKGLOWNY = c.inventions;
        // ZELAZOGOSP is zeroed so that the checked value is only what this stage moved into use.
        nation().ZELAZOGOSP = 0;
        MAPA[1].STOCZNIE = 3;
        y.PROCENT = 0.5;
        shipyardStage(y, 1);
        const DANEGRACZA& g = nation();
        EXPECT_EQ(g.DREWNO, c.woodAfter) << c.inventions << " " << c.wood << "/" << c.iron;
        EXPECT_EQ(g.ZELAZO, c.ironAfter) << c.inventions << " " << c.wood << "/" << c.iron;
        EXPECT_EQ(g.ZELAZOGOSP, c.ironInUse) << c.inventions << " " << c.wood << "/" << c.iron;
        // Era 20 builds sailing ships and era 40 steamships, so only that counter is compared with
        // the expected count.
        EXPECT_EQ(c.inventions == 20 ? g.STATKIZAGLOWCE : g.STATKIPAROWCE, c.ships);
        EXPECT_EQ(g.STATKIGALERY + g.STATKINOWOCZESNE, 0u);
        EXPECT_DOUBLE_EQ(g.ROZWOJ, c.balance) << c.inventions << " " << c.wood << "/" << c.iron;
    }
}

// Four yards pass with exactly 4 of each alloy metal, yet only one of each leaves the stock. Iron
// drops by the full 20. The balance gains 1 + round(1.23 x 4) = 1 + 5.
TEST_F(ShipyardStage, AFullModernBuildTakesOneOfEachAlloyMetalAndFiveTimesSIron) {
    stock(3, 20, 4);  // exactly S of every alloy metal, 5 x S iron; wood plays no part
    nation().WYNALAZEKGLOWNY = 60;
    nation().ROZWOJ = 2;
    MAPA[1].STOCZNIE = 4;
    MAPA[1].ELEKTRYFIKACJA = 1;
    startDrawLog();
    shipyardStage(y, 1);
    EXPECT_TRUE(takeDrawLog().empty());
    const DANEGRACZA& g = nation();
    EXPECT_EQ(g.STATKINOWOCZESNE, 4u);
    EXPECT_EQ(g.ZELAZO, 0u);
    EXPECT_EQ(g.ZELAZOGOSP, 5u);  // 5, not 5 x S
    for (QWORD left : {g.MIEDZ, g.CYNA, g.CYNK, g.OLOW, g.MZZ}) EXPECT_EQ(left, 3u);
    for (QWORD used : {g.MIEDZGOSP, g.CYNAGOSP, g.CYNKGOSP, g.OLOWGOSP, g.MZZGOSP}) EXPECT_EQ(used, 1u);
    EXPECT_EQ(g.DREWNO, 3u);
    EXPECT_DOUBLE_EQ(g.ROZWOJ, 2 + 1 + 5);  // 1.23 x 4 = 4.92 -> 5
}

TEST_F(ShipyardStage, AModernBuildScalesItsBalanceByElectricityAndFuelButKeepsItsOne) {
    struct Case {
        double electricity, fuel, balance;
    };
    const Case cases[] = {
        {0, 1, 1}, {1, 0, 1}, {0.5, 1, 1 + 6}, {0.5, 0.5, 1 + 3},  // 1.23 x 10 x ... = 6.15, 3.075
    };
    for (const Case& c : cases) {
        SetUp();
        stock(0, 50, 10);
        nation().WYNALAZEKGLOWNY = 100;
        MAPA[1].STOCZNIE = 10;
        MAPA[1].ELEKTRYFIKACJA = 1;
        y.PROCENTENRG = c.electricity;
        y.PROCENTPALIWA = c.fuel;
        shipyardStage(y, 1);
        EXPECT_EQ(nation().STATKINOWOCZESNE, 10u);
        EXPECT_DOUBLE_EQ(nation().ROZWOJ, c.balance) << c.electricity << " " << c.fuel;
    }
}

// One draw below 5 picks the outcome: 0 keeps modern ships, 1 gives sailing ships, and 2 to 4 give
// steamships. The spending does not depend on the draw: 4 wood, 5 x S iron into use, and S of each
// metal or all of it when short.
TEST_F(ShipyardStage, ModernYardsShortOfAMetalFallBackOnADrawnShipType) {
    struct Case {
        std::uint32_t draw;
        QWORD modern, sailing, steam;
    };
    // Five yards: 0.8 x 5 = 4 modern ships, or 0.6 x 5 = 3 of the older types.
    const Case cases[] = {{0, 4, 0, 0}, {1, 0, 3, 0}, {2, 0, 0, 3}, {3, 0, 0, 3}, {4, 0, 0, 3}};
    for (const Case& c : cases) {
        SetUp();
        DANEGRACZA& g = nation();
        g.DREWNO = 10;
        g.ZELAZO = 30;     // 25 taken
        g.MIEDZ = 4;       // short: all 4 into use
        g.CYNA = 9;        // 5 taken
        g.CYNK = 5;        // 5 taken
        g.OLOW = 0;
        g.MZZ = 100;       // 5 taken
        g.WYNALAZEKGLOWNY = 60;
        g.ROZWOJ = 1;
        MAPA[1].STOCZNIE = 5;
        MAPA[1].ELEKTRYFIKACJA = 1;
        // The scripted value replaces the next below-5 draw, so each row forces one branch of the
        // fallback.
        DrawScript().below(5, c.draw).queue();
        startDrawLog();
        shipyardStage(y, 1);
        EXPECT_EQ(takeDrawLog(), (std::vector<DrawRecord>{{DrawRecord::Below32, 5}}));
        // Confirms the stage took the scripted draw and no more, so the fallback draws exactly
        // once.
        EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
        EXPECT_EQ(g.STATKINOWOCZESNE, c.modern) << c.draw;
        EXPECT_EQ(g.STATKIZAGLOWCE, c.sailing) << c.draw;
        EXPECT_EQ(g.STATKIPAROWCE, c.steam) << c.draw;
        EXPECT_EQ(g.STATKIGALERY, 0u);
        // Ten wood leaves 6 whichever type the draw chose, so the fallback always takes 4 wood.
        EXPECT_EQ(g.DREWNO, 6u);
        EXPECT_EQ(g.ZELAZO, 5u);
        EXPECT_EQ(g.ZELAZOGOSP, 25u);
        EXPECT_EQ(g.MIEDZ, 0u);
        EXPECT_EQ(g.MIEDZGOSP, 4u);
        EXPECT_EQ(g.CYNA, 4u);
        EXPECT_EQ(g.CYNAGOSP, 5u);
        EXPECT_EQ(g.CYNK, 0u);
        EXPECT_EQ(g.CYNKGOSP, 5u);
        EXPECT_EQ(g.OLOW, 0u);
        EXPECT_EQ(g.OLOWGOSP, 0u);
        EXPECT_EQ(g.MZZ, 95u);
        EXPECT_EQ(g.MZZGOSP, 5u);
        EXPECT_DOUBLE_EQ(g.ROZWOJ, 1 + 1);  // 0.23 x 5 = 1.15 -> 1, without the full build's 1
        EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 37.0);
    }
}

// Metals are spent only when more than 4 wood is on hand. In that case 4 wood goes, 10 iron (5 x
// S) moves into use, and each metal's single unit moves into use. With 4 or less, all wood is
// taken and the metals stay. Draw 1 still yields round(0.6 x 2) = 1 sailing ship.
TEST_F(ShipyardStage, TheFallbackSpendsMetalsOnlyWithMoreThanFourWood) {
    struct Case {
        QWORD wood, woodAfter;
        bool metalsSpent;
    };
    const Case cases[] = {{5, 1, true}, {4, 0, false}, {3, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SetUp();
        stock(c.wood, 50, 1);  // two yards need 2 of each alloy metal
        nation().WYNALAZEKGLOWNY = 60;
        MAPA[1].STOCZNIE = 2;
        MAPA[1].ELEKTRYFIKACJA = 1;
        // This halves the fallback balance so that it rounds to 0, which keeps ROZWOJ out of the
        // comparison.
        y.PROCENTENRG = 0.5;  // 0.23 x 2 x 0.5 = 0.23 -> 0
        DrawScript().below(5, 1).queue();
        startDrawLog();
        shipyardStage(y, 1);
        EXPECT_EQ(takeDrawLog(), (std::vector<DrawRecord>{{DrawRecord::Below32, 5}}));
        EXPECT_EQ(nation().DREWNO, c.woodAfter) << c.wood;
        EXPECT_EQ(nation().ZELAZO, c.metalsSpent ? 40u : 50u) << c.wood;
        EXPECT_EQ(nation().ZELAZOGOSP, c.metalsSpent ? 10u : 0u) << c.wood;
        EXPECT_EQ(inUseBesideIron(), c.metalsSpent ? 5u : 0u) << c.wood;
        EXPECT_EQ(nation().STATKIZAGLOWCE, 1u);  // 0.6 x 2 = 1.2 -> 1
        EXPECT_EQ(nation().ROZWOJ, 0);
    }
}

// With everything short the fallback adds no 1. Worked cases: 15 yards give 3.45 -> 3, 30 yards at
// 0.5 give 3.45 -> 3, 30 at 0.25 give 1.725 -> 2, and 2 yards give 0.46 -> 0.
TEST_F(ShipyardStage, TheFallbackBalanceIsScaledWithoutTheFullBuildsOne) {
    struct Case {
        WORD yards;
        double electricity, fuel, balance;  // round(0.23 x S x E x F)
    };
    const Case cases[] = {{15, 1, 1, 3}, {30, 0.5, 1, 3}, {30, 0.5, 0.5, 2}, {2, 1, 1, 0}};
    for (const Case& c : cases) {
        SetUp();
        stock(0, 0, 0);
        nation().WYNALAZEKGLOWNY = 60;
        MAPA[1].STOCZNIE = c.yards;
        MAPA[1].ELEKTRYFIKACJA = 1;
        y.PROCENTENRG = c.electricity;
        y.PROCENTPALIWA = c.fuel;
        DrawScript().below(5, 4).queue();
        shipyardStage(y, 1);
        EXPECT_DOUBLE_EQ(nation().ROZWOJ, c.balance) << c.yards << " " << c.electricity << " " << c.fuel;
    }
}

// With STOCZNIE left at 0 the stage draws nothing, spends nothing and leaves ZANPOWIETRZA at 0,
// even with modern ships available.
TEST_F(ShipyardStage, WithoutShipyardsNothingHappens) {
    stock(100, 100, 100);
    nation().WYNALAZEKGLOWNY = 60;
    MAPA[1].ELEKTRYFIKACJA = 1;
    startDrawLog();
    shipyardStage(y, 1);
    EXPECT_TRUE(takeDrawLog().empty());
    EXPECT_EQ(nation().DREWNO, 100u);
    EXPECT_EQ(nation().ZELAZO, 100u);
    EXPECT_EQ(nation().STATKINOWOCZESNE, 0u);
    EXPECT_EQ(MAPA[1].ZANPOWIETRZA, 0);
}

// Regions draw on one shared national stock in call order. Region 1 takes 10 wood for 3 galleys,
// and region 2 finds only 2 of the 5 it needs.
TEST_F(ShipyardStage, TheLowerNumberedRegionTakesTheWoodFirst) {
    stock(12, 0, 0);
    MAPA[1].STOCZNIE = 2;
    MAPA[2].STOCZNIE = 1;
    shipyardStage(y, 1);
    shipyardStage(y, 2);
    EXPECT_EQ(nation().STATKIGALERY, 3u);  // region 1 only
    EXPECT_EQ(nation().DREWNO, 0u);        // region 2 found 2 and burnt them
}

}  // namespace
