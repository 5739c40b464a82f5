/*
 * Tests how a computer player picks one of nine candidates: the sample size for each level and
 * pick number, the choice within a sample, and the whole routine PFWYBORKOMPA driven by scripted
 * random outputs. The fixture fills slots 1..9 with free candidates and makes player 1 current.
 * Each test sets that player's level in GRACZ[1].CCK and the pick number in X, and candidate
 * values come from LUDZIE[slot].UIW. Scripted outputs are used in call order, so each test lists
 * the draws of the random order first and any level draw after them.
 */
#include <gtest/gtest.h>

#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "tests/shell/random_outputs.h"

namespace {

class ComputerPick : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        KATEGORIA = 2;
        // Nine free candidates with roster numbers 101..109.
        for (int s = 1; s <= 9; ++s) {
            JUZBYLIMAIN[s] = static_cast<WORD>(100 + s);
            // Each slot's roster entry is marked drawn but not taken; take() overwrites the mark
            // with a player number.
            JUZBYLI[100 + s] = kMarkDrawnNotTaken;
        }
        // Player 1 is the one whose level GRACZ[1].CCK the tests set.
        I = 1;
    }
    void setValue(int slot, WORD uiw) { LUDZIE[slot].UIW = uiw; }
    void take(int slot, BYTE player) { JUZBYLI[JUZBYLIMAIN[slot]] = player; }
    ScriptedConsole console;
};

TEST(ComputerSampleSize, ForEveryLevelAndPick) {
    struct Row {
        BYTE level;
        std::uint32_t draw;  // level 3's draw below 4
        BYTE sizes[6];       // picks 1..6
    };
    // Level 1 samples two at every pick. Levels 2 to 4 start at 5, 7 and 9 and shrink by one per
    // pick, level 2 down to 1 and level 3 down to 2. Only level 3 reads the draw: a draw of 3 adds
    // one, so pick 1 gives 8 instead of 7.
    const Row rows[] = {
        {1, 0, {2, 2, 2, 2, 2, 2}},
        {2, 0, {5, 4, 3, 2, 1, 1}},
        {3, 0, {7, 6, 5, 4, 3, 2}},
        {3, 1, {7, 6, 5, 4, 3, 2}},
        {3, 2, {7, 6, 5, 4, 3, 2}},
        {3, 3, {8, 7, 6, 5, 4, 3}},
        {4, 0, {9, 8, 7, 6, 5, 4}},
    };
    for (const Row& r : rows)
        for (WORD x = 1; x <= 6; ++x)
            EXPECT_EQ(computerSampleSize(r.level, x, r.draw), r.sizes[x - 1])
                << "level " << int(r.level) << " draw " << r.draw << " pick " << x;
}

TEST_F(ComputerPick, SampleChoiceTakesTheSingleBestElseTheLastMember) {
    struct Case {
        std::vector<WORD> values;  // of the sample members, in sample order (slots 1..n)
        BYTE expected;
    };
    const Case cases[] = {
        {{100, 900, 300}, 2},
        {{900, 100, 300}, 1},
        {{600, 600, 100}, 3},  // two share the top: the last member, of lower value
        {{100, 600, 600}, 3},
        {{0, 0, 0, 0}, 4},
        {{700}, 1},
        {{5, 4, 3, 2, 1, 6, 7, 8, 9}, 9},
    };
    for (const Case& c : cases) {
        FixedArray<BYTE, 1, 9> sample{};
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            sample[k + 1] = static_cast<BYTE>(k + 1);
            setValue(static_cast<int>(k + 1), c.values[k]);
        }
        // Each sample member is the slot of the same number, so the expected result is both its
        // position and its slot. A tie for the top falls to the last member, so 600, 600, 100
        // gives 3.
        EXPECT_EQ(pickFromSample(sample, static_cast<BYTE>(c.values.size())), c.expected);
    }
}

TEST_F(ComputerPick, HumanGetsZeroAndDrawsNothing) {
    GRACZ[1].CCK = 0;
    X = 1;
    seedRandom(77);
    FWYBORKOMPA = 5;
    PFWYBORKOMPA();
    EXPECT_EQ(FWYBORKOMPA, 0);
    // Reseeding with the same seed and getting the same next output shows that no random number
    // was drawn for a human player.
    const std::uint32_t next = randomBelow(1000000);
    seedRandom(77);
    EXPECT_EQ(next, randomBelow(1000000));
}

TEST_F(ComputerPick, ExpertWithTwoEqualBestPicksTheLastOfTheRandomOrder) {
    GRACZ[1].CCK = 4;
    X = 1;
    const WORD values[10] = {0, 600, 100, 200, 300, 600, 400, 50, 60, 70};
    for (int s = 1; s <= 9; ++s) setValue(s, values[s]);
    // The random order 5, 1, 2, ..., with 9 (a 70) last; a repeated slot is drawn again.
    const std::uint32_t order[] = {5, 5, 1, 2, 3, 4, 6, 7, 8, 9};
    // outputFor(9, slot - 1) is the output that makes a draw among nine land on that slot. Ten
    // outputs are scripted and the repeated 5 is drawn again, so all ten must be used.
    for (std::uint32_t slot : order) scriptRandomOutputs({outputFor(9, slot - 1)});
    PFWYBORKOMPA();
    // Level 4 at pick 1 samples all nine. Slots 5 and 1 share the top value of 600, so the pick is
    // slot 9, last in the order, with only 70.
    EXPECT_EQ(FWYBORKOMPA, 9);
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
}

TEST_F(ComputerPick, LevelThreeDrawsAfterTheOrderAndTheDrawSetsTheSampleSize) {
    // At the second pick slot 4 is taken. Values rise along the random order, so the pick is
    // the sample's last member and shows the sample's size.
    GRACZ[1].CCK = 3;
    X = 2;
    take(4, 2);
    const std::uint32_t order[] = {9, 8, 7, 6, 5, 3, 2, 1};
    for (int k = 0; k < 8; ++k) setValue(static_cast<int>(order[k]), static_cast<WORD>(100 * (k + 1)));
    for (std::uint32_t levelDraw : {3u, 0u}) {
        scriptRandomOutputs({outputFor(9, 3)});  // slot 4, taken: drawn again
        for (std::uint32_t slot : order) scriptRandomOutputs({outputFor(9, slot - 1)});
        // The level draw comes only after the random order has covered all eight free slots.
        scriptRandomOutputs({outputFor(4, levelDraw)});
        PFWYBORKOMPA();
        // Nothing left after each round shows the level draw is taken once, after the order. The
        // pick order[6] or order[5] is the sample's seventh or sixth member.
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
        // Sample of 7 when the draw is 3, of 6 otherwise.
        EXPECT_EQ(FWYBORKOMPA, levelDraw == 3 ? order[6] : order[5]) << "draw " << levelDraw;
    }
}

TEST_F(ComputerPick, NoviceAtTheFifthPickTakesTheFirstOfTheRandomOrder) {
    GRACZ[1].CCK = 2;
    X = 5;
    for (int s : {1, 2, 3, 4}) take(s, 1);
    // Slot 9's high value lies outside the one-member sample that level 2 gets at pick 5, so it
    // must not win.
    setValue(9, 2000);
    const std::uint32_t order[] = {6, 9, 5, 7, 8};
    for (std::uint32_t slot : order) scriptRandomOutputs({outputFor(9, slot - 1)});
    PFWYBORKOMPA();
    EXPECT_EQ(FWYBORKOMPA, 6);
}

TEST_F(ComputerPick, GreenComparesTwoAlsoAtTheFirstPick) {
    GRACZ[1].CCK = 1;
    X = 1;
    setValue(3, 900);
    setValue(7, 10);
    setValue(1, 2000);
    const std::uint32_t order[] = {7, 3, 1, 2, 4, 5, 6, 8, 9};
    for (std::uint32_t slot : order) scriptRandomOutputs({outputFor(9, slot - 1)});
    PFWYBORKOMPA();
    // Level 1 samples the first two of the order, slots 7 and 3. Slot 3's 900 beats 10, while slot
    // 1's 2000 lies outside the sample.
    EXPECT_EQ(FWYBORKOMPA, 3);
}

}  // namespace
