#include "shell/screen_helpers.h"

#include <string>

#include "console/console.h"
#include "shell/game_state.h"

namespace {

struct PanelPlace {
    int x1, y1, x2, y2;
};

// Player n's panel; its background is colour n.
constexpr PanelPlace kPanels[7] = {
    {0, 0, 0, 0},     {1, 3, 20, 15},   {61, 3, 80, 15},  {1, 16, 20, 28},
    {61, 16, 80, 28}, {1, 29, 20, 41},  {61, 29, 80, 41},
};

constexpr std::string_view kLevelNames[5] = {"", "zielony", "nowicjusz", "zaawansowany", "expert"};

constexpr std::size_t kPanelWidth = 20;

// One line of a panel. A line that fills whole rows has already brought the cursor to the next
// row; its line end would leave an empty row, so a name of up to 11 characters keeps its panel on
// the rows the quiz frame has them.
void panelLine(const std::string& text) {
    if (!text.empty() && text.size() % kPanelWidth == 0) write(text);
    else writeLn(text);
}

void drawPanel(int n) {
    const PanelPlace& p = kPanels[n];
    const DANEGRACZA& g = GRACZ[n];
    setWindow(p.x1, p.y1, p.x2, p.y2);
    textBackground(n);
    clearWindow();
    panelLine("gracz[" + std::to_string(n) + "] " + std::string(g.IMIE.view()));
    if (n > 1) writeLn(g.CCK <= 4 ? kLevelNames[g.CCK] : std::string_view());
    else if (LGK > 0) writeLn();
    writeLn("punkty : ", g.PUNKTY);
    panelLine(std::string(g.OSTATNI.view()));
}

}  // namespace

void OKNA() {
    setWindow(1, 1, 80, 1);
    textBackground(7);
    textColor(0);
    clearWindow();
    write("  kategoria : ", KATEGORIANAZWA, "        runda : ", RUNDA, "/", MAXTUR);
    textColor(7);
    for (int n = 1; n <= 6; ++n)
        if (n <= 2 || LICZBAGRACZY >= n) drawPanel(n);
}

void OKNOG(BYTE a) {
    setWindow(22, 5, 59, 23);
    textBackground(a);
    clearWindow();
}

void OKIENKO() {
    setWindow(1, 44, 80, 50);
    textBackground(0);
    clearWindow();
    write(std::string(80, '-'));
}

void WRITELND(std::string_view tekst) {
    if (tekst.size() > 255) tekst = tekst.substr(0, 255);
    for (char c : tekst) {
        write(c);
        if (DZWIEK == 1) {
            toneOn(110);
            delayMs(8);
            toneOff();
        } else {
            delayMs(8);
        }
        delayMs(10);
    }
    writeLn();
}

void CZYSCEKR(WORD cz) {
    gotoXY(1, 50);
    for (int k = 0; k < 50; ++k) {
        writeLn();
        delayMs(cz);
    }
}

void CZYSCEKR2(WORD cz, BYTE kt1, BYTE kt2) {
    gotoXY(1, 50);
    for (int k = 0; k < 25; ++k) {
        textBackground(kt1);
        writeLn();
        textBackground(kt2);
        writeLn();
        delayMs(cz);
    }
}
