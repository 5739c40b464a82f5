#include <gtest/gtest.h>

#include <cstdint>

#include "console/console.h"
#include "console/scripted_platform.h"

TEST(Random, StandardMersenneTwisterSeeding) {
    ScriptedConsole con;
    seedRandom(5489);
    // The first output of MT19937 seeded with 5489 is 3499211612: a draw below 2^32-1
    // scales it by (2^32-1)/2^32.
    EXPECT_EQ(randomBelow(0xFFFFFFFFu), 3499211611u);
    seedRandom(5489);
    EXPECT_EQ(randomBelow(1000), static_cast<std::uint32_t>((3499211612ull * 1000) >> 32));
}

TEST(Random, SeedingFromTheClockTakesTheTickCounter) {
    ScriptedConsole con;
    con.setTick(5489);
    randomBelow(7);
    randomizeFromClock();
    EXPECT_EQ(randomBelow(0xFFFFFFFFu), 3499211611u);
}

TEST(Random, DrawFormulasOnScriptedOutputs) {
    ScriptedConsole con;
    scriptRandomOutputs({0xFFFFFFFFu, 0x80000000u, 0, 0xFFFFFFFFu});
    EXPECT_EQ(randomBelow(10), 9u);
    EXPECT_EQ(randomBelow(3), 1u);
    EXPECT_EQ(randomBelow(3), 0u);
    EXPECT_EQ(randomBelow(0), 0u);
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);

    // x1 + (x2 and 2^31-1) * 2^32, modulo n: the top bit of the second output is dropped.
    scriptRandomOutputs({5, 0x80000001u});
    EXPECT_EQ(randomBelow64(std::int64_t{1} << 40), 5u + (std::uint64_t{1} << 32));
    scriptRandomOutputs({0xFFFFFFFFu, 0xFFFFFFFFu});
    EXPECT_EQ(randomBelow64(1000000007), 0x7FFFFFFFFFFFFFFFull % 1000000007);
    scriptRandomOutputs({17, 0});
    EXPECT_EQ(randomBelow64(10), 7u);

    scriptRandomOutputs({0, 0x80000000u, 0xFFFFFFFFu});
    EXPECT_EQ(randomReal(), 0.0L);
    EXPECT_EQ(randomReal(), 0.5L);
    long double top = randomReal();
    EXPECT_LT(top, 1.0L);
    EXPECT_EQ(top, 1.0L - 1.0L / 4294967296.0L);
}

TEST(Random, A64BitDrawBelowZeroOrLessGivesZeroAndStillTakesTwoOutputs) {
    ScriptedConsole con;
    scriptRandomOutputs({1, 2, 3, 4, 0xF0000000u});
    EXPECT_EQ(randomBelow64(0), 0u);
    EXPECT_EQ(scriptedRandomOutputsLeft(), 3u);
    EXPECT_EQ(randomBelow64(-5), 0u);
    EXPECT_EQ(scriptedRandomOutputsLeft(), 1u);
    EXPECT_EQ(randomBelow(0x10), 15u);  // the fifth output
}

TEST(Random, ScriptedOutputsComeFirstThenTheGenerator) {
    ScriptedConsole con(5489);
    scriptRandomOutputs({0x40000000u});
    EXPECT_EQ(randomBelow(8), 2u);
    EXPECT_EQ(randomBelow(0xFFFFFFFFu), 3499211611u);
}

TEST(Random, TheFixtureSeedsAFixedSequence) {
    std::uint32_t first[5], second[5];
    {
        ScriptedConsole con;
        for (auto& x : first) x = randomBelow(1000000);
    }
    {
        ScriptedConsole con;
        scriptRandomOutputs({1, 2, 3});  // cleared again by the next fixture
    }
    {
        ScriptedConsole con;
        for (auto& x : second) x = randomBelow(1000000);
    }
    for (int k = 0; k < 5; ++k) EXPECT_EQ(first[k], second[k]);
    EXPECT_EQ(first[0], static_cast<std::uint32_t>((3499211612ull * 1000000) >> 32));
}

TEST(Random, DrawLogRecordsKindAndBoundOfEveryDrawInOrder) {
    ScriptedConsole con;
    randomBelow(5);
    startDrawLog();
    randomBelow(11);
    randomBelow64(1000);
    randomReal();
    randomBelow64(-3);
    const std::vector<DrawRecord> expected{{DrawRecord::Below32, 11},
                                           {DrawRecord::Below64, 1000},
                                           {DrawRecord::Real, 0},
                                           {DrawRecord::Below64, -3}};
    EXPECT_EQ(takeDrawLog(), expected);
    // Taking the log stops it.
    randomBelow(7);
    EXPECT_TRUE(takeDrawLog().empty());
}
