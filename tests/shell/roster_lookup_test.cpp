#include <gtest/gtest.h>

#include <cstring>

#include "data/roster.h"
#include "shell/roster.h"

namespace {

// A record with every byte set, so that any assignment shows.
SLAWA filledRecord() {
    SLAWA s;
    std::memset(static_cast<void*>(&s), 0x5A, sizeof s);
    s.NAZWA = "Kto inny";
    return s;
}

bool sameBytes(const SLAWA& a, const SLAWA& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(RosterLookup, NumbersWithoutAPersonAssignNothing) {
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
    EXPECT_EQ(ranga + uiw + ppiw + fs + pr + aip + odkr + prz, 36);
    EXPECT_EQ(narodowosc, 9);
}

// The first and the last roster number give exactly the roster's entries.
TEST(RosterLookup, FirstAndLastNumbersCopyTheRosterEntry) {
    for (WORD number : {WORD(1), WORD(MAXLUDZIE)}) {
        SCOPED_TRACE(number);
        const RosterEntry& e = kRoster[number];
        SLAWA s = filledRecord();
        const SLAWA before = s;
        bool found = PRZYPISZDANE(number, s);
        ASSERT_EQ(found, !e.name.empty());
        if (!found) {
            EXPECT_TRUE(sameBytes(s, before));
            continue;
        }
        EXPECT_EQ(s.NAZWA.view(), e.name.substr(0, 58));
        EXPECT_EQ(s.RANGA, e.ranga);
        EXPECT_EQ(s.UIW, e.uiw);
        EXPECT_EQ(s.PPIW, e.ppiw);
        EXPECT_EQ(s.FS, e.fs);
        EXPECT_EQ(s.PR, e.pr);
        EXPECT_EQ(s.AIP, e.aip);
        EXPECT_EQ(s.ODKR, e.odkr);
        EXPECT_EQ(s.PRZ, e.prz);
        EXPECT_EQ(s.NARODOWOSC, e.narodowosc);
        // The gap bytes are not the lookup's.
        EXPECT_EQ(s.gap59[0], 0x5A);
        EXPECT_EQ(s.gap77[0], 0x5A);
    }
}
