/*
 * Drives the line editor through a scripted console. Keys, scan codes and whole lines are queued
 * with pushKeys, pushScan, pushKey and pushLine, then consumed by readLine, which echoes into
 * screen cells. The tests read back rows, cells and the cursor to check that typing overwrites
 * rather than inserts, deletion works only at the line end, lines stop at 254 characters, and long
 * lines wrap and scroll inside a window. The number parser and the single-character and
 * short-string readers are checked on the same scripted input.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"

namespace {

// Scan codes for the extended keys, queued with pushScan rather than as typed characters.
constexpr unsigned char kLeft = 75, kRight = 77, kHome = 71, kEnd = 79, kUp = 72;
// Control codes for Backspace, Ctrl+S, Esc and Ctrl+Y, queued with pushKey.
constexpr unsigned char kBackspace = 8, kCtrlS = 19, kEsc = 27, kCtrlY = 25;

class LineInput : public ::testing::Test {
protected:
    ScriptedConsole con;
};

}  // namespace

// Starting at column 5 puts four blanks before the prompt, and "Imię: " takes six cells because ę
// is one cp852 byte, so the echo begins at column 11.
TEST_F(LineInput, EchoesInPlaceAndEnterMovesToTheNextRow) {
    gotoXY(5, 3);
    write("Imię: "_cp);
    textColor(14);
    con.pushLine("Ala ma kota");
    EXPECT_EQ(readLine(), "Ala ma kota");
    EXPECT_EQ(con.row(3), "    Imię: Ala ma kota");
    EXPECT_EQ(con.cell(11, 3).attr, 14);  // the echo takes the current colours
    EXPECT_EQ(cursorRow(), 4);
    EXPECT_EQ(cursorColumn(), 1);
}

// Trace: Home then X gives "Xbcd" with the cursor on b; Right moves to c; Y gives "XbYd" with the
// cursor on d; three Lefts reach a; Z gives "ZbYd"; End then e appends.
TEST_F(LineInput, TypedCharactersReplaceTheOneUnderTheCursor) {
    con.pushKeys("abcd");
    con.pushScan(kHome);
    con.pushKeys("X");
    con.pushScan(kRight);
    con.pushKeys("Y");
    con.pushScan(kLeft);
    con.pushScan(kLeft);
    con.pushScan(kLeft);  // stays at the start
    con.pushKeys("Z");
    con.pushScan(kEnd);
    con.pushLine("e");
    EXPECT_EQ(readLine(), "ZbYde");
    EXPECT_EQ(con.row(1), "ZbYde");
}

// The second Right at the end does nothing, so c is appended rather than placed one cell further
// on.
TEST_F(LineInput, RightStopsAtTheLineEnd) {
    con.pushKeys("ab");
    con.pushScan(kRight);
    con.pushScan(kRight);
    con.pushLine("c");
    EXPECT_EQ(readLine(), "abc");
}

TEST_F(LineInput, EnterInTheMiddleReturnsTheWholeLineAndLeavesItOnScreen) {
    write("> ");
    con.pushKeys("hello");
    con.pushScan(kHome);
    con.pushKey(13);
    EXPECT_EQ(readLine(), "hello");
    EXPECT_EQ(con.row(1), "> hello");
    EXPECT_EQ(cursorRow(), 2);
}

// The 300 typed characters are cut to 254; on the second line, c replaces the first b and the d
// typed at the limit is dropped.
TEST_F(LineInput, KeepsAtMost254Characters) {
    con.pushLine(std::string(300, 'a'));
    EXPECT_EQ(readLine(), std::string(254, 'a'));
    // At the limit characters can still be replaced, but none is added.
    con.pushKeys(std::string(254, 'b'));
    con.pushScan(kHome);
    con.pushKeys("c");
    con.pushScan(kEnd);
    con.pushLine("d");
    EXPECT_EQ(readLine(), "c" + std::string(253, 'b'));
}

// With the cursor on d, neither key deletes anything; after End, each removes one character from
// the end and clears its cell, leaving "ab".
TEST_F(LineInput, BackspaceAndCtrlSDeleteOnlyAtTheLineEnd) {
    gotoXY(1, 2);
    con.pushKeys("abcd");
    con.pushScan(kLeft);
    con.pushKey(kBackspace);  // not at the end: nothing happens
    con.pushKey(kCtrlS);
    con.pushScan(kEnd);
    con.pushKey(kBackspace);
    con.pushKey(kCtrlS);
    con.pushKey(13);
    EXPECT_EQ(readLine(), "ab");
    EXPECT_EQ(con.row(2), "ab");
}

// The row stays "?x", so Backspace on an empty line never erases the prompt before it.
TEST_F(LineInput, BackspaceOnAnEmptyLineDoesNothing) {
    write("?");
    con.pushKey(kBackspace);
    con.pushLine("x");
    EXPECT_EQ(readLine(), "x");
    EXPECT_EQ(con.row(1), "?x");
}

// The screen is reset between runs so row 1 holds only that run's text; the clear works even with
// the cursor mid-line and keeps the prompt.
TEST_F(LineInput, EscAndCtrlYClearTheLineOnScreenToo) {
    for (unsigned char clearKey : {kEsc, kCtrlY}) {
        screen().reset();
        write("? ");
        con.pushKeys("hello");
        con.pushScan(kLeft);
        con.pushKey(clearKey);
        con.pushLine("hi");
        EXPECT_EQ(readLine(), "hi") << int(clearKey);
        EXPECT_EQ(con.row(1), "? hi") << int(clearKey);
    }
}

// pendingKeys being 0 shows the ignored keys are consumed, not left queued for a later read.
TEST_F(LineInput, OtherKeysWithoutACharacterAndControlKeysAreIgnored) {
    con.pushScan(kUp);  // its scan code "H" is not typed
    con.pushScan(83);   // Delete
    con.pushKey(9);     // Tab
    con.pushKey(1);
    con.pushLine("ok");
    EXPECT_EQ(readLine(), "ok");
    EXPECT_EQ(con.pendingKeys(), 0u);
}

// The window is 10 columns by 2 rows; "01234" fills columns 6 to 10 of row 2 and scrolls, so the
// line then starts on row 1 and Esc clears it from there, leaving q at column 6.
TEST_F(LineInput, ALongLineWrapsScrollsAndStaysEditable) {
    setWindow(1, 1, 10, 2);
    gotoXY(6, 2);
    con.pushKeys("0123456789AB");  // "01234" ends in the last cell and scrolls the window
    con.pushScan(kHome);
    con.pushKeys("Z");
    con.pushKey(kEsc);
    con.pushKeys("q");
    con.pushScan(kEnd);
    con.pushKey(13);
    EXPECT_EQ(readLine(), "q");
    EXPECT_EQ(con.row(1), "     q");
    EXPECT_EQ(con.row(2), "");
}

// After the scroll, Z has to land on row 1, column 6, where 0 now is; Enter on the last row
// scrolls again, pushing that row out and leaving the wrapped tail on row 1.
TEST_F(LineInput, EditingAfterAScrollLandsOnTheRightCells) {
    setWindow(1, 1, 10, 2);
    gotoXY(6, 2);
    con.pushKeys("0123456789AB");
    con.pushScan(kHome);
    con.pushKeys("Z");
    con.pushScan(kEnd);
    con.pushKey(13);
    EXPECT_EQ(readLine(), "Z123456789AB");
    // The line end scrolled once more.
    EXPECT_EQ(con.row(1), "56789AB");
    EXPECT_EQ(con.row(2), "");
    EXPECT_EQ(cursorRow(), 2);
}

// An empty line gives '\r'; otherwise only the first character is returned.
TEST_F(LineInput, ReadCharTakesTheFirstCharacterOrCarriageReturn) {
    con.pushLine("");
    EXPECT_EQ(readChar(), '\r');
    con.pushLine("tak");
    EXPECT_EQ(readChar(), 't');
}

TEST_F(LineInput, ReadShortStringKeepsTheFirstCharacters) {
    ShortString<4> s{};
    con.pushLine("12345");
    readShortString(s);
    EXPECT_EQ(s, "1234");
}

// v starts at 99 in every row, so the table checks that parseNumber writes the value on success
// and sets 0 on any refusal, including overflow by one past either end of long long.
TEST(ParseNumber, DecimalWholeNumbersWithOptionalSignAndLeadingBlanks) {
    const struct {
        const char* text;
        bool ok;
        long long value;
    } cases[] = {
        {"42", true, 42},
        {"  -7", true, -7},
        {"\t+5", true, 5},
        {"007", true, 7},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"-9223372036854775808", true, LLONG_MIN},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"12 ", false, 0},
        {"1 2", false, 0},
        {"abc", false, 0},
        {"--1", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        long long v = 99;
        EXPECT_EQ(parseNumber(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
}

// Each readLine moves the cursor down a row, so two reads from row 1 end on row 3, even though the
// second number is refused.
TEST_F(LineInput, ReadNumberReadsALine) {
    long long v = 0;
    con.pushLine(" 145");
    EXPECT_TRUE(readNumber(v));
    EXPECT_EQ(v, 145);
    con.pushLine("dużo");
    EXPECT_FALSE(readNumber(v));
    EXPECT_EQ(cursorRow(), 3);
}
