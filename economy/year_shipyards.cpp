// Shipyards: the nation's wood and metals become ships. The nation's count of main inventions
// picks the type; the most advanced type also needs an electrified region. Stocks are the
// nation's, so the yards of lower-numbered regions are served first.
#include "console/console.h"
#include "economy/year_stocks.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"


namespace {

QWORD roundedCount(long double x) { return static_cast<QWORD>(roundHalfEven(x)); }

void buildGalleys(DANEGRACZA& g, WORD S, long double PROCENT) {
    if (g.DREWNO >= 5ull * S) {
        g.DREWNO -= 5ull * S;
        grow(g.ROZWOJ, 1.0L + roundHalfEven(S * PROCENT));
        grow(g.STATKIGALERY, roundedCount(1.5L * S));
    } else {
        // Yards short of wood burn through what there is and launch nothing.
        g.DREWNO = 0;
    }
}

void buildSailingShips(DANEGRACZA& g, WORD S, long double PROCENT) {
    const QWORD wood = 5ull * S;
    if (g.DREWNO >= wood && g.ZELAZO >= S) {
        g.DREWNO -= wood;
        takeIntoUse(g.ZELAZO, g.ZELAZOGOSP, S);
        grow(g.ROZWOJ, 1.0L + roundHalfEven(1.1L * S * PROCENT));
        grow(g.STATKIZAGLOWCE, S);
    } else if (g.DREWNO >= wood) {
        g.DREWNO -= wood;
        takeIntoUse(g.ZELAZO, g.ZELAZOGOSP, g.ZELAZO);
    } else {
        g.DREWNO = 0;
        takeOrUseUp(g.ZELAZO, g.ZELAZOGOSP, S);
    }
}

void buildSteamships(DANEGRACZA& g, WORD S) {
    const QWORD wood = 2ull * S;
    const QWORD iron = 3ull * S;
    if (g.DREWNO >= wood && g.ZELAZO >= iron) {
        takeIntoUse(g.ZELAZO, g.ZELAZOGOSP, iron);
        g.DREWNO -= wood;
        grow(g.ROZWOJ, 1.0L + roundHalfEven(1.2L * S));
        grow(g.STATKIPAROWCE, S);
    } else if (g.DREWNO >= wood) {
        g.DREWNO -= wood;
        takeIntoUse(g.ZELAZO, g.ZELAZOGOSP, g.ZELAZO);
    } else {
        g.DREWNO = 0;
        takeOrUseUp(g.ZELAZO, g.ZELAZOGOSP, iron);
    }
}

void buildModernShips(DANEGRACZA& g, WORD S, long double E, long double F) {
    const QWORD iron = 5ull * S;
    if (g.ZELAZO >= iron && g.MIEDZ >= S && g.CYNA >= S && g.OLOW >= S && g.CYNK >= S && g.MZZ >= S) {
        // A full build takes one unit of each alloy metal, whatever the number of yards.
        takeIntoUse(g.CYNA, g.CYNAGOSP, 1);
        takeIntoUse(g.CYNK, g.CYNKGOSP, 1);
        takeIntoUse(g.MIEDZ, g.MIEDZGOSP, 1);
        takeIntoUse(g.OLOW, g.OLOWGOSP, 1);
        takeIntoUse(g.MZZ, g.MZZGOSP, 1);
        grow(g.ZELAZOGOSP, 5);
        g.ZELAZO -= iron;
        grow(g.ROZWOJ, 1.0L + roundHalfEven(1.23L * S * E * F));
        grow(g.STATKINOWOCZESNE, S);
        return;
    }
    // Short of a metal, the yards still work with what they have and launch ships of a
    // type left to chance.
    if (g.DREWNO > 4) {
        takeOrUseUp(g.ZELAZO, g.ZELAZOGOSP, iron);
        takeOrUseUp(g.MIEDZ, g.MIEDZGOSP, S);
        takeOrUseUp(g.CYNA, g.CYNAGOSP, S);
        takeOrUseUp(g.CYNK, g.CYNKGOSP, S);
        takeOrUseUp(g.OLOW, g.OLOWGOSP, S);
        takeOrUseUp(g.MZZ, g.MZZGOSP, S);
    }
    g.DREWNO = g.DREWNO >= 4 ? g.DREWNO - 4 : 0;
    grow(g.ROZWOJ, static_cast<long double>(roundHalfEven(0.23L * S * E * F)));
    switch (randomBelow(5)) {
        case 0: grow(g.STATKINOWOCZESNE, roundedCount(0.8L * S)); break;
        case 1: grow(g.STATKIZAGLOWCE, roundedCount(0.6L * S)); break;
        default: grow(g.STATKIPAROWCE, roundedCount(0.6L * S)); break;
    }
}

}  // namespace

void shipyardStage(YearContext& y, WORD C) {
    DANEPOLA& region = MAPA[C];
    DANEGRACZA& g = GRACZ[I];
    const WORD S = region.STOCZNIE;
    if (S == 0) return;
    grow(region.ZANPOWIETRZA, 7.4L * S);
    const WORD W = g.WYNALAZEKGLOWNY;
    if (W < 20) {
        buildGalleys(g, S, y.PROCENT);
    } else if (W < 40) {
        buildSailingShips(g, S, y.PROCENT);
    } else if (W < 60 || region.ELEKTRYFIKACJA == 0) {
        buildSteamships(g, S);
    } else {
        buildModernShips(g, S, y.PROCENTENRG, y.PROCENTPALIWA);
    }
}
