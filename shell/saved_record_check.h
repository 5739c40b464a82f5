// The check a saved record passes before anything of it reaches the game: every count,
// index, enumeration and string length within the range the game keeps it in, so that a
// damaged file or one of another program can never make the game index outside its tables;
// every real finite and every 64-bit count below 2^63 (shell/record_fields.h lists them), so
// that no NaN or wrapped stock enters its sums; and the regions past the world's edge blank.
#pragma once
#include <span>

#include "shell/game_state.h"

bool isSavedRecordSound(const REKORDRESZTY& r);

// How many people the regions of a living nation may hold beyond the nation's own count.
inline constexpr long double kNationPeopleDrift = 1000.0L;

// A region past GRANICASWIATA has not been discovered: a game leaves its record as the program
// started, all zero, and an expedition discovers it from there. True when every byte of it that
// carries meaning is zero (its gaps and the characters of its empty strings carry none).
bool isUndiscoveredRegionBlank(const DANEPOLA& m);

// One region record judged on its own, in a record of `players` players: as a region in play
// (up to GRANICASWIATA) and as one past it. A load judges each region as soon as it is read.
struct RegionSoundness {
    bool inPlay;
    bool outOfPlay;
};
RegionSoundness regionSoundness(const DANEPOLA& m, BYTE players);
// The same check as above with the regions 1..kWorldRecords already judged.
bool isSavedRecordSound(const REKORDRESZTY& r, std::span<const RegionSoundness, kWorldRecords> regions);
