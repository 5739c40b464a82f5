// Fuel production: gasworks, biorefineries and refineries fill the fuel stores of their region
// or, when those are full, of the capital. A batch without room is not kept; some of it is sold.
#include "console/console.h"
#include "economy/year_stocks.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"
#include "shell/screen_helpers.h"


namespace {

bool hasRoomFor(const DANEPOLA& region, QWORD n) {
    const QWORD capacity = 1000ull * region.MAGPALIWA;
    return region.PALIWOMAGAZYNY <= capacity && n <= capacity - region.PALIWOMAGAZYNY;
}

// The whole batch goes into the region's own stores, else into the capital's; false when
// neither has room for all of it.
bool storeFuel(DANEPOLA& region, const DANEGRACZA& g, QWORD n) {
    if (hasRoomFor(region, n)) {
        region.PALIWOMAGAZYNY += n;
        return true;
    }
    if (g.STOLICA > 0 && hasRoomFor(MAPA[g.STOLICA], n)) {
        MAPA[g.STOLICA].PALIWOMAGAZYNY += n;
        return true;
    }
    return false;
}

// Court houses let a region sell fuel it cannot store: more of them than one per `people`
// inhabitants.
bool courtsSellFuel(const DANEPOLA& region, long double people) {
    return static_cast<long double>(region.GSADU) > static_cast<long double>(region.LUDNOSCREGIONU) / people;
}

void gasworks(DANEPOLA& region, DANEGRACZA& g) {
    const WORD G = region.GAZOWNIE;
    if (G == 0) return;
    grow(region.ZANPOWIETRZA, 21.0L * G);
    for (WORD k = 0; k < G; ++k) {
        if (g.WEGIEL < 5) continue;
        g.WEGIEL -= 5;
        grow(g.GAZ, 2);
        if (storeFuel(region, g, 1)) grow(g.PALIWO, INT64{1});
        else grow(g.ZLOTO, 0.1L);
    }
}

void biorefineries(DANEPOLA& region, DANEGRACZA& g) {
    for (WORD k = 0; k < region.BIORAFINERIE; ++k) {
        DANEPOLA* granaries = nullptr;
        if (region.ZYWNOSCSPICHLERZE > 6) granaries = &region;
        else if (g.STOLICA > 0 && MAPA[g.STOLICA].ZYWNOSCSPICHLERZE > 6) granaries = &MAPA[g.STOLICA];
        if (granaries == nullptr) continue;
        grow(region.ZANPOWIETRZA, 1.0L);
        granaries->ZYWNOSCSPICHLERZE -= 7;
        if (storeFuel(region, g, 5)) grow(g.PALIWO, INT64{5});
        else grow(g.ZLOTO, courtsSellFuel(region, 15000.0L) ? 4.2L : 0.11L);
    }
}

void refineries(DANEPOLA& region, DANEGRACZA& g, long double E) {
    const bool human = g.CCK == 0;
    QWORD noRoom = 0;
    QWORD noOil = 0;
    for (WORD k = 0; k < region.RAFINERIE; ++k) {
        if (g.ROPA < 20) {
            if (human) ++noOil;
            continue;
        }
        g.ROPA -= 20;
        grow(g.GAZ, 1);
        grow(region.ZANPOWIETRZA, 25.2L);
        if (storeFuel(region, g, 16)) {
            grow(g.ROZWOJ, 1.0L + roundHalfEven(region.ELEKTRYFIKACJA * E * 1.2L));
        } else {
            if (human) ++noRoom;
            if (courtsSellFuel(region, 20000.0L)) grow(g.ZLOTO, 10.0L);
        }
    }
    if (noRoom > 0) {
        WRITELND("Brak miejsca na paliwo w magazynach !!!"_cp);
        writeLn("Z "_cp, noRoom, " rafinerii paliwo nie zmagazynowane /"_cp, region.NAZWAREGIONU, "/"_cp);
    }
    if (noOil > 0) writeLn(" "_cp, noOil, " : w tylu rafineriach zabrakło ropy /"_cp, region.NAZWAREGIONU, "/"_cp);
}

}  // namespace

void fuelProductionStage(YearContext& y, WORD C) {
    DANEPOLA& region = MAPA[C];
    DANEGRACZA& g = GRACZ[I];
    gasworks(region, g);
    biorefineries(region, g);
    refineries(region, g, y.PROCENTENRG);
}
