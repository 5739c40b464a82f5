// Stages 2, 3 and 6 of the walk: unsettled land clears itself a little in every player's
// year, and a computer player settles and builds through the construction panel.
#include "console/console.h"
#include "construction/construction.h"
#include "economy/economy.h"
#include "economy/year_stages.h"
#include "economy/yearly.h"
#include "shell/game_state.h"

namespace {

RegionBuilder gBuilder = BUDUJ;

void build(WORD c) { gBuilder(c); }

}  // namespace

RegionBuilder setYearBuilder(RegionBuilder b) {
    const RegionBuilder old = gBuilder;
    gBuilder = b != nullptr ? b : BUDUJ;
    return old;
}

void decayUnsettledRegion(YearContext&, WORD c) {
    DANEPOLA& r = MAPA[c];
    if (!(r.ZANPOWIETRZA > 0 || r.SMIECI > 0)) return;
    r.ZANPOWIETRZA = static_cast<double>(r.ZANPOWIETRZA - static_cast<long double>(r.ZANPOWIETRZA) * 0.2L);
    r.SMIECI = static_cast<double>(r.SMIECI - static_cast<long double>(r.SMIECI) * 0.15L);
    if (r.ZANPOWIETRZA < 0) r.ZANPOWIETRZA = 0;
    if (r.SMIECI < 0) r.SMIECI = 0;
}

void computerSettling(YearContext&, WORD c) {
    // The draw is kept for the whole step: the panel may use the shared A itself.
    const WORD draw = static_cast<WORD>(randomBelow(21));
    A = draw;
    // Each rule counts the bonuses afresh: an earlier call may have added to them.
    if (MAPA[c].WARUNKIGLEBOWE > 250 && ILOSCBONUSOWPOLA(c) > 10) build(c);
    if (MAPA[c].WARUNKIGLEBOWE > 200 && ILOSCBONUSOWPOLA(c) > 6 && draw < 16) build(c);
    if (MAPA[c].WARUNKIGLEBOWE > 150 && ILOSCBONUSOWPOLA(c) > 4 && draw < 3) build(c);
    if (MAPA[c].WARUNKIGLEBOWE > 100 && ILOSCBONUSOWPOLA(c) > 1 && draw < 1) build(c);
}

void computerBuildingSettled(YearContext&, WORD c) {
    const DANEGRACZA& g = GRACZ[I];
    if (MAPA[c].WARUNKIGLEBOWE > 220 && g.ZLOTO > 70) {
        build(c);
        return;
    }
    if (!(g.ZLOTO > 500)) return;
    // The draw gives 3 to CCK + 2, so of the four rules only the last can ever be chosen; the
    // others are kept as the game has them.
    const BYTE PBK = static_cast<BYTE>(randomBelow(g.CCK) + 3);
    if (PBK == 0 && MAPA[c].TEREN.NAZWA == "lądolód"_cp && g.WYNALAZEKGLOWNY > 110) build(c);
    if (PBK == 1 && MAPA[c].WARUNKIGLEBOWE > 120) build(c);
    if (PBK == 2 && MAPA[c].WARUNKIGLEBOWE > 100 && g.LUDNOSC > 30'000'000) build(c);
    if (PBK == 3 && g.LUDNOSC > 500'000'000) build(c);
}
