#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <random>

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

// Raw generator outputs read back through real draws, which scale them exactly by 2^-32.
std::uint32_t rawOutput() { return static_cast<std::uint32_t>(randomReal() * 4294967296.0L); }

TEST(Random, OutputsFollowTheStandardGeneratorAcrossManyRefills) {
    ScriptedConsole con;
    for (std::uint32_t seed : {0u, 1u, 2026u, 5489u, 0xFFFFFFFFu}) {
        seedRandom(seed);
        std::mt19937 reference(seed);
        for (int k = 0; k < 3000; ++k) ASSERT_EQ(rawOutput(), reference()) << "seed " << seed << " output " << k;
    }
    // The published check value: the 10000th output of the default seed.
    seedRandom(5489);
    std::uint32_t x = 0;
    for (int k = 0; k < 10000; ++k) x = rawOutput();
    EXPECT_EQ(x, 4123659995u);
}

TEST(Random, ScriptingAndTheLogDoNotDisturbTheGeneratorsSequence) {
    ScriptedConsole con;
    seedRandom(77);
    std::mt19937 reference(77);
    EXPECT_EQ(rawOutput(), reference());
    scriptRandomOutputs({9, 10});
    EXPECT_EQ(rawOutput(), 9u);
    startDrawLog();
    EXPECT_EQ(rawOutput(), 10u);
    EXPECT_EQ(rawOutput(), reference());  // the script is used up: the generator goes on
    EXPECT_EQ(randomBelow(6), static_cast<std::uint32_t>((static_cast<std::uint64_t>(reference()) * 6) >> 32));
    const std::vector<DrawRecord> expected{{DrawRecord::Real, 0}, {DrawRecord::Real, 0}, {DrawRecord::Below32, 6}};
    EXPECT_EQ(takeDrawLog(), expected);
    EXPECT_EQ(rawOutput(), reference());
    clearScriptedRandomOutputs();
    EXPECT_EQ(randomBelow(0xFFFFFFFFu),
              static_cast<std::uint32_t>((static_cast<std::uint64_t>(reference()) * 0xFFFFFFFFu) >> 32));
}

// The same rejection run by hand on the standard generator: outputs used and the value kept.
struct Within {
    long double value;
    int outputs;
};
Within referenceWithin(std::mt19937& reference, double low, double high) {
    for (int used = 1;; ++used) {
        const long double x = static_cast<long double>(reference()) / 4294967296.0L;
        if (x >= low && x <= high) return {x, used};
    }
}

TEST(Random, RealWithinABandTakesTheFirstDrawInsideAndBothEndsCount) {
    ScriptedConsole con;
    // The 6th output of the seed is an exact grid point. Bands that end on it, or stop half a
    // step short of it, and hold none of the five outputs before it.
    std::mt19937 probe(2026);
    long double before[5];
    for (long double& x : before) x = static_cast<long double>(probe()) / 4294967296.0L;
    const long double point = static_cast<long double>(probe()) / 4294967296.0L;
    const long double step = 1.0L / 4294967296.0L;
    long double above = 0.3L, below = 0.3L;
    for (long double x : before) {
        if (x > point) above = std::min(above, x - point - step);
        if (x < point) below = std::min(below, point - x - step);
    }
    ASSERT_GT(above, 0.001L);
    ASSERT_GT(below, 0.001L);
    // Every end here is a double exactly: the grid points and their halves need 33 bits.
    const struct {
        double low, high;
    } bands[] = {
        {0.12, 0.19},
        {0.0, 0.05},
        {0.93, 1.0},
        {-0.5, 0.001},
        {0.999, 7.0},
        {double(point), double(point)},
        {double(point - below), double(point)},
        {double(point), double(point + above)},
        {double(point + step / 2), double(point + above)},
        {double(point - below), double(point - step / 2)},
    };
    for (const auto& band : bands) {
        seedRandom(2026);
        std::mt19937 reference(2026);
        const Within expected = referenceWithin(reference, band.low, band.high);
        EXPECT_EQ(randomRealWithin(band.low, band.high), expected.value) << band.low << " " << band.high;
        EXPECT_EQ(rawOutput(), reference()) << "outputs used, band " << band.low << " " << band.high;
    }
    // The bands ending on the point take it; those half a step short of it go past it.
    using Band = std::pair<double, double>;
    for (const auto& [low, high] : {Band{point, point}, {point - below, point}, {point, point + above}}) {
        seedRandom(2026);
        EXPECT_EQ(randomRealWithin(low, high), point);
    }
    for (const auto& [low, high] : {Band{point + step / 2, point + above}, {point - below, point - step / 2}}) {
        seedRandom(2026);
        EXPECT_NE(randomRealWithin(low, high), point);
    }
}

TEST(Random, RealWithinABandLogsEveryDrawAndUsesScriptedOutputs) {
    ScriptedConsole con;
    // 0.75 and 0.0625 lie outside [0.1, 0.5]; 0.25 is taken.
    scriptRandomOutputs({0xC0000000u, 0x10000000u, 0x40000000u, 0x20000000u});
    startDrawLog();
    EXPECT_EQ(randomRealWithin(0.1L, 0.5L), 0.25L);
    const std::vector<DrawRecord> three(3, DrawRecord{DrawRecord::Real, 0});
    EXPECT_EQ(takeDrawLog(), three);
    EXPECT_EQ(scriptedRandomOutputsLeft(), 1u);
    // Both ends are in: the band of the single point 0.125.
    EXPECT_EQ(randomRealWithin(0.125L, 0.125L), 0.125L);
}

TEST(Random, RealWithinABandGoesOnAcrossARefillOfTheGenerator) {
    ScriptedConsole con;
    // 620 outputs used, then a band that holds the first output after the refill (the 625th)
    // and none of the four before it.
    std::mt19937 probe(99);
    for (int k = 0; k < 620; ++k) probe();
    long double before[4];
    for (long double& x : before) x = static_cast<long double>(probe()) / 4294967296.0L;
    const long double afterRefill = static_cast<long double>(probe()) / 4294967296.0L;
    long double above = 0.3L;
    for (long double x : before)
        if (x > afterRefill) above = std::min(above, x - afterRefill - 1.0L / 4294967296.0L);
    ASSERT_GT(above, 0.001L);
    const double low = static_cast<double>(afterRefill);
    const double high = static_cast<double>(afterRefill + above);
    for (const auto& [from, to] : {std::pair<double, double>{low, high}, {0.4, 0.45}}) {
        seedRandom(99);
        std::mt19937 reference(99);
        for (int k = 0; k < 620; ++k) {
            rawOutput();
            reference();
        }
        const Within expected = referenceWithin(reference, from, to);
        EXPECT_EQ(randomRealWithin(from, to), expected.value);
        EXPECT_EQ(rawOutput(), reference());
    }
    seedRandom(99);
    for (int k = 0; k < 620; ++k) rawOutput();
    EXPECT_EQ(randomRealWithin(low, high), afterRefill);
}
