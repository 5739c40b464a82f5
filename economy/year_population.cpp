// Stages 5 and 7 of a nation's year for an own settled region: births and deaths, the support of
// a dwindling capital, a region dying out with what follows for the nation, and the staffing
// ratio that scales the region's later output.
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/region_formulas.h"
#include "economy/year_food.h"
#include "economy/year_stages.h"
#include "economy/year_stocks.h"
#include "shell/event_report.h"
#include "shell/game_state.h"

namespace {

constexpr INT64 kPeopleTop = std::numeric_limits<INT64>::max();

INT64 asPeople(QWORD n) { return n > static_cast<QWORD>(kPeopleTop) ? kPeopleTop : static_cast<INT64>(n); }

// n + born - died, held within INT64 like the stocks: the counts a load lets in are far below
// its top, but what grows from them over the years and the regions is not.
INT64 afterBirthsAndDeaths(INT64 n, QWORD born, QWORD died) {
    INT64 v = n;
    if (born >= died) {
        grow(v, asPeople(born - died));
        return v;
    }
    const INT64 loss = asPeople(died - born);
    return v < std::numeric_limits<INT64>::min() + loss ? std::numeric_limits<INT64>::min() : v - loss;
}

void lowerBirths(YearContext& y) {
    if (y.BONUSURODZEN > 0) --y.BONUSURODZEN;
}
void raise(BYTE& modifier, int by) {
    modifier = static_cast<BYTE>(modifier + by > 255 ? 255 : modifier + by);
}

// A band whose ends meet or cross would never take a draw: it is widened upwards.
void keepBandOpen(double low, double& high) {
    if (low >= high) high = static_cast<double>(low + 0.05L);
}

QWORD birthsOf(const YearContext& y, const DANEPOLA& r, double health, double happiness) {
    const DANEGRACZA& player = GRACZ[I];
    const double MODU = player.CCK > 0 ? static_cast<double>(player.CCK / 100.0L) : static_cast<double>(1.0L / 120.0L);
    const double PRLOW = static_cast<double>(y.BONUSURODZEN / 219.0L + MODU + 0.0733L);
    double PRHIGH = static_cast<double>(y.BONUSURODZEN / 194.0L + MODU + 0.1423L);
    keepBandOpen(PRLOW, PRHIGH);
    const double PRUR = drawWithin(PRLOW, PRHIGH);
    const long double U = r.LUDNOSCREGIONU * static_cast<long double>(PRUR);

    double PRMED = static_cast<double>(health / 125.0L);
    if (PRMED > 0.75) PRMED = static_cast<double>(0.751L);
    double PRSZCZ = happiness > 0 ? static_cast<double>(happiness / 312.0L) : 0.0;
    if (PRSZCZ > 0.75) PRSZCZ = static_cast<double>(0.751L);
    return roundToQword(PRMED * U + U + PRSZCZ * U);
}

QWORD deathsOf(const YearContext& y, const DANEPOLA& r, double health, double happiness) {
    double PRLOW = static_cast<double>(y.BONUSZMARLI / 118.0L + 0.08L);
    double PRHIGH = static_cast<double>(y.BONUSZMARLI / 108.0L + 0.16L);
    if (PRLOW >= 1) PRLOW = static_cast<double>(0.8L);
    if (PRHIGH >= 1) PRHIGH = static_cast<double>(0.93L);
    keepBandOpen(PRLOW, PRHIGH);
    const double PRZMR = drawWithin(PRLOW, PRHIGH);
    const long double V = r.LUDNOSCREGIONU * static_cast<long double>(PRZMR);

    double PRMED = static_cast<double>(health / 500.0L);
    if (PRMED > 0.65) PRMED = static_cast<double>(0.6L);
    double PRSZCZ;
    if (happiness > 0) {
        PRSZCZ = static_cast<double>(happiness / 750.0L);
    } else {
        PRSZCZ = static_cast<double>(happiness / 1000.0L);
        if (PRSZCZ < -0.6) PRSZCZ = static_cast<double>(-0.62L);
    }
    if (PRSZCZ > 0.2) PRSZCZ = static_cast<double>(0.2L);
    if (PRSZCZ > 0) return roundToQword(V - PRMED * V + PRSZCZ * V);
    return roundToQword(V - PRSZCZ * V - PRMED * V);
}

// The nation's regions from the capital on, each with more than 50 people, send 2 % and one
// more of them into a capital that is dwindling below 51.
void supportCapital(YearContext& y, WORD C) {
    DANEPOLA& capital = MAPA[C];
    for (WORD n = C; n <= GRANICASWIATA; ++n) {
        DANEPOLA& r = MAPA[n];
        if (r.NRGRACZA != I || r.LUDNOSCREGIONU <= 50) continue;
        const INT64 m = roundHalfEven(r.LUDNOSCREGIONU * 0.02L + 1.0L);
        r.LUDNOSCREGIONU -= m;
        grow(capital.LUDNOSCREGIONU, m);
        y.PATRIOCI = addClamped(y.PATRIOCI, static_cast<QWORD>(m));
    }
}

// "rok " and the year, then the pieces one after another.
void reportLine(std::initializer_list<std::string_view> pieces) {
    std::string line("rok "_cp);
    line += ROKSTR.view();
    for (std::string_view piece : pieces) line += piece;
    appendEventLine(line);
}

// The first settled region of the nation after C, else the first from the start of the world;
// 0 when there is none.
WORD nextCapital(WORD C) {
    for (WORD n = static_cast<WORD>(C + 1); n <= GRANICASWIATA; ++n)
        if (MAPA[n].NRGRACZA == I && MAPA[n].OSADA > 0) return n;
    for (WORD n = 1; n <= GRANICASWIATA; ++n)
        if (MAPA[n].NRGRACZA == I && MAPA[n].OSADA > 0) return n;
    return 0;
}

void dieOut(WORD C) {
    DANEPOLA& r = MAPA[C];
    DANEGRACZA& player = GRACZ[I];
    r.OSADA = 0;
    r.CONAPOLU = '@';
    player.LUDNOSC = player.LUDNOSC > r.LUDNOSCREGIONU ? player.LUDNOSC - r.LUDNOSCREGIONU : 0;
    r.LUDNOSCREGIONU = 0;
    if (player.STOLICA == C) player.STOLICA = 0;

    if (player.LUDNOSC < 10) {
        player.LUDNOSC = 0;
        player.KODZYCIA = 1;
        reportLine({" naród gracza "_cp, player.IMIE.view(), " wymarł z głodu..."_cp});
    } else if (player.STOLICA == 0) {
        const WORD n = nextCapital(C);
        if (n > 0) {
            DANEPOLA& capital = MAPA[n];
            player.STOLICA = n;
            capital.CONAPOLU = '*';
            reportLine({" "_cp, player.IMIE.view(), " ustanowiono nową stolicę : "_cp, capital.NAZWAREGIONU.view()});
            // A computer's new capital gets a granary, if there is land for it and room in the count.
            if (player.CCK > 0 && capital.OBSZARBUDOWY > 0 && capital.SPICHLERZE < 65535) {
                --capital.OBSZARBUDOWY;
                ++capital.SPICHLERZE;
            }
        }
    }

    if (player.CCK == 0) {
        writeLn("  "_cp, r.NAZWAREGIONU);
        r.CONAPOLU = '&';
        writeLn(" Jeden z regionów wyginął,osada zniszczona.../enter/"_cp);
        if (player.KODZYCIA == 1) writeLn(" Twój naród wymarł..."_cp);
        readLine();
    }
}

}  // namespace

void populationStage(YearContext& y, WORD C) {
    DANEPOLA& r = MAPA[C];
    DANEGRACZA& player = GRACZ[I];
    y.PATRIOCI = 0;

    if (player.OBSZAR < 1) {
        y.BONUSURODZEN = 0;
        y.BONUSZMARLI = 15;
    }
    if (player.MINISTERRELIGI > player.MINISTERNAUKI) raise(y.BONUSURODZEN, 1);
    else lowerBirths(y);
    const LONGWORD supply = WODAREGION(C);
    const LONGWORD demand = WODAREGIONZAP(C);
    const INT64 S = supply;
    const INT64 Q = demand;
    if (S < Q) lowerBirths(y);
    if (S < Q - 1000) lowerBirths(y);
    if (S < Q - 2000) lowerBirths(y);
    if (Q * 0.5L > S) lowerBirths(y);

    const double health = regionHealth(C, supply, demand);
    const double happiness = regionHappiness(C, supply, demand);

    const QWORD URR = birthsOf(y, r, health, happiness);
    y.URODZENI = addClamped(y.URODZENI, URR);

    for (INT64 below : {0, 100, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000})
        if (S < Q - below) raise(y.BONUSZMARLI, 1);
    if (Q * 0.5L > S) raise(y.BONUSZMARLI, 5);
    const QWORD ZMR = deathsOf(y, r, health, happiness);
    y.ZMARLI = addClamped(y.ZMARLI, ZMR);

    if (player.STOLICA == C && r.LUDNOSCREGIONU < 51 && player.OBSZAR > 1) supportCapital(y, C);
    if (player.CCK == 0 && y.PATRIOCI > 0) {
        writeLn(" Do stolicy przybyło : "_cp, y.PATRIOCI, " z różnych regionów"_cp);
        writeLn(" aby wesprzeć wymierający region..."_cp);
    }

    const INT64 after = afterBirthsAndDeaths(r.LUDNOSCREGIONU, URR, ZMR);
    if (after < 10) {
        dieOut(C);
    } else {
        r.LUDNOSCREGIONU = after;
        // The nation counts at least the people of this region of its own: a count that fell
        // behind its regions would otherwise lose more in their deaths than it has, and go below 0.
        // This also closes the one person by which a captured capital's halves can round apart
        // (the count loses half its people rounded, its regions the other half) when the nation
        // keeps one peopled region; with several, that person may stay counted apart.
        player.LUDNOSC = std::max(afterBirthsAndDeaths(player.LUDNOSC, URR, ZMR), after);
    }
}

void staffingRatioStage(YearContext& y, WORD C) {
    const DANEPOLA& r = MAPA[C];
    INT64 T = 0;
    for (INT64 jobs : {r.LUDNOSCROLNICTWO, r.LUDNOSCNAUKA, r.LUDNOSCKULTURA, r.LUDNOSCRELIGIA, r.LUDNOSCPRZEMYSL,
                       r.LUDNOSCWOJSKO, r.LUDNOSCBIUROKRACJA})
        grow(T, jobs);
    if (T > 0) {
        y.PROCENT = static_cast<double>(static_cast<long double>(r.LUDNOSCREGIONU) / T);
        if (y.PROCENT > 1) y.PROCENT = 1.0;
    } else {
        y.PROCENT = static_cast<double>(0.2L);
    }
}
