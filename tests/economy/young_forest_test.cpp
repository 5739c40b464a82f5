// The walk over a region's young-forest slots: every planted slot, in order, wherever the
// blocks that are passed over at once begin and end.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "console/scripted_platform.h"
#include "economy/young_forest.h"
#include "shell/game_state.h"

TEST(YoungForestSlots, EverySlotWithAForestIsVisitedOnceInOrderAndMayBeChanged) {
    resetGameState();
    ScriptedConsole con;
    DANEPOLA& r = MAPA[1];
    // Slots at the first and last places of blocks of 64, ones alone at the start, the end and
    // the middle of a block, and the very last.
    const std::vector<std::pair<WORD, WORD>> planted{{1, 3},   {64, 1},  {65, 100}, {128, 7},    {129, 8},
                                                     {256, 6}, {300, 9}, {960, 2},  {961, 65535}, {1000, 4},
                                                     {1001, 5}};
    for (const auto& [slot, age] : planted) r.MLODYLAS[slot] = age;

    std::vector<std::pair<WORD, WORD>> seen;
    forEachYoungForest(r.MLODYLAS, [&](WORD slot, WORD& age) {
        seen.emplace_back(slot, age);
        age = static_cast<WORD>(age == 65535 ? 0 : age + 1);
    });
    EXPECT_EQ(seen, planted);
    EXPECT_EQ(r.MLODYLAS[1], 4);
    EXPECT_EQ(r.MLODYLAS[961], 0);
    EXPECT_EQ(r.MLODYLAS[1001], 6);
    EXPECT_EQ(r.MLODYLAS[2], 0);

    // A region without young forests visits nothing.
    int visits = 0;
    forEachYoungForest(MAPA[2].MLODYLAS, [&](WORD, WORD&) { ++visits; });
    EXPECT_EQ(visits, 0);
}

// Blocks of 64 slots from slot 1: slot s lies in block (s - 1) / 64, the last (961..1001) is 15.
TEST(YoungForestSlots, TheBlocksFoundAreThoseThatHeldAForestAndOnlyTheBlocksAskedForAreRead) {
    resetGameState();
    ScriptedConsole con;
    DANEPOLA& r = MAPA[1];
    for (WORD slot : {1, 64, 65, 300, 960, 961, 1001}) r.MLODYLAS[slot] = 3;
    // Emptied as it is read: the block still counts as found.
    const YoungForestBlocks found = forEachYoungForest(r.MLODYLAS, [](WORD slot, WORD& age) {
        if (slot == 300) age = 0;
    });
    EXPECT_EQ(found, 0b1100'0000'0001'0011u);  // blocks 0, 1, 4, 14 and 15

    std::vector<WORD> seen;
    const YoungForestBlocks again = forEachYoungForest(
        r.MLODYLAS, [&](WORD slot, WORD&) { seen.push_back(slot); }, 0b1000'0000'0001'0010u);
    EXPECT_EQ(seen, (std::vector<WORD>{65, 961, 1001}));
    EXPECT_EQ(again, 0b1000'0000'0000'0010u);  // block 4 was emptied
    EXPECT_EQ(forEachYoungForest(MAPA[2].MLODYLAS, [](WORD, WORD&) {}), 0u);
}
