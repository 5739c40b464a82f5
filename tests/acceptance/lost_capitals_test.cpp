// Two games the program saved in year 20, in which computers took the capitals of two human
// nations that live on in a small region or two: 21 and 53 people counted against 79 and 99 in
// their regions, 12 and 75 against 28 and 0, since an expedition's capital used to count a
// nation's conquered people a second time. Played on with the humans passing every turn, under
// seeds in which those counts went below 0, or a living nation below 10 people, within five
// years: every year the whole state is sound and saves, loads and saves again.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "tests/acceptance/packed_saves.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

TEST(LostCapitals, NationsCountedBehindTheirRegionsPlayOnSoundAndSave) {
    struct Case {
        const char* save;
        std::uint32_t seed;
    };
    for (const Case& c : {Case{"humans-lose-capitals-a.dat.gz", 3}, Case{"humans-lose-capitals-a.dat.gz", 4},
                          Case{"humans-lose-capitals-b.dat.gz", 1}, Case{"humans-lose-capitals-b.dat.gz", 30}}) {
        SCOPED_TRACE(std::string(c.save) + ", seed " + std::to_string(c.seed));
        ScopedTempDir dir;
        ASSERT_TRUE(unpackSave(c.save, savedGameFileName(1)));
        const WholeGameFigures f = playWholeGame(
            {.withHuman = true, .checkpointEvery = 1, .seed = c.seed, .loadSlotOne = true, .lastYear = 25});
        EXPECT_TRUE(f.loaded);
        EXPECT_FALSE(f.refused);
        EXPECT_EQ(f.damageLoaded, "");
        EXPECT_EQ(f.breach, "");
        EXPECT_GE(f.years, 25u);
        EXPECT_GE(f.checkpoints, 5);
    }
}

}  // namespace
