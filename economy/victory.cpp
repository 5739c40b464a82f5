// Victory: three thresholds, a finishing place for each winner in turn, and the celebration
// the first human winner sees. Victory stops nothing; the game goes on.
#include "economy/victory.h"

#include <array>
#include <string>

#include "console/console.h"
#include "shell/game_state.h"

BYTE VICTORY(BYTE GR) {
    DANEGRACZA& g = GRACZ[GR];
    if (!(g.LUDNOSC > 1'000'000'000 && g.OBSZAR > 500 && g.WYNALAZEKGLOWNY > 287)) return 0;
    g.SLONIE = 1;
    for (int p = 1; p <= LICZBAGRACZY; ++p)
        if (p != GR && GRACZ[p].SLONIE > 0) ++g.SLONIE;
    return 1;
}

namespace {

void tone(unsigned hz) { toneOn(hz); }
void silence() { toneOff(); }
void wait(unsigned ms) { delayMs(ms); }

// The word typed letter by letter, each with its own sounds.
void typeTheWord() {
    write("G"); tone(500); wait(100);
    write("R"); tone(400); wait(50);
    write("A"); tone(600); wait(60); silence();
    write("T"); tone(700); wait(110);
    write("U"); silence(); tone(800); wait(60);
    write("L"); tone(900); wait(70); silence();
    write("A"); tone(60); wait(100);
    write("C"); silence(); wait(100); tone(70); wait(110); silence();
    write("J"); tone(340); wait(100);
    write("E"); tone(440); wait(100);
    write("!!!"); tone(100); wait(50); tone(120); tone(45); silence();
}

// Squares of every colour; one with an edge at column or row 0 is refused by the console, and
// the window before it is cleared in the new colour.
void squares() {
    for (int n = 1; n <= 1533; ++n) {
        const int a = static_cast<int>(randomBelow(70));
        const int b = static_cast<int>(randomBelow(40));
        const int s = 1 + static_cast<int>(randomBelow(10));
        setWindow(a, b, a + s, b + s);
        textBackground(static_cast<int>(randomBelow(9)));
        for (unsigned hz = 180; hz <= 265; ++hz) {
            tone(hz);
            silence();
        }
        clearWindow();
        showScreen();  // each square is seen as it is drawn, though no wait follows it
    }
}

constexpr std::string_view kWord = "Gratulacje!";

// Letters of the word scattered over the screen until, by chance, they spell it out in a row,
// or 4001 letters have fallen.
void scatter() {
    setWindow(1, 1, 80, 50);
    std::array<std::array<char, 51>, 81> EKRAN{};  // [column][row], 1-based; 0 for an empty cell
    std::string NAPIS;
    LONGWORD LICZNIK = 0;
    do {
        ++LICZNIK;
        const int a = 1 + static_cast<int>(randomBelow(78));
        const int b = 1 + static_cast<int>(randomBelow(50));
        gotoXY(a, b);
        const int k = static_cast<int>(randomBelow(11));
        textColor(1 + static_cast<int>(randomBelow(16)));
        const char letter = kWord[k];
        write(letter);
        showScreen();
        EKRAN[a][b] = letter;
        NAPIS.clear();
        if (letter == 'G' && a < 69)
            for (int x = a; x <= a + 10; ++x) NAPIS += EKRAN[x][b];
        if (NAPIS == kWord) {
            gotoXY(a, b);
            textColor(128);
            write(kWord);
            readLine();
        }
    } while (!(NAPIS == kWord || LICZNIK > 4000));
}

// A band of colours narrowing to column 40; from k = 39 on the console refuses the window, so
// column 40 is cleared again and again.
void narrowingBand() {
    for (int k = 80; k >= 1; --k) {
        setWindow(80 - k, 1, k, 50);
        textBackground(static_cast<int>(randomBelow(8)));
        clearWindow();
        tone(200); wait(2); tone(300); silence(); wait(12);
    }
}

// Characters of every kind in every colour, never into the bottom-right cell.
void storm() {
    setWindow(1, 1, 80, 50);
    for (int n = 1; n <= 1000; ++n) {
        int a = 1 + static_cast<int>(randomBelow(80));
        const int b = 1 + static_cast<int>(randomBelow(50));
        const int p = static_cast<int>(randomBelow(8));
        int q = static_cast<int>(randomBelow(17));
        if (q == p) q = 15;
        textBackground(p);
        textColor(q);
        if (a == 80 && b == 50) a = 79;
        gotoXY(a, b);
        write(static_cast<char>(1 + randomBelow(255)));
        for (unsigned hz = 500; hz >= 400; --hz) {
            tone(hz);
            silence();
        }
        silence();
    }
}

}  // namespace

void GRATULACJE() {
    typeTheWord();
    clearWindow();
    squares();
    scatter();
    for (unsigned hz = 100; hz >= 20; --hz) tone(hz);
    silence();
    clearWindow();
    narrowingBand();
    wait(1000);
    tone(200); wait(100); tone(300); wait(120); tone(100); wait(80); silence();
    clearWindow();
    textColor(128);
    // The banner goes into the window the band left: column 40.
    writeLn(" C O N G R A T U L A T I O N S   !  !  !         ");
    wait(1696);
    writeLn();
    writeLn(" W Y G R A Ł E Ś    ! ! !              "_cp);
    wait(1822);
    writeLn();
    writeLn("  D Z I Ę K I     Z A    W Y T R W A Ł O Ś Ć"_cp);
    wait(1300);
    storm();
    const int x = 1 + static_cast<int>(randomBelow(60));
    const int y = 1 + static_cast<int>(randomBelow(46));
    gotoXY(x, y);
    write(" Zantorelvicus ... ");
    readLine();
}

void victoryStep() {
    DANEGRACZA& g = GRACZ[I];
    if (g.SLONIE > 0) {
        writeLn(" gracz ", g.IMIE, " osiągnął warunki zwycięstwa jako "_cp, g.SLONIE);
        return;
    }
    if (VICTORY(static_cast<BYTE>(I)) == 0) return;
    const bool human = g.CCK == 0;
    if (human && g.SLONIE == 1) {
        GRATULACJE();
        textBackground(I);
        clearWindow();
    }
    writeLn();
    writeLn(" gracz : ", g.IMIE, " osiągnął warunki zwycięstwa !!!"_cp);
    if (human) writeLn("  G R A T U L A C J E !  Wygrałeś."_cp);
    readLine();
}
