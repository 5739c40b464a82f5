#include <gtest/gtest.h>

#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

class RegionGarbage : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        GRANICASWIATA = 20;
        I = 1;
    }
    void TearDown() override { resetGameState(); }
};

TEST_F(RegionGarbage, AnEmptyRegionOnlyDecays) {
    OGARNIJSMIECI(7);
    EXPECT_EQ(MAPA[7].SMIECI, 0.0);
    MAPA[7].SMIECI = 100;
    OGARNIJSMIECI(7);
    EXPECT_EQ(MAPA[7].SMIECI, 99.0);
}

// People, the economy, buildings and flags add; decay, ecology and recycling take away. The
// levels are the current player's, here not the region's owner.
TEST_F(RegionGarbage, EveryStepInOrderWithTheCurrentPlayersLevels) {
    DANEPOLA& r = MAPA[7];
    r.NRGRACZA = 2;
    r.LUDNOSCREGIONU = 1000;        // 20
    GRACZ[1].MINISTERGOSPODARKI = 997;  // + 997 / 997 x 1000
    r.HUTY = 1;                     // + 7
    r.DROGI = 1;                    // + 0.08: 1027.08, less 1 % = 1016.8092
    GRACZ[1].EKOLOGIA = 10;         // - 17
    r.RECYKLING = 2;                // - 50
    GRACZ[2].MINISTERGOSPODARKI = 0;
    GRACZ[2].EKOLOGIA = 0;
    OGARNIJSMIECI(7);
    EXPECT_NEAR(r.SMIECI, 949.8092, 1e-9);
}

TEST_F(RegionGarbage, LandfillsWorkOnWhatTheStepBeforeLeft) {
    DANEPOLA& r = MAPA[7];
    r.SMIECI = 1000;   // 990 after decay
    r.WYSYPISKA = 150;  // 990 - 1.5 x 990 = -495
    r.NWYSYPISKA = 60;  // -495 - 1.2 x -495 = 99
    OGARNIJSMIECI(7);
    EXPECT_EQ(r.SMIECI, 99.0);

    r.SMIECI = 1000;
    r.WYSYPISKA = 100;  // the whole remainder
    r.NWYSYPISKA = 0;
    OGARNIJSMIECI(7);
    EXPECT_EQ(r.SMIECI, 0.0);

    r.SMIECI = 100;
    r.WYSYPISKA = 0;
    GRACZ[1].EKOLOGIA = 100;  // 99 - 170 < 0, floored at the end
    OGARNIJSMIECI(7);
    EXPECT_EQ(r.SMIECI, 0.0);
}

// One inhabitant and one school: 0.02 + 0.1 = 0.12 kept as a 64-bit real, then less 1 % in
// extended precision, kept again. Keeping it in extended precision throughout, or using
// 64-bit constants, ends one unit of the last place higher.
TEST_F(RegionGarbage, EachStepIsStoredAsA64BitReal) {
    DANEPOLA& r = MAPA[7];
    r.LUDNOSCREGIONU = 1;
    r.SZKOLY = 1;
    OGARNIJSMIECI(7);
    double s = 0;
    s = static_cast<double>(s + 0.02L * 1);
    s = static_cast<double>(s + 0.1L * 1);
    s = static_cast<double>(s - 0.01L * s);
    EXPECT_EQ(r.SMIECI, s);
    EXPECT_EQ(r.SMIECI, 0.11879999999999999);
    EXPECT_NE(r.SMIECI, (0.02 + 0.1) * 0.99);
    EXPECT_NE(r.SMIECI, static_cast<double>((0.02L + 0.1L) - 0.01L * (0.02L + 0.1L)));
}

// Every weighed counter: 100 of a building (1 of a flag) on an empty region, less 1 %.
TEST_F(RegionGarbage, EachWeighedCounter) {
    struct Term {
        const char* name;
        void (*set)(DANEPOLA&);
        double added;
    };
#define HUNDRED(f, w) Term{#f, [](DANEPOLA& r) { r.f = 100; }, 100 * (w)}
#define FLAG(f, w) Term{#f, [](DANEPOLA& r) { r.f = 1; }, (w)}
    const Term terms[] = {
        HUNDRED(SADY, 0.01), HUNDRED(SKUPJAGOD, 0.01), HUNDRED(TRAPERZY, 0.01), HUNDRED(PKTWIDOKOWE, 0.01),
        HUNDRED(ELPLYWOWE, 0.01), HUNDRED(ELWIATROWEMORSKIE, 0.01), HUNDRED(TOTEMY, 0.01),
        HUNDRED(KAPLICE, 0.01), HUNDRED(POMNIKI, 0.01), HUNDRED(PARKI, 0.01), HUNDRED(LESNICZOWKI, 0.01),
        HUNDRED(MYSLIWI, 0.02), HUNDRED(BIBLIOTEKI, 0.02), HUNDRED(MUZEA, 0.02), HUNDRED(SKUPJEDWABNIKOW, 0.03),
        HUNDRED(SKUPBARWNIKOW, 0.04), HUNDRED(SKUPGRZYBOW, 0.05), HUNDRED(DOMYARTYSTY, 0.05),
        HUNDRED(KOSCIOLY, 0.05), HUNDRED(JUBILERZY, 0.06), HUNDRED(FERENIFEROW, 0.06), FLAG(DROGI, 0.08),
        HUNDRED(KATEDRY, 0.09), HUNDRED(STADLINY, 0.1), HUNDRED(SZKOLY, 0.1), HUNDRED(PLAOLIWEK, 0.1),
        HUNDRED(PLAKAKAO, 0.1), HUNDRED(PLACYTRUSOW, 0.1), HUNDRED(PLABAWELNY, 0.1), HUNDRED(PLABANANOW, 0.1),
        HUNDRED(PLAHERBATY, 0.1), HUNDRED(WINNICE, 0.1), HUNDRED(STOLARZE, 0.1), HUNDRED(SKUPKADZIDEL, 0.1),
        HUNDRED(SKUPPRZYPRAW, 0.1), HUNDRED(MAGODPADOW, 0.1), HUNDRED(ELWIA, 0.1), HUNDRED(ELSLO, 0.1),
        HUNDRED(ELATO2, 0.1), HUNDRED(ELJADROWE, 0.1), HUNDRED(GENERATORY, 0.1), HUNDRED(KUZNIE, 0.1),
        HUNDRED(KLASZTORY, 0.1), HUNDRED(TEATRY, 0.1), HUNDRED(BROWARY, 0.1), HUNDRED(BANKI, 0.1),
        HUNDRED(HOTELE, 0.1), FLAG(GIELDA, 0.1), HUNDRED(KOMISARIATY, 0.1), HUNDRED(REMIZY, 0.1),
        HUNDRED(GSADU, 0.1), HUNDRED(FESTRUSI, 0.11), HUNDRED(PLATRZCINY, 0.12), HUNDRED(FEOSLOW, 0.12),
        HUNDRED(GOZELNIE, 0.12), HUNDRED(KARCZMY, 0.12), HUNDRED(FEWIELBLADOW, 0.15),
        HUNDRED(SPICHLERZE, 0.15), HUNDRED(TARTAKI, 0.15), HUNDRED(KOWALE, 0.17), HUNDRED(FELAM, 0.17),
        HUNDRED(FEKOZ, 0.18), HUNDRED(CHLEWY, 0.19), HUNDRED(PLATYTONIU, 0.2), HUNDRED(PLAKAUCZUKU, 0.2),
        HUNDRED(MAGPALIWA, 0.2), HUNDRED(GOSPODARSTWA, 0.2), HUNDRED(RYNKI, 0.2), HUNDRED(KOPWEGLA, 0.2),
        HUNDRED(KOPMIEDZI, 0.2), HUNDRED(KOPCYNY, 0.2), HUNDRED(KOPPLATYNY, 0.2), HUNDRED(KOPZLOTA, 0.2),
        HUNDRED(KOPKAMIENI, 0.2), HUNDRED(KOPCYNKU, 0.2), HUNDRED(KOPSREBRA, 0.2), HUNDRED(KOPGAZU, 0.2),
        HUNDRED(FEOWIEC, 0.22), HUNDRED(KOPZELAZA, 0.22), HUNDRED(FEBYDLA, 0.24), HUNDRED(ELGAZ, 0.25),
        HUNDRED(FARMY, 0.25), HUNDRED(PLAKAWY, 0.3), HUNDRED(ELWOD, 0.3), HUNDRED(ELPALIW, 0.3),
        HUNDRED(KOPOLOWIU, 0.3), HUNDRED(KOPMZZ, 0.3), HUNDRED(PRZYSTANRYBACKA, 0.4), HUNDRED(KOPROPY, 0.4),
        HUNDRED(FEDROBIU, 0.45), HUNDRED(ELATO, 0.75), HUNDRED(FABWDRZEWNEGO, 1), FLAG(ELEKTRYFIKACJA, 1),
        FLAG(KANALIZACJA, 1), FLAG(METRO, 1), FLAG(KMIEJSKA, 1), HUNDRED(UNIWERSYTETY, 1),
        HUNDRED(FABPROCESOROW, 1), HUNDRED(FABMEB, 1), HUNDRED(FABODZ, 1), HUNDRED(BIORAFINERIE, 1),
        HUNDRED(WMIASTECZKA, 1), HUNDRED(FABELE, 1), HUNDRED(FABAV, 1), HUNDRED(ZAMKI, 1),
        HUNDRED(OCZYSZCZALNIE, 1.1), HUNDRED(STADIONY, 1.5), HUNDRED(RAFINERIE, 1.6), HUNDRED(FABTABORU, 1.7),
        HUNDRED(FABPAPIERU, 2), FLAG(AUTOSTRADY, 2), HUNDRED(FORTY, 2), HUNDRED(LOTNISKA, 2),
        HUNDRED(GAZOWNIE, 2), HUNDRED(FABGUM, 2.4), HUNDRED(KOSZARY, 3), HUNDRED(FABWLOKIENNICZE, 3),
        HUNDRED(FABKOMP, 3), HUNDRED(FABFARMACEUTYCZNE, 3), HUNDRED(SZPITALE, 4), HUNDRED(PORTYLOTNICZE, 4),
        HUNDRED(FABAGD, 4.5), HUNDRED(ZAKRAK, 5), HUNDRED(ELWEG, 5), HUNDRED(FABSAM, 5), HUNDRED(FABMASZYN, 5),
        HUNDRED(FABCHEMICZNE, 6), HUNDRED(ZAKLOT, 6), HUNDRED(HUTY, 7), HUNDRED(STOCZNIE, 10), HUNDRED(PORTY, 15),
    };
#undef HUNDRED
#undef FLAG
    EXPECT_EQ(std::size(terms), 131u);
    for (const Term& t : terms) {
        resetGameState();
        I = 1;
        t.set(MAPA[7]);
        OGARNIJSMIECI(7);
        EXPECT_NEAR(MAPA[7].SMIECI, t.added * 0.99, 1e-9) << t.name;
    }
    // Counters that add nothing here (landfills and recycling take away; they are tested above).
    resetGameState();
    I = 1;
    MAPA[7].KOPURANU = MAPA[7].KOLEJ = 1;
    MAPA[7].KOPURANU = 100;
    MAPA[7].ELPLA = MAPA[7].ELKWA = MAPA[7].AKWEDUKTY = MAPA[7].FABGUMY = 100;
    OGARNIJSMIECI(7);
    EXPECT_EQ(MAPA[7].SMIECI, 0.0);
}

}  // namespace
