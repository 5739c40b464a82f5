/*
 * Shows a game's end: each player's score and tallies, the great persons taken, the best and worst
 * sets of nine candidates, and optionally the great persons nobody took. In category 9 it then
 * offers to continue, shows the world statistics and offers a save; otherwise, or when the offer
 * is declined, it ends with a random farewell. Player colours follow the player number, and
 * JUZBYLI marks decide who each list shows. LUDZIE[1] serves as scratch for every roster lookup,
 * and PKONIEC always leaves IC at '3'.
 */
#include "console/console.h"
#include "data/game_texts.h"
#include "shell/continuation.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "shell/saved_game.h"

namespace {

// Regions of the whole world, the base of the percentages.
constexpr long double kWorldRegions = 2719.0L;

bool isYes(char c) { return c == 'T' || c == 't'; }
bool isYesOrNo(char c) { return c == 'T' || c == 't' || c == 'N' || c == 'n'; }

// The member pointer lets one loop list any per-player WORD tally.
void playerLines(WORD DANEGRACZA::*tally) {
    for (int n = 1; n <= LICZBAGRACZY; ++n) {
        J = static_cast<WORD>(n);
        textColor(J);
        writeLn("  ", GRACZ[J].IMIE, " : ", GRACZ[J].*tally);
    }
}

void showScores() {
    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
    writeLn();
    writeLn("  Wyniki :");
    writeLn();
    for (int n = 1; n <= LICZBAGRACZY; ++n) {
        J = static_cast<WORD>(n);
        textColor(J);
        writeLn("  ", GRACZ[J].IMIE, " : ", GRACZ[J].PUNKTY, "  ");
    }
    writeLn();
    writeLn();
    textColor(8);
    writeLn("  Ile razy zaczynali rundę gracze :"_cp);
    playerLines(&DANEGRACZA::IRAZYZACZYNAL);
    writeLn();
    writeLn();
    textColor(8);
    writeLn("  Ilość trafionych wybitnych postaci w kategorii :"_cp);
    playerLines(&DANEGRACZA::ITRAFILWIELKICH);
    writeLn();
    writeLn();
    textColor(7);
    writeLn(" naciśnij Enter"_cp);
    readLine();
}

// Loads roster person k into the scratch slot LUDZIE[1]; false for a number without a person.
bool loadScratchPerson(WORD k) { return PRZYPISZDANE(k, LUDZIE[1]); }

void showGreatPicks() {
    writeLn(" najlepsi trafieni w kategorii \"", KATEGORIANAZWA, "\" :");
    writeLn();
    unsigned SUMAWIELKICH = 0;
    for (int p = 1; p <= LICZBAGRACZY; ++p) SUMAWIELKICH += GRACZ[p].ITRAFILWIELKICH;
    if (SUMAWIELKICH == 0) {
        writeLn();
        writeLn(" brak");
    }
    WORD LICZNIKGWIAZD = 1;
    for (int k = 1; k <= MAXTAB; ++k) {
        K = static_cast<WORD>(k);
        const BYTE mark = JUZBYLI[K];
        // Only persons taken by a player (marks 1..6) who exist in the roster are listed; numbers
        // above MAXLUDZIE, up to MAXTAB, fail the lookup and are skipped.
        if (mark < 1 || mark > 6 || !loadScratchPerson(K)) continue;
        if (!isGreatValue(categoryValue(LUDZIE[1]))) continue;
        textColor(mark);
        writeLn(" ", LICZNIKGWIAZD, "> ", LUDZIE[1].NAZWA);
        ++LICZNIKGWIAZD;
        // The counter starts at 1 and grows before this check, so the first pause comes after 35
        // names and each later pause after another 36.
        if (LICZNIKGWIAZD % 36 == 0) {
            writeLn();
            writeLn(" naciśnij Enter..."_cp);
            readLine();
        }
    }
    writeLn();
    writeLn("  Naciśnij Enter"_cp);
    readLine();
}

void showNine(std::string_view title, WORD sum, const FixedArray<ShortString<58>, 1, 9>& names) {
    writeLn();
    writeLn();
    // The stored sum of nine values is shown as the average per person: a sum of 4500 shows as
    // 500.
    writeLn(title, realText(sum / 9.0L, 4, 5));
    writeLn();
    for (int k = 1; k <= 9; ++k) writeLn("  ", k, "> ", names[k]);
    writeLn();
    writeLn();
    writeLn(" Naciśnij Enter"_cp);
    readLine();
}

void showForgotten() {
    textColor(8);
    writeLn();
    writeLn(" zapomnieni,nie wybrani w kategorii \"", KATEGORIANAZWA, "\" :");
    writeLn();
    WORD LICZNIKGWIAZD = 0;
    for (int k = 1; k <= MAXLUDZIE; ++k) {
        K = static_cast<WORD>(k);
        const BYTE mark = JUZBYLI[K];
        // Persons never taken are listed here: either undrawn (mark 0) or drawn but left free
        // (kMarkDrawnNotTaken).
        if ((mark != 0 && mark != kMarkDrawnNotTaken) || !loadScratchPerson(K)) continue;
        if (!isGreatValue(categoryValue(LUDZIE[1]))) continue;
        ++LICZNIKGWIAZD;
        writeLn(" ", LICZNIKGWIAZD, "> ", LUDZIE[1].NAZWA);
        // Here the counter grows before printing, so the pauses fall after every 36th name.
        if (LICZNIKGWIAZD % 36 == 0) {
            writeLn();
            writeLn("  naciśnij Enter..."_cp);
            readLine();
        }
    }
}

// True when the players chose to go on with the conquest-only years.
bool offerToContinue() {
    writeLn();
    writeLn("  Wszystkie postacie wybrane...");
    writeLn("  Czy chcesz kontynułować grę ?  (T/N)"_cp);
    writeLn();
    writeLn("  (Jeśli chcesz zapisać stan gry wybierz >t<"_cp);
    writeLn("   a następnie zakończ ew.grę przez >k<.)"_cp);
    readShortString(TCN);
    // Only an answer starting with T or t continues; any other answer leads on to the statistics,
    // the save offer and the farewell.
    return isYes(TCN.first());
}

}  // namespace

void showWorldStatistics() {
    writeLn();
    writeLn();
    writeLn(" Procent odkrytego Świata : "_cp);
    // GRANICASWIATA counts the discovered regions out of 2719; for example, 1000 regions show as
    // about 36.778 %.
    writeLn("  Wszyscy : ", realText(GRANICASWIATA / kWorldRegions * 100.0L, 3, 3), " %");
    writeLn();
    writeLn(" Procent posiadanego terytorium :");
    for (int n = 1; n <= LICZBAGRACZY; ++n) {
        J = static_cast<WORD>(n);
        const DANEGRACZA& g = GRACZ[J];
        if (g.OBSZAR > 0)
            writeLn(" ", g.IMIE, " : ", realText(g.OBSZAR / kWorldRegions * 100.0L, 3, 3), " %");
        else
            writeLn(" ", g.IMIE, " : 0 %");
    }
    writeLn();
    writeLn(" Ilość raportów : "_cp, NRRAPORTU);
}

void offerSave() {
    do {
        writeLn();
        writeLn(" Czy chcesz zapisać grę ? (t/n)"_cp);
        readShortString(TCN);
    } while (!isYesOrNo(TCN.first()));
    if (isYes(TCN.first())) {
        ZAPISZDANE();
        setWindow(1, 1, 80, 50);
        textBackground(0);
        textColor(9);
        clearWindow();
    }
}

void sayFarewell() {
    writeLn();
    writeLn();
    // The draw gives 0..9. Values 0..4 pick one of five fixed lines, and 5..9 all show a
    // quotation, so half the farewells are quotations.
    J = static_cast<WORD>(randomBelow(10));
    switch (J) {
    case 0: writeLn(" Naciśnij Enter..."_cp); break;
    case 1: writeLn(" To już jest koniec ... Naciśnij Enter..."_cp); break;
    case 2: writeLn(kFarewellJokeLine); break;
    case 3: writeLn(" Koniec i bomba... Naciśnij Enter..."_cp); break;
    case 4: writeLn(kFarewellContactLine); break;
    default:
        writeLn();
        DAJAFORYZM();
        writeLn();
        writeLn();
        writeLn("  naciśnij Enter..."_cp);
        break;
    }
    readLine();
}

void PKONIEC() {
    showScores();
    showGreatPicks();
    showNine("  Najlepsza średnia 9 wylosowanych postaci : "_cp, THEBEST, BEST);
    showNine("  Najgorsza średnia 9 wylosowanych postaci : "_cp, THEWORST, WORST);
    // The forgotten list needs the flag set when the rounds were chosen and a game played up to
    // the last round.
    if (DACZAPOMNIANYCH == 1 && RUNDA == MAXTUR) showForgotten();

    // The continuation is offered only in category 9 and when the round was not abandoned.
    // Accepting it runs SAMEVELKARY and skips the statistics, the save offer and the farewell.
    if (KATEGORIA == 9 && IC != '3' && offerToContinue()) {
        textColor(7);
        SAMEVELKARY();
        IC = '3';
        return;
    }
    if (KATEGORIA == 9) showWorldStatistics();
    // SAVEMOZLIWY decides whether a save is offered at all.
    if (KATEGORIA == 9 && SAVEMOZLIWY == 1) offerSave();
    sayFarewell();
    IC = '3';
}
