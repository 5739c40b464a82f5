// Victory: the condition, the finishing places and the celebration of the first winner.
#pragma once
#include "console/types.h"

// 1 when player GR passes all three thresholds (people, regions, main inventions), after
// giving him his place in SLONIE: 1 plus the number of players already holding one. 0 and
// nothing changed otherwise.
BYTE VICTORY(BYTE GR);

// The celebration screen of the first human winner; returns after a line read. It plays its
// tones whatever the sound option says.
void GRATULACJE();

// The victory step of the current player I's year: the check while he has no place, with the
// announcement and the wait; his place in every later year.
void victoryStep();
