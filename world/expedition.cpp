// An expedition: the current player pays 3 explorer points and discovers one new region at
// the end of the world.
#include <string>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/year_stocks.h"
#include "shell/event_report.h"
#include "shell/game_state.h"
#include "world/region_creation.h"
#include "world/world.h"

namespace {

constexpr WORD kWorldRegions = 2719;
constexpr INT64 kNewcomers = 125;

// The region becomes the nation's capital: the nation's people that no other settled region
// holds move in, with 125 newcomers.
void makeCapital(DANEGRACZA& player, DANEPOLA& region, WORD R) {
    region.OSADA = 1;
    region.LUDNOSCREGIONU = peopleWithoutHome(R);
    grow(region.LUDNOSCREGIONU, kNewcomers);
    grow(player.LUDNOSC, kNewcomers);
    player.STOLICA = R;
    region.CONAPOLU = '*';
}

void reportNewCapital(const DANEGRACZA& player, const DANEPOLA& region) {
    std::string line("rok "_cp);
    line += ROKSTR.view();
    line += ' ';
    line += player.IMIE.view();
    line += " ustanowiono nową stolicę : "_cp;
    line += region.NAZWAREGIONU.view();
    appendEventLine(line);
}

}  // namespace

INT64 peopleWithoutHome(WORD R) {
    // Counted up to the nation's own count, so that a sum over thousands of regions cannot overflow.
    const INT64 nation = GRACZ[I].LUDNOSC;
    INT64 housed = 0;
    for (int k = 1; k <= GRANICASWIATA && housed < nation; ++k) {
        const DANEPOLA& m = MAPA[k];
        if (k != R && m.NRGRACZA == I && m.OSADA > 0 && m.LUDNOSCREGIONU > 0) grow(housed, m.LUDNOSCREGIONU);
    }
    return nation > housed ? nation - housed : 0;
}

CHAR soilMark(double soilQuality) {
    CHAR mark = ' ';
    if (soilQuality > 260.0) mark = 'd';
    if (soilQuality > 310.0) mark = 'b';
    if (soilQuality > 370.0) mark = 'w';
    return mark;
}

void WYPRAWA() {
    DANEGRACZA& player = GRACZ[I];
    if (!(player.ODKRYCIA > 3.0) || GRANICASWIATA >= kWorldRegions) return;

    // The body runs as a single pass of the shared cursors, which end at 1.
    III = 1;
    B = 1;
    C1 = 0;
    player.ODKRYCIA = static_cast<double>(player.ODKRYCIA - 3.0L);
    clearWindow();
    writeLn("Gracz "_cp, player.IMIE, " wysyła ekspedycję..."_cp);

    GRANICASWIATA = static_cast<WORD>(GRANICASWIATA + 1);
    const WORD R = GRANICASWIATA;
    if (R == kWorldRegions) CALYSWIATODKRYTY = 1;
    DANEPOLA& region = MAPA[R];
    // The whole record starts blank, as at program start: the generators set only what they
    // draw and add to the reserves, so nothing a record held before may survive into play.
    region = DANEPOLA{};
    player.OBSZAR = player.OBSZAR + 1;
    region.NRGRACZA = static_cast<BYTE>(I);

    WYLOSUJNAZWEREGIONU(R, region.NAZWAREGIONU);
    KLIMATISUROWCE();

    bool becameCapital = false;
    if (player.STOLICA == 0 && ILOSCBONUSOWPOLA(R) > 3 && region.WARUNKIGLEBOWE > 210.0 &&
        player.CCK > 0) {
        makeCapital(player, region, R);
        if (region.OBSZARBUDOWY > 0) {
            region.OBSZARBUDOWY = static_cast<WORD>(region.OBSZARBUDOWY - 1);
            region.SPICHLERZE = static_cast<WORD>(region.SPICHLERZE + 1);
        }
        reportNewCapital(player, region);
        becameCapital = true;
    }

    WYPISZBONUSYPOLA(R, 1);

    if (player.STOLICA == 0 && player.CCK == 0) {
        CHAR CZYS = 0;
        do {
            writeLn();
            writeLn();
            write(" Czy chcesz ustanowić tutaj stolicę ? (t/n)"_cp);
            CZYS = readChar();
        } while (CZYS != 't' && CZYS != 'T' && CZYS != 'n' && CZYS != 'N');
        if (CZYS == 't' || CZYS == 'T') {
            makeCapital(player, region, R);
            if (DZWIEK == 1) {
                toneOn(322);
                delayMs(77);
                toneOff();
            }
            reportNewCapital(player, region);
            becameCapital = true;
        }
    } else {
        writeLn();
        write("   <enter>"_cp);
        if (player.CCK == 0) readLine();
    }

    if (!becameCapital) region.CONAPOLU = soilMark(region.WARUNKIGLEBOWE);
    if (region.CONAPOLU == ' ') player.POLAZWYKLE = player.POLAZWYKLE + 1;

    setWindow(1, 1, 80, 34);
    const BYTE KURSORX = static_cast<BYTE>((R - 1) % 80 + 1);
    const BYTE KURSORY = static_cast<BYTE>((R - 1) / 80 + 1);
    gotoXY(KURSORX, KURSORY);
    textBackground(I);
    write(region.CONAPOLU);

    setWindow(1, 35, 80, 50);
    gotoXY(2, 7);
    writeLn(" Obszar gracza : "_cp, player.IMIE, " powiększa się..."_cp);
}
