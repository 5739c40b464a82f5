// Stand-in until the turn loop is built: a human player's turn is one key, and k or K marks
// the game as ending. Computer players press no keys.
#include "console/console.h"
#include "shell/game_state.h"
#include "world/world.h"

void RYSUJSWIAT() {
    if (GRACZ[I].CCK != 0) return;
    Z = static_cast<CHAR>(readKey());
    if (Z == 'k' || Z == 'K') {
        IC = '3';
        SAVEMOZLIWY = 1;
    }
}
