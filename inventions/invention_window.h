// The inventions screen of the current player I: the window of fifteen inventions after his
// last main invention, its drawing, and the purchase loop that runs on it.
#pragma once
#include <string_view>

#include "console/types.h"
#include "shell/player_record.h"

// Fills the window when FIRSTTIMEW is 0, draws its rows for a human player, sets FIRSTTIMEW.
// When it draws, the table's window (1,1)-(80,33) on blue must be current.
void STWORZTABELEW();
// The table's static frame: header, slot labels, dashes.
void RYSUJRAMKIW();
// The strip of the player's balances; leaves it the current window.
void WYSWIETLPKTNAPEDU();
// The purchase loop: choices until the player leaves (a computer until it draws 0).
void KUPWYNALAZEK();

// The slot that a typed answer (its first two characters) chooses; 0 leaves the screen.
BYTE slotOfAnswer(std::string_view JKS);
// True when one of the eight balances is below the invention's matching cost.
bool someBalanceBelowCost(const DANEGRACZA& g, const TWYNALAZEK& w);
// A window slot past the catalogue's end holds an empty record and offers nothing.
inline bool isEmptySlot(const TWYNALAZEK& w) { return w.NAZWAW.empty(); }
