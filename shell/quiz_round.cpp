/*
 * Plays one quiz round: nine roster people are drawn as candidates, then each player picks once in
 * turn from a random first player, scoring the person's value in the game's category. JUZBYLI is
 * the shared mark per roster number: 0 while undrawn, kMarkDrawnNotTaken while drawn and free,
 * then the taker's number. That mark both colours the list and tells free slots from taken ones.
 * In category 9 a pick also fills the player's leader slot and raises their development rates.
 */
#include "console/console.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "shell/screen_helpers.h"

WORD categoryValue(const SLAWA& osoba) {
    switch (KATEGORIA) {
    case 2: return osoba.UIW;
    case 3: return osoba.PPIW;
    case 4: return osoba.FS;
    case 5: return osoba.PR;
    case 6: return osoba.AIP;
    case 7: return osoba.ODKR;
    case 8: return osoba.PRZ;
    default: return osoba.RANGA;  // categories 1 and 9
    }
}

void PRZYPISZ() {
    for (int slot = 1; slot <= 9; ++slot) {
        J = static_cast<WORD>(slot);
        WORD II;
        // Retries until the number holds a person and carries no mark, so a person already marked
        // in JUZBYLI is never offered again.
        do II = static_cast<WORD>(randomBelow(MAXLUDZIE) + 1);
        while (JUZBYLI[II] != 0 || !rosterHasPerson(II));
        PRZYPISZDANE(II, LUDZIE[J]);
        JUZBYLI[II] = kMarkDrawnNotTaken;
        JUZBYLIMAIN[J] = II;
    }
}

namespace {

bool slotFree(int slot) { return JUZBYLI[JUZBYLIMAIN[slot]] == kMarkDrawnNotTaken; }

void showCandidates() {
    for (int slot = 1; slot <= 9; ++slot) {
        J = static_cast<WORD>(slot);
        const BYTE mark = JUZBYLI[JUZBYLIMAIN[J]];
        // Taken candidates show in their taker's colour 1..6, and free ones (mark 10) in colour 7.
        textColor(mark >= 1 && mark <= 6 ? mark : 7);
        writeLn(J, "> ", LUDZIE[J].NAZWA);
    }
}

// A human's pick: lines are read until one starts with "0" or with the digit of a free slot.
// Returns false when the game is abandoned.
bool humanPick() {
    for (;;) {
        const char c = readChar();
        if (c == '0') {
            WYBOR = 0;
            return false;
        }
        // Only the digit of a free slot ends the wait; a taken slot's digit or any other key is
        // ignored.
        if (c >= '1' && c <= '9' && slotFree(c - '0')) {
            WYBOR = static_cast<BYTE>(c - '0');
            return true;
        }
    }
}

void addToRate(double& rate, WORD field, WORD ranga) {
    // Each pick adds 3% of the person's value for that rate plus 0.1% of RANGA; for example, UIW
    // 400 and RANGA 600 raise NAPEDUIW by 12 + 0.6 = 12.6.
    rate = static_cast<double>(static_cast<long double>(rate) + field * 0.03L + ranga * 0.001L);
}

void raiseLeaderRates(DANEGRACZA& g, const SLAWA& osoba) {
    addToRate(g.NAPEDUIW, osoba.UIW, osoba.RANGA);
    addToRate(g.NAPEDPPIW, osoba.PPIW, osoba.RANGA);
    addToRate(g.NAPEDFS, osoba.FS, osoba.RANGA);
    addToRate(g.NAPEDPR, osoba.PR, osoba.RANGA);
    addToRate(g.NAPEDAIP, osoba.AIP, osoba.RANGA);
    addToRate(g.NAPEDODKR, osoba.ODKR, osoba.RANGA);
    addToRate(g.NAPEDPRZ, osoba.PRZ, osoba.RANGA);
}

void keepBestAndWorst() {
    unsigned sum = 0;
    for (int k = 1; k <= 9; ++k) sum += categoryValue(LUDZIE[k]);
    const WORD S = static_cast<WORD>(sum);
    THEBESTCHWILOWE = S;
    if (S > THEBEST) {
        THEBEST = S;
        for (int k = 1; k <= 9; ++k) BEST[k] = LUDZIE[k].NAZWA;
    }
    THEWORSTCHWILOWE = S;
    // In round 1 the worst set is taken whatever THEWORST holds, so its starting value never
    // decides the first comparison.
    if (S < THEWORST || RUNDA == 1) {
        THEWORST = S;
        for (int k = 1; k <= 9; ++k) WORST[k] = LUDZIE[k].NAZWA;
    }
}

void celebrateGreatPick() {
    textColor(7);
    textBackground(0);
    writeLn("    B  R  A  W  O    !  !  !");
    ++GRACZ[I].ITRAFILWIELKICH;
    if (DZWIEK == 1) {
        toneOn(100);
        delayMs(10);
        toneOn(300);
        delayMs(5);
        toneOn(200);
        delayMs(10);
        toneOff();
        delayMs(10);
    } else {
        delayMs(50);
    }
}

}  // namespace

void playRoundPicks() {
    do {
        // X counts this round's picks; the loop ends once every player has picked once.
        ++X;
        OKNA();
        OKNOG(0);
        showCandidates();
        writeLn();
        DANEGRACZA& g = GRACZ[I];
        textColor(I);
        writeLn(" wybiera gracz ", g.IMIE);
        textBackground(I);
        textColor(8);
        if (g.CCK == 0) writeLn("     wybierz i naciśnij Enter       "_cp);
        else write("       naciśnij Enter         "_cp);
        textBackground(0);
        textColor(7);
        // With CZYPYTACZAWSZE set, each computer pick waits for Enter.
        if (g.CCK != 0 && CZYPYTACZAWSZE == 1) readLine();
        writeLn(" Wybór gracza nr "_cp, I, " ", g.IMIE, " ?");

        if (g.CCK == 0) {
            if (!humanPick()) {
                // PKONIEC checks this marker to skip the offer to continue.
                IC = '3';
                return;
            }
        } else {
            PFWYBORKOMPA();
            WYBOR = FWYBORKOMPA;
        }

        const SLAWA& picked = LUDZIE[WYBOR];
        const WORD value = categoryValue(picked);
        g.PUNKTY += value;
        if (KATEGORIA == 9) {
            g.LIDERZY[NRLIDERA] = picked.NAZWA;
            raiseLeaderRates(g, picked);
        }
        g.OSTATNI = picked.NAZWA;
        keepBestAndWorst();
        if (isGreatValue(value)) celebrateGreatPick();
        // Marking the slot with the player's number removes it from the free slots for the players
        // after.
        JUZBYLI[JUZBYLIMAIN[WYBOR]] = static_cast<BYTE>(I);
        // Turns wrap from the last player back to player 1.
        I = I == LICZBAGRACZY ? 1 : I + 1;
    } while (X != LICZBAGRACZY);
}

void GRAJ() {
    X = 0;
    PRZYPISZ();
    I = static_cast<WORD>(randomBelow(LICZBAGRACZY) + 1);
    ++GRACZ[I].IRAZYZACZYNAL;
    playRoundPicks();
}
