// The catalogue's content a player relies on: the given entries, the main entries of the written
// ranges, the special names, the 9999 costs and the entries that cost KUIW alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "shell/game_state.h"
#include "tests/inventions/catalogue_values.h"

namespace {

using namespace catalogue_values;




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
    std::vector<int> mains = mainsBetween(1, 284);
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
    EXPECT_EQ(nameOf(31), "   Malowidła naskalne");
    EXPECT_EQ(nameOf(39), "   Łuczywo");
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

namespace {

std::vector<int> kuiwAlone(int first, int last) {
    std::vector<int> got;
    for (int n = first; n <= last; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        if (c[0] > 0 && c[1] == 0 && c[2] == 0 && c[3] == 0 && c[4] == 0 && c[5] == 0 && c[6] == 0 && c[7] == 0)
            got.push_back(n);
    }
    return got;
}

}  // namespace

TEST_F(CatalogueContent, SpecialNamesOfTheSecondRange) {
    // no. 128 fills the whole name field, its last character included
    DAJWYNALAZEK(128);
    EXPECT_EQ(JEDENWYNALAZEK.NAZWAW.length(), 35u);
    EXPECT_NE(JEDENWYNALAZEK.NAZWAW.view().back(), ' ');
    // exactly four names of the range close with a blank that belongs to them
    std::vector<int> trailing;
    std::size_t shortest = 99, longest = 0;
    for (int n = 108; n <= 284; ++n) {
        if (nameOf(n).back() == ' ') trailing.push_back(n);
        shortest = std::min(shortest, kCatalogue[n].NAZWAW.size());
        longest = std::max(longest, kCatalogue[n].NAZWAW.size());
    }
    EXPECT_EQ(trailing, (std::vector<int>{142, 155, 203, 219}));
    EXPECT_EQ(shortest, 6u);
    EXPECT_EQ(longest, 35u);
    // punctuation only where the range allows it: "/" 108 173, "()" 113 133, "," 167 187, "." 249
    const std::vector<std::pair<char, std::vector<int>>> marks = {
        {'/', {108, 173}}, {'(', {113, 133}}, {')', {113, 133}}, {',', {167, 187}}, {'.', {249}}};
    for (const auto& [ch, want] : marks) {
        std::vector<int> got;
        for (int n = 108; n <= 284; ++n)
            if (nameOf(n).substr(3).find(ch) != std::string::npos) got.push_back(n);
        EXPECT_EQ(got, want) << ch;
    }
    // no name of the range equals another name of the catalogue
    std::set<std::string_view> range;
    for (int n = 108; n <= 284; ++n) EXPECT_TRUE(range.insert(kCatalogue[n].NAZWAW).second) << n;
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        if (n < 108 || n > 284) {
            EXPECT_EQ(range.count(kCatalogue[n].NAZWAW), 0u) << n;
        }
    }
}

TEST_F(CatalogueContent, EntriesCostingKuiwAloneInTheSecondRange) {
    const std::vector<int> want = {109, 110, 169, 208, 215, 218, 222, 235, 241, 242,
                                   248, 265, 270, 271, 273, 274, 277, 279, 281};
    EXPECT_EQ(kuiwAlone(108, 284), want);
    // four of them cost KUIW 1000 alone
    for (int n : {222, 270, 274, 277}) EXPECT_EQ(kCatalogue[n].KUIW, 1000) << n;
    // the dearest entries of the range, the cheapest and the first to reach 1000
    EXPECT_EQ(kCatalogue[267].KUIW, 1229);
    EXPECT_EQ(kCatalogue[265].KUIW, 1222);
    EXPECT_EQ(kCatalogue[136].KUIW, 55);
    EXPECT_EQ(kCatalogue[143].KUIW, 56);
    for (int n = 108; n <= 200; ++n) EXPECT_LT(kCatalogue[n].KUIW, 1000) << n;
    EXPECT_EQ(kCatalogue[201].KUIW, 1000);
}

TEST_F(CatalogueContent, SingleBonusesEcologyAndTreasuryOfTheSecondRange) {
    std::vector<std::pair<int, double>> eco, gold;
    std::vector<std::pair<int, int>> single;  // entry, its one bonus column
    for (int n = 108; n <= 284; ++n) {
        DAJWYNALAZEK(n);
        const Bonuses b = bonusesOf(JEDENWYNALAZEK);
        if (b[10] != 0) eco.emplace_back(n, b[10]);
        if (b[7] != 0) gold.emplace_back(n, b[7]);
        int count = 0, column = -1;
        for (int k = 0; k < 11; ++k)
            if (b[k] != 0) ++count, column = k;
        EXPECT_GE(count, 1) << n;
        if (count == 1) single.emplace_back(n, column);
    }
    EXPECT_EQ(eco, (std::vector<std::pair<int, double>>{{127, 0.1}, {154, 2}, {160, 2}, {172, 0.5},
                                                        {185, 0.15}, {208, 1}, {212, 0.15}, {227, 0.1},
                                                        {253, 0.04}, {262, 0.01}, {282, 0.12}}));
    EXPECT_EQ(gold, (std::vector<std::pair<int, double>>{{240, 1}, {242, 5}}));
    // BKULTURA is the seventh bonus, BWOJSKO the second, BNAUKA the first
    EXPECT_EQ(single, (std::vector<std::pair<int, int>>{{120, 6}, {148, 1}, {244, 1}, {270, 0}}));
    // looking up no. 127 and then no. 128 leaves no ecology bonus behind
    DAJWYNALAZEK(127);
    EXPECT_EQ(JEDENWYNALAZEK.BEKOLOGIA, 0.1);
    DAJWYNALAZEK(128);
    EXPECT_EQ(JEDENWYNALAZEK.BEKOLOGIA, 0.0);
}

TEST_F(CatalogueContent, EqualCostsUnderDifferentBonusesInTheSecondRange) {
    const std::vector<std::vector<int>> groups = {{201, 234}, {208, 279}, {212, 226}, {251, 259},
                                                  {222, 270, 274, 277}};
    for (const auto& g : groups)
        for (std::size_t k = 1; k < g.size(); ++k) {
            EXPECT_EQ(costsOf(kCatalogue[g[0]]), costsOf(kCatalogue[g[k]])) << g[0] << " " << g[k];
            DAJWYNALAZEK(g[0]);
            const Bonuses a = bonusesOf(JEDENWYNALAZEK);
            DAJWYNALAZEK(g[k]);
            EXPECT_NE(a, bonusesOf(JEDENWYNALAZEK)) << g[0] << " " << g[k];
        }
}

TEST_F(CatalogueContent, FurtherCostsOfTheSecondRange) {
    // cost columns: KUIW KZLOTO KPPIW KPR KAIP KPRZ KODKR KFS
    std::vector<std::pair<int, int>> kprAbove7, kzlotoAbove25, kfsFrom184;
    std::vector<int> sevenColumns;
    int lastKodkr = 0;
    for (int n = 108; n <= 284; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        if (c[3] > 7) kprAbove7.emplace_back(n, c[3]);
        if (c[1] > 25) kzlotoAbove25.emplace_back(n, c[1]);
        if (n >= 184 && c[7] != 0) kfsFrom184.emplace_back(n, c[7]);
        if (c[6] != 0) {
            EXPECT_LE(c[6], 2) << n;
            lastKodkr = n;
        }
        if (n <= 183 && c[7] != 0) {
            EXPECT_TRUE(c[7] == 1 || c[7] == 2 || c[7] == 5) << n;
        }
        int columns = 0;
        for (WORD v : c) columns += v != 0;
        if (columns == 7) sevenColumns.push_back(n);
    }
    EXPECT_EQ(kprAbove7, (std::vector<std::pair<int, int>>{{180, 65}, {263, 40}}));
    EXPECT_EQ(kzlotoAbove25, (std::vector<std::pair<int, int>>{{199, 90}, {249, 50}}));
    EXPECT_EQ(lastKodkr, 262);
    // KFS: 100 at no. 185, then 10 or 20 (nos. 206 and 225) between nos. 201 and 240, with 2 at
    // no. 203 and 1 at no. 221; nothing from no. 241 on
    int tens = 0;
    for (const auto& [n, v] : kfsFrom184) {
        EXPECT_TRUE(n == 185 || (n >= 201 && n <= 240)) << n;
        if (v == 10) ++tens;
    }
    EXPECT_EQ(tens, 10);
    for (const auto& [n, v] : std::vector<std::pair<int, int>>{{185, 100}, {206, 20}, {225, 20}, {203, 2}, {221, 1}})
        EXPECT_EQ(kCatalogue[n].KFS, v) << n;
    // the three entries with seven cost columns: 157 and 172 lack KPR, 209 lacks KFS
    EXPECT_EQ(sevenColumns, (std::vector<int>{157, 172, 209}));
    EXPECT_EQ(kCatalogue[157].KPR, 0);
    EXPECT_EQ(kCatalogue[172].KPR, 0);
    EXPECT_EQ(kCatalogue[209].KFS, 0);
}

// Facts of the whole catalogue, transcribed from its description.
TEST_F(CatalogueContent, SpecialEntriesOfTheWholeCatalogue) {
    std::vector<int> kuiwOnly, trailing, quoted;
    std::map<std::string, std::vector<int>> byName;
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        if (c[0] > 0 && std::all_of(c.begin() + 1, c.end(), [](WORD v) { return v == 0; }))
            kuiwOnly.push_back(n);
        const std::string name = nameOf(n);
        if (name.back() == ' ') trailing.push_back(n);
        if (name.find('"') != std::string::npos) quoted.push_back(n);
        byName[name].push_back(n);
    }
    EXPECT_EQ(kuiwOnly.size(), 623u);
    EXPECT_EQ(trailing, (std::vector<int>{142, 155, 203, 219, 375, 441, 691}));
    EXPECT_EQ(quoted, (std::vector<int>{307, 860}));

    std::vector<std::vector<int>> equal;
    for (const auto& [name, nos] : byName)
        if (nos.size() > 1) equal.push_back(nos);
    std::sort(equal.begin(), equal.end());
    EXPECT_EQ(equal, (std::vector<std::vector<int>>{{346, 530}, {558, 597}}));
    for (const auto& pair : equal) {
        EXPECT_NE(costsOf(kCatalogue[pair[0]]), costsOf(kCatalogue[pair[1]])) << pair[0];
    }

    // Nos. 49 and 86: the same values under different names.
    EXPECT_NE(nameOf(49), nameOf(86));
    EXPECT_EQ(costsOf(kCatalogue[49]), costsOf(kCatalogue[86]));
    EXPECT_EQ(bonusesOf(kCatalogue[49]), bonusesOf(kCatalogue[86]));
}

TEST_F(CatalogueContent, NineNamesAreCutToTheField) {
    // Nine catalogue texts are longer than the 35 characters of the record's name, by one or two;
    // the lookup keeps their first 35.
    std::vector<int> longer;
    for (int n = 1; n <= kCatalogueEntries; ++n) {
        const std::size_t size = kCatalogue[n].NAZWAW.size();
        if (size > 35) {
            longer.push_back(n);
            EXPECT_LE(size, 37u) << n;
        }
        DAJWYNALAZEK(static_cast<WORD>(n));
        EXPECT_EQ(JEDENWYNALAZEK.NAZWAW.view(), kCatalogue[n].NAZWAW.substr(0, 35)) << n;
    }
    EXPECT_EQ(longer, (std::vector<int>{304, 364, 633, 634, 729, 918, 942, 945, 1013}));
    const std::pair<int, const char*> given[] = {
        {304, "   Przędzarka napędzana kołem wodny"},
        {633, "   Wycieraczki do szyb samochodowyc"},
        {945, "   Organizmy modyfikowane genetyczn"},
    };
    for (const auto& [n, name] : given) {
        DAJWYNALAZEK(static_cast<WORD>(n));
        EXPECT_EQ(cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()), name);
    }
}

// Entries whose bonus in the field their name promises was raised by taking the value of an
// entry that leads elsewhere, and those donors: each value as a player gets it by the lookup,
// and whether it is the largest bonus of its row (strictly; the pill's and crucible steel's
// raised values stay below another of their bonuses).
TEST_F(CatalogueContent, RaisedFieldsAndTheirDonorsKeepTheirLeads) {
    enum Field { kN, kW, kR, kG, kF, kC, kK, kZ, kO, kM, kE };
    struct Case {
        int number;
        const char* name;  // the name proper, after the three mark characters
        Field field;
        double value;
        bool largest;
    };
    const Case cases[] = {
        {762, "Polietylen", kG, 4, true},            {738, "Sulfonamidy", kG, 0.2, false},
        {738, "Sulfonamidy", kM, 20, true},          {711, "Telewizja mechaniczna", kK, 5, true},
        {711, "Telewizja mechaniczna", kM, 1.2, false},
        {266, "Prawa ruchu planet", kN, 4.299, true}, {242, "Bank", kN, 1.3, false},
        {242, "Bank", kZ, 5, true},                  {264, "Zegar wahadłowy", kN, 2.299, true},
        {191, "Poezja", kN, 0.65, false},            {191, "Poezja", kK, 4.3, true},
        {883, "Doustna tabletka antykoncepcyjna", kM, 1, false},
        {966, "Sonda do planet zewnętrznych", kM, 0.2, false},
        {966, "Sonda do planet zewnętrznych", kN, 15, true},
        {76, "Garncarstwo", kG, 1, true},            {21, "Włócznia", kG, 0.2, false},
        {21, "Włócznia", kW, 3, true},               {72, "Wrzeciono", kG, 0.899, true},
        {72, "Wrzeciono", kF, 0.21, false},          {399, "Drenowanie pól rurkami", kR, 1.501, true},
        {454, "Ścier drzewny do papieru", kR, 0.1, false},
        {454, "Ścier drzewny do papieru", kK, 3.4, true},
        {294, "Stal tyglowa", kG, 1, false},         {294, "Stal tyglowa", kW, 1.5, true},
        {470, "Kartaczownica Gatlinga", kG, 0.1, false},
        {470, "Kartaczownica Gatlinga", kW, 12, true},
        {468, "Prądnica pierścieniowa", kG, 2.109, true},
        {418, "Karabin odtylcowy", kG, 0.5, false},  {418, "Karabin odtylcowy", kW, 6, true},
    };
    for (const Case& c : cases) {
        DAJWYNALAZEK(static_cast<WORD>(c.number));
        EXPECT_EQ(cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()).substr(3), c.name) << c.number;
        const Bonuses b = bonusesOf(JEDENWYNALAZEK);
        EXPECT_DOUBLE_EQ(b[c.field], c.value) << c.number << " field " << c.field;
        int above = 0;
        for (int k = 0; k < 11; ++k)
            if (k != c.field && b[k] >= b[c.field]) ++above;
        EXPECT_EQ(above == 0, c.largest) << c.number << " field " << c.field;
    }
}
