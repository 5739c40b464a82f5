// The check a saved record passes before anything of it reaches the game: every count,
// index, enumeration and string length within the range the game keeps it in, so that a
// damaged file or one of another program can never make the game index outside its tables.
#pragma once
#include "shell/game_state.h"

bool isSavedRecordSound(const REKORDRESZTY& r);
