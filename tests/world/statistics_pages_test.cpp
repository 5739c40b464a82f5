/*
 * Checks the seven statistics pages that draw a NationStatistics on the console, and
 * showStatisticsPages, which runs them in turn. Each page writes its rows and then waits for a
 * line. With an empty script that read throws ScriptExhausted, which drawUntilPrompt expects, so
 * the finished page stays on the screen. The parameterised fixture gives every statistic of
 * kStatisticRows a distinct value per player and gives the current player a known place, so a
 * value or rank in the wrong cell fails. The helpers read cells back as UTF-8 and check each
 * player's value and place at given columns.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "console/cp852.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "world/nation_statistics.h"
#include "world/statistics_pages.h"

namespace {

using NS = NationStatistics;
using Stat = QWORDR NationStatistics::*;

// A screen row as UTF-8 without trailing blanks, from texts placed at their columns.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> cells) {
    // The row is built in the console's single-byte code page, so a Polish letter that takes two
    // UTF-8 bytes still moves the later texts by only one column.
    std::string row(80, ' ');
    for (const auto& [col, utf8] : cells) {
        const std::string cp = cp852::fromUtf8(utf8);
        row.replace(static_cast<std::size_t>(col - 1), cp.size(), cp);
    }
    std::string out = cp852::toUtf8(row);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

struct Game {
    int players;
    int current;
};

// Lets GoogleTest show a parameter in failure messages.
void PrintTo(const Game& g, std::ostream* os) {
    *os << g.players << " players, current " << g.current;
}

// Every page drawn for a game of 2 and of 6 players. The statistics are filled by hand, each
// statistic and player with its own four-digit value, so that a value in the wrong cell shows.
class StatisticsPagesTest : public ::testing::TestWithParam<Game> {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();
        n = GetParam().players;
        current = GetParam().current;
        LICZBAGRACZY = static_cast<BYTE>(n);
        I = static_cast<WORD>(current);
        int index = 0;
        // Statistic number i gets, for player p, the value 1000 + 10i + p; e.g. the fourth
        // statistic (i = 3) gives player 2 the value 1032. p stays below 10, so no two cells share
        // a value.
        for (const StatisticRow& row : kStatisticRows) {
            QWORDR& s = st.*row.stat;
            for (int p = 1; p <= n; ++p) {
                s.ILE[p] = static_cast<QWORD>(1000 + 10 * index + p);
                // Every player is first ranked n; the current player then gets place 1 + i % n, so
                // with 6 players statistic i = 7 gives him place 2.
                s.RANKING[p] = static_cast<BYTE>(n);
            }
            s.RANKING[current] = static_cast<BYTE>(1 + index % n);
            ++index;
        }
    }
    void TearDown() override { resetGameState(); }

    // Draws a page and stops it at its closing line read, so the screen shows it whole.
    template <class Page>
    void drawUntilPrompt(Page page) {
        EXPECT_THROW(page(st), ScriptExhausted);
    }

    // Reads length cells starting at a column and converts them to UTF-8, so expectations can
    // contain Polish letters while still counting screen cells.
    std::string text(int col, int row, int length) const {
        return cp852::toUtf8(screen().textAt(col, row, length));
    }
    int background(int col, int row) const { return (con.cell(col, row).attr >> 4) & 7; }
    // Same attribute split as on the console: the low four bits are the foreground, bits 4 to 6
    // the background.
    int foreground(int col, int row) const { return con.cell(col, row).attr & 15; }

    // A player's value at its column and, at the rank column, the current player's place in
    // his own row and "-" in every other.
    void expectValueAndRank(Stat stat, int player, int row, int valueCol, int rankCol) {
        const QWORDR& s = st.*stat;
        const std::string value = std::to_string(s.ILE[player]);
        EXPECT_EQ(text(valueCol, row, static_cast<int>(value.size())), value)
            << "value of player " << player << " at column " << valueCol << ", row " << row;
        // Only the current player's own row shows a place; every other row of the rank column
        // shows "-".
        const std::string rank = player == current ? std::to_string(s.RANKING[current]) : "-";
        // The rank cell is read two wide, as the place or "-" followed by a blank, so a longer
        // text in that cell fails.
        EXPECT_EQ(text(rankCol, row, 2), rank + " ")
            << "rank of player " << player << " at column " << rankCol << ", row " << row;
    }

    // The shared grid of pages 4 and 5: blocks of six statistics, one row per player under a
    // header row at `base`, each value at column 12j - 2 and its place at 12j + 7.
    void expectGrid(const std::vector<std::pair<int, std::vector<Stat>>>& blocks) {
        // Columns follow 12j - 2 for the value and 12j + 7 for the place: the first statistic has
        // its value at 10 and place at 19, the sixth at 70 and 79. Each player's row starts with
        // "gr. p" at column 2.
        for (const auto& [base, stats] : blocks) {
            for (int p = 1; p <= n; ++p) {
                EXPECT_EQ(text(2, base + p, 5), "gr. " + std::to_string(p));
                for (int j = 1; j <= static_cast<int>(stats.size()); ++j)
                    expectValueAndRank(stats[j - 1], p, base + p, 12 * j - 2, 12 * j + 7);
            }
        }
    }

    struct Column {
        Stat stat;
        int valueCol;
        int rankCol;
    };
    // Player p is read on row rowBase + p, so a block whose header is on row 3 passes 3, and its
    // players fill rows 4 onward.
    void expectRows(int rowBase, const std::vector<Column>& columns) {
        for (int p = 1; p <= n; ++p)
            for (const Column& c : columns) expectValueAndRank(c.stat, p, rowBase + p, c.valueCol, c.rankCol);
    }

    ScriptedConsole con;
    // Each page draws from this; SetUp fills it, and a test may change fields before drawing.
    NationStatistics st{};
    int n = 0;
    int current = 0;
};

// Games of 2 and 6 players, with the current player last in one and not last in the other; test
// names read e.g. "2PlayersCurrent2".
INSTANTIATE_TEST_SUITE_P(Players, StatisticsPagesTest,
                         ::testing::Values(Game{2, 2}, Game{6, 5}),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             return std::to_string(info.param.players) + "PlayersCurrent" +
                                    std::to_string(info.param.current);
                         });

// ---- Page 1 ----

class StatisticsPage1Test : public StatisticsPagesTest {
protected:
    // Adds world totals and overrides players 1 and 2; players 3 to 6 keep the fixture's values.
    void SetUp() override {
        StatisticsPagesTest::SetUp();
        GRANICASWIATA = 5;
        st.OBSZARSW = 8000;
        st.OBNIEDOST = 700;
        st.OBBUD = 900;
        st.PLUCAS = 1500;
        st.SMIECISW = 55;
        st.ZANPOWSW = 12.5;
        st.REGIONYZAMSW = 4;
        st.LUDNOSCSW = 3000;
        // The fixture's four-digit young-forest values are cleared, so the world's young forests
        // add up to only 100 + 50 = 150.
        for (int p = 1; p <= n; ++p) st.LASYPL.ILE[p] = 0;
        // Player 1 holds land; player 2 holds nothing at all.
        st.OBSZARGR.ILE[1] = 2000;
        st.LASYL.ILE[1] = 300;
        st.LASYPL.ILE[1] = 100;
        st.SMIECIGR.ILE[1] = 30;
        st.ZANPOWGR.ILE[1] = 7;
        st.REGIONYZAMGR.ILE[1] = 2;
        GRACZ[1].LUDNOSC = 1500;
        GRACZ[1].OBSZAR = 2;
        st.OBSZARGR.ILE[2] = 0;
        st.LASYPL.ILE[2] = 50;
        st.REGIONYZAMGR.ILE[2] = 0;
        GRACZ[2].LUDNOSC = 0;
        // Player 2, with no area, people or regions, drives the cells that must not divide by
        // zero.
        GRACZ[2].OBSZAR = 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Players, StatisticsPage1Test, ::testing::Values(Game{2, 2}, Game{6, 5}));

TEST_P(StatisticsPage1Test, TitlesHeadersAndWorldRows) {
    drawUntilPrompt(statisticsPage1);
    EXPECT_EQ(con.row(1), "        T  e  r  y  t  o  r  i  u  m");
    EXPECT_EQ(con.row(2), "");
    EXPECT_EQ(con.row(3), "           teren       %       rank      ob.niedostępne    do budowy   rank");
    EXPECT_EQ(con.row(4), placed({{1, " Świat     8000"}, {24, "------   -"}, {42, "700"}, {60, "900"}}));
    EXPECT_EQ(con.row(12), "         L   a   s   y");
    // Row 15 below shows the world forest share as (1500 + 150) / 8000 × 100 = 20.625.
    EXPECT_EQ(con.row(14), "           lasy    rank   lasy pos.  rank   łącznie %   tartaki  rank");
    // The young forests of all nations (100 + 50) join the world's forest share.
    EXPECT_EQ(con.row(15), placed({{1, " Świat     1500"}, {20, "-"}, {27, "150"}, {38, "-"}, {45, "20.625"},
                                   {57, "-"}, {66, "-"}}));
    EXPECT_EQ(con.row(23), "       Ś  m  i  e  c  i       i       P  o  w  i  e  t  r  z  e");
    EXPECT_EQ(con.row(25), "           śmieci            na/os.      śr.zan.pow.       na/region zam.");
    // 2.50 is ZANPOWSW 12.5 divided by GRANICASWIATA 5; 3.13 is 12.5 divided by 4 settled regions,
    // rounded to two places.
    EXPECT_EQ(con.row(26), placed({{1, " Świat     55"}, {30, "-"}, {42, "2.50"}, {60, "3.13"}}));
    EXPECT_EQ(con.row(34), "       O  g  ó  l  n  e");
    EXPECT_EQ(con.row(36), "            ludność         g.zaludn.       śr.na reg.zam.");
    // 0.375 is the population of 3000 per 8000 of world area.
    EXPECT_EQ(con.row(37), placed({{1, " Świat      3000"}, {29, "0.375"}, {45, "0.469"}}));
    EXPECT_EQ(text(30, 49, 7), "/enter/");
    EXPECT_EQ(background(1, 1), 2);
    EXPECT_EQ(foreground(2, 1), 15);
    EXPECT_EQ(background(80, 50), 2);
    // Drawing page 1 also stores the young-forest sum in LASYPOSL.
    EXPECT_EQ(st.LASYPOSL, 150u);
}

TEST_P(StatisticsPage1Test, PlayerRowsWithRanksAndGuards) {
    drawUntilPrompt(statisticsPage1);
    for (int p = 1; p <= n; ++p) {
        const std::string label = "gracz " + std::to_string(p);
        for (int row : {4 + p, 15 + p, 26 + p, 37 + p}) EXPECT_EQ(text(2, row, 7), label);
    }
    expectRows(4, {{&NS::OBSZARGR, 12, 32}, {&NS::OBDOBUDOWY, 60, 72}});
    expectRows(15, {{&NS::LASYL, 12, 20}, {&NS::LASYPL, 27, 38}, {&NS::TAR, 57, 66}});
    for (int p = 1; p <= n; ++p) {
        // These two statistics show a value but no place.
        EXPECT_EQ(text(42, 4 + p, 4), std::to_string(st.OBNIEDOSTGR.ILE[p]));
        const std::string garbage = std::to_string(st.SMIECIGR.ILE[p]);
        EXPECT_EQ(text(12, 26 + p, static_cast<int>(garbage.size())), garbage);
    }

    // Player 1: shares of the world and per-head figures.
    EXPECT_EQ(text(24, 5, 6), "25.000");
    // Player 1: 25.000 is 2000 of 8000 as a percentage; 20.000 is (300 + 100) / 2000 × 100; 0.02
    // is 30 / 1500 per head; 3.50 is 7 / 2, both per region held and per settled region; 0.750 is
    // 1500 / 2000.
    EXPECT_EQ(text(45, 16, 6), "20.000");
    EXPECT_EQ(text(30, 27, 5), "0.02 ");
    EXPECT_EQ(text(42, 27, 5), "3.50 ");
    EXPECT_EQ(text(60, 27, 5), "3.50 ");
    EXPECT_EQ(text(13, 38, 5), "1500 ");
    EXPECT_EQ(text(29, 38, 6), "0.750 ");
    EXPECT_EQ(text(45, 38, 6), "0.750 ");

    // Player 2 holds no region, has no people and no settled region.
    EXPECT_EQ(text(24, 6, 6), "0.000 ");
    // Player 2's world share prints as 0.000 and his forest share as 0. The cells divided by his
    // people, his regions, his settled regions or his area for density show "-".
    EXPECT_EQ(text(45, 17, 2), "0 ");
    EXPECT_EQ(text(30, 28, 2), "- ");
    EXPECT_EQ(text(42, 28, 2), "- ");
    EXPECT_EQ(text(60, 28, 2), "- ");
    EXPECT_EQ(text(13, 39, 2), "0 ");
    EXPECT_EQ(text(29, 39, 2), "- ");
    EXPECT_EQ(text(45, 39, 2), "- ");
}

TEST_P(StatisticsPage1Test, NoSettledRegionAndNegativePopulation) {
    st.REGIONYZAMSW = 0;
    st.REGIONYZAMGR.ILE[1] = 0;
    // A negative population is printed as it is and enters the density, -40 / 2000 = -0.020, but
    // the per-head cell shows "-".
    GRACZ[1].LUDNOSC = -40;
    drawUntilPrompt(statisticsPage1);
    EXPECT_EQ(text(60, 26, 2), "- ");
    EXPECT_EQ(text(45, 37, 2), "- ");
    EXPECT_EQ(text(60, 27, 2), "- ");
    EXPECT_EQ(text(45, 38, 2), "- ");
    EXPECT_EQ(text(30, 27, 2), "- ");
    EXPECT_EQ(text(13, 38, 4), "-40 ");
    EXPECT_EQ(text(29, 38, 7), "-0.020 ");
}

TEST_P(StatisticsPage1Test, AWorldWithoutAreaShowsDashesInsteadOfDividing) {
    st.OBSZARSW = 0;
    // With world area 0 and GRANICASWIATA 0, every figure divided by one of them shows "-".
    GRANICASWIATA = 0;
    drawUntilPrompt(statisticsPage1);
    EXPECT_EQ(text(24, 5, 2), "- ");
    EXPECT_EQ(text(45, 15, 2), "- ");
    EXPECT_EQ(text(42, 26, 2), "- ");
    EXPECT_EQ(text(29, 37, 2), "- ");
    EXPECT_EQ(text(45, 37, 2), "- ");
}

// ---- Page 2 ----

TEST_P(StatisticsPagesTest, Page2MinesAndDeposits) {
    // Page 2 draws mines in three blocks of player rows, with bases 3, 11 and 20. A deposit table
    // follows from row 31, one row per resource, with one player every ten columns and the world
    // total at column 70.
    drawUntilPrompt(statisticsPage2);
    EXPECT_EQ(con.row(1), "         G  ó  r  n  i  c  t  w  o     /ilość kopalni/");
    EXPECT_EQ(con.row(3), "           węgiel  r.  miedź  r.  ołów  r.  cyna  r.  cynk  r.  żelazo  r.");
    // The block headers move with n, to rows n + 5 and n + 13, while the player rows keep fixed
    // bases.
    EXPECT_EQ(con.row(n + 5), "           srebro  r.  złoto  r.  platyna  r.  diamenty  r.");
    EXPECT_EQ(con.row(n + 13), "           ropa    r.  gaz    r.  uran     r.  m.z.r.    r.");
    EXPECT_EQ(con.row(28), "              z a s o b y      s u r o w c ó w");
    for (int p = 1; p <= n; ++p)
        for (int row : {3 + p, 11 + p, 20 + p}) EXPECT_EQ(text(2, row, 7), "gracz " + std::to_string(p));
    expectRows(3, {{&NS::KOW, 12, 20}, {&NS::KOM, 24, 31}, {&NS::KOO, 35, 41},
                   {&NS::KOC, 45, 51}, {&NS::KOY, 55, 61}, {&NS::KOP, 65, 73}});
    expectRows(11, {{&NS::KOS, 12, 20}, {&NS::KOZ, 24, 31}, {&NS::KOL, 35, 44}, {&NS::KOD, 48, 58}});
    expectRows(20, {{&NS::KOR, 12, 20}, {&NS::KOG, 24, 31}, {&NS::KOU, 35, 44}, {&NS::MZZ, 48, 58}});

    struct Deposit {
        const char* label;
        Stat stat;
        QWORD NS::*total;
    };
    const Deposit deposits[] = {
        {"węgiel", &NS::WEGS, &NS::WEGSWIAT},   {"żelazo", &NS::ZELS, &NS::ZELSWIAT},
        {"miedź", &NS::MIES, &NS::MIESWIAT},    {"ołów", &NS::OLOS, &NS::OLOSWIAT},
        {"cynk", &NS::CYNKS, &NS::CYNKSWIAT},   {"cyna", &NS::CYNAS, &NS::CYNASWIAT},
        {"srebro", &NS::SRES, &NS::SRESWIAT},   {"złoto", &NS::GOLS, &NS::GOLSWIAT},
        {"platyna", &NS::PLAS, &NS::PLASWIAT},  {"m.z.rz.", &NS::MZZS, &NS::MZZSWIAT},
        {"uran", &NS::URAS, &NS::URASWIAT},     {"diamenty", &NS::DIAS, &NS::DIASWIAT},
        {"ropa", &NS::ROPS, &NS::ROPSWIAT},     {"gaz", &NS::GAZS, &NS::GAZSWIAT},
    };
    // Each player's header is at column 10p, over his value, with "r" over his place.
    for (int p = 1; p <= n; ++p) EXPECT_EQ(text(10 * p, 30, 10), "gracz " + std::to_string(p) + " r ");
    EXPECT_EQ(text(70, 30, 7), "łącznie");
    int row = 31;
    for (const Deposit& d : deposits) {
        const std::string label = d.label;
        EXPECT_EQ(con.row(row).substr(0, label.size() + 1), " " + label);
        QWORD sum = 0;
        for (int p = 1; p <= n; ++p) {
            expectValueAndRank(d.stat, p, row, 10 * p, 10 * p + 8);
            sum += (st.*d.stat).ILE[p];
        }
        // Drawing page 2 also stores each resource's world total, the sum over all players.
        EXPECT_EQ(st.*d.total, sum) << label;
        // The total fills six cells: four digits leave two blanks and five digits leave one.
        EXPECT_EQ(text(70, row, 6), std::to_string(sum) + (sum < 10000 ? "  " : " "));
        ++row;
    }
    EXPECT_EQ(text(30, 49, 7), "/enter/");
    EXPECT_EQ(background(40, 20), 0);
    EXPECT_EQ(foreground(2, 1), 11);
}

TEST_P(StatisticsPagesTest, Page2HeadersFollowThePlayerRows) {
    drawUntilPrompt(statisticsPage2);
    // With 2 players the headers are on rows 7 and 15 while the player rows stay at 12–13 and
    // 21–22, so rows 8 and 20 are blank. With 6 players the headers are on rows 11 and 19.
    if (n == 2) {
        EXPECT_EQ(text(12, 7, 6), "srebro");
        EXPECT_EQ(text(12, 15, 4), "ropa");
        EXPECT_EQ(con.row(8), "");
        EXPECT_EQ(con.row(20), "");
    } else {
        EXPECT_EQ(text(12, 11, 6), "srebro");
        EXPECT_EQ(text(12, 19, 4), "ropa");
        EXPECT_EQ(con.row(20), "");
    }
}

// ---- Page 3 ----

TEST_P(StatisticsPagesTest, Page3FoodAndFarms) {
    drawUntilPrompt(statisticsPage3);
    EXPECT_EQ(con.row(1), "        R  o  l  n  i  c  t  w  o       /żywność/");
    EXPECT_EQ(con.row(2), "");
    EXPECT_EQ(con.row(3), "               żywność stolica      rank      żywność łącznie     rank");
    EXPECT_EQ(con.row(11), "               spichl.stolica       rank      spichl.łącznie      rank");
    EXPECT_EQ(con.row(20), "           farmy    r.    gosp.    r.    bydło    r.    świnie    r.");
    EXPECT_EQ(con.row(28), "           owce     r.    kozy     r.    drób     r.    strusie   r.");
    EXPECT_EQ(con.row(36), "           wielb.   r.    renif.   r.    osły     r.    lamy      r.");
    for (int p = 1; p <= n; ++p)
        for (int base : {3, 11, 20, 28, 36}) EXPECT_EQ(text(2, base + p, 7), "gracz " + std::to_string(p));
    expectRows(3, {{&NS::ZYWNS, 16, 37}, {&NS::ZYWN, 47, 67}});
    expectRows(11, {{&NS::SPIS, 16, 37}, {&NS::SPI, 47, 67}});
    // Four farm blocks with bases 20, 28 and 36 share the same value columns 12, 27, 42 and 57.
    expectRows(20, {{&NS::FARM, 12, 21}, {&NS::GOS, 27, 36}, {&NS::FEB, 42, 51}, {&NS::CHL, 57, 67}});
    expectRows(28, {{&NS::FEO, 12, 21}, {&NS::FEK, 27, 36}, {&NS::FED, 42, 51}, {&NS::FET, 57, 67}});
    expectRows(36, {{&NS::FEW, 12, 21}, {&NS::FER, 27, 36}, {&NS::FES, 42, 51}, {&NS::FEL, 57, 67}});
    EXPECT_EQ(text(30, 49, 7), "/enter/");
    EXPECT_EQ(background(5, 45), 1);
    EXPECT_EQ(foreground(2, 4), 7);
}

TEST_P(StatisticsPagesTest, Page3LongValueIsCoveredByTheRankCell) {
    st.FARM.ILE[1] = 12345678901;  // eleven digits from column 12: the rank at 21 covers the tenth
    drawUntilPrompt(statisticsPage3);
    // In both games the current player is 2 or 5, so the covering cell holds "-".
    const std::string rank = current == 1 ? std::to_string(st.FARM.RANKING[1]) : "-";
    EXPECT_EQ(text(12, 21, 11), "123456789" + rank + "1");
}

// ---- Pages 4 and 5 ----

TEST_P(StatisticsPagesTest, Page4PlantationsOnTheSharedGrid) {
    drawUntilPrompt(statisticsPage4);
    EXPECT_EQ(text(1, 1, 57), " c.d.        P  l  a  n  t  a  c  j  e          /i inne/ ");
    EXPECT_EQ(con.row(3), "         kakao    r  kawa     r  herbata  r  oliwki   r  banany   r  cytrusy  r");
    EXPECT_EQ(con.row(n + 6), "         t.cukr.  r  bawełna  r  tytoń    r  kauczuk  r  myśliwi  r  traperzy r");
    EXPECT_EQ(con.row(n + 16), "         p.ryb.   r  sady     r  winnice  r  browary  r  gożelnie r  stadliny r");
    EXPECT_EQ(con.row(n + 25), "         jagody   r  grzyby   r  przypr.  r  kadzidła r  jedwab   r  barwn.   r");
    // Block bases are fixed, while the headers move with n, to rows 3, n + 6, n + 16 and n + 25.
    const std::vector<std::pair<int, std::vector<Stat>>> blocks = {
        {4, {&NS::PLA, &NS::PLK, &NS::PLH, &NS::PLO, &NS::PLN, &NS::PLC}},
        {14, {&NS::PLR, &NS::PLB, &NS::PLT, &NS::PLU, &NS::CHM, &NS::CHT}},
        {23, {&NS::RYB, &NS::SAD, &NS::WIN, &NS::BRO, &NS::GOL, &NS::STA}},
        {32, {&NS::SKJ, &NS::SKG, &NS::SKP, &NS::SKK, &NS::SKE, &NS::SKB}},
    };
    expectGrid(blocks);
    // With 2 players the first block's players fill rows 5–6 and the second block's header is on
    // row 8, so rows 9 to 14 stay blank.
    if (n == 2) {
        for (int row = 9; row <= 14; ++row) EXPECT_EQ(con.row(row), "") << "row " << row;
    }
    EXPECT_EQ(text(30, 49, 7), "/enter/");
    EXPECT_EQ(background(5, 45), 2);
    EXPECT_EQ(foreground(2, 5), 15);
}

TEST_P(StatisticsPagesTest, Page5IndustryWithItsPromptOnTheBottomRow) {
    drawUntilPrompt(statisticsPage5);
    EXPECT_EQ(text(1, 1, 50), "                   P   r   z   e   m   y   s   ł  ");
    EXPECT_EQ(con.row(3), "         stocznie r  porty    r  huty     r  agd      r  a/v      r  maszyny  r");
    EXPECT_EQ(con.row(n + 6), "         samoch.  r  s.elktr. r  samoloty r  rakiety  r  komput.  r  proces.  r");
    EXPECT_EQ(con.row(n + 16), "         chemia   r  farmac.  r  w.drzew. r  stolarze r  f.mebli  r  papier   r");
    EXPECT_EQ(con.row(n + 25), "         tabor    r  włokien. r  odzież   r  guma     r  jubiler. r  ozdoby   r");
    // The fifth block has five statistics, so expectGrid checks only columns j = 1 to 5.
    EXPECT_EQ(con.row(n + 34), "         kowale   r  kuźnie   r  gazownie r  rafin.   r  bio-raf. r");
    const std::vector<std::pair<int, std::vector<Stat>>> blocks = {
        {4, {&NS::STO, &NS::POR, &NS::HUT, &NS::AGD, &NS::AVI, &NS::MAS}},
        {14, {&NS::SAM, &NS::FSE, &NS::SLT, &NS::RAK, &NS::KMP, &NS::PCS}},
        {23, {&NS::CHE, &NS::FCT, &NS::DRZ, &NS::DST, &NS::MEB, &NS::PAP}},
        {32, {&NS::TAB, &NS::WKN, &NS::ODZ, &NS::GUM, &NS::JUB, &NS::DOA}},
        {41, {&NS::KOA, &NS::KUN, &NS::GAZ, &NS::RAF, &NS::BRA}},
    };
    expectGrid(blocks);
    // The five-column block leaves the sixth column empty.
    EXPECT_EQ(text(70, 42, 10), "          ");
    // With 6 players the grid reaches row 47, and this page's prompt is on row 50.
    EXPECT_EQ(text(56, 50, 7), "/enter/");
    EXPECT_EQ(background(5, 49), 2);
}

// ---- Pages 6 and 7 ----

TEST_P(StatisticsPagesTest, Page6PowerStoresAndElectrification) {
    // Every player gets 4 regions, 1 electrified region and a supply of 50; players 1 and 2 are
    // changed below.
    for (int k = 1; k <= n; ++k) {
        GRACZ[k].STATKINOWOCZESNE = static_cast<QWORD>(k);  // forecast 2k + 0.6
        GRACZ[k].OBSZAR = 4;
        st.OBZELE.ILE[k] = 1;
        st.SRELE[k] = 50;
    }
    // Player 1: every region settled and electrified, supplied at 75 and 100 percent.
    GRACZ[1].OBSZAR = 2;
    st.OBZELE.ILE[1] = 2;
    st.SRELE[1] = 175;
    // Player 2 holds no region and no electrified one.
    GRACZ[2].OBSZAR = 0;
    st.OBZELE.ILE[2] = 0;
    st.SRELE[2] = 0;
    drawUntilPrompt(statisticsPage6);

    EXPECT_EQ(con.row(1), "     E   l   e   k   t   r   o   w   n   i   e   /  pokrewne");
    for (int k = 1; k <= n; ++k) EXPECT_EQ(text(10 * k + 10, 3, 9), "gracz " + std::to_string(k) + " r");
    // Ranked rows 4 to 15 and 17 to 20, with values at column 10k + 10 and places at 10k + 18.
    const std::vector<std::tuple<int, const char*, Stat>> ranked = {
        {4, "generatory", &NS::GEN},        {5, "el.węglowe", &NS::ELW},
        {6, "el.paliwowe", &NS::ELP},       {7, "el.gazowe", &NS::ELG},
        {8, "el.wiatrowe", &NS::ELI},       {9, "el.wodne", &NS::ELO},
        {10, "el.słoneczne", &NS::ELS},     {11, "el.pływów", &NS::ELY},
        {12, "el.wiat.morskie", &NS::ELM},  {13, "el.atomowe", &NS::ELA},
        {14, "el.now.atomowe", &NS::NEL},   {15, "el.synt.jądrowej", &NS::ELJ},
        {17, "mag.paliwa", &NS::MAG},       {18, "paliwo w mag.", &NS::PALIWOMAG},
        {19, "mag.odpadów r.", &NS::MAO},   {20, "odpady w mag.", &NS::ODPADYMAG},
    };
    for (const auto& [row, label, stat] : ranked) {
        EXPECT_EQ(con.row(row).substr(0, std::string(label).size() + 1), std::string(" ") + label);
        for (int k = 1; k <= n; ++k) expectValueAndRank(stat, k, row, 10 * k + 10, 10 * k + 18);
    }
    EXPECT_EQ(con.row(16), "");
    EXPECT_EQ(con.row(22), "");
    EXPECT_EQ(text(2, 21, 11), "paliwo zap.");
    EXPECT_EQ(text(2, 23, 7), "regiony");
    EXPECT_EQ(text(2, 24, 14), "r.zelektryfik.");
    EXPECT_EQ(text(2, 25, 14), "% r. z elektr.");
    EXPECT_EQ(text(2, 26, 17), "śr. % zasilenia  ");
    for (int k = 1; k <= n; ++k) {
        const int col = 10 * k + 10;
        // The forecast 2k + 0.6 shows rounded to 2k + 1. That is one digit up to k = 4 and two
        // digits for k = 5 and 6 (11, 13), hence 9 or 8 trailing blanks.
        EXPECT_EQ(text(col, 21, 10), std::to_string(2 * k + 1) + std::string(k < 5 ? 9 : 8, ' '));
        EXPECT_EQ(text(col, 23, 10), std::to_string(GRACZ[k].OBSZAR) + std::string(9, ' '));
        EXPECT_EQ(text(col, 24, 10), std::to_string(st.OBZELE.ILE[k]) + std::string(9, ' '));
    }
    // Player 1: 2 of 2 regions electrified gives 100.000 %, and a supply of 175 over 2 electrified
    // regions gives a mean of 87.500.
    EXPECT_EQ(text(20, 25, 10), "100.000   ");
    EXPECT_EQ(text(20, 26, 10), "87.500    ");
    // Player 2 holds no region, so his share is "-"; with no electrified region his mean supply is
    // 0.000.
    EXPECT_EQ(text(30, 25, 10), "-         ");
    EXPECT_EQ(text(30, 26, 10), "0.000     ");
    EXPECT_EQ(text(30, 24, 10), "0         ");
    if (n == 6) {
        // Players 3 onward: 1 of 4 regions gives 25.000 %, and 50 over one region gives 50.000.
        EXPECT_EQ(text(40, 25, 6), "25.000");
        EXPECT_EQ(text(40, 26, 6), "50.000");
    }
    EXPECT_EQ(st.SRELEH, n == 6 ? 50.0 : 0.0);  // the last column drawn
    EXPECT_EQ(text(35, 50, 7), "/enter/");
    EXPECT_EQ(background(5, 30), 1);
    EXPECT_EQ(foreground(2, 4), 7);
}

TEST_P(StatisticsPagesTest, Page7StripesAndBuildings) {
    drawUntilPrompt(statisticsPage7);
    EXPECT_EQ(con.row(1), "  Religia  /  Turystyka  /  Kultura  /  Nauka  /  Bezpieczeństwo  /  Inne");
    // Page 7 puts one player every 11 columns, value at 11k + 5 and place at 11k + 13.
    for (int k = 1; k <= n; ++k) EXPECT_EQ(text(11 * k + 5, 3, 9), "gracz " + std::to_string(k) + " r");
    const std::vector<std::pair<const char*, Stat>> rows = {
        {"totemy", &NS::TOT},       {"kaplice", &NS::KAP},      {"kościoły", &NS::KCI},
        {"katedry", &NS::KAT},      {"klasztory", &NS::KLA},    {"szkoły", &NS::SZK},
        {"uniwersytety", &NS::UNI}, {"biblioteki", &NS::BIB},   {"pomniki", &NS::NIK},
        {"muzea", &NS::MUZ},        {"teatry", &NS::TEA},       {"parki", &NS::PAR},
        {"w.miasteczka", &NS::WES}, {"rynki", &NS::RYN},        {"karczmy", &NS::KAR},
        {"hotele", &NS::HOT},       {"pkt.widokowe", &NS::PKT}, {"banki", &NS::BAN},
        {"szpitale", &NS::SZP},     {"komisariaty", &NS::KMS},  {"remizy s.", &NS::REM},
        {"leśniczówki", &NS::LCZ},  {"zamki", &NS::ZAM},        {"forty", &NS::FORT},
        {"koszary", &NS::KSZ},
    };
    int row = 4;
    for (const auto& [label, stat] : rows) {
        EXPECT_EQ(con.row(row).substr(0, std::string(label).size() + 1), std::string(" ") + label);
        for (int k = 1; k <= n; ++k) expectValueAndRank(stat, k, row, 11 * k + 5, 11 * k + 13);
        // Rows 4 to 28 alternate background 6 on even rows and 5 on odd rows, out to the last
        // player's column 11n + 5.
        const int stripe = row % 2 == 0 ? 6 : 5;
        EXPECT_EQ(background(2, row), stripe) << "row " << row;
        EXPECT_EQ(background(11 * n + 5, row), stripe) << "row " << row;
        EXPECT_EQ(foreground(2, row), 15);
        ++row;
    }
    EXPECT_EQ(background(3, 1), 5);
    EXPECT_EQ(background(16, 3), 5);
    EXPECT_EQ(background(1, 2), 6);
    EXPECT_EQ(background(1, 49), 5);
    EXPECT_EQ(text(35, 50, 7), "/enter/");
    EXPECT_EQ(background(35, 50), 6);
}

TEST_P(StatisticsPagesTest, SevenPagesInTurnEachEndedByALine) {
    for (int page = 1; page <= 7; ++page) con.pushLine("x");
    // Each "x" line ends one page, and all seven must be read, so none is left pending.
    showStatisticsPages(st);
    EXPECT_EQ(con.pendingKeys(), 0u);
    // Page 7 leaves the whole screen as the window, white on brown.
    EXPECT_EQ(screen().windowWidth(), 80);
    EXPECT_EQ(screen().windowHeight(), 50);
    // 6 * 16 + 15 means background 6 and foreground 15. The delay checked next adds up to 50 × (10
    // + 10 + 10 + 12 + 10) + 25 × 7 = 2600 + 175 = 2775 ms.
    EXPECT_EQ(screen().attribute(), 6 * 16 + 15);
    // The wipes took their time: five plain wipes of 50 rows and one striped of 25 pairs.
    EXPECT_EQ(con.totalDelayMs(), 50u * (10 + 10 + 10 + 12 + 10) + 25u * 7);
}

}  // namespace
