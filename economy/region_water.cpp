// Region water supply and demand, natural bonus counts and the world's forest.
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/walk_sums.h"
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

namespace {

// Added up once per area unit in a 64-bit real, which rounds at every step: a single product
// would round differently.
double areaWater(double yield, WORD area) {
    double W = 0;
    for (int unit = 1; unit <= area; ++unit) W = W + yield;
    return W;
}

// The yield and the area are fixed when a region is made, so the long sum is remembered per
// region together with the two it came from; any other pair is added up afresh.
struct RememberedWater {
    std::uint64_t yieldBits = 0;
    WORD area = 0;
    double sum = 0;
};
std::array<RememberedWater, kWorldRecords + 1> gRememberedWater;

double regionAreaWater(WORD NRM, const DANEPOLA& region) {
    const double yield = region.WODAPOLA;
    const WORD area = region.OBSZARREGIONU;
    if (NRM > kWorldRecords) return areaWater(yield, area);
    RememberedWater& kept = gRememberedWater[NRM];
    const auto bits = std::bit_cast<std::uint64_t>(yield);
    if (kept.area != area || kept.yieldBits != bits) kept = {bits, area, areaWater(yield, area)};
    return kept.sum;
}

}  // namespace

LONGWORD WODAREGION(WORD NRM) {
    const DANEPOLA& region = MAPA[NRM];
    const long double w = regionAreaWater(NRM, region);
    return roundToLongword(w + w * 0.05L * region.AKWEDUKTY + w * 0.15L * region.OCZYSZCZALNIE);
}

LONGWORD WODAREGIONZAP(WORD NRM) {
    const DANEPOLA& m = MAPA[NRM];
    long double D = addWeighted<kWaterDemand>(0.02L * m.LUDNOSCREGIONU, m);
    if (m.OSADA < 1) D = 0;
    return roundToLongword(D);
}

BYTE ILOSCBONUSOWPOLA(WORD NRM) {
    BYTE count = 0;
    for (int k = 1; k <= 100; ++k)
        if (MAPA[NRM].BONUSY[k] > 0) ++count;
    return count;
}

namespace {

// The sums of one walk: every region of the world but the one in hand. Each region's share is
// kept as it was added, so that taking it out again needs no look at the region.
struct KeptSums {
    bool kept = false;
    WORD limit = 0;    // GRANICASWIATA when the walk began
    WORD current = 0;  // the region in hand, 0 between regions
    QWORD forest = 0;
    std::array<QWORD, 256> bonuses{};  // by owner number, settled regions only
    std::array<WORD, kWorldRecords + 1> forestOf{};
    std::array<BYTE, kWorldRecords + 1> ownerOf{};
    std::array<BYTE, kWorldRecords + 1> bonusesOf{};
};
KeptSums gKept;
int gWalkDepth = 0;

QWORD settledBonuses(WORD n) { return MAPA[n].OSADA > 0 ? ILOSCBONUSOWPOLA(n) : 0; }

bool sumsHold() { return gKept.kept && GRANICASWIATA == gKept.limit; }

// Region n's share as it now stands joins the sums.
void addShare(WORD n) {
    const DANEPOLA& m = MAPA[n];
    const BYTE bonuses = static_cast<BYTE>(settledBonuses(n));
    gKept.forestOf[n] = m.TERENLESNY;
    gKept.ownerOf[n] = m.NRGRACZA;
    gKept.bonusesOf[n] = bonuses;
    gKept.forest += m.TERENLESNY;
    gKept.bonuses[m.NRGRACZA] += bonuses;
}

}  // namespace

WalkSums::WalkSums() : owner_(gWalkDepth++ == 0) {
    if (!owner_) {
        gKept.kept = false;
        return;
    }
    gKept.kept = GRANICASWIATA <= kWorldRecords;
    gKept.limit = GRANICASWIATA;
    gKept.current = 0;
    gKept.forest = 0;
    gKept.bonuses.fill(0);
    if (!gKept.kept) return;
    for (WORD n = 1; n <= gKept.limit; ++n) addShare(n);
}

WalkSums::~WalkSums() {
    --gWalkDepth;
    if (owner_) gKept.kept = false;
}

void WalkSums::enter(WORD c) {
    if (!owner_ || !gKept.kept) return;
    leave();
    if (c < 1 || c > gKept.limit) {
        gKept.kept = false;
        return;
    }
    gKept.current = c;
    // The region's remembered water is read later in its visit; asked for now, it is there.
    __builtin_prefetch(&gRememberedWater[c]);
    gKept.forest -= gKept.forestOf[c];
    gKept.bonuses[gKept.ownerOf[c]] -= gKept.bonusesOf[c];
}

void WalkSums::leave() {
    if (!owner_ || !gKept.kept || gKept.current == 0) return;
    addShare(gKept.current);
    gKept.current = 0;
}

QWORD BONUSYCIV(BYTE KTOREJ) {
    if (sumsHold()) {
        QWORD total = gKept.bonuses[KTOREJ];
        if (gKept.current != 0 && MAPA[gKept.current].NRGRACZA == KTOREJ) total += settledBonuses(gKept.current);
        return total;
    }
    QWORD total = 0;
    for (int n = 1; n <= GRANICASWIATA; ++n)
        if (MAPA[n].NRGRACZA == KTOREJ && MAPA[n].OSADA > 0) total += ILOSCBONUSOWPOLA(static_cast<WORD>(n));
    return total;
}

LONGWORD PLUCASWIATA() {
    QWORD F = 0;
    if (sumsHold()) {
        F = gKept.forest + (gKept.current != 0 ? MAPA[gKept.current].TERENLESNY : 0);
    } else {
        for (int n = 1; n <= GRANICASWIATA; ++n) F += MAPA[n].TERENLESNY;
    }
    if (GRANICASWIATA < kWorldRegions) F += static_cast<QWORD>(kWorldRegions - GRANICASWIATA) * kUndiscoveredForest;
    return F > std::numeric_limits<LONGWORD>::max() ? std::numeric_limits<LONGWORD>::max()
                                                    : static_cast<LONGWORD>(F);
}
