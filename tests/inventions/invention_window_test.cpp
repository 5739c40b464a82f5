/*
 * Drives the inventions screen through visit() and checks both the player's fifteen invention
 * slots and what was drawn: text by position, foreground and background colours, and the draw log
 * for a player with CCK set. A first visit fills the slots from kCatalogue, starting after
 * OSTWYNALAZEK, and sets FIRSTTIMEW; later visits draw the slots as they stand. Each row's colour
 * depends on comparing its eight costs with eight balances, so the helpers build a slot and a set
 * of balances that match column by column.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "inventions/invention_catalogue.h"
#include "inventions/invention_window.h"
#include "shell/game_state.h"
#include "tests/inventions/invention_screen.h"
#include "tests/shell/screen_text.h"

namespace {

// Row 1 must match exactly; con.row() cuts trailing blanks, so the header string ends at the "$"
// column.
const std::string kHeader = "------------------------------------    UiW  FS   PPiW PR   Odkr Prz  Aip  $";
// The separator rows 3 and 31 hold 36 dashes and then blanks, which row() cuts.
const std::string kDashes(36, '-');
// Compared from column 2 over 78 cells on row 35, inside the magenta panel.
const std::string kPrompt = "Jaki wynalazek wybierasz ? (1-15,1-9,q,w,e,r,t,y,   Enter,0 - wyjście";

// The cost columns' screen columns in the order UiW FS PPiW PR Odkr Prz Aip $.
constexpr int kCostColumns[] = {41, 46, 51, 56, 61, 66, 71, 76};

// A slot with eight different costs, so that a cost shown or compared in the wrong column shows.
TWYNALAZEK slotWithEightCosts() {
    // Value-initialised, so every field not set below is zero. NAZWAW is indexed from 1; its three
    // leading blanks leave room for the '+' and '*' marks at positions 1 and 2.
    TWYNALAZEK w{};
    w.NAZWAW = "   Próba"_cp;
    // The costs run from 11 to 18 in the order of kCostColumns, so each column shows its own
    // number (for example column 41 shows 11 and column 76 shows 18).
    w.KUIW = 11;
    w.KFS = 12;
    w.KPPIW = 13;
    w.KPR = 14;
    w.KODKR = 15;
    w.KPRZ = 16;
    w.KAIP = 17;
    w.KZLOTO = 18;
    w.BROZWOJ = 1;
    return w;
}

// Each balance with the amount of its cost in slotWithEightCosts().
void giveExactBalances(DANEGRACZA& g) {
    // Equality is the boundary case: the colour test shows that a row is white when every balance
    // equals its cost.
    g.NAUKA = 11;
    g.FILOZOFIA = 12;
    g.WOJSKO = 13;
    g.RELIGIA = 14;
    g.ODKRYCIA = 15;
    g.ROZWOJ = 16;
    g.KULTURA = 17;
    g.ZLOTO = 18;
}

using InventionWindow = InventionScreenTest;

}  // namespace

// The dots left by fillScreen reveal which rows the frame clears and which it leaves alone.
TEST_F(InventionWindow, FirstVisitWithNothingShowsInventionsOneToFifteenOnTheFrame) {
    fillScreen('.', 0);
    EXPECT_FALSE(visit({}));  // waits at the prompt
    const DANEGRACZA& g = GRACZ[1];
    EXPECT_EQ(g.FIRSTTIMEW, 1);
    // Each slot holds at most the first 35 characters of its catalogue name.
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(g.TWYNALAZKOW[k].NAZWAW.view(), kCatalogue[k].NAZWAW.substr(0, 35)) << k;

    EXPECT_EQ(con.row(1), kHeader);
    // Slot k is drawn on row 2k, so slot 3 is on row 6, Q (slot 10) on row 20 and Y (slot 15) on
    // row 30; the name starts at column 4.
    EXPECT_EQ(screenText(1, 2, 33), "1>    Budowa schronienia z gałęzi");
    EXPECT_EQ(screenText(41, 2, 4), "4");
    // Only the UiW cost of slot 1 is non-zero, so the other seven columns show 0.
    for (int c = 1; c < 8; ++c) EXPECT_EQ(screenText(kCostColumns[c], 2, 4), "0") << kCostColumns[c];
    EXPECT_EQ(con.row(3), kDashes);
    EXPECT_EQ(screenText(1, 6, 38), "3>  * Życie w gromadzie");
    EXPECT_EQ(screenText(41, 6, 4), "3");
    EXPECT_EQ(screenText(46, 6, 4), "1");
    EXPECT_EQ(screenText(1, 20, 3), "Q>");
    EXPECT_EQ(screenText(1, 30, 3), "Y>");
    EXPECT_EQ(con.row(31), kDashes);
    // Nothing affordable: names and costs dark grey on blue; labels light grey.
    EXPECT_EQ(foregroundAt(4, 2), 8);
    EXPECT_EQ(foregroundAt(41, 2), 8);
    EXPECT_EQ(backgroundAt(4, 2), 1);
    EXPECT_EQ(foregroundAt(1, 2), 7);
    // Row 33 is the row below the last slot row, so it is tested for the table's blue as well.
    EXPECT_EQ(backgroundAt(1, 33), 1);

    // The balance strip on cyan.
    EXPECT_EQ(screenText(3, 32, 16), "pkt UiW  : 0.000");
    EXPECT_EQ(screenText(28, 32, 16), "pkt FS   : 0.000");
    EXPECT_EQ(screenText(53, 32, 16), "pkt PPiW : 0.000");
    EXPECT_EQ(screenText(3, 33, 16), "pkt PR   : 0.000");
    EXPECT_EQ(screenText(28, 33, 16), "pkt Odkr : 0.000");
    EXPECT_EQ(screenText(53, 33, 16), "pkt Prz  : 0.000");
    EXPECT_EQ(screenText(3, 34, 16), "pkt AiP  : 0.000");
    EXPECT_EQ(screenText(28, 34, 16), "budżet   : 0.000");
    EXPECT_EQ(backgroundAt(2, 32), 3);
    EXPECT_EQ(backgroundAt(79, 34), 3);
    EXPECT_EQ(foregroundAt(3, 32), 7);
    // Beside the strip columns 1 and 80 keep the table's blue, and row 34 the first clearing's colours.
    EXPECT_EQ(backgroundAt(1, 32), 1);
    EXPECT_EQ(backgroundAt(80, 32), 1);
    EXPECT_EQ(backgroundAt(80, 33), 1);
    // At column 80, rows 32 and 33 keep the table's blue, while row 34 keeps the colour from the
    // first clearing.
    EXPECT_EQ(backgroundAt(80, 34), 0);

    // The purchase panel on magenta.
    EXPECT_EQ(screenText(2, 35, 78), kPrompt);
    EXPECT_EQ(backgroundAt(2, 35), 5);
    EXPECT_EQ(backgroundAt(79, 42), 5);
    // The panel's magenta starts at column 2, so column 1 keeps the cleared background.
    EXPECT_EQ(backgroundAt(1, 40), 0);

    // The frame clears rows 1 to 45 and leaves the rows below them.
    for (int y = 34; y <= 42; ++y) {
        EXPECT_EQ(con.cell(1, y).ch, ' ') << y;
        EXPECT_EQ(con.cell(80, y).ch, ' ') << y;
    }
    // Rows 43 to 45 were cleared to blanks, and once trailing blanks are cut they compare equal to
    // the empty string.
    for (int y = 43; y <= 45; ++y) EXPECT_EQ(con.row(y), "") << y;
    for (int y = 46; y <= 49; ++y) EXPECT_EQ(con.row(y), std::string(80, '.')) << y;
}

// 9.9996 shown with three decimals rounds to 10.000. The 21-character UiW entry ends before column
// 28, so the FS label still starts there.
TEST_F(InventionWindow, WideBalancesAreWrittenInFullAndTheNextLabelKeepsItsPlace) {
    GRACZ[1].NAUKA = 123456.78;
    GRACZ[1].FILOZOFIA = 9.9996;
    GRACZ[1].ZLOTO = -2.5;
    visit({});
    EXPECT_EQ(screenText(3, 32, 25), "pkt UiW  : 123456.780");
    EXPECT_EQ(screenText(28, 32, 17), "pkt FS   : 10.000");
    EXPECT_EQ(screenText(28, 34, 17), "budżet   : -2.500");
}

TEST_F(InventionWindow, RowIsWhiteWhenEveryBalanceCoversItsCostAndDarkWhenOneFallsShort) {
    DANEGRACZA& g = GRACZ[1];
    g.FIRSTTIMEW = 1;
    g.TWYNALAZKOW[1] = slotWithEightCosts();
    giveExactBalances(g);
    visit({});
    EXPECT_EQ(foregroundAt(4, 2), 15);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(screenText(kCostColumns[c], 2, 4), std::to_string(11 + c));
        EXPECT_EQ(foregroundAt(kCostColumns[c], 2), 15);
    }
    // Member pointers let one loop shorten each balance in turn by 0.01, so each of the eight
    // comparisons is shown to count on its own.
    double DANEGRACZA::*const balances[] = {&DANEGRACZA::NAUKA,    &DANEGRACZA::FILOZOFIA, &DANEGRACZA::WOJSKO,
                                            &DANEGRACZA::RELIGIA,  &DANEGRACZA::ODKRYCIA,  &DANEGRACZA::ROZWOJ,
                                            &DANEGRACZA::KULTURA,  &DANEGRACZA::ZLOTO};
    for (double DANEGRACZA::*balance : balances) {
        giveExactBalances(g);
        g.*balance -= 0.01;
        visit({});
        // The streamed value is the cost of the short column, 11 plus the balance's index.
        EXPECT_EQ(foregroundAt(4, 2), 8) << 11 + (&balance - balances);
        EXPECT_EQ(foregroundAt(41, 2), 8);
    }
}

// A '+' at position 1 of the name marks the slot as bought. Slot 3 has the same costs without the
// mark, so it shows how the colour goes from dark to white while slot 2 stays light grey.
TEST_F(InventionWindow, BoughtRowIsLightGreyWhateverTheBalances) {
    DANEGRACZA& g = GRACZ[1];
    g.FIRSTTIMEW = 1;
    g.TWYNALAZKOW[2] = slotWithEightCosts();
    g.TWYNALAZKOW[2].NAZWAW[1] = '+';
    g.TWYNALAZKOW[3] = slotWithEightCosts();
    visit({});
    EXPECT_EQ(screenText(4, 4, 35), "+  Próba");
    EXPECT_EQ(foregroundAt(4, 4), 7);
    EXPECT_EQ(foregroundAt(41, 4), 7);
    EXPECT_EQ(foregroundAt(4, 6), 8);
    giveExactBalances(g);
    visit({});
    EXPECT_EQ(foregroundAt(4, 4), 7);
    EXPECT_EQ(foregroundAt(4, 6), 15);
}

// The first visit sets FIRSTTIMEW, so the second visit draws the edited slot 5 and leaves slot 1
// filled from the catalogue.
TEST_F(InventionWindow, SecondVisitShowsTheWindowAsItStandsWithoutTheCatalogue) {
    DANEGRACZA& g = GRACZ[1];
    visit({});
    g.TWYNALAZKOW[5].NAZWAW = "+  Zmieniony";
    g.OSTWYNALAZEK = 500;  // not consulted while the window is current
    visit({});
    EXPECT_EQ(g.TWYNALAZKOW[1].NAZWAW.view(), "   Budowa schronienia z gałęzi"_cp);
    EXPECT_EQ(screenText(4, 10, 35), "+  Zmieniony");
}

// With CCK set, the visit returns without reading input, leaves the screen byte for byte as it
// was, and takes exactly one draw below 16, which is scripted to 0.
TEST_F(InventionWindow, ComputerVisitFillsTheWindowAndDrawsNothing) {
    GRACZ[1].CCK = 3;
    GRACZ[1].OSTWYNALAZEK = 37;
    fillScreen('.', 2);
    const std::string before = screen().dump();
    startDrawLog();
    scriptRandomOutputs({0});
    EXPECT_TRUE(visit({}));
    EXPECT_EQ(takeDrawLog(), (std::vector<DrawRecord>{{DrawRecord::Below32, 16}}));
    EXPECT_EQ(screen().dump(), before);
    EXPECT_EQ(GRACZ[1].FIRSTTIMEW, 1);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(GRACZ[1].TWYNALAZKOW[k].NAZWAW.view(), kCatalogue[37 + k].NAZWAW.substr(0, 35)) << k;
    // After no. 37 the next main entry, no. 52, is the fifteenth.
    EXPECT_EQ(GRACZ[1].TWYNALAZKOW[15].NAZWAW[2], '*');
    for (int k = 1; k < 15; ++k) EXPECT_EQ(GRACZ[1].TWYNALAZKOW[k].NAZWAW[2], ' ') << k;
}

// Starting after 1058, slot 9 gets entry 1067, the last one that is filled. Slots 10 to 15 are
// zeroed, which also wipes the data placed in slot 12 beforehand.
TEST_F(InventionWindow, SlotsPastTheCatalogueAreEmptyAndDrawnBlank) {
    DANEGRACZA& g = GRACZ[1];
    g.OSTWYNALAZEK = 1058;
    g.TWYNALAZKOW[12].NAZWAW = "   stary";
    g.TWYNALAZKOW[12].KUIW = 7;
    visit({});
    EXPECT_EQ(g.TWYNALAZKOW[9].NAZWAW.view(), " *  Wynalazek przyszłości"_cp);
    const TWYNALAZEK empty{};
    for (int k = 10; k <= 15; ++k) {
        // The whole struct is compared byte for byte with a value-initialised one, so any field
        // left behind would show.
        EXPECT_EQ(std::memcmp(&g.TWYNALAZKOW[k], &empty, sizeof empty), 0) << k;
        // An empty slot's row shows only its key label, for example "Q>" on row 20 for slot 10.
        EXPECT_EQ(con.row(2 * k), std::string(1, "QWERTY"[k - 10]) + ">") << k;
    }
    EXPECT_EQ(screenText(4, 18, 35), " *  Wynalazek przyszłości");
}
