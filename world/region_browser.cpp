// The region browser: a cursor walks the world map and the panel below shows the region under
// it; space on a region of the current player opens the construction panel there.
#include "world/region_browser.h"

#include "console/console.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "world/world.h"
#include "world/world_map.h"

namespace {

struct Cursor {
    int column = 1;
    int row = 1;
    void moveTo(int region) {
        column = regionColumn(region);
        row = regionRow(region);
    }
    // Column 1 of the next row, row 1 after the last.
    void nextRowStart() {
        column = 1;
        row = row < kMapRows ? row + 1 : 1;
    }
};

bool isCapitalOfItsOwner(int n) {
    const BYTE owner = MAPA[n].NRGRACZA;
    return owner >= 1 && owner <= 6 && GRACZ[owner].STOLICA == n;
}

void drawPanel(int n) {
    const DANEPOLA& r = MAPA[n];
    setWindow(1, 35, 80, 50);
    textBackground(r.NRGRACZA);
    clearWindow();
    writeLn("-----------------------------------------------------------------------------");
    writeLn(" gracz : ", r.NRGRACZA, "  ,pole nr: ", n, "     ", r.NAZWAREGIONU);
    if (isCapitalOfItsOwner(n)) writeLn("  STOLICA");
    WYPISZBONUSYPOLA(static_cast<WORD>(n), 0);
    writeLn();
    writeLn(" ludnosc regionu : ", r.LUDNOSCREGIONU, " mieszkancow");
    writeLn("       1234567u8dwmrszgcyop");
    writeLn(" kod :[", r.OPISDODATKOWY, "]");
    writeLn(" zan.powietrza : ", realText(r.ZANPOWIETRZA, 4, 3));
    if (r.ELEKTRYFIKACJA > 0)
        writeLn(" zap.energetyczne zeszły rok spełnione w : "_cp, realText(r.CVB, 3, 3), " %");
    writeLn(" ");
    writeLn();
    write("  ->  <-     <space> buduj   [tab],[x],[e]-skacz    [s] stolica     [q] - quit");
}

// The next settled region of the current player after n, going on from region 1; 0 when he
// has none.
int nextSettledRegion(int n) {
    const int last = GRANICASWIATA;
    for (int step = 1; step <= last; ++step) {
        const int k = (n - 1 + step) % last + 1;
        if (MAPA[k].OSADA > 0 && MAPA[k].NRGRACZA == I) return k;
    }
    return 0;
}

}  // namespace

void browseRegions(void (*build)(WORD)) {
    Cursor cur;
    for (;;) {
        int n = regionAtCell(cur.column, cur.row);
        if (n < 1 || n > GRANICASWIATA) {
            cur = Cursor{};
            n = 1;
        }
        drawPanel(n);
        setWindow(1, 1, kMapColumns, kMapRows);
        gotoXY(cur.column, cur.row);
        cursorBlock();

        unsigned char key;
        do key = readKey();
        while (key == 13 || key == 0);

        const WORD capital = GRACZ[I].STOLICA;
        switch (key) {
        case ' ':
            if (MAPA[n].NRGRACZA == I) build(static_cast<WORD>(n));
            break;
        case 's':
        case 'S':
            if (capital != 0) cur.moveTo(capital);
            break;
        case 'e':
        case 'E':
            if (capital != 0) {
                // The player is meant to own a settled region whenever he has a capital; if he
                // does not, the cursor stays.
                if (const int k = nextSettledRegion(n); k != 0) {
                    if (DZWIEK == 1) {
                        toneOn(77);
                        delayMs(20);
                        toneOff();
                    }
                    cur.moveTo(k);
                }
            }
            break;
        case 9:
            if (cur.column < 76) cur.column += 5;
            else cur.nextRowStart();
            break;
        case 'x':
        case 'X':
            if (cur.column < 61) cur.column += 20;
            else cur.nextRowStart();
            break;
        case 'H':
            if (cur.row > 1) --cur.row;
            else cur.row = regionRow(GRANICASWIATA);
            break;
        case 'P':
            ++cur.row;
            break;
        case 'K':
            if (cur.column > 1) {
                --cur.column;
            } else if (cur.row > 1) {
                cur.column = kMapColumns;
                --cur.row;
            } else {
                cur.moveTo(GRANICASWIATA);
            }
            break;
        case 'M':
            if (cur.column < kMapColumns) ++cur.column;
            else cur.nextRowStart();
            break;
        case 'q':
        case 'Q':
            setWindow(1, 35, 80, 50);
            textBackground(I);
            clearWindow();
            return;
        default:
            break;
        }
    }
}

void WYSWIETLSUROWCE() { browseRegions(BUDUJ); }
