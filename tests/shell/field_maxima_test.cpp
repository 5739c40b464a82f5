// A check on the load check's bounds: the longest games the driver plays, with the largest value
// each 64-bit field of the record reaches at the yearly checks. A field a rule holds down never
// passes the largest value its rule allows; every other field stays at least 1000 times below its
// range's bound; no field falls below 0 where its range does not allow it; and the people of a
// living nation's regions pass its own count by a thousandth of what the load allows at most.
// Runs with ZT_MAXIMA=1 (a few minutes); ZT_MAXIMA_YEARS sets the years after the quiz (1000).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "shell/record_fields.h"
#include "shell/saved_record_check.h"
#include "shell/saved_game.h"
#include "tests/acceptance/packed_saves.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

const char* rangeName(FieldRange r) {
    switch (r) {
    case FieldRange::Count: return "Count";
    case FieldRange::Amount: return "Amount";
    case FieldRange::Balance: return "Balance";
    case FieldRange::Rate: return "Rate";
    }
    return "?";
}

TEST(FieldMaxima, TheLongestGamesStayFarBelowEveryBound) {
    if (std::getenv("ZT_MAXIMA") == nullptr) GTEST_SKIP() << "runs with ZT_MAXIMA=1";
    const char* yearsText = std::getenv("ZT_MAXIMA_YEARS");
    const int years = yearsText ? std::atoi(yearsText) : 1000;
    FieldExtremes extremes;
    fieldExtremes = &extremes;
    long long peopleGap = 0;
    largestPeopleGap = &peopleGap;
    struct Game {
        WholeGameOptions options;
        const char* what;
        const char* save = nullptr;  // a saved game of the program's to start from, or a new game
    };
    const Game games[] = {
        {{.withHuman = false, .rounds = 144, .continuationYears = years, .checkpointEvery = 50, .seed = 20261214},
         "six computers"},
        {{.withHuman = true, .rounds = 144, .continuationYears = years, .checkpointEvery = 50, .seed = 20261214},
         "one human and five computers"},
        {{.withHuman = false, .rounds = 144, .continuationYears = years / 4, .checkpointEvery = 50, .seed = 1},
         "six computers"},
        {{.withHuman = true, .rounds = 144, .continuationYears = years / 4, .checkpointEvery = 50, .seed = 2},
         "one human and five computers"},
        {{.withHuman = true, .humans = 3, .humansAct = true, .humansSpend = true, .rounds = 144,
          .continuationYears = years / 4, .checkpointEvery = 50, .seed = 3},
         "three humans who act and spend, and three computers"},
        {{.withHuman = true, .humansAct = true, .humansSpend = true, .rounds = 144, .continuationYears = years,
          .checkpointEvery = 50, .seed = 4},
         "one human who acts and spends, and five computers"},
        // A human of 289 main inventions and 126 regions, who opens every panel of his and spends
        // nine tenths of his treasury every year.
        {{.withHuman = true, .humansAct = true, .humansSpend = true, .checkpointEvery = 50, .seed = 5,
          .loadSlotOne = true, .lastYear = 1100ul + static_cast<unsigned long>(years)},
         "the long game of year 1100 played on, its human acting and spending", "long-game-year-1100.dat.gz"},
    };
    for (const Game& g : games) {
        const WholeGameOptions& o = g.options;
        ScopedTempDir dir;
        if (g.save != nullptr) {
            ASSERT_TRUE(unpackSave(g.save, savedGameFileName(1)));
        }
        const WholeGameFigures f = playWholeGame(o);
        EXPECT_EQ(f.breach, "");
        if (g.save != nullptr) {
            EXPECT_TRUE(f.loaded);
            EXPECT_EQ(f.damageLoaded, "");
        }
        std::printf("[ game     ] %s, seed %u: %lu years, %ld checked, %ld save-load-save checkpoints, %d nations alive, "
                    "%ld of %ld regions settled\n",
                    g.what, o.seed, f.years, f.yearsChecked, f.checkpoints, f.nationsAlive, f.regionsSettled, f.regionsInPlay);
        if (o.humansSpend) std::printf("[ spending ] %s\n", spendingSummary(f).c_str());
        if (!f.breach.empty()) std::printf("[ breach   ] %s\n", f.breach.substr(0, 300).c_str());
    }
    fieldExtremes = nullptr;
    largestPeopleGap = nullptr;
    ASSERT_FALSE(extremes.empty());

    for (FieldRange range : {FieldRange::Count, FieldRange::Amount, FieldRange::Balance, FieldRange::Rate}) {
        const FieldBound& b = boundOf(range);
        const RecordField* largest = nullptr;
        double lowest = 0.0;
        for (const auto& [field, e] : extremes) {
            if (field->range != range) continue;
            if (largest == nullptr || e.largest > extremes[largest].largest) largest = field;
            lowest = std::min(lowest, e.lowest);
            if (!b.negative) {
                EXPECT_GE(e.lowest, 0.0) << field->name;
            }
        }
        ASSERT_NE(largest, nullptr) << rangeName(range);
        const FieldExtreme& e = extremes[largest];
        std::printf("[ range    ] %-8s bound %-9.4g largest %-12.6g %-20s ratio %-10.3g lowest %-10.4g at %s\n",
                    rangeName(range), b.beyond, e.largest, largest->name, b.beyond / e.largest, lowest,
                    e.largestWhere.c_str());
    }
    // A rule-held field stays within its rule, below its own bound; any other stands 1000 times
    // below its range's bound.
    for (const auto& [field, e] : extremes) {
        EXPECT_LE(field->beyond, boundOf(field->range).beyond) << field->name;
        if (field->held > 0.0) {
            EXPECT_LT(field->held, field->beyond) << field->name;
            EXPECT_LE(e.largest, field->held) << field->name << " reached " << e.largest << " at " << e.largestWhere;
        } else {
            EXPECT_EQ(field->beyond, boundOf(field->range).beyond) << field->name;
            EXPECT_LE(e.largest * 1000.0, field->beyond) << field->name << " reached " << e.largest << " at " << e.largestWhere;
        }
        if (e.largest > 0.0)
            std::printf("[ field    ] %-20s %-8s largest %-12.6g %s %-9.4g bound %-9.4g ratio %-10.3g lowest %-10.4g at %s\n",
                        field->name, rangeName(field->range), e.largest, field->held > 0.0 ? "rule" : "    ",
                        field->held, field->beyond, field->beyond / e.largest, e.lowest, e.largestWhere.c_str());
    }
    std::printf("[ people   ] a living nation's regions held at most %lld more people than its count (allowed: %.0Lf)\n",
                peopleGap, kNationPeopleDrift);
    EXPECT_LE(peopleGap * 1000.0L, kNationPeopleDrift);
}

}  // namespace
