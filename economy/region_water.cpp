// Region water supply and demand, natural bonus counts and the world's forest.
#include <limits>

#include "console/console.h"
#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

constexpr WORD kWorldRegions = 2719;
constexpr LONGWORD kUndiscoveredForest = 618;

// A non-negative real rounded to a LONGWORD, halves to even; beyond the range it saturates.
LONGWORD roundToLongword(long double v) {
    if (!(v > 0)) return 0;
    if (v >= 4294967295.0L) return std::numeric_limits<LONGWORD>::max();
    return static_cast<LONGWORD>(roundHalfEven(v));
}

}  // namespace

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
    const long double mines = static_cast<long double>(m.KOPWEGLA) + m.KOPZELAZA + m.KOPMIEDZI + m.KOPMZZ +
                              m.KOPCYNKU + m.KOPCYNY + m.KOPOLOWIU + m.KOPPLATYNY + m.KOPZLOTA +
                              m.KOPSREBRA + m.KOPURANU + m.KOPGAZU + m.KOPKAMIENI + m.KOPROPY;
    long double D = 0.02L * m.LUDNOSCREGIONU;
    D += 0.2L * m.KOSCIOLY;
    D += 0.5L * m.TARTAKI;
    D += 0.6L * m.KLASZTORY;
    D += 0.8L * m.KATEDRY;
    D += 1.0L * m.WYSYPISKA + 1.0L * m.RECYKLING + 1.0L * m.KOMISARIATY;
    D += 1.2L * m.LOTNISKA;
    D += 1.5L * mines;
    D += 2.2L * m.PLAOLIWEK;
    D += 3.0L * m.NWYSYPISKA + 3.0L * m.SZKOLY + 3.0L * m.KOWALE;
    D += 3.2L * m.PARKI;
    D += 4.0L * m.WINNICE;
    D += 4.3L * m.STADIONY;
    D += 5.0L * m.FABSAME + 5.0L * m.SZPITALE + 5.0L * m.FABMASZYN + 5.0L * m.GOZELNIE +
         5.0L * m.PLATYTONIU + 5.0L * m.PLAKAWY;
    D += 5.5L * m.REMIZY + 5.5L * m.WMIASTECZKA;
    D += 6.0L * m.GOSPODARSTWA + 6.0L * m.PLAHERBATY + 6.0L * m.HOTELE;
    D += 6.5L * m.PLAKAKAO;
    D += 7.0L * m.ELATO2 + 7.0L * m.FABAGD + 7.0L * m.BROWARY + 7.0L * m.PLATRZCINY;
    D += 8.0L * m.FABELE + 8.0L * m.PLACYTRUSOW + 8.0L * m.PLABAWELNY;
    D += 9.0L * m.FABKOMP + 9.0L * m.PLAKAUCZUKU;
    D += 10.0L * m.FABSAM + 10.0L * m.ZAKPRZRYB + 10.0L * m.FABWLOKIENNICZE + 10.0L * m.ZAKLOT +
         10.0L * m.PORTYLOTNICZE + 10.0L * m.PORTY + 10.0L * m.FABPROCESOROW + 10.0L * m.FABAV +
         10.0L * m.GAZOWNIE;
    D += 11.0L * m.FABGUM + 11.0L * m.ZAMKI + 11.0L * m.PLABANANOW + 11.0L * m.FEKOZ + 11.0L * m.FEOWIEC +
         11.0L * m.FEOSLOW + 11.0L * m.STADLINY + 11.0L * m.FERENIFEROW + 11.0L * m.FESTRUSI +
         11.0L * m.FEDROBIU + 11.0L * m.FELAM;
    D += 12.0L * m.ELATO + 12.0L * m.FABFARMACEUTYCZNE;
    D += 14.0L * m.FABTABORU;
    D += 15.0L * m.STOCZNIE + 15.0L * m.FABODZ + 15.0L * m.UNIWERSYTETY + 15.0L * m.FABCHEMICZNE;
    D += 19.0L * m.FABMEB + 19.0L * m.FEWIELBLADOW;
    D += 20.0L * m.HUTY + 20.0L * m.ELGAZ + 20.0L * m.RAFINERIE + 20.0L * m.FARMY + 20.0L * m.FEBYDLA +
         20.0L * m.CHLEWY + 20.0L * m.KUZNIE;
    D += 22.0L * m.BIORAFINERIE;
    D += 25.0L * m.KOLEJ;
    D += 30.0L * m.ZAKRAK;
    D += 40.0L * m.ELWEG;
    D += 42.0L * m.FABPAPIERU;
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
