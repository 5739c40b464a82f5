// The last works of a region's year: rubber, chemicals, charcoal, cars and electric cars, and
// the smelters that win back metal bound in the nation's products and return it to the stocks.
#include "console/console.h"
#include "economy/year_stocks.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"


namespace {

constexpr int kRubberBonus = 18;

void rubberWorks(DANEPOLA& region, DANEGRACZA& g, long double E, long double F) {
    for (WORD k = 0; k < region.FABGUM; ++k) {
        if (g.WEGIEL < 4 || g.MZZ < 1 || g.ROPA < 1) continue;
        takeIntoUse(g.MZZ, g.MZZGOSP, 1);
        g.WEGIEL -= 4;
        g.ROPA -= 1;
        grow(g.ROZWOJ, 1.0L + roundHalfEven(region.ELEKTRYFIKACJA * 0.5L * E * F + 0.4L));
        grow(g.ZLOTO, 0.75L);
        grow(region.ZANPOWIETRZA, 19.0L);
        if (region.BONUSY[kRubberBonus] > 0) {
            grow(g.ZLOTO, 1.0L);
            grow(g.MINISTERGOSPODARKI, 0.02L);
        }
    }
}

void chemicalWorks(DANEPOLA& region, DANEGRACZA& g) {
    for (WORD k = 0; k < region.FABCHEMICZNE; ++k) {
        // Three barrels of oil must be on hand, though only two are used.
        if (g.ROPA < 3 || g.OLOW < 1) continue;
        g.ROPA -= 2;
        g.OLOW -= 1;  // the lead goes into the chemicals, not into products
        grow(g.CHEMIA, 1);
        grow(g.ROZWOJ, 1.0L);
        grow(region.ZANPOWIETRZA, 40.0L);
        grow(g.ZLOTO, 0.6L);
        grow(g.MINISTERGOSPODARKI, 0.0021L);
        grow(g.ROLNICTWO, 0.0012L);
    }
}

void charcoalWorks(DANEPOLA& region, DANEGRACZA& g) {
    const WORD n = region.FABWDRZEWNEGO;
    if (n == 0) return;
    if (g.DREWNO >= 3ull * n) {
        grow(g.WEGIEL, 2ull * n);
        g.DREWNO -= 3ull * n;
        grow(g.ROZWOJ, 1.0L + roundHalfEven(n / 3.0L));
    } else {
        // Short of wood the kilns burn what there is at their usual yield, 2 coal for 3 wood,
        // which stays below a full run.
        grow(g.WEGIEL, static_cast<QWORD>(roundHalfEven(g.DREWNO / 3.0L * 2.0L)));
        g.DREWNO = 0;
    }
    grow(region.ZANPOWIETRZA, 16.0L * n);
}

void carFactories(DANEPOLA& region, DANEGRACZA& g, long double E, long double F) {
    const WORD n = region.FABSAM;
    if (n == 0) return;
    if (g.ZELAZO >= 3ull * n && g.OLOW >= n && g.MIEDZ >= n) {
        takeIntoUse(g.ZELAZO, g.ZELAZOGOSP, 3ull * n);
        takeIntoUse(g.OLOW, g.OLOWGOSP, n);
        takeIntoUse(g.MIEDZ, g.MIEDZGOSP, n);
        grow(g.SAMOCHODY, 15ull * n);
        grow(g.ROZWOJ, static_cast<long double>(roundHalfEven(0.5L * n * E * F + 0.5L * n + 1.2L)));
        grow(g.ZLOTO, (0.1L * g.MINISTERGOSPODARKI * n * F + 15.0L * n) / 10.0L);
        grow(region.ZANPOWIETRZA, 8.0L * n);
    } else if (g.CCK == 0) {
        writeLn("Brak surowców dla fabryk samochodów w regionie: "_cp, region.NAZWAREGIONU, "."_cp);
    }
}

void electricCarFactories(DANEPOLA& region, DANEGRACZA& g, long double E, long double F) {
    const WORD n = region.FABSAME;
    if (n == 0) return;
    if (g.ZELAZO >= 3ull * n && g.MIEDZ >= 2ull * n && g.MZZ >= 2ull * n) {
        takeIntoUse(g.ZELAZO, g.ZELAZOGOSP, 3ull * n);
        takeIntoUse(g.MZZ, g.MZZGOSP, 2ull * n);
        takeIntoUse(g.MIEDZ, g.MIEDZGOSP, 2ull * n);
        grow(g.SAMELEKTRYCZNE, 15ull * n);
        grow(g.ROZWOJ, static_cast<long double>(roundHalfEven(0.5L * n * E * F + 0.5L * n + 1.2L)));
        grow(g.ZLOTO, (0.1L * g.MINISTERGOSPODARKI * n * E + 17.3L * n) / 10.0L);
        grow(region.ZANPOWIETRZA, 6.12L * n);
    } else if (g.CCK == 0) {
        writeLn("Brak surowców dla fabryk samochodów el.w regionie: "_cp, region.NAZWAREGIONU, "."_cp);
    }
}

struct Recoverable {
    QWORD DANEGRACZA::*stock;
    QWORD DANEGRACZA::*inUse;
};

// The order in which the smelters take the metals back.
constexpr Recoverable kRecoverable[] = {
    {&DANEGRACZA::ZELAZO, &DANEGRACZA::ZELAZOGOSP},   {&DANEGRACZA::MIEDZ, &DANEGRACZA::MIEDZGOSP},
    {&DANEGRACZA::OLOW, &DANEGRACZA::OLOWGOSP},       {&DANEGRACZA::CYNK, &DANEGRACZA::CYNKGOSP},
    {&DANEGRACZA::CYNA, &DANEGRACZA::CYNAGOSP},       {&DANEGRACZA::SREBRO, &DANEGRACZA::SREBROGOSP},
    {&DANEGRACZA::PLATYNA, &DANEGRACZA::PLATYNAGOSP}, {&DANEGRACZA::GOLD, &DANEGRACZA::ZLOTOGOSP},
    {&DANEGRACZA::MZZ, &DANEGRACZA::MZZGOSP},
};

struct SmelterBonus {
    int slot;
    long double perSmelter;
};

// Ore and coal found in the region make its smelters pay.
constexpr SmelterBonus kSmelterBonuses[] = {
    {35, 0.5L}, {36, 1.0L}, {37, 0.6L}, {38, 0.5L}, {39, 0.4L}, {40, 0.3L},
};

// A metal is worth smelting while h is at most half of what is in use.
bool worthSmelting(QWORD inUse, WORD h) {
    return static_cast<long double>(h) <= static_cast<long double>(inUse) / 2.0L;
}

void smelters(DANEPOLA& region, DANEGRACZA& g, long double E) {
    const WORD h = region.HUTY;
    if (h == 0) return;
    if (g.WEGIEL < 3ull * h) return;
    bool anything = false;
    for (const Recoverable& m : kRecoverable) anything = anything || worthSmelting(g.*m.inUse, h);
    if (!anything) return;
    g.WEGIEL -= 3ull * h;
    for (const Recoverable& m : kRecoverable) {
        if (!worthSmelting(g.*m.inUse, h)) continue;
        g.*m.inUse -= h;
        grow(g.*m.stock, h);
    }
    grow(g.ROZWOJ, 2.0L + roundHalfEven(region.ELEKTRYFIKACJA * h * 1.3L * E + 1.5L * h));
    grow(region.ZANPOWIETRZA, 15.0L * h);
    for (const SmelterBonus& b : kSmelterBonuses)
        if (region.BONUSY[b.slot] > 0) grow(g.ZLOTO, b.perSmelter * h);
}

}  // namespace

void chemistryCarsSmeltersStage(YearContext& y, WORD C) {
    DANEPOLA& region = MAPA[C];
    DANEGRACZA& g = GRACZ[I];
    const long double E = y.PROCENTENRG;
    const long double F = y.PROCENTPALIWA;
    rubberWorks(region, g, E, F);
    chemicalWorks(region, g);
    charcoalWorks(region, g);
    carFactories(region, g, E, F);
    electricCarFactories(region, g, E, F);
    smelters(region, g, E);
}
