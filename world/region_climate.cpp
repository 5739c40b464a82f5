// The climate chain of a new region: groundwater, terrain, rainfall, rivers, temperature and
// sea, each code choosing the band row of the next draw.
#include "console/console.h"
#include "shell/game_state.h"
#include "world/region_creation.h"
#include "world/region_descriptors.h"

namespace {

constexpr int kSevenBands = 7;
constexpr int kEightBands = 8;

// Draws 1..n until a band holds the draw; the draw is left in `draw`, the code returned.
// A draw outside every band is thrown away, never clamped.
BYTE drawBand(const BandRow& bands, int bandCount, WORD n, WORD& draw) {
    BYTE WARUNEKSPELNIONY = 0;
    BYTE code = 0;
    do {
        draw = static_cast<WORD>(randomBelow(n) + 1);
        code = bandHolding(bands, bandCount, draw);
        if (code != 0) WARUNEKSPELNIONY = 1;
    } while (WARUNEKSPELNIONY == 0);
    return code;
}

}  // namespace

BYTE groundwaterCode(WORD draw) {
    static constexpr WORD kUpper[] = {5, 15, 29, 49, 64, 74, 82, 90};
    for (BYTE code = 1; code <= 8; ++code)
        if (draw <= kUpper[code - 1]) return code;
    return 8;
}

BYTE bandHolding(const BandRow& bands, int bandCount, WORD draw) {
    for (int k = 1; k <= bandCount; ++k)
        if (bands[k].ZD <= draw && draw <= bands[k].ZG) return static_cast<BYTE>(k);
    return 0;
}

void KLIMATISUROWCE() {
    DANEPOLA& region = MAPA[GRANICASWIATA];
    WORD C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0;

    C = static_cast<WORD>(randomBelow(90) + 1);
    BYTE code = groundwaterCode(C);
    setDescriptor(region.WODAPODZIEMNA, Descriptor::WODAPODZIEMNA, code);
    BandRow PRTEREN = kTerrainBands[code];

    code = drawBand(PRTEREN, kSevenBands, 130, C2);
    setDescriptor(region.TEREN, Descriptor::TEREN, code);
    BandRow PROPADY = kRainfallBands[code];

    code = drawBand(PROPADY, kEightBands, 112, C3);
    setDescriptor(region.OPADY, Descriptor::OPADY, code);
    BandRow PRRZEKI = kRiverBands[code];

    code = drawBand(PRRZEKI, kEightBands, 91, C4);
    setDescriptor(region.RZEKI, Descriptor::RZEKI, code);
    BandRow PRTEMP = kTemperatureBands[code];

    const bool iceSheet = region.TEREN.NAZWA == "lądolód"_cp;
    if (iceSheet) {
        // An ice sheet has hardly any rivers, whatever its band gave; the temperature keeps
        // the row of that band.
        C6 = static_cast<WORD>(randomBelow(6));
        setDescriptor(region.RZEKI, Descriptor::RZEKI, C6 <= 3 ? 1 : 2);
    }

    BandRow PRMORZE{};
    if (iceSheet) {
        // One temperature draw only, whatever band it falls in; then the ice decides:
        // extremely or very cold, with the sea row of that temperature.
        C5 = static_cast<WORD>(randomBelow(82) + 1);
        C6 = static_cast<WORD>(randomBelow(4));
        code = C6 <= 2 ? 1 : 2;
        setDescriptor(region.TEMPERATURA, Descriptor::TEMPERATURA, code);
        PRMORZE = kIceSheetSeaBands[code];
    } else {
        code = drawBand(PRTEMP, kSevenBands, 82, C5);
        setDescriptor(region.TEMPERATURA, Descriptor::TEMPERATURA, code);
        PRMORZE = kSeaBands[code];
    }

    code = drawBand(PRMORZE, kSevenBands, 130, C7);
    setDescriptor(region.MORZE, Descriptor::MORZE, code);

    LOSUJSZCZEGOLYREGIONU();
}
