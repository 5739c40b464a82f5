/*
 * These tests pin the byte layout of the saved record by measuring each game name's address as an
 * offset from gameState.saved. A second test checks that resetGameState zeroes every byte of the
 * whole state object, not only the saved record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "shell/game_state.h"

namespace {

// Both pointers are taken as bytes, so the difference is a plain byte offset.
std::size_t offsetInRecord(const void* p) {
    return static_cast<std::size_t>(static_cast<const unsigned char*>(p) -
                                    reinterpret_cast<const unsigned char*>(&gameState.saved));
}

}  // namespace

// The game's names are the fields of the one state object, at their places in the record.
TEST(GameState, NamesReferToTheSavedRecord) {
    struct Case {
        const char* name;
        const void* address;
        std::size_t offset;
    };
    // Consecutive players are 4280 bytes apart and MAPA entries 3256 apart. JUZBYLI[1] to
    // JUZBYLI[1750] spans 1749 bytes, which makes it one byte per entry.
    const Case cases[] = {
        {"LICZBAGRACZY", &LICZBAGRACZY, 322},
        {"GRACZ[1]", &GRACZ[1], 5832},
        {"GRACZ[2].IMIE", &GRACZ[2].IMIE, 5832 + 4280},
        {"GRACZ[6].TOPTEN[10]", &GRACZ[6].TOPTEN[10], 5832 + 5 * 4280 + 4256 + 18},
        {"I", &I, 31518},
        {"ROK", &ROK, 31780},
        {"TBADANKUPIONYCH[2][3]", &TBADANKUPIONYCH[2][3], 31784 + 6 + 2},
        {"MAPA[1].NRGRACZA", &MAPA[1].NRGRACZA, 43792},
        {"MAPA[2].OSADA", &MAPA[2].OSADA, 43792 + 3256 + 2696},
        {"MAPA[3000].MLODYLAS[1001]", &MAPA[3000].MLODYLAS[1001], 43792 + 2999 * 3256 + 680 + 2000},
        {"GRANICASWIATA", &GRANICASWIATA, 9811804},
        {"LUDZIE[0]", &LUDZIE[0], 9812912},
        {"LUDZIE[30].NARODOWOSC", &LUDZIE[30].NARODOWOSC, 9812912 + 30 * 78 + 76},
        {"JUZBYLI[1]", &JUZBYLI[1], 9815330},
        {"JUZBYLI[1750]", &JUZBYLI[1750], 9817079},
    };
    for (const Case& c : cases) EXPECT_EQ(offsetInRecord(c.address), c.offset) << c.name;
}

TEST(GameState, ResetZeroesEveryByte) {
    GRACZ[3].ZLOTO = 5.5;
    MAPA[2719].CONAPOLU = '*';
    JUZBYLI[1750] = 10;
    SAVEMOZLIWY = 1;
    DANEW.LICZBAGRACZY = 4;
    JEDENWYNALAZEK.BEKOLOGIA = 1.0;
    resetGameState();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&gameState);
    // The whole of sizeof gameState is checked, so fields outside the saved record must be zeroed
    // as well.
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof gameState, [](unsigned char b) { return b == 0; }));
}
