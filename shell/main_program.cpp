/*
 * Runs the start page and whatever it leads to: runProgram loops on STRONASTARTOWA until key 3,
 * starting a new game, loading a saved one or showing help. A new game asks for its settings, then
 * playRounds plays rounds through GRAJ up to MAXTUR. afterRound runs between rounds, and a
 * four-year conquestPhase runs when NRLIDERA is a multiple of 3; PKONIEC follows the last round. A
 * loaded game resumes its rounds, or runs the conquest-only continuation when its last round was
 * already played. A game ended inside a round leaves through ProgramExit.
 */
#include "shell/main_program.h"

#include "console/console.h"
#include "data/game_texts.h"
#include "economy/economy.h"
#include "shell/continuation.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "shell/saved_game.h"
#include "shell/screen_helpers.h"
#include "world/world.h"
#include "world/world_map.h"

namespace {

bool isYesOrNo(char c) { return c == 'T' || c == 't' || c == 'N' || c == 'n'; }

// Reads lines until one starts with T, t, N or n; true for yes.
bool askYesNo() {
    do JCH = readChar();
    while (!isYesOrNo(JCH));
    return JCH == 'T' || JCH == 't';
}

// MAXTUR first holds the most rounds offered (145, or 144 in category 9), then the count chosen.
void newGame() {
    THEBEST = 0;
    THEWORST = 0;
    GRACZE();
    for (int n = 1; n <= LICZBAGRACZY; ++n) {
        J = static_cast<WORD>(n);
        writeLn(" gracz ", J, " : ", GRACZ[J].IMIE);
    }
    writeLn();
    writeLn("Kategoria : ", KATEGORIANAZWA);
    writeLn();
    writeLn();

    TYLKORAZPOSTAC = 1;
    MAXTUR = 145;
    if (KATEGORIA == 9) MAXTUR = 144;
    writeLn(" Liczba tur do rozegrania : ", MAXTUR);
    writeLn();
    J = askNumberOfRounds();
    // Example: with 145 rounds offered the limit is 116, so 117 rounds set the flag and 116 do
    // not.
    DACZAPOMNIANYCH = forgottenListFlag(J, MAXTUR);
    MAXTUR = J;

    writeLn();
    writeLn(" Czy czekać po każdym graczu (komputerowym) na wciśnięcie \"Enter\" ?"_cp);
    writeLn("    (T / tak  (wolniej)        N / nie  (szybciej)");
    writeLn("                        (T/N)  ");
    if (askYesNo()) CZYPYTACZAWSZE = 1;

    writeLn();
    writeLn();
    writeLn(" Efekty dźwiękowe (na znak nowej tury i trafieniu wybitnej postaci) ?"_cp);
    writeLn("  (T / tak     N / nie");
    if (askYesNo()) DZWIEK = 1;

    writeLn();
    writeLn();
    writeLn();
    write(" naciśnij Enter ..."_cp);
    readLine();

    if (KATEGORIA == 9) INICJUJGRACZY();

    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
    RUNDA = 1;
    OKNA();
    randomizeFromClock();
    playRounds();
    PKONIEC();
}

void loadGame() {
    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
    if (!WCZYTAJDANE()) return;  // no game chosen: back to the start page
    IC = 'L';
    FIRSTTLOAD = 1;
    // The saved round was played to its end. A game saved in the continuation comes back with
    // one more at every load; it stops at the top of its type, still past the last round.
    if (RUNDA < 0xFFFF) ++RUNDA;
    // RUNDA past MAXTUR means the game was saved after its last round, so only the continuation
    // remains.
    if (RUNDA <= MAXTUR) {
        setWindow(1, 1, 80, 50);
        textBackground(0);
        textColor(7);
        clearWindow();
        OKNA();
        randomizeFromClock();
        NRLIDERA = 1;
        playRounds();
        PKONIEC();
    } else {
        SAMEVELKARY();
    }
}

// The sum is taken in long double and rounded once back to double.
void addRate(double& balance, double rate) {
    balance = static_cast<double>(static_cast<long double>(balance) + rate);
}

}  // namespace

// Adds each of the seven rates to its own balance; ZLOTO gets no rate here.
void addRatesToBalances(DANEGRACZA& g) {
    addRate(g.ODKRYCIA, g.NAPEDODKR);
    addRate(g.WOJSKO, g.NAPEDPPIW);
    addRate(g.NAUKA, g.NAPEDUIW);
    addRate(g.RELIGIA, g.NAPEDPR);
    addRate(g.KULTURA, g.NAPEDAIP);
    addRate(g.ROZWOJ, g.NAPEDPRZ);
    addRate(g.FILOZOFIA, g.NAPEDFS);
}

void setAllRates(double value) {
    for (int p = 1; p <= LICZBAGRACZY; ++p) {
        DANEGRACZA& g = GRACZ[p];
        g.NAPEDODKR = g.NAPEDPPIW = g.NAPEDUIW = g.NAPEDPR = value;
        g.NAPEDAIP = g.NAPEDPRZ = g.NAPEDFS = value;
    }
}

// Only the first four characters count, so "12345" reads as 1234. Text that is no number gives 0,
// which askNumberOfRounds rejects.
long long roundsAnswerValue(std::string_view line) {
    long long n;
    return parseNumber(line.substr(0, 4), n) ? n : 0;
}

WORD askNumberOfRounds() {
    long long n;
    do {
        writeLn(" Ile tur rozegrać ?  (5 - "_cp, MAXTUR, ")");
        readShortString(JSTRING);
        n = roundsAnswerValue(JSTRING.view());
    } while (n < 5 || n > MAXTUR);
    return static_cast<WORD>(n);
}

BYTE forgottenListFlag(WORD rounds, WORD mostOffered) {
    return rounds > 0.8L * mostOffered ? 1 : 0;
}

void afterRound() {
    if (KATEGORIA != 9) {
        writeLn();
        writeLn("  następna tura..."_cp);
    } else if (NRLIDERA > 1) {
        writeLn();
        writeLn("  następny przywódca..."_cp);
    }
    // In category 9, as far as this file changes NRLIDERA, this increment and conquestPhase's
    // reset to 0 bring a conquest phase after every third round when the count starts at 1.
    if (KATEGORIA == 9) ++NRLIDERA;
    if (DZWIEK == 1) {
        toneOn(500);
        delayMs(30);
        toneOff();
        delayMs(20);
        toneOn(520);
        delayMs(30);
        toneOff();
    }
    DAJCOS();
}

void conquestPhase() {
    NRLIDERA = 0;
    drawWorldMap();
    for (int year = 1; year <= 4; ++year) {
        JPOD = static_cast<BYTE>(year);
        ++ROK;
        ROKSTR = formatUnsigned(ROK);
        for (int turn = 1; turn <= LICZBAGRACZY; ++turn) {
            JMAIN = static_cast<WORD>(turn);
            addRatesToBalances(GRACZ[I]);
            COSIEWYDAZYLO();
            RYSUJSWIAT();
            I = I == LICZBAGRACZY ? 1 : I + 1;
        }
    }
    setAllRates(0.0);
    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
}

void playRounds() {
    for (;;) {
        GRAJ();
        // A game ended during GRAJ (IC '3') skips the conquest phase, runs PKONIEC and leaves the
        // program through ProgramExit.
        if (IC != '3' && NRLIDERA % 3 == 0) conquestPhase();
        if (IC == '3') {
            PKONIEC();
            throw ProgramExit{0};
        }
        afterRound();
        if (RUNDA >= MAXTUR) break;  // RUNDA keeps the last round's number
        ++RUNDA;
    }
}

// Waits for 1, 2, 3, l or L, stores L as 'l' and ignores any other key; SAVEMOZLIWY is reset each
// time the page appears.
void STRONASTARTOWA(CHAR& K2) {
    SAVEMOZLIWY = 0;
    setWindow(1, 1, 80, 50);
    textBackground(0);
    textColor(7);
    clearWindow();
    writeLn(" Zantorelvicus   wersja 1.2 /74.1322.287/");
    setWindow(30, 20, 50, 26);
    textColor(1);
    writeLn("<1>..Nowa Gra");
    writeLn("<2>..Pomoc");
    writeLn("<3>..Koniec");
    writeLn("<L>..Load");
    cursorOff();
    for (;;) {
        const unsigned char key = readKey();
        if (key == '1' || key == '2' || key == '3' || key == 'l') {
            K2 = static_cast<CHAR>(key);
            break;
        }
        if (key == 'L') {
            K2 = 'l';
            break;
        }
    }
    cursorOn();
}

void CONOWEGO() {
    writeLn();
    writeLn("      Wersja  1.2 /74.1322.287/              01.09.2017r");
    writeLn(" Wersja podstawowa.Brak zmian...");
    readLine();
}

void showHelpScreen() {
    setWindow(2, 3, 78, 28);
    textBackground(2);
    textColor(7);
    clearWindow();
    writeLn();
    writeLn(" Naciśnij Alt + Enter aby włączyć/wyłączyć pełny ekran."_cp);
    writeLn();
    writeLn("          Jak grać..."_cp);
    writeLn("  Gra polega na wybieraniu najwybitniejszych ludzi w danej kategorii.");
    writeLn("Na początku należy wybrać ilość graczy od 2 do 6. Następnie wybieramy"_cp);
    writeLn("ilość graczy, którymi steruje komputer oraz ich poziom."_cp);
    writeLn("Poziomy są cztery tj. zielony,nowicjusz,zaawansowany i expert."_cp);
    writeLn("Następnym krokiem jest wybranie kategorii w jakiej chcemy zagrać"_cp);
    writeLn("oraz ustalenie liczby tur do rozegrania.");
    writeLn("  Wygrywa gracz,który zdobędzie najwięcej punktów."_cp);
    writeLn();
    writeLn("  Kategoria >Velkary< to gra,w której wybieranie postaci daje "_cp);
    writeLn("bonusy do rozwoju cywilizacji i jest elementem pobocznym choś bardzo"_cp);
    writeLn("ważnym zwłaszcza w początkowej fazie gry."_cp);
    writeLn("  ");
    writeLn("  Powodzenia.");
    writeLn();
    writeLn(kHelpCreditLine);
    writeLn();
    writeLn(kHelpContactLine);
    writeLn();
    writeLn();
    writeLn("  [Enter] - powrót       [n] - co nowego"_cp);
    readShortString(CN);
    // Only the first character of the answer matters.
    if (CN.first() == 'n' || CN.first() == 'N') CONOWEGO();
}

// The start page comes back after each game, load or help screen until key 3; the farewell then
// ends the program through ProgramExit.
void runProgram() {
    writeLn();
    writeLn(" Alt + Enter - full screen");
    NRLIDERA = 1;
    do {
        STRONASTARTOWA(IC);
        switch (IC) {
        case '1': newGame(); break;
        case 'l': loadGame(); break;
        case '2': showHelpScreen(); break;
        default: break;
        }
    } while (IC != '3');
    writeLn();
    writeLn("Do Widzenia.");
    delayMs(1000);
    throw ProgramExit{0};
}
