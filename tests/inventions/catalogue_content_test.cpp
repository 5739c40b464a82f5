// The catalogue's content a player relies on: the given entries, the main entries of the written
// ranges, the special names, the 9999 costs and the entries that cost KUIW alone.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "shell/game_state.h"

namespace {

using Costs = std::array<WORD, 8>;      // KUIW KZLOTO KPPIW KPR KAIP KPRZ KODKR KFS
using Bonuses = std::array<double, 11>;  // BNAUKA .. BEKOLOGIA in the order of the record

Costs costsOf(const TWYNALAZEK& w) { return {w.KUIW, w.KZLOTO, w.KPPIW, w.KPR, w.KAIP, w.KPRZ, w.KODKR, w.KFS}; }
Bonuses bonusesOf(const TWYNALAZEK& w) {
    return {w.BNAUKA, w.BWOJSKO, w.BROLNICTWO, w.BROZWOJ, w.BFILOZOFIA, w.BRELIGIA,
            w.BKULTURA, w.BZLOTO, w.BODKRYCIA, w.BMEDYCYNA, w.BEKOLOGIA};
}
Costs costsOf(const CatalogueEntry& e) { return {e.KUIW, e.KZLOTO, e.KPPIW, e.KPR, e.KAIP, e.KPRZ, e.KODKR, e.KFS}; }

std::string nameOf(int n) { return cp852::toUtf8(kCatalogue[n].NAZWAW); }
bool isMain(int n) { return kCatalogue[n].NAZWAW.substr(0, 2) == " *"; }

class CatalogueContent : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
};

struct Given {
    WORD number;
    const char* name;
    Costs costs;
    Bonuses bonuses;
};

// Transcribed from the catalogue's description of its first two ranges.
const Given kGivenEarly[] = {
    {3, " * Życie w gromadzie", {3, 0, 0, 0, 0, 0, 0, 1}, {0.3, 0.3, 0, 0.35, 0.04, 0, 0.05, 0, 0, 0, 0}},
    {23, " * Polowania grupowe", {16, 0, 4, 0, 0, 2, 0, 0}, {0, 2, 1.9, 1.6, 0, 0, 0.04, 0, 0, 0, 0}},
    {85, "   Taniec", {40, 0, 3, 35, 100, 0, 0, 2}, {0, 0, 0, 0, 1, 2, 2.5, 0, 0, 0, 0}},
    {91, "   Moneta", {123, 0, 8, 0, 2, 1, 0, 0}, {0.02, 0, 0, 1.2, 0, 0, 0.5, 1, 0, 0, 0}},
    {108, " * Tkanina / tkactwo", {171, 0, 0, 0, 40, 15, 0, 0}, {0.03, 0.005, 0.15, 0.13, 0, 0.01, 0.5, 0, 0, 0.19, 0}},
    {153, " * Miech", {425, 1, 0, 0, 0, 20, 0, 0}, {0.5, 0, 0, 1, 0.03, 0, 0.02, 0, 0, 0, 0}},
    {180, " * Monoteizm", {270, 0, 0, 65, 1, 0, 0, 2}, {0, 0, 0, 0.21, 1, 7.5, 1.45, 0, 0.1, 0, 0}},
    {185, "   Filozofia", {500, 0, 0, 5, 25, 0, 0, 100}, {3, 0, 0, 0, 10.5, 0.1, 1.8, 0, 0, 0, 0.15}},
    {222, " * Papier", {1000, 0, 0, 0, 0, 0, 0, 0}, {2, 0.002, 0.002, 1.8, 0.01, 0, 0.4, 0, 0, 0, 0}},
    {267, " * Teleskop", {1229, 0, 1, 1, 1, 10, 0, 0}, {10, 2, 0, 0, 1.5, 0, 1, 0, 1.56, 0, 0}},
    {284, " * Pompa parowa", {968, 0, 0, 0, 0, 3, 0, 0}, {0.1, 0, 0.1, 2.05, 0.08, 0, 0.095, 0, 0, 0.07, 0}},
};

const std::vector<int> kMainsUpTo284 = {
    3,   7,   10,  15,  23,  27,  37,  52,  56,  59,  65,  69,  76,  77,  79,  80,  94,
    98,  101, 107, 108, 116, 122, 128, 129, 131, 138, 139, 142, 145, 147, 150, 153, 157,
    164, 165, 167, 172, 180, 187, 196, 201, 205, 207, 209, 212, 213, 215, 221, 222, 226,
    232, 233, 241, 249, 257, 258, 263, 265, 267, 277, 284};

}  // namespace

TEST_F(CatalogueContent, GivenEntriesOfTheEarlyRangesLookUpInFull) {
    for (const Given& g : kGivenEarly) {
        DAJWYNALAZEK(1067);  // a neighbour with every value set must leave nothing behind
        DAJWYNALAZEK(g.number);
        EXPECT_EQ(cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()), g.name) << g.number;
        EXPECT_EQ(costsOf(JEDENWYNALAZEK), g.costs) << g.number;
        EXPECT_EQ(bonusesOf(JEDENWYNALAZEK), g.bonuses) << g.number;
    }
}

TEST_F(CatalogueContent, MainEntriesOfTheFirstTwoRangesAndNoOthers) {
    std::vector<int> mains;
    for (int n = 1; n <= 284; ++n)
        if (isMain(n)) mains.push_back(n);
    EXPECT_EQ(mains, kMainsUpTo284);
    // the counts the era thresholds name
    EXPECT_EQ(mains[ERAKAMIENIA - 1], 23);
    EXPECT_EQ(mains[ERAZELAZA - 1], 107);
    EXPECT_EQ(mains[WIEKISREDNIE - 1], 153);
    EXPECT_EQ(mains[ERAWEGLA - 1], 222);
    EXPECT_EQ(mains[ERAPAROWA - 1], 284);
}

TEST_F(CatalogueContent, SpecialNamesOfTheFirstRange) {
    EXPECT_EQ(nameOf(142), " * Papirus ");  // its closing blank belongs to the name
    std::size_t shortest = 99, longest = 0;
    for (int n = 1; n <= 107; ++n) {
        shortest = std::min(shortest, kCatalogue[n].NAZWAW.size());
        longest = std::max(longest, kCatalogue[n].NAZWAW.size());
        EXPECT_NE(nameOf(n).back(), ' ') << n;
    }
    EXPECT_EQ(shortest, 6u);
    EXPECT_EQ(longest, 34u);
    EXPECT_EQ(nameOf(31), "   Łuczywo");
    EXPECT_EQ(nameOf(51), "   Łuk");  // the shortest name
    // no name of the range equals another name of the catalogue
    std::set<std::string_view> first;
    for (int n = 1; n <= 107; ++n) EXPECT_TRUE(first.insert(kCatalogue[n].NAZWAW).second) << n;
    for (int n = 108; n <= kCatalogueEntries; ++n) EXPECT_EQ(first.count(kCatalogue[n].NAZWAW), 0u) << n;
}

TEST_F(CatalogueContent, OnlyThreeEntriesCost9999) {
    std::vector<std::pair<int, int>> found;  // entry, cost column
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        for (int k = 0; k < 8; ++k)
            if (c[k] == 9999) found.emplace_back(n, k);
    }
    const std::vector<std::pair<int, int>> want = {{950, 1}, {1065, 1}, {1067, 0}, {1067, 1}};
    EXPECT_EQ(found, want);
}

TEST_F(CatalogueContent, EntriesCostingKuiwAloneInTheFirstRange) {
    const std::vector<int> want = {1, 2, 14, 28, 29, 34, 36, 45, 50, 99, 101};
    std::vector<int> got;
    for (int n = 1; n <= 107; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        if (c[0] > 0 && c[1] == 0 && c[2] == 0 && c[3] == 0 && c[4] == 0 && c[5] == 0 && c[6] == 0 && c[7] == 0)
            got.push_back(n);
    }
    EXPECT_EQ(got, want);
}

TEST_F(CatalogueContent, TwinEntriesAndTheEcologyBonusOfTheFirstRange) {
    // nos. 49 and 86: the same nineteen values under different names
    DAJWYNALAZEK(49);
    const TWYNALAZEK a = JEDENWYNALAZEK;
    DAJWYNALAZEK(86);
    EXPECT_EQ(costsOf(a), costsOf(JEDENWYNALAZEK));
    EXPECT_EQ(bonusesOf(a), bonusesOf(JEDENWYNALAZEK));
    EXPECT_NE(a.NAZWAW.view(), JEDENWYNALAZEK.NAZWAW.view());
    // the ecology bonus is 0 in every entry of the first range but no. 99; the treasury bonus
    // likewise but no. 91
    const std::vector<std::pair<int, double>> want = {{99, 0.1}};
    std::vector<std::pair<int, double>> got, gold;
    for (int n = 1; n <= 107; ++n)
        if (kCatalogue[n].BZLOTO != 0) gold.emplace_back(n, kCatalogue[n].BZLOTO);
    EXPECT_EQ(gold, (std::vector<std::pair<int, double>>{{91, 1}}));
    for (int n = 1; n <= 107; ++n)
        if (kCatalogue[n].BEKOLOGIA != 0) got.emplace_back(n, kCatalogue[n].BEKOLOGIA);
    EXPECT_EQ(got, want);
}
