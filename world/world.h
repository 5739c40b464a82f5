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
// The current player I discovers one new region for 3 explorer points (more than 3 needed),
// while the world is not full; a nation without a capital may make it its capital.
void WYPRAWA();
// The people of nation I whom none of its settled regions but R holds: the people a new capital
// R takes in, so that nobody is counted twice (0 when its regions hold them all).
INT64 peopleWithoutHome(WORD R);
// A region's natural description at the cursor, in the current window and colours: with
// CZYKLIMAT not 0 first its climate and areas, then its natural bonuses and deposits. The list
// ends without a line break.
void WYPISZBONUSYPOLA(WORD NRM, BYTE CZYKLIMAT);
// The state panel of the current player I: food rations and the statistics of all nations.
// Draws in the caller's window and colours.
void MENUPANSTWAN();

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
