// The world overview: the whole map by one of twenty layers, with its menu and legends in
// the panel under the map.
#include <span>
#include <string_view>

#include "console/console.h"
#include "shell/game_state.h"
#include "world/map_layers.h"
#include "world/world.h"

namespace {

constexpr unsigned char kEsc = 27;

constexpr std::string_view kMenu[] = {
    "----------- p o d g l ą d   ś w i a t a --------------"_cp,
    " Według czego pokazać mapę ?"_cp,
    " [1] Gleby/w.rolnicze   [2] Ilość bonusów   [3] Ludność        [4] Szczęście"_cp,
    " [5] Zan.powietrza      [6] Woda/zap.       [7] St.zasilania   [u] Uran"_cp,
    " [8] M.z.rz.            [d] Diamenty        [w] Węgiel         [m] Miedź"_cp,
    " [r] Ropa               [s] Srebro          [z] Złoto          [g] Gaz"_cp,
    " [c] Cyna               [y] Cynk            [o] Ołów           [p] Platyna"_cp,
    " [q] [0] Exit"_cp,
    ""_cp,
};

constexpr std::string_view kSoilLegend[] = {
    "  <0..D>    0-najgorsze  D-najlepsze"_cp,
};
constexpr std::string_view kBonusLegend[] = {
    " puste pole : brak,  od 1 do I(18)  i  J>18"_cp,
};
constexpr std::string_view kPopulationLegend[] = {
    " 0: (10..50>    1-A: (50..1000>  B-J (1000..10000>  K-S (10000..100000)"_cp,
    " T-c: (100000..mln>   d-z: (mln..23mln>   %,^,*,/,[: (23mln..28mln>"_cp,
    " #: >28MLN"_cp,
};
constexpr std::string_view kHappinessLegend[] = {
    "  - : szcz.<0      ! : <=-100     od 0 do Z : <0..360)     ) :>=360"_cp,
};
constexpr std::string_view kAirLegend[] = {
    " puste pole : czyste            od 0 do z  zan.(0..3000)"_cp,
    " ! : >3000"_cp,
};
constexpr std::string_view kWaterLegend[] = {
    "  A > 1000         B > <500..1000)         C > <100..500) "_cp,
    "  D > <0..100)     E = zap.                ! - deficyt"_cp,
};
constexpr std::string_view kPowerLegend[] = {
    "  od 0 do K   <0%..100%> "_cp,
};

// Legends of layers 1..7; the deposit layers have none.
constexpr std::span<const std::string_view> kLegends[] = {
    kSoilLegend, kBonusLegend, kPopulationLegend, kHappinessLegend,
    kAirLegend,  kWaterLegend, kPowerLegend,
};

void writeLines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) writeLn(line);
}

// Every region in play as its code at the layer's position, on its owner's colour.
void drawLayer(int position) {
    setWindow(1, 1, 80, 34);
    textBackground(0);
    clearWindow();
    for (WORD n = 1; n <= GRANICASWIATA; ++n) {
        textBackground(MAPA[n].NRGRACZA);
        write(MAPA[n].OPISDODATKOWY[position]);
    }
}

}  // namespace

void POKAZUJSWIAT() {
    writeLn(" czekaj..."_cp);
    computeLayerCodes();

    unsigned char key = 0;
    for (;;) {
        // The panel keeps the colours it finds: the turn menu's at first, after a layer the
        // owner's colour of the last region drawn.
        setWindow(1, 35, 80, 50);
        clearWindow();
        writeLines(kMenu);
        if (key >= '1' && key <= '7') writeLines(kLegends[key - '1']);

        key = readKey();
        if (key == '0' || key == 'q' || key == 'Q' || key == kEsc) return;
        if (const int position = layerOfKey(key)) drawLayer(position);
    }
}
