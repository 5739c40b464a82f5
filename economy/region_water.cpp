// Region water supply and demand, natural bonus counts and the world's forest.
#include <limits>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/weight_table.h"
#include "shell/game_state.h"

namespace {

constexpr WORD kWorldRegions = 2719;
constexpr LONGWORD kUndiscoveredForest = 618;

constexpr BYTE kMines = 1;  // the fourteen mines are added up, then weighed

constexpr WeightRow kWaterDemand[] = {
    ZT_TIMES(KOSCIOLY, 0.2L),
    ZT_TIMES(TARTAKI, 0.5L),
    ZT_TIMES(KLASZTORY, 0.6L),
    ZT_TIMES(KATEDRY, 0.8L),
    ZT_TIMES(WYSYPISKA, 1.0L),
    ZT_TIMES(RECYKLING, 1.0L),
    ZT_TIMES(KOMISARIATY, 1.0L),
    ZT_TIMES(LOTNISKA, 1.2L),
    ZT_GROUP(kMines, KOPWEGLA, 1.5L),
    ZT_GROUP(kMines, KOPZELAZA, 1.5L),
    ZT_GROUP(kMines, KOPMIEDZI, 1.5L),
    ZT_GROUP(kMines, KOPMZZ, 1.5L),
    ZT_GROUP(kMines, KOPCYNKU, 1.5L),
    ZT_GROUP(kMines, KOPCYNY, 1.5L),
    ZT_GROUP(kMines, KOPOLOWIU, 1.5L),
    ZT_GROUP(kMines, KOPPLATYNY, 1.5L),
    ZT_GROUP(kMines, KOPZLOTA, 1.5L),
    ZT_GROUP(kMines, KOPSREBRA, 1.5L),
    ZT_GROUP(kMines, KOPURANU, 1.5L),
    ZT_GROUP(kMines, KOPGAZU, 1.5L),
    ZT_GROUP(kMines, KOPKAMIENI, 1.5L),
    ZT_GROUP(kMines, KOPROPY, 1.5L),
    ZT_TIMES(PLAOLIWEK, 2.2L),
    ZT_TIMES(NWYSYPISKA, 3.0L),
    ZT_TIMES(SZKOLY, 3.0L),
    ZT_TIMES(KOWALE, 3.0L),
    ZT_TIMES(PARKI, 3.2L),
    ZT_TIMES(WINNICE, 4.0L),
    ZT_TIMES(STADIONY, 4.3L),
    ZT_TIMES(FABSAME, 5.0L),
    ZT_TIMES(SZPITALE, 5.0L),
    ZT_TIMES(FABMASZYN, 5.0L),
    ZT_TIMES(GOZELNIE, 5.0L),
    ZT_TIMES(PLATYTONIU, 5.0L),
    ZT_TIMES(PLAKAWY, 5.0L),
    ZT_TIMES(REMIZY, 5.5L),
    ZT_TIMES(WMIASTECZKA, 5.5L),
    ZT_TIMES(GOSPODARSTWA, 6.0L),
    ZT_TIMES(PLAHERBATY, 6.0L),
    ZT_TIMES(HOTELE, 6.0L),
    ZT_TIMES(PLAKAKAO, 6.5L),
    ZT_TIMES(ELATO2, 7.0L),
    ZT_TIMES(FABAGD, 7.0L),
    ZT_TIMES(BROWARY, 7.0L),
    ZT_TIMES(PLATRZCINY, 7.0L),
    ZT_TIMES(FABELE, 8.0L),
    ZT_TIMES(PLACYTRUSOW, 8.0L),
    ZT_TIMES(PLABAWELNY, 8.0L),
    ZT_TIMES(FABKOMP, 9.0L),
    ZT_TIMES(PLAKAUCZUKU, 9.0L),
    ZT_TIMES(FABSAM, 10.0L),
    ZT_TIMES(ZAKPRZRYB, 10.0L),
    ZT_TIMES(FABWLOKIENNICZE, 10.0L),
    ZT_TIMES(ZAKLOT, 10.0L),
    ZT_TIMES(PORTYLOTNICZE, 10.0L),
    ZT_TIMES(PORTY, 10.0L),
    ZT_TIMES(FABPROCESOROW, 10.0L),
    ZT_TIMES(FABAV, 10.0L),
    ZT_TIMES(GAZOWNIE, 10.0L),
    ZT_TIMES(FABGUM, 11.0L),
    ZT_TIMES(ZAMKI, 11.0L),
    ZT_TIMES(PLABANANOW, 11.0L),
    ZT_TIMES(FEKOZ, 11.0L),
    ZT_TIMES(FEOWIEC, 11.0L),
    ZT_TIMES(FEOSLOW, 11.0L),
    ZT_TIMES(STADLINY, 11.0L),
    ZT_TIMES(FERENIFEROW, 11.0L),
    ZT_TIMES(FESTRUSI, 11.0L),
    ZT_TIMES(FEDROBIU, 11.0L),
    ZT_TIMES(FELAM, 11.0L),
    ZT_TIMES(ELATO, 12.0L),
    ZT_TIMES(FABFARMACEUTYCZNE, 12.0L),
    ZT_TIMES(FABTABORU, 14.0L),
    ZT_TIMES(STOCZNIE, 15.0L),
    ZT_TIMES(FABODZ, 15.0L),
    ZT_TIMES(UNIWERSYTETY, 15.0L),
    ZT_TIMES(FABCHEMICZNE, 15.0L),
    ZT_TIMES(FABMEB, 19.0L),
    ZT_TIMES(FEWIELBLADOW, 19.0L),
    ZT_TIMES(HUTY, 20.0L),
    ZT_TIMES(ELGAZ, 20.0L),
    ZT_TIMES(RAFINERIE, 20.0L),
    ZT_TIMES(FARMY, 20.0L),
    ZT_TIMES(FEBYDLA, 20.0L),
    ZT_TIMES(CHLEWY, 20.0L),
    ZT_TIMES(KUZNIE, 20.0L),
    ZT_TIMES(BIORAFINERIE, 22.0L),
    ZT_TIMES(KOLEJ, 25.0L),
    ZT_TIMES(ZAKRAK, 30.0L),
    ZT_TIMES(ELWEG, 40.0L),
    ZT_TIMES(FABPAPIERU, 42.0L),
};

}  // namespace

std::span<const WeightRow> waterDemandWeights() { return kWaterDemand; }

LONGWORD WODAREGION(WORD NRM) {
    const DANEPOLA& region = MAPA[NRM];
    // Added up once per area unit in a 64-bit real, which rounds at every step: a single
    // product would round differently.
    double W = 0;
    for (int unit = 1; unit <= region.OBSZARREGIONU; ++unit) W = W + region.WODAPOLA;
    const long double w = W;
    return roundToLongword(w + w * 0.05L * region.AKWEDUKTY + w * 0.15L * region.OCZYSZCZALNIE);
}

LONGWORD WODAREGIONZAP(WORD NRM) {
    const DANEPOLA& m = MAPA[NRM];
    long double D = addWeighted(0.02L * m.LUDNOSCREGIONU, m, kWaterDemand);
    if (m.OSADA < 1) D = 0;
    return roundToLongword(D);
}

BYTE ILOSCBONUSOWPOLA(WORD NRM) {
    BYTE count = 0;
    for (int k = 1; k <= 100; ++k)
        if (MAPA[NRM].BONUSY[k] > 0) ++count;
    return count;
}

QWORD BONUSYCIV(BYTE KTOREJ) {
    QWORD total = 0;
    for (int n = 1; n <= GRANICASWIATA; ++n)
        if (MAPA[n].NRGRACZA == KTOREJ && MAPA[n].OSADA > 0) total += ILOSCBONUSOWPOLA(static_cast<WORD>(n));
    return total;
}

LONGWORD PLUCASWIATA() {
    QWORD F = 0;
    for (int n = 1; n <= GRANICASWIATA; ++n) F += MAPA[n].TERENLESNY;
    if (GRANICASWIATA < kWorldRegions) F += static_cast<QWORD>(kWorldRegions - GRANICASWIATA) * kUndiscoveredForest;
    return F > std::numeric_limits<LONGWORD>::max() ? std::numeric_limits<LONGWORD>::max()
                                                    : static_cast<LONGWORD>(F);
}
