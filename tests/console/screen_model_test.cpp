/*
 * Tests ScreenModel, an in-memory 80 by 50 screen of Cells that hold a character byte and a colour
 * attribute, together with a text window, a cursor and the current colours. setWindow and at take
 * absolute 1-based positions, while gotoXY, cursorColumn and cursorRow are relative to the window.
 * write wraps at the window's right edge, handles line ends, backspace and bell, and scrolls only
 * the window. The tests read results back as cells, raw rows, UTF-8 rows, window text and a
 * 50-line dump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "console/cp852.h"
#include "console/screen_model.h"

namespace {

struct Window {
    int x1, y1, x2, y2;
};

Window windowOf(const ScreenModel& s) { return {s.winX1(), s.winY1(), s.winX2(), s.winY2()}; }

struct IgnoredWindowCase {
    const char* name;
    int x1, y1, x2, y2;
};

}  // namespace

TEST(ScreenModelWindow, RectanglesThatDoNotFitAreIgnoredAndThePreviousWindowStays) {
    const IgnoredWindowCase cases[] = {
        {"below the 50th row", 1, 1, 80, 60},
        {"right of the 80th column", 1, 1, 81, 50},
        {"right edge left of the left edge", 10, 5, 9, 20},
        {"bottom edge above the top edge", 5, 10, 20, 9},
        {"left edge 0", 0, 1, 10, 10},
        {"top edge 0", 1, 0, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenModel s;
        // Each case starts from a known 16 by 6 window with the cursor at its column 3, row 4, so
        // a rejected rectangle shows up as both the window and the cursor staying unchanged.
        s.setWindow(5, 5, 20, 10);
        s.gotoXY(3, 4);
        s.setWindow(c.x1, c.y1, c.x2, c.y2);
        Window w = windowOf(s);
        EXPECT_EQ(w.x1, 5);
        EXPECT_EQ(w.y1, 5);
        EXPECT_EQ(w.x2, 20);
        EXPECT_EQ(w.y2, 10);
        EXPECT_EQ(s.cursorColumn(), 3);
        EXPECT_EQ(s.cursorRow(), 4);
    }
}

TEST(ScreenModelWindow, AFittingWindowBecomesCurrentWithTheCursorAtItsFirstCell) {
    ScreenModel s;
    s.gotoXY(30, 30);
    s.setWindow(80, 50, 80, 50);  // a single cell in the corner fits
    EXPECT_EQ(s.winX1(), 80);
    EXPECT_EQ(s.winY2(), 50);
    EXPECT_EQ(s.absoluteCursorX(), 80);
    EXPECT_EQ(s.absoluteCursorY(), 50);
    s.setWindow(30, 20, 50, 26);
    s.write("x");
    // Absolute column 30, row 20 is the new window's first cell; after one character the relative
    // cursor is at column 2 of row 1.
    EXPECT_EQ(s.at(30, 20).ch, 'x');
    EXPECT_EQ(s.cursorColumn(), 2);
    EXPECT_EQ(s.cursorRow(), 1);
}

TEST(ScreenModelCursor, MovesOutsideTheWindowOrToZeroAreIgnored) {
    ScreenModel s;
    s.setWindow(11, 21, 20, 25);  // 10 columns, 5 rows
    s.gotoXY(4, 2);
    // Relative column 11 and row 6 are one past the 10-column, 5-row window, and 80,50 is on the
    // screen but outside the window.
    const int ignored[][2] = {{0, 1}, {1, 0}, {11, 1}, {1, 6}, {-1, 3}, {80, 50}};
    for (const auto& xy : ignored) {
        s.gotoXY(xy[0], xy[1]);
        EXPECT_EQ(s.cursorColumn(), 4) << xy[0] << "," << xy[1];
        EXPECT_EQ(s.cursorRow(), 2) << xy[0] << "," << xy[1];
    }
    s.gotoXY(10, 5);
    // Relative 10,5 is the window's last cell: 11+10-1 = 20 and 21+5-1 = 25 in absolute terms.
    EXPECT_EQ(s.absoluteCursorX(), 20);
    EXPECT_EQ(s.absoluteCursorY(), 25);
}

struct AttributeCase {
    const char* name;
    std::function<void(ScreenModel&)> apply;
    unsigned char expected;
};

TEST(ScreenModelColours, AttributeArithmetic) {
    // The byte holds the background in bits 4 to 6, the text colour in bits 0 to 3, and bit 7
    // taken from the text colour. So background 1 with colour 14 gives 1*16+14 = 0x1E. Background
    // 10 keeps only its low three bits, 2, giving 0x27. textColor(0x72) keeps 0x02, which with
    // background 4 gives 0x42.
    const AttributeCase cases[] = {
        {"start: light grey on black", [](ScreenModel&) {}, 0x07},
        {"text colour 14 keeps the background",
         [](ScreenModel& s) { s.textBackground(1); s.textColor(14); }, 0x1E},
        {"background 8 shows black", [](ScreenModel& s) { s.textBackground(8); }, 0x07},
        {"background 10 shows green", [](ScreenModel& s) { s.textBackground(10); }, 0x27},
        {"text colour 128: black text, bright background bit",
         [](ScreenModel& s) { s.textColor(128); }, 0x80},
        {"background keeps the bright bit",
         [](ScreenModel& s) { s.textColor(128 + 15); s.textBackground(3); }, 0xBF},
        {"text colour drops bits 4 to 6 of its argument",
         [](ScreenModel& s) { s.textBackground(4); s.textColor(0x72); }, 0x42},
        {"a later text colour without bit 7 clears it",
         [](ScreenModel& s) { s.textColor(128); s.textColor(9); }, 0x09},
    };
    for (const auto& c : cases) {
        ScreenModel s;
        c.apply(s);
        EXPECT_EQ(s.attribute(), c.expected) << c.name;
    }
}

TEST(ScreenModelClear, FillsOnlyTheWindowInTheCurrentColoursAndHomesTheCursor) {
    ScreenModel s;
    // Text written before the window is set lands at absolute row 1 and must survive the clear.
    s.write("outside");
    s.setWindow(3, 2, 6, 3);
    s.textBackground(4);
    s.textColor(14);
    s.gotoXY(2, 2);
    s.clear();
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.rowUtf8(1), "outside");
    for (int y = 2; y <= 3; ++y)
        for (int x = 3; x <= 6; ++x) EXPECT_EQ(s.at(x, y), (Cell{' ', 0x4E})) << x << "," << y;
    EXPECT_EQ(s.at(2, 2).attr, 7);
    EXPECT_EQ(s.at(7, 3).attr, 7);
    EXPECT_EQ(s.at(3, 4).attr, 7);
}

TEST(ScreenModelWrite, EightyCharactersInAFullWidthWindowEndAtColumnOneOfTheNextRow) {
    ScreenModel s;
    s.write(std::string(80, '-'));
    // The 80th character fills the last column and the cursor moves to the next row at once, not
    // on the following write.
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cursorRow(), 2);
    s.write("\r\n");  // a line end now leaves an empty row behind
    s.write("x");
    // rowText gives the raw row, while rowUtf8 gives it without trailing blanks, so an empty row
    // reads as an empty string.
    EXPECT_EQ(s.rowText(1), std::string(80, '-'));
    EXPECT_EQ(s.rowUtf8(2), "");
    EXPECT_EQ(s.rowUtf8(3), "x");
}

TEST(ScreenModelWrite, WrapsAtTheWindowEdgeAndLeavesTheRestOfTheRow) {
    ScreenModel s;
    s.write(std::string(80, '.'));
    s.write(std::string(80, '.'));
    s.setWindow(11, 1, 20, 5);
    // The 10-column window spans absolute columns 11 to 20, so "abcdefghij" fills its row 1 and
    // "KLMNO" starts row 2. Reading from absolute column 9 shows the dots on both sides untouched.
    s.write("abcdefghijKLMNO");
    EXPECT_EQ(s.textAt(9, 1, 14), "..abcdefghij..");
    EXPECT_EQ(s.textAt(9, 2, 14), "..KLMNO.......");
    EXPECT_EQ(s.cursorColumn(), 6);
    EXPECT_EQ(s.cursorRow(), 2);
}

TEST(ScreenModelWrite, PastTheLastCellOfTheWindowTheWindowScrollsAtOnce) {
    // A strip of 7 rows at the bottom: a rule of 80 dashes leaves the cursor on its row 2.
    ScreenModel s;
    s.gotoXY(1, 43);
    s.write("above");
    s.setWindow(1, 44, 80, 50);
    s.write(std::string(80, '-'));
    EXPECT_EQ(s.cursorRow(), 2);
    EXPECT_EQ(s.cursorColumn(), 1);
    // On the last row the same rule scrolls the window up.
    s.gotoXY(1, 7);
    s.write(std::string(80, '='));
    // The rule fills the window's row 7, which scrolls it up at once; the rule now sits at
    // absolute row 49 above a blank row 50, and the cursor stays on the last row.
    EXPECT_EQ(s.cursorRow(), 7);
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.rowText(49), std::string(80, '='));
    EXPECT_EQ(s.rowUtf8(50), "");
    EXPECT_EQ(s.rowUtf8(44), "");  // the dashes scrolled out of the window
    EXPECT_EQ(s.rowUtf8(43), "above");  // rows above the window untouched
}

TEST(ScreenModelWrite, ScrollingMovesOnlyTheWindowAndBlanksTheNewRowInTheCurrentColours) {
    ScreenModel s;
    for (int y = 1; y <= 5; ++y) {
        s.gotoXY(1, y);
        s.write(std::string(30, static_cast<char>('0' + y)));
    }
    // The window covers columns 11 to 20 of rows 2 to 4, inside the digit rows, so the digits on
    // both sides show exactly what the scroll moved.
    s.setWindow(11, 2, 20, 4);
    s.clear();
    s.write("one\r\ntwo\r\nthree");
    s.textBackground(4);
    // This line end falls on the window's last row and scrolls it: "one" leaves, "two" and "three"
    // move up, and the new bottom row is blanked in background 4, attribute 0x47.
    s.write("\r\n");
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.rowText(1).substr(0, 30), std::string(30, '1'));
    EXPECT_EQ(s.rowText(2).substr(0, 30), "2222222222two       2222222222");
    EXPECT_EQ(s.rowText(3).substr(0, 30), "3333333333three     3333333333");
    EXPECT_EQ(s.rowText(4).substr(0, 30), "4444444444          4444444444");
    EXPECT_EQ(s.rowText(5).substr(0, 30), std::string(30, '5'));
    for (int x = 11; x <= 20; ++x) EXPECT_EQ(s.at(x, 4).attr, 0x47);
    EXPECT_EQ(s.at(10, 4).attr, 0x07);
    EXPECT_EQ(s.at(11, 3).attr, 0x07);  // scrolled rows keep their own colours
}

TEST(ScreenModelWrite, ControlCharacters) {
    ScreenModel s;
    s.setWindow(1, 1, 80, 3);
    s.write("abc\b\bX");
    EXPECT_EQ(s.rowUtf8(1), "aXc");  // backspace moves left without erasing
    s.write("\r");
    EXPECT_EQ(s.cursorColumn(), 1);
    s.write("\b\a");
    EXPECT_EQ(s.cursorColumn(), 1);  // backspace stops at column 1, bell shows nothing
    EXPECT_EQ(s.rowUtf8(1), "aXc");
    s.write("\n");
    EXPECT_EQ(s.cursorColumn(), 1);
    EXPECT_EQ(s.cursorRow(), 2);
    s.gotoXY(5, 3);
    s.write("\n");  // line feed on the last row scrolls and keeps the column
    EXPECT_EQ(s.cursorColumn(), 5);
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.rowUtf8(1), "");
}

TEST(ScreenModelWrite, OtherBytesAreStoredAsCharactersInTheCurrentColours) {
    ScreenModel s;
    s.textColor(12);
    s.write("Żółw"_cp);
    // Bytes 1, 0 and 0xB1 are stored as characters in cells 5 to 7 and read back as glyphs; byte 0
    // reads as a blank.
    s.write(std::string("\x01\x00\xB1", 3));
    EXPECT_EQ(s.rowUtf8(1), "Żółw☺ ▒");
    EXPECT_EQ(s.at(1, 1).ch, 0xBD);
    EXPECT_EQ(s.at(6, 1).ch, 0);
    EXPECT_EQ(s.at(7, 1).attr, 12);
}

TEST(ScreenModelReadouts, TextAtStopsAtTheRowEndAndDumpHasFiftyRows) {
    ScreenModel s;
    s.gotoXY(79, 1);
    s.write("xyz");
    // textAt stops at column 80, so reading from column 79 yields two characters; the "z" wrapped
    // to row 2.
    EXPECT_EQ(s.textAt(79, 1, 10), "xy");
    EXPECT_EQ(s.rowUtf8(2), "z");
    std::string d = s.dump();
    EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), 50);
    // Dump rows keep their leading blanks but drop trailing ones: row 1 is 78 blanks, "xy" and a
    // newline, 81 bytes in all, and empty rows are bare newlines.
    EXPECT_EQ(d.substr(0, 81), std::string(78, ' ') + "xy\n");
    EXPECT_EQ(d.substr(81, 4), "z\n\n\n");
}

TEST(ScreenModelReset, RestoresTheStartState) {
    ScreenModel s;
    s.setWindow(2, 2, 10, 10);
    s.textColor(3);
    s.write("q");
    s.setCursorShape(CursorShape::Hidden);
    // reset must undo the window, colours, cursor shape and screen contents together; the cell
    // written inside the window must compare equal to a default Cell.
    s.reset();
    EXPECT_EQ(s.winX1(), 1);
    EXPECT_EQ(s.winY2(), 50);
    EXPECT_EQ(s.attribute(), 7);
    EXPECT_EQ(s.cursorShape(), CursorShape::Normal);
    EXPECT_EQ(s.at(2, 2), Cell{});
}
