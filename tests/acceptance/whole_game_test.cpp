// Whole category-9 games played by the program with the state checked after every year: the
// short forms here, the long forms (144 rounds and 200 more years) by `make longgame`.
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

bool longForm() { return std::getenv("ZT_LONGGAME") != nullptr; }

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
    std::printf("[ figures  ] %s: %lu years, %d nations alive, %ld inventions bought, %ld of %ld regions settled, "
                "%ld wars, %ld years checked, %ld save-load-save checkpoints\n",
                o.withHuman ? "one human and five computers" : "six computers", f.years, f.nationsAlive,
                f.inventionsBought, f.regionsSettled, f.regionsInPlay, f.warsFought, f.yearsChecked, f.checkpoints);
}

TEST(WholeGame, OneHumanAndFiveComputersShortGame) {
    expectWholeGame({.withHuman = true, .rounds = 6, .continuationYears = 4, .checkpointEvery = 12});
}

TEST(WholeGame, SixComputersShortGame) {
    expectWholeGame({.withHuman = false, .rounds = 6, .continuationYears = 4, .checkpointEvery = 12});
}

TEST(WholeGameLong, OneHumanAndFiveComputers) {
    if (!longForm()) GTEST_SKIP() << "the long form runs by make longgame";
    expectWholeGame({.withHuman = true, .rounds = 144, .continuationYears = 200, .checkpointEvery = 10});
}

TEST(WholeGameLong, SixComputers) {
    if (!longForm()) GTEST_SKIP() << "the long form runs by make longgame";
    expectWholeGame({.withHuman = false, .rounds = 144, .continuationYears = 200, .checkpointEvery = 10});
}

}  // namespace
