/*
 * Tests how one player is placed in a statistic. rankStatistic gives the current player 1 plus the
 * number of other players whose value is at least his, comparing the values as unsigned 64-bit
 * numbers, and it leaves every other player's RANKING as it was. rankCurrentPlayer is checked for
 * the player I: it must apply that placing to each statistic row marked ranked and leave the other
 * rows alone. It is also checked after gatherNationStatistics has built the statistics from a
 * small MAPA world.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "world/nation_statistics.h"

namespace {

// These values test the unsigned comparison. At 2^63 a signed reading would turn negative, and
// kMax is the largest QWORD, so the cases around them expect plain unsigned order (kMax first,
// then 2^63, then the small values).
constexpr QWORD k2p63 = 9223372036854775808u;
constexpr QWORD kMax = 18446744073709551615u;

// One case holds the statistic's values, the player being placed and the place expected for him.
// current and place are 1-based, like the ILE and RANKING arrays.
struct RankCase {
    const char* name;
    std::vector<QWORD> values;  // players 1..N
    int current;
    int place;
};

// gtest uses this to show a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class RankStatisticTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankStatisticTest, PlacesTheCurrentPlayerOnlyWithTiesAgainstHim) {
    const RankCase& c = GetParam();
    const int n = static_cast<int>(c.values.size());
    // Value-initialised, so slot 0 and every slot past n stay zero. Every ranked slot is preset to
    // n, so a stray write to another player's place would show up.
    QWORDR s{};
    for (int p = 1; p <= n; ++p) {
        s.ILE[p] = c.values[p - 1];
        s.RANKING[p] = static_cast<BYTE>(n);
    }
    rankStatistic(s, c.current, n);
    // Ties count against the player being placed. With {5, 5} either player comes second. In
    // FourMixed {7, 7, 3, 9}, player 1 has player 2 (equal) and player 4 (larger) at or above him,
    // so 1 + 2 = 3.
    EXPECT_EQ(s.RANKING[c.current], c.place);
    for (int p = 1; p <= n; ++p) {
        if (p != c.current) {
            EXPECT_EQ(s.RANKING[p], n) << "player " << p << " is never ranked";
        }
    }
}

// The last argument names each instantiation after its case. Names must therefore stay unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankStatisticTest,
    ::testing::Values(RankCase{"TwoEqual", {5, 5}, 1, 2},
                      RankCase{"TwoEqualSecond", {5, 5}, 2, 2},
                      RankCase{"TwoLarger", {6, 5}, 1, 1},
                      RankCase{"LastPlayerLeads", {1, 2, 9}, 3, 1},
                      RankCase{"SixLargest", {1, 2, 3, 40, 4, 5}, 4, 1},
                      RankCase{"SixSmallest", {10, 20, 30, 0, 40, 50}, 4, 6},
                      RankCase{"SharedTopWithOne", {9, 9, 1, 1, 1, 1}, 2, 2},
                      RankCase{"SharedTopWithTwo", {9, 9, 9, 1, 1, 1}, 1, 3},
                      RankCase{"FourMixed", {7, 7, 3, 9}, 1, 3},
                      RankCase{"AllZeroTwo", {0, 0}, 2, 2},
                      RankCase{"AllZeroSix", {0, 0, 0, 0, 0, 0}, 3, 6},
                      RankCase{"AtTwoTo63", {k2p63, k2p63 - 1}, 1, 1},
                      RankCase{"BelowTwoTo63", {k2p63, k2p63 - 1}, 2, 2},
                      RankCase{"AboveTwoTo63", {5, kMax, k2p63, 0}, 2, 1},
                      RankCase{"EqualAboveTwoTo63", {kMax, kMax, k2p63}, 1, 2}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

class RankCurrentPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }
};

TEST_F(RankCurrentPlayerTest, RanksEveryRankedStatisticAndLeavesTheTwoCounts) {
    LICZBAGRACZY = 3;
    I = 2;
    NationStatistics st{};
    // Player 2 leads every statistic.
    for (const StatisticRow& row : kStatisticRows) {
        QWORDR& s = st.*row.stat;
        for (int p = 1; p <= 3; ++p) {
            // Player 2 has 10 against 1 everywhere, so every ranked row must give him place 1. A 3
            // left in his slot marks a row that rankCurrentPlayer skips.
            s.ILE[p] = p == 2 ? 10 : 1;
            s.RANKING[p] = 3;
        }
    }
    rankCurrentPlayer(st);
    for (const StatisticRow& row : kStatisticRows) {
        const QWORDR& s = st.*row.stat;
        // Unranked rows keep the preset 3, even for the current player.
        EXPECT_EQ(s.RANKING[2], row.ranked ? 1 : 3);
        EXPECT_EQ(s.RANKING[1], 3);
        EXPECT_EQ(s.RANKING[3], 3);
    }
}

TEST_F(RankCurrentPlayerTest, GatheredWorldPlacesTheCurrentPlayer) {
    LICZBAGRACZY = 2;
    I = 1;
    GRANICASWIATA = 2;
    MAPA[1].NRGRACZA = 1;
    MAPA[1].OSADA = 1;
    MAPA[1].OBSZARREGIONU = 1800;
    MAPA[1].SZKOLY = 1;
    MAPA[2].NRGRACZA = 2;
    MAPA[2].OSADA = 1;
    MAPA[2].OBSZARREGIONU = 1200;
    MAPA[2].SZKOLY = 1;
    MAPA[2].KOPWEGLA = 3;
    NationStatistics st{};
    // Player 1's region area beats player 2's (1800 against 1200), so he is placed first there.
    // Schools are level at one each, and a tie puts him second. With no barracks on either side
    // both values are 0, which is again a tie.
    gatherNationStatistics(st);
    rankCurrentPlayer(st);
    EXPECT_EQ(st.OBSZARGR.RANKING[1], 1);
    EXPECT_EQ(st.SZK.RANKING[1], 2);
    EXPECT_EQ(st.KOW.RANKING[1], 2);
    EXPECT_EQ(st.KSZ.RANKING[1], 2);  // nobody has barracks
}

}  // namespace
