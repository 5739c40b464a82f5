// Whole category-9 games played by the program with the state checked after every year: the
// short forms here, the long forms (144 rounds and 200 more years) by `make longgame`.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

bool longForm() { return std::getenv("ZT_LONGGAME") != nullptr; }

// The seed of the long forms: ZT_LONGGAME_SEED, or the driver's own.
std::uint32_t longSeed() {
    const char* v = std::getenv("ZT_LONGGAME_SEED");
    return v && *v ? static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10)) : WholeGameOptions{}.seed;
}

void expectWholeGame(const WholeGameOptions& o) {
    ScopedTempDir dir;
    WholeGameFigures f = playWholeGame(o);
    EXPECT_EQ(f.breach, "");
    EXPECT_EQ(f.exitCode, 0);
    const unsigned long target = static_cast<unsigned long>(o.rounds / 3 * 4 + o.continuationYears);
    if (o.withHuman) {
        EXPECT_EQ(f.years, target);
    } else {
        // The driver ends a game of computers at its first console call in the last year; a year
        // may pass without one.
        EXPECT_GE(f.years, target);
        EXPECT_LE(f.years, target + 5);
    }
    // The checks run at the program's console calls: the human's turn comes every year, but a
    // year of computers may pass without one and is then checked with the next.
    EXPECT_GE(f.yearsChecked, static_cast<long>(o.withHuman ? f.years : f.years * 3 / 4));
    if (o.checkpointEvery > 0) {
        EXPECT_GE(f.checkpoints, 1);
    }
    std::printf("[ figures  ] %s, seed %u: %lu years, %d nations alive, %ld inventions bought, %ld of %ld regions settled, "
                "%ld wars, %ld years checked, %ld save-load-save checkpoints\n",
                o.withHuman ? "one human and five computers" : "six computers", o.seed, f.years, f.nationsAlive,
                f.inventionsBought, f.regionsSettled, f.regionsInPlay, f.warsFought, f.yearsChecked, f.checkpoints);
}

TEST(WholeGame, OneHumanAndFiveComputersShortGame) {
    expectWholeGame({.withHuman = true, .rounds = 6, .continuationYears = 4, .checkpointEvery = 12});
}

TEST(WholeGame, SixComputersShortGame) {
    expectWholeGame({.withHuman = false, .rounds = 6, .continuationYears = 4, .checkpointEvery = 12});
}

std::uint64_t gameHash(WholeGameOptions o) {
    ScopedTempDir dir;
    WholeGameFigures f = playWholeGame(o);
    EXPECT_EQ(f.breach, "") << "seed " << o.seed;
    EXPECT_EQ(f.exitCode, 0) << "seed " << o.seed;
    const std::uint64_t h = savedRecordHash();
    std::printf("[ seed     ] %u, %s: %s, %lu years, %d nations alive, %ld inventions bought, %ld regions settled, "
                "%ld wars, record %016llx\n",
                o.seed, o.withHuman ? "one human and five computers" : "six computers",
                o.loadSlotOne ? "loaded and played on" : "new game", f.years, f.nationsAlive,
                f.inventionsBought, f.regionsSettled, f.warsFought, static_cast<unsigned long long>(h));
    return h;
}

TEST(WholeGameSeed, EachSeedPlaysItsOwnGameAndTheSameSeedTheSameGame) {
    for (bool human : {true, false}) {
        const WholeGameOptions o{.withHuman = human, .rounds = 6, .continuationYears = 4, .checkpointEvery = 0};
        std::set<std::uint64_t> games;
        for (std::uint32_t seed : {20261214u, 1u, 2u, 3u}) {
            WholeGameOptions s = o;
            s.seed = seed;
            games.insert(gameHash(s));
        }
        EXPECT_EQ(games.size(), 4u) << (human ? "with a human" : "six computers");
        WholeGameOptions again = o;
        again.seed = 2;
        EXPECT_EQ(games.count(gameHash(again)), 1u) << (human ? "with a human" : "six computers");
    }
}

TEST(WholeGameSeed, SixComputersWhicheverPlayerPicksFirst) {
    // Seeds 5 and 7 give the first pick of the first round to player 1, the human the driver
    // turns into a computer; 6 to another.
    for (std::uint32_t seed : {5u, 6u, 7u}) {
        ScopedTempDir dir;
        WholeGameFigures f = playWholeGame({.withHuman = false, .rounds = 6, .continuationYears = 2, .checkpointEvery = 0, .seed = seed});
        EXPECT_EQ(f.breach.substr(0, 200), "") << "seed " << seed;
        EXPECT_EQ(f.exitCode, 0) << "seed " << seed;
        EXPECT_GE(f.years, 10u) << "seed " << seed;
    }
}

TEST(WholeGameSeed, ALoadedGameGoesOnByTheSeed) {
    // One saved game, loaded by four seeds: four different games from it.
    ScopedTempDir dir;
    WholeGameFigures base = playWholeGame({.rounds = 6, .continuationYears = 2, .checkpointEvery = 1000});
    ASSERT_EQ(base.breach, "");
    ASSERT_EQ(base.checkpoints, 1);
    std::filesystem::copy_file(savedGameFileName(8), savedGameFileName(1));
    std::set<std::uint64_t> games;
    for (std::uint32_t seed : {20261214u, 1u, 2u, 3u}) {
        WholeGameFigures f = playWholeGame({.checkpointEvery = 0, .seed = seed, .loadSlotOne = true, .lastYear = 16});
        EXPECT_TRUE(f.loaded) << seed;
        EXPECT_EQ(f.breach, "") << seed;
        EXPECT_EQ(f.years, 16u) << seed;
        games.insert(savedRecordHash());
    }
    EXPECT_EQ(games.size(), 4u);
}

TEST(WholeGameLong, OneHumanAndFiveComputers) {
    if (!longForm()) GTEST_SKIP() << "the long form runs by make longgame";
    expectWholeGame({.withHuman = true, .rounds = 144, .continuationYears = 200, .checkpointEvery = 10, .seed = longSeed()});
}

TEST(WholeGameLong, SixComputers) {
    if (!longForm()) GTEST_SKIP() << "the long form runs by make longgame";
    expectWholeGame({.withHuman = false, .rounds = 144, .continuationYears = 200, .checkpointEvery = 10, .seed = longSeed()});
}

}  // namespace
