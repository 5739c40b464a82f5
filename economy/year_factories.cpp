// Factories: eight kinds turn the nation's metals (and, for rockets, oil) into goods, money and
// entrepreneurs' points. Each factory works alone and only with everything it needs on hand,
// so earlier factories, and those of lower-numbered regions, are served first.
#include <iterator>
#include <utility>

#include "economy/year_stocks.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"


namespace {

struct Material {
    QWORD DANEGRACZA::*stock;
    QWORD DANEGRACZA::*inUse;  // nullptr: consumed (oil)
    QWORD amount;
};

struct Goods {
    QWORD DANEGRACZA::*field;
    QWORD amount;
};

// Which of the year's shares scale a money or balance term, in the order they multiply.
enum class Scale { None, E, EPF, PEF, PFE };

struct Earning {
    long double base;
    long double coefficient;
    Scale scale;
};

struct FactoryKind {
    WORD DANEPOLA::*count;
    Material needs[10];
    Goods goods[2];
    long double pollution;
    Earning money;      // ZLOTO
    Earning balance;    // ROZWOJ
    long double agriculture;  // ROLNICTWO
};

using G = DANEGRACZA;

constexpr FactoryKind kFactories[] = {
    {&DANEPOLA::FABMASZYN,
     {{&G::ZELAZO, &G::ZELAZOGOSP, 1}, {&G::MIEDZ, &G::MIEDZGOSP, 1}, {&G::OLOW, &G::OLOWGOSP, 1}},
     {{&G::MASZYNY, 5}}, 10, {1, 2, Scale::EPF}, {1, 3, Scale::EPF}, 0.0035L},
    {&DANEPOLA::FABAGD,
     {{&G::CYNA, &G::CYNAGOSP, 1}, {&G::MIEDZ, &G::MIEDZGOSP, 1}},
     {{&G::SPRZETAGD, 12}}, 8, {1, 0, Scale::None}, {0.15L, 2, Scale::PEF}, 0},
    {&DANEPOLA::ZAKLOT,
     {{&G::ZELAZO, &G::ZELAZOGOSP, 2}, {&G::MIEDZ, &G::MIEDZGOSP, 1}, {&G::OLOW, &G::OLOWGOSP, 1},
      {&G::CYNK, &G::CYNKGOSP, 1}, {&G::MZZ, &G::MZZGOSP, 2}},
     {{&G::SAMOLOTY, 1}}, 15, {2, 4.5L, Scale::PFE}, {0, 2.2L, Scale::PFE}, 0},
    {&DANEPOLA::FABAV,
     {{&G::MIEDZ, &G::MIEDZGOSP, 1}, {&G::MZZ, &G::MZZGOSP, 1}},
     {{&G::SPRZETAV, 10}, {&G::SPRZETELEKTRONICZNY, 10}}, 5, {0, 1.7L, Scale::E}, {0, 1.75L, Scale::E}, 0},
    {&DANEPOLA::FABKOMP,
     {{&G::MZZ, &G::MZZGOSP, 3}, {&G::GOLD, &G::ZLOTOGOSP, 1}, {&G::MIEDZ, &G::MIEDZGOSP, 1}},
     {{&G::KOMPUTERY, 6}}, 3, {1, 3, Scale::E}, {0, 2.5L, Scale::E}, 0},
    {&DANEPOLA::FABPROCESOROW,
     {{&G::MZZ, &G::MZZGOSP, 2}, {&G::GOLD, &G::ZLOTOGOSP, 1}, {&G::SREBRO, &G::SREBROGOSP, 1}},
     {{&G::KOMPUTERY, 3}}, 2, {1, 7, Scale::E}, {0, 3.5L, Scale::E}, 0},
    {&DANEPOLA::FABTABORU,
     {{&G::ZELAZO, &G::ZELAZOGOSP, 2}, {&G::CYNA, &G::CYNAGOSP, 1}, {&G::CYNK, &G::CYNKGOSP, 1},
      {&G::MIEDZ, &G::MIEDZGOSP, 1}},
     {{&G::POCIAGI, 4}}, 16, {3, 1.2L, Scale::E}, {4, 2.5L, Scale::E}, 0},
    {&DANEPOLA::ZAKRAK,
     {{&G::MZZ, &G::MZZGOSP, 5}, {&G::CYNA, &G::CYNAGOSP, 1}, {&G::CYNK, &G::CYNKGOSP, 1},
      {&G::MIEDZ, &G::MIEDZGOSP, 1}, {&G::OLOW, &G::OLOWGOSP, 1}, {&G::PLATYNA, &G::PLATYNAGOSP, 1},
      {&G::GOLD, &G::ZLOTOGOSP, 1}, {&G::SREBRO, &G::SREBROGOSP, 1}, {&G::ZELAZO, &G::ZELAZOGOSP, 1},
      {&G::ROPA, nullptr, 1}},
     {{&G::RAKIETY, 2}}, 46, {11, 3.2L, Scale::E}, {14, 4.5L, Scale::E}, 0},
};

long double earned(const Earning& e, long double P, long double E, long double F) {
    switch (e.scale) {
        case Scale::None: return e.base;
        case Scale::E: return e.base + e.coefficient * E;
        case Scale::EPF: return e.base + e.coefficient * E * P * F;
        case Scale::PEF: return e.base + e.coefficient * P * E * F;
        case Scale::PFE: return e.base + e.coefficient * P * F * E;
    }
    return e.base;
}

bool hasEverything(const DANEGRACZA& g, const FactoryKind& kind) {
    for (const Material& m : kind.needs)
        if (m.stock != nullptr && g.*m.stock < m.amount) return false;
    return true;
}

void produce(DANEGRACZA& g, DANEPOLA& region, const FactoryKind& kind, long double P, long double E,
             long double F) {
    for (const Material& m : kind.needs) {
        if (m.stock == nullptr) continue;
        g.*m.stock -= m.amount;
        if (m.inUse != nullptr) grow(g.*m.inUse, m.amount);
    }
    for (const Goods& goods : kind.goods)
        if (goods.field != nullptr) grow(g.*goods.field, goods.amount);
    grow(region.ZANPOWIETRZA, kind.pollution);
    grow(g.ZLOTO, earned(kind.money, P, E, F));
    grow(g.ROZWOJ, earned(kind.balance, P, E, F));
    grow(g.ROLNICTWO, kind.agriculture);
}

// One kind's factories of the region, each working alone in turn. The table is a constant and
// each kind is spelt out in place, so its materials and goods are settled when compiling.
template <const FactoryKind& kind>
void runKind(DANEGRACZA& g, DANEPOLA& region, const YearContext& y) {
    const WORD n = region.*kind.count;
    for (WORD f = 0; f < n; ++f)
        if (hasEverything(g, kind)) produce(g, region, kind, y.PROCENT, y.PROCENTENRG, y.PROCENTPALIWA);
}

}  // namespace

void factoryStage(YearContext& y, WORD C) {
    DANEPOLA& region = MAPA[C];
    DANEGRACZA& g = GRACZ[I];
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        (runKind<kFactories[K]>(g, region, y), ...);
    }(std::make_index_sequence<std::size(kFactories)>{});
}
