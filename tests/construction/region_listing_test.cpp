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
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }

    DANEPOLA& region() { return MAPA[kRegion]; }

    ScriptedConsole console;
};

TEST_F(RegionListing, SmallRegionShowsHeadLinesGroupLinesInOrderAndCapacity) {
    DANEPOLA& r = region();
    r.OSADA = 1;
    r.MLODYLAS[3] = 4;
    r.MLODYLAS[1000] = 1;
    r.MLODYLAS[1001] = 9;  // past the planted slots: not counted
    r.KANALIZACJA = 1;
    r.DROGI = 1;
    r.GIELDA = 1;
    r.TOTEMY = 2;
    r.WYSYPISKA = 2;
    r.NWYSYPISKA = 1;
    r.SMIECI = 1.5;
    r.SPICHLERZE = 3;
    r.ZYWNOSCSPICHLERZE = 1200;
    r.SKUPPRZYPRAW = 1;
    r.MAGODPADOW = 1;
    r.ODPADYMAGAZYNY = 18446744073709551615ULL;
    r.KOPOLOWIU = 1;
    r.STOCZNIE = 65535;
    r.PARKI = 4;
    r.GENERATORY = 1;
    fillScreen('#', 2);
    textColor(7);
    console.pushLine("cokolwiek");

    POK(kRegion);

    EXPECT_EQ(console.pendingKeys(), 0u);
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
    for (int k = 0; k < static_cast<int>(std::size(expected)); ++k)
        EXPECT_EQ(console.row(14 + k), expected[k]) << "window row " << k + 1;
    EXPECT_EQ(backgroundAt(80, 50), 0);
    EXPECT_EQ(foregroundAt(2, 14), 7);
}

TEST_F(RegionListing, UnsettledEmptyRegionShowsOnlyHeadAndClosingLine) {
    console.pushLine("");
    POK(kRegion);
    EXPECT_EQ(console.row(14), " brak Osady");
    EXPECT_EQ(console.row(15), " młode lasy : 0");
    EXPECT_EQ(console.row(16), "    <enter>    --- powrót ---");
    EXPECT_EQ(console.row(17), "");
    EXPECT_EQ(console.pendingKeys(), 0u);
}

TEST_F(RegionListing, LandfillCapacityIsCountedWithoutOverflow) {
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
    textBackground(3);
    clearWindow();
    EXPECT_EQ(screenText(1, 13, 80), std::string(80, '.'));
    EXPECT_EQ(backgroundAt(1, 14), 3);
    EXPECT_EQ(backgroundAt(80, 50), 3);
}

// Rows 1 and 2 of the window hold the head lines; groups 7 and 8 fill rows 3 to 24, seven lines
// of group 9 rows 25 to 31: the cursor stands on row 32 and no page ends. One line of group 10
// puts it on row 33, past the limit, and the page ends there.
class ListingPage : public RegionListing {
protected:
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
    EXPECT_EQ(console.row(14 + 30), " fermy drobiu : 1");
    EXPECT_EQ(console.row(14 + 31), "    <enter>    --- powrót ---");
    EXPECT_EQ(console.pendingKeys(), 0u);
}

TEST_F(ListingPage, PastRowThirtyTwoThePageEndsBetweenGroups) {
    region().SADY = 5;
    region().WINNICE = 1;  // group 11: on the next page
    EXPECT_THROW(POK(kRegion), ScriptExhausted);
    EXPECT_EQ(console.row(14 + 31), " sady : 5");
    EXPECT_EQ(console.row(14 + 32), "");
    EXPECT_EQ(console.row(14 + 33), "               <enter>       ----   dalej   ----");
    EXPECT_EQ(console.row(14 + 34), "");

    resetGameState();
    ListingPage::SetUp();
    region().SADY = 5;
    region().WINNICE = 1;
    console.pushLine("x");
    EXPECT_THROW(POK(kRegion), ScriptExhausted);
    EXPECT_EQ(console.row(14), " winnice : 1");
    EXPECT_EQ(console.row(15), "    <enter>    --- powrót ---");
    EXPECT_EQ(console.row(16), "");
}

}  // namespace
