#include <gtest/gtest.h>

#include "console/console.h"
#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

class RegionWater : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }
};

TEST_F(RegionWater, SupplyIsARunningSumOfTheYieldThenRaisedByAqueductsAndSewageWorks) {
    struct Case {
        WORD area;
        double yield;
        WORD aqueducts, sewage;
        LONGWORD supply;
    };
    const Case cases[] = {
        {0, 3.0, 5, 5, 0},           // no area, no water
        {1000, 1.0, 0, 0, 1000},
        {1000, 1.0, 2, 1, 1250},     // +5 % each aqueduct, +15 % each sewage works
        {1, 2.5, 0, 0, 2},           // halves to even
        {1, 3.5, 0, 0, 4},
        {1010, 1.05, 0, 0, 1060},    // added unit by unit; one product would give 1061
        {1999, 5.55, 0, 0, 11094},
    };
    for (const Case& c : cases) {
        MAPA[9].OBSZARREGIONU = c.area;
        MAPA[9].WODAPOLA = c.yield;
        MAPA[9].AKWEDUKTY = c.aqueducts;
        MAPA[9].OCZYSZCZALNIE = c.sewage;
        EXPECT_EQ(WODAREGION(9), c.supply) << c.area << " x " << c.yield;
    }
    // The product really is on the other side of the half.
    EXPECT_EQ(roundHalfEven(1010 * static_cast<long double>(1.05)), 1061);
}

TEST_F(RegionWater, SupplyNeedsNoSettlementOrOwner) {
    MAPA[9].OBSZARREGIONU = 10;
    MAPA[9].WODAPOLA = 0.25;
    EXPECT_EQ(WODAREGION(9), 2u);  // 2.5, to even
    EXPECT_EQ(WODAREGION(10), 0u);  // a region not yet discovered
}

TEST_F(RegionWater, DemandWeighsPeopleAndEveryNamedBuilding) {
    struct Weight {
        WORD DANEPOLA::*counter;
        long double weight;
    };
    const Weight weights[] = {
        {&DANEPOLA::KOSCIOLY, 0.2L},     {&DANEPOLA::TARTAKI, 0.5L},      {&DANEPOLA::KLASZTORY, 0.6L},
        {&DANEPOLA::KATEDRY, 0.8L},      {&DANEPOLA::WYSYPISKA, 1},       {&DANEPOLA::RECYKLING, 1},
        {&DANEPOLA::KOMISARIATY, 1},     {&DANEPOLA::LOTNISKA, 1.2L},     {&DANEPOLA::KOPWEGLA, 1.5L},
        {&DANEPOLA::KOPZELAZA, 1.5L},    {&DANEPOLA::KOPMIEDZI, 1.5L},    {&DANEPOLA::KOPMZZ, 1.5L},
        {&DANEPOLA::KOPCYNKU, 1.5L},     {&DANEPOLA::KOPCYNY, 1.5L},      {&DANEPOLA::KOPOLOWIU, 1.5L},
        {&DANEPOLA::KOPPLATYNY, 1.5L},   {&DANEPOLA::KOPZLOTA, 1.5L},     {&DANEPOLA::KOPSREBRA, 1.5L},
        {&DANEPOLA::KOPURANU, 1.5L},     {&DANEPOLA::KOPGAZU, 1.5L},      {&DANEPOLA::KOPKAMIENI, 1.5L},
        {&DANEPOLA::KOPROPY, 1.5L},      {&DANEPOLA::PLAOLIWEK, 2.2L},    {&DANEPOLA::NWYSYPISKA, 3},
        {&DANEPOLA::SZKOLY, 3},          {&DANEPOLA::KOWALE, 3},          {&DANEPOLA::PARKI, 3.2L},
        {&DANEPOLA::WINNICE, 4},         {&DANEPOLA::STADIONY, 4.3L},     {&DANEPOLA::FABSAME, 5},
        {&DANEPOLA::SZPITALE, 5},        {&DANEPOLA::FABMASZYN, 5},       {&DANEPOLA::GOZELNIE, 5},
        {&DANEPOLA::PLATYTONIU, 5},      {&DANEPOLA::PLAKAWY, 5},         {&DANEPOLA::REMIZY, 5.5L},
        {&DANEPOLA::WMIASTECZKA, 5.5L},  {&DANEPOLA::GOSPODARSTWA, 6},    {&DANEPOLA::PLAHERBATY, 6},
        {&DANEPOLA::HOTELE, 6},          {&DANEPOLA::PLAKAKAO, 6.5L},     {&DANEPOLA::ELATO2, 7},
        {&DANEPOLA::FABAGD, 7},          {&DANEPOLA::BROWARY, 7},         {&DANEPOLA::PLATRZCINY, 7},
        {&DANEPOLA::FABELE, 8},          {&DANEPOLA::PLACYTRUSOW, 8},     {&DANEPOLA::PLABAWELNY, 8},
        {&DANEPOLA::FABKOMP, 9},         {&DANEPOLA::PLAKAUCZUKU, 9},     {&DANEPOLA::FABSAM, 10},
        {&DANEPOLA::ZAKPRZRYB, 10},      {&DANEPOLA::FABWLOKIENNICZE, 10}, {&DANEPOLA::ZAKLOT, 10},
        {&DANEPOLA::PORTYLOTNICZE, 10},  {&DANEPOLA::PORTY, 10},          {&DANEPOLA::FABPROCESOROW, 10},
        {&DANEPOLA::FABAV, 10},          {&DANEPOLA::GAZOWNIE, 10},       {&DANEPOLA::FABGUM, 11},
        {&DANEPOLA::ZAMKI, 11},          {&DANEPOLA::PLABANANOW, 11},     {&DANEPOLA::FEKOZ, 11},
        {&DANEPOLA::FEOWIEC, 11},        {&DANEPOLA::FEOSLOW, 11},        {&DANEPOLA::STADLINY, 11},
        {&DANEPOLA::FERENIFEROW, 11},    {&DANEPOLA::FESTRUSI, 11},       {&DANEPOLA::FEDROBIU, 11},
        {&DANEPOLA::FELAM, 11},          {&DANEPOLA::ELATO, 12},          {&DANEPOLA::FABFARMACEUTYCZNE, 12},
        {&DANEPOLA::FABTABORU, 14},      {&DANEPOLA::STOCZNIE, 15},       {&DANEPOLA::FABODZ, 15},
        {&DANEPOLA::UNIWERSYTETY, 15},   {&DANEPOLA::FABCHEMICZNE, 15},   {&DANEPOLA::FABMEB, 19},
        {&DANEPOLA::FEWIELBLADOW, 19},   {&DANEPOLA::HUTY, 20},           {&DANEPOLA::ELGAZ, 20},
        {&DANEPOLA::RAFINERIE, 20},      {&DANEPOLA::FARMY, 20},          {&DANEPOLA::FEBYDLA, 20},
        {&DANEPOLA::CHLEWY, 20},         {&DANEPOLA::KUZNIE, 20},         {&DANEPOLA::BIORAFINERIE, 22},
        {&DANEPOLA::ZAKRAK, 30},         {&DANEPOLA::ELWEG, 40},          {&DANEPOLA::FABPAPIERU, 42},
    };
    // Ten of a kind make the weight a whole number (0.2 x 10 = 2), so each is checked exactly.
    for (const Weight& w : weights) {
        resetGameState();
        MAPA[9].OSADA = 1;
        MAPA[9].*w.counter = 10;
        EXPECT_EQ(WODAREGIONZAP(9), static_cast<LONGWORD>(roundHalfEven(w.weight * 10))) << "weight " << static_cast<double>(w.weight);
    }
    // Buildings the table does not name add nothing.
    resetGameState();
    MAPA[9].OSADA = 1;
    MAPA[9].ELWIA = MAPA[9].GENERATORY = MAPA[9].MAGPALIWA = MAPA[9].RYNKI = MAPA[9].BANKI = 100;
    MAPA[9].KARCZMY = MAPA[9].SKUPJAGOD = MAPA[9].SPICHLERZE = 100;
    EXPECT_EQ(WODAREGIONZAP(9), 0u);
}

TEST_F(RegionWater, DemandCases) {
    DANEPOLA& r = MAPA[9];
    r.OSADA = 1;
    EXPECT_EQ(WODAREGIONZAP(9), 0u);  // settled, nobody there, nothing built
    r.KOLEJ = 1;
    EXPECT_EQ(WODAREGIONZAP(9), 25u);
    r.KOLEJ = 0;
    r.FABMEB = 3;
    EXPECT_EQ(WODAREGIONZAP(9), 57u);
    r.FABMEB = 0;
    r.FABPAPIERU = 1;
    EXPECT_EQ(WODAREGIONZAP(9), 42u);
    r.FABPAPIERU = 0;
    r.LUDNOSCREGIONU = 1000;
    EXPECT_EQ(WODAREGIONZAP(9), 20u);
    r.LUDNOSCREGIONU = 25;  // 0.5: to even
    EXPECT_EQ(WODAREGIONZAP(9), 0u);
    r.LUDNOSCREGIONU = 75;  // 1.5: to even
    EXPECT_EQ(WODAREGIONZAP(9), 2u);
    r.LUDNOSCREGIONU = 0;
    r.KOPWEGLA = 2;
    r.KOPROPY = 1;  // 4.5: to even
    EXPECT_EQ(WODAREGIONZAP(9), 4u);
    r.OSADA = 0;  // buildings without a settlement need nothing
    r.LUDNOSCREGIONU = 5000;
    EXPECT_EQ(WODAREGIONZAP(9), 0u);
}

TEST_F(RegionWater, BonusCountsCountEverySlotAboveZero) {
    EXPECT_EQ(ILOSCBONUSOWPOLA(9), 0);
    MAPA[9].BONUSY[1] = 1;
    MAPA[9].BONUSY[49] = 1;
    MAPA[9].BONUSY[50] = 2;
    MAPA[9].BONUSY[100] = 1;
    EXPECT_EQ(ILOSCBONUSOWPOLA(9), 4);

    GRANICASWIATA = 12;
    for (int n = 9; n <= 12; ++n) MAPA[n].NRGRACZA = 2;
    MAPA[9].OSADA = 1;
    MAPA[10].OSADA = 0;  // unsettled: does not count
    MAPA[10].BONUSY[3] = 1;
    MAPA[11].OSADA = 1;
    MAPA[11].BONUSY[7] = MAPA[11].BONUSY[8] = 1;
    MAPA[12].OSADA = 1;
    MAPA[12].NRGRACZA = 3;
    MAPA[12].BONUSY[5] = 1;
    EXPECT_EQ(BONUSYCIV(2), 6u);
    EXPECT_EQ(BONUSYCIV(3), 1u);
    EXPECT_EQ(BONUSYCIV(4), 0u);
    MAPA[13].NRGRACZA = 2;  // beyond the world in play
    MAPA[13].OSADA = 1;
    MAPA[13].BONUSY[1] = 1;
    EXPECT_EQ(BONUSYCIV(2), 6u);
}

TEST_F(RegionWater, WorldForestCountsUndiscoveredRegions) {
    GRANICASWIATA = 6;
    EXPECT_EQ(PLUCASWIATA(), 2713u * 618u);
    MAPA[1].TERENLESNY = 100;
    MAPA[6].TERENLESNY = 5;
    MAPA[7].TERENLESNY = 1000;  // not in play
    EXPECT_EQ(PLUCASWIATA(), 2713u * 618u + 105u);
    GRANICASWIATA = 2719;
    EXPECT_EQ(PLUCASWIATA(), 1105u);
}

}  // namespace
