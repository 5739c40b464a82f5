// Stand-in until the conquest start is built: one capital region per player, nothing more.
#include "shell/game_state.h"
#include "world/world.h"

void INICJUJGRACZY() {
    GRANICASWIATA = LICZBAGRACZY;
    for (int n = 1; n <= LICZBAGRACZY; ++n) {
        MAPA[n].NRGRACZA = static_cast<BYTE>(n);
        MAPA[n].CONAPOLU = '*';
        GRACZ[n].STOLICA = static_cast<WORD>(n);
        GRACZ[n].OBSZAR = 1;
    }
}
