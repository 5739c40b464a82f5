/*
 * Runs the purchase loop on the invention window of the current player I. A choice is read (a
 * typed slot for a human, a random draw for a computer) and checked against the refusals, and the
 * slot is bought when none applies. A purchase scales the bonuses by the buyer's place, adds them
 * to the nation's levels, pays the eight costs, marks the name bought and logs an event line. A
 * main invention moves the window on and refills it through STWORZTABELEW.
 */
#include <string>
#include <string_view>

#include "console/console.h"
#include "inventions/invention_window.h"
#include "inventions/inventions.h"
#include "shell/event_report.h"
#include "shell/game_state.h"

namespace {

constexpr int kSlots = 15;

void openPanel() {
    setWindow(2, 35, 79, 42);
    textBackground(5);
}

// The refusal found for slot JAKIW: 0 none, 1 already bought, 2 not affordable, 3 an earlier
// main invention not bought. A later finding replaces an earlier one.
BYTE refusalOf(const DANEGRACZA& g, BYTE JAKIW) {
    BYTE WARUNEKW = 0;
    const TWYNALAZEK& w = g.TWYNALAZKOW[JAKIW];
    if (w.NAZWAW.first() == '+') WARUNEKW = 1;
    if (WARUNEKW == 0 && someBalanceBelowCost(g, w)) WARUNEKW = 2;
    // The checks run in order, and the last one found wins, so an earlier unbought main invention
    // gives 3 even for a slot already bought or not affordable. For example, choosing slot 5 while
    // slot 3 reads "X*..." without '+' gives 3. Slot 1 has no earlier slots, so it never gets 3.
    for (int PETLAW = JAKIW - 1; PETLAW >= 1; --PETLAW) {
        const ShortString<35>& earlier = g.TWYNALAZKOW[PETLAW].NAZWAW;
        if (earlier.length() >= 2 && earlier[2] == '*' && earlier[1] != '+') WARUNEKW = 3;
    }
    return WARUNEKW;
}

std::string_view refusalMessage(BYTE WARUNEKW) {
    switch (WARUNEKW) {
    case 1: return "  Ten wynalazek już zakupiony..."_cp;
    case 2: return "  Nie stać Ciebie..."_cp;
    // Value 3 and any other unlisted value end up here.
    default: return "  Musisz najpierw kupić wynalazki z * !!!"_cp;
    }
}

void purchaseTune(BYTE place) {
    toneOn(80);
    delayMs(40);
    toneOn(130);
    delayMs(100);
    toneOff();
    // The first buyer hears a note between the two phrases, and any later buyer hears a pause.
    if (place == 1) toneOn(100);
    else toneOff();
    delayMs(35);
    toneOn(130);
    delayMs(50);
    toneOn(150);
    delayMs(70);
    toneOff();
}

// Both sums are worked in long double, and only the result is rounded back to double.
void addTo(double& target, double amount) {
    target = static_cast<double>(static_cast<long double>(target) + static_cast<long double>(amount));
}
void payFrom(double& balance, WORD cost) {
    balance = static_cast<double>(static_cast<long double>(balance) - static_cast<long double>(cost));
}

// The buyer's place among all players who bought invention n: one more than those before.
BYTE placeOfBuyer(unsigned n) {
    BYTE KTZK = 0;
    // Each earlier buyer's entry holds his own place, so the sum is a triangular number: 0 for no
    // buyer, 1 for one, 1+2=3 for two, then 6, 10 and 15.
    for (int p = 1; p <= LICZBAGRACZY; ++p) KTZK = static_cast<BYTE>(KTZK + TBADANKUPIONYCH[n][p]);
    // Each listed sum maps to the next place, so a sum of 6 gives place 4. Any sum not in the
    // switch, 0 included, leaves place 1.
    BYTE KTORYZKOLEI = 1;
    switch (KTZK) {
    case 1: KTORYZKOLEI = 2; break;
    case 3: KTORYZKOLEI = 3; break;
    case 6: KTORYZKOLEI = 4; break;
    case 10: KTORYZKOLEI = 5; break;
    case 15: KTORYZKOLEI = 6; break;
    default: break;
    }
    return KTORYZKOLEI;
}

void buy(BYTE JAKIW) {
    DANEGRACZA& g = GRACZ[I];
    const bool human = g.CCK == 0;
    TWYNALAZEK& w = g.TWYNALAZKOW[JAKIW];
    const unsigned n = g.OSTWYNALAZEK + static_cast<unsigned>(JAKIW);

    const BYTE KTORYZKOLEI = placeOfBuyer(n);
    TBADANKUPIONYCH[n][I] = KTORYZKOLEI;
    // The slot's own record is scaled in place, so the bonuses added below and kept in the slot
    // are the place-adjusted ones. Place 1 raises a bonus of 10 to 12, and place 4 leaves it at
    // 10.
    for (double* b : {&w.BNAUKA, &w.BWOJSKO, &w.BROLNICTWO, &w.BROZWOJ, &w.BFILOZOFIA, &w.BRELIGIA, &w.BKULTURA,
                      &w.BZLOTO, &w.BODKRYCIA, &w.BMEDYCYNA, &w.BEKOLOGIA})
        *b = boughtBonus(*b, KTORYZKOLEI);
    if (human) writeLn(w.NAZWAW, "    kupione !!!  jako : ", KTORYZKOLEI);

    addTo(g.MINISTERNAUKI, w.BNAUKA);
    addTo(g.MINISTERWOJNY, w.BWOJSKO);
    addTo(g.MINISTERFILOZOFI, w.BFILOZOFIA);
    addTo(g.MINISTERKULTURY, w.BKULTURA);
    addTo(g.MINISTERRELIGI, w.BRELIGIA);
    addTo(g.MINISTERGOSPODARKI, w.BROZWOJ);
    addTo(g.ROLNICTWO, w.BROLNICTWO);
    addTo(g.MEDYCYNA, w.BMEDYCYNA);
    addTo(g.ODKRYCIA, w.BODKRYCIA);
    addTo(g.ZLOTO, w.BZLOTO);
    addTo(g.EKOLOGIA, w.BEKOLOGIA);

    payFrom(g.ZLOTO, w.KZLOTO);
    payFrom(g.ODKRYCIA, w.KODKR);
    payFrom(g.NAUKA, w.KUIW);
    payFrom(g.WOJSKO, w.KPPIW);
    payFrom(g.RELIGIA, w.KPR);
    payFrom(g.FILOZOFIA, w.KFS);
    payFrom(g.ROZWOJ, w.KPRZ);
    payFrom(g.KULTURA, w.KAIP);

    // Overwriting the first character marks the slot as bought: refusalOf then answers 1 and
    // drawRow shows the slot in grey.
    w.NAZWAW[1] = '+';
    if (human) {
        setWindow(1, 1, 80, 33);
        textBackground(1);
        textColor(7);
        // Row 2*JAKIW at column 4 is where drawRow puts the name, so only the name is rewritten,
        // in grey.
        gotoXY(4, 2 * JAKIW);
        write(w.NAZWAW);
        if (DZWIEK == 1) purchaseTune(KTORYZKOLEI);
    }
    std::string line = "rok " + ROKSTR + " " + g.IMIE;
    line += " wynalazł : "_cp;
    line += w.NAZWAW.view();
    appendEventLine(line);

    // OSTWYNALAZEK becomes this invention's own number, so the window restarts at the next one.
    // FIRSTTIMEW 0 makes STWORZTABELEW reload all fifteen slots. The table window is made current
    // first because it draws there.
    if (w.NAZWAW[2] == '*') {
        ++g.WYNALAZEKGLOWNY;
        g.FIRSTTIMEW = 0;
        g.OSTWYNALAZEK = static_cast<WORD>(n);
        if (human) {
            setWindow(1, 1, 80, 33);
            textBackground(1);
            textColor(7);
        }
        STWORZTABELEW();
    }
    if (human) {
        WYSWIETLPKTNAPEDU();
        // The balance strip leaves its own window current, so the choice panel is opened again for
        // the next prompt.
        openPanel();
        gotoXY(15, 5);
        delayMs(300);
    }
}

}  // namespace

// The slot that a typed answer (its first two characters) chooses; 0 leaves the screen.
BYTE slotOfAnswer(std::string_view JKS) {
    // Numbers 1..15 are tried first, and then the letters q..y give 10..15. So "10" and "q" choose
    // the same slot, and "0" or an empty answer gives 0.
    static constexpr std::string_view kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                                    "9", "10", "11", "12", "13", "14", "15"};
    static constexpr std::string_view kLetters = "qwerty";
    for (int k = 0; k < kSlots; ++k)
        if (JKS == kNumbers[k]) return static_cast<BYTE>(k + 1);
    if (!JKS.empty()) {
        char c = JKS[0];
        // ASCII upper case is folded so that "Q" works like "q".
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const std::size_t at = kLetters.find(c);
        if (at != std::string_view::npos) return static_cast<BYTE>(10 + at);
    }
    return 0;
}

void KUPWYNALAZEK() {
    DANEGRACZA& g = GRACZ[I];
    const bool human = g.CCK == 0;
    BYTE JAKIW = 0;
    BYTE WARUNEKW = 0;
    // The outer loop keeps buying until the answer is 0. The inner loop asks again while the
    // chosen slot is refused or empty.
    do {
        if (human) openPanel();
        bool nothingThere = false;
        do {
            if (human) clearWindow();
            // Both are reset in each round, so a refusal from the last answer never carries over.
            WARUNEKW = 0;
            JAKIW = 0;
            if (human) {
                writeLn("Jaki wynalazek wybierasz ? (1-15,1-9,q,w,e,r,t,y,   Enter,0 - wyjście"_cp);
                const std::string line = readLine();
                JAKIW = slotOfAnswer(std::string_view(line).substr(0, 2));
            } else {
                // A computer draws 0..15. A draw of 0 ends its purchases, and a refused or empty
                // draw is drawn again.
                JAKIW = static_cast<BYTE>(randomBelow(16));
            }
            // A slot past the catalogue's end is passed over like no choice at all.
            nothingThere = JAKIW != 0 && isEmptySlot(g.TWYNALAZKOW[JAKIW]);
            if (JAKIW != 0 && !nothingThere) WARUNEKW = refusalOf(g, JAKIW);
            if (human && WARUNEKW > 0) {
                writeLn(g.TWYNALAZKOW[JAKIW].NAZWAW);
                writeLn(refusalMessage(WARUNEKW));
                writeLn("   naciśnij Enter..."_cp);
                readLine();
            }
        } while (JAKIW != 0 && (WARUNEKW != 0 || nothingThere));
        if (WARUNEKW == 0 && JAKIW != 0) buy(JAKIW);
    } while (JAKIW != 0);
}
