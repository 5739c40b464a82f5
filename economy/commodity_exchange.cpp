// The commodity exchange: food and fifteen raw materials at fixed prices against the treasury.
// A human with a capital trades batch by batch on his screen; a computer player sells its
// surpluses silently; a human without a capital gets nothing.
#include <string_view>

#include "console/console.h"
#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

using G = DANEGRACZA;

// Prices are kept in hundredths, so that a batch's value N x price / 100 is the exact product
// (25 wood at 1.20 cost exactly 30).
struct Commodity {
    // Shown exactly as written. The prices printed in it match buy and sell divided by 100, for
    // example 0.4 and 40.
    std::string_view row;   // the price-list line
    QWORD G::*stock;        // nullptr: food, held in the capital's granaries
    // The field holding the yearly demand, which SUROWCEZAP fills in. A computer player always
    // keeps at least this much. It is null for food.
    QWORD G::*demand;
    // The price the player pays per unit; sell is the price the player receives per unit.
    QWORD buy;              // hundredths
    QWORD sell;
};

// Entry 0 is empty so that row numbers 1 through 16 match the cursor SA directly; row 1 is food.
constexpr int kRows = 16;
constexpr Commodity kCommodities[kRows + 1] = {
    {},
    {" zywnosc            :            0.4                   0.35      ", nullptr, nullptr, 40, 35},
    {" drewno             :            1.2                   1          ", &G::DREWNO, &G::DREWNOZAP, 120, 100},
    {" zelazo             :            1.6                   1.4        ", &G::ZELAZO, &G::ZELAZOZAP, 160, 140},
    {" wegiel             :            1                     0.8        ", &G::WEGIEL, &G::WEGIELZAP, 100, 80},
    {" miedz              :            3                     2.7        ", &G::MIEDZ, &G::MIEDZZAP, 300, 270},
    {" olow               :            2.2                   2          ", &G::OLOW, &G::OLOWZAP, 220, 200},
    {" cyna               :            1.5                   1.3        ", &G::CYNA, &G::CYNAZAP, 150, 130},
    {" cynk               :            1.3                   1.1        ", &G::CYNK, &G::CYNKZAP, 130, 110},
    {" min.ziem rzadkich  :            10                     9         ", &G::MZZ, &G::MZZZAP, 1000, 900},
    {" uran               :            5                     3.5        ", &G::URAN, &G::URANZAP, 500, 350},
    {" srebro             :            4.8                   4.6        ", &G::SREBRO, &G::SREBROZAP, 480, 460},
    {" zloto              :            8                     7          ", &G::GOLD, &G::ZLOTOZAP, 800, 700},
    {" platyna            :            11                    10         ", &G::PLATYNA, &G::PLATYNAZAP, 1100, 1000},
    {" diamenty           :            16                    14         ", &G::DIAMENTY, &G::KAMIENIEZAP, 1600, 1400},
    {" ropa               :            7                     6          ", &G::ROPA, &G::ROPAZAP, 700, 600},
    {" gaz ziemny         :            6                     5          ", &G::GAZ, &G::GAZZAP, 600, 500},
};

// The order in which a computer player sells its raw materials: rows of the price list.
constexpr int kComputerSaleOrder[] = {4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The most a computer player sells of one commodity in one exchange.
constexpr QWORD kLargestSale = 65500;

// Works in long double so that units times hundredths is not rounded before dividing by 100: 125
// iron at 160 gives 200.
long double valueOf(QWORD units, QWORD hundredths) {
    return static_cast<long double>(units) * hundredths / 100.0L;
}

void earn(DANEGRACZA& g, QWORD units, QWORD hundredths) {
    g.ZLOTO = static_cast<double>(g.ZLOTO + valueOf(units, hundredths));
}

// Row 1 has a null member pointer, so this branch is what keeps food pointing at the capital's
// granary.
QWORD& stockOf(DANEGRACZA& g, int row) {
    return row == 1 ? MAPA[g.STOLICA].ZYWNOSCSPICHLERZE : g.*kCommodities[row].stock;
}

// All or nothing: with 20 wood in stock, a batch of 25 sells nothing.
void sell(DANEGRACZA& g, int row, QWORD units) {
    QWORD& stock = stockOf(g, row);
    if (stock < units) return;
    stock -= units;
    earn(g, units, kCommodities[row].sell);
}

// Needs enough treasury to cover the cost. Food is also limited to 1000 per granary in the
// capital: with 2 granaries holding 1800, a batch of 125 fits but a batch of 1125 is refused.
void buy(DANEGRACZA& g, int row, QWORD units) {
    const long double cost = valueOf(units, kCommodities[row].buy);
    if (!(g.ZLOTO >= cost)) return;
    QWORD& stock = stockOf(g, row);
    if (row == 1) {
        const QWORD capacity = static_cast<QWORD>(MAPA[g.STOLICA].SPICHLERZE) * 1000;
        // Testing stock against capacity first keeps the unsigned capacity - stock from wrapping
        // around.
        if (stock > capacity || capacity - stock < units) return;
    }
    g.ZLOTO = static_cast<double>(g.ZLOTO - cost);
    stock += units;
}

// Drawn only once before the loop, because the demand stays the same for the whole exchange.
void drawDemandPanel(const DANEGRACZA& g) {
    setWindow(1, 41, 80, 50);
    textBackground(I);
    textColor(7);
    clearWindow();
    writeLn("[strzalki kursora] +1/-1", " [<] [>] +25/-25 [a] [s] +125/-125 [z] [x] +1125/1125");
    writeLn(" zapotrzebowanie roczne :");
    writeLn(" zelazo : ", g.ZELAZOZAP, "  wegiel : ", g.WEGIELZAP, "  drewno : ", g.DREWNOZAP);
    writeLn(" miedz : ", g.MIEDZZAP, "  cyna : ", g.CYNAZAP, "  olow : ", g.OLOWZAP);
    writeLn(" cynk : ", g.CYNKZAP, "  uran : ", g.URANZAP, " mzz : ", g.MZZZAP);
    writeLn(" srebro : ", g.SREBROZAP, "  zloto : ", g.ZLOTOZAP, "  platyna : ", g.PLATYNAZAP);
    write(" diamenty : ", g.KAMIENIEZAP, "  ropa : ", g.ROPAZAP, "  gaz : ", g.GAZZAP);
}

// Redrawn after every key so that the treasury and stock show the last trade; row SA is
// highlighted in the player's colour.
void drawStockPanel(const DANEGRACZA& g, int SA) {
    setWindow(1, 1, 80, 40);
    textBackground(0);
    textColor(7);
    clearWindow();
    writeLn(" gracz : ", g.IMIE);
    writeLn(" kasa  : ", realText(g.ZLOTO, 7, 3));
    writeLn(" zywnosc : ", MAPA[g.STOLICA].ZYWNOSCSPICHLERZE);
    writeLn(" drewno  : ", g.DREWNO, "  zelazo : ", g.ZELAZO, "  wegiel : ", g.WEGIEL);
    writeLn(" miedz : ", g.MIEDZ, "  olow : ", g.OLOW, "  cyna : ", g.CYNA);
    writeLn("  cynk : ", g.CYNK, "  mineraly ziem rzadkich : ", g.MZZ);
    writeLn("  uran : ", g.URAN, "  srebro : ", g.SREBRO, "  zloto : ", g.GOLD);
    writeLn("  platyna : ", g.PLATYNA, "  diamenty : ", g.DIAMENTY, "  ropa : ", g.ROPA, "  gaz : ", g.GAZ);
    writeLn();
    writeLn();
    writeLn("                               c.kupna             c.sprzedazy");
    writeLn();
    for (int row = 1; row <= kRows; ++row) {
        if (row == SA) {
            textBackground(I);
            textColor(8);
        } else {
            textBackground(0);
            textColor(7);
        }
        writeLn(kCommodities[row].row);
    }
}

// SA starts on food. PC scan codes step the cursor: 'P' (down) and 'H' (up) wrap between 16 and 1.
// 'M' (right) sells one unit and 'K' (left) buys one. Typing the capital letters does the same.
void humanExchange(DANEGRACZA& g) {
    int SA = 1;
    drawDemandPanel(g);
    for (;;) {
        drawStockPanel(g, SA);
        // A key without a character acts as its scan code; Enter is passed over unseen.
        unsigned char KL;
        do KL = readKey();
        while (KL == 0 || KL == 13);
        switch (KL) {
        case 'P': SA = SA == kRows ? 1 : SA + 1; break;
        case 'H': SA = SA == 1 ? kRows : SA - 1; break;
        case 'M': sell(g, SA, 1); break;
        case 'K': buy(g, SA, 1); break;
        case '.': case '>': sell(g, SA, 25); break;
        case ',': case '<': buy(g, SA, 25); break;
        case 's': case 'S': sell(g, SA, 125); break;
        case 'a': case 'A': buy(g, SA, 125); break;
        case 'x': case 'X': sell(g, SA, 1125); break;
        case 'z': case 'Z': buy(g, SA, 1125); break;
        // Only q, Q or Esc (27) leave the loop; text colour 7 is set on the way out.
        case 'q': case 'Q': case 27:
            textColor(7);
            return;
        default: break;
        }
    }
}

// Food goes first, and only when there is a capital. Then each raw material in sale order keeps
// its demand, and a surplus over 25 sells a random amount drawn by randomBelow64, or 65500 when
// the surplus is at least that.
void computerSale(DANEGRACZA& g) {
    QWORD CH = 0;
    if (g.STOLICA > 0) {
        QWORD& granary = MAPA[g.STOLICA].ZYWNOSCSPICHLERZE;
        if (granary > 50) {
            // A granary of 100 sells 50 + 24 = 74, leaving 26. A granary of 51 sells
            // roundHalfEven(25.5) + 24, so 50 when 25.5 rounds to 26.
            CH = granary > kLargestSale ? kLargestSale : static_cast<QWORD>(roundHalfEven(granary * 0.5L)) + 24;
            granary -= CH;
            earn(g, CH, kCommodities[1].sell);
        }
    }
    for (int row : kComputerSaleOrder) {
        const Commodity& c = kCommodities[row];
        QWORD& stock = g.*c.stock;
        const QWORD demand = g.*c.demand;
        // A surplus of exactly 25 or less is kept. Testing stock <= demand first keeps the
        // subtraction from wrapping around.
        if (stock <= demand || stock - demand <= 25) continue;
        const QWORD surplus = stock - demand;
        CH = surplus < kLargestSale ? randomBelow64(static_cast<std::int64_t>(surplus)) : kLargestSale;
        stock -= CH;
        earn(g, CH, c.sell);
    }
}

}  // namespace

// SUROWCEZAP runs first so that the demand fields are current for both the panel and the computer
// sale. A player with CCK > 0 sells silently; a human without a capital gets nothing.
void GIELDASUROWCOW() {
    SUROWCEZAP();
    DANEGRACZA& g = GRACZ[I];
    if (g.CCK > 0) computerSale(g);
    else if (g.STOLICA > 0) humanExchange(g);
}
