// The turn loop with the screens and services it calls passed in, so that the loop's own rules
// (keys, refusals, the computer's draws) can be exercised on their own.
#pragma once
#include "console/types.h"

struct TurnServices {
    void (*expedition)();         // WYPRAWA
    void (*regionBrowser)();      // WYSWIETLSUROWCE
    void (*war)();                // WOJNA
    void (*pointExchange)();      // HANDLUJPKT
    void (*inventions)();         // WYNAJDUJ
    void (*commodityExchange)();  // GIELDASUROWCOW
    void (*worldOverview)();      // POKAZUJSWIAT
    void (*playerData)();         // WDGRACZA
    void (*statePanel)();         // MENUPANSTWAN
    void (*help)();               // HELLP
};

// One turn of the current player I with the given services (RYSUJSWIAT uses the game's own).
void playTurn(const TurnServices& services);

// The number of expedition tries of a computer player with the given explorer points: the
// points divided by 3, rounded halves to even, kept within 16 bits.
WORD expeditionTries(double explorerPoints);
