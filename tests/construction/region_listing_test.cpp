/*
 * Tests POK, which lists one region's settlement state and buildings in a text window from row 14
 * and then waits for a line of input. Each test sets counters on region 7, queues input on the
 * scripted console, calls POK and reads the screen rows. kListedLines pairs every building line's
 * text with the counter it prints and, for three lines, the store printed after it. Other tests
 * cover the landfill capacity sum, the window that POK leaves set, and paging, where a full page
 * pauses on a "dalej" prompt and an exhausted script ends the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"

namespace {

constexpr WORD kRegion = 7;

class RegionListing : public ::testing::Test {
protected:
    // Resetting before and after keeps region 7's counters and the shared globals from leaking
    // into other tests.
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }

    // All tests work on region kRegion, the one POK is called with.
    DANEPOLA& region() { return MAPA[kRegion]; }

    ScriptedConsole console;
};

TEST_F(RegionListing, SmallRegionShowsHeadLinesGroupLinesInOrderAndCapacity) {
    DANEPOLA& r = region();
    r.OSADA = 1;
    // Young-forest slots 3 and 1000 are positive, which gives the count of 2 on the second line.
    r.MLODYLAS[3] = 4;
    r.MLODYLAS[1000] = 1;
    r.MLODYLAS[1001] = 9;  // past the planted slots: not counted
    r.KANALIZACJA = 1;
    r.DROGI = 1;
    r.GIELDA = 1;
    r.TOTEMY = 2;
    // Two landfills and one modern one give the capacity 2 * 1000 + 3000 = 5000, printed with
    // SMIECI 1.5 to three decimals.
    r.WYSYPISKA = 2;
    r.NWYSYPISKA = 1;
    r.SMIECI = 1.5;
    r.SPICHLERZE = 3;
    r.ZYWNOSCSPICHLERZE = 1200;
    r.SKUPPRZYPRAW = 1;
    r.MAGODPADOW = 1;
    // The largest QWORD, which must be printed in full.
    r.ODPADYMAGAZYNY = 18446744073709551615ULL;
    r.KOPOLOWIU = 1;
    // The largest WORD; its line prints the number straight after the colon.
    r.STOCZNIE = 65535;
    r.PARKI = 4;
    r.GENERATORY = 1;
    // Row 13 keeps this fill and background, so any write above the window shows up.
    fillScreen('#', 2);
    textColor(7);
    // The line typed at the closing prompt is echoed after it on the same row.
    console.pushLine("cokolwiek");

    POK(kRegion);

    EXPECT_EQ(console.pendingKeys(), 0u);
    // Row 13 is untouched, so nothing was written above the window.
    EXPECT_EQ(screenText(1, 13, 80), std::string(80, '#'));  // above the window
    const char* const expected[] = {
        " Osada",
        " młode lasy : 2",
        " kanalizacja : tak",
        " drogi : tak",
        " giełda : tak",
        " totemy : 2",
        " wysypiska śmieci   : 2",
        " n.wysypiska śmieci : 1",
        "  pojemność wysypisk : 5000 /  1.500",
        " spichlerze : 3  : 1200",
        " skupy przypraw : 1",
        " magazyny odpadów radioaktywnych : 1  : 18446744073709551615",
        "kop.ołowiu : 1",
        " stocznie :65535",
        " parki 4",
        " generatory 1",
        "    <enter>    --- powrót ---cokolwiek",
        "",
    };
    // Row 14 is the window's first row; the empty last entry checks that nothing follows the
    // closing line.
    for (int k = 0; k < static_cast<int>(std::size(expected)); ++k)
        EXPECT_EQ(console.row(14 + k), expected[k]) << "window row " << k + 1;
    // The window is cleared with background 0 down to its bottom-right corner at column 80, row
    // 50.
    EXPECT_EQ(backgroundAt(80, 50), 0);
    // The text colour set before the call is kept.
    EXPECT_EQ(foregroundAt(2, 14), 7);
}

TEST_F(RegionListing, UnsettledEmptyRegionShowsOnlyHeadAndClosingLine) {
    console.pushLine("");
    POK(kRegion);
    // The two head lines are printed even for an empty, unsettled region.
    EXPECT_EQ(console.row(14), " brak Osady");
    EXPECT_EQ(console.row(15), " młode lasy : 0");
    EXPECT_EQ(console.row(16), "    <enter>    --- powrót ---");
    EXPECT_EQ(console.row(17), "");
    EXPECT_EQ(console.pendingKeys(), 0u);
}

// Every building line, transcribed: its text and the counter it reads (and the store after it).
struct ListedLine {
    // Text up to the number; the counter's value follows it directly.
    const char* text;  // UTF-8
    // The WORD counter that makes this line appear when it is positive.
    WORD DANEPOLA::*counter;
    // Set only for spichlerze, fuel stores and radioactive stores; its value follows the counter
    // after "  : ".
    QWORD DANEPOLA::*store = nullptr;
};
const ListedLine kListedLines[] = {
    {" totemy : ", &DANEPOLA::TOTEMY},
    {" pomniki : ", &DANEPOLA::POMNIKI},
    {" wysypiska śmieci   : ", &DANEPOLA::WYSYPISKA},
    {" n.wysypiska śmieci : ", &DANEPOLA::NWYSYPISKA},
    {" tartaki : ", &DANEPOLA::TARTAKI},
    {" spichlerze : ", &DANEPOLA::SPICHLERZE, &DANEPOLA::ZYWNOSCSPICHLERZE},
    {" skupy jagód : ", &DANEPOLA::SKUPJAGOD},
    {" skupy grzybów : ", &DANEPOLA::SKUPGRZYBOW},
    {" skupy kadzideł : ", &DANEPOLA::SKUPKADZIDEL},
    {" skupy barwnikow : ", &DANEPOLA::SKUPBARWNIKOW},
    {" skupy jedwabników : ", &DANEPOLA::SKUPJEDWABNIKOW},
    {" skupy przypraw : ", &DANEPOLA::SKUPPRZYPRAW},
    {" przystanie rybackie : ", &DANEPOLA::PRZYSTANRYBACKA},
    {" akwedukty : ", &DANEPOLA::AKWEDUKTY},
    {" oczyszczalnie ścieków : ", &DANEPOLA::OCZYSZCZALNIE},
    {" zakłady recyklingu : ", &DANEPOLA::RECYKLING},
    {" magazyny paliwa : ", &DANEPOLA::MAGPALIWA, &DANEPOLA::PALIWOMAGAZYNY},
    {" magazyny odpadów radioaktywnych : ", &DANEPOLA::MAGODPADOW, &DANEPOLA::ODPADYMAGAZYNY},
    {" kop.węgla : ", &DANEPOLA::KOPWEGLA},
    {" kop.miedzi : ", &DANEPOLA::KOPMIEDZI},
    {" kop.żelaza : ", &DANEPOLA::KOPZELAZA},
    {" kop.uranu : ", &DANEPOLA::KOPURANU},
    {" kop.cynku : ", &DANEPOLA::KOPCYNKU},
    {" kop.zlota : ", &DANEPOLA::KOPZLOTA},
    {" kop.cyny : ", &DANEPOLA::KOPCYNY},
    {" kop.srebra : ", &DANEPOLA::KOPSREBRA},
    {" kop.kamieni szlachetnych : ", &DANEPOLA::KOPKAMIENI},
    {" kop.platyny : ", &DANEPOLA::KOPPLATYNY},
    {" kop.minerałów ziem rzadkich : ", &DANEPOLA::KOPMZZ},
    {"kop.ołowiu : ", &DANEPOLA::KOPOLOWIU},
    {" kop.ropy : ", &DANEPOLA::KOPROPY},
    {" kop.gazu : ", &DANEPOLA::KOPGAZU},
    {" stocznie :", &DANEPOLA::STOCZNIE},
    {" huty : ", &DANEPOLA::HUTY},
    {" domy kowala : ", &DANEPOLA::KOWALE},
    {" domy stolarza : ", &DANEPOLA::STOLARZE},
    {" domy myśliwego : ", &DANEPOLA::MYSLIWI},
    {" chaty trapera : ", &DANEPOLA::TRAPERZY},
    {" domy artysty : ", &DANEPOLA::DOMYARTYSTY},
    {" jubilerzy : ", &DANEPOLA::JUBILERZY},
    {" kuźnie : ", &DANEPOLA::KUZNIE},
    {" stadliny koni : ", &DANEPOLA::STADLINY},
    {" farmy : ", &DANEPOLA::FARMY},
    {" gospodarstwa : ", &DANEPOLA::GOSPODARSTWA},
    {" fermy bydła : ", &DANEPOLA::FEBYDLA},
    {" chlewy : ", &DANEPOLA::CHLEWY},
    {" fermy drobiu : ", &DANEPOLA::FEDROBIU},
    {" fermy osłów : ", &DANEPOLA::FEOSLOW},
    {" fermy lam : ", &DANEPOLA::FELAM},
    {" fermy wielbladow : ", &DANEPOLA::FEWIELBLADOW},
    {" fermy strusi : ", &DANEPOLA::FESTRUSI},
    {" fermy kóz : ", &DANEPOLA::FEKOZ},
    {" fermy owiec : ", &DANEPOLA::FEOWIEC},
    {" fermy reniferów : ", &DANEPOLA::FERENIFEROW},
    {" sady : ", &DANEPOLA::SADY},
    {" plantacje bananów : ", &DANEPOLA::PLABANANOW},
    {" plantacje kakao : ", &DANEPOLA::PLAKAKAO},
    {" plantacje kawy : ", &DANEPOLA::PLAKAWY},
    {" plantacje herbaty : ", &DANEPOLA::PLAHERBATY},
    {" plantacje kauczuku : ", &DANEPOLA::PLAKAUCZUKU},
    {" plantacje trzciny cukrowej : ", &DANEPOLA::PLATRZCINY},
    {" plantacje bawelny : ", &DANEPOLA::PLABAWELNY},
    {" plantacje cytrusów : ", &DANEPOLA::PLACYTRUSOW},
    {" plantacje tytoniu : ", &DANEPOLA::PLATYTONIU},
    {" plantacje oliwek : ", &DANEPOLA::PLAOLIWEK},
    {" winnice : ", &DANEPOLA::WINNICE},
    {" browary : ", &DANEPOLA::BROWARY},
    {" gorzelnie : ", &DANEPOLA::GOZELNIE},
    {" teatry : ", &DANEPOLA::TEATRY},
    {" muzea : ", &DANEPOLA::MUZEA},
    {" biblioteki : ", &DANEPOLA::BIBLIOTEKI},
    {" szkoły : ", &DANEPOLA::SZKOLY},
    {" uniwersytety : ", &DANEPOLA::UNIWERSYTETY},
    {" szpitale : ", &DANEPOLA::SZPITALE},
    {" kościoły : ", &DANEPOLA::KOSCIOLY},
    {" kaplice : ", &DANEPOLA::KAPLICE},
    {" katedry : ", &DANEPOLA::KATEDRY},
    {" klasztory : ", &DANEPOLA::KLASZTORY},
    {" rafinerie : ", &DANEPOLA::RAFINERIE},
    {" bio rafinerie : ", &DANEPOLA::BIORAFINERIE},
    {" rynki : ", &DANEPOLA::RYNKI},
    {" banki : ", &DANEPOLA::BANKI},
    {" gmachy sądu : ", &DANEPOLA::GSADU},
    {" komisariaty : ", &DANEPOLA::KOMISARIATY},
    {" remizy strażackie : ", &DANEPOLA::REMIZY},
    {" punkty widokowe : ", &DANEPOLA::PKTWIDOKOWE},
    {" hotele : ", &DANEPOLA::HOTELE},
    {" karczmy : ", &DANEPOLA::KARCZMY},
    {" wesołe miasteczka : ", &DANEPOLA::WMIASTECZKA},
    {" parki ", &DANEPOLA::PARKI},
    {" stadiony : ", &DANEPOLA::STADIONY},
    {" koszary : ", &DANEPOLA::KOSZARY},
    {" forty : ", &DANEPOLA::FORTY},
    {" zamki : ", &DANEPOLA::ZAMKI},
    {" porty : ", &DANEPOLA::PORTY},
    {" leśniczówki : ", &DANEPOLA::LESNICZOWKI},
    {" gazownie : ", &DANEPOLA::GAZOWNIE},
    {" zakłady rakietowe : ", &DANEPOLA::ZAKRAK},
    {" fabryki mebli : ", &DANEPOLA::FABMEB},
    {" fabryki papieru : ", &DANEPOLA::FABPAPIERU},
    {" fabryki węgla drzewnego : ", &DANEPOLA::FABWDRZEWNEGO},
    {" lotniska : ", &DANEPOLA::LOTNISKA},
    {" porty lotnicze : ", &DANEPOLA::PORTYLOTNICZE},
    {" fabryki samolotów : ", &DANEPOLA::ZAKLOT},
    {" fabryki włókiennicze : ", &DANEPOLA::FABWLOKIENNICZE},
    {" fabryki odzieżowe : ", &DANEPOLA::FABODZ},
    {" fabryki taboru kolejowego : ", &DANEPOLA::FABTABORU},
    {" fabryki samochodów : ", &DANEPOLA::FABSAM},
    {" fabryki samochodów elektrycznych : ", &DANEPOLA::FABSAME},
    {" fabryki chemiczne : ", &DANEPOLA::FABCHEMICZNE},
    {" fabryki farmaceutyczne : ", &DANEPOLA::FABFARMACEUTYCZNE},
    {" fabryki gumy : ", &DANEPOLA::FABGUM},
    {" fabryki maszyn : ", &DANEPOLA::FABMASZYN},
    {" fabryki AGD : ", &DANEPOLA::FABAGD},
    {" fabryki sprzętu audio/video : ", &DANEPOLA::FABAV},
    {" fabryki komputerów : ", &DANEPOLA::FABKOMP},
    {" fabryki procesorów : ", &DANEPOLA::FABPROCESOROW},
    {" generatory ", &DANEPOLA::GENERATORY},
    {" el.węglowe : ", &DANEPOLA::ELWEG},
    {" el.paliwowe : ", &DANEPOLA::ELPALIW},
    {" el.gazowe : ", &DANEPOLA::ELGAZ},
    {" el.wiatrowe : ", &DANEPOLA::ELWIA},
    {" el.wiatrowe morskie : ", &DANEPOLA::ELWIATROWEMORSKIE},
    {" el.słoneczne : ", &DANEPOLA::ELSLO},
    {" el.wodne : ", &DANEPOLA::ELWOD},
    {" el.atomowe : ", &DANEPOLA::ELATO},
    {" el.pływów : ", &DANEPOLA::ELPLYWOWE},
    {" el.nowoczesne atomowe : ", &DANEPOLA::ELATO2},
    {" el.syntezy jądrowej : ", &DANEPOLA::ELJADROWE},
};

TEST_F(RegionListing, EachBuildingLineShowsItsOwnCounterAlone) {
    for (const ListedLine& line : kListedLines) {
        SCOPED_TRACE(line.text);
        resetGameState();
        // Every other counter is zero after the reset, so this line must be the only building
        // line.
        region().*line.counter = 7;
        if (line.store) region().*line.store = 11;
        console.pushLine("");
        POK(kRegion);
        // Rows 14 and 15 hold the two head lines, so the building line is on row 16; a store of 11
        // gives for example " spichlerze : 7  : 11".
        EXPECT_EQ(console.row(16), std::string(line.text) + (line.store ? "7  : 11" : "7"));
        // Only the landfills add their capacity line; nothing else is listed.
        const bool landfill = line.counter == &DANEPOLA::WYSYPISKA || line.counter == &DANEPOLA::NWYSYPISKA;
        // A landfill line is followed by the capacity line, which moves the closing line from row
        // 17 to 18.
        EXPECT_EQ(console.row(landfill ? 18 : 17), "    <enter>    --- powrót ---");
    }
}

TEST_F(RegionListing, LandfillCapacityIsCountedWithoutOverflow) {
    // Each landfill counts 1000 and each modern one 3000; at 65535 of each the sum is 65535000 +
    // 196605000 = 262140000, well past what a WORD holds.
    struct Case { WORD landfills, modern; const char* line; };
    const Case cases[] = {
        {1, 0, "  pojemność wysypisk : 1000 /  0.000"},
        {0, 1, "  pojemność wysypisk : 3000 /  0.000"},
        {2, 1, "  pojemność wysypisk : 5000 /  0.000"},
        {65535, 65535, "  pojemność wysypisk : 262140000 /  0.000"},
    };
    for (const Case& c : cases) {
        resetGameState();
        region().WYSYPISKA = c.landfills;
        region().NWYSYPISKA = c.modern;
        console.pushLine("");
        POK(kRegion);
        // One row follows the head lines for each nonzero landfill kind, so the capacity line is
        // on row 17 or 18.
        const int row = 16 + (c.landfills > 0) + (c.modern > 0);
        EXPECT_EQ(console.row(row), c.line) << c.landfills << " " << c.modern;
    }
}

TEST_F(RegionListing, LeavesTheListingWindowInForce) {
    console.pushLine("");
    POK(kRegion);
    fillScreen('.', 0);
    // The listing's window: columns 1 to 80, rows 14 to 50 (fillScreen reset it, so set it again).
    console.pushLine("");
    POK(kRegion);
    // clearWindow now fills only the listing's window, which proves the second POK call set it
    // again.
    textBackground(3);
    clearWindow();
    // Row 13, outside the window, keeps the '.' fill.
    EXPECT_EQ(screenText(1, 13, 80), std::string(80, '.'));
    EXPECT_EQ(backgroundAt(1, 14), 3);
    EXPECT_EQ(backgroundAt(80, 50), 3);
}

// Rows 1 and 2 of the window hold the head lines; groups 7 and 8 fill rows 3 to 24, seven lines
// of group 9 rows 25 to 31: the cursor stands on row 32 and no page ends. One line of group 10
// puts it on row 33, past the limit, and the page ends there.
class ListingPage : public RegionListing {
protected:
    // The three pointer-to-member lists set 12, 10 and 7 counters to 1, the lines that fill window
    // rows 3 to 31.
    void SetUp() override {
        RegionListing::SetUp();
        DANEPOLA& r = region();
        r.OSADA = 1;
        for (WORD DANEPOLA::*mine : {&DANEPOLA::KOPWEGLA, &DANEPOLA::KOPMIEDZI, &DANEPOLA::KOPZELAZA,
                                     &DANEPOLA::KOPURANU, &DANEPOLA::KOPCYNKU, &DANEPOLA::KOPZLOTA,
                                     &DANEPOLA::KOPCYNY, &DANEPOLA::KOPSREBRA, &DANEPOLA::KOPKAMIENI,
                                     &DANEPOLA::KOPPLATYNY, &DANEPOLA::KOPMZZ, &DANEPOLA::KOPOLOWIU})
            r.*mine = 1;
        for (WORD DANEPOLA::*c : {&DANEPOLA::KOPROPY, &DANEPOLA::KOPGAZU, &DANEPOLA::STOCZNIE, &DANEPOLA::HUTY,
                                  &DANEPOLA::KOWALE, &DANEPOLA::STOLARZE, &DANEPOLA::MYSLIWI,
                                  &DANEPOLA::TRAPERZY, &DANEPOLA::DOMYARTYSTY, &DANEPOLA::JUBILERZY})
            r.*c = 1;
        for (WORD DANEPOLA::*c : {&DANEPOLA::KUZNIE, &DANEPOLA::STADLINY, &DANEPOLA::FARMY,
                                  &DANEPOLA::GOSPODARSTWA, &DANEPOLA::FEBYDLA, &DANEPOLA::CHLEWY,
                                  &DANEPOLA::FEDROBIU})
            r.*c = 1;
    }
};

TEST_F(ListingPage, RowThirtyTwoAfterAGroupDoesNotEndThePage) {
    console.pushLine("");
    POK(kRegion);
    // Window row 31 (screen row 44) holds the last of the 29 lines.
    EXPECT_EQ(console.row(14 + 30), " fermy drobiu : 1");
    // The closing line follows on window row 32 with no "dalej" prompt, and the one queued line
    // answers it.
    EXPECT_EQ(console.row(14 + 31), "    <enter>    --- powrót ---");
    EXPECT_EQ(console.pendingKeys(), 0u);
}

TEST_F(ListingPage, PastRowThirtyTwoThePageEndsBetweenGroups) {
    // A fourth line of the fruit-growing group puts " sady : 5" on window row 32, which leaves the
    // cursor past the limit.
    region().SADY = 5;
    region().WINNICE = 1;  // group 11: on the next page
    // No input is queued, so the "dalej" prompt exhausts the script.
    EXPECT_THROW(POK(kRegion), ScriptExhausted);
    EXPECT_EQ(console.row(14 + 31), " sady : 5");
    EXPECT_EQ(console.row(14 + 32), "");
    // A blank row, then the prompt on window row 34.
    EXPECT_EQ(console.row(14 + 33), "               <enter>       ----   dalej   ----");
    EXPECT_EQ(console.row(14 + 34), "");

    // resetGameState clears the region; SetUp is run again to rebuild the same 29 counters before
    // the second run.
    resetGameState();
    ListingPage::SetUp();
    region().SADY = 5;
    region().WINNICE = 1;
    // "x" answers the "dalej" prompt; the closing prompt that follows then finds the script empty.
    console.pushLine("x");
    EXPECT_THROW(POK(kRegion), ScriptExhausted);
    // The next page starts on the window's first row with the held-back line.
    EXPECT_EQ(console.row(14), " winnice : 1");
    EXPECT_EQ(console.row(15), "    <enter>    --- powrót ---");
    EXPECT_EQ(console.row(16), "");
}

}  // namespace
