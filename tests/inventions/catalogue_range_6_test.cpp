// The catalogue's last range, nos. 880 to 1067: the entries a player relies on, the main entries
// up to the last era threshold and the end of the catalogue, the costs beyond KUIW.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "inventions/invention_window.h"
#include "shell/game_state.h"
#include "tests/inventions/catalogue_values.h"
#include "tests/inventions/invention_screen.h"

namespace {

using namespace catalogue_values;


// Converts the name in the looked-up record from CP852 to UTF-8, so that it can be compared with
// the UTF-8 literals below.
std::string lookedUpName() { return cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()); }

class CatalogueLastRange : public ::testing::Test {
protected:
    // Resets the game state before each test, so the looked-up record and the players start afresh
    // whatever an earlier test bought or looked up.
    void SetUp() override { resetGameState(); }
};

// One entry of the range as its description gives it. A null name leaves only the leading marks to
// be checked: three characters, or four for no. 1067.
struct Given {
    WORD number;
    const char* name;  // as stored, with its marks; nullptr: a name of our own, marks only
    const char* marks;
    Costs costs;
    Bonuses bonuses;
};

// Transcribed from the description of the range.
const Given kGiven[] = {
    {880, " * Układ scalony", " * ", {2500, 0, 0, 0, 0, 0, 0, 0}, {3, 0.1, 0, 8, 0.2, 0, 0.4, 0, 0, 0.1, 0}},
    {945, "   Organizmy modyfikowane genetyczn", "   ", {3333, 0, 0, 0, 0, 0, 0, 0}, {1.2, 0, 59, 4.6, 0.5, 0, 0.3, 0, 0, 0.16, 0}},
    {950, "   Stacja kosmiczna", "   ", {5000, 9999, 50, 0, 0, 0, 0, 0}, {50, 0.2, 0.3, 20, 5, 0, 12, 0, 6, 5, 4}},
    {957, nullptr, " * ", {2333, 0, 0, 0, 0, 0, 0, 0}, {10, 0.1, 0, 12, 0.14, 0, 1.1, 0, 0, 0.1, 0}},
    {983, "   Karteczki samoprzylepne", "   ", {900, 0, 0, 0, 1, 10, 0, 0}, {0.2, 0, 0.06, 0.11, 0.1, 0, 1, 0, 0, 0.1, 0}},
    {1055, " * Opatrunek hemostatyczny", " * ", {2000, 0, 0, 0, 0, 0, 0, 0}, {0.03, 0.1, 0, 0.12, 0, 0, 0.1, 0, 0, 14, 0}},
    {1065, nullptr, " * ", {5000, 9999, 40, 0, 0, 0, 0, 0}, {50, 0, 0, 5, 4, 0, 1, 0, 0, 0, 0}},
    {1067, " *  Wynalazek przyszłości", " *  ", {9999, 9999, 50, 50, 50, 50, 50, 50}, {10, 10, 10, 10, 10, 10, 10, 0, 0, 10, 10}},
};

// The entries with a cost besides KUIW, in full; every other entry of the range costs KUIW alone.
const std::pair<int, Costs> kFurtherCosts[] = {
    {913, {1800, 0, 40, 0, 0, 0, 0, 0}},  {914, {2100, 0, 30, 0, 0, 0, 0, 0}},
    {919, {2000, 0, 0, 0, 20, 20, 0, 0}}, {929, {2000, 0, 45, 0, 0, 0, 0, 0}},
    {942, {2040, 0, 0, 0, 0, 40, 0, 0}},  {950, {5000, 9999, 50, 0, 0, 0, 0, 0}},
    {983, {900, 0, 0, 0, 1, 10, 0, 0}},   {1002, {2780, 0, 0, 0, 0, 10, 0, 0}},
    {1024, {4000, 0, 40, 0, 0, 0, 0, 0}}, {1063, {2400, 0, 0, 0, 0, 30, 0, 0}},
    {1065, {5000, 9999, 40, 0, 0, 0, 0, 0}}, {1067, {9999, 9999, 50, 50, 50, 50, 50, 50}},
};

// Every number from 880 to 1067 whose name opens with " * ", in ascending order. There are 70 of
// them, the 220th to the 289th main entries of the whole catalogue.
const std::vector<int> kMains = {
    880,  884,  887,  889,  890,  891,  892,  898,  901,  903,  912,  914,  916,  917,  921,
    927,  928,  929,  930,  940,  942,  943,  944,  946,  948,  949,  953,  954,  955,  956,
    957,  958,  959,  960,  961,  962,  964,  965,  972,  973,  975,  977,  978,  985,  986,
    990,  991,  992,  999,  1000, 1004, 1006, 1008, 1010, 1013, 1019, 1023, 1024, 1026, 1027,
    1029, 1030, 1032, 1039, 1047, 1048, 1055, 1058, 1065, 1067};

}  // namespace

// Each entry is looked up right after the dearest entry (950), the last (1067) and the first (1).
// Any field that the lookup left over from the previous entry would then differ from the
// transcription.
TEST_F(CatalogueLastRange, GivenEntriesLookUpInFullWhateverCameBefore) {
    for (const Given& g : kGiven) {
        for (WORD before : {WORD(950), WORD(1067), WORD(1)}) {
            DAJWYNALAZEK(before);
            DAJWYNALAZEK(g.number);
            if (g.name) {
                EXPECT_EQ(lookedUpName(), g.name) << g.number;
            }
            // The marks are compared as a prefix of their own length, so " *  " of no. 1067 checks
            // four characters and the others three.
            EXPECT_EQ(lookedUpName().substr(0, std::string(g.marks).size()), g.marks) << g.number;
            EXPECT_EQ(costsOf(JEDENWYNALAZEK), g.costs) << g.number << " after " << before;
            EXPECT_EQ(bonusesOf(JEDENWYNALAZEK), g.bonuses) << g.number << " after " << before;
        }
    }
}

// No. 950 has nonzero KZLOTO (9999), KPPIW (50), BEKOLOGIA (4) and BODKRYCIA (6), and no. 1055 has
// zero in all four. A lookup that wrote only nonzero fields would fail here.
TEST_F(CatalogueLastRange, NothingOfTheSpaceStationSurvivesIntoTheNextLookup) {
    DAJWYNALAZEK(950);
    DAJWYNALAZEK(1055);
    EXPECT_EQ(JEDENWYNALAZEK.KZLOTO, 0);
    EXPECT_EQ(JEDENWYNALAZEK.KPPIW, 0);
    EXPECT_EQ(JEDENWYNALAZEK.BEKOLOGIA, 0.0);
    EXPECT_EQ(JEDENWYNALAZEK.BODKRYCIA, 0.0);
}

// A number past the catalogue leaves the record holding no. 1067, yet OWYNALAZEK still takes the
// number that was asked for.
TEST_F(CatalogueLastRange, TheLastEntryEndsTheCatalogue) {
    DAJWYNALAZEK(1067);
    DAJWYNALAZEK(1068);  // one past the end: the record keeps the last entry
    EXPECT_EQ(lookedUpName(), " *  Wynalazek przyszłości");
    EXPECT_EQ(JEDENWYNALAZEK.KUIW, 9999);
    EXPECT_EQ(OWYNALAZEK, 1068);
}

// Checks every entry from 880 to 1067 directly in the table. BZLOTO is checked at index 7 of the
// bonus order, and no bonus of the range may be negative.
TEST_F(CatalogueLastRange, NoPurchaseOfTheRangePaysIntoTheTreasury) {
    for (int n = 880; n <= 1067; ++n) {
        const Bonuses b = bonusesOf(kCatalogue[n]);
        EXPECT_EQ(b[7], 0.0) << n;  // BZLOTO
        for (double x : b) EXPECT_GE(x, 0.0) << n;
    }
}

// The range has 188 entries (880 to 1067). The twelve with a further cost are compared in order
// against the list, which leaves 188 - 12 = 176 with KUIW alone. KUIW is at least 430 everywhere
// in the range.
TEST_F(CatalogueLastRange, CostsBesidesKuiwOnlyInTheTwelveListedEntries) {
    std::vector<std::pair<int, Costs>> got;
    int kuiwAlone = 0;
    for (int n = 880; n <= 1067; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        EXPECT_GE(c[0], 430) << n;
        // Any nonzero column besides KUIW (columns 1 to 7) counts as a further cost.
        if (c[1] || c[2] || c[3] || c[4] || c[5] || c[6] || c[7])
            got.emplace_back(n, c);
        else
            ++kuiwAlone;
    }
    EXPECT_EQ(got, (std::vector<std::pair<int, Costs>>(std::begin(kFurtherCosts), std::end(kFurtherCosts))));
    EXPECT_EQ(kuiwAlone, 176);
}

// Scans the whole catalogue. Every name must open with either " * " (main) or three spaces. `all`
// gathers every main number from no. 1 on, and `mains` keeps only those from 880 on.
TEST_F(CatalogueLastRange, MainEntriesAndTheLastEraThreshold) {
    std::vector<int> mains, all;
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        const bool main = kCatalogue[n].NAZWAW.substr(0, 3) == " * ";
        EXPECT_TRUE(main || kCatalogue[n].NAZWAW.substr(0, 3) == "   ") << n;
        if (!main) continue;
        all.push_back(n);
        if (n >= 880) mains.push_back(n);
    }
    EXPECT_EQ(mains, kMains);
    ASSERT_EQ(all.size(), 289u);
    // `all` is zero-based, so index 219 is the 220th main entry and ERASJ - 1 is the ERASJ-th.
    EXPECT_EQ(all[219], 880);        // the 220th opens the range
    EXPECT_EQ(all[ERASJ - 1], 957);  // ERASJ: the 250th
    EXPECT_EQ(all[250], 958);
    EXPECT_EQ(all[287], 1065);  // the 288th: a victory needs more than 287
    EXPECT_EQ(all[288], 1067);
    // ten main entries in a row, the longest run of the catalogue
    for (int n = 953; n <= 962; ++n) EXPECT_EQ(kCatalogue[n].NAZWAW.substr(0, 3), " * ") << n;
    // The entries just before and just after the run are not main, so the run is exactly ten long.
    EXPECT_EQ(kCatalogue[952].NAZWAW.substr(0, 3), "   ");
    EXPECT_EQ(kCatalogue[963].NAZWAW.substr(0, 3), "   ");
}

// The record keeps at most 35 characters of a name. Entries whose catalogue text is 36 or 37 long
// are looked up and must come back as their first 35 characters.
TEST_F(CatalogueLastRange, NamesCutToTheFieldAndNamesThatFillIt) {
    struct Cut {
        WORD number;
        std::size_t textLength;  // the catalogue text with its marks, before the cut
    };
    const Cut kCut[] = {{918, 36}, {942, 36}, {945, 37}, {1013, 36}};
    for (const Cut& c : kCut) {
        EXPECT_EQ(kCatalogue[c.number].NAZWAW.size(), c.textLength) << c.number;
        DAJWYNALAZEK(c.number);
        EXPECT_EQ(JEDENWYNALAZEK.NAZWAW.view(), kCatalogue[c.number].NAZWAW.substr(0, 35)) << c.number;
    }
    // These are the entries of the range whose stored name fills all 35 characters, whether cut
    // (like 918) or exactly that long. Each one has to come from a lookup, because the record
    // shows the stored form.
    const std::vector<int> kFull = {883, 885, 903, 909, 918, 928, 942, 945, 989, 1013, 1014};
    std::vector<int> full;
    std::size_t shortest = 99;
    for (int n = 880; n <= 1067; ++n) {
        DAJWYNALAZEK(WORD(n));
        const std::string_view stored = JEDENWYNALAZEK.NAZWAW.view();
        if (stored.size() == 35) full.push_back(n);
        shortest = std::min(shortest, stored.size());
        // Every stored name must end in a non-space and hold no double quote.
        EXPECT_NE(stored.back(), ' ') << n;
        EXPECT_EQ(stored.find('"'), std::string_view::npos) << n;
        EXPECT_EQ(stored[0], ' ') << n;  // nothing of the range opens bought
        // No. 1067 carries four mark characters, " *  ", so its fourth character is a space. Every
        // other entry starts its text right after three marks.
        if (n != 1067) {
            EXPECT_NE(stored[3], ' ') << n;
        }
    }
    EXPECT_EQ(full, kFull);
    EXPECT_EQ(shortest, 6u);
}

// Lists the entries of the range with a nonzero BODKRYCIA and the main entries with a zero BNAUKA.
// Every entry of the range must have a nonzero BROZWOJ.
TEST_F(CatalogueLastRange, ExplorersBonusAndMainEntriesWithoutScience) {
    std::vector<int> explorers, mainsWithoutScience;
    for (int n = 880; n <= 1067; ++n) {
        if (kCatalogue[n].BODKRYCIA != 0) explorers.push_back(n);
        if (kCatalogue[n].NAZWAW.substr(0, 3) == " * " && kCatalogue[n].BNAUKA == 0)
            mainsWithoutScience.push_back(n);
        EXPECT_NE(kCatalogue[n].BROZWOJ, 0.0) << n;
    }
    EXPECT_EQ(explorers, (std::vector<int>{884, 950, 991, 1001, 1066}));
    EXPECT_EQ(mainsWithoutScience, (std::vector<int>{914, 916, 948}));
}

namespace {

// The balances, in the order of the costs, each at the cost of the entry.
void balancesAt(DANEGRACZA& g, const Costs& c) {
    // Pairs each cost with the balance it is paid from: KUIW with NAUKA, KZLOTO with ZLOTO, KPPIW
    // with WOJSKO, KPR with RELIGIA, KAIP with KULTURA, KPRZ with ROZWOJ, KODKR with ODKRYCIA and
    // KFS with FILOZOFIA. balance(k) follows the same order.
    g.NAUKA = c[0];
    g.ZLOTO = c[1];
    g.WOJSKO = c[2];
    g.RELIGIA = c[3];
    g.KULTURA = c[4];
    g.ROZWOJ = c[5];
    g.ODKRYCIA = c[6];
    g.FILOZOFIA = c[7];
}
// Returns the k-th balance in the order of the costs, so k indexes a Costs column. k must lie in
// 0..7.
double& balance(DANEGRACZA& g, int k) {
    double* const b[8] = {&g.NAUKA, &g.ZLOTO, &g.WOJSKO, &g.RELIGIA, &g.KULTURA, &g.ROZWOJ, &g.ODKRYCIA, &g.FILOZOFIA};
    return *b[k];
}

class LastRangePurchase : public InventionScreenTest {};

}  // namespace

// For nos. 950, 1065 and 1067, balances exactly at the cost must pass. Then each costed column in
// turn is set half a unit short while every other balance is 1e9, and the check must report a
// shortfall. Only the columns with a cost are tried; no. 950, for example, tries columns 0, 1 and
// 2.
TEST_F(CatalogueLastRange, ShortInAnyOneCostedBalanceIsShortForTheDearestEntries) {
    for (WORD n : {WORD(950), WORD(1065), WORD(1067)}) {
        DAJWYNALAZEK(n);
        const Costs c = costsOf(JEDENWYNALAZEK);
        DANEGRACZA& g = GRACZ[1];
        balancesAt(g, c);
        EXPECT_FALSE(someBalanceBelowCost(g, JEDENWYNALAZEK)) << n;  // exactly enough
        for (int k = 0; k < 8; ++k) {
            if (c[k] == 0) continue;
            balancesAt(g, c);
            for (int j = 0; j < 8; ++j)
                if (j != k) balance(g, j) = 1e9;  // however rich in the others
            balance(g, k) = c[k] - 0.5;
            EXPECT_TRUE(someBalanceBelowCost(g, JEDENWYNALAZEK)) << n << " column " << k;
        }
    }
}

// The window starts after OSTWYNALAZEK 956, so slot 1 is no. 957, a main entry. Buying it raises
// the count from 249 to ERASJ and moves the window, so slot 1 then holds no. 958.
TEST_F(LastRangePurchase, BuyingTheMainEntriesCountsUpToTheLast) {
    DANEGRACZA& g = GRACZ[1];
    g.OSTWYNALAZEK = 956;
    g.WYNALAZEKGLOWNY = 249;
    // Sets all eight balances to 1e6, so no cost of the entries bought here can fall short.
    for (int k = 0; k < 8; ++k) balance(g, k) = 1e6;
    // nos. 957 and 958 open the window in turn
    EXPECT_TRUE(visit({"1", ""}));
    EXPECT_EQ(g.OSTWYNALAZEK, 957);
    EXPECT_EQ(g.WYNALAZEKGLOWNY, ERASJ);
    EXPECT_TRUE(visit({"1", ""}));
    EXPECT_EQ(g.OSTWYNALAZEK, 958);
    EXPECT_EQ(g.WYNALAZEKGLOWNY, 251);

    g.OSTWYNALAZEK = 1058;
    g.WYNALAZEKGLOWNY = 287;
    // Cleared so that the next visit fills the window afresh after no. 1058. Slot 7 is then 1058 +
    // 7 = 1065.
    g.FIRSTTIMEW = 0;
    EXPECT_TRUE(visit({"7", ""}));  // no. 1065
    EXPECT_EQ(g.OSTWYNALAZEK, 1065);
    EXPECT_EQ(g.WYNALAZEKGLOWNY, 288);
    EXPECT_NEAR(g.ZLOTO, 1e6 - 9999, 1e-6);
    // NAUKA is taken after no. 1065, which also costs 5000 KUIW, so that only the 9999 of no. 1067
    // is checked. ZLOTO pays 9999 for each of the two entries.
    const double nauka = g.NAUKA;
    EXPECT_TRUE(visit({"2", ""}));  // no. 1067, the last
    EXPECT_EQ(g.OSTWYNALAZEK, 1067);
    EXPECT_EQ(g.WYNALAZEKGLOWNY, 289);
    EXPECT_NEAR(g.NAUKA, nauka - 9999, 1e-6);
    EXPECT_NEAR(g.ZLOTO, 1e6 - 2 * 9999, 1e-6);
}
