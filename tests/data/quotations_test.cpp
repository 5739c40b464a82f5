/*
 * Checks the constant quotation table and a few fixed game text lines against the layout rules of
 * the 80-column screen. It covers line counts per entry, which line slots are filled, row and
 * author widths, uniqueness, and the fixed openings and endings of contact and farewell lines.
 * Texts are compared as CP852 bytes straight from the tables, and shown() turns them into UTF-8
 * only for trace and failure messages. The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "console/cp852.h"
#include "data/game_texts.h"
#include "data/quotations.h"

namespace {

// Width of one screen row in bytes; CP852 is a single-byte code page, so byte size equals
// displayed width.
constexpr std::size_t kScreenWidth = 80;
// The help window runs from column 2 to 78; a line as wide as the window would
// wrap its line end onto an extra empty row.
constexpr std::size_t kHelpWindowWidth = 77;

// True when any byte is below 0x20, an ASCII control code such as a tab or line end. The cast to
// unsigned char stops CP852 letters above 0x7F from reading as negative and being flagged.
bool hasControlByte(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Converts CP852 text to UTF-8 so messages print readable letters; no assertion compares its
// result.
std::string shown(std::string_view cp852Text) { return cp852::toUtf8(cp852Text); }

}  // namespace

// Pins the table size and how many entries have each line count: 47 + 35 + 2 + 1 = 85, so every
// entry has one to four lines. The ASSERTs stop at the first out-of-range count before it is
// tallied.
TEST(Quotations, LineCountsSplitAsTheTableRequires) {
    std::map<int, int> entriesWithLines;
    for (const Quotation& q : kQuotations) {
        ASSERT_GE(q.lineCount, 1);
        ASSERT_LE(q.lineCount, kQuotationMaxLines);
        ++entriesWithLines[q.lineCount];
    }
    EXPECT_EQ(kQuotations.size(), 85u);
    EXPECT_EQ(entriesWithLines[1], 47);
    EXPECT_EQ(entriesWithLines[2], 35);
    EXPECT_EQ(entriesWithLines[3], 2);
    EXPECT_EQ(entriesWithLines[4], 1);
}

TEST(Quotations, TextLinesAreFilledUpToTheCountAndEmptyAfter) {
    for (std::size_t i = 0; i < kQuotations.size(); ++i) {
        const Quotation& q = kQuotations[i];
        for (int k = 0; k < kQuotationMaxLines; ++k) {
            std::string_view line = q.lines[k];
            // The trace numbers quotations and lines from one, so a failure points at the entry as
            // counted in the table.
            SCOPED_TRACE("quotation " + std::to_string(i + 1) + ", line " + std::to_string(k + 1) + ": " +
                         shown(line));
            // Slots at or past lineCount must be empty. Slots before it must be non-empty, fit one
            // row, start without a blank and hold no control byte.
            if (k >= q.lineCount) {
                EXPECT_TRUE(line.empty());
                continue;
            }
            EXPECT_FALSE(line.empty());
            EXPECT_LE(line.size(), kScreenWidth);
            EXPECT_NE(line.front(), ' ') << "text lines carry no indentation";
            EXPECT_FALSE(hasControlByte(line));
        }
    }
}

TEST(Quotations, SomeTextLineFillsAWholeRow) {
    // Such a line is written without a line end; the table must exercise that.
    bool found = false;
    for (const Quotation& q : kQuotations)
        for (int k = 0; k < q.lineCount; ++k) found = found || q.lines[k].size() == kScreenWidth;
    EXPECT_TRUE(found);
}

// Authors must be 6 to 32 bytes, start without a blank and hold no control byte; trailing blanks
// are not checked.
TEST(Quotations, AuthorLinesAreSixToThirtyTwoCharacters) {
    for (std::size_t i = 0; i < kQuotations.size(); ++i) {
        std::string_view author = kQuotations[i].author;
        SCOPED_TRACE("quotation " + std::to_string(i + 1) + ": " + shown(author));
        EXPECT_GE(author.size(), 6u);
        EXPECT_LE(author.size(), 32u);
        EXPECT_NE(author.front(), ' ');
        EXPECT_FALSE(hasControlByte(author));
    }
}

// Repeats are detected by first line only, so two entries sharing an opening line fail even if
// their later lines differ.
TEST(Quotations, NoQuotationIsRepeated) {
    std::set<std::string_view> firstLines;
    for (const Quotation& q : kQuotations)
        EXPECT_TRUE(firstLines.insert(q.lines[0]).second) << "repeated: " << shown(q.lines[0]);
}

// Each text must be non-empty, fit one row and hold no control byte. The two help lines must also
// be strictly narrower than kHelpWindowWidth, so at most 76 bytes.
TEST(GameTexts, EveryTextFitsItsRow) {
    const std::pair<const char*, std::string_view> texts[] = {
        {"contact line", kContactLine},          {"help credit", kHelpCreditLine},
        {"help contact", kHelpContactLine},      {"farewell joke", kFarewellJokeLine},
        {"farewell contact", kFarewellContactLine},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), kScreenWidth);
        EXPECT_FALSE(hasControlByte(text));
    }
    EXPECT_LT(kHelpCreditLine.size(), kHelpWindowWidth);
    EXPECT_LT(kHelpContactLine.size(), kHelpWindowWidth);
}

// substr(1).front() reads the second character, so the contact line starts with exactly one blank.
// All three contact texts must contain kContactAddress as a substring.
TEST(GameTexts, ContactTextsStartAsRequiredAndNameTheSameAddress) {
    EXPECT_EQ(kContactLine.front(), ' ');
    EXPECT_NE(kContactLine.substr(1).front(), ' ') << "one blank, then the address";
    for (std::string_view text : {kContactLine, kHelpContactLine, kFarewellContactLine})
        EXPECT_NE(text.find(kContactAddress), std::string_view::npos) << shown(text);
}

TEST(GameTexts, FarewellLinesReadLikeTheOthers) {
    constexpr std::string_view ending = " Naciśnij Enter..."_cp;
    for (std::string_view text : {kFarewellJokeLine, kFarewellContactLine}) {
        SCOPED_TRACE(shown(text));
        // The size check keeps text.size() - ending.size() from wrapping around and guarantees
        // that text[1] exists.
        ASSERT_GT(text.size(), ending.size());
        EXPECT_EQ(text.front(), ' ');
        EXPECT_NE(text[1], ' ');
        EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    }
}
