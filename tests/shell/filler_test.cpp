// The filler between rounds and the quotations, in the bottom strip (rows 44..50).
#include <gtest/gtest.h>

#include "console/scripted_platform.h"
#include "data/game_texts.h"
#include "data/quotations.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "shell/screen_helpers.h"
#include "tests/shell/random_outputs.h"

namespace {

// The strip begins on screen row 44, so stripRow(1) is row 44 and stripRow(7) is row 50, the last
// row of the strip.
constexpr int kStripTop = 44;

class Filler : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        // Several tests call SetUp again inside their loops, so this second reset is what gives
        // each pass an empty screen.
        screen().reset();  // loops of cases call it again: each case reads a blank screen
    }
    std::string stripRow(int n) const { return console.row(kStripTop + n - 1); }
    ScriptedConsole console;
};

// Returns the 1-based number of the first quotation that passes the filter, or 0 when none does,
// which is why callers assert the result is above 0.
int quotationWith(bool (*wanted)(const Quotation&)) {
    for (int k = 0; k < kQuotationCount; ++k)
        if (wanted(kQuotations[k])) return k + 1;
    return 0;
}

TEST_F(Filler, QuotationOfFourLinesFillsRowsTwoToSix) {
    // Lines of exactly 80 characters are left out here because the next test covers them
    // separately.
    const int n = quotationWith([](const Quotation& q) {
        if (q.lineCount != 4) return false;
        for (int k = 0; k < 4; ++k)
            if (q.lines[k].size() == 80) return false;
        return true;
    });
    ASSERT_GT(n, 0);
    OKIENKO();
    // The draw is scripted to return n - 1, which is the index of quotation n.
    scriptRandomOutputs({outputFor(kQuotationCount, n - 1)});
    DAJAFORYZM();
    const Quotation& q = kQuotations[n - 1];
    for (int k = 0; k < 4; ++k) EXPECT_EQ(stripRow(2 + k), cp852::toUtf8(q.lines[k]));
    EXPECT_EQ(stripRow(6), cp852::toUtf8(q.author));
    EXPECT_EQ(cursorRow(), 7);
    EXPECT_EQ(stripRow(1), std::string(80, '-'));  // no scroll
    // The low nibble of an attribute is the text colour, and 8 is the colour the strip is written
    // in.
    EXPECT_EQ(console.cell(1, kStripTop + 1).attr & 0x0F, 8);
}

TEST_F(Filler, QuotationLineOfEightyCharactersTakesOneRow) {
    const int n = quotationWith([](const Quotation& q) {
        for (int k = 0; k < q.lineCount; ++k)
            if (q.lines[k].size() == 80) return true;
        return false;
    });
    ASSERT_GT(n, 0) << "no quotation has a line of 80 characters";
    const Quotation& q = kQuotations[n - 1];
    // A 20-row window starting at row 1 means the quotation starts on row 1; for a three-line
    // quotation the author lands on row 4 and the cursor on row 5.
    setWindow(1, 1, 80, 20);
    clearWindow();
    scriptRandomOutputs({outputFor(kQuotationCount, n - 1)});
    DAJAFORYZM();
    // Every line, the author's included, takes exactly one row.
    EXPECT_EQ(cursorRow(), q.lineCount + 2);
    EXPECT_EQ(console.row(q.lineCount + 1), cp852::toUtf8(q.author));
}

TEST_F(Filler, TipOrContactLine) {
    for (std::uint32_t which : {0u, 1u}) {
        SetUp();
        textColor(5);
        // The first draw returns 3, which is draw 4 of 24; the second is a two-way choice between
        // the tip and the contact line.
        scriptRandomOutputs({outputFor(24, 3), outputFor(2, which)});  // draw 4 of 24
        DAJCOS();
        EXPECT_EQ(stripRow(4), which == 0 ? " \"0\" - przerwanie gry..." : cp852::toUtf8(kContactLine));
        EXPECT_EQ(console.cell(2, kStripTop + 3).attr & 0x0F, 8);
        // The rule takes the colour the caller left.
        EXPECT_EQ(console.cell(1, kStripTop).attr & 0x0F, 5);
        EXPECT_EQ(cursorRow(), 4);
    }
}

TEST_F(Filler, GreatPersonInTheTakersColour) {
    // Roster number 1 is Mikołaj Kopernik: overall 1906, scientists and inventors 1912.
    constexpr WORD number = 1;
    struct Case {
        BYTE category;
        BYTE mark;
        int colour;
        const char* line;
    };
    // The category sets the year that is shown: 1906 for 9 and 1, and 1912 for 2. The colour is
    // the taker's mark, here 3, and it is 8 when the person is untaken or only drawn.
    for (const Case& c : {Case{9, 3, 3, " Mikołaj Kopernik 1906"}, Case{2, 0, 8, " Mikołaj Kopernik 1912"},
                          Case{1, kMarkDrawnNotTaken, 8, " Mikołaj Kopernik 1906"}}) {
        SetUp();
        KATEGORIA = c.category;
        JUZBYLI[number] = c.mark;
        // Draw 5 of 24, then the number without a person, which is drawn again.
        scriptRandomOutputs({outputFor(24, 4), outputFor(MAXLUDZIE, 1184), outputFor(MAXLUDZIE, number - 1)});
        DAJCOS();
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
        EXPECT_EQ(stripRow(5), c.line);
        EXPECT_EQ(console.cell(2, kStripTop + 4).attr & 0x0F, c.colour);
    }
}

TEST_F(Filler, NothingKeepsTheStripAsItWas) {
    OKIENKO();
    writeLn("z poprzedniej rundy");
    const std::string before = screen().dump();
    // Draw 20 writes nothing, but it still leaves the text colour at 8.
    scriptRandomOutputs({outputFor(24, 19)});  // draw 20
    DAJCOS();
    EXPECT_EQ(screen().dump(), before);
    EXPECT_EQ(screen().attribute() & 0x0F, 8);
}

TEST_F(Filler, QuotationDrawOpensTheStripInDarkGrey) {
    scriptRandomOutputs({outputFor(24, 14), outputFor(kQuotationCount, 0)});  // draw 15, quotation 1
    DAJCOS();
    EXPECT_EQ(console.cell(1, kStripTop).attr & 0x0F, 8);
    EXPECT_EQ(stripRow(2), cp852::toUtf8(kQuotations[0].lines[0]));
}

}  // namespace
