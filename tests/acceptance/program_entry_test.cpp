// The program from its start: the start page, the help screen, the what's-new page and the
// end by key 3.
#include <algorithm>

#include <gtest/gtest.h>

#include "data/game_texts.h"
#include "tests/acceptance/game_script.h"

namespace {

unsigned char foreground(const Cell& c) { return c.attr & 0x0F; }
unsigned char background(const Cell& c) { return (c.attr >> 4) & 0x07; }

TEST(ProgramEntry, StartPageHelpAndEndWithKey3) {
    GameScript g;
    std::vector<std::string> startPage, help;
    bool cursorHiddenOnStartPage = false;
    unsigned char menuForeground = 0, helpBackground = 0;
    g.snapshot(startPage)
        .step([&](GameScript& s) {
            cursorHiddenOnStartPage = screen().cursorShape() == CursorShape::Hidden;
            menuForeground = foreground(s.cell(30, 20));
            s.pushKey('2');
        })
        .snapshot(help)
        .step([&](GameScript& s) {
            helpBackground = background(s.cell(2, 3));
            s.pushLine("");
        })
        // Keys without a character come as 0 and a scan code; both are ignored here.
        .step([](GameScript& s) {
            s.pushKey('x');
            s.pushScan(72);
            s.pushKey('3');
        });

    const std::uint32_t startTick = g.tickCount();
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());

    EXPECT_EQ(startPage[0], " Zantorelvicus   wersja 1.2 /74.1322.287/");
    EXPECT_EQ(startPage[19], std::string(29, ' ') + "<1>..Nowa Gra");
    EXPECT_EQ(startPage[20], std::string(29, ' ') + "<2>..Pomoc");
    EXPECT_EQ(startPage[21], std::string(29, ' ') + "<3>..Koniec");
    EXPECT_EQ(startPage[22], std::string(29, ' ') + "<L>..Load");
    EXPECT_EQ(menuForeground, 1);
    EXPECT_TRUE(cursorHiddenOnStartPage);

    // The help window starts at column 2, row 3; its line n is screen row n + 2.
    auto helpLine = [&](int n) { return help[n + 1]; };
    EXPECT_EQ(helpBackground, 2);
    // Each line is written from the window's first column; trailing blanks are not kept.
    const std::string lines[25] = {
        "",
        "",
        " Naciśnij Alt + Enter aby włączyć/wyłączyć pełny ekran.",
        "",
        "          Jak grać...",
        "  Gra polega na wybieraniu najwybitniejszych ludzi w danej kategorii.",
        "Na początku należy wybrać ilość graczy od 2 do 6. Następnie wybieramy",
        "ilość graczy, którymi steruje komputer oraz ich poziom.",
        "Poziomy są cztery tj. zielony,nowicjusz,zaawansowany i expert.",
        "Następnym krokiem jest wybranie kategorii w jakiej chcemy zagrać",
        "oraz ustalenie liczby tur do rozegrania.",
        "  Wygrywa gracz,który zdobędzie najwięcej punktów.",
        "",
        "  Kategoria >Velkary< to gra,w której wybieranie postaci daje",
        "bonusy do rozwoju cywilizacji i jest elementem pobocznym choś bardzo",
        "ważnym zwłaszcza w początkowej fazie gry.",
        "",
        "  Powodzenia.",
        "",
        cp852::toUtf8(kHelpCreditLine),
        "",
        cp852::toUtf8(kHelpContactLine),
        "",
        "",
        "  [Enter] - powrót       [n] - co nowego",
    };
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(helpLine(n), lines[n].empty() ? "" : " " + lines[n]) << "help line " << n;
    // The window leaves the title row alone.
    EXPECT_EQ(help[0], " Zantorelvicus   wersja 1.2 /74.1322.287/");

    // The farewell stands in the menu window, under its four lines, in blue.
    EXPECT_EQ(g.row(25), std::string(29, ' ') + "Do Widzenia.");
    EXPECT_EQ(foreground(g.cell(30, 25)), 1);
    EXPECT_EQ(g.tickCount() - startTick, 1000u);
}

TEST(ProgramEntry, WhatsNewOnNThenBackToTheStartPage) {
    GameScript g;
    std::vector<std::string> whatsNew, startPageAgain;
    g.key('2').line("N").snapshot(whatsNew).enter().snapshot(startPageAgain).key('3');
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_TRUE(std::find(whatsNew.begin(), whatsNew.end(),
                          "       Wersja  1.2 /74.1322.287/              01.09.2017r") != whatsNew.end());
    EXPECT_TRUE(std::find(whatsNew.begin(), whatsNew.end(), "  Wersja podstawowa.Brak zmian...") !=
                whatsNew.end());
    EXPECT_EQ(startPageAgain[0], " Zantorelvicus   wersja 1.2 /74.1322.287/");
}

}  // namespace
