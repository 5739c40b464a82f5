/*
 * Tests the quiz-screen drawing helpers against the console's screen model. SetUp clears the game
 * state and the screen and sets up two human players with known names, points and last picks. Each
 * test then calls a helper and reads back text, colour attributes, window bounds, the cursor, and
 * the delays and tones the ScriptedConsole recorded. Cases that first fill the screen with 'x' use
 * it to see which cells a drawing leaves alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/screen_helpers.h"
#include "tests/shell/screen_text.h"

namespace {

class ScreenHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();
        KATEGORIANAZWA = "Uczeni i wynalazcy";
        RUNDA = 7;
        MAXTUR = 30;
        LICZBAGRACZY = 2;
        GRACZ[1].IMIE = "Ala";
        GRACZ[1].PUNKTY = 120;
        GRACZ[1].OSTATNI = "Osoba A";
        GRACZ[2].IMIE = "Ola";
        GRACZ[2].PUNKTY = 95;
        GRACZ[2].OSTATNI = "Osoba B";
    }
    ScriptedConsole con;
};

// Panel 1 occupies columns 1..20 and panel 2 columns 61..80.
std::string leftPanel(int y) { return screenText(1, y, 20); }
std::string rightPanel(int y) { return screenText(61, y, 20); }

}  // namespace

// Attribute 0x70 is background 7 with foreground 0, while 0x17 and 0x27 are backgrounds 1 and 2
// with foreground 7. The two panels run from row 3 to row 15.
TEST_F(ScreenHelpers, QuizFrameWithTwoHumanPlayers) {
    fillScreen('x', 5);
    OKNA();
    EXPECT_EQ(con.row(1), "  kategoria : Uczeni i wynalazcy        runda : 7/30");
    EXPECT_EQ(screen().at(1, 1).attr, 0x70);
    EXPECT_EQ(screen().at(80, 1).attr, 0x70);

    // Without computer players panel 1 has no level line; panel 2 keeps an empty one.
    const std::vector<std::string> left = {"gracz[1] Ala", "punkty : 120", "Osoba A", ""};
    const std::vector<std::string> right = {"gracz[2] Ola", "", "punkty : 95", "Osoba B", ""};
    for (std::size_t k = 0; k < left.size(); ++k) EXPECT_EQ(leftPanel(3 + static_cast<int>(k)), left[k]);
    for (std::size_t k = 0; k < right.size(); ++k) EXPECT_EQ(rightPanel(3 + static_cast<int>(k)), right[k]);
    for (int y = 3; y <= 15; ++y) {
        EXPECT_EQ(screen().at(1, y).attr, 0x17);
        EXPECT_EQ(screen().at(20, y).attr, 0x17);
        EXPECT_EQ(screen().at(61, y).attr, 0x27);
        EXPECT_EQ(screen().at(80, y).attr, 0x27);
    }
    // Only panels 1 and 2: the edges below them and the middle keep what was there.
    for (int y = 16; y <= 41; ++y) {
        EXPECT_EQ(leftPanel(y), std::string(20, 'x'));
        EXPECT_EQ(backgroundAt(1, y), 5);
        EXPECT_EQ(backgroundAt(80, y), 5);
    }
    EXPECT_EQ(screen().at(30, 10).ch, 'x');
    // The last panel drawn stays the current window.
    EXPECT_EQ(screen().winX1(), 61);
    EXPECT_EQ(screen().winY1(), 3);
    EXPECT_EQ(screen().winY2(), 15);
}

// The panels sit in a grid at columns 1 and 61 and rows 3, 16 and 29, each 20 by 13 cells with the
// player's number as background. The level line at row y+1 comes from CCK (1 to 4 for players 3 to
// 6) and stays empty for the humans.
TEST_F(ScreenHelpers, QuizFrameWithComputerPlayersShowsTheirLevels) {
    LICZBAGRACZY = 6;
    LGK = 4;
    const char* names[] = {"", "", "", "Trzeci", "Czwarty", "Piąty", "Szósty"};
    for (int n = 3; n <= 6; ++n) {
        GRACZ[n].IMIE = cp852::fromUtf8(names[n]);
        GRACZ[n].CCK = static_cast<BYTE>(n - 2);
    }
    OKNA();
    struct Panel {
        int x, y, background;
        const char* label;
        const char* level;
    };
    const Panel panels[] = {
        {1, 3, 1, "gracz[1] Ala", ""},
        {61, 3, 2, "gracz[2] Ola", ""},
        {1, 16, 3, "gracz[3] Trzeci", "zielony"},
        {61, 16, 4, "gracz[4] Czwarty", "nowicjusz"},
        {1, 29, 5, "gracz[5] Piąty", "zaawansowany"},
        {61, 29, 6, "gracz[6] Szósty", "expert"},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.label);
        EXPECT_EQ(screenText(p.x, p.y, 20), p.label);
        EXPECT_EQ(screenText(p.x, p.y + 1, 20), p.level);
        EXPECT_EQ(screenText(p.x, p.y + 2, 20).substr(0, 9), "punkty : ");
        EXPECT_EQ(backgroundAt(p.x, p.y), p.background);
        EXPECT_EQ(backgroundAt(p.x + 19, p.y + 12), p.background);
        EXPECT_EQ(foregroundAt(p.x, p.y), 7);
    }
    EXPECT_EQ(screen().winX1(), 61);
    EXPECT_EQ(screen().winY1(), 29);
}

// "gracz[1] " takes 9 of the 20 columns, leaving 11, so the name's last two characters go to row
// 4. The 24-character pick splits 20 + 4.
TEST_F(ScreenHelpers, LongNamesAndPicksWrapInsideThePanel) {
    GRACZ[1].IMIE = "Maksymilianek";  // 13 characters: two more than the label leaves room for
    GRACZ[1].OSTATNI = "Bardzo Długie Imię Osoby"_cp;
    OKNA();
    EXPECT_EQ(leftPanel(3), "gracz[1] Maksymilian");
    EXPECT_EQ(leftPanel(4), "ek");
    EXPECT_EQ(leftPanel(5), "punkty : 120");
    EXPECT_EQ(leftPanel(6), "Bardzo Długie Imię O");
    EXPECT_EQ(leftPanel(7), "soby");
    EXPECT_EQ(screenText(21, 3, 40), "");  // nothing spills out of the panel
}

// Text exactly as wide as the panel goes straight on to the next line with no blank row. The right
// panel's empty row 4 is its level line, not a wrap.
TEST_F(ScreenHelpers, LinesThatFillTheWholePanelWidthLeaveNoEmptyRow) {
    GRACZ[1].IMIE = "Maksymilian";           // 11 characters: the label fills the 20 columns
    GRACZ[1].OSTATNI = "Karol Wielki Młodszy"_cp;  // 20 characters
    GRACZ[2].IMIE = "Maksymilia";            // 10 characters
    OKNA();
    EXPECT_EQ(leftPanel(3), "gracz[1] Maksymilian");
    EXPECT_EQ(leftPanel(4), "punkty : 120");
    EXPECT_EQ(leftPanel(5), "Karol Wielki Młodszy");
    EXPECT_EQ(leftPanel(6), "");
    EXPECT_EQ(rightPanel(3), "gracz[2] Maksymilia");
    EXPECT_EQ(rightPanel(4), "");
    EXPECT_EQ(rightPanel(5), "punkty : 95");
}

// OKNOG(3) makes a window of columns 22..59 and rows 5..23 cleared in background 3, and the cells
// just outside still show 'x'. OKIENKO draws a dashed row 44 and blanks rows 45..50 in background
// 0, leaving row 43 alone.
TEST_F(ScreenHelpers, CentreWindowAndMessageStrip) {
    fillScreen('x', 5);
    OKNOG(3);
    EXPECT_EQ(screen().winX1(), 22);
    EXPECT_EQ(screen().winY1(), 5);
    EXPECT_EQ(screen().winX2(), 59);
    EXPECT_EQ(screen().winY2(), 23);
    EXPECT_EQ(screenText(22, 5, 38), "");
    EXPECT_EQ(backgroundAt(22, 5), 3);
    EXPECT_EQ(backgroundAt(59, 23), 3);
    EXPECT_EQ(screen().at(21, 5).ch, 'x');
    EXPECT_EQ(screen().at(60, 23).ch, 'x');

    OKIENKO();
    EXPECT_EQ(con.row(44), std::string(80, '-'));
    for (int y = 45; y <= 50; ++y) EXPECT_EQ(con.row(y), "");
    EXPECT_EQ(backgroundAt(1, 50), 0);
    EXPECT_EQ(cursorRow(), 2);
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(screen().at(1, 43).ch, 'x');
}

// With sound on, each character takes 18 ms: a 110 tone for 8 ms, then 10 ms of silence, so "abc"
// costs 54 ms. With sound off the same 18 ms per character passes without tones, and an empty line
// only moves the cursor.
TEST_F(ScreenHelpers, TypewriterClicksOnlyWithSound) {
    setWindow(1, 1, 80, 50);
    DZWIEK = 1;
    WRITELND("abc");
    EXPECT_EQ(con.row(1), "abc");
    EXPECT_EQ(cursorRow(), 2);
    EXPECT_EQ(con.totalDelayMs(), 54u);
    const std::vector<ToneEvent> clicks = {{0, 110, true},  {8, 0, false},  {18, 110, true},
                                           {26, 0, false}, {36, 110, true}, {44, 0, false}};
    EXPECT_EQ(con.tones(), clicks);

    DZWIEK = 0;
    WRITELND("de");
    EXPECT_EQ(con.row(2), "de");
    EXPECT_EQ(con.totalDelayMs(), 54u + 36u);
    EXPECT_EQ(con.tones().size(), 6u);

    WRITELND("");
    EXPECT_EQ(cursorRow(), 4);
    EXPECT_EQ(con.totalDelayMs(), 90u);
}

// CZYSCEKR(10) spends 10 ms on each of the 50 rows, 500 ms in all. CZYSCEKR2(7, 5, 6) stripes odd
// rows with 5 and even rows with 6, leaves background 6 current, and takes 175 ms, which is 25 ×
// 7: one step for every two rows.
TEST_F(ScreenHelpers, WipesScrollBlankOrStripedRowsIn) {
    fillScreen('x', 2);
    textBackground(3);
    CZYSCEKR(10);
    for (int y = 1; y <= 50; ++y) {
        EXPECT_EQ(con.row(y), "");
        EXPECT_EQ(backgroundAt(40, y), 3);
    }
    EXPECT_EQ(con.totalDelayMs(), 500u);
    EXPECT_EQ(cursorRow(), 50);

    fillScreen('x', 2);
    CZYSCEKR2(7, 5, 6);
    for (int y = 1; y <= 50; ++y) {
        EXPECT_EQ(con.row(y), "");
        EXPECT_EQ(backgroundAt(1, y), y % 2 ? 5 : 6);
        EXPECT_EQ(backgroundAt(80, y), y % 2 ? 5 : 6);
    }
    EXPECT_EQ((screen().attribute() >> 4) & 7, 6);
    EXPECT_EQ(con.totalDelayMs(), 500u + 175u);
}

// The window holds rows 35..50 with the cursor on its row 3. The wipe blanks the whole window,
// leaves row 34 as it was, and takes 600 ms: fifty steps of 12 ms, as on the full screen.
TEST_F(ScreenHelpers, WipeInASmallWindowStartsAtTheCursor) {
    fillScreen('x', 2);
    setWindow(1, 35, 80, 50);
    textBackground(1);
    gotoXY(1, 3);
    CZYSCEKR(12);
    for (int y = 35; y <= 50; ++y) EXPECT_EQ(con.row(y), "");
    EXPECT_EQ(screen().at(1, 34).ch, 'x');
    EXPECT_EQ(con.totalDelayMs(), 600u);
}
