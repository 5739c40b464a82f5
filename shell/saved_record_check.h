// The check a saved record passes before anything of it reaches the game: every count,
// index, enumeration and string length within the range the game keeps it in, so that a
// damaged file or one of another program can never make the game index outside its tables.
#pragma once
#include <span>

#include "shell/game_state.h"

bool isSavedRecordSound(const REKORDRESZTY& r);

// One region record judged on its own, in a record of `players` players: as a region in play
// (up to GRANICASWIATA) and as one past it. A load judges each region as soon as it is read.
struct RegionSoundness {
    bool inPlay;
    bool outOfPlay;
};
RegionSoundness regionSoundness(const DANEPOLA& m, BYTE players);
// The same check as above with the regions 1..kWorldRecords already judged.
bool isSavedRecordSound(const REKORDRESZTY& r, std::span<const RegionSoundness, kWorldRecords> regions);
