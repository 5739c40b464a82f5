/*
 * Fills the pause after a round with one random extra. DAJCOS draws 1..24 and shows a hint line on
 * 4 draws in 24, a random person from the roster with that person's category value on 10 in 24, or
 * a quotation from DAJAFORYZM on 5 in 24. The last 5 draws only set the text colour.
 */
#include "console/console.h"
#include "data/game_texts.h"
#include "data/quotations.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "shell/screen_helpers.h"

namespace {

// A full 80-column row already takes the cursor to the next row.
void writeQuotationLine(std::string_view line) {
    write(line);
    if (line.size() != 80) writeLn();
}

}  // namespace

void DAJAFORYZM() {
    const WORD LA = static_cast<WORD>(randomBelow(kQuotationCount) + 1);
    textColor(8);
    const Quotation& q = kQuotations[LA - 1];
    for (int k = 0; k < q.lineCount; ++k) writeQuotationLine(q.lines[k]);
    writeQuotationLine(q.author);
}

void DAJCOS() {
    const BYTE CZYDAC = static_cast<BYTE>(randomBelow(24) + 1);
    if (CZYDAC <= 4) {
        OKIENKO();
        textColor(8);
        writeLn();
        writeLn();
        if (randomBelow(2) == 0) write(" \"0\" - przerwanie gry...");
        else write(kContactLine);
    } else if (CZYDAC <= 14) {
        WORD LD;
        // Redraws until rosterHasPerson accepts the index, so at least one index must be accepted.
        do LD = static_cast<WORD>(randomBelow(MAXLUDZIE) + 1);
        while (!rosterHasPerson(LD));
        SLAWA DI{};
        PRZYPISZDANE(LD, DI);
        OKIENKO();
        textColor(8);
        writeLn();
        writeLn();
        writeLn();
        const BYTE mark = JUZBYLI[LD];
        // Marks 1..6 colour the line; any other mark keeps colour 8.
        if (mark >= 1 && mark <= 6) textColor(mark);
        write(" ", DI.NAZWA, " ", categoryValue(DI));
    } else if (CZYDAC <= 19) {
        textColor(8);
        OKIENKO();
        DAJAFORYZM();
    } else {
        textColor(8);
    }
}
