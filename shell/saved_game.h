// Saved games: nine slots, one file each in the current directory ("zapis1.dat" ..
// "zapis9.dat"), each holding one REKORDRESZTY record.
#pragma once
#include <string>

// The file name of slot 1..9.
std::string savedGameFileName(int slot);

// Assembles the record in DANEW from the game state and writes it over the slot's file.
// A failed save leaves any old file as it was; error then holds the errno value. Saving and
// loading both remove the temporary file a killed save of that slot left ("zapisN.dat.tmp").
bool saveToSlot(int slot, int& error);

enum class LoadFailure { None, Missing, Short, Unreadable, Unsound };
// Reads the slot's file into DANEW, checks the record and only then copies it into the game
// state and seeds the random numbers again. On a failure nothing of the game changes, and DANEW
// holds what the next save would assemble in it anyway.
LoadFailure loadFromSlot(int slot, int& error);

// The slot list: window (2,2)-(78,30) on red, one line per slot with the header stored in
// that slot's file, or a notice that the slot is empty or unreadable. The window stays
// current for the prompt.
void WYSWIETLPLIKIZDANYMI();

// The save screen: asks for a slot (0 saves nothing) and saves; a failed save is reported and
// the slot list is offered again.
void ZAPISZDANE();

// The load screen: asks for a slot until a game is loaded (true) or the player answers 0 or
// an empty line (false: the caller returns to the start page).
bool WCZYTAJDANE();
