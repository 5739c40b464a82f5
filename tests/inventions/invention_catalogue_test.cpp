/*
 * Checks the invention table kCatalogue and the lookup DAJWYNALAZEK, which fills the global record
 * JEDENWYNALAZEK from entry n. Each test resets the game state first. The tests check transcribed
 * entries field by field, sequences of lookups that must leave nothing of the previous entry, and
 * numbers outside the catalogue that must leave the record untouched. They also check the
 * positions of the main entries (marked by '*' as second name character) at their counts and era
 * thresholds, and that the table agrees row by row with data/inventions.tsv, located from this
 * source file's own path.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "shell/game_state.h"

namespace {

// Costs in the order of the record: KUIW KZLOTO KPPIW KPR KAIP KPRZ KODKR KFS.
using Costs = std::array<WORD, 8>;
// Bonuses in the order of the record: BNAUKA BWOJSKO BROLNICTWO BROZWOJ BFILOZOFIA BRELIGIA
// BKULTURA BZLOTO BODKRYCIA BMEDYCYNA BEKOLOGIA.
using Bonuses = std::array<double, 11>;

// The record TWYNALAZEK and the table row CatalogueEntry are separate types, so each gets its own
// pair of overloads. Both return the fields in the order of the aliases above.
Costs costsOf(const TWYNALAZEK& w) { return {w.KUIW, w.KZLOTO, w.KPPIW, w.KPR, w.KAIP, w.KPRZ, w.KODKR, w.KFS}; }
Bonuses bonusesOf(const TWYNALAZEK& w) {
    return {w.BNAUKA, w.BWOJSKO, w.BROLNICTWO, w.BROZWOJ, w.BFILOZOFIA, w.BRELIGIA,
            w.BKULTURA, w.BZLOTO, w.BODKRYCIA, w.BMEDYCYNA, w.BEKOLOGIA};
}
Costs costsOf(const CatalogueEntry& e) { return {e.KUIW, e.KZLOTO, e.KPPIW, e.KPR, e.KAIP, e.KPRZ, e.KODKR, e.KFS}; }
Bonuses bonusesOf(const CatalogueEntry& e) {
    return {e.BNAUKA, e.BWOJSKO, e.BROLNICTWO, e.BROZWOJ, e.BFILOZOFIA, e.BRELIGIA,
            e.BKULTURA, e.BZLOTO, e.BODKRYCIA, e.BMEDYCYNA, e.BEKOLOGIA};
}

// Converts the record's CP852 name to UTF-8 for comparison with the literals of kGiven.
std::string storedName() { return cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()); }

class InventionCatalogue : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
};

struct Given {
    WORD number;
    const char* name;  // as stored, UTF-8
    Costs costs;
    Bonuses bonuses;
};

// Entries given in full, transcribed from the catalogue's description.
const Given kGiven[] = {
    {1, "   Budowa schronienia z gałęzi", {4, 0, 0, 0, 0, 0, 0, 0}, {0, 0.1, 0, 0.03, 0, 0, 0.04, 0, 0, 0.05, 0}},
    {27, " * Kontrola nad ogniem", {27, 0, 3, 1, 1, 2, 1, 1}, {0.3, 0.1, 0, 0.1, 0.2, 0.5, 0.3, 0, 5, 0.6, 0}},
    {99, "   Dwupolówka", {200, 0, 0, 0, 0, 0, 0, 0}, {0.1, 0, 2.3, 0.1, 0.05, 0, 0.1, 0, 0, 0, 0.1}},
    {107, " * Łódź wiosłowa", {149, 0, 3, 0, 0, 5, 0, 0}, {0, 1, 0.15, 0.39, 0, 0, 0.1, 0, 11, 0, 0}},
    {199, "   Siodło", {754, 90, 66, 0, 77, 85, 0, 0}, {0, 7.8, 0.1, 0.2, 0, 0, 0.1, 0, 0.5, 0, 0}},
    {303, " * Sil.parowy z osobn.kondensatorem", {1000, 28, 2, 0, 0, 12, 0, 0},
     {0.1, 0.1, 0.4, 10.3, 0, 0, 0.1, 0, 1.3, 0, 0}},
    {304, "   Przędzarka napędzana kołem wodny", {789, 0, 0, 0, 1, 14, 0, 0}, {0, 0, 0, 4.35, 0, 0, 0.1, 0, 0, 0, 0}},
    {633, "   Wycieraczki do szyb samochodowyc", {240, 0, 0, 0, 0, 0, 0, 0}, {0, 0.1, 0, 0.3, 0, 0, 0.78, 0, 0, 0.1, 0}},
    {729, "   Automatyczna krajalnica do chleb", {300, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0.1, 0.1, 0, 0, 0.3, 0, 0, 0, 0}},
    {797, "   Bomba atomowa", {5000, 1000, 50, 0, 0, 0, 0, 0}, {33, 100, 0, 20, 10, 0, 3, 0, 0, 0.1, 0}},
    {945, "   Organizmy modyfikowane genetyczn", {3333, 0, 0, 0, 0, 0, 0, 0}, {1.2, 0, 59, 4.6, 0.5, 0, 0.3, 0, 0, 0.16, 0}},
    {950, "   Stacja kosmiczna", {5000, 9999, 50, 0, 0, 0, 0, 0}, {50, 0.2, 0.3, 20, 5, 0, 12, 0, 6, 5, 4}},
    {1055, " * Opatrunek hemostatyczny", {2000, 0, 0, 0, 0, 0, 0, 0}, {0.03, 0.1, 0, 0.12, 0, 0, 0.1, 0, 0, 14, 0}},
    {1067, " *  Wynalazek przyszłości", {9999, 9999, 50, 50, 50, 50, 50, 50}, {10, 10, 10, 10, 10, 10, 10, 0, 0, 10, 10}},
};

}  // namespace

// The memset fills every byte with 0x7f. The name is set afterwards to 35 'X' characters, so even
// the longest stored name has to overwrite it completely.
TEST_F(InventionCatalogue, EachGivenEntryReplacesEveryFieldOfTheRecord) {
    // Between two lookups every field holds a value no entry has, so a field left unset shows.
    for (const Given& g : kGiven) {
        std::memset(&JEDENWYNALAZEK, 0x7f, sizeof JEDENWYNALAZEK);
        JEDENWYNALAZEK.NAZWAW = std::string(35, 'X');
        DAJWYNALAZEK(g.number);
        EXPECT_EQ(storedName(), g.name) << g.number;
        EXPECT_EQ(costsOf(JEDENWYNALAZEK), g.costs) << g.number;
        EXPECT_EQ(bonusesOf(JEDENWYNALAZEK), g.bonuses) << g.number;
    }
}

// No. 1067 has every cost and nearly every bonus nonzero, while no. 1 is mostly zero, so anything
// kept from 1067 would show. In the same way, no. 99 has BEKOLOGIA 0.1 and no. 100 must read 0
// after it.
TEST_F(InventionCatalogue, FirstEntryRightAfterTheLastKeepsNothingOfIt) {
    DAJWYNALAZEK(1067);
    DAJWYNALAZEK(1);
    EXPECT_EQ(storedName(), "   Budowa schronienia z gałęzi");
    EXPECT_EQ(costsOf(JEDENWYNALAZEK), (Costs{4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bonusesOf(JEDENWYNALAZEK), (Bonuses{0, 0.1, 0, 0.03, 0, 0, 0.04, 0, 0, 0.05, 0}));
    DAJWYNALAZEK(99);
    DAJWYNALAZEK(100);
    EXPECT_EQ(JEDENWYNALAZEK.BEKOLOGIA, 0.0);
}

// Right after the reset the record is all zero. 0, 1068 and 65535 (the largest WORD) lie outside
// 1..kCatalogueEntries and must leave it byte for byte as it was, both then and after no. 950.
TEST_F(InventionCatalogue, NumbersOutsideTheCatalogueChangeNothing) {
    const TWYNALAZEK zero{};
    for (WORD n : {0, 1068, 65535}) {
        DAJWYNALAZEK(n);
        EXPECT_EQ(std::memcmp(&JEDENWYNALAZEK, &zero, sizeof zero), 0) << "before any lookup, " << n;
    }
    DAJWYNALAZEK(950);
    const TWYNALAZEK before = JEDENWYNALAZEK;
    for (WORD n : {0, 1068, 65535}) {
        DAJWYNALAZEK(n);
        EXPECT_EQ(std::memcmp(&JEDENWYNALAZEK, &before, sizeof before), 0) << n;
    }
}

// Here an entry is main when its name opens with " *". `mains` ascends, so mains[count - 1] is the
// number of the count-th main entry. Since the values are distinct and ascending, the threshold
// checks can hold only if ERAKAMIENIA is 5 and ERASJ is 250.
TEST_F(InventionCatalogue, MainEntriesStandAtTheirNumbersAndThresholds) {
    std::vector<int> mains;
    for (int n = 1; n <= kCatalogueEntries; ++n)
        if (kCatalogue[n].NAZWAW.substr(0, 2) == " *") mains.push_back(n);
    ASSERT_EQ(mains.size(), 289u);
    // count of main inventions -> catalogue number
    const std::pair<int, int> kNth[] = {{1, 3},     {5, 23},    {20, 107},  {33, 153},  {50, 222},
                                        {62, 284},  {88, 368},  {100, 419}, {132, 545}, {165, 677},
                                        {180, 731}, {200, 805}, {250, 957}, {288, 1065}, {289, 1067}};
    for (auto [count, number] : kNth) EXPECT_EQ(mains[count - 1], number) << count;
    EXPECT_EQ(mains[ERAKAMIENIA - 1], 23);
    EXPECT_EQ(mains[ERASJ - 1], 957);
    // A window of fifteen after any main entry but the last holds the next one.
    int previous = 0;
    // Starting from 0, the first main entry (no. 3) and every later gap must be at most 15. That
    // way fifteen slots after the last bought main always reach the next one.
    for (int m : mains) {
        EXPECT_LE(m - previous, 15) << m;
        previous = m;
    }
    // Every name keeps a space at its first and third characters, around the mark in the second,
    // and every entry costs at least 2 KUIW.
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        const std::string_view name = kCatalogue[n].NAZWAW;
        EXPECT_EQ(name[0], ' ') << n;
        EXPECT_EQ(name[2], ' ') << n;
        EXPECT_GE(kCatalogue[n].KUIW, 2) << n;
    }
}

namespace {

// One line of data/inventions.tsv.
struct DataRow {
    // The catalogue number, from the first column.
    int number = 0;
    std::string name;  // UTF-8
    // Nineteen columns: the eight costs, then the eleven bonuses, in the order of the record.
    std::vector<std::string> values;
    // The last column, "1" for a main entry and "0" otherwise.
    std::string main;
};

// Goes three levels up from this file's path to the project root. Blank lines and lines opening
// with '#' are skipped, and the rest are split on tabs into 22 columns. A missing file yields no
// rows and one failure, and a line of any other column count is reported and skipped. Splitting
// with getline drops a trailing empty column, so an empty last field also counts as malformed.
std::vector<DataRow> readDataFile() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "inventions.tsv";
    std::ifstream in(path);
    std::vector<DataRow> rows;
    if (!in) {
        ADD_FAILURE() << "cannot open " << path;
        return rows;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        for (std::string col; std::getline(ss, col, '\t');) cols.push_back(col);
        if (cols.size() != 22) {
            ADD_FAILURE() << "malformed line: " << line;
            continue;
        }
        // Columns 2 to 20 become the values, 19 in all, and column 21 the main flag.
        rows.push_back({std::stoi(cols[0]), cols[1], {cols.begin() + 2, cols.begin() + 21}, cols[21]});
    }
    return rows;
}

// Skips the leading spaces and asterisks, then looks for the "Wynalazek nr " prefix. A name made
// only of marks gives npos and so is not a placeholder.
bool isPlaceholderName(std::string_view name) {
    const std::size_t start = name.find_first_not_of(" *");
    return start != std::string_view::npos && name.substr(start).starts_with("Wynalazek nr ");
}

}  // namespace

// The file must have exactly one row per entry, in catalogue order. The name is converted to CP852
// before comparing, costs are parsed as integers, and bonuses are parsed with strtod and compared
// exactly.
TEST_F(InventionCatalogue, TableAgreesWithItsDataFile) {
    const std::vector<DataRow> rows = readDataFile();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCatalogueEntries));
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        const DataRow& r = rows[n - 1];
        const CatalogueEntry& e = kCatalogue[n];
        ASSERT_EQ(r.number, n);
        EXPECT_EQ(cp852::fromUtf8(r.name), e.NAZWAW) << n;
        // The flag is derived from the second name character alone.
        EXPECT_EQ(r.main, e.NAZWAW[1] == '*' ? "1" : "0") << n;
        const Costs costs = costsOf(e);
        const Bonuses bonuses = bonusesOf(e);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(std::stoi(r.values[k]), costs[k]) << n << " cost " << k;
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(std::strtod(r.values[8 + k].c_str(), nullptr), bonuses[k]) << n << " bonus " << k;
    }
}

// Nos. 1, 1067 and 142 are checked to be real names. Any placeholder must end in a space and its
// own number, so one at no. 500 would have to end in " 500".
TEST_F(InventionCatalogue, PlaceholdersAreNamedByTheirNumber) {
    EXPECT_FALSE(isPlaceholderName(kCatalogue[1].NAZWAW));
    EXPECT_FALSE(isPlaceholderName(kCatalogue[1067].NAZWAW));
    EXPECT_FALSE(isPlaceholderName(kCatalogue[142].NAZWAW));
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        const std::string_view name = kCatalogue[n].NAZWAW;
        if (!isPlaceholderName(name)) continue;
        EXPECT_TRUE(name.ends_with(" " + std::to_string(n))) << n;
    }
}
