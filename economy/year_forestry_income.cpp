// Forestry, wood crafts and the region's income in a nation's year: forester lodges add wood
// and plant young forests; farms, plantations, crafts, trade and industry bring money and
// development (and farms and crafts smoke); sawmills clear forest into building land and
// wood, which paper mills and furniture factories turn into money.
#include <iterator>
#include <limits>
#include <utility>

#include "console/console.h"
#include "economy/year_stages.h"
#include "economy/year_stocks.h"
#include "shell/game_state.h"

namespace {

// Which of the year's three fractions scale a term: staffing, power, fuel.
enum Scale : BYTE { unscaled = 0, P = 1, E = 2, F = 4 };
constexpr BYTE PE = P | E, PF = P | F, PEF = P | E | F;

// One term of a weighted sum: a counter of the region (a building counter or a one-off work)
// times its weight, times the fractions it is scaled by.
struct Term {
    constexpr Term(WORD DANEPOLA::* c, long double w, BYTE s = unscaled) : building(c), weight(w), scale(s) {}
    constexpr Term(BYTE DANEPOLA::* c, long double w, BYTE s = unscaled) : work(c), weight(w), scale(s) {}
    WORD DANEPOLA::* building = nullptr;
    BYTE DANEPOLA::* work = nullptr;
    long double weight;
    BYTE scale;
};

// The year's fractions and the two records a line reads.
struct Inputs {
    const DANEPOLA& r;
    const DANEGRACZA& nation;
    long double P, E, F;
};

long double termValue(const Term& t, const Inputs& in) {
    long double v = (t.building != nullptr ? in.r.*t.building : in.r.*t.work) * t.weight;
    if (t.scale & P) v *= in.P;
    if (t.scale & E) v *= in.E;
    if (t.scale & F) v *= in.F;
    return v;
}

// Adds every term of a table in turn onto the running total. The tables are constants and each
// term is spelt out in place, so its counter and its fractions are settled when compiling.
template <const auto& terms, std::size_t... K>
long double addEachTerm(long double total, const Inputs& in, std::index_sequence<K...>) {
    ((total += termValue(terms[K], in)), ...);
    return total;
}
template <const auto& terms>
long double addTerms(long double total, const Inputs& in) {
    return addEachTerm<terms>(total, in, std::make_index_sequence<std::size(terms)>{});
}

constexpr Term kTradeAndIndustry[] = {
    {&DANEPOLA::LOTNISKA, 0.4L, PF},   {&DANEPOLA::PORTY, 0.7L, P},  {&DANEPOLA::PORTYLOTNICZE, 0.6L, PF},
    {&DANEPOLA::HUTY, 1.5L, P},        {&DANEPOLA::FABSAM, 2, PEF},  {&DANEPOLA::FABSAME, 2.1L, PE},
    {&DANEPOLA::ZAKLOT, 3, PEF},       {&DANEPOLA::ZAKRAK, 4, PEF},  {&DANEPOLA::FABODZ, 0.2L, P},
    {&DANEPOLA::FABMEB, 0.3L, P},      {&DANEPOLA::FABWLOKIENNICZE, 1.1L, P},
};

constexpr Term kCrafts[] = {
    {&DANEPOLA::JUBILERZY, 1, P},       {&DANEPOLA::KOWALE, 0.03L, P},       {&DANEPOLA::MYSLIWI, 0.01L, P},
    {&DANEPOLA::TRAPERZY, 0.05L, P},    {&DANEPOLA::DOMYARTYSTY, 0.04L, P},  {&DANEPOLA::SKUPKADZIDEL, 0.045L, P},
    {&DANEPOLA::SKUPPRZYPRAW, 0.5L, P},
};

// The land sum: plantations, gathering, roads, railway, power and ports, not scaled by
// staffing. The development sum is the same without the berry and mushroom gatherers.
constexpr Term kLand[] = {
    {&DANEPOLA::PLATYTONIU, 1},      {&DANEPOLA::PLAOLIWEK, 1},     {&DANEPOLA::PLABAWELNY, 1},
    {&DANEPOLA::PLACYTRUSOW, 1},     {&DANEPOLA::PLABANANOW, 1},    {&DANEPOLA::PLAHERBATY, 1},
    {&DANEPOLA::PLATRZCINY, 1},      {&DANEPOLA::PLAKAUCZUKU, 2},   {&DANEPOLA::WINNICE, 1},
    {&DANEPOLA::SKUPPRZYPRAW, 0.3L}, {&DANEPOLA::SKUPJAGOD, 0.1L},  {&DANEPOLA::SKUPGRZYBOW, 0.15L},
    {&DANEPOLA::PLAKAWY, 1},         {&DANEPOLA::DROGI, 0.12L},     {&DANEPOLA::KUZNIE, 1.01L},
    {&DANEPOLA::KOLEJ, 1.1L},        {&DANEPOLA::ELEKTRYFIKACJA, 1, E},
    {&DANEPOLA::PORTY, 0.85L},       {&DANEPOLA::PLAKAKAO, 1},      {&DANEPOLA::STOLARZE, 0.12L},
    {&DANEPOLA::FERENIFEROW, 0.018L},
};
constexpr Term kDevelopment[] = {
    {&DANEPOLA::PLATYTONIU, 1},      {&DANEPOLA::PLAOLIWEK, 1},     {&DANEPOLA::PLABAWELNY, 1},
    {&DANEPOLA::PLACYTRUSOW, 1},     {&DANEPOLA::PLABANANOW, 1},    {&DANEPOLA::PLAHERBATY, 1},
    {&DANEPOLA::PLATRZCINY, 1},      {&DANEPOLA::PLAKAUCZUKU, 2},   {&DANEPOLA::WINNICE, 1},
    {&DANEPOLA::SKUPPRZYPRAW, 0.3L},
    {&DANEPOLA::PLAKAWY, 1},         {&DANEPOLA::DROGI, 0.12L},     {&DANEPOLA::KUZNIE, 1.01L},
    {&DANEPOLA::KOLEJ, 1.1L},        {&DANEPOLA::ELEKTRYFIKACJA, 1, E},
    {&DANEPOLA::PORTY, 0.85L},       {&DANEPOLA::PLAKAKAO, 1},      {&DANEPOLA::STOLARZE, 0.12L},
    {&DANEPOLA::FERENIFEROW, 0.018L},
};

// The smoke of farms and crafts, added at the end of the income stage.
constexpr Term kFarmAndCraftPollution[] = {
    {&DANEPOLA::KUZNIE, 3},         {&DANEPOLA::KOWALE, 0.5L},         {&DANEPOLA::STOLARZE, 0.3L},
    {&DANEPOLA::FEOSLOW, 7},        {&DANEPOLA::FEWIELBLADOW, 6},      {&DANEPOLA::FEKOZ, 6},
    {&DANEPOLA::FERENIFEROW, 4},    {&DANEPOLA::FEOWIEC, 6},           {&DANEPOLA::FESTRUSI, 3},
    {&DANEPOLA::FELAM, 4},          {&DANEPOLA::FEBYDLA, 8},           {&DANEPOLA::FEDROBIU, 8},
    {&DANEPOLA::CHLEWY, 7},         {&DANEPOLA::STADLINY, 0.4L},       {&DANEPOLA::PLATYTONIU, 1.5L},
    {&DANEPOLA::FABWLOKIENNICZE, 6}, {&DANEPOLA::FABODZ, 5},           {&DANEPOLA::FABFARMACEUTYCZNE, 10},
};

bool exoticTrees(const DANEPOLA& r) { return r.BONUSY[16] > 0; }

// One income line: the field it raises (the nation's, or the region's air pollution for the
// ports' smoke), when it applies, and its terms added onto that field's value.
struct IncomeLine {
    double DANEGRACZA::* nationTarget;
    double DANEPOLA::* regionTarget;
    bool (*applies)(const Inputs&);
    long double (*add)(long double total, const Inputs&);
};

constexpr IncomeLine kIncomeLines[] = {
    // 1: the people's taxes
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs&) { return true; },
     [](long double z, const Inputs& in) {
         return z + in.r.LUDNOSCREGIONU * 0.0001L * (in.nation.MINISTERGOSPODARKI / 100.0L) * in.P;
     }},
    // 2
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs& in) { return in.r.ELEKTRYFIKACJA > 0; },
     [](long double z, const Inputs& in) { return z + (in.nation.CCK + 2) / 7.0L + in.E * 5.0L; }},
    // 3
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs& in) { return in.nation.CCK > 0; },
     [](long double z, const Inputs& in) { return z + in.nation.CCK * 1.5L; }},
    // 4
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs& in) { return in.nation.CCK == 0; },
     [](long double z, const Inputs&) { return z + 5.0L; }},
    // 5
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs&) { return true; },
     [](long double z, const Inputs& in) { return z + in.r.STOCZNIE * 2.3L * in.P * in.E * in.F; }},
    // 6
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs&) { return true; },
     [](long double z, const Inputs& in) { return z + in.r.RAFINERIE * 0.5L * in.P * in.E; }},
    // 7
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs&) { return true; },
     [](long double z, const Inputs& in) { return addTerms<kTradeAndIndustry>(z, in); }},
    // 8
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs&) { return true; },
     [](long double z, const Inputs& in) { return addTerms<kCrafts>(z, in); }},
    // 9
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs& in) { return exoticTrees(in.r); },
     [](long double z, const Inputs& in) {
         return z + in.r.TARTAKI * in.P + in.r.FABMEB * in.P + in.r.STOLARZE * in.P * 0.2L;
     }},
    // 10
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs&) { return true; },
     [](long double z, const Inputs& in) {
         return z + in.r.FABGUM * in.P * in.F * 0.5L + in.r.FABFARMACEUTYCZNE * 4.0L * in.P +
                in.r.STADLINY * 0.1L * in.P + in.r.STADIONY * 0.023L * in.P;
     }},
    // 11: crafts of the old world, before the atom
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs& in) { return in.nation.WYNALAZEKGLOWNY < 165; },
     [](long double z, const Inputs& in) {
         const DANEPOLA& r = in.r;
         return z + r.MYSLIWI * 0.5L * in.P + r.TRAPERZY * 1.1L + r.KOWALE * in.P + r.DOMYARTYSTY * in.P +
                r.SKUPJEDWABNIKOW * 3.0L * in.P + r.SKUPBARWNIKOW * in.P + r.SKUPKADZIDEL * 5.0L * in.P;
     }},
    // 11': ... and what is left of them after it
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs& in) { return in.nation.WYNALAZEKGLOWNY >= 165; },
     [](long double z, const Inputs& in) {
         const DANEPOLA& r = in.r;
         return z + r.MYSLIWI * 0.15L * in.P + r.TRAPERZY * 0.15L + r.KOWALE * in.P * 0.2L +
                r.DOMYARTYSTY * in.P * 0.5L + r.SKUPJEDWABNIKOW * 3.0L * in.P * 0.05L +
                r.SKUPBARWNIKOW * in.P * 0.2L + r.SKUPKADZIDEL * 5.0L * in.P * 0.1L;
     }},
    // 12, 13: stud farms horse the army, less so once engines come
    {&DANEGRACZA::WOJSKO, nullptr, [](const Inputs& in) { return in.nation.WYNALAZEKGLOWNY < 86; },
     [](long double w, const Inputs& in) { return w + in.r.STADLINY * 0.09L; }},
    {&DANEGRACZA::WOJSKO, nullptr, [](const Inputs& in) { return in.nation.WYNALAZEKGLOWNY < 160; },
     [](long double w, const Inputs& in) { return w + in.r.STADLINY * 0.09L; }},
    // 14
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs&) { return true; },
     [](long double z, const Inputs& in) { return addTerms<kLand>(z, in); }},
    // 15
    {&DANEGRACZA::ROZWOJ, nullptr, [](const Inputs&) { return true; },
     [](long double d, const Inputs& in) { return d + 0.21L * addTerms<kDevelopment>(0.0L, in); }},
    // 16
    {&DANEGRACZA::ZLOTO, nullptr, [](const Inputs& in) { return exoticTrees(in.r) && in.r.TERENLESNY > 3; },
     [](long double z, const Inputs& in) { return z + in.r.STOLARZE * 0.3L; }},
    // 17
    {&DANEGRACZA::ROZWOJ, nullptr, [](const Inputs&) { return true; },
     [](long double d, const Inputs& in) { return d + in.r.KUZNIE * 0.5L + in.r.FABFARMACEUTYCZNE * 0.4L; }},
    // 18
    {&DANEGRACZA::NAUKA, nullptr, [](const Inputs&) { return true; },
     [](long double n, const Inputs& in) { return n + in.r.FABFARMACEUTYCZNE * in.P; }},
    // 19, in two steps
    {&DANEGRACZA::MEDYCYNA, nullptr, [](const Inputs&) { return true; },
     [](long double m, const Inputs& in) { return m + in.r.FABFARMACEUTYCZNE * 0.00095L; }},
    {&DANEGRACZA::MEDYCYNA, nullptr, [](const Inputs&) { return true; },
     [](long double m, const Inputs& in) { return m + in.r.SZPITALE * 0.00059L; }},
    // 20: trade by sea
    {&DANEGRACZA::ROZWOJ, nullptr, [](const Inputs& in) { return in.r.PORTY > 0; },
     [](long double d, const Inputs& in) {
         const DANEGRACZA& n = in.nation;
         return d + (static_cast<long double>(n.STATKIGALERY) + n.STATKIZAGLOWCE + n.STATKIPAROWCE) * 0.045L +
                n.STATKINOWOCZESNE * 0.08L * in.F;
     }},
    // 21: the ports' smoke
    {nullptr, &DANEPOLA::ZANPOWIETRZA, [](const Inputs& in) { return in.r.PORTY > 0; },
     [](long double a, const Inputs& in) { return a + in.r.PORTY * 6.0L; }},
};

template <const IncomeLine& line>
void applyIncomeLine(DANEGRACZA& nation, DANEPOLA& r, const Inputs& in) {
    if (!line.applies(in)) return;
    double& target = line.nationTarget != nullptr ? nation.*line.nationTarget : r.*line.regionTarget;
    target = static_cast<double>(line.add(target, in));
}

// Building land never passes the top of its WORD.
void addBuildingLand(DANEPOLA& r, QWORD amount) {
    constexpr QWORD kMax = std::numeric_limits<WORD>::max();
    r.OBSZARBUDOWY = static_cast<WORD>(amount >= kMax - r.OBSZARBUDOWY ? kMax : r.OBSZARBUDOWY + amount);
}

// A young forest of age 1 in the first empty slot; with all 1000 taken nothing is planted.
void plantYoungForest(DANEPOLA& r) {
    for (int slot = 1; slot <= 1000; ++slot) {
        if (r.MLODYLAS[slot] == 0) {
            r.MLODYLAS[slot] = 1;
            return;
        }
    }
}

void sawmills(const YearContext& y, DANEPOLA& r, DANEGRACZA& nation, bool human) {
    const WORD t = r.TARTAKI;
    if (t == 0 || r.TERENLESNY == 0) return;
    grow(r.ZANPOWIETRZA, t * 0.5L);
    if (r.TERENLESNY >= t) {
        r.TERENLESNY -= t;
        addBuildingLand(r, t);
        grow(nation.DREWNO, 20ull * t);
        grow(nation.ROZWOJ, t * 0.1L * y.PROCENT);
        if (human && r.TERENLESNY < 30) {
            writeLn("  Lasy w regionie : "_cp, r.NAZWAREGIONU, " kurczą się..."_cp);
            if (r.TERENLESNY == 0) writeLn(" wykarczowane !!!"_cp);
        }
    } else {
        addBuildingLand(r, r.TERENLESNY);
        r.TERENLESNY = 0;
        grow(nation.DREWNO, 10ull * t);
        if (human) writeLn("  Lasy w regionie : "_cp, r.NAZWAREGIONU, " wykarczowane..."_cp);
    }
}

void paperMills(const YearContext& y, DANEPOLA& r, DANEGRACZA& nation) {
    for (WORD k = 0; k < r.FABPAPIERU; ++k) {
        if (nation.DREWNO < 2) continue;
        nation.DREWNO -= 2;
        grow(r.ZANPOWIETRZA, 16.0L);
        // Term by term onto the treasury, like every other income line.
        nation.ZLOTO = static_cast<double>(nation.ZLOTO + nation.EKOLOGIA * 0.3L + 0.5L);
        grow(nation.ROZWOJ, y.PROCENT);
        if (r.TARTAKI > 0 && r.TERENLESNY > 20) grow(nation.ZLOTO, 2.0L);
        // May go below 0; the year's garbage count floors it.
        grow(r.SMIECI, -(nation.EKOLOGIA * 0.3L));
    }
}

void furnitureFactories(const YearContext& y, DANEPOLA& r, DANEGRACZA& nation) {
    for (WORD k = 0; k < r.FABMEB; ++k) {
        if (nation.DREWNO < 2) continue;
        nation.DREWNO -= 2;
        grow(r.ZANPOWIETRZA, 8.3L);
        grow(nation.ZLOTO, 0.8L);
        if (r.TARTAKI > 0 && r.TERENLESNY > 9) grow(nation.ZLOTO, 3.0L);
        grow(nation.ROZWOJ, y.PROCENT * 1.6L);
        if (exoticTrees(r)) grow(nation.ZLOTO, 3.0L);
    }
}

}  // namespace

void foresterLodgesStage(YearContext&, WORD C) {
    DANEPOLA& r = MAPA[C];
    for (WORD k = 0; k < r.LESNICZOWKI; ++k) {
        const BYTE A2 = static_cast<BYTE>(randomBelow(12));
        if (A2 == 5) grow(GRACZ[I].DREWNO, 1);
        if (A2 == 8 && r.OBSZARBUDOWY > 25 && r.WARUNKIGLEBOWE > 90) plantYoungForest(r);
    }
}

void farmsCraftsTradeStage(YearContext& y, WORD C) {
    DANEPOLA& r = MAPA[C];
    DANEGRACZA& nation = GRACZ[I];
    const Inputs in{r, nation, y.PROCENT, y.PROCENTENRG, y.PROCENTPALIWA};
    // The lines in their order, each spelt out in place like the terms.
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        (applyIncomeLine<kIncomeLines[K]>(nation, r, in), ...);
    }(std::make_index_sequence<std::size(kIncomeLines)>{});
    r.ZANPOWIETRZA = static_cast<double>(addTerms<kFarmAndCraftPollution>(r.ZANPOWIETRZA, in));
}

void woodIndustryStage(YearContext& y, WORD C) {
    DANEPOLA& r = MAPA[C];
    DANEGRACZA& nation = GRACZ[I];
    sawmills(y, r, nation, nation.CCK == 0);
    paperMills(y, r, nation);
    furnitureFactories(y, r, nation);
}
