// Happiness and health of a region. Sums run in extended precision; happiness is kept as a
// 64-bit real between its groups of terms, health after each of its steps.
#include "economy/economy.h"
#include "economy/region_formulas.h"
#include "economy/weight_table.h"
#include "inventions/invention_record.h"
#include "shell/game_state.h"

namespace {

// Counts as a nation's player number: a region without an owner has no nation behind it.
bool isPlayer(BYTE n) { return n >= 1 && n <= 6; }

constexpr BYTE kGuards = 1;  // police stations and fire brigades are weighed on their sum

// Where a counter has two terms, both are added.
constexpr WeightRow kHappinessBuildings[] = {
    ZT_OVER(TOTEMY, 5.0L),
    ZT_OVER(POMNIKI, 5.0L),
    ZT_OVER(PARKI, 3.0L),
    ZT_TIMES(PARKI, 1.0L),
    ZT_TIMES(WMIASTECZKA, 2.2L),
    ZT_TIMES(SZKOLY, 0.1L),
    ZT_OVER(SZKOLY, 3.0L),
    ZT_TIMES(UNIWERSYTETY, 1.0L),
    ZT_TIMES(BIBLIOTEKI, 0.18L),
    ZT_TIMES(KOSCIOLY, 0.5L),
    ZT_TIMES(KOSCIOLY, 0.5L),
    ZT_TIMES(SZPITALE, 1.0L),
    ZT_TIMES(GSADU, 0.3L),
    ZT_GROUP(kGuards, KOMISARIATY, 0.5L),
    ZT_GROUP(kGuards, REMIZY, 0.5L),
    ZT_TIMES(KAPLICE, 0.25L),
    ZT_TIMES(KATEDRY, 1.0L),
    ZT_TIMES(TEATRY, 0.5L),
    ZT_TIMES(TEATRY, 1.0L),
    ZT_OVER(MUZEA, 3.5L),
    ZT_TIMES(PKTWIDOKOWE, 1.24L),
    ZT_TIMES(STADIONY, 1.0L),
    ZT_TIMES(KARCZMY, 0.54L),
    ZT_TIMES(RYNKI, 1.0L),
    ZT_TIMES(HOTELE, 0.25L),
    ZT_OVER(BROWARY, 2.2L),
    ZT_TIMES(GOZELNIE, 0.5L),
    ZT_OVER(WINNICE, 2.7L),
    ZT_TIMES(KLASZTORY, 0.75L),
};

}  // namespace

std::span<const WeightRow> happinessBuildingWeights() { return kHappinessBuildings; }

double SZCZESCIEREGION(WORD NRM) { return regionHappiness(NRM, WODAREGION(NRM), WODAREGIONZAP(NRM)); }

double regionHappiness(WORD NRM, LONGWORD supply, LONGWORD demand) {
    const DANEPOLA& r = MAPA[NRM];
    // Without inhabitants the result is 0 whatever the terms; nothing is read from a nation
    // (an unowned region has none).
    if (r.LUDNOSCREGIONU < 1) return 0.0;

    double s = 0.0;
    s = static_cast<double>(s - r.ZANPOWIETRZA / 500.0L);

    const long double capacity = r.WYSYPISKA * 1000.0L + r.NWYSYPISKA * 3000.0L;
    if (r.SMIECI > capacity) s = static_cast<double>(s - (r.SMIECI - capacity) / 76.0L);

    const int works = r.KANALIZACJA + r.KMIEJSKA + r.AUTOSTRADY + r.DROGI + r.ELEKTRYFIKACJA + r.METRO;
    s = static_cast<double>(s + 2.85L * works);

    s = static_cast<double>(addWeighted<kHappinessBuildings>(s, r));

    s = static_cast<double>(s + 5.5L * ILOSCBONUSOWPOLA(NRM));

    const INT64 waterBalance = static_cast<INT64>(supply) - static_cast<INT64>(demand);
    s = static_cast<double>(s + 0.0265L * waterBalance);

    if (r.ELEKTRYFIKACJA > 0) {
        long double e = s + r.CVB / 10.0L;
        if (r.CVB < 100) e -= 100.0L - r.CVB;
        s = static_cast<double>(e);
    } else if (GRACZ[I].WYNALAZEKGLOWNY > ERAPRADU) {
        s = static_cast<double>(s - 0.9L * (static_cast<long double>(GRACZ[I].OSTWYNALAZEK) - 88.0L));
    }

    if (isPlayer(r.NRGRACZA)) {
        const DANEGRACZA& owner = GRACZ[r.NRGRACZA];
        long double n = s;
        n += BONUSYCIV(r.NRGRACZA) / 4.5L;
        n += owner.MINISTERKULTURY / 10.0L;
        n += owner.MINISTERRELIGI / 5.0L;
        n += 0.03125L * owner.MEDYCYNA;
        n += 75.0L * owner.RACJEDLAPODDANYCH;
        s = static_cast<double>(n);
    }
    return s;
}

double MEDYCYNAREGION(WORD NRM) { return regionHealth(NRM, WODAREGION(NRM), WODAREGIONZAP(NRM)); }

double regionHealth(WORD NRM, LONGWORD supply, LONGWORD demand) {
    const DANEPOLA& r = MAPA[NRM];
    const DANEGRACZA& current = GRACZ[I];

    double h = current.MEDYCYNA;
    h = static_cast<double>(h + 133.0L * r.SZPITALE / (static_cast<long double>(r.LUDNOSCREGIONU) + 1.0L));
    h = static_cast<double>(h - 0.007L * r.ZANPOWIETRZA);
    h = static_cast<double>(h + 14.2L * r.KANALIZACJA);

    if (supply < demand) {
        const INT64 d = static_cast<INT64>(demand) - static_cast<INT64>(supply);
        static constexpr struct { INT64 above; int penalty; } kShortage[] = {
            {100, 10},   {1000, 50},  {2000, 75},  {3000, 100}, {4000, 125},  {5000, 150},
            {6000, 175}, {7000, 200}, {8000, 225}, {9000, 250}, {10000, 275},
        };
        long double w = h - 3.0L;
        for (const auto& step : kShortage)
            if (d > step.above) w -= step.penalty;
        if (d > 11000) w -= d;
        h = static_cast<double>(w);
    }

    if (current.RACJEDLAPODDANYCH < 0.06) h = static_cast<double>(h - 56.0L);
    h = static_cast<double>(h + 6.0L * current.RACJEDLAPODDANYCH);
    if (h < 0) h = 0.0;
    return h;
}
