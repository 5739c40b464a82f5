// The catalogue's entries 678-879 as a player meets them: the given entries, the main entries
// with the space-flight and atom thresholds, the special names and the costs of the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "inventions/invention_window.h"
#include "shell/game_state.h"
#include "tests/inventions/catalogue_values.h"

namespace {

using namespace catalogue_values;



std::string storedName(int n) {
    DAJWYNALAZEK(static_cast<WORD>(n));
    return cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view());
}

class CatalogueRange5 : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
};

struct Given {
    WORD number;
    const char* name;  // as stored; nullptr where the name is ours to choose
    Costs costs;
    Bonuses bonuses;
};

const Given kGiven[] = {
    {678, " * Stal nierdzewna", {1000, 0, 0, 0, 0, 0, 0, 0}, {0.1, 0.1, 0.1, 1.2, 0, 0, 0.33, 0, 0, 0.18, 0.7}},
    {685, " * Teoria kwantowa", {5000, 0, 0, 0, 0, 0, 0, 0}, {50, 3, 0, 15, 45, 0, 1, 0, 0, 1, 0}},
    {729, "   Automatyczna krajalnica do chleb", {300, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0.1, 0.1, 0, 0, 0.3, 0, 0, 0, 0}},
    {731, " * Telewizja kolorowa", {500, 0, 0, 0, 0, 0, 0, 0}, {0.1, 0, 0, 1.2, 0.2, 0, 1.3, 0, 0, 0, 0}},
    {797, "   Bomba atomowa", {5000, 1000, 50, 0, 0, 0, 0, 0}, {33, 100, 0, 20, 10, 0, 3, 0, 0, 0.1, 0}},
    {805, " * Opona radialna", {1010, 0, 0, 0, 0, 0, 0, 0}, {0.1, 0.2, 0.08, 0.2, 0, 0, 0.2, 0, 0, 0.1, 0}},
    {876, " * Sztuczna sieć neuronowa", {1890, 0, 0, 0, 0, 0, 0, 0}, {2.3, 0, 0, 2, 5, 0, 0.2, 0, 0, 0, 0}},
    {879, nullptr, {1500, 0, 0, 0, 50, 0, 0, 0}, {0.35, 0, 0, 0.3, 0.02, 0, 6, 0, 0, 0, 0}},
};

const std::vector<int> kMains = {
    678, 679, 683, 685, 689, 693, 698, 700, 703, 711, 712, 720, 721, 725, 731, 735, 740, 742,
    749, 750, 755, 758, 762, 763, 764, 771, 773, 774, 777, 783, 784, 786, 793, 796, 805, 807,
    809, 814, 817, 819, 822, 828, 831, 832, 838, 839, 847, 854, 855, 866, 872, 873, 875, 876};

// The entries with a cost besides KUIW.
const std::vector<int> kFurtherCosts = {680, 684, 698, 705, 708, 724, 726, 748, 752, 757, 760,
                                        762, 767, 769, 771, 775, 797, 800, 838, 856, 857, 879};

}  // namespace

TEST_F(CatalogueRange5, GivenEntriesLookUpInFull) {
    for (const Given& g : kGiven) {
        DAJWYNALAZEK(1067);  // a neighbour with every value set must leave nothing behind
        DAJWYNALAZEK(g.number);
        if (g.name != nullptr) {
            EXPECT_EQ(cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()), g.name) << g.number;
        }
        EXPECT_EQ(costsOf(JEDENWYNALAZEK), g.costs) << g.number;
        EXPECT_EQ(bonusesOf(JEDENWYNALAZEK), g.bonuses) << g.number;
    }
}

TEST_F(CatalogueRange5, NoValueCarriesOverFromTheEntryBefore) {
    DAJWYNALAZEK(678);
    ASSERT_EQ(JEDENWYNALAZEK.BEKOLOGIA, 0.7);
    DAJWYNALAZEK(731);
    EXPECT_EQ(JEDENWYNALAZEK.BEKOLOGIA, 0.0);
    EXPECT_EQ(JEDENWYNALAZEK.BROLNICTWO, 0.0);
    EXPECT_EQ(JEDENWYNALAZEK.BNAUKA, 0.1);
}

TEST_F(CatalogueRange5, MainEntriesAndTheEraThresholds) {
    std::vector<int> mains = mainsBetween(678, 879);
    EXPECT_EQ(mains, kMains);
    // the count of main entries bought reaches each threshold at its entry
    std::vector<int> all = mainsBetween(1, kCatalogueEntries);
    ASSERT_GE(all.size(), 219u);
    EXPECT_EQ(all[165 - 1], 677);
    EXPECT_EQ(all[166 - 1], 678);
    EXPECT_EQ(all[ERALOTOWKOSMICZNYCH - 1], 731);
    EXPECT_EQ(all[ERANATOMU - 1], 805);
    EXPECT_EQ(all[219 - 1], 876);
    EXPECT_EQ(all[220 - 1], 880);
}

TEST_F(CatalogueRange5, WindowsAfterAMainEntry) {
    // the window built after a main entry: the slots that hold main entries
    struct Case {
        WORD bought;
        std::vector<int> mainSlots;
    };
    const Case cases[] = {
        {758, {4, 5, 6, 13, 15}},      // nos. 762, 763, 764, 771, 773
        {762, {1, 2, 9, 11, 12, 15}},  // nos. 763, 764, 771, 773, 774, 777
        {855, {11}},                   // no. 866
    };
    for (const Case& c : cases) {
        resetGameState();
        I = 1;
        DANEGRACZA& g = GRACZ[1];
        g.CCK = 1;  // a computer player: the window is built, nothing is drawn
        g.OSTWYNALAZEK = c.bought;
        g.FIRSTTIMEW = 0;
        STWORZTABELEW();
        std::vector<int> got;
        for (int slot = 1; slot <= 15; ++slot) {
            EXPECT_EQ(g.TWYNALAZKOW[slot].KUIW, kCatalogue[c.bought + slot].KUIW) << c.bought << " " << slot;
            if (g.TWYNALAZKOW[slot].NAZWAW.view().substr(0, 2) == " *") got.push_back(slot);
        }
        EXPECT_EQ(got, c.mainSlots) << c.bought;
    }
    // after the last main entry of the range: three plain entries, then no. 880
    for (int n = 877; n <= 879; ++n) EXPECT_FALSE(isMain(n)) << n;
    EXPECT_TRUE(isMain(880));
}

TEST_F(CatalogueRange5, SpecialNames) {
    // no. 729's catalogue text is one character longer than the record holds
    EXPECT_EQ(kCatalogue[729].NAZWAW.size(), 36u);
    EXPECT_EQ(storedName(729), "   Automatyczna krajalnica do chleb");
    std::vector<int> trailing, quoted;
    std::size_t shortest = 99, longest = 0;
    for (int n = 678; n <= 879; ++n) {
        const std::string name = storedName(n);
        const std::size_t size = JEDENWYNALAZEK.NAZWAW.view().size();
        shortest = std::min(shortest, size);
        longest = std::max(longest, size);
        if (name.back() == ' ') trailing.push_back(n);
        if (std::count(name.begin(), name.end(), '"') > 0) quoted.push_back(n);
    }
    EXPECT_EQ(shortest, 6u);
    EXPECT_EQ(longest, 35u);
    EXPECT_EQ(trailing, std::vector<int>{691});
    EXPECT_EQ(quoted, std::vector<int>{860});
    const std::string n860 = storedName(860);
    EXPECT_EQ(std::count(n860.begin(), n860.end(), '"'), 2);
    // no name of the range equals another name of the catalogue
    std::set<std::string> range;
    for (int n = 678; n <= 879; ++n) EXPECT_TRUE(range.insert(storedName(n)).second) << n;
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        if (n < 678 || n > 879) {
            EXPECT_EQ(range.count(storedName(n)), 0u) << n;
        }
    }
}

TEST_F(CatalogueRange5, CostsOfTheRange) {
    std::vector<int> further, dearest;
    int kuiwAlone = 0;
    WORD largest = 0;
    for (int n = 678; n <= 879; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        EXPECT_GE(c[0], 200) << n;
        largest = std::max(largest, *std::max_element(c.begin(), c.end()));
        if (std::any_of(c.begin() + 1, c.end(), [](WORD x) { return x != 0; }))
            further.push_back(n);
        else
            ++kuiwAlone;
        if (c[0] == 5000) dearest.push_back(n);
    }
    EXPECT_EQ(largest, 5000);  // no cost of 9999 in the range
    EXPECT_EQ(dearest, (std::vector<int>{685, 797, 873}));
    EXPECT_EQ(further, kFurtherCosts);
    EXPECT_EQ(kuiwAlone, 180);
    // only nos. 762 and 797 cost treasury
    std::vector<std::pair<int, WORD>> gold;
    for (int n = 678; n <= 879; ++n)
        if (kCatalogue[n].KZLOTO != 0) gold.emplace_back(n, kCatalogue[n].KZLOTO);
    EXPECT_EQ(gold, (std::vector<std::pair<int, WORD>>{{762, 10}, {797, 1000}}));
}
