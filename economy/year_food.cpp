// Stage 4 of a nation's year for an own settled region: the weather, the harvest from farming
// and from the wild, the people's demand, and the granaries that even out surplus and shortfall.
#include "economy/year_food.h"

#include <iterator>
#include <limits>
#include <utility>

#include "console/console.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"

namespace {

constexpr QWORD kQwordMax = std::numeric_limits<QWORD>::max();
constexpr QWORD kGranaryCapacity = 1000;

// One term of the farming sum: counter × weight, times soil / soilDivisor where that is not 0.
// The row without a counter is the people's own work.
struct FarmTerm {
    WORD DANEPOLA::*counter;
    long double weight;
    long double soilDivisor;
};

constexpr FarmTerm kFarmTerms[] = {
    {&DANEPOLA::GOSPODARSTWA, 1.2L, 100.0L},
    {nullptr, 0.0L, 0.0L},
    {&DANEPOLA::FARMY, 1.55L, 90.0L},
    {&DANEPOLA::FEKOZ, 1.0L, 0.0L},
    {&DANEPOLA::FEOWIEC, 1.2L, 0.0L},
    {&DANEPOLA::FERENIFEROW, 1.35L, 0.0L},
    {&DANEPOLA::FEDROBIU, 0.8L, 0.0L},
    {&DANEPOLA::STADLINY, 0.21L, 0.0L},
    {&DANEPOLA::CHLEWY, 1.2L, 0.0L},
    {&DANEPOLA::FEBYDLA, 1.65L, 0.0L},
    {&DANEPOLA::FESTRUSI, 0.7L, 0.0L},
    {&DANEPOLA::FEOSLOW, 0.9L, 0.0L},
    {&DANEPOLA::FELAM, 0.52L, 0.0L},
    {&DANEPOLA::MYSLIWI, 0.6L, 0.0L},
    {&DANEPOLA::TRAPERZY, 0.075L, 0.0L},
    {&DANEPOLA::FEWIELBLADOW, 0.34L, 0.0L},
    {&DANEPOLA::SADY, 0.85L, 200.0L},
    {&DANEPOLA::SKUPGRZYBOW, 0.09L, 0.0L},
    {&DANEPOLA::SKUPPRZYPRAW, 0.03L, 0.0L},
    {&DANEPOLA::SKUPJAGOD, 0.1L, 0.0L},
    {&DANEPOLA::PRZYSTANRYBACKA, 1.5L, 0.0L},
    {&DANEPOLA::PORTY, 0.35L, 0.0L},
    {&DANEPOLA::PLABANANOW, 1.2L, 0.0L},
    {&DANEPOLA::PLACYTRUSOW, 1.1L, 0.0L},
    {&DANEPOLA::PLATRZCINY, 1.6L, 0.0L},
    {&DANEPOLA::WINNICE, 0.08L, 0.0L},
    {&DANEPOLA::PLAKAKAO, 1.0L, 0.0L},
    {&DANEPOLA::PLAOLIWEK, 1.4L, 0.0L},
};
static_assert(std::size(kFarmTerms) == 28);

// What gatherers find per head where a natural bonus is present; cattle give twice.
struct WildFood {
    int bonus;
    long double weight;
};

constexpr WildFood kWildFood[] = {
    {17, 0.6L},  {20, 0.5L}, {1, 0.2L},  {2, 0.3L},  {5, 0.4L},  {6, 0.4L},  {4, 0.11L},
    {3, 0.05L},  {8, 0.2L},  {9, 0.25L}, {12, 0.34L}, {13, 0.03L}, {21, 0.55L}, {22, 0.5L},
    {24, 0.5L},  {25, 0.5L}, {26, 0.5L}, {27, 0.5L}, {28, 0.5L}, {29, 0.6L}, {30, 0.4L},
    {31, 0.7L},  {31, 0.55L}, {48, 0.35L}, {14, 0.04L},
};
static_assert(std::size(kWildFood) == 25);

void lowerBirths(YearContext& y) {
    if (y.BONUSURODZEN > 0) --y.BONUSURODZEN;
}
void raise(BYTE& modifier, int by) {
    modifier = static_cast<BYTE>(modifier + by > 255 ? 255 : modifier + by);
}

// Takes what a granary can give towards the shortfall.
void drawFrom(QWORD& granary, QWORD& shortfall) {
    if (granary >= shortfall) {
        granary -= shortfall;
        shortfall = 0;
    } else {
        shortfall -= granary;
        granary = 0;
    }
}

// Stores the surplus P in the region's granaries and, from the 4th main invention on, sends
// what does not fit to the capital; what does not fit there is lost.
void storeSurplus(QWORD& P, DANEPOLA& r) {
    QWORD& G = r.ZYWNOSCSPICHLERZE;
    const QWORD K = r.SPICHLERZE * kGranaryCapacity;
    if (G <= K && P <= K - G) {
        G += P;
        P = 0;
        return;
    }
    // Granaries already over their capacity (some were demolished) take and send nothing.
    if (G > K) return;
    P -= K - G;
    G = K;
    const DANEGRACZA& player = GRACZ[I];
    if (player.WYNALAZEKGLOWNY > 3 && player.STOLICA > 0) {
        DANEPOLA& capital = MAPA[player.STOLICA];
        const QWORD capacity = capital.SPICHLERZE * kGranaryCapacity;
        // A capital already holding more than its granaries take (one was demolished while
        // full) keeps what it holds: only the delivery is lost.
        const QWORD held = capital.ZYWNOSCSPICHLERZE;
        if (held < capacity) capital.ZYWNOSCSPICHLERZE = P <= capacity - held ? held + P : capacity;
    }
}

// Covers the shortfall D - P from the region's own food and granary, then from the capital's
// granary, then from the granaries of the nation's regions in order. Returns what is left
// uncovered. The region's own food and granary are spent before anything else, so that no
// store is counted twice when the region is the capital or the first one the scan meets.
QWORD coverShortfall(QWORD& P, QWORD D, DANEPOLA& r, WORD C) {
    QWORD& G = r.ZYWNOSCSPICHLERZE;
    if (G >= D - P) {
        G -= D - P;
        P = 0;
        return 0;
    }
    D -= P + G;
    P = 0;
    G = 0;
    const WORD capitalNo = GRACZ[I].STOLICA;
    if (capitalNo > 0 && capitalNo != C && MAPA[capitalNo].NRGRACZA == I)
        drawFrom(MAPA[capitalNo].ZYWNOSCSPICHLERZE, D);
    for (WORD n = 1; n <= GRANICASWIATA && D > 0; ++n) {
        C1 = n;
        DANEPOLA& other = MAPA[n];
        if (other.NRGRACZA == I && other.ZYWNOSCSPICHLERZE > 0) drawFrom(other.ZYWNOSCSPICHLERZE, D);
    }
    return D;
}

}  // namespace

QWORD roundToQword(long double v) {
    if (!(v > 0)) return 0;
    if (v >= 18446744073709551615.0L) return kQwordMax;
    // From 2^63 on every long double is a whole number already.
    if (v >= 9223372036854775808.0L) return static_cast<QWORD>(v);
    return static_cast<QWORD>(roundHalfEven(v));
}

QWORD addClamped(QWORD a, QWORD b) { return b > kQwordMax - a ? kQwordMax : a + b; }

namespace {

// The tables are constants: each row is spelt out in place, so which counter it reads and
// whether soil counts are settled when compiling. The sums run in the tables' order.
template <std::size_t... K>
long double farmingSum(const DANEPOLA& r, std::index_sequence<K...>) {
    const long double S = r.WARUNKIGLEBOWE;
    long double sum = 0;
    const auto add = [&](const FarmTerm& t) {
        if (t.counter == nullptr) {
            sum += r.LUDNOSCREGIONU * 0.0065L + 0.51L;
            return;
        }
        long double term = r.*t.counter * t.weight;
        if (t.soilDivisor != 0) term *= S / t.soilDivisor;
        sum += term;
    };
    (add(kFarmTerms[K]), ...);
    return sum;
}

template <std::size_t... K>
double wildSum(const DANEPOLA& r, double gatherers, std::index_sequence<K...>) {
    double food = 0;
    const auto add = [&](const WildFood& w) {
        if (r.BONUSY[w.bonus] > 0) food = static_cast<double>(food + gatherers * w.weight);
    };
    (add(kWildFood[K]), ...);
    return food;
}

}  // namespace

QWORD farmingFood(const DANEPOLA& r) {
    return roundToQword(farmingSum(r, std::make_index_sequence<std::size(kFarmTerms)>{}));
}

double foodGatherers(const DANEPOLA& r) {
    const long double W = 0.5L * r.LUDNOSCROLNICTWO + 0.6L * r.LUDNOSCPRZEMYSL + 0.9L * r.LUDNOSCKULTURA +
                          0.5L * r.LUDNOSCRELIGIA + 0.8L * r.LUDNOSCNAUKA + 0.75L * r.LUDNOSCWOJSKO +
                          0.9L * r.LUDNOSCBIUROKRACJA;
    if (r.LUDNOSCREGIONU - W >= 5) return static_cast<double>(r.LUDNOSCREGIONU - roundHalfEven(W));
    return 5.0;
}

double naturalFood(const DANEPOLA& r, double gatherers) {
    return wildSum(r, gatherers, std::make_index_sequence<std::size(kWildFood)>{});
}

double drawWithin(double low, double high) { return static_cast<double>(randomRealWithin(low, high)); }

void foodStage(YearContext& y, WORD C) {
    DANEPOLA& r = MAPA[C];
    const DANEGRACZA& player = GRACZ[I];
    const double R = player.RACJEDLAPODDANYCH;

    A = static_cast<WORD>(randomBelow(10) + 1);
    y.BONUSZMARLI = 10;
    y.BONUSURODZEN = 10;
    ++y.LZNIW;
    y.SREDNIAZNIW = static_cast<WORD>(y.SREDNIAZNIW + A);

    QWORD P = 0;
    if (player.WYNALAZEKGLOWNY > 4) P = farmingFood(r);
    P = roundToQword(P + static_cast<long double>(roundHalfEven(player.ROLNICTWO / 152.0L * P)));
    // More farm hands than people: the farms work only as far as there are people.
    if (r.LUDNOSCROLNICTWO > r.LUDNOSCREGIONU && r.LUDNOSCROLNICTWO > 0)
        P = roundToQword(static_cast<long double>(r.LUDNOSCREGIONU) / r.LUDNOSCROLNICTWO * P);

    double wild = naturalFood(r, foodGatherers(r));
    if (player.WYNALAZEKGLOWNY > 10) wild = static_cast<double>(wild / 2.9L);
    P = addClamped(P, roundToQword(wild / 8.6L));

    P = roundToQword(static_cast<long double>(A) / 115.0L * P + P);

    const QWORD demand = roundToQword(r.LUDNOSCREGIONU * static_cast<long double>(R));
    y.ZAPZYW = addClamped(y.ZAPZYW, demand);

    if (P == demand) {
        ++y.WSAMRAZ;
    } else if (P > demand) {
        ++y.NADWYZKOWE;
        raise(y.BONUSURODZEN, 1);
    } else {
        ++y.DEFICYTOWE;
        raise(y.BONUSZMARLI, 1);
        lowerBirths(y);
    }

    if (R < 0.06L) lowerBirths(y);
    if (R < 0.11L) lowerBirths(y);
    if (R < 0.16L) lowerBirths(y);
    if (R > 0.21L) raise(y.BONUSURODZEN, 1);
    if (R > 0.26L) raise(y.BONUSURODZEN, 1);
    if (R < 0.06L) raise(y.BONUSZMARLI, 2);

    y.ZEBRANAZYWNOSC = addClamped(y.ZEBRANAZYWNOSC, P);

    // Only what no store could cover counts as famine.
    QWORD shortfall = 0;
    if (P >= demand) {
        P -= demand;
        storeSurplus(P, r);
    } else {
        shortfall = coverShortfall(P, demand, r, C);
    }
    r.ZYWNOSCWREGIONIE = P;

    if (shortfall > 0) {
        raise(y.BONUSZMARLI, 2);
        if (R <= 0.06L) raise(y.BONUSZMARLI, 1);
        if (R < 0.11L) raise(y.BONUSZMARLI, 1);
        if (R < 0.15L) raise(y.BONUSZMARLI, 1);
        if (R < 0.2L) raise(y.BONUSZMARLI, 1);
    }
}
