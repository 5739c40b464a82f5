/*
 * Tests the building catalogue browser (OPISBUDYNKOWMAIN) and the construction help menu
 * (POMOCBUDOWANIE) by queueing typed answers on a ScriptedConsole and then reading back the text
 * and colours left on the screen. Both functions loop on reading answers, and the tests rely on
 * ScriptExhausted being thrown once the queued answers run out. That exception stops the loop with
 * the last page still drawn for inspection. A call that returns normally instead means an answer
 * made it leave, and pendingKeys() of zero confirms it consumed exactly the answers queued.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/cp852.h"
#include "console/scripted_platform.h"
#include "construction/building_catalogue.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"

namespace {

// Fixture for the catalogue tests; game state is reset before and after every test, so globals
// changed by one test never leak into the next.
class CatalogueBrowser : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }

    // The page number the browser shows, read from its footer.
    std::string pageShown() { return screenText(36, 45, 10); }
    // Reads the header of the first entry on the shown page, which names the page as reliably as
    // its number.
    std::string firstHeaderShown() { return screenText(2, 2, 24); }

    // Each test queues its answers here with pushLine; a read with nothing queued ends the call
    // with ScriptExhausted.
    ScriptedConsole console;
};

// The screen is first filled with '#' on background 0, so any cell the browser does not draw keeps
// its '#' and betrays where the drawing stops.
TEST_F(CatalogueBrowser, FirstPageLayoutAndColours) {
    fillScreen('#', 0);
    // With no answers queued, the first read throws and page 0 stays on screen.
    EXPECT_THROW(OPISBUDYNKOWMAIN(), ScriptExhausted);
    EXPECT_EQ(screenText(2, 2, 78), "Osada                   skrót: osa     koszt: 25    p.m.: 0   limit: 1");
    EXPECT_EQ(screenText(2, 7, 78), "");  // the blank row after an entry
    EXPECT_EQ(screenText(2, 8, 78), "Totem                   skrót: tot      koszt: 5       p.m.: 0  limit: ?");
    EXPECT_EQ(screenText(2, 26, 78), "Tartak                  skrót: tar      koszt: 50      p.m.: 1  limit: ?");
    EXPECT_EQ(screenText(2, 27, 78), "Tartaki to zaawansowana forma pozyskiwania drewna.Tartak zużywa rocznie");
    EXPECT_EQ(screenText(2, 30, 78), "");  // the fourth description line of the sawmill is empty
    EXPECT_EQ(screenText(2, 38, 24), "Skup grzybów");  // entry 7 ends page 0
    EXPECT_EQ(screenText(2, 43, 78), "");
    EXPECT_EQ(screenText(2, 44, 78), "");
    EXPECT_EQ(screenText(2, 45, 78), "                                  str: 0");
    EXPECT_EQ(screenText(2, 46, 78),
              "p.m. -potrzebny wolny obszar do budowy  limit -ile można wybudować(?-no limit)");
    // The legend fills the whole row, so the cursor wraps and the last line comes one row lower.
    EXPECT_EQ(screenText(2, 47, 78), "");
    EXPECT_EQ(screenText(2, 48, 78),
              "  /exi/,/q/- wyjście    /enter/- dalej    /wpisz skrót budowli by wyszukać/");
    // Headers use colour 14 on background 1, the page number colour 6, the legend colour 8 and the
    // key line colour 15.
    EXPECT_EQ(foregroundAt(2, 2), 14);
    EXPECT_EQ(backgroundAt(2, 2), 1);
    EXPECT_EQ(foregroundAt(36, 45), 6);
    EXPECT_EQ(foregroundAt(2, 46), 8);
    EXPECT_EQ(foregroundAt(4, 48), 15);
    EXPECT_EQ(backgroundAt(79, 49), 1);
    // Row 1, column 80 and row 50 keep their '#', while (79,49) has background 1: only the inner
    // window from (2,2) to (79,49) is cleared and drawn.
    EXPECT_EQ(screenText(1, 1, 80), std::string(80, '#'));
    EXPECT_EQ(screenText(80, 20, 1), "#");
    EXPECT_EQ(screenText(1, 50, 79), std::string(79, '#'));
}

// Each entry takes six rows, a header and then five more ending in a blank, so entry e starts on
// row 2+6e; entry 6, the seventh, starts on row 38 and its blank row is 43.
TEST_F(CatalogueBrowser, PageZeroHoldsSevenEntriesAndEndsOnTheSeventh) {
    EXPECT_THROW(OPISBUDYNKOWMAIN(), ScriptExhausted);
    const char* const starts[] = {"Osada", "Totem", "Wypalanie lasu", "Posadź las", "Tartak", "Spichlerz",
                                  "Skup grzybów"};
    for (int e = 0; e < 7; ++e) EXPECT_EQ(screenText(2, 2 + 6 * e, 24), starts[e]) << e;
    for (int e = 0; e < 7; ++e) EXPECT_EQ(screenText(2, 7 + 6 * e, 78), "") << e;
}

// Matching ignores case and uses only the first three characters of the answer; an unknown or
// shorter abbreviation leaves the current page showing.
TEST_F(CatalogueBrowser, AnAbbreviationJumpsToThePageOfItsFirstEntry) {
    struct Case { const char* answer; const char* page; const char* firstHeader; };
    const Case cases[] = {
        {"spi", "str: 0", "Osada"},
        {"SPI", "str: 0", "Osada"},
        {"Spi", "str: 0", "Osada"},
        {"elj", "str: 18", "Elek.wiatrowa morska"},  // entry 129 at line 641
        {"kom", "str: 6", "Ferma strusi"},           // the copper mine, entry 48
        {"pla", "str: 3", "Port"},                // the cocoa plantation, entry 23
        {"akw", "str: 9", "Kuźnia"},                   // entry 65, not the second aqueduct
        {"rem", "str: 19", "Zamek"},
        {"kmp", "str: 1", "Skup przypraw"},           // not in the catalogue: the page stays
        {"plc", "str: 1", "Skup przypraw"},
        {"tab", "str: 1", "Skup przypraw"},
        {"e", "str: 1", "Skup przypraw"},
        {"sp", "str: 1", "Skup przypraw"},
        {"xyz", "str: 1", "Skup przypraw"},
        {"spichlerz", "str: 0", "Osada"},  // cut to three characters
    };
    for (const Case& c : cases) {
        // A fresh call starts on page 0, so one Enter moves to page 1 ("Skup przypraw" first); an
        // answer that matches nothing therefore shows as "str: 1" rather than page 0.
        console.pushLine("");  // page 1 first, so that a page that stays shows
        console.pushLine(c.answer);
        EXPECT_THROW(OPISBUDYNKOWMAIN(), ScriptExhausted) << c.answer;
        EXPECT_EQ(pageShown(), c.page) << c.answer;
        EXPECT_EQ(screenText(2, 2, 24), c.firstHeader) << c.answer;
    }
}

// Nineteen Enters take a fresh call from page 0 to the last page, 19.
TEST_F(CatalogueBrowser, EnterPagesOnAndWrapsAfterPageNineteen) {
    for (int k = 0; k < 19; ++k) console.pushLine("");
    EXPECT_THROW(OPISBUDYNKOWMAIN(), ScriptExhausted);
    EXPECT_EQ(pageShown(), "str: 19");
    EXPECT_EQ(firstHeaderShown(), "Zamek");
    EXPECT_EQ(screenText(2, 38, 24), "Remiza");  // entry 140, the last

    // From page 0, nineteen Enters reach page 19 and the twentieth wraps back to page 0.
    for (int k = 0; k < 20; ++k) console.pushLine("");
    EXPECT_THROW(OPISBUDYNKOWMAIN(), ScriptExhausted);
    EXPECT_EQ(pageShown(), "str: 0");
    EXPECT_EQ(firstHeaderShown(), "Osada");
}

// An answer leaves when its first three characters are "exi" in any case or when its first
// character is q or Q, so "qwerty" leaves but " q" and "ex" do not.
TEST_F(CatalogueBrowser, ExitAndQLeaveOtherAnswersDoNot) {
    for (const char* answer : {"exit", "EXI", "eXit", "q", "Q", "quit", "qwerty"}) {
        console.pushLine(answer);
        OPISBUDYNKOWMAIN();
        EXPECT_EQ(console.pendingKeys(), 0u) << answer;
    }
    for (const char* answer : {"", "e", "ex", " q", "wyjście"}) {
        console.pushLine(answer);
        EXPECT_THROW(OPISBUDYNKOWMAIN(), ScriptExhausted) << answer;
    }
}

// Adds checks for the help menu's text and for the frame: background 7 around the edge, background
// 1 inside.
class ConstructionHelp : public CatalogueBrowser {
protected:
    void expectMenu() {
        EXPECT_EQ(screenText(2, 2, 78), "");
        EXPECT_EQ(screenText(2, 3, 78), "");
        EXPECT_EQ(screenText(2, 4, 78), "    1> Jak budować/likwidować struktury w regionach.");
        EXPECT_EQ(screenText(2, 5, 78), "    2> Opis budowli.");
        EXPECT_EQ(screenText(2, 6, 78), "    q> Wyjście");
        EXPECT_EQ(foregroundAt(6, 4), 15);
        EXPECT_EQ(backgroundAt(6, 4), 1);
        EXPECT_EQ(screenText(2, 8, 78), "");
    }
    void expectFrame() {
        EXPECT_EQ(backgroundAt(1, 1), 7);
        EXPECT_EQ(backgroundAt(80, 50), 7);
        EXPECT_EQ(backgroundAt(1, 25), 7);
        EXPECT_EQ(backgroundAt(2, 2), 1);
        EXPECT_EQ(backgroundAt(79, 49), 1);
    }
};

// Any answer that does not begin with 1, 2 or q redraws the menu and reads again; " q" fails
// because of its leading space.
TEST_F(ConstructionHelp, MenuInItsFrameAndAnyOtherAnswerDrawsItAgain) {
    EXPECT_THROW(POMOCBUDOWANIE(), ScriptExhausted);
    expectFrame();
    expectMenu();
    EXPECT_EQ(screenText(2, 7, 78), "");
    for (const char* answer : {"", "3", "x", "Koniec", " q"}) {
        console.pushLine(answer);
        EXPECT_THROW(POMOCBUDOWANIE(), ScriptExhausted) << answer;
        expectMenu();
    }
}

// After leaving with q, the window is still the inner one: a clear with background 4 colours (2,2)
// to (79,49) and leaves the frame cells at 7.
TEST_F(ConstructionHelp, QLeavesWithTheInnerWindowInForce) {
    for (const char* answer : {"q", "Q", "quit"}) {
        fillScreen('#', 0);
        console.pushLine(answer);
        POMOCBUDOWANIE();
        EXPECT_EQ(console.pendingKeys(), 0u) << answer;
        textBackground(4);
        clearWindow();
        EXPECT_EQ(backgroundAt(2, 2), 4);
        EXPECT_EQ(backgroundAt(79, 49), 4);
        EXPECT_EQ(backgroundAt(1, 1), 7);
        EXPECT_EQ(backgroundAt(80, 50), 7);
    }
}

// The instruction page as it must appear, one string per screen row starting at row 2.
const char* const kInstructionPage[25] = {
    "   W grze buduje się różne struktury w poszczególnych regionach z osobna.",
    "Mają one wpływ na rozwój regionu,jak i całego kraju.Zbudowanie wymaga",
    "posiadania odpowiedniej ilość miejsca pod budowę oraz odpowiedniej ilości",
    "pieniędzy w budżecie.Obszar gotowy do zabudowy jest wypisany w panelu",
    "ekranu \"budowanie\".Obszar gotowy do zabudowy można zwiększyć np.wypalając",
    "las (\"wyp\") lub niszcząc jakąś wcześniej stworzoną strukturę (np.\"far-\").",
    "Nie można reaktywować obszarów niedostępnych.Zakładanie osad z dużą ilością",
    "obszarów niedostępnych jest więc mniej opłacalne.",
    "   Niektóre stuktury jak np.osada (\"osa\") lub pomnik (\"nik\"), nie potrzebują",
    "wolnego miejsca pod budowę.Niektórych też nie można zniszczyć(np.osady-chyba,",
    "że zostanie zniszczona na skutek wymarcia lub wojny).Osada jest podstawową",
    "strukturą,która umożliwia budowanie innych obiektów.",
    "",
    "Aby zbudować należy wpisać skrót budowli np:",
    "  ela    - spowoduje zbudowanie elektrowni atomowej",
    "  ela-   - spowoduje zlikwidownaie elektrowni atomowej",
    "  tar    - spowoduje zbudowanie tartaku",
    "  tar-   - spowoduje zlikwidowanie tartaku",
    "",
    "Nie ma znaczenia używanie wielkich czy małych liter np:",
    " OSA=oSa=osa=Osa=osA=oSA=OsA itd.",
    "",
    "Oczywiście nie wszystkie budynki można zbudować od razu.Wymagają one",
    "posiadania odpowiedniej wiedzy.Niektóre jak np.skup przypraw(\"skp\")",
    "wymagają posiadania odpowiednich zasobów w danym regionie.",
};

// Only the first character is checked, so "1abc" opens the instruction page just as "1" does.
TEST_F(ConstructionHelp, InstructionPageOnAnyAnswerBeginningWithOne) {
    for (const char* answer : {"1", "1abc"}) {
        console.pushLine(answer);
        EXPECT_THROW(POMOCBUDOWANIE(), ScriptExhausted) << answer;
        for (int k = 0; k < 25; ++k) EXPECT_EQ(screenText(2, 2 + k, 78), kInstructionPage[k]) << "line " << k + 1;
        EXPECT_EQ(screenText(2, 27, 78), "");
        // The key line of the instruction page sits on row 46, with row 47 left blank below it.
        EXPECT_EQ(screenText(2, 46, 78), "              /enter/-powrót    /q/-wyjście");
        EXPECT_EQ(screenText(2, 47, 78), "");
    }
}

// On the instruction page, Enter goes back to the menu, q leaves the help entirely, and 2 opens
// the catalogue on page 0.
TEST_F(ConstructionHelp, FromTheInstructionPageEnterReturnsQLeavesTwoOpensTheCatalogue) {
    console.pushLine("1");
    console.pushLine("");
    EXPECT_THROW(POMOCBUDOWANIE(), ScriptExhausted);
    expectMenu();

    console.pushLine("1");
    console.pushLine("q");
    POMOCBUDOWANIE();
    EXPECT_EQ(console.pendingKeys(), 0u);

    console.pushLine("1");
    console.pushLine("2");
    EXPECT_THROW(POMOCBUDOWANIE(), ScriptExhausted);
    EXPECT_EQ(pageShown(), "str: 0");
    EXPECT_EQ(firstHeaderShown(), "Osada");
}

// Leaving the catalogue with "exit" returns to the menu, which then reads again and throws; the
// menu is drawn afresh in its usual colours.
TEST_F(ConstructionHelp, LeavingTheCatalogueReturnsToTheMenu) {
    console.pushLine("2");
    console.pushLine("elj");
    console.pushLine("exit");
    EXPECT_THROW(POMOCBUDOWANIE(), ScriptExhausted);
    expectMenu();
    EXPECT_EQ(foregroundAt(6, 4), 15);

    // Here q leaves the catalogue and the following Q leaves the menu, so both answers are
    // consumed and the call returns.
    console.pushLine("2");
    console.pushLine("q");
    console.pushLine("Q");
    POMOCBUDOWANIE();
    EXPECT_EQ(console.pendingKeys(), 0u);
}

}  // namespace
