// War: one attack of the current player on a region of another player, decided by eight
// comparisons of the two nations, the region's defensiveness and one roll for each side.
#include <algorithm>
#include <string>
#include <string_view>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/year_stocks.h"
#include "shell/event_report.h"
#include "shell/game_state.h"

namespace {

constexpr CHAR kUnmarked = ' ';

INT64 roundedShare(long double fraction, INT64 people) {
    return static_cast<INT64>(roundHalfEven(fraction * people));
}

// People leave a nation; its count never goes below 0.
void takePeople(DANEGRACZA& g, INT64 n) { g.LUDNOSC = g.LUDNOSC > n ? g.LUDNOSC - n : 0; }

void report(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {}) {
    std::string line("rok "_cp);
    line += ROKSTR.view();
    line += a;
    line += b;
    line += c;
    line += d;
    appendEventLine(line);
}

// The roll's range from a war level: round(level / 2.5 + 15), kept to a valid bound.
std::int64_t rollBound(double warLevel) {
    const long long n = roundHalfEven(warLevel / 2.5L + 15.0L);
    return n < 1 ? 1 : n > 65535 ? 65535 : n;
}

// The map cell of a region: row (n - 1) div 80 + 1, column (n - 1) mod 80 + 1.
void gotoRegionCell(WORD CEL) {
    BYTE KURSORX, KURSORY;
    if (CEL <= 80) {
        KURSORX = static_cast<BYTE>(CEL);
        KURSORY = 1;
    } else if (CEL % 80 == 0) {
        KURSORX = 80;
        KURSORY = static_cast<BYTE>(CEL / 80);
    } else {
        KURSORX = static_cast<BYTE>(CEL % 80);
        KURSORY = static_cast<BYTE>(CEL / 80 + 1);
    }
    gotoXY(KURSORX, KURSORY);
}

// Blanks the cursor's row from the cursor to the window's right edge; the cursor stays. Used
// where a line is written over a shorter or longer one, so that no tail of the old one is left.
void clearRestOfRow() {
    const int x = cursorColumn(), y = cursorRow();
    write(std::string(static_cast<std::size_t>(screen().windowWidth() - x + 1), ' '));
    gotoXY(x, y);
}

// A new capital of a computer player gets a granary on free building land.
void granaryGift(const DANEGRACZA& g, DANEPOLA& capital) {
    if (g.CCK > 0 && capital.OBSZARBUDOWY > 0 && capital.SPICHLERZE < 65535) {
        --capital.OBSZARBUDOWY;
        ++capital.SPICHLERZE;
    }
}

WORD computerTarget(BYTE& KGW) {
    const DANEGRACZA& att = GRACZ[I];
    WORD CEL = 0;
    for (int attempt = 1; attempt <= att.CCK + 2 && CEL == 0; ++attempt) {
        do KGW = static_cast<BYTE>(randomBelow(LICZBAGRACZY) + 1);
        while (KGW == I);
        for (int n = GRANICASWIATA; n >= 1 && CEL == 0; --n)
            if (MAPA[n].NRGRACZA == KGW && MAPA[n].CONAPOLU != kUnmarked)
                CEL = static_cast<WORD>(n);
    }
    for (int n = GRANICASWIATA; n >= 1 && CEL == 0; --n)
        if (MAPA[n].NRGRACZA == KGW) CEL = static_cast<WORD>(n);
    return CEL;
}

WORD humanTarget(BYTE& KGW) {
    long long answer = 0;
    bool valid = false;
    do {
        clearWindow();
        writeLn("------------------------------------");
        writeLn(" Którego gracza chcesz zaatakować ? "_cp);
        for (int m = 1; m <= LICZBAGRACZY; ++m) {
            textColor(m);
            write("  ", m, "  ");
        }
        writeLn();
        write("  ", I, ",7 :  anuluj");
        textColor(7);
        valid = readNumber(answer) && answer >= 1 && answer <= 7;
    } while (!valid);
    KGW = static_cast<BYTE>(answer);
    if (KGW == I || KGW == 7) return 0;
    for (int n = GRANICASWIATA; n >= 1; --n)
        if (MAPA[n].NRGRACZA == KGW) return static_cast<WORD>(n);
    return 0;
}

// The lowest-numbered region of player p other than `except`, settled ones only if asked.
WORD lowestRegionOf(BYTE p, WORD except, bool settled) {
    for (int n = 1; n <= GRANICASWIATA; ++n)
        if (n != except && MAPA[n].NRGRACZA == p && (!settled || MAPA[n].OSADA > 0)) return static_cast<WORD>(n);
    return 0;
}

void warSound() {
    if (DZWIEK == 1) {
        toneOn(75);
        delayMs(130);
        toneOn(100);
        delayMs(155);
        toneOn(50);
        delayMs(105);
        toneOn(75);
        delayMs(110);
        toneOff();
        delayMs(132);
    } else {
        delayMs(555);
    }
}

// The conquered region's people: a share goes to the attacker with the region, the rest flees
// into the defender's land. Returns whether anybody moved.
bool movePeople(DANEGRACZA& att, DANEGRACZA& def, BYTE KGW, WORD CEL, bool wasCapital) {
    DANEPOLA& target = MAPA[CEL];
    if (target.OSADA == 0) return false;
    const INT64 P = target.LUDNOSCREGIONU;
    if (!wasCapital) {
        const INT64 taken = roundedShare(0.25L, P);
        const INT64 leaving = roundedShare(0.75L, P);
        grow(att.LUDNOSC, taken);
        takePeople(def, taken);
        target.LUDNOSCREGIONU = P - leaving;
        // Without a capital the leaving people have nowhere to go: the nation loses them too.
        if (def.STOLICA > 0) grow(MAPA[def.STOLICA].LUDNOSCREGIONU, leaving);
        else takePeople(def, leaving);
        return true;
    }
    const WORD refuge = def.OBSZAR > 0 ? lowestRegionOf(KGW, CEL, true) : 0;
    const WORD wilderness = def.OBSZAR > 0 && refuge == 0 ? lowestRegionOf(KGW, CEL, false) : 0;
    if (refuge > 0) {
        grow(MAPA[refuge].LUDNOSCREGIONU, roundedShare(0.5L, P));
        takePeople(def, roundedShare(0.5L, P));
        grow(att.LUDNOSC, roundedShare(0.25L, P));
        target.LUDNOSCREGIONU = roundedShare(0.25L, P);
    } else if (wilderness > 0) {
        MAPA[wilderness].OSADA = 1;
        grow(MAPA[wilderness].LUDNOSCREGIONU, roundedShare(0.6L, P));
        takePeople(def, roundedShare(0.4L, P));
        grow(att.LUDNOSC, roundedShare(0.2L, P));
        target.LUDNOSCREGIONU = roundedShare(0.2L, P);
    } else {
        takePeople(def, roundedShare(0.5L, P));
        grow(att.LUDNOSC, roundedShare(0.25L, P));
        target.LUDNOSCREGIONU = roundedShare(0.25L, P);
    }
    return true;
}

void attackerWins(DANEGRACZA& att, DANEGRACZA& def, BYTE KGW, WORD CEL) {
    DANEPOLA& target = MAPA[CEL];
    const bool wasCapital = def.STOLICA == CEL;
    writeLn(" Atakujący "_cp, att.IMIE, " wygrywa !!!");
    ++att.OBSZAR;
    if (def.OBSZAR > 0) --def.OBSZAR;
    report(" ", att.IMIE.view(), " podbił pole gracza "_cp, def.IMIE.view());
    att.WOJSKO = att.WOJSKO > 5 ? att.WOJSKO - 5 : 0;
    att.MINISTERWOJNY = static_cast<double>(att.MINISTERWOJNY + 0.15L);

    const bool peopleMoved = movePeople(att, def, KGW, CEL, wasCapital);

    if (att.STOLICA == 0 && att.OBSZAR == 1) {
        att.STOLICA = CEL;
        target.CONAPOLU = '*';
        if (target.OSADA == 0) target.OSADA = 1;
        // The people the conquest already brought in are counted once.
        if (!peopleMoved) grow(att.LUDNOSC, target.LUDNOSCREGIONU);
        target.LUDNOSCREGIONU = att.LUDNOSC;
        granaryGift(att, target);
        report(" ", att.IMIE.view(), " ustanowiono nową stolicę : "_cp, MAPA[att.STOLICA].NAZWAREGIONU.view());
    }

    if (def.OBSZAR == 0) {
        def.STOLICA = 0;
    } else if (wasCapital) {
        const WORD capital = lowestRegionOf(KGW, CEL, true);
        def.STOLICA = capital;
        if (capital > 0) {
            DANEPOLA& r = MAPA[capital];
            r.CONAPOLU = '*';
            if (r.OSADA < 1) r.OSADA = 1;
            granaryGift(def, r);
            report(" ", def.IMIE.view(), " ustanowiono nową stolicę : "_cp, r.NAZWAREGIONU.view());
        }
    }

    // A nation already wiped out is not wiped out again.
    if (def.LUDNOSC < 10 && def.KODZYCIA != 2) {
        def.KODZYCIA = 2;
        def.LUDNOSC = 0;
        report(" Naród gracza "_cp, def.IMIE.view(), " został wybity..."_cp);
    }

    target.NRGRACZA = static_cast<BYTE>(I);
    setWindow(1, 1, 80, 35);
    gotoRegionCell(CEL);
    textBackground(I);
    textColor(7);
    write(target.CONAPOLU);
    setWindow(1, 35, 80, 50);
    cursorOff();
}

void defenderWins(DANEGRACZA& att, DANEGRACZA& def) {
    writeLn(" Gracz ", def.IMIE, " obronił swoje terytorium !"_cp);
    def.MINISTERWOJNY = static_cast<double>(def.MINISTERWOJNY + 0.1L);
    att.WOJSKO = att.WOJSKO > 3 ? att.WOJSKO - 3 : 0;
    if (att.OBSZAR == 0) takePeople(att, roundedShare(0.2L, att.LUDNOSC));
    if (att.OBSZAR == 0 && att.LUDNOSC < 15) {
        att.KODZYCIA = 2;
        att.LUDNOSC = 0;
        report(" Dzielny naród gracza "_cp, att.IMIE.view(), " został wybity..."_cp);
    }
    report(" gracz ", def.IMIE.view(), " obronił terytorium zaatakowane przez "_cp, att.IMIE.view());
}

}  // namespace

void WOJNA() {
    DANEGRACZA& att = GRACZ[I];
    clearWindow();
    textColor(8);
    writeLn("! ! ! ! ! # ! # ! # ! # ! # ! # ! ! ! ! ! # ! ! ! ! !");
    textColor(0);
    writeLn("            W   O   J   N   A");
    textColor(7);

    BYTE KGW = 0;
    const WORD CEL = att.CCK > 0 ? computerTarget(KGW) : humanTarget(KGW);
    if (CEL == 0) return;
    DANEGRACZA& def = GRACZ[KGW];
    DANEPOLA& target = MAPA[CEL];

    int BONUSATAK = 0, BONUSOBRONA = 0;
    writeLn();
    write(" Gracz : ", att.IMIE, " atakuje gracza : ");
    textColor(KGW);
    writeLn(def.IMIE);
    textColor(7);
    writeLn(" cel : ", CEL);

    setWindow(1, 1, 80, 35);
    gotoRegionCell(CEL);
    cursorBlock();
    warSound();

    // Ties go to the defender.
    const auto compare = [&](long double a, long double d, int points) {
        if (a > d) BONUSATAK += points;
        else BONUSOBRONA += points;
    };
    compare(att.NAPEDPPIW, def.NAPEDPPIW, 1);
    compare(att.MINISTERWOJNY, def.MINISTERWOJNY, 2);
    compare(att.WOJSKO, def.WOJSKO, 2);
    compare(att.MINISTERRELIGI, def.MINISTERRELIGI, 1);
    compare(att.MINISTERKULTURY, def.MINISTERKULTURY, 1);
    compare(att.MINISTERFILOZOFI, def.MINISTERFILOZOFI, 1);
    compare(att.MINISTERGOSPODARKI, def.MINISTERGOSPODARKI, 1);
    compare(att.LUDNOSC, def.LUDNOSC, 1);

    const long long defence = roundHalfEven(target.OBRONNOSC / 3.5L);
    BONUSOBRONA = static_cast<int>(std::clamp<long long>(BONUSOBRONA + defence, 0, 65535));
    if (def.KODZYCIA == 1) {
        BONUSOBRONA = 0;
        BONUSATAK += 20;
    }
    const int RB = static_cast<int>(randomBelow64(rollBound(def.MINISTERWOJNY)));
    const int RB1 = static_cast<int>(randomBelow64(rollBound(att.MINISTERWOJNY)));

    setWindow(1, 35, 80, 50);
    gotoXY(1, 7);
    // A human's " cel : N" stands on this row: without clearing, its tail would read as part of
    // the defender's total.
    clearRestOfRow();
    writeLn(" ", BONUSATAK + RB1, "   ", BONUSOBRONA + RB);
    writeLn("  obronność regionu : "_cp, realText(target.OBRONNOSC, 3, 3));
    cursorOff();

    if (BONUSATAK + RB1 > BONUSOBRONA + RB) attackerWins(att, def, KGW, CEL);
    else defenderWins(att, def);

    delayMs(150);
    delayMs(260);
    toneOff();
    delayMs(400);
}
