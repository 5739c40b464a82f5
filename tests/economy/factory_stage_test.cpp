/*
 * Runs factoryStage on one region of the IndustryWorld nation and checks what each factory kind
 * takes and gives. A working factory removes its needs from the nation's stocks, adds them to the
 * matching in-use counters, adds its goods, raises the region's ZANPOWIETRZA and pays into ZLOTO,
 * ROZWOJ and ROLNICTWO. kinds() holds hand-worked figures for one factory of each kind under the
 * shares that setShares() puts in y. The other tests cover a shortage, several factories of one
 * kind, the order between kinds, and zero shares.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/economy/industry_world.h"

namespace {

using G = DANEGRACZA;
using Stock = QWORD G::*;

// The ten materials a factory may need, each with the amount it puts into use (none for oil).
struct MaterialPair {
    // stock is the nation's store. inUse is the counter that receives what factories take from it;
    // it is null for ROPA, which has none, so the loops check it first.
    Stock stock;
    Stock inUse;
};
const MaterialPair kMaterials[] = {
    {&G::ZELAZO, &G::ZELAZOGOSP}, {&G::MIEDZ, &G::MIEDZGOSP},   {&G::OLOW, &G::OLOWGOSP},
    {&G::CYNA, &G::CYNAGOSP},     {&G::CYNK, &G::CYNKGOSP},     {&G::MZZ, &G::MZZGOSP},
    {&G::GOLD, &G::ZLOTOGOSP},    {&G::SREBRO, &G::SREBROGOSP}, {&G::PLATYNA, &G::PLATYNAGOSP},
    {&G::ROPA, nullptr},
};

// Every goods field a factory can fill; each must stay 0 unless the kind under test makes it.
const Stock kGoods[] = {&G::MASZYNY,   &G::SPRZETAGD, &G::SAMOLOTY, &G::SPRZETAV,
                        &G::SPRZETELEKTRONICZNY, &G::KOMPUTERY, &G::POCIAGI, &G::RAKIETY};

// count points at the region's number of factories of this kind. needs and goods are per factory,
// and the four doubles are the expected rises of ZANPOWIETRZA, ZLOTO, ROZWOJ and ROLNICTWO for one
// factory.
struct Kind {
    const char* name;
    WORD DANEPOLA::*count;
    std::vector<std::pair<Stock, QWORD>> needs;
    std::vector<std::pair<Stock, QWORD>> goods;
    double pollution, money, balance, agriculture;
};

// One factory of each kind with E = 0.5, P = 0.8, F = 0.25, worked out by hand.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"machines", &DANEPOLA::FABMASZYN, {{&G::ZELAZO, 1}, {&G::MIEDZ, 1}, {&G::OLOW, 1}},
         {{&G::MASZYNY, 5}}, 10, 1.2, 1.3, 0.0035},
        {"appliances", &DANEPOLA::FABAGD, {{&G::CYNA, 1}, {&G::MIEDZ, 1}},
         {{&G::SPRZETAGD, 12}}, 8, 1, 0.35, 0},
        {"aircraft", &DANEPOLA::ZAKLOT,
         {{&G::ZELAZO, 2}, {&G::MIEDZ, 1}, {&G::OLOW, 1}, {&G::CYNK, 1}, {&G::MZZ, 2}},
         {{&G::SAMOLOTY, 1}}, 15, 2.45, 0.22, 0},
        {"audio-video", &DANEPOLA::FABAV, {{&G::MIEDZ, 1}, {&G::MZZ, 1}},
         {{&G::SPRZETAV, 10}, {&G::SPRZETELEKTRONICZNY, 10}}, 5, 0.85, 0.875, 0},
        {"computers", &DANEPOLA::FABKOMP, {{&G::MZZ, 3}, {&G::GOLD, 1}, {&G::MIEDZ, 1}},
         {{&G::KOMPUTERY, 6}}, 3, 2.5, 1.25, 0},
        {"processors", &DANEPOLA::FABPROCESOROW, {{&G::MZZ, 2}, {&G::GOLD, 1}, {&G::SREBRO, 1}},
         {{&G::KOMPUTERY, 3}}, 2, 4.5, 1.75, 0},
        {"rolling stock", &DANEPOLA::FABTABORU,
         {{&G::ZELAZO, 2}, {&G::CYNA, 1}, {&G::CYNK, 1}, {&G::MIEDZ, 1}},
         {{&G::POCIAGI, 4}}, 16, 3.6, 5.25, 0},
        {"rockets", &DANEPOLA::ZAKRAK,
         {{&G::MZZ, 5}, {&G::CYNA, 1}, {&G::CYNK, 1}, {&G::MIEDZ, 1}, {&G::OLOW, 1}, {&G::PLATYNA, 1},
          {&G::GOLD, 1}, {&G::SREBRO, 1}, {&G::ZELAZO, 1}, {&G::ROPA, 1}},
         {{&G::RAKIETY, 2}}, 46, 12.6, 16.25, 0},
    };
    return k;
}

class FactoryStage : public IndustryWorld {
protected:
    // Tests that skip this keep the fixture's shares. Under these shares, the machine row's 1.2
    // and 1.3 match a fixed 1 plus 2 and 3 times 0.5 x 0.8 x 0.25 = 0.1.
    void setShares() {
        y.PROCENTENRG = 0.5;
        y.PROCENT = 0.8;
        y.PROCENTPALIWA = 0.25;
    }
    // Returns the per-factory amount of s for kind k, or 0 when the kind does not use it, which is
    // the expected in-use count after one factory runs.
    static QWORD need(const Kind& k, Stock s) {
        for (const auto& [stock, amount] : k.needs)
            if (stock == s) return amount;
        return 0;
    }
    // Sums every entry for s, so a field listed twice would count twice; a field the kind does not
    // make gives 0.
    static QWORD made(const Kind& k, Stock s) {
        QWORD sum = 0;
        for (const auto& [field, amount] : k.goods)
            if (field == s) sum += amount;
        return sum;
    }
};

TEST_F(FactoryStage, EachKindWithExactlyItsNeedsTakesThemAllAndProduces) {
    for (const Kind& k : kinds()) {
        // SetUp runs again so each kind starts from a fresh world, with one factory in region 2
        // and stocks of exactly its needs.
        SetUp();
        setShares();
        DANEGRACZA& g = nation();
        for (const auto& [stock, amount] : k.needs) g.*stock = amount;
        g.ZLOTO = 100;
        g.ROZWOJ = 50;
        g.ROLNICTWO = 2;
        MAPA[2].*k.count = 1;
        MAPA[2].ZANPOWIETRZA = 0.5;
        factoryStage(y, 2);
        for (const MaterialPair& m : kMaterials) {
            // Every material ends at 0: the needed ones are used up, and the rest were never set.
            EXPECT_EQ(g.*m.stock, 0u) << k.name;
            if (m.inUse != nullptr) {
                EXPECT_EQ(g.*m.inUse, need(k, m.stock)) << k.name;
            }
        }
        for (Stock goods : kGoods) EXPECT_EQ(g.*goods, made(k, goods)) << k.name;
        EXPECT_NEAR(MAPA[2].ZANPOWIETRZA, 0.5 + k.pollution, 1e-12) << k.name;
        EXPECT_NEAR(g.ZLOTO, 100 + k.money, 1e-12) << k.name;
        EXPECT_NEAR(g.ROZWOJ, 50 + k.balance, 1e-12) << k.name;
        EXPECT_NEAR(g.ROLNICTWO, 2 + k.agriculture, 1e-15) << k.name;
    }
}

TEST_F(FactoryStage, EachKindOneUnitShortOfAnyNeedDoesNothing) {
    for (const Kind& k : kinds()) {
        for (const auto& [shortStock, shortAmount] : k.needs) {
            SetUp();
            setShares();
            DANEGRACZA& g = nation();
            for (const auto& [stock, amount] : k.needs) g.*stock = amount;
            // Every need is at least 1, so one short never wraps below 0. The checks then expect
            // nothing taken, made or paid, so a factory works on all of its needs or not at all.
            g.*shortStock = shortAmount - 1;
            MAPA[2].*k.count = 1;
            factoryStage(y, 2);
            for (const auto& [stock, amount] : k.needs)
                EXPECT_EQ(g.*stock, stock == shortStock ? amount - 1 : amount) << k.name;
            for (const MaterialPair& m : kMaterials)
                if (m.inUse != nullptr) {
                    EXPECT_EQ(g.*m.inUse, 0u) << k.name;
                }
            for (Stock goods : kGoods) EXPECT_EQ(g.*goods, 0u) << k.name;
            EXPECT_EQ(MAPA[2].ZANPOWIETRZA, 0) << k.name;
            EXPECT_EQ(g.ZLOTO, 0) << k.name;
            EXPECT_EQ(g.ROZWOJ, 0) << k.name;
            EXPECT_EQ(g.ROLNICTWO, 0) << k.name;
        }
    }
}

TEST_F(FactoryStage, FactoriesOfAKindWorkOneByOneWhileTheStocksLast) {
    DANEGRACZA& g = nation();
    // Three machine factories but only 2 ZELAZO, so two work: MASZYNY 2 x 5 = 10, MIEDZ and OLOW 5
    // - 2 = 3, pollution 2 x 10 = 20 and ROLNICTWO 2 x 0.0035.
    g.ZELAZO = 2;
    g.MIEDZ = 5;
    g.OLOW = 5;
    MAPA[1].FABMASZYN = 3;
    factoryStage(y, 1);
    EXPECT_EQ(g.MASZYNY, 10u);
    EXPECT_EQ(g.ZELAZO, 0u);
    EXPECT_EQ(g.MIEDZ, 3u);
    EXPECT_EQ(g.OLOW, 3u);
    EXPECT_EQ(g.ZELAZOGOSP, 2u);
    EXPECT_EQ(g.MIEDZGOSP, 2u);
    EXPECT_EQ(g.OLOWGOSP, 2u);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 20);
    EXPECT_DOUBLE_EQ(g.ZLOTO, 6);    // 1 + 2 each, all shares 1
    EXPECT_DOUBLE_EQ(g.ROZWOJ, 8);   // 1 + 3 each
    EXPECT_DOUBLE_EQ(g.ROLNICTWO, 0.007);
}

TEST_F(FactoryStage, EarlierKindsAreServedFirst) {
    DANEGRACZA& g = nation();
    // Machines come before rolling stock: the one iron left after them is not enough for a
    // rolling-stock factory. Computers come before processors: the one gold goes to computers.
    g.ZELAZO = 3;
    g.MIEDZ = 10;
    g.OLOW = 10;
    g.CYNA = 10;
    g.CYNK = 10;
    g.MZZ = 10;
    g.GOLD = 1;
    g.SREBRO = 10;
    MAPA[1].FABMASZYN = 2;
    MAPA[1].FABTABORU = 1;
    MAPA[1].FABKOMP = 1;
    MAPA[1].FABPROCESOROW = 1;
    factoryStage(y, 1);
    EXPECT_EQ(g.MASZYNY, 10u);
    EXPECT_EQ(g.POCIAGI, 0u);
    EXPECT_EQ(g.ZELAZO, 1u);
    EXPECT_EQ(g.KOMPUTERY, 6u);
    // Processors also need GOLD, so with it gone to computers they take no SREBRO.
    EXPECT_EQ(g.SREBRO, 10u);
    EXPECT_EQ(g.ZLOTOGOSP, 1u);
}

TEST_F(FactoryStage, WithoutFuelOrElectricityOnlyTheScaledEarningsVanish) {
    // A machine factory without fuel keeps its fixed earnings.
    DANEGRACZA& g = nation();
    g.ZELAZO = g.MIEDZ = g.OLOW = 1;
    MAPA[1].FABMASZYN = 1;
    // With a zero fuel share the machine factory keeps its fixed 1 of ZLOTO and ROZWOJ and the
    // full ROLNICTWO.
    y.PROCENTPALIWA = 0;
    factoryStage(y, 1);
    EXPECT_EQ(g.MASZYNY, 5u);
    EXPECT_DOUBLE_EQ(g.ZLOTO, 1);
    EXPECT_DOUBLE_EQ(g.ROZWOJ, 1);
    EXPECT_DOUBLE_EQ(g.ROLNICTWO, 0.0035);

    // An audio-video factory without electricity earns nothing at all but still produces.
    SetUp();
    nation().MIEDZ = nation().MZZ = 1;
    MAPA[1].FABAV = 1;
    MAPA[1].ELEKTRYFIKACJA = 1;
    // With no electricity share even the fixed earnings are gone, while the goods and the
    // pollution of 5 match the table.
    y.PROCENTENRG = 0;
    factoryStage(y, 1);
    EXPECT_EQ(nation().SPRZETAV, 10u);
    EXPECT_EQ(nation().SPRZETELEKTRONICZNY, 10u);
    EXPECT_DOUBLE_EQ(MAPA[1].ZANPOWIETRZA, 5);
    EXPECT_EQ(nation().ZLOTO, 0);
    EXPECT_EQ(nation().ROZWOJ, 0);
}

}  // namespace
