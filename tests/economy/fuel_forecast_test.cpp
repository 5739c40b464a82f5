/*
 * Checks PALIWOPROGNOZA, a player's yearly fuel demand as a rounded sum of terms for the year,
 * people, modern ships, the economy level against ecology, and vehicles, appliances and machines,
 * held within 0 to 2147483647. Each case starts from a reset state and changes only player 3.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

class FuelForecastTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }
};

TEST_F(FuelForecastTest, EachTermOfTheFormula) {
    struct Case {
        const char* what;
        void (*set)(DANEGRACZA&);
        LONGWORD expected;
    };
    // From the cases: a 0.6 base, 0.04 a year, 2.325 per million people, 2 per modern ship, and
    // the economy level over 4 divided by 3.12, or by 13 at ecology 3.8; a level of 12.48 thus
    // gives 1.6, rounded to 2.
    const Case cases[] = {
        {"nothing, year 0: round(0.6)", [](DANEGRACZA&) {}, 1},
        {"year 100 adds 4", [](DANEGRACZA&) { ROK = 100; }, 5},
        {"year 2000 adds 80", [](DANEGRACZA&) { ROK = 2000; }, 81},
        {"a million people add 2.325", [](DANEGRACZA& g) { g.LUDNOSC = 1000000; }, 3},
        {"a billion people add 2325", [](DANEGRACZA& g) { g.LUDNOSC = 1000000000; }, 2326},
        {"each modern ship adds 2", [](DANEGRACZA& g) { g.STATKINOWOCZESNE = 3; }, 7},
        {"economy level over ecology", [](DANEGRACZA& g) { g.MINISTERGOSPODARKI = 12.48; }, 2},
        {"economy level 1000 adds 250 / 3.12", [](DANEGRACZA& g) { g.MINISTERGOSPODARKI = 1000; }, 81},
        {"economy level 1040 at ecology 3.8 adds 260 / 13",
         [](DANEGRACZA& g) {
             g.MINISTERGOSPODARKI = 1040;
             g.EKOLOGIA = 3.8;
         },
         21},
        {"ecology lowers the economy term",
         [](DANEGRACZA& g) {
             g.MINISTERGOSPODARKI = 12.48;
             g.EKOLOGIA = 1.4;
         },
         1},
        {"vehicles, appliances, machines and the year",
         [](DANEGRACZA& g) {
             ROK = 250;
             g.SAMOCHODY = 1000;
             g.SAMOLOTY = 100;
             g.SPRZETAGD = 10000;
             g.POCIAGI = 100;
             g.MASZYNY = 1000;
         },
         29},
        {"a demand beyond the signed 32-bit range stops at its top",
         [](DANEGRACZA& g) { g.STATKINOWOCZESNE = 4611686018427387904u; }, 2147483647},
        {"a negative demand counts as none",
         [](DANEGRACZA& g) { g.LUDNOSC = -1000000000000; }, 0},
    };
    for (const Case& c : cases) {
        resetGameState();
        c.set(GRACZ[3]);
        EXPECT_EQ(PALIWOPROGNOZA(3), c.expected) << c.what;
    }
}

TEST_F(FuelForecastTest, ReadsOnlyTheNamedPlayerAndChangesNothing) {
    ROK = 50;
    GRACZ[1].STATKINOWOCZESNE = 100;
    GRACZ[2].SAMOLOTY = 50;
    const DANEGRACZA before = GRACZ[2];
    EXPECT_EQ(PALIWOPROGNOZA(2), 5u);  // 0.6 + 2 + 2
    // Player 1 gets 0.6 + 2 for year 50 + 2 · 100 ships = 202.6, rounded to 203; the memcmp shows
    // player 2's record unchanged byte for byte.
    EXPECT_EQ(PALIWOPROGNOZA(1), 203u);
    EXPECT_EQ(std::memcmp(&before, &GRACZ[2], sizeof before), 0);
}

}  // namespace
