// After the walk: fleets, vehicles and goods wear out, outdated ships are lost now and then,
// and a computer player moves its food ration by one step.
#include "console/console.h"
#include "economy/yearly.h"
#include "shell/game_state.h"

namespace {

// count - round(rate x count), halves to even: never below 0, and a small count may stay.
void wear(QWORD& count, long double rate) {
    const long long loss = roundHalfEven(rate * static_cast<long double>(count));
    count -= static_cast<QWORD>(loss) > count ? count : static_cast<QWORD>(loss);
}

}  // namespace

void wearFleetsAndGoods() {
    DANEGRACZA& g = GRACZ[I];
    const WORD W = g.WYNALAZEKGLOWNY;
    wear(g.SAMOCHODY, 0.2L);
    wear(g.SAMOLOTY, 0.1L);
    wear(g.STATKIGALERY, 0.12L);
    if (W > 22 && randomBelow(32) == 5 && g.STATKIGALERY > 0) --g.STATKIGALERY;
    wear(g.STATKIZAGLOWCE, 0.12L);
    if (g.STATKIZAGLOWCE > 10 && W > 43 && randomBelow(42) == 5) --g.STATKIZAGLOWCE;
    wear(g.STATKIPAROWCE, 0.12L);
    if (W > 61 && g.STATKIPAROWCE > 15 && randomBelow(43) == 5) --g.STATKIPAROWCE;
    wear(g.STATKINOWOCZESNE, 0.09L);
    wear(g.MASZYNY, 0.08L);
    wear(g.RAKIETY, 0.1L);
    wear(g.SPRZETAV, 0.1L);
    wear(g.POCIAGI, 0.1L);
    wear(g.SAMELEKTRYCZNE, 0.08L);
    wear(g.SPRZETAGD, 0.25L);
    wear(g.SPRZETELEKTRONICZNY, 0.25L);
}

void tuneComputerRation(const YearContext& y) {
    DANEGRACZA& g = GRACZ[I];
    if (g.CCK == 0) return;
    // The ration is compared with the steps as stored, so the constants are 64-bit as well.
    double& ration = g.RACJEDLAPODDANYCH;
    if (y.ZEBRANAZYWNOSC < y.ZAPZYW) {
        if (ration == 0.2) ration = 0.15;
        else if (ration == 0.15) ration = 0.1;
        else if (ration == 0.1) ration = 0.05;
    }
    if (y.ZEBRANAZYWNOSC > y.ZAPZYW && g.STOLICA > 0 && MAPA[g.STOLICA].ZYWNOSCSPICHLERZE > 75) {
        if (ration == 0.05) ration = 0.1;
        else if (ration == 0.1) ration = 0.15;
        else if (ration == 0.15) ration = 0.2;
    }
}
