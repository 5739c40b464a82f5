#include "world/world_map.h"

#include "console/console.h"
#include "shell/game_state.h"

void drawWorldMap() {
    setWindow(1, 1, kMapColumns, kMapRows);
    textBackground(0);
    clearWindow();
    // The text colour is left as the caller had it; writing wraps at column 80, so region n
    // lands in its own cell. The world never holds more regions than the map has cells but one,
    // so the window never scrolls.
    for (int n = 1; n <= GRANICASWIATA; ++n) {
        III = static_cast<WORD>(n);
        textBackground(MAPA[n].NRGRACZA);
        write(MAPA[n].CONAPOLU);
    }
}
