/*
 * Tests the yearly military and mining stages on region 1 and nation 1 of the world fixture,
 * checking nation and region fields against worked numbers. Each table case calls SetUp again,
 * then sets the staffing share (y.PROCENT) and the buildings or deposits before running one stage
 * once for region 1. The mining rows hold pointers to members, so a single loop covers every
 * resource.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/economy/year_stage_world.h"

namespace {

// Binds region 1 and nation 1, the indices every stage call here passes.
class YearMilitary : public YearStageWorld {
protected:
    DANEPOLA& dolina = MAPA[1];
    DANEGRACZA& nation = GRACZ[1];
};

// The smoke is not scaled by staffing.
TEST_F(YearMilitary, BarracksAndFortsRaiseTheWarLevelAndWarPoints) {
    struct Case {
        WORD barracks, forts;
        double staffing;
        double warLevel, warPoints, pollution;
    };
    // War level and points scale with staffing; smoke does not. Ten barracks at half staffing give
    // 0.0005 and 0.5, and three forts give 0.0018 and 0.171. The last row is those two rows
    // summed: 0.0023, 0.671 and 2 + 0.48 smoke.
    const Case cases[] = {
        {1, 0, 1, 0.0001, 0.1, 0.2},
        {10, 0, 0.5, 0.0005, 0.5, 2},
        {0, 3, 1, 0.0036, 0.342, 0.48},
        {0, 3, 0.5, 0.0018, 0.171, 0.48},
        {10, 3, 0.5, 0.0023, 0.671, 2.48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.barracks << " barracks, " << c.forts << " forts");
        // Resets the fixture so values left by the previous case do not add up.
        SetUp();
        y.PROCENT = c.staffing;
        dolina.KOSZARY = c.barracks;
        dolina.FORTY = c.forts;
        militaryStage(y, 1);
        EXPECT_NEAR(nation.MINISTERWOJNY, c.warLevel, 1e-15);
        EXPECT_NEAR(nation.WOJSKO, c.warPoints, 1e-12);
        EXPECT_NEAR(dolina.ZANPOWIETRZA, c.pollution, 1e-12);
    }
}

TEST_F(YearMilitary, CastlesServeTheArmyBeforeTheHundredthInventionAndEarnMoneyFromIt) {
    struct Case {
        WORD inventions;
        double warLevel, warPoints, pollution, gold;
    };
    // 5 castles at half staffing.
    for (const Case& c : {Case{99, 0.003, 0.285, 1.3, 0}, Case{100, 0, 0, 0, 0.5}, Case{250, 0, 0, 0, 0.5}}) {
        SCOPED_TRACE(c.inventions);
        SetUp();
        y.PROCENT = 0.5;
        // At 99 inventions, five castles at half staffing add war level and points. From 100
        // inventions up they add none of that and no smoke, but yield 0.5 gold instead.
        nation.WYNALAZEKGLOWNY = c.inventions;
        dolina.ZAMKI = 5;
        militaryStage(y, 1);
        EXPECT_NEAR(nation.MINISTERWOJNY, c.warLevel, 1e-15);
        EXPECT_NEAR(nation.WOJSKO, c.warPoints, 1e-12);
        EXPECT_NEAR(dolina.ZANPOWIETRZA, c.pollution, 1e-12);
        EXPECT_NEAR(nation.ZLOTO, c.gold, 1e-12);
    }
}

// ---- Mining ----

class YearMining : public YearMilitary {};

// An independent transcription of the mines: deposit, mines, stock, smoke per mine.
TEST_F(YearMining, EveryMineFillsItsStockFromItsDeposit) {
    struct Row {
        const char* what;
        double DANEPOLA::* deposit;
        WORD DANEPOLA::* mines;
        QWORD DANEGRACZA::* stock;
        double pollution;
    };
    const Row rows[] = {
        {"iron", &DANEPOLA::ZASZELAZA, &DANEPOLA::KOPZELAZA, &DANEGRACZA::ZELAZO, 0.6},
        {"coal", &DANEPOLA::ZASWEGLA, &DANEPOLA::KOPWEGLA, &DANEGRACZA::WEGIEL, 0.8},
        {"copper", &DANEPOLA::ZASMIEDZI, &DANEPOLA::KOPMIEDZI, &DANEGRACZA::MIEDZ, 0.4},
        {"uranium", &DANEPOLA::ZASURANU, &DANEPOLA::KOPURANU, &DANEGRACZA::URAN, 1.3},
        {"lead", &DANEPOLA::ZASOLOWIU, &DANEPOLA::KOPOLOWIU, &DANEGRACZA::OLOW, 1},
        {"platinum", &DANEPOLA::ZASPLATYNY, &DANEPOLA::KOPPLATYNY, &DANEGRACZA::PLATYNA, 0.5},
        {"zinc", &DANEPOLA::ZASCYNKU, &DANEPOLA::KOPCYNKU, &DANEGRACZA::CYNK, 0.55},
        {"tin", &DANEPOLA::ZASCYNY, &DANEPOLA::KOPCYNY, &DANEGRACZA::CYNA, 0.6},
        {"silver", &DANEPOLA::ZASSREBRA, &DANEPOLA::KOPSREBRA, &DANEGRACZA::SREBRO, 0.42},
        {"gold", &DANEPOLA::ZASZLOTA, &DANEPOLA::KOPZLOTA, &DANEGRACZA::GOLD, 0.33},
        {"rare-earth minerals", &DANEPOLA::ZASMZZ, &DANEPOLA::KOPMZZ, &DANEGRACZA::MZZ, 0.7},
        {"gems", &DANEPOLA::ZASKAMIENIE, &DANEPOLA::KOPKAMIENI, &DANEGRACZA::DIAMENTY, 0.1},
        {"gas", &DANEPOLA::ZASGAZU, &DANEPOLA::KOPGAZU, &DANEGRACZA::GAZ, 1.02},
        {"oil", &DANEPOLA::ZASROPY, &DANEPOLA::KOPROPY, &DANEGRACZA::ROPA, 1.12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        y.PROCENT = 0;  // mines are not slowed by the staffing
        dolina.*row.deposit = 100;
        dolina.*row.mines = 3;
        nation.*row.stock = 7;
        miningStage(y, 1);
        // Each mine takes 0.1 from the deposit and adds 10 units of stock. Three mines take 100
        // down to 99.7 and raise the stock from 7 to 37.
        EXPECT_EQ(nation.*row.stock, 37u);
        EXPECT_NEAR(dolina.*row.deposit, 99.7, 1e-12);
        EXPECT_NEAR(dolina.ZANPOWIETRZA, 3 * row.pollution, 1e-12);
        // Nothing else moves: every other stock stays 0.
        QWORD others = 0;
        // Member pointers are compared so that the row's own stock is skipped.
        for (const Row& other : rows)
            if (other.stock != row.stock) others += nation.*other.stock;
        EXPECT_EQ(others, 0u);
    }
}

TEST_F(YearMining, ADepositRunsOutAfterTheRightNumberOfYears) {
    // 25 units under 100 mines that dig 10 a year: 15, 5, then out in the third year.
    dolina.ZASWEGLA = 25;
    dolina.KOPWEGLA = 100;
    const double left[] = {15, 5, 0, 0};
    const QWORD coal[] = {1000, 2000, 3000, 3000};
    const double smoke[] = {80, 160, 240, 240};
    // A hundred mines take 10 a year. In year 3 only 5 remain, yet the full 1000 coal and 80 smoke
    // still come. In year 4 the empty deposit gives nothing.
    for (int year = 0; year < 4; ++year) {
        SCOPED_TRACE(year + 1);
        miningStage(y, 1);
        EXPECT_NEAR(dolina.ZASWEGLA, left[year], 1e-9);
        EXPECT_EQ(nation.WEGIEL, coal[year]);
        EXPECT_NEAR(dolina.ZANPOWIETRZA, smoke[year], 1e-9);
    }
}

TEST_F(YearMining, ALastScrapYieldsAFullYear) {
    dolina.ZASZLOTA = 0.05;
    dolina.KOPZLOTA = 1;
    miningStage(y, 1);
    // The 0.05 left is less than the 0.1 one mine takes, yet it still yields the full 10 gold and
    // the deposit ends at exactly 0.
    EXPECT_EQ(nation.GOLD, 10u);
    EXPECT_EQ(dolina.ZASZLOTA, 0.0);
    miningStage(y, 1);
    EXPECT_EQ(nation.GOLD, 10u);
}

TEST_F(YearMining, MinesWithoutADepositOrADepositWithoutMinesGiveNothing) {
    dolina.KOPZELAZA = 5;
    dolina.ZASMIEDZI = 3;
    miningStage(y, 1);
    EXPECT_EQ(nation.ZELAZO, 0u);
    EXPECT_EQ(nation.MIEDZ, 0u);
    // Without mines the deposit stays as it was and no smoke is added.
    EXPECT_EQ(dolina.ZASMIEDZI, 3.0);
    EXPECT_EQ(dolina.ZANPOWIETRZA, 0.0);
}

TEST_F(YearMining, AStockStopsAtTheTopOfItsType) {
    constexpr QWORD kMax = std::numeric_limits<QWORD>::max();
    dolina.ZASROPY = 100;
    dolina.KOPROPY = 2;
    // Two mines add 200 to kMax - 5, and the stock stops at kMax instead of wrapping round.
    nation.ROPA = kMax - 5;
    miningStage(y, 1);
    EXPECT_EQ(nation.ROPA, kMax);
}

}  // namespace
