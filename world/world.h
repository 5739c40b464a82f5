// The conquest world's services to the other subsystems.
#pragma once
#include "console/types.h"

// Creates one capital region per player of a new category-9 game.
void INICJUJGRACZY();
// One conquest turn of the current player I; k or K marks the game as ending.
void RYSUJSWIAT();
// The state panel of the current player I: food rations and the statistics of all nations.
// Draws in the caller's window and colours.
void MENUPANSTWAN();
