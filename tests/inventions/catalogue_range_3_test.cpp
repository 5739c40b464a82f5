// The catalogue's entries 285 to 482 as a player meets them: the entries given in full, the main
// entries with the thresholds of electricity and oil, the special names and the costs.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "shell/game_state.h"
#include "tests/inventions/catalogue_values.h"

namespace {

using namespace catalogue_values;



std::string stored() { return cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()); }

class CatalogueRange3 : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
};

struct Given {
    WORD number;
    const char* name;  // as stored, UTF-8; nullptr where the name is ours to choose
    bool main;
    Costs costs;
    Bonuses bonuses;
};

// Transcribed from the catalogue's description of entries 285 to 482.
const Given kGiven[] = {
    {285, " * Siewnik", true, {800, 0, 0, 0, 0, 12, 0, 0}, {0.085, 0, 10, 1.1, 0, 0, 0.08, 0, 0, 0, 0}},
    {300, "   Chronometr morski", false, {1000, 0, 2, 0, 3, 5, 0, 0}, {0.37, 2, 0, 3.1, 0, 0, 0.21, 0, 33.333, 0, 0}},
    {303, " * Sil.parowy z osobn.kondensatorem", true, {1000, 28, 2, 0, 0, 12, 0, 0},
     {0.1, 0.1, 0.4, 10.3, 0, 0, 0.1, 0, 1.3, 0, 0}},
    {304, "   Przędzarka napędzana kołem wodny", false, {789, 0, 0, 0, 1, 14, 0, 0},
     {0, 0, 0, 4.35, 0, 0, 0.1, 0, 0, 0, 0}},
    {343, nullptr, true, {2500, 0, 0, 0, 0, 0, 0, 0}, {0, 0.2, 0, 2.8, 0, 0, 0, 0, 0.17, 0, 0}},
    {368, " * Elektromagnetyzm", true, {1000, 0, 0, 0, 0, 1, 0, 0}, {0.3, 0.4, 0, 1.2, 0, 0, 0, 0, 0, 0, 0}},
    {419, " * Samochód elektryczny", true, {500, 0, 0, 0, 0, 9, 0, 0}, {0, 0.1, 0, 1, 0, 0, 1.1, 0, 0, 0, 5}},
    {482, "   Zszywacz", false, {425, 0, 0, 0, 1, 1, 0, 0}, {0.04, 0.01, 0.03, 0.2, 0, 0, 0.34, 0, 0, 0, 0}},
};

const std::vector<int> kMains = {285, 286, 287, 292, 294, 295, 298, 299, 303, 311, 317, 322, 333,
                                 337, 341, 342, 343, 347, 349, 350, 351, 356, 357, 363, 365, 368,
                                 369, 375, 378, 380, 381, 387, 393, 395, 397, 402, 411, 419, 427,
                                 432, 433, 440, 449, 451, 456, 459, 468, 474, 475};

}  // namespace

TEST_F(CatalogueRange3, GivenEntriesLookUpInFull) {
    for (const Given& g : kGiven) {
        // every field holds a value no entry has, so a field the lookup leaves unset shows
        std::memset(&JEDENWYNALAZEK, 0x7f, sizeof JEDENWYNALAZEK);
        JEDENWYNALAZEK.NAZWAW = std::string(35, 'X');
        DAJWYNALAZEK(g.number);
        if (g.name != nullptr) {
            EXPECT_EQ(stored(), g.name) << g.number;
        }
        EXPECT_EQ(JEDENWYNALAZEK.NAZWAW.view().substr(0, 3), g.main ? " * " : "   ") << g.number;
        EXPECT_EQ(costsOf(JEDENWYNALAZEK), g.costs) << g.number;
        EXPECT_EQ(bonusesOf(JEDENWYNALAZEK), g.bonuses) << g.number;
    }
}

TEST_F(CatalogueRange3, NothingOfTheFirstEntryStaysAfterTheEightyEighthMain) {
    DAJWYNALAZEK(285);
    ASSERT_EQ(JEDENWYNALAZEK.BROLNICTWO, 10.0);
    DAJWYNALAZEK(368);
    EXPECT_EQ(JEDENWYNALAZEK.BROLNICTWO, 0.0);
    EXPECT_EQ(JEDENWYNALAZEK.KPRZ, 1);
    EXPECT_EQ(JEDENWYNALAZEK.KUIW, 1000);
}

TEST_F(CatalogueRange3, MainEntriesAndTheThresholdsOfElectricityAndOil) {
    std::vector<int> mains = mainsBetween(285, 482);
    EXPECT_EQ(mains, kMains);
    // counted from no. 1: no. 285 is the 63rd, no. 368 the 88th, no. 419 the 100th, no. 475 the 111th
    int count = 0;
    std::vector<std::pair<int, int>> reached;  // count -> entry
    for (int n = 1; n <= 482; ++n)
        if (isMain(n)) {
            ++count;
            if (n >= 285) reached.emplace_back(count, n);
        }
    ASSERT_EQ(reached.size(), 49u);
    EXPECT_EQ(reached.front(), (std::pair<int, int>{63, 285}));
    EXPECT_EQ(reached[ERAPRADU - 63], (std::pair<int, int>{88, 368}));
    EXPECT_EQ(reached[ERAROPY - 63], (std::pair<int, int>{100, 419}));
    EXPECT_EQ(reached.back(), (std::pair<int, int>{111, 475}));
    EXPECT_EQ(ERAPRADU, 88);
    EXPECT_EQ(ERAROPY, 100);
    // the longest run of plain entries is 323 to 332; 476 to 482 close the range plain
    for (int n = 323; n <= 332; ++n) EXPECT_FALSE(isMain(n)) << n;
    for (int n = 476; n <= 482; ++n) EXPECT_FALSE(isMain(n)) << n;
}

TEST_F(CatalogueRange3, SpecialNames) {
    struct Cut {
        int number;
        std::size_t written;  // characters of the catalogue text, code page 852
    };
    // cut to 35 characters: each loses its last one
    for (Cut c : {Cut{304, 36}, Cut{364, 36}}) {
        EXPECT_EQ(kCatalogue[c.number].NAZWAW.size(), c.written) << c.number;
        DAJWYNALAZEK(c.number);
        EXPECT_EQ(JEDENWYNALAZEK.NAZWAW.view(), kCatalogue[c.number].NAZWAW.substr(0, 35)) << c.number;
    }
    // filling the 35 characters exactly
    for (int n : {303, 342}) EXPECT_EQ(kCatalogue[n].NAZWAW.size(), 35u) << n;
    // names ending in a blank, and no other of the range
    std::vector<int> trailing;
    std::size_t shortest = 99, longest = 0;
    for (int n = 285; n <= 482; ++n) {
        DAJWYNALAZEK(n);
        const std::string_view name = JEDENWYNALAZEK.NAZWAW.view();
        if (name.back() == ' ') trailing.push_back(n);
        shortest = std::min(shortest, name.size());
        longest = std::max(longest, name.size());
    }
    EXPECT_EQ(trailing, (std::vector<int>{375, 441}));
    EXPECT_EQ(shortest, 8u);
    EXPECT_EQ(longest, 35u);
    // no. 307 holds a pair of double quotes around one letter
    const std::string_view q = kCatalogue[307].NAZWAW;
    const auto open = q.find('"');
    ASSERT_NE(open, std::string_view::npos);
    EXPECT_EQ(q.find('"', open + 1), open + 2);
    EXPECT_EQ(q.find('"', open + 3), std::string_view::npos);
    // the turbine that no. 530 names again
    EXPECT_EQ(cp852::toUtf8(kCatalogue[346].NAZWAW), "   Turbina wodna");
    EXPECT_EQ(kCatalogue[346].KUIW, 900);
}

TEST_F(CatalogueRange3, CostsOfTheRange) {
    std::vector<int> treasury, alone;
    int aloneMain = 0;
    for (int n = 285; n <= 482; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        EXPECT_EQ(c[3], 0) << n;  // KPR: no religion points
        EXPECT_EQ(c[6], 0) << n;  // KODKR: no explorer points
        EXPECT_EQ(c[7], 0) << n;  // KFS: no philosophy points
        EXPECT_GE(c[0], 200) << n;
        EXPECT_LE(c[0], 2500) << n;
        if (c[1] != 0) treasury.push_back(n);
        if (c[1] == 0 && c[2] == 0 && c[4] == 0 && c[5] == 0) {
            alone.push_back(n);
            aloneMain += isMain(n) ? 1 : 0;
        }
    }
    EXPECT_EQ(treasury, (std::vector<int>{286, 303, 312, 342, 394}));
    EXPECT_EQ(alone.size(), 88u);
    EXPECT_EQ(aloneMain, 26);
    // the dearest entry, nearly twice the next
    EXPECT_EQ(kCatalogue[343].KUIW, 2500);
    EXPECT_EQ(kCatalogue[329].KUIW, 1300);
    EXPECT_FALSE(isMain(329));
}

namespace {

struct ColumnFact {
    const char* column;
    int nonZero;                // entries of the range with a non-zero value
    double largest;
    std::vector<int> holders;   // the entries that hold the largest value
};

double valueOf(const CatalogueEntry& e, int k) {
    const double v[19] = {double(e.KUIW), double(e.KZLOTO), double(e.KPPIW), double(e.KPR), double(e.KAIP),
                          double(e.KPRZ), double(e.KODKR), double(e.KFS), e.BNAUKA, e.BWOJSKO, e.BROLNICTWO,
                          e.BROZWOJ, e.BFILOZOFIA, e.BRELIGIA, e.BKULTURA, e.BZLOTO, e.BODKRYCIA,
                          e.BMEDYCYNA, e.BEKOLOGIA};
    return v[k];
}

// In the order of the record: the eight costs, then the eleven bonuses.
const ColumnFact kColumns[19] = {
    {"KUIW", 198, 2500, {343}},      {"KZLOTO", 5, 28, {303}},        {"KPPIW", 24, 24, {320}},
    {"KPR", 0, 0, {}},               {"KAIP", 35, 10, {340}},         {"KPRZ", 88, 16, {286}},
    {"KODKR", 0, 0, {}},             {"KFS", 0, 0, {}},               {"BNAUKA", 133, 10, {329}},
    {"BWOJSKO", 139, 12, {470}},     {"BROLNICTWO", 77, 14.5, {412}}, {"BROZWOJ", 183, 10.3, {303}},
    {"BFILOZOFIA", 52, 1, {329, 374, 378}}, {"BRELIGIA", 11, 0.22, {452}}, {"BKULTURA", 153, 4, {377}},
    {"BZLOTO", 0, 0, {}},            {"BODKRYCIA", 43, 33.333, {300}}, {"BMEDYCYNA", 74, 12, {477}},
    {"BEKOLOGIA", 15, 7.3, {480}},
};

}  // namespace

TEST_F(CatalogueRange3, EachColumnsCountAndLargestValueWithItsHolders) {
    for (int k = 0; k < 19; ++k) {
        int nonZero = 0;
        double largest = 0;
        std::vector<int> holders;
        for (int n = 285; n <= 482; ++n) {
            const double v = valueOf(kCatalogue[n], k);
            if (v != 0) ++nonZero;
            if (v > largest) {
                largest = v;
                holders.clear();
            }
            if (v != 0 && v == largest) holders.push_back(n);
        }
        const ColumnFact& want = kColumns[k];
        EXPECT_EQ(nonZero, want.nonZero) << want.column;
        EXPECT_EQ(largest, want.largest) << want.column;
        EXPECT_EQ(holders, want.holders) << want.column;
    }
}
