#include <gtest/gtest.h>

#include <cstddef>

#include "console/console.h"
#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

class ElectricityDemand : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        GRANICASWIATA = 20;
        I = 1;
        ROK = 0;  // no growth with the years unless a case asks for it
    }
    void TearDown() override { resetGameState(); }

    // An electrified region of `owner` with `people` inhabitants and nothing else.
    static DANEPOLA& electrified(BYTE owner, INT64 people) {
        DANEPOLA& r = MAPA[5];
        r.NRGRACZA = owner;
        r.OSADA = 1;
        r.ELEKTRYFIKACJA = 1;
        r.LUDNOSCREGIONU = people;
        return r;
    }
};

TEST_F(ElectricityDemand, RailwayRegionOfTheRulesInYearOneAndYear800) {
    DANEPOLA& r = electrified(1, 1);
    r.KOLEJ = 1;
    ROK = 1;
    EXPECT_EQ(PRADREGIONZAP(5), 225u);  // 225.005 x (1 + 1/800) = 225.29
    ROK = 800;
    EXPECT_EQ(PRADREGIONZAP(5), 450u);  // 2 x 225.005
}

TEST_F(ElectricityDemand, NothingWithoutElectrificationOrWithoutPeople) {
    DANEPOLA& r = electrified(1, 1000);
    r.KOLEJ = 1;
    r.HUTY = 50;
    GRACZ[1].LUDNOSC = 1000;
    GRACZ[1].POCIAGI = 500;
    ROK = 10;
    EXPECT_GT(PRADREGIONZAP(5), 0u);
    r.ELEKTRYFIKACJA = 0;
    EXPECT_EQ(PRADREGIONZAP(5), 0u);
    r.ELEKTRYFIKACJA = 1;
    r.LUDNOSCREGIONU = 0;
    EXPECT_EQ(PRADREGIONZAP(5), 0u);
}

// Every weighed counter with 10 of it: 200 people give 1, so the demand is 1 + 10 x weight.
TEST_F(ElectricityDemand, EachWeighedCounter) {
    struct Term {
        const char* name;
        void (*set)(DANEPOLA&);
        LONGWORD demand;
    };
#define TEN(f, w) Term{#f, [](DANEPOLA& r) { r.f = 10; }, static_cast<LONGWORD>(1 + 10 * (w) + 0.5)}
    const Term terms[] = {
        TEN(TARTAKI, 0.5), TEN(WYSYPISKA, 1), TEN(RECYKLING, 1), TEN(KOMISARIATY, 1), TEN(LOTNISKA, 1.2),
        TEN(KOPWEGLA, 1.5), TEN(KOPZELAZA, 1.5), TEN(KOPMIEDZI, 1.5), TEN(KOPMZZ, 1.5), TEN(KOPCYNKU, 1.5),
        TEN(KOPCYNY, 1.5), TEN(KOPOLOWIU, 1.5), TEN(KOPPLATYNY, 1.5), TEN(KOPZLOTA, 1.5), TEN(KOPSREBRA, 1.5),
        TEN(KOPURANU, 1.5), TEN(KOPGAZU, 1.5), TEN(KOPKAMIENI, 1.5), TEN(KOPROPY, 1.5), TEN(FABMEB, 2),
        TEN(NWYSYPISKA, 3), TEN(SZKOLY, 3), TEN(KOWALE, 3), TEN(WINNICE, 4), TEN(FABSAME, 5), TEN(SZPITALE, 5),
        TEN(FABMASZYN, 5), TEN(GOZELNIE, 5), TEN(GOSPODARSTWA, 6), TEN(ELATO2, 7), TEN(FABAGD, 7),
        TEN(BROWARY, 7), TEN(FABELE, 8), TEN(FABKOMP, 9), TEN(FABSAM, 10), TEN(ZAKPRZRYB, 10), TEN(FABODZ, 10),
        TEN(FABWLOKIENNICZE, 10), TEN(ZAKLOT, 10), TEN(PORTYLOTNICZE, 10), TEN(PORTY, 10),
        TEN(FABPROCESOROW, 10), TEN(FABAV, 10), TEN(FABGUM, 11), TEN(FEKOZ, 11), TEN(FEOWIEC, 11),
        TEN(FEOSLOW, 11), TEN(STADLINY, 11), TEN(FERENIFEROW, 11), TEN(FESTRUSI, 11), TEN(FEDROBIU, 11),
        TEN(FELAM, 11), TEN(ELATO, 12), TEN(FABFARMACEUTYCZNE, 12), TEN(FABCHEMICZNE, 13), TEN(STOCZNIE, 15),
        TEN(ELWEG, 15), TEN(UNIWERSYTETY, 15), TEN(FEWIELBLADOW, 19), TEN(HUTY, 20), TEN(ELGAZ, 20),
        TEN(RAFINERIE, 20), TEN(FARMY, 20), TEN(FABPAPIERU, 20), TEN(FEBYDLA, 20), TEN(CHLEWY, 20),
        TEN(KUZNIE, 20), TEN(ZAKRAK, 30),
        Term{"KOLEJ", [](DANEPOLA& r) { r.KOLEJ = 1; }, 226},
    };
#undef TEN
    for (const Term& t : terms) {
        resetGameState();
        I = 1;
        t.set(electrified(1, 200));
        EXPECT_EQ(PRADREGIONZAP(5), t.demand) << t.name;
    }
    // Counters the table leaves out: castles, parks, hotels, churches, plantations, other plants.
    resetGameState();
    I = 1;
    DANEPOLA& r = electrified(1, 200);
    r.ZAMKI = r.PARKI = r.HOTELE = r.KOSCIOLY = r.PLAKAWY = r.ELWIA = r.GENERATORY = r.ELJADROWE = 100;
    EXPECT_EQ(PRADREGIONZAP(5), 1u);
}

TEST_F(ElectricityDemand, TrainsAndElectricCarsAreTheOwnersShareEcologyAndYearTheCurrentPlayers) {
    // A region of player 2 (or of the last player, 6) seen in player 1's turn: it holds a tenth
    // of its owner's people.
    for (BYTE owner : {2, 6}) {
        SCOPED_TRACE(int(owner));
        SetUp();
        LICZBAGRACZY = 6;
        electrified(owner, 100);        // 0.5
        GRACZ[owner].LUDNOSC = 1000;
        GRACZ[owner].POCIAGI = 50;          // 5
        GRACZ[owner].SAMELEKTRYCZNE = 30;   // 3
        GRACZ[1].LUDNOSC = 100;             // the current player's fleets would give 500 + 400
        GRACZ[1].POCIAGI = 500;
        GRACZ[1].SAMELEKTRYCZNE = 400;
        GRACZ[1].EKOLOGIA = 0;              // the current player's ecology: x (1 + 800/800)
        GRACZ[owner].EKOLOGIA = 800;        // the owner's would give x (1 + 800/1600)
        ROK = 800;
        EXPECT_EQ(PRADREGIONZAP(5), 17u);  // 8.5 x 2
        ROK = 0;
        EXPECT_EQ(PRADREGIONZAP(5), 8u);   // 8.5, halves to even
    }
}

TEST_F(ElectricityDemand, AnOwnerWithoutPeopleGivesNoShareAndNoDivisionByZero) {
    DANEPOLA& r = electrified(2, 1000);  // 5
    GRACZ[2].LUDNOSC = 0;
    GRACZ[2].POCIAGI = 100;
    GRACZ[2].SAMELEKTRYCZNE = 100;
    r.TARTAKI = 1;  // 0.5
    EXPECT_EQ(PRADREGIONZAP(5), 6u);  // 5.5 to even
}

TEST_F(ElectricityDemand, RoundsHalvesToEven) {
    DANEPOLA& r = electrified(1, 50);  // 0.25
    ROK = 800;                          // doubles
    r.TARTAKI = 2;                      // 1: 1.25 x 2 = 2.5
    EXPECT_EQ(PRADREGIONZAP(5), 2u);
    r.LUDNOSCREGIONU = 150;             // 1.75 x 2 = 3.5
    EXPECT_EQ(PRADREGIONZAP(5), 4u);
}

// P = 1 + 1.2 x 9 = 11.8 is kept as a 64-bit real, 11.8000000000000007; x 2.5 it lies just above
// 29.5. Forming 1.2 and 0.005 as 64-bit constants instead ends just below 29.5.
TEST_F(ElectricityDemand, ExtendedPrecisionAndTheStoredSum) {
    DANEPOLA& r = electrified(1, 200);
    r.LOTNISKA = 9;
    ROK = 1200;
    EXPECT_EQ(PRADREGIONZAP(5), 30u);
    const double withDoubles = 0.005 * 200 + 1.2 * 9;
    EXPECT_EQ(roundHalfEven(withDoubles * 1200.0L / 800.0L + withDoubles), 29);
}

TEST_F(ElectricityDemand, SaturatesAtTheLongwordLimit) {
    DANEPOLA& r = electrified(1, 1000000000000LL);
    GRACZ[1].LUDNOSC = 1000000000000LL;
    ROK = 4000000000u;
    (void)r;
    EXPECT_EQ(PRADREGIONZAP(5), 4294967295u);
}

}  // namespace
