// Entries 483 to 677 of the catalogue: the late industrial and early electrical age, from
// margarine to the zip fastener, with the electronics and atomic era thresholds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "inventions/invention_record.h"
#include "shell/game_state.h"
#include "tests/inventions/catalogue_values.h"
#include "tests/inventions/invention_screen.h"

namespace {

using namespace catalogue_values;


// Looks entry n up into the shared JEDENWYNALAZEK record and returns its code page 852 name as
// UTF-8, so any earlier lookup's values in that record are overwritten.
std::string lookedUpName(int n) {
    DAJWYNALAZEK(static_cast<WORD>(n));
    return cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view());
}

class CatalogueRange4 : public ::testing::Test {
protected:
    // Lookups and purchases write to global records, so each test starts again from the state
    // resetGameState sets.
    void SetUp() override { resetGameState(); }
};

// One entry checked in full; unlike the previous range there is no main flag, since the name's " *
// " or "   " opening is compared as part of the name.
struct Given {
    WORD number;
    const char* name;  // as stored, with its marks
    Costs costs;
    Bonuses bonuses;
};

// Transcribed from the catalogue's description of the range.
const Given kGiven[] = {
    {483, "   Margaryna", {578, 0, 0, 0, 0, 0, 0, 0}, {0.04, 0.25, 2.8, 0.25, 0, 0, 0.2, 0, 0, 0, 0}},
    {485, "   Generator prądu", {1000, 20, 40, 0, 0, 25, 0, 0}, {2, 2, 3, 5, 0.1, 0, 2, 0, 0, 0.1, 0}},
    {545, " * Ulepszony proces prod.aluminium", {1000, 0, 0, 0, 0, 0, 0, 0},
     {0.4, 0.2, 0.12, 3, 0, 0, 0.134, 0, 0, 0.1, 0.1}},
    {556, " * System energ.na prąd zmienny", {2000, 0, 40, 0, 0, 35, 0, 0}, {0.2, 0.3, 0.6, 6, 0, 0, 1.2, 0, 0, 0, 0}},
    {633, "   Wycieraczki do szyb samochodowyc", {240, 0, 0, 0, 0, 0, 0, 0}, {0, 0.1, 0, 0.3, 0, 0, 0.78, 0, 0, 0.1, 0}},
    {635, " * Samolot silnikowy", {1777, 0, 0, 0, 0, 0, 0, 0}, {1.5, 4, 3, 12, 1, 0, 4, 0, 12, 0.1, 0}},
    {642, "   Szczególna teoria względności", {2500, 0, 0, 0, 0, 0, 0, 0}, {16, 0, 0, 6, 20, 0, 1, 0, 0, 0, 0}},
    {677, " * Zamek błyskawiczny", {500, 0, 0, 0, 0, 0, 0, 0}, {0.01, 0.2, 0, 0.9, 0, 0, 1.2, 0, 0, 0, 0}},
};

const std::vector<int> kMains = {
    484, 488, 490, 493, 500, 502, 506, 511, 515, 516, 523, 525, 526, 528, 533, 536, 537, 538,
    543, 544, 545, 547, 551, 556, 560, 561, 563, 568, 572, 577, 580, 584, 587, 590, 596, 600,
    601, 607, 609, 611, 617, 624, 625, 628, 631, 635, 643, 645, 646, 651, 655, 662, 669, 677};

}  // namespace

TEST_F(CatalogueRange4, GivenEntriesLookUpInFullWhateverCameBefore) {
    for (const Given& g : kGiven) {
        // Each entry is looked up after three different predecessors: no. 1067, no. 642 and the
        // entry just before it. A field the lookup left unset would show a stale value, e.g. no.
        // 483 after no. 482.
        for (WORD before : {WORD{1067}, WORD{642}, static_cast<WORD>(g.number - 1)}) {
            DAJWYNALAZEK(before);
            DAJWYNALAZEK(g.number);
            EXPECT_EQ(cp852::toUtf8(JEDENWYNALAZEK.NAZWAW.view()), g.name) << g.number << " after " << before;
            EXPECT_EQ(costsOf(JEDENWYNALAZEK), g.costs) << g.number << " after " << before;
            EXPECT_EQ(bonusesOf(JEDENWYNALAZEK), g.bonuses) << g.number << " after " << before;
        }
    }
}

TEST_F(CatalogueRange4, MainEntriesAndTheEraThresholdsTheyReach) {
    std::vector<int> mains, all;
    for (int n = 483; n <= 677; ++n)
        if (isMain(n)) mains.push_back(n);
    EXPECT_EQ(mains, kMains);
    for (int n = 1; n <= kCatalogueEntries; ++n)
        if (isMain(n)) all.push_back(n);
    // At least 167 main entries are needed so that indices 164 to 166 exist.
    ASSERT_GE(all.size(), 167u);
    EXPECT_EQ(ERAELEKTRONIKI, 132);
    EXPECT_EQ(ERAATOMU, 165);
    // The list is zero-based, so the 132nd main entry sits at index 131.
    EXPECT_EQ(all[ERAELEKTRONIKI - 1], 545);
    EXPECT_EQ(all[ERAATOMU - 1], 677);
    // The 111th main entry is no. 475 and the 112th is no. 484, so nos. 476 to 483 are plain and
    // no. 483 opens the range plain.
    EXPECT_EQ(all[111 - 1], 475);  // the range opens with the last plain entry after the 111th
    EXPECT_EQ(all[112 - 1], 484);
    EXPECT_EQ(all[165], 678);  // 677 stands with nos. 678 and 679, three in a row
    EXPECT_EQ(all[166], 679);
}

TEST_F(CatalogueRange4, CutNamesFullNamesAndTheExtraBlank) {
    // written one letter over the field: the lookup keeps the first 35 characters
    for (int n : {633, 634}) {
        // The catalogue text has 36 characters, one more than the 35 the looked-up name keeps.
        EXPECT_EQ(kCatalogue[n].NAZWAW.size(), 36u) << n;
        DAJWYNALAZEK(static_cast<WORD>(n));
        EXPECT_EQ(JEDENWYNALAZEK.NAZWAW.view(), kCatalogue[n].NAZWAW.substr(0, 35)) << n;
    }
    EXPECT_EQ(lookedUpName(633), "   Wycieraczki do szyb samochodowyc");
    // exactly the field's 35 characters, kept whole
    for (int n : {495, 509, 610, 613}) {
        EXPECT_EQ(kCatalogue[n].NAZWAW.size(), 35u) << n;
        DAJWYNALAZEK(static_cast<WORD>(n));
        EXPECT_EQ(JEDENWYNALAZEK.NAZWAW.view(), kCatalogue[n].NAZWAW) << n;
    }
    for (int n = 483; n <= 677; ++n) {
        // Nos. 633 and 634 are skipped because they are the two 36-character texts checked above.
        if (n == 633 || n == 634) continue;
        EXPECT_GE(kCatalogue[n].NAZWAW.size(), 7u) << n;
        EXPECT_LE(kCatalogue[n].NAZWAW.size(), 35u) << n;
        // one more blank after the marks only in nos. 643 and 645
        EXPECT_EQ(kCatalogue[n].NAZWAW.substr(0, 4) == " *  ", n == 643 || n == 645) << n;
        EXPECT_NE(nameOf(n).back(), ' ') << n;
    }
    EXPECT_EQ(lookedUpName(645), " *  Modulacja amplitudy");
}

TEST_F(CatalogueRange4, EqualNamesCarryValuesOfTheirOwn) {
    EXPECT_EQ(nameOf(558), nameOf(597));
    DAJWYNALAZEK(558);
    // The record is copied before the second lookup overwrites JEDENWYNALAZEK, so the two equal
    // names can be compared by their values.
    const TWYNALAZEK first = JEDENWYNALAZEK;
    DAJWYNALAZEK(597);
    EXPECT_EQ(first.KUIW, 499);
    EXPECT_EQ(JEDENWYNALAZEK.KUIW, 410);
    EXPECT_NE(bonusesOf(first), bonusesOf(JEDENWYNALAZEK));
    // The name is the same as no. 346's, which costs 900; no. 530 costs 555.
    EXPECT_EQ(lookedUpName(530), "   Turbina wodna");
    EXPECT_EQ(kCatalogue[530].KUIW, 555);
}

TEST_F(CatalogueRange4, FurtherCostsOnlyInTheListedEntries) {
    const std::vector<int> further = {
        484, 485, 487, 488, 490, 493, 494, 495, 496, 502, 506, 510, 512, 515, 517, 518, 521,
        522, 525, 526, 527, 530, 531, 532, 533, 535, 536, 537, 541, 543, 544, 546, 547, 548,
        554, 556, 561, 562, 591, 610, 613, 615, 616, 619, 627, 644};
    std::vector<int> got;
    int kuiwAlone = 0;
    WORD largest = 0;
    for (int n = 483; n <= 677; ++n) {
        const Costs c = costsOf(kCatalogue[n]);
        EXPECT_GT(c[0], 0) << n;
        EXPECT_EQ(c[3] + c[6] + c[7], 0) << n;  // no religion, explorer or philosophy points
        EXPECT_EQ(c[1] != 0, n == 485) << n;    // treasury: no. 485 alone
        // Collects entries with a treasury, KPPIW, KAIP or KPRZ cost. 46 of the 195 entries
        // qualify, so 149 have a KUIW cost alone.
        if (c[1] || c[2] || c[4] || c[5]) got.push_back(n);
        else ++kuiwAlone;
        // Takes the maximum over all eight cost columns; it is 2500, the KUIW of no. 642.
        for (WORD x : c) largest = std::max(largest, x);
    }
    EXPECT_EQ(got, further);
    EXPECT_EQ(kuiwAlone, 149);
    EXPECT_EQ(largest, 2500);  // no 9999 in the range
    EXPECT_EQ(kCatalogue[485].KZLOTO, 20);
}

// A nation that has bought every main entry before `last` sees it in its window and buys it.
class CatalogueRange4Purchase : public InventionScreenTest {
protected:
    // Player 1 has last bought no. ost, has bought `mains` main entries, and holds points far
    // above the range's largest cost of 2500.
    void richBefore(WORD ost, WORD mains) {
        DANEGRACZA& g = GRACZ[1];
        g.OSTWYNALAZEK = ost;
        g.WYNALAZEKGLOWNY = mains;
        g.NAUKA = 100000;
        g.FILOZOFIA = g.WOJSKO = g.RELIGIA = g.ODKRYCIA = g.ROZWOJ = g.KULTURA = g.ZLOTO = 10000;
    }
};

// With 131 main entries bought, buying main no. 545 makes the count 132, which is ERAELEKTRONIKI.
// The window then moves on, so slot 1 holds no. 546.
TEST_F(CatalogueRange4Purchase, BuyingNo545ReachesTheElectronicsEraAndAPlainEntryCountsNothing) {
    richBefore(544, 131);
    EXPECT_TRUE(visit({"1", ""}));  // slot 1 holds no. 545
    DANEGRACZA& g = GRACZ[1];
    EXPECT_EQ(g.WYNALAZEKGLOWNY, ERAELEKTRONIKI);
    EXPECT_EQ(g.OSTWYNALAZEK, 545);
    EXPECT_EQ(g.TWYNALAZKOW[1].NAZWAW.view(), kCatalogue[546].NAZWAW);
    // Buying plain no. 546 leaves both the main count and OSTWYNALAZEK unchanged. It is recorded
    // only in TBADANKUPIONYCH for player 1.
    EXPECT_TRUE(visit({"1", ""}));  // no. 546, a plain entry
    EXPECT_EQ(g.WYNALAZEKGLOWNY, ERAELEKTRONIKI);
    EXPECT_EQ(g.OSTWYNALAZEK, 545);
    EXPECT_EQ(TBADANKUPIONYCH[546][1], 1);
}

TEST_F(CatalogueRange4Purchase, BuyingNo677ReachesTheAtomicEraAndOpensTheWindowWithNo678) {
    // No. 669 is the 164th main entry, so buying no. 677 makes the count 165, which is ERAATOMU.
    richBefore(669, 164);
    EXPECT_TRUE(visit({"8", ""}));  // nos. 670 to 676 are plain: no. 677 stands in slot 8
    DANEGRACZA& g = GRACZ[1];
    EXPECT_EQ(g.WYNALAZEKGLOWNY, ERAATOMU);
    EXPECT_EQ(g.OSTWYNALAZEK, 677);
    EXPECT_EQ(g.TWYNALAZKOW[1].NAZWAW.view(), kCatalogue[678].NAZWAW);
    // The plain entries that were skipped stay unbought, even though OSTWYNALAZEK jumps past them
    // to 677.
    for (int n = 670; n <= 676; ++n) EXPECT_EQ(TBADANKUPIONYCH[n][1], 0) << n;
}
