/*
 * Fills, draws and prices the fifteen-slot invention window of the current player I. The slot
 * records live in TWYNALAZKOW and are loaded from the catalogue only when FIRSTTIMEW is 0, so
 * bought marks and scaled bonuses persist between visits. One table of cost columns ties each cost
 * to the balance that pays it and to its screen column, and it serves both the row drawing and the
 * affordability test. WYNAJDUJ runs the frame, the table, the balances and then the purchase, in
 * that order.
 */
#include "inventions/invention_window.h"

#include <string>

#include "console/console.h"
#include "inventions/invention_catalogue.h"
#include "inventions/inventions.h"
#include "shell/game_state.h"

namespace {

// The eight costs in the order of the screen's columns, each with the balance that pays it.
struct CostColumn {
    // Member pointers let one loop read any of the eight cost fields and balances.
    WORD TWYNALAZEK::*cost;
    double DANEGRACZA::*balance;
    int column;
};
// The columns step by 5 from 41, matching the header "UiW FS PPiW PR Odkr Prz Aip $" that
// RYSUJRAMKIW writes.
constexpr CostColumn kCostColumns[] = {
    {&TWYNALAZEK::KUIW, &DANEGRACZA::NAUKA, 41},    {&TWYNALAZEK::KFS, &DANEGRACZA::FILOZOFIA, 46},
    {&TWYNALAZEK::KPPIW, &DANEGRACZA::WOJSKO, 51},  {&TWYNALAZEK::KPR, &DANEGRACZA::RELIGIA, 56},
    {&TWYNALAZEK::KODKR, &DANEGRACZA::ODKRYCIA, 61}, {&TWYNALAZEK::KPRZ, &DANEGRACZA::ROZWOJ, 66},
    {&TWYNALAZEK::KAIP, &DANEGRACZA::KULTURA, 71},  {&TWYNALAZEK::KZLOTO, &DANEGRACZA::ZLOTO, 76},
};

constexpr int kNameColumn = 4;
constexpr int kNameWidth = 35;
constexpr int kCostWidth = 4;

void drawRow(const DANEGRACZA& g, int KW) {
    const TWYNALAZEK& w = g.TWYNALAZKOW[KW];
    const int row = 2 * KW;
    gotoXY(kNameColumn, row);
    // The whole row is blanked first, so a slot that became empty after a refill keeps no old
    // text.
    write(std::string(kNameWidth, ' '));
    for (const CostColumn& c : kCostColumns) {
        gotoXY(c.column, row);
        write(std::string(kCostWidth, ' '));
    }
    if (isEmptySlot(w)) return;  // past the catalogue's end: nothing to show
    int colour = 15;
    // Bought is tested first, so a bought slot stays grey (7) even when unaffordable. Otherwise a
    // shortfall gives dark grey (8), and white (15) means all costs are met.
    if (w.NAZWAW.first() == '+') colour = 7;
    else if (someBalanceBelowCost(g, w)) colour = 8;
    textColor(colour);
    gotoXY(kNameColumn, row);
    write(w.NAZWAW);
    for (const CostColumn& c : kCostColumns) {
        gotoXY(c.column, row);
        write(w.*c.cost);
    }
    textColor(7);
}

}  // namespace

bool someBalanceBelowCost(const DANEGRACZA& g, const TWYNALAZEK& w) {
    for (const CostColumn& c : kCostColumns)
        if (static_cast<long double>(g.*c.balance) < static_cast<long double>(w.*c.cost)) return true;
    return false;
}

void STWORZTABELEW() {
    DANEGRACZA& g = GRACZ[I];
    for (int KW = 1; KW <= 15; ++KW) {
        if (g.FIRSTTIMEW == 0) {
            // Slot KW holds invention OSTWYNALAZEK+KW. With OSTWYNALAZEK 1060, slots 1..7 get
            // 1061..1067 and slots 8..15 an empty record. With FIRSTTIMEW 1, the stored slots are
            // only redrawn.
            const unsigned n = g.OSTWYNALAZEK + static_cast<unsigned>(KW);
            if (n <= static_cast<unsigned>(kCatalogueEntries)) {
                DAJWYNALAZEK(static_cast<WORD>(n));
                g.TWYNALAZKOW[KW] = JEDENWYNALAZEK;
            } else {
                g.TWYNALAZKOW[KW] = TWYNALAZEK{};
            }
        }
        if (g.CCK == 0) drawRow(g, KW);
    }
    g.FIRSTTIMEW = 1;
}

void RYSUJRAMKIW() {
    setWindow(1, 1, 80, 45);
    // Rows down to 45 are cleared, which covers the choice panel below, before the blue table
    // window is set up.
    clearWindow();
    setWindow(1, 1, 80, 33);
    textBackground(1);
    textColor(7);
    clearWindow();
    const std::string dashes(36, '-');
    writeLn(dashes, "    UiW  FS   PPiW PR   Odkr Prz  Aip  $");
    static constexpr const char* kLabels[] = {"1> ", "2> ", "3> ", "4> ", "5> ", "6> ", "7> ", "8> ",
                                              "9> ", "Q> ", "W> ", "E> ", "R> ", "T> ", "Y> "};
    for (const char* label : kLabels) {
        writeLn(label);
        writeLn(dashes);
    }
}

void WYSWIETLPKTNAPEDU() {
    const DANEGRACZA& g = GRACZ[I];
    setWindow(2, 32, 79, 34);
    textBackground(3);
    clearWindow();
    struct Label {
        int x, y;
        std::string_view text;
        double DANEGRACZA::*value;
    };
    static constexpr Label kLabels[] = {
        {2, 1, "pkt UiW  : ", &DANEGRACZA::NAUKA},     {27, 1, "pkt FS   : ", &DANEGRACZA::FILOZOFIA},
        {52, 1, "pkt PPiW : ", &DANEGRACZA::WOJSKO},   {2, 2, "pkt PR   : ", &DANEGRACZA::RELIGIA},
        {27, 2, "pkt Odkr : ", &DANEGRACZA::ODKRYCIA}, {52, 2, "pkt Prz  : ", &DANEGRACZA::ROZWOJ},
        {2, 3, "pkt AiP  : ", &DANEGRACZA::KULTURA},   {27, 3, "budżet   : "_cp, &DANEGRACZA::ZLOTO},
    };
    for (const Label& l : kLabels) {
        gotoXY(l.x, l.y);
        write(l.text, realText(g.*l.value, 5, 3));
    }
}

void WYNAJDUJ() {
    const bool human = GRACZ[I].CCK == 0;
    if (human) RYSUJRAMKIW();
    // RYSUJRAMKIW leaves the blue table window current, which STWORZTABELEW needs when it draws. A
    // computer still gets its table filled and goes on to buy.
    STWORZTABELEW();
    if (human) WYSWIETLPKTNAPEDU();
    KUPWYNALAZEK();
}
