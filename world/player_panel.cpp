// The player data panel: any nation's name, leaders, capital, treasury, levels, regions and
// population, one nation at a time.
#include "console/console.h"
#include "shell/game_state.h"
#include "world/world.h"

// Prints the record GRACZ[J] at the current cursor without clearing or choosing colours, because
// WDGRACZA does both first. Leaders come from slots 1 to 3. Every level goes through realText with
// width 6 and 5 decimals.
void WYSWIETLDANEGRACZA(BYTE J) {
    const DANEGRACZA& g = GRACZ[J];
    auto level = [](double v) { return realText(v, 6, 5); };
    writeLn("  gracz "_cp, J, " : "_cp, g.IMIE);
    writeLn();
    writeLn("     aktualni liderzy : "_cp);
    writeLn("  1."_cp, g.LIDERZY[1]);
    writeLn("  2."_cp, g.LIDERZY[2]);
    writeLn("  3."_cp, g.LIDERZY[3]);
    writeLn();
    writeLn(" stolica : "_cp, "  "_cp, g.STOLICA);
    writeLn();
    writeLn(" kasa : "_cp, level(g.ZLOTO));
    writeLn(" rolnictwo  : "_cp, level(g.ROLNICTWO));
    writeLn(" medycyna   : "_cp, level(g.MEDYCYNA));
    writeLn(" wojsko     : "_cp, level(g.MINISTERWOJNY));
    writeLn(" gospodarka : "_cp, level(g.MINISTERGOSPODARKI));
    writeLn(" nauka      : "_cp, level(g.MINISTERNAUKI));
    writeLn(" religia    : "_cp, level(g.MINISTERRELIGI));
    writeLn(" filozofia  : "_cp, level(g.MINISTERFILOZOFI));
    writeLn(" kultura    : "_cp, level(g.MINISTERKULTURY));
    writeLn(" ekologia   : "_cp, level(g.EKOLOGIA));
    writeLn();
    writeLn(" Regiony :  : "_cp, g.OBSZAR);
    writeLn(" Ludność    : "_cp, g.LUDNOSC);
    writeLn();
}

void WDGRACZA() {
    constexpr char kEnter = 13;
    // Starting at '1' makes the first pass show player 1 without a key press.
    char JAKIEGO = '1';
    BYTE JAKIEGOB = 1;
    do {
        // A digit chooses a player; any other answer shows the same player again.
        if (JAKIEGO >= '1' && JAKIEGO <= '6') JAKIEGOB = static_cast<BYTE>(JAKIEGO - '0');
        // A digit above LICZBAGRACZY turns the answer into '0' and ends the loop: with four
        // players, '5' leaves the panel. The keys 7 to 9 and any letter keep the last valid number
        // and redraw it.
        if (JAKIEGOB <= LICZBAGRACZY) {
            setWindow(1, 1, 80, 40);
            // The background colour is the player number, so each nation is shown in its own
            // colour.
            textBackground(JAKIEGOB);
            textColor(7);
            clearWindow();
            WYSWIETLDANEGRACZA(JAKIEGOB);
            writeLn();
            writeLn(" <1.."_cp, LICZBAGRACZY, ">  0 - wyjście "_cp);
            JAKIEGO = readChar();
        } else {
            JAKIEGO = '0';
        }
    } while (JAKIEGO != kEnter && JAKIEGO != ' ' && JAKIEGO != '0');
}
