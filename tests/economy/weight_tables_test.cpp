/*
 * Checks the weight tables behind each region's water demand, electricity demand, garbage and
 * happiness. Each table is compared with the rules written out here as Row values, matching every
 * row's field by its offset in DANEPOLA. The compiled addWeighted sum must then equal rowByRow, a
 * plain loop over the same table, bit for bit, on random counters and extreme start values. Four
 * formulas are then held to the row-by-row sum of their own table, and roundToLongword's rounding
 * is fixed by cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "economy/economy.h"
#include "economy/region_formulas.h"
#include "economy/weight_table.h"
#include "shell/game_state.h"

namespace {

// A row as the tables of the rules give it: the counter (by name and place in the record),
// its weight, whether the counter is divided by it, and whether it is summed with its
// neighbours of the same group before being weighed.
struct Row {
    std::string name;
    // Byte offset of the field in DANEPOLA. A row that names one field but points at another fails
    // here even when its name text matches.
    std::size_t offset;
    long double weight;
    // True where the counter is divided by the weight instead of multiplied by it.
    bool over;
    // True where the counter is added to its neighbouring rows of the same group before their
    // single weighing.
    bool grouped;
};
#define ROW(f, w) Row{#f, offsetof(DANEPOLA, f), w, false, false}
#define OVER(f, w) Row{#f, offsetof(DANEPOLA, f), w, true, false}
// MINE and SUMMED build the same grouped row. Only the name differs, to follow how the rules call
// mines in the demand tables and the two services in the happiness table.
#define MINE(f, w) Row{#f, offsetof(DANEPOLA, f), w, false, true}
#define SUMMED(f, w) Row{#f, offsetof(DANEPOLA, f), w, false, true}

// A WeightRow points either at a counter or, when counter is null, at a flag. The offset is the
// distance of that member's address from the start of one static probe record.
std::size_t offsetOf(const WeightRow& row) {
    static DANEPOLA probe;
    const char* base = reinterpret_cast<const char*>(&probe);
    const char* field = row.counter ? reinterpret_cast<const char*>(&(probe.*row.counter))
                                    : reinterpret_cast<const char*>(&(probe.*row.flag));
    return static_cast<std::size_t>(field - base);
}

// Rows must agree in order, name, field, exact weight, operation and whether they are grouped;
// group numbers themselves are not compared. When eachOnce is true, no field may appear in two
// rows.
void expectTable(std::span<const WeightRow> table, const std::vector<Row>& rules, bool eachOnce) {
    ASSERT_EQ(table.size(), rules.size());
    std::set<std::size_t> seen;
    for (std::size_t k = 0; k < rules.size(); ++k) {
        const WeightRow& row = table[k];
        const Row& rule = rules[k];
        EXPECT_EQ(row.name, rule.name) << "row " << k;
        EXPECT_EQ(offsetOf(row), rule.offset) << rule.name << " is not that field of the region";
        // Compared exactly as long double, which is why every rules weight carries the L suffix:
        // 0.1L and 0.1 as a double are different values.
        EXPECT_EQ(row.weight, rule.weight) << rule.name;
        EXPECT_EQ(row.op == WeightRow::Over, rule.over) << rule.name;
        EXPECT_EQ(row.group != 0, rule.grouped) << rule.name;
        seen.insert(offsetOf(row));
    }
    if (eachOnce) {
        EXPECT_EQ(seen.size(), rules.size()) << "a counter appears twice";
    }
}

// The fourteen mine rows are grouped, so their counters are added together before being weighed at
// 1.5.
TEST(WeightTables, WaterDemandAsTheRulesList) {
    expectTable(waterDemandWeights(), {
        ROW(KOSCIOLY, 0.2L),
        ROW(TARTAKI, 0.5L),
        ROW(KLASZTORY, 0.6L),
        ROW(KATEDRY, 0.8L),
        ROW(WYSYPISKA, 1.0L), ROW(RECYKLING, 1.0L), ROW(KOMISARIATY, 1.0L),
        ROW(LOTNISKA, 1.2L),
        MINE(KOPWEGLA, 1.5L), MINE(KOPZELAZA, 1.5L), MINE(KOPMIEDZI, 1.5L), MINE(KOPMZZ, 1.5L),
        MINE(KOPCYNKU, 1.5L), MINE(KOPCYNY, 1.5L), MINE(KOPOLOWIU, 1.5L), MINE(KOPPLATYNY, 1.5L),
        MINE(KOPZLOTA, 1.5L), MINE(KOPSREBRA, 1.5L), MINE(KOPURANU, 1.5L), MINE(KOPGAZU, 1.5L),
        MINE(KOPKAMIENI, 1.5L), MINE(KOPROPY, 1.5L),
        ROW(PLAOLIWEK, 2.2L),
        ROW(NWYSYPISKA, 3.0L), ROW(SZKOLY, 3.0L), ROW(KOWALE, 3.0L),
        ROW(PARKI, 3.2L),
        ROW(WINNICE, 4.0L),
        ROW(STADIONY, 4.3L),
        ROW(FABSAME, 5.0L), ROW(SZPITALE, 5.0L), ROW(FABMASZYN, 5.0L), ROW(GOZELNIE, 5.0L), ROW(PLATYTONIU, 5.0L),
        ROW(PLAKAWY, 5.0L),
        ROW(REMIZY, 5.5L), ROW(WMIASTECZKA, 5.5L),
        ROW(GOSPODARSTWA, 6.0L), ROW(PLAHERBATY, 6.0L), ROW(HOTELE, 6.0L),
        ROW(PLAKAKAO, 6.5L),
        ROW(ELATO2, 7.0L), ROW(FABAGD, 7.0L), ROW(BROWARY, 7.0L), ROW(PLATRZCINY, 7.0L),
        ROW(FABELE, 8.0L), ROW(PLACYTRUSOW, 8.0L), ROW(PLABAWELNY, 8.0L),
        ROW(FABKOMP, 9.0L), ROW(PLAKAUCZUKU, 9.0L),
        ROW(FABSAM, 10.0L), ROW(ZAKPRZRYB, 10.0L), ROW(FABWLOKIENNICZE, 10.0L), ROW(ZAKLOT, 10.0L),
        ROW(PORTYLOTNICZE, 10.0L), ROW(PORTY, 10.0L), ROW(FABPROCESOROW, 10.0L), ROW(FABAV, 10.0L),
        ROW(GAZOWNIE, 10.0L),
        ROW(FABGUM, 11.0L), ROW(ZAMKI, 11.0L), ROW(PLABANANOW, 11.0L), ROW(FEKOZ, 11.0L), ROW(FEOWIEC, 11.0L),
        ROW(FEOSLOW, 11.0L), ROW(STADLINY, 11.0L), ROW(FERENIFEROW, 11.0L), ROW(FESTRUSI, 11.0L), ROW(FEDROBIU,
        11.0L), ROW(FELAM, 11.0L),
        ROW(ELATO, 12.0L), ROW(FABFARMACEUTYCZNE, 12.0L),
        ROW(FABTABORU, 14.0L),
        ROW(STOCZNIE, 15.0L), ROW(FABODZ, 15.0L), ROW(UNIWERSYTETY, 15.0L), ROW(FABCHEMICZNE, 15.0L),
        ROW(FABMEB, 19.0L), ROW(FEWIELBLADOW, 19.0L),
        ROW(HUTY, 20.0L), ROW(ELGAZ, 20.0L), ROW(RAFINERIE, 20.0L), ROW(FARMY, 20.0L), ROW(FEBYDLA, 20.0L),
        ROW(CHLEWY, 20.0L), ROW(KUZNIE, 20.0L),
        ROW(BIORAFINERIE, 22.0L),
        ROW(KOLEJ, 25.0L),
        ROW(ZAKRAK, 30.0L),
        ROW(ELWEG, 40.0L),
        ROW(FABPAPIERU, 42.0L),
    }, true);
}

TEST(WeightTables, ElectricityDemandAsTheRulesList) {
    expectTable(electricityDemandWeights(), {
        ROW(TARTAKI, 0.5L),
        ROW(WYSYPISKA, 1.0L), ROW(RECYKLING, 1.0L), ROW(KOMISARIATY, 1.0L),
        ROW(LOTNISKA, 1.2L),
        MINE(KOPWEGLA, 1.5L), MINE(KOPZELAZA, 1.5L), MINE(KOPMIEDZI, 1.5L), MINE(KOPMZZ, 1.5L),
        MINE(KOPCYNKU, 1.5L), MINE(KOPCYNY, 1.5L), MINE(KOPOLOWIU, 1.5L), MINE(KOPPLATYNY, 1.5L),
        MINE(KOPZLOTA, 1.5L), MINE(KOPSREBRA, 1.5L), MINE(KOPURANU, 1.5L), MINE(KOPGAZU, 1.5L),
        MINE(KOPKAMIENI, 1.5L), MINE(KOPROPY, 1.5L),
        ROW(FABMEB, 2.0L),
        ROW(NWYSYPISKA, 3.0L), ROW(SZKOLY, 3.0L), ROW(KOWALE, 3.0L),
        ROW(WINNICE, 4.0L),
        ROW(FABSAME, 5.0L), ROW(SZPITALE, 5.0L), ROW(FABMASZYN, 5.0L), ROW(GOZELNIE, 5.0L),
        ROW(GOSPODARSTWA, 6.0L),
        ROW(ELATO2, 7.0L), ROW(FABAGD, 7.0L), ROW(BROWARY, 7.0L),
        ROW(FABELE, 8.0L),
        ROW(FABKOMP, 9.0L),
        ROW(FABSAM, 10.0L), ROW(ZAKPRZRYB, 10.0L), ROW(FABODZ, 10.0L), ROW(FABWLOKIENNICZE, 10.0L), ROW(ZAKLOT,
        10.0L), ROW(PORTYLOTNICZE, 10.0L), ROW(PORTY, 10.0L), ROW(FABPROCESOROW, 10.0L), ROW(FABAV, 10.0L),
        ROW(FABGUM, 11.0L), ROW(FEKOZ, 11.0L), ROW(FEOWIEC, 11.0L), ROW(FEOSLOW, 11.0L), ROW(STADLINY, 11.0L),
        ROW(FERENIFEROW, 11.0L), ROW(FESTRUSI, 11.0L), ROW(FEDROBIU, 11.0L), ROW(FELAM, 11.0L),
        ROW(ELATO, 12.0L), ROW(FABFARMACEUTYCZNE, 12.0L),
        ROW(FABCHEMICZNE, 13.0L),
        ROW(STOCZNIE, 15.0L), ROW(ELWEG, 15.0L), ROW(UNIWERSYTETY, 15.0L),
        ROW(FEWIELBLADOW, 19.0L),
        ROW(HUTY, 20.0L), ROW(ELGAZ, 20.0L), ROW(RAFINERIE, 20.0L), ROW(FARMY, 20.0L), ROW(FABPAPIERU, 20.0L),
        ROW(FEBYDLA, 20.0L), ROW(CHLEWY, 20.0L), ROW(KUZNIE, 20.0L),
        ROW(ZAKRAK, 30.0L),
        ROW(KOLEJ, 225.0L),
    }, true);
}

TEST(WeightTables, GarbageAsTheRulesList) {
    const std::vector<Row> rules = {
        ROW(SADY, 0.01L), ROW(SKUPJAGOD, 0.01L), ROW(TRAPERZY, 0.01L), ROW(PKTWIDOKOWE, 0.01L),
        ROW(ELPLYWOWE, 0.01L), ROW(ELWIATROWEMORSKIE, 0.01L), ROW(TOTEMY, 0.01L), ROW(KAPLICE, 0.01L),
        ROW(POMNIKI, 0.01L), ROW(PARKI, 0.01L), ROW(LESNICZOWKI, 0.01L),
        ROW(MYSLIWI, 0.02L), ROW(BIBLIOTEKI, 0.02L), ROW(MUZEA, 0.02L),
        ROW(SKUPJEDWABNIKOW, 0.03L),
        ROW(SKUPBARWNIKOW, 0.04L),
        ROW(SKUPGRZYBOW, 0.05L), ROW(DOMYARTYSTY, 0.05L), ROW(KOSCIOLY, 0.05L),
        ROW(JUBILERZY, 0.06L), ROW(FERENIFEROW, 0.06L),
        ROW(DROGI, 0.08L),
        ROW(KATEDRY, 0.09L),
        ROW(STADLINY, 0.1L), ROW(SZKOLY, 0.1L), ROW(PLAOLIWEK, 0.1L), ROW(PLAKAKAO, 0.1L),
        ROW(PLACYTRUSOW, 0.1L), ROW(PLABAWELNY, 0.1L), ROW(PLABANANOW, 0.1L), ROW(PLAHERBATY, 0.1L),
        ROW(WINNICE, 0.1L), ROW(STOLARZE, 0.1L), ROW(SKUPKADZIDEL, 0.1L), ROW(SKUPPRZYPRAW, 0.1L),
        ROW(MAGODPADOW, 0.1L), ROW(ELWIA, 0.1L), ROW(ELSLO, 0.1L), ROW(ELATO2, 0.1L), ROW(ELJADROWE,
        0.1L), ROW(GENERATORY, 0.1L), ROW(KUZNIE, 0.1L), ROW(KLASZTORY, 0.1L), ROW(TEATRY, 0.1L),
        ROW(BROWARY, 0.1L), ROW(BANKI, 0.1L), ROW(HOTELE, 0.1L), ROW(GIELDA, 0.1L), ROW(KOMISARIATY,
        0.1L), ROW(REMIZY, 0.1L), ROW(GSADU, 0.1L),
        ROW(FESTRUSI, 0.11L),
        ROW(PLATRZCINY, 0.12L), ROW(FEOSLOW, 0.12L), ROW(GOZELNIE, 0.12L), ROW(KARCZMY, 0.12L),
        ROW(FEWIELBLADOW, 0.15L), ROW(SPICHLERZE, 0.15L), ROW(TARTAKI, 0.15L),
        ROW(KOWALE, 0.17L), ROW(FELAM, 0.17L),
        ROW(FEKOZ, 0.18L),
        ROW(CHLEWY, 0.19L),
        ROW(PLATYTONIU, 0.2L), ROW(PLAKAUCZUKU, 0.2L), ROW(MAGPALIWA, 0.2L), ROW(GOSPODARSTWA, 0.2L),
        ROW(RYNKI, 0.2L), ROW(KOPWEGLA, 0.2L), ROW(KOPMIEDZI, 0.2L), ROW(KOPCYNY, 0.2L), ROW(KOPPLATYNY,
        0.2L), ROW(KOPZLOTA, 0.2L), ROW(KOPKAMIENI, 0.2L), ROW(KOPCYNKU, 0.2L), ROW(KOPSREBRA, 0.2L),
        ROW(KOPGAZU, 0.2L),
        ROW(FEOWIEC, 0.22L), ROW(KOPZELAZA, 0.22L),
        ROW(FEBYDLA, 0.24L),
        ROW(ELGAZ, 0.25L), ROW(FARMY, 0.25L),
        ROW(PLAKAWY, 0.3L), ROW(ELWOD, 0.3L), ROW(ELPALIW, 0.3L), ROW(KOPOLOWIU, 0.3L), ROW(KOPMZZ,
        0.3L),
        ROW(PRZYSTANRYBACKA, 0.4L), ROW(KOPROPY, 0.4L),
        ROW(FEDROBIU, 0.45L),
        ROW(ELATO, 0.75L),
        ROW(FABWDRZEWNEGO, 1.0L), ROW(ELEKTRYFIKACJA, 1.0L), ROW(KANALIZACJA, 1.0L), ROW(METRO, 1.0L),
        ROW(KMIEJSKA, 1.0L), ROW(UNIWERSYTETY, 1.0L), ROW(FABPROCESOROW, 1.0L), ROW(FABMEB, 1.0L), ROW(FABODZ,
        1.0L), ROW(BIORAFINERIE, 1.0L), ROW(WMIASTECZKA, 1.0L), ROW(FABELE, 1.0L), ROW(FABAV, 1.0L), ROW(ZAMKI,
        1.0L),
        ROW(OCZYSZCZALNIE, 1.1L),
        ROW(STADIONY, 1.5L),
        ROW(RAFINERIE, 1.6L),
        ROW(FABTABORU, 1.7L),
        ROW(FABPAPIERU, 2.0L), ROW(AUTOSTRADY, 2.0L), ROW(FORTY, 2.0L), ROW(LOTNISKA, 2.0L), ROW(GAZOWNIE, 2.0L),
        ROW(FABGUM, 2.4L),
        ROW(KOSZARY, 3.0L), ROW(FABWLOKIENNICZE, 3.0L), ROW(FABKOMP, 3.0L), ROW(FABFARMACEUTYCZNE, 3.0L),
        ROW(SZPITALE, 4.0L), ROW(PORTYLOTNICZE, 4.0L),
        ROW(FABAGD, 4.5L),
        ROW(ZAKRAK, 5.0L), ROW(ELWEG, 5.0L), ROW(FABSAM, 5.0L), ROW(FABMASZYN, 5.0L),
        ROW(FABCHEMICZNE, 6.0L), ROW(ZAKLOT, 6.0L),
        ROW(HUTY, 7.0L),
        ROW(STOCZNIE, 10.0L),
        ROW(PORTY, 15.0L),
    };
    // Fixes the length of the rules list, so rows missing from both the list and the table still
    // fail.
    EXPECT_EQ(rules.size(), 131u);
    expectTable(garbageWeights(), rules, true);
}

// eachOnce is false because PARKI, SZKOLY, KOSCIOLY and TEATRY each have two rows; PARKI and
// SZKOLY are divided in one row and multiplied in the other.
TEST(WeightTables, HappinessBuildingsAsTheRulesListWithTheirDoubleEntries) {
    expectTable(happinessBuildingWeights(), {
        OVER(TOTEMY, 5.0L), OVER(POMNIKI, 5.0L), OVER(PARKI, 3.0L), ROW(PARKI, 1.0L), ROW(WMIASTECZKA, 2.2L),
        ROW(SZKOLY, 0.1L), OVER(SZKOLY, 3.0L), ROW(UNIWERSYTETY, 1.0L), ROW(BIBLIOTEKI, 0.18L),
        ROW(KOSCIOLY, 0.5L), ROW(KOSCIOLY, 0.5L), ROW(SZPITALE, 1.0L), ROW(GSADU, 0.3L),
        SUMMED(KOMISARIATY, 0.5L), SUMMED(REMIZY, 0.5L), ROW(KAPLICE, 0.25L), ROW(KATEDRY, 1.0L),
        ROW(TEATRY, 0.5L), ROW(TEATRY, 1.0L), OVER(MUZEA, 3.5L), ROW(PKTWIDOKOWE, 1.24L),
        ROW(STADIONY, 1.0L), ROW(KARCZMY, 0.54L), ROW(RYNKI, 1.0L), ROW(HOTELE, 0.25L),
        OVER(BROWARY, 2.2L), ROW(GOZELNIE, 0.5L), OVER(WINNICE, 2.7L), ROW(KLASZTORY, 0.75L),
    }, false);
}

// One row of each kind (multiplied, divided, a two-row group) plus a large weight, small enough to
// work the sum by hand.
constexpr WeightRow kSmall[] = {
    ZT_TIMES(KOSCIOLY, 0.5L),
    ZT_OVER(MUZEA, 4.0L),
    ZT_GROUP(1, KOPWEGLA, 0.25L),
    ZT_GROUP(1, KOPZELAZA, 0.25L),
    ZT_TIMES(KOLEJ, 100.0L),
};

// The helper itself: a running sum from the start value, dividing rows divide, a group is
// added up before its one weighing.
TEST(WeightTables, TheHelperAddsEachTermOntoTheStart) {
    DANEPOLA r{};
    // With every counter at 0, each term adds zero and the start comes back unchanged.
    EXPECT_EQ(addWeighted<kSmall>(7.0L, r), 7.0L);
    r.KOSCIOLY = 3;  // 1.5
    r.MUZEA = 2;     // 0.5
    r.KOPWEGLA = 1;
    r.KOPZELAZA = 3;  // (1 + 3) x 0.25 = 1
    r.KOLEJ = 1;     // 100
    // 7 + 1.5 + 0.5 + 1 + 100 = 110. Every term is exact in binary, so the comparison can be
    // exact.
    EXPECT_EQ(addWeighted<kSmall>(7.0L, r), 110.0L);
}

// The sum as the rules write it, term after term of the table in its order, a group added up
// before its one weighing: the reference the helper must match bit for bit.
long double rowByRow(long double start, const DANEPOLA& r, std::span<const WeightRow> table) {
    long double s = start;
    for (std::size_t k = 0; k < table.size();) {
        const WeightRow& row = table[k];
        long double n = row.count(r);
        // Only the rows right after the first that share its nonzero group number join it. The
        // group is weighed with the first row's weight and operation.
        for (++k; row.group != 0 && k < table.size() && table[k].group == row.group; ++k) n += table[k].count(r);
        s += row.op == WeightRow::Times ? n * row.weight : n / row.weight;
    }
    return s;
}

// The same value to the last bit, the sign of a zero and a NaN included.
bool sameBits(long double a, long double b) {
    // A NaN never equals anything, and its payload may differ between the two paths, so any two
    // NaNs count as the same.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // Only the first ten bytes are compared; in the 80-bit extended format they hold the whole
    // value, sign included.
    unsigned char x[10], y[10];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    return std::memcmp(x, y, sizeof x) == 0;
}

// Gives every counter the table names a value from 0 to top, about one in three at 0.
void fillCounters(DANEPOLA& r, std::span<const WeightRow> table, std::mt19937& gen, unsigned top) {
    for (const WeightRow& row : table) {
        // A value of 0 is forced one time in three. Otherwise a second draw spreads the value over
        // 0 to top, so top 0 leaves every counter at 0.
        const unsigned v = gen() % 3 == 0 ? 0u : gen() % (top + 1);
        // A flag gets only 0 or 1, from the low bit of the value.
        if (row.counter) r.*row.counter = static_cast<WORD>(v);
        else r.*row.flag = static_cast<BYTE>(v % 2);
    }
}

// Inexact weights (0.01, 0.08), divisions by 3.5 and 2.7, two groups with a plain row between
// them, and a large weight, so the order of additions and groupings shows in the last bit.
constexpr WeightRow kMixed[] = {
    ZT_TIMES(KOSCIOLY, 0.01L),
    ZT_OVER(MUZEA, 3.5L),
    ZT_TIMES(DROGI, 0.08L),
    ZT_GROUP(1, KOPWEGLA, 0.3L),
    ZT_GROUP(1, KOPZELAZA, 0.3L),
    ZT_GROUP(1, KOPMIEDZI, 0.3L),
    ZT_TIMES(TEATRY, 1.0L),
    ZT_GROUP(2, KOMISARIATY, 1.1L),
    ZT_GROUP(2, REMIZY, 1.1L),
    ZT_OVER(WINNICE, 2.7L),
    ZT_TIMES(PORTY, 15.0L),
};

// The table compiled into the code gives the row-by-row sum bit for bit: every order of adds,
// grouping and division kept, and a counter at 0 passed over only where that changes nothing.
TEST(WeightTables, TheSumIsTheRowByRowSumBitForBit) {
    // A fixed seed draws the same counters on every run.
    std::mt19937 gen(25);
    // Signed zeros, tiny and huge values, both infinities and a NaN, so sign, overflow and NaN
    // propagation must agree as well.
    const long double starts[] = {
        0.0L, -0.0L, 1.0L, -2.5L, 0.1L, 1e-30L, -1e-30L, 123456.789L, 1e18L, -1e18L,
        std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN(),
    };
    DANEPOLA r{};
    int checked = 0;
    for (unsigned top : {0u, 1u, 3u, 65535u}) {
        for (int round = 0; round < 40; ++round) {
            fillCounters(r, kMixed, gen, top);
            for (long double start : starts) {
                const long double slow = rowByRow(start, r, kMixed);
                const long double fast = addWeighted<kMixed>(start, r);
                EXPECT_TRUE(sameBits(fast, slow)) << "start " << static_cast<double>(start) << ", counters up to "
                                                  << top << ": " << static_cast<double>(fast) << " against "
                                                  << static_cast<double>(slow);
                ++checked;
            }
        }
    }
    // 4 tops × 40 rounds × 13 starts = 2080 comparisons, proving every loop ran in full.
    EXPECT_EQ(checked, 4 * 40 * 13);
    // All at 0 from a start of -0: the first term of +0 made it +0.
    r = DANEPOLA{};
    EXPECT_FALSE(std::signbit(addWeighted<kMixed>(-0.0L, r)));
    EXPECT_FALSE(std::signbit(rowByRow(-0.0L, r, kMixed)));
}

// A world of 20 regions and two players, with player 1 on turn, so the formulas can be called on
// region 7.
class WeightFormulas : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        GRANICASWIATA = 20;
        LICZBAGRACZY = 2;
        I = 1;
    }
    void TearDown() override { resetGameState(); }
};

// Each formula's sum of its own table is the row-by-row sum of the same table.
TEST_F(WeightFormulas, EachFormulaSumsItsTableRowByRow) {
    std::mt19937 gen(2719);
    for (int round = 0; round < 60; ++round) {
        // The first 20 rounds keep counters at 3 or less; the other 40 go up to 400.
        const unsigned top = round < 20 ? 3u : 400u;
        DANEPOLA& r = MAPA[7];

        r = DANEPOLA{};
        fillCounters(r, waterDemandWeights(), gen, top);
        // The expected water demand starts from 0.02 per inhabitant and is rounded by
        // roundToLongword.
        r.OSADA = 1;
        r.LUDNOSCREGIONU = static_cast<INT64>(gen() % 50000);
        EXPECT_EQ(WODAREGIONZAP(7), roundToLongword(rowByRow(0.02L * r.LUDNOSCREGIONU, r, waterDemandWeights())))
            << "round " << round;

        r = DANEPOLA{};
        fillCounters(r, electricityDemandWeights(), gen, top);
        r.ELEKTRYFIKACJA = 1;
        // At least one inhabitant; the electricity sum starts from 0.005 per inhabitant.
        r.LUDNOSCREGIONU = 1 + static_cast<INT64>(gen() % 50000);
        ROK = 0;  // the demand as summed, not raised by the years
        // The long double sum becomes a double before being rounded to a longword.
        const double P = static_cast<double>(rowByRow(0.005L * r.LUDNOSCREGIONU, r, electricityDemandWeights()));
        EXPECT_EQ(PRADREGIONZAP(7), roundToLongword(P)) << "round " << round;

        // Garbage: no people, levels or landfills, so only the sum and the 1 % decay remain.
        r = DANEPOLA{};
        fillCounters(r, garbageWeights(), gen, top);
        // Whole eighths up to 124.875 are exact in binary, so the start value brings no rounding
        // of its own.
        r.SMIECI = static_cast<double>(gen() % 1000) / 8.0;
        const double sum = static_cast<double>(rowByRow(r.SMIECI, r, garbageWeights()));
        OGARNIJSMIECI(7);
        // The sum less 1 % of itself, worked in long double and stored as double.
        EXPECT_EQ(r.SMIECI, static_cast<double>(sum - 0.01L * sum)) << "round " << round;

        // Happiness: one inhabitant of no nation and nothing else but the buildings.
        r = DANEPOLA{};
        fillCounters(r, happinessBuildingWeights(), gen, top);
        r.LUDNOSCREGIONU = 1;
        EXPECT_EQ(regionHappiness(7, 0, 0), static_cast<double>(rowByRow(0.0L, r, happinessBuildingWeights())))
            << "round " << round;
    }
}

// Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, while anything just above a half
// rounds up. Negative values give 0, and anything past 4294967295 gives 4294967295.
TEST(WeightTables, RoundingToALongwordIsHalfToEvenAndSaturates) {
    struct Case {
        long double v;
        LONGWORD out;
    } const cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {2.5000001L, 3}, {-3.0L, 0},
        {4294967294.5L, 4294967294u}, {4294967295.0L, 4294967295u}, {1e12L, 4294967295u},
    };
    for (const Case& c : cases) EXPECT_EQ(roundToLongword(c.v), c.out) << static_cast<double>(c.v);
}

}  // namespace
