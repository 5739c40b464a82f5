// Whole category-9 games played by the program with the state checked after every year: the
// short forms here, the long forms (144 rounds and 200 more years) by `make longgame`.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "tests/acceptance/packed_saves.h"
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

// From 100 main inventions on, the turn panel ends in "[e]- paliwo" and waits on the line below
// it: the driver still ends the human's turns there. The human gets his hundred after the first
// year (the count of a main purchase is its catalogue number or less).
TEST(WholeGame, AHumanPastAHundredMainInventionsEndsHisTurns) {
    ScopedTempDir dir;
    const WholeGameFigures f = playWholeGame({.rounds = 6, .continuationYears = 4, .checkpointEvery = 12, .stateCheck = [] {
        DANEGRACZA& human = GRACZ[1];
        if (human.WYNALAZEKGLOWNY < 100) human.WYNALAZEKGLOWNY = human.OSTWYNALAZEK = 100;
        return wholeStateBreach();
    }});
    EXPECT_EQ(f.breach.substr(0, 300), "");
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(f.years, 12u);
    EXPECT_EQ(GRACZ[1].WYNALAZEKGLOWNY, 100);
}

// Humans who spend in every turn: a capital founded when they have none and can, each settled
// region's panel opened and built in, nine tenths of the treasury spent at the commodity exchange
// when they have a capital, the points poured into one level; the game stays sound, checked every
// year and saved, loaded and saved again every fourth. What they must do is held by relations
// between what the driver owed and what the state shows it did, not by how a seed's game goes.
// A human of a new game has a few gold a year and few inventions, and his codes are mostly
// refused; the second game makes him rich and advanced each year, so that his buildings rise and
// he buys by the largest batches. The saved game of year 20 has a human (player 2) without a
// capital, with one unsettled region and 40 gold: held below the 3 explorer points an
// expedition needs, he settles it; given 5 while he has none, he sends an expedition.
TEST(WholeGame, HumansWhoSpendInEveryTurn) {
    enum class Founds { Maybe, BySettlement, ByExpedition };
    struct Case {
        const char* what;
        WholeGameOptions o;
        bool rich = false;
        Founds founds = Founds::Maybe;
    };
    const Case cases[] = {
        {"one spending human", {.humansSpend = true, .rounds = 6, .continuationYears = 4, .checkpointEvery = 4}},
        {"one acting and spending human, rich and past 100 main inventions",
         {.humansAct = true, .humansSpend = true, .rounds = 9, .continuationYears = 3, .checkpointEvery = 4, .seed = 5}, true},
        {"the saved game of year 20, a human without a capital settling",
         {.humansSpend = true, .checkpointEvery = 4, .loadSlotOne = true, .lastYear = 24}, false, Founds::BySettlement},
        {"the saved game of year 20, a human without a capital sending an expedition",
         {.humansSpend = true, .checkpointEvery = 4, .seed = 7, .loadSlotOne = true, .lastYear = 24}, false, Founds::ByExpedition},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTempDir dir;
        if (c.o.loadSlotOne) {
            ASSERT_TRUE(unpackSave("humans-lose-capitals-b.dat.gz", savedGameFileName(1)));
        }
        if (c.rich)
            c.o.stateCheck = [] {
                DANEGRACZA& human = GRACZ[1];
                if (human.WYNALAZEKGLOWNY < 100) human.WYNALAZEKGLOWNY = human.OSTWYNALAZEK = 100;
                human.ZLOTO = std::max(human.ZLOTO, 20000.0);
                return wholeStateBreach();
            };
        // Checked on loading and after every year: explorer points for an expedition while he has
        // no capital; or never enough for one, his explorers bringing none.
        if (c.founds == Founds::ByExpedition)
            c.o.stateCheck = [] {
                if (GRACZ[2].STOLICA == 0) GRACZ[2].ODKRYCIA = std::max(GRACZ[2].ODKRYCIA, 5.0);
                return wholeStateBreach();
            };
        if (c.founds == Founds::BySettlement)
            c.o.stateCheck = [] {
                GRACZ[2].ODKRYCIA = std::min(GRACZ[2].ODKRYCIA, 2.0);
                GRACZ[2].NAPEDODKR = 0;
                return wholeStateBreach();
            };
        const WholeGameFigures f = playWholeGame(c.o);
        EXPECT_EQ(f.breach.substr(0, 2000), "");
        EXPECT_EQ(f.exitCode, 0);
        EXPECT_EQ(f.damageLoaded, "");
        const unsigned long years = c.o.lastYear ? c.o.lastYear : static_cast<unsigned long>(c.o.rounds / 3 * 4 + c.o.continuationYears);
        EXPECT_EQ(f.years, years);
        EXPECT_GE(f.checkpoints, 1);
        EXPECT_GT(f.spendingTurns, 0);
        // A capital founded in every turn he began without one and could found one in; the
        // turns he had none at the exchange are the others of those he began without one.
        EXPECT_LE(f.foundingsDue, f.turnsBegunWithoutCapital);
        EXPECT_EQ(f.capitalsByExpedition + f.capitalsBySettlement, f.foundingsDue);
        EXPECT_EQ(f.spendingTurns - f.turnsWithCapital, f.turnsBegunWithoutCapital - f.foundingsDue);
        if (c.founds == Founds::BySettlement) {
            EXPECT_GE(f.capitalsBySettlement, 1);
        }
        if (c.founds == Founds::ByExpedition) {
            EXPECT_GE(f.capitalsByExpedition, 1);
        }
        // Every turn, each of his settled regions' panels once.
        EXPECT_GT(f.panelsDue, 0);
        EXPECT_EQ(f.panelsOpened, f.panelsDue);
        // A short menu leaves each head on the screen; a long one may scroll it out.
        if (c.rich) {
            EXPECT_GT(f.panelHeadsSeen, 0);
        } else {
            EXPECT_EQ(f.panelHeadsSeen, f.panelsOpened);
        }
        EXPECT_GE(f.buildOrders, f.panelsOpened);
        EXPECT_LE(f.buildOrders, 3 * f.panelsOpened);
        if (c.rich) {
            EXPECT_GT(f.buildingsRisen, 0);
        }
        // The exchange in every turn: shown with a capital, nothing without. Gold spent in every
        // visit with gold; nine tenths of the treasury offered, and of it less than a unit of
        // coal a visit left unspent.
        EXPECT_EQ(f.exchangeVisits, f.turnsWithCapital);
        EXPECT_EQ(f.exchangeVisits + f.exchangeRefusals, f.spendingTurns);
        EXPECT_GT(f.exchangeVisitsWithGold, 0);
        EXPECT_EQ(f.exchangeVisitsSpent, f.exchangeVisitsWithGold);
        EXPECT_EQ(f.exchangeVisitsCapped, 0);
        EXPECT_LE(f.exchangeGoldSpent, 0.9 * f.exchangeTreasury + 1e-6);
        EXPECT_GE(f.exchangeGoldSpent, 0.9 * f.exchangeTreasury - 1.0 * f.exchangeVisits - 1e-6);
        EXPECT_LE(f.exchangeTreasury, f.turnsTreasury + 1e-6 * (1 + f.turnsTreasury));
        // Food and raw materials at 0.40 to 16 gold a unit.
        EXPECT_GE(f.exchangeUnitsBought, f.exchangeGoldSpent / 16);
        EXPECT_LE(f.exchangeUnitsBought, f.exchangeGoldSpent / 0.4);
        // Every balance poured into one level, which gained what the rates promised.
        EXPECT_NE(std::string_view("qwertyui").find(f.pouredLevel), std::string_view::npos) << f.pouredLevel;
        EXPECT_GT(f.pointsPoured, 0);
        EXPECT_GT(f.levelGain, 0);
        EXPECT_NEAR(f.levelGain, f.levelGainDue, 1e-9 * (1 + f.levelGainDue));
        std::printf("[ spending ] %s: %s\n", c.what, spendingSummary(f).c_str());
    }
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

// New games of three humans and three strong computers, in which the humans lose their capitals
// early: checked every year, and saved, loaded and saved again at every year's end. Runs with
// ZT_CAPITAL_LOSS_GAMES=n (seeds from ZT_CAPITAL_LOSS_FIRST, 1), the humans passing every turn,
// or acting and spending with ZT_CAPITAL_LOSS_ACT=1.
TEST(WholeGameProbe, HumansWhoLoseTheirCapitals) {
    const char* games = std::getenv("ZT_CAPITAL_LOSS_GAMES");
    if (games == nullptr) GTEST_SKIP() << "runs with ZT_CAPITAL_LOSS_GAMES";
    const char* firstText = std::getenv("ZT_CAPITAL_LOSS_FIRST");
    const std::uint32_t first = firstText ? static_cast<std::uint32_t>(std::strtoul(firstText, nullptr, 10)) : 1;
    const bool act = std::getenv("ZT_CAPITAL_LOSS_ACT") != nullptr;
    long long gap = 0;
    largestPeopleGap = &gap;
    int played = 0, breaches = 0, withLoss = 0;
    long lost = 0;
    long turns = 0, withCapital = 0, foundingsDue = 0, founded = 0;
    double held = 0, spent = 0;
    for (std::uint32_t seed = first; seed < first + std::strtoul(games, nullptr, 10); ++seed) {
        ScopedTempDir dir;
        // The humans' first capitals are regions 1 to 3; a human who loses it has another, or none.
        bool humanLost[4] = {};
        const WholeGameFigures f = playWholeGame({.humans = 3, .humansAct = act, .humansSpend = act, .rounds = 30, .continuationYears = 20,
                                                  .checkpointEvery = 1, .seed = seed, .stateCheck = [&humanLost] {
                                                      for (int p = 1; p <= 3; ++p)
                                                          if (GRACZ[p].STOLICA != p) humanLost[p] = true;
                                                      return wholeStateBreach();
                                                  }});
        const int losses = humanLost[1] + humanLost[2] + humanLost[3];
        lost += losses;
        withLoss += losses > 0;
        breaches += !f.breach.empty();
        ++played;
        EXPECT_EQ(f.breach.substr(0, 300), "") << "seed " << seed;
        std::printf("[ game     ] seed %u: %lu years, %ld checkpoints, %d humans lost their first capitals, %ld wars%s\n", seed,
                    f.years, f.checkpoints, losses, f.warsFought, f.breach.empty() ? "" : (", " + f.breach.substr(0, 160)).c_str());
        if (act) std::printf("[ spending ] %s\n", spendingSummary(f).c_str());
        turns += f.spendingTurns;
        withCapital += f.turnsWithCapital;
        foundingsDue += f.foundingsDue;
        founded += f.capitalsByExpedition + f.capitalsBySettlement;
        held += f.exchangeTreasury;
        spent += f.exchangeGoldSpent;
    }
    largestPeopleGap = nullptr;
    if (act)
        std::printf("[ spending ] over the games: %ld human turns, %ld with a capital, %ld capitals founded in %ld turns able to; "
                    "%.0f of %.0f gold held on opening the exchange spent (%.2f %%)\n",
                    turns, withCapital, founded, foundingsDue, spent, held, held > 0 ? 100.0 * spent / held : 0.0);
    std::printf("[ games    ] %d games (humans %s), %d in which humans lost their first capitals (%ld humans), %d with a breach; "
                "a living nation's regions held at most %lld more people than its count\n",
                played, act ? "acting and spending" : "passing", withLoss, lost, breaches, gap);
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
