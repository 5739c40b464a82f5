// Fixed parts of the screens and two screen wipes. None of them changes the game state.
#pragma once
#include <string_view>

#include "console/types.h"

// The quiz frame: status line on row 1 and one panel per player down the left and right edges.
// Leaves the last panel's window and colours current.
void OKNA();
// The centre window between the panels, cleared in background a.
void OKNOG(BYTE a);
// The message strip on rows 44..50, opened with a line of dashes.
void OKIENKO();
// Writes a line like a typewriter: 18 ms per character, a click each when sound is on.
void WRITELND(std::string_view tekst);
// Wipes the screen by scrolling 50 blank rows in from the bottom, cz ms per row.
void CZYSCEKR(WORD cz);
// The same with rows striped in backgrounds kt1 and kt2; kt2 stays the current background.
void CZYSCEKR2(WORD cz, BYTE kt1, BYTE kt2);
