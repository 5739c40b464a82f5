// The conquest world's services to the other subsystems.
#pragma once
#include "console/types.h"

// Creates one capital region per player of a new category-9 game.
void INICJUJGRACZY();
// One conquest turn of the current player I; k or K marks the game as ending.
void RYSUJSWIAT();
// The turn menu panel on screen rows 35 to 50, in the current player's colour.
void OKNOMENUVELKARU();
// The region browser: a cursor over the world map, the data of the region under it, and the
// construction panel for a region of the current player.
void WYSWIETLSUROWCE();
// The state panel of the current player I: food rations and the statistics of all nations.
// Draws in the caller's window and colours.
void MENUPANSTWAN();
