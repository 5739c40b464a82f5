// The conquest world's services to the other subsystems.
#pragma once
#include "console/types.h"

// Creates one capital region per player of a new category-9 game.
void INICJUJGRACZY();
// One conquest turn of the current player I; k or K marks the game as ending.
void RYSUJSWIAT();

// The world overview: the map by one of twenty layers, each region's codes stored in its
// OPISDODATKOWY; the last layer drawn stays on the map.
void POKAZUJSWIAT();
// The player data panel: any player's data, starting with player 1.
void WDGRACZA();
// Player J's data from the cursor on, in the current window and colours.
void WYSWIETLDANEGRACZA(BYTE J);
// The conquest help with its menu; returns on q or Q with text colour 7.
void HELLP();
// The map legend, written under whatever the window holds; waits for Enter.
void OZNACZENIAMAPY();
// The three pages of the introduction, cycling until q or Q.
void WPROWADZENIE();
