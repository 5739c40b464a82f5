/*
 * Chooses the person a computer player takes. PFWYBORKOMPA draws 10 - X distinct slots from 1..9
 * whose person JUZBYLI marks kMarkDrawnNotTaken. computerSampleSize sets how many of those slots
 * are compared, and pickFromSample keeps the one with the highest categoryValue. The result goes
 * to FWYBORKOMPA, which stays 0 for a human player.
 */
#include "console/console.h"
#include "shell/game_state.h"
#include "shell/quiz.h"

// Example: level 2 with X = 4 starts at 2 + 6 - 4 = 4, loses one for level 2 and one more for X
// below 6, giving 2. Level 1 always compares 2, and level 3 compares one fewer on three draws in
// four.
BYTE computerSampleSize(BYTE level, WORD x, std::uint32_t level3Draw) {
    int size = level + 6 - x;
    if (level == 2) --size;
    if (level == 3 && level3Draw < 3) --size;
    if (level == 2 && x < 6) --size;
    if (level == 1) size = 2;
    return static_cast<BYTE>(size);
}

// Returns the first compared entry whose value beats every other compared entry; when the top
// value is tied no entry does, and the last compared entry is taken.
BYTE pickFromSample(const FixedArray<BYTE, 1, 9>& sample, BYTE size) {
    for (int tx = 1; tx <= size; ++tx) {
        const WORD own = categoryValue(LUDZIE[sample[tx]]);
        int LICZNIK = 1;
        for (int other = 1; other <= size; ++other)
            if (other != tx && categoryValue(LUDZIE[sample[other]]) < own) ++LICZNIK;
        if (LICZNIK == size || tx == size) return sample[tx];
    }
    return 0;  // an empty sample; the round never asks for one
}

void PFWYBORKOMPA() {
    FixedArray<BYTE, 1, 9> LKOMPA{};
    FixedArray<BYTE, 1, 9> JB{};
    FWYBORKOMPA = 0;
    const BYTE level = GRACZ[I].CCK;
    if (level == 0) return;

    // At least 10 - X slots must qualify for this loop to end; JB keeps any slot from being drawn
    // twice.
    for (int tx = 1; tx <= 10 - X; ++tx) {
        BYTE t;
        do t = static_cast<BYTE>(randomBelow(9) + 1);
        while (JUZBYLI[JUZBYLIMAIN[t]] != kMarkDrawnNotTaken || JB[t] != 0);
        LKOMPA[tx] = t;
        JB[t] = 1;
    }

    const BYTE ILEPOROWNAN = computerSampleSize(level, X, level == 3 ? randomBelow(4) : 0);
    FWYBORKOMPA = pickFromSample(LKOMPA, ILEPOROWNAN);
}
