/*
 * Drives the commodity exchange, GIELDASUROWCOW, for player 2, whose capital is region 3, through
 * queued key presses, then checks the screen, the stocks, the treasury and the granary. trade()
 * queues cursor moves, the trading keys and a final 'q' before one call, so each call is a fresh
 * visit that starts with the cursor on row 1. Human tests read screen rows and colours. The
 * ComputerSale fixture sets CCK to 3 and checks the silent sales, where each random draw comes
 * from a queued DrawScript and is logged for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"
#include "tests/world/random_script.h"

namespace {

constexpr int kFirstPriceRow = 13;  // screen row of the food line

class CommodityExchange : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test edits globals, so they are reset both before and after; otherwise one test's
        // map and player changes would reach the next.
        resetGameState();
        LICZBAGRACZY = 2;
        GRANICASWIATA = 10;
        I = 2;
        GRACZ[2].IMIE = "Bolesław"_cp;
        GRACZ[2].STOLICA = 3;
        MAPA[3].NRGRACZA = 2;
    }
    void TearDown() override { resetGameState(); }

    DANEGRACZA& g() { return GRACZ[2]; }
    // Row 1 of the exchange trades this field of the capital region rather than a player field, as
    // the granary tests show.
    QWORD& granary() { return MAPA[3].ZYWNOSCSPICHLERZE; }

    // Opens the exchange, moves the cursor down to `row`, presses the keys and leaves.
    void trade(int row, const std::vector<unsigned char>& keys) {
        // The cursor opens on row 1 and each 'P' moves it down one, so row 4 takes three presses.
        for (int k = 1; k < row; ++k) console.pushKey('P');
        for (unsigned char key : keys) console.pushKey(key);
        console.pushKey('q');
        GIELDASUROWCOW();
        // A key left over means the exchange returned early or never read it, so a stray exit
        // fails here rather than showing up as a wrong stock.
        EXPECT_EQ(console.pendingKeys(), 0u);
    }

    ScriptedConsole console;
};

TEST_F(CommodityExchange, TheScreenOfAHumanWithACapital) {
    g().ZLOTO = 12.5;
    granary() = 480;
    g().DREWNO = 1;
    g().ZELAZO = 2;
    g().WEGIEL = 3;
    g().MIEDZ = 4;
    g().OLOW = 5;
    g().CYNA = 6;
    g().CYNK = 7;
    g().MZZ = 8;
    g().URAN = 9;
    g().SREBRO = 10;
    g().GOLD = 11;
    g().PLATYNA = 12;
    g().DIAMENTY = 13;
    g().ROPA = 14;
    g().GAZ = 15;
    MAPA[3].HUTY = 2;          // coal 6
    MAPA[3].FABMASZYN = 1;     // iron, copper, lead 1
    MAPA[3].RAFINERIE = 1;     // oil 20
    MAPA[3].ZAKRAK = 1;        // 1 of iron, copper, lead, zinc, tin, gold, oil, platinum, silver; 5 rare earths
    MAPA[3].FABGUM = 1;        // coal 4, oil 1, rare earths 1
    // The demand panel adds the buildings up: WEGIEL 10 is 6 from the two HUTY plus 4 from FABGUM,
    // ROPA 22 is 20 + 1 + 1, and mzz 6 is 5 + 1.
    console.pushKey('q');
    textColor(3);  // whatever colour the caller left, the panels set their own
    GIELDASUROWCOW();

    const char* const top[] = {
        " gracz : Bolesław",
        " kasa  :  12.500",
        " zywnosc : 480",
        " drewno  : 1  zelazo : 2  wegiel : 3",
        " miedz : 4  olow : 5  cyna : 6",
        "  cynk : 7  mineraly ziem rzadkich : 8",
        "  uran : 9  srebro : 10  zloto : 11",
        "  platyna : 12  diamenty : 13  ropa : 14  gaz : 15",
        "",
        "",
        "                               c.kupna             c.sprzedazy",
        "",
        " zywnosc            :            0.4                   0.35",
        " drewno             :            1.2                   1",
        " zelazo             :            1.6                   1.4",
        " wegiel             :            1                     0.8",
        " miedz              :            3                     2.7",
        " olow               :            2.2                   2",
        " cyna               :            1.5                   1.3",
        " cynk               :            1.3                   1.1",
        " min.ziem rzadkich  :            10                     9",
        " uran               :            5                     3.5",
        " srebro             :            4.8                   4.6",
        " zloto              :            8                     7",
        " platyna            :            11                    10",
        " diamenty           :            16                    14",
        " ropa               :            7                     6",
        " gaz ziemny         :            6                     5",
    };
    // Rows 1 to 28 hold the stocks and the sixteen price rows, 13 to 28; rows 29 to 40 stay blank.
    for (int y = 1; y <= 28; ++y) EXPECT_EQ(console.row(y), top[y - 1]) << "row " << y;
    for (int y = 29; y <= 40; ++y) EXPECT_EQ(console.row(y), "") << "row " << y;

    const char* const bottom[] = {
        "[strzalki kursora] +1/-1 [<] [>] +25/-25 [a] [s] +125/-125 [z] [x] +1125/1125",
        " zapotrzebowanie roczne :",
        " zelazo : 2  wegiel : 10  drewno : 0",
        " miedz : 2  cyna : 1  olow : 2",
        " cynk : 1  uran : 0 mzz : 6",
        " srebro : 1  zloto : 1  platyna : 1",
        " diamenty : 0  ropa : 22  gaz : 0",
    };
    for (int y = 41; y <= 47; ++y) EXPECT_EQ(console.row(y), bottom[y - 41]) << "row " << y;
    EXPECT_EQ(backgroundAt(80, 50), 2);  // the bottom panel in the player's colour
    EXPECT_EQ(foregroundAt(1, 41), 7);
    EXPECT_EQ(foregroundAt(2, 47), 7);
    EXPECT_EQ(foregroundAt(2, 1), 7);
    // The cursor row in the player's colour with text colour 8, the others plain.
    EXPECT_EQ(backgroundAt(2, kFirstPriceRow), 2);
    EXPECT_EQ(foregroundAt(2, kFirstPriceRow), 8);
    EXPECT_EQ(backgroundAt(2, kFirstPriceRow + 1), 0);
    EXPECT_EQ(foregroundAt(2, kFirstPriceRow + 1), 7);
    EXPECT_EQ(backgroundAt(1, 1), 0);
    EXPECT_EQ(screen().attribute() & 15, 7);  // the text colour is 7 on leaving
}

TEST_F(CommodityExchange, TheCursorMovesWithArrowsAndLettersAndWraps) {
    // Each case is a separate visit, so the cursor starts on row 1 again. 72 and 80 after a 0 are
    // Up and Down, and 'H' and 'P' carry those same codes without the 0, which is why both forms
    // move the cursor.
    struct Case {
        std::vector<unsigned char> keys;
        int row;
    } const cases[] = {
        {{}, 1},
        {{0, 72}, 16},          // Up on row 1
        {{'H'}, 16},
        {{0, 80}, 2},
        {{'P', 'P', 'P'}, 4},
        {{0, 72, 0, 80}, 1},    // Down on row 16
        {{'p', 'h', 13}, 1},    // lower case and Enter do nothing
    };
    for (const Case& c : cases) {
        for (unsigned char k : c.keys) console.pushKey(k);
        console.pushKey('q');
        GIELDASUROWCOW();
        for (int row = 1; row <= 16; ++row)
            EXPECT_EQ(backgroundAt(2, kFirstPriceRow + row - 1), row == c.row ? 2 : 0) << "row " << row;
    }
}

TEST_F(CommodityExchange, EachBatchSizeSellsAndBuysWood) {
    // Row 2 trades DREWNO, bought at 1.2 and sold at 1. Batches are 1 for Left/Right or 'K'/'M',
    // 25 for ','/'.' and '<'/'>', 125 for 'a'/'s' and 1125 for 'z'/'x', the first key of each pair
    // buying; 'x' leaves 2000 - 1125 = 875 and pays 1000 + 1125 = 2125.
    struct Case {
        std::vector<unsigned char> keys;
        QWORD wood;
        double treasury;
    } const cases[] = {
        {{0, 77}, 1999, 1001},      // Right: sell 1 at 1
        {{'M'}, 1999, 1001},
        {{0, 75}, 2001, 998.8},     // Left: buy 1 at 1.2
        {{'K'}, 2001, 998.8},
        {{'.'}, 1975, 1025},
        {{'>'}, 1975, 1025},
        {{','}, 2025, 970},
        {{'<'}, 2025, 970},
        {{'s'}, 1875, 1125},
        {{'S'}, 1875, 1125},
        {{0, 83}, 1875, 1125},      // Delete arrives as "S"
        {{'a'}, 2125, 850},
        {{'A'}, 2125, 850},
        {{'x'}, 875, 2125},
        {{'X'}, 875, 2125},
        {{'z'}, 3125, -350},        // refused below: 1350 needed
        {{'Z'}, 3125, -350},
    };
    for (const Case& c : cases) {
        g().DREWNO = 2000;
        // A negative treasury in a case marks the 1125 purchase. It costs 1125 x 1.2 = 1350, more
        // than 1000, so that run starts with exactly 1350 and expects 0 left.
        g().ZLOTO = c.treasury < 0 ? 1350 : 1000;
        trade(2, c.keys);
        EXPECT_EQ(g().DREWNO, c.wood);
        EXPECT_DOUBLE_EQ(g().ZLOTO, c.treasury < 0 ? 0.0 : c.treasury);
    }
}

// One unit bought, then two sold, on every row of the price list.
TEST_F(CommodityExchange, EachRowTradesItsOwnCommodityAtItsPrices) {
    // Cases are in row order, each pointing at the stock its row changes; row 1 points at the
    // granary.
    struct Case {
        QWORD* stock;
        long double buy, sell;
    } const cases[] = {
        {&granary(), 0.4L, 0.35L}, {&g().DREWNO, 1.2L, 1.0L}, {&g().ZELAZO, 1.6L, 1.4L}, {&g().WEGIEL, 1.0L, 0.8L},
        {&g().MIEDZ, 3.0L, 2.7L}, {&g().OLOW, 2.2L, 2.0L}, {&g().CYNA, 1.5L, 1.3L}, {&g().CYNK, 1.3L, 1.1L},
        {&g().MZZ, 10.0L, 9.0L}, {&g().URAN, 5.0L, 3.5L}, {&g().SREBRO, 4.8L, 4.6L}, {&g().GOLD, 8.0L, 7.0L},
        {&g().PLATYNA, 11.0L, 10.0L}, {&g().DIAMENTY, 16.0L, 14.0L}, {&g().ROPA, 7.0L, 6.0L},
        {&g().GAZ, 6.0L, 5.0L},
    };
    // One granary gives the capital room for the unit of food bought on row 1; without any, food
    // purchases are refused.
    MAPA[3].SPICHLERZE = 1;
    for (int row = 1; row <= 16; ++row) {
        const Case& c = cases[row - 1];
        *c.stock = 10;
        g().ZLOTO = 100;
        trade(row, {'K'});
        EXPECT_EQ(*c.stock, 11u) << row;
        EXPECT_DOUBLE_EQ(g().ZLOTO, static_cast<double>(100 - c.buy)) << row;
        g().ZLOTO = 100;
        // 'M' twice sells two units, taking the stock from 11 to 9.
        trade(row, {'M', 'M'});
        EXPECT_EQ(*c.stock, 9u) << row;
        EXPECT_DOUBLE_EQ(g().ZLOTO, static_cast<double>(100 + 2 * c.sell)) << row;
    }
}

TEST_F(CommodityExchange, SalesNeedTheStockAndPurchasesTheMoney) {
    // Row 4 is WEGIEL, bought at 1 and sold at 0.8. Selling all 125 pays 100, while 's' with only
    // 124 is refused outright rather than selling what is there.
    g().WEGIEL = 125;
    trade(4, {'s'});          // the whole stock
    EXPECT_EQ(g().WEGIEL, 0u);
    EXPECT_DOUBLE_EQ(g().ZLOTO, 100.0);
    g().WEGIEL = 124;
    trade(4, {'s'});          // one unit short
    EXPECT_EQ(g().WEGIEL, 124u);
    EXPECT_DOUBLE_EQ(g().ZLOTO, 100.0);

    g().WEGIEL = 0;
    g().ZLOTO = 25;           // 25 coal at 1 exactly
    trade(4, {','});
    EXPECT_EQ(g().WEGIEL, 25u);
    EXPECT_EQ(g().ZLOTO, 0.0);

    g().ZLOTO = 30;           // 25 wood at 1.2 is exactly 30
    trade(2, {','});
    EXPECT_EQ(g().DREWNO, 25u);
    EXPECT_EQ(g().ZLOTO, 0.0);
    // One hundredth short of the 30 needed, so DREWNO stays at 25.
    g().ZLOTO = 29.99;
    trade(2, {','});
    EXPECT_EQ(g().DREWNO, 25u);

    g().ZLOTO = -5;           // a debt blocks every purchase, sales still pay
    // 'K' is refused in debt, but 'M' still sells one DREWNO at 1: -5 becomes -4 and the stock
    // drops from 25 to 24.
    trade(2, {'K', 'M'});
    EXPECT_EQ(g().DREWNO, 24u);
    EXPECT_DOUBLE_EQ(g().ZLOTO, -4.0);
}

TEST_F(CommodityExchange, FoodComesFromTheCapitalsGranariesUpToTheirCapacity) {
    // One granary holds 1000 food: 975 + 25 fills it, and one more unit is then refused with the
    // treasury untouched.
    MAPA[3].SPICHLERZE = 1;
    granary() = 975;
    g().ZLOTO = 10;           // 25 food at 0.4 is exactly 10
    trade(1, {','});
    EXPECT_EQ(granary(), 1000u);
    EXPECT_EQ(g().ZLOTO, 0.0);

    g().ZLOTO = 100;
    trade(1, {'K'});          // one more than the granary holds
    EXPECT_EQ(granary(), 1000u);
    EXPECT_EQ(g().ZLOTO, 100.0);

    MAPA[5].NRGRACZA = 2;     // granaries of other regions take no part
    MAPA[5].SPICHLERZE = 10;
    MAPA[5].ZYWNOSCSPICHLERZE = 7;
    trade(1, {'x'});          // 1125 x 0.35 = 393.75
    EXPECT_EQ(granary(), 1000u);
    // Food stored above capacity can still be sold. All 1125 goes at once, and the treasury, still
    // 100 after the refused purchase, becomes 100 + 393.75 = 493.75.
    granary() = 1125;
    trade(1, {'x'});
    EXPECT_EQ(granary(), 0u);
    EXPECT_EQ(g().ZLOTO, 493.75);
    EXPECT_EQ(MAPA[5].ZYWNOSCSPICHLERZE, 7u);

    MAPA[3].SPICHLERZE = 0;   // no granaries: sell what lies there, buy nothing
    granary() = 30;
    trade(1, {'M', 'K'});
    // 'M' sells one at 0.35, taking 493.75 to 494.1, and 'K' finds no granary room.
    EXPECT_EQ(granary(), 29u);
    EXPECT_DOUBLE_EQ(g().ZLOTO, 494.1);
}

TEST_F(CommodityExchange, QEscAndPageDownLeaveAndTheDemandPanelIsNotRedrawn) {
    // Esc is 27, and PageDown is 81 after a 0, the same code as 'Q'; each leaves with no 'q'
    // queued.
    for (std::vector<unsigned char> leave : {std::vector<unsigned char>{'Q'}, {27}, {0, 81}}) {
        g().DREWNO = 10;
        for (unsigned char k : leave) console.pushKey(k);
        GIELDASUROWCOW();
        EXPECT_EQ(console.pendingKeys(), 0u);
    }
    // The panel shows the demand of the opening even after the stock changes.
    MAPA[3].FABMEB = 1;
    g().DREWNO = 10;
    console.pushKeys("PP");
    console.pushKey('q');
    GIELDASUROWCOW();
    EXPECT_EQ(console.row(43), " zelazo : 0  wegiel : 0  drewno : 2");
}

TEST_F(CommodityExchange, AHumanWithoutACapitalGetsNothingButTheDemandIsRecomputed) {
    // Without a capital the human gets no screen and no trade, yet WEGIELZAP still becomes 3 from
    // the single HUTY.
    g().STOLICA = 0;
    MAPA[3].HUTY = 1;
    g().WEGIEL = 1000;
    // The screen is filled first, so any drawing would overwrite the '#' rows checked below.
    fillScreen('#', 3);
    GIELDASUROWCOW();
    EXPECT_EQ(g().WEGIELZAP, 3u);
    EXPECT_EQ(g().WEGIEL, 1000u);
    EXPECT_EQ(console.row(1), std::string(80, '#'));
    EXPECT_EQ(console.row(45), std::string(80, '#'));
}

// Same world with CCK set to 3, under which GIELDASUROWCOW sells without drawing anything.
class ComputerSale : public CommodityExchange {
protected:
    void SetUp() override {
        CommodityExchange::SetUp();
        g().CCK = 3;
    }
};

TEST_F(ComputerSale, FoodSaleFromTheGranary) {
    // The granary sizes pin the amount sold at its edges: 50 sells nothing, 51 already sells 50,
    // and no sale goes above 65500. Each unit pays 0.35, and the food sale takes no random draw.
    struct Case {
        QWORD granary;
        QWORD sold;
    } const cases[] = {  // round(26.5) is 26: halves to even
        {50, 0}, {51, 50}, {52, 50}, {53, 50}, {54, 51}, {65500, 32774}, {65501, 65500}, {1000000, 65500}};
    for (const Case& c : cases) {
        granary() = c.granary;
        g().ZLOTO = 0;
        startDrawLog();
        GIELDASUROWCOW();
        EXPECT_TRUE(takeDrawLog().empty());
        EXPECT_EQ(granary(), c.granary - c.sold) << c.granary;
        EXPECT_EQ(g().ZLOTO, static_cast<double>(c.sold * 35 / 100.0L)) << c.granary;
    }
    g().STOLICA = 0;  // no capital, no food sale
    granary() = 500;
    GIELDASUROWCOW();
    EXPECT_EQ(granary(), 500u);
}

TEST_F(ComputerSale, RawMaterialsAboveDemandAreSoldWithADrawBelowTheSurplus) {
    MAPA[3].HUTY = 10;         // coal demand 30
    MAPA[3].FABMEB = 5;        // wood demand 10
    g().WEGIEL = 56;           // surplus 26: a draw below 26
    g().ZELAZO = 25;           // demand 0 + 25: kept, no draw
    g().DREWNO = 10 + 65500;   // surplus 65500: exactly 65500, no draw
    g().DIAMENTY = 100;        // no demand for gems: a draw below 100
    g().GAZ = 70000;           // surplus 70000: 65500
    // The queued outputs are used in sale order, 25 for WEGIEL and then 40 for DIAMENTY, and each
    // output is the number of units sold.
    DrawScript().below64(25).below64(40).queue();
    startDrawLog();
    GIELDASUROWCOW();
    const std::vector<DrawRecord> expected = {{DrawRecord::Below64, 26}, {DrawRecord::Below64, 100}};
    EXPECT_EQ(takeDrawLog(), expected);
    // Nothing is left over, so no other stock took a draw.
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    EXPECT_EQ(g().WEGIEL, 31u);
    EXPECT_EQ(g().ZELAZO, 25u);
    EXPECT_EQ(g().DREWNO, 10u);
    EXPECT_EQ(g().DIAMENTY, 60u);
    EXPECT_EQ(g().GAZ, 4500u);
    // 25 x 0.8 + 65500 x 1 + 40 x 14 + 65500 x 5
    EXPECT_EQ(g().ZLOTO, 20.0 + 65500 + 560 + 327500);
    EXPECT_EQ(console.row(1), "");  // nothing shown
}

TEST_F(ComputerSale, SalesFollowTheOrderCoalIronWoodThenTheList) {
    const std::vector<QWORD DANEGRACZA::*> order = {
        &DANEGRACZA::WEGIEL, &DANEGRACZA::ZELAZO, &DANEGRACZA::DREWNO, &DANEGRACZA::MIEDZ, &DANEGRACZA::OLOW,
        &DANEGRACZA::CYNA, &DANEGRACZA::CYNK, &DANEGRACZA::MZZ, &DANEGRACZA::URAN, &DANEGRACZA::SREBRO,
        &DANEGRACZA::GOLD, &DANEGRACZA::PLATYNA, &DANEGRACZA::DIAMENTY, &DANEGRACZA::ROPA, &DANEGRACZA::GAZ,
    };
    // With no buildings there is no demand, so each stock is all surplus and its draw bound equals
    // the stock itself.
    DrawScript script;
    for (std::size_t k = 0; k < order.size(); ++k) {
        g().*order[k] = 100 + k;           // each a draw below its own stock
        script.below64(static_cast<std::uint32_t>(k));  // sells k units
    }
    script.queue();
    startDrawLog();
    GIELDASUROWCOW();
    const std::vector<DrawRecord> log = takeDrawLog();
    ASSERT_EQ(log.size(), order.size());
    // The log order proves the sale order: the k-th draw is bounded by 100 + k and sells k units,
    // leaving 100 of each.
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(log[k].bound, static_cast<std::int64_t>(100 + k)) << k;
        EXPECT_EQ(g().*order[k], 100u) << k;
    }
}

}  // namespace
