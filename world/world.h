// The conquest world's services to the other subsystems.
#pragma once
#include "console/types.h"

// Creates one capital region per player of a new category-9 game.
void INICJUJGRACZY();
// One conquest turn of the current player I; k or K marks the game as ending.
void RYSUJSWIAT();
