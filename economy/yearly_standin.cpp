// Stand-in until the yearly simulation is built: a human player sees the event report and
// the map again; a computer player's year passes without anything.
#include "console/console.h"
#include "economy/economy.h"
#include "shell/event_report.h"
#include "shell/game_state.h"
#include "world/world_map.h"

void COSIEWYDAZYLO() {
    if (GRACZ[I].CCK != 0) return;
    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
    showEventReport();
    drawWorldMap();
}
