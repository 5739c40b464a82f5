// The conquest world's services to the other subsystems.
#pragma once
#include "console/types.h"

// Creates one capital region per player of a new category-9 game.
void INICJUJGRACZY();
// One conquest turn of the current player I; k or K marks the game as ending.
void RYSUJSWIAT();
// The current player I discovers one new region for 3 explorer points (more than 3 needed),
// while the world is not full; a nation without a capital may make it its capital.
void WYPRAWA();
// A region's natural description at the cursor, in the current window and colours: with
// CZYKLIMAT not 0 first its climate and areas, then its natural bonuses and deposits. The list
// ends without a line break.
void WYPISZBONUSYPOLA(WORD NRM, BYTE CZYKLIMAT);
// The state panel of the current player I: food rations and the statistics of all nations.
// Draws in the caller's window and colours.
void MENUPANSTWAN();
