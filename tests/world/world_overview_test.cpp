#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

constexpr unsigned char kEsc = 27;
constexpr int kScanDown = 0x50;      // arrives as 0, then 'P'
constexpr int kScanPageDown = 0x51;  // arrives as 0, then 'Q'

int background(const Cell& c) { return (c.attr >> 4) & 7; }

const char* const kMenuRows[] = {
    "----------- p o d g l ą d   ś w i a t a --------------",
    " Według czego pokazać mapę ?",
    " [1] Gleby/w.rolnicze   [2] Ilość bonusów   [3] Ludność        [4] Szczęście",
    " [5] Zan.powietrza      [6] Woda/zap.       [7] St.zasilania   [u] Uran",
    " [8] M.z.rz.            [d] Diamenty        [w] Węgiel         [m] Miedź",
    " [r] Ropa               [s] Srebro          [z] Złoto          [g] Gaz",
    " [c] Cyna               [y] Cynk            [o] Ołów           [p] Platyna",
    " [q] [0] Exit",
};

class WorldOverview : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
        LICZBAGRACZY = 2;
        I = 1;
        GRANICASWIATA = 81;
        // Region 1: player 1's, settled, 3000 people. Region 2: player 2's, rich soil and
        // platinum. Region 81 (row 2, column 1): nobody's, uranium.
        MAPA[1].NRGRACZA = 1;
        MAPA[1].OSADA = 1;
        MAPA[1].LUDNOSCREGIONU = 3000;
        MAPA[1].WARUNKIGLEBOWE = 100;
        MAPA[2].NRGRACZA = 2;
        MAPA[2].WARUNKIGLEBOWE = 400;
        MAPA[2].ZASPLATYNY = 5;
        MAPA[81].ZASURANU = 2;
        MAPA[81].WARUNKIGLEBOWE = 55;
        // The turn menu's panel in the current player's colour.
        setWindow(1, 35, 80, 50);
        textBackground(1);
        textColor(15);
        clearWindow();
    }
    void TearDown() override { resetGameState(); }

    void expectMenu() {
        for (int k = 0; k < 8; ++k) EXPECT_EQ(console.row(35 + k), kMenuRows[k]) << "row " << 35 + k;
        EXPECT_EQ(console.row(43), "");
    }

    ScriptedConsole console;
};

TEST_F(WorldOverview, FirstMenuWithoutLegendOnTheTurnMenusColours) {
    setWindow(1, 1, 80, 34);
    gotoXY(1, 1);
    EXPECT_THROW(POKAZUJSWIAT(), ScriptExhausted);
    EXPECT_EQ(console.row(1), " czekaj...");
    expectMenu();
    EXPECT_EQ(console.row(44), "");
    EXPECT_EQ(background(console.cell(40, 40)), 1);
    EXPECT_EQ(MAPA[1].OPISDODATKOWY.length(), 25u);
    EXPECT_EQ(MAPA[81].OPISDODATKOWY.length(), 25u);
    EXPECT_TRUE(MAPA[82].OPISDODATKOWY.empty());
}

TEST_F(WorldOverview, LayerOnOwnersColoursThenItsLegend) {
    console.pushKeys("1");
    EXPECT_THROW(POKAZUJSWIAT(), ScriptExhausted);
    EXPECT_EQ(console.cell(1, 1).ch, '3');
    EXPECT_EQ(background(console.cell(1, 1)), 1);
    EXPECT_EQ(console.cell(2, 1).ch, 'D');
    EXPECT_EQ(background(console.cell(2, 1)), 2);
    EXPECT_EQ(console.cell(3, 1).ch, '0');
    EXPECT_EQ(background(console.cell(3, 1)), 0);
    EXPECT_EQ(console.cell(1, 2).ch, '2');
    // Beyond the regions in play the map stays cleared on black.
    EXPECT_EQ(console.cell(2, 2).ch, ' ');
    EXPECT_EQ(background(console.cell(80, 34)), 0);

    expectMenu();
    EXPECT_EQ(console.row(44), "  <0..D>    0-najgorsze  D-najlepsze");
    // The panel now takes the colour of the last region drawn, which nobody owns, out to
    // the last column of its first and last rows.
    EXPECT_EQ(background(console.cell(40, 40)), 0);
    EXPECT_EQ(background(console.cell(80, 35)), 0);
    EXPECT_EQ(background(console.cell(80, 50)), 0);
}

TEST_F(WorldOverview, LegendsOfTheFirstSevenLayers) {
    const struct { char key; const char* rows[3]; } cases[] = {
        {'2', {" puste pole : brak,  od 1 do I(18)  i  J>18", "", ""}},
        {'3', {" 0: (10..50>    1-A: (50..1000>  B-J (1000..10000>  K-S (10000..100000)",
               " T-c: (100000..mln>   d-z: (mln..23mln>   %,^,*,/,[: (23mln..28mln>", " #: >28MLN"}},
        {'4', {"  - : szcz.<0      ! : <=-100     od 0 do Z : <0..360)     ) :>=360", "", ""}},
        {'5', {" puste pole : czyste            od 0 do z  zan.(0..3000)", " ! : >3000", ""}},
        {'6', {"  A > 1000         B > <500..1000)         C > <100..500)",
               "  D > <0..100)     E = zap.                ! - deficyt", ""}},
        {'7', {"  od 0 do K   <0%..100%>", "", ""}},
        {'u', {"", "", ""}},
    };
    for (const auto& c : cases) {
        SetUp();
        console.pushKey(static_cast<unsigned char>(c.key));
        EXPECT_THROW(POKAZUJSWIAT(), ScriptExhausted);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(console.row(44 + k), c.rows[k]) << "layer " << c.key << " row " << k;
    }
}

TEST_F(WorldOverview, AFullWorldFillsTheMapRowsDownToRow34) {
    // A world of 2719 regions reaches the map's last row: region 2719 stands in row 34,
    // column 79, and nothing scrolls the top row away.
    GRANICASWIATA = 2719;
    MAPA[2719].NRGRACZA = 2;
    MAPA[2719].WARUNKIGLEBOWE = 400;
    // Leftovers on the last map row must go.
    setWindow(1, 1, 80, 50);
    gotoXY(1, 34);
    textBackground(3);
    write(std::string(79, 'x'));
    setWindow(1, 35, 80, 50);
    textBackground(1);
    console.pushKeys("1");
    EXPECT_THROW(POKAZUJSWIAT(), ScriptExhausted);
    EXPECT_EQ(console.cell(1, 1).ch, '3');
    EXPECT_EQ(background(console.cell(1, 1)), 1);
    EXPECT_EQ(console.cell(2, 1).ch, 'D');
    EXPECT_EQ(console.cell(1, 34).ch, '0');  // region 2641
    EXPECT_EQ(background(console.cell(1, 34)), 0);
    EXPECT_EQ(console.cell(79, 34).ch, 'D');
    EXPECT_EQ(background(console.cell(79, 34)), 2);
    EXPECT_EQ(console.cell(80, 34).ch, ' ');
    EXPECT_EQ(background(console.cell(80, 34)), 0);
    expectMenu();
}

TEST_F(WorldOverview, KeyNotOfferedRedrawsTheMenuWithoutLegendAndKeepsTheLayer) {
    console.pushKeys("3x");
    EXPECT_THROW(POKAZUJSWIAT(), ScriptExhausted);
    expectMenu();
    EXPECT_EQ(console.row(44), "");
    EXPECT_EQ(console.cell(1, 1).ch, 'C');  // 3000 people
    EXPECT_EQ(console.cell(2, 1).ch, ' ');
}

TEST_F(WorldOverview, EveryExitKeyLeavesTheLastLayerOnTheMap) {
    for (unsigned char exitKey : {static_cast<unsigned char>('0'), static_cast<unsigned char>('q'),
                                  static_cast<unsigned char>('Q'), kEsc}) {
        SetUp();
        console.pushKeys("4U");
        console.pushKey(exitKey);
        POKAZUJSWIAT();
        EXPECT_EQ(console.pendingKeys(), 0u) << int(exitKey);
        EXPECT_EQ(console.cell(1, 2).ch, '*') << int(exitKey);
        EXPECT_EQ(console.cell(1, 1).ch, ' ') << int(exitKey);
        EXPECT_EQ(console.row(44), "") << int(exitKey);
    }
}

TEST_F(WorldOverview, TheRegionLoopLeavesTheSharedCursorAtTheLastRegion) {
    C = 5;
    console.pushKeys("0");
    POKAZUJSWIAT();
    EXPECT_EQ(C, 81);  // the saved game carries it
}

TEST_F(WorldOverview, KeysArrivingAsScanCodesAreJudgedOneByteAtATime) {
    // Down arrow: the 0 only redraws the menu, the scan code is the platinum key P.
    console.pushKeys("1");
    console.pushScan(kScanDown);
    console.pushScan(kScanPageDown);  // its scan code is Q: the overview ends
    POKAZUJSWIAT();
    EXPECT_EQ(console.pendingKeys(), 0u);
    EXPECT_EQ(console.cell(2, 1).ch, 'p');
    EXPECT_EQ(background(console.cell(2, 1)), 2);
    EXPECT_EQ(console.cell(1, 1).ch, ' ');
    EXPECT_EQ(console.row(44), "");
}

TEST_F(WorldOverview, HappinessCodesFollowThePlayerWhoLooks) {
    MAPA[1].RYNKI = 30;  // + 30; 3000 people need 60 water and have none: - 1.59
    GRACZ[1].WYNALAZEKGLOWNY = 100;
    GRACZ[1].OSTWYNALAZEK = 100;  // - 10.8 for the unelectrified region
    GRACZ[2].WYNALAZEKGLOWNY = 0;
    console.pushKeys("4q");
    POKAZUJSWIAT();
    EXPECT_EQ(MAPA[1].OPISDODATKOWY[4], '1');  // 17.61
    I = 2;
    console.pushKeys("4q");
    POKAZUJSWIAT();
    EXPECT_EQ(MAPA[1].OPISDODATKOWY[4], '2');  // 28.41
}

}  // namespace
