/*
 * Tests the roster lookup PRZYPISZDANE in its two forms: one fills a SLAWA record, the other fills
 * ten separate variables. A number without a person returns false and leaves the target exactly as
 * it was, which is checked byte for byte against a record filled with 0x5A. The first and last
 * numbers copy their person's fields whole, while the record's gap bytes keep the fill.
 * rosterHasPerson must say no for the same empty numbers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "console/cp852.h"

#include "data/roster.h"
#include "shell/roster.h"

namespace {

// A record with every byte set, so that any assignment shows.
SLAWA filledRecord() {
    SLAWA s;
    // Filling every byte, padding and gaps included, lets sameBytes catch a write to any part of
    // the record.
    std::memset(static_cast<void*>(&s), 0x5A, sizeof s);
    // The name is then given readable text of its own, so a lookup that copied a name would change
    // it.
    s.NAZWA = "Kto inny";
    return s;
}

bool sameBytes(const SLAWA& a, const SLAWA& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(RosterLookup, NumbersWithoutAPersonAssignNothing) {
    // The numbers are zero, the roster's empty number, 1323 (one past 1322, the last person
    // checked below) and the largest WORD.
    for (WORD number : {WORD(0), WORD(kRosterEmptyNumber), WORD(1323), WORD(0xFFFF)}) {
        SCOPED_TRACE(number);
        SLAWA s = filledRecord();
        const SLAWA before = s;
        EXPECT_FALSE(PRZYPISZDANE(number, s));
        EXPECT_TRUE(sameBytes(s, before));
        EXPECT_FALSE(rosterHasPerson(number));
    }
}

TEST(RosterLookup, TenVariableFormLeavesEveryVariableOnAnEmptyNumber) {
    ShortString<58> nazwa{};
    nazwa = "bez zmian";
    WORD ranga = 1, uiw = 2, ppiw = 3, fs = 4, pr = 5, aip = 6, odkr = 7, prz = 8;
    BYTE narodowosc = 9;
    EXPECT_FALSE(PRZYPISZDANE(kRosterEmptyNumber, nazwa, ranga, uiw, ppiw, fs, pr, aip, odkr, prz, narodowosc));
    EXPECT_EQ(nazwa.view(), "bez zmian");
    // The eight WORDs start at 1 to 8, so the unchanged total is 36.
    EXPECT_EQ(ranga + uiw + ppiw + fs + pr + aip + odkr + prz, 36);
    EXPECT_EQ(narodowosc, 9);
}

// The first and the last roster numbers hold fixed persons; the lookup copies them whole.
TEST(RosterLookup, FirstAndLastNumbersGiveTheirPersons) {
    struct Case {
        WORD number;
        std::string_view name;
        WORD ranga, uiw, ppiw, fs, pr, aip, odkr, prz;
        BYTE narodowosc;
    };
    const Case cases[] = {
        {1, "Mikołaj Kopernik"_cp, 1906, 1912, 39, 65, 39, 0, 0, 0, 1},
        {1322, "Gerhard Domagk"_cp, 4, 121, 0, 0, 0, 0, 0, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SLAWA s = filledRecord();
        ASSERT_TRUE(PRZYPISZDANE(c.number, s));
        EXPECT_EQ(s.NAZWA.view(), c.name);
        EXPECT_EQ(s.RANGA, c.ranga);
        EXPECT_EQ(s.UIW, c.uiw);
        EXPECT_EQ(s.PPIW, c.ppiw);
        EXPECT_EQ(s.FS, c.fs);
        EXPECT_EQ(s.PR, c.pr);
        EXPECT_EQ(s.AIP, c.aip);
        EXPECT_EQ(s.ODKR, c.odkr);
        EXPECT_EQ(s.PRZ, c.prz);
        EXPECT_EQ(s.NARODOWOSC, c.narodowosc);
        // The gap bytes are not the lookup's.
        EXPECT_EQ(s.gap59[0], 0x5A);
        EXPECT_EQ(s.gap77[0], 0x5A);
    }
}
