// A player's turn in a conquest year: the menu panel under the map and the key loop, in which a
// computer player makes its moves by random draws instead of keys.
#include "world/turn_loop.h"

#include <string_view>

#include "console/console.h"
#include "economy/economy.h"
#include "inventions/inventions.h"
#include "shell/game_state.h"
#include "world/world.h"
#include "world/world_map.h"

namespace {

// One dash-and-dot rule exactly as wide as the 80-column panel window, which the assertion below
// holds.
constexpr std::string_view kRule =
    "-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.";
static_assert(kRule.size() == 80);

// At least this many military points are needed for a war, both on key 3 and in a computer
// player's draws.
constexpr double kWarPoints = 5.0;
constexpr double kExplorerPointsForExpeditions = 5.0;
// A computer player holding more gold than this after a commodity exchange makes a second point
// exchange.
constexpr double kTreasuryForSecondExchange = 999.0;

// '0' and space pass the turn, and k or K ends the game; playTurn leaves its loop on any of these.
bool endsTurn(CHAR z) { return z == '0' || z == ' ' || z == 'k' || z == 'K'; }

// A refusal or notice at the cursor in the panel, then its pause.
void notice(std::string_view text, unsigned pauseMs) {
    writeLn(text);
    delayMs(pauseMs);
}

// Five short tones, then silence; played only while sound is on.
void worldTune() {
    toneOn(80);
    delayMs(25);
    toneOn(100);
    delayMs(40);
    toneOn(90);
    delayMs(30);
    toneOn(140);
    delayMs(40);
    toneOn(60);
    delayMs(30);
    toneOff();
}

// Shown only on e once the main invention reaches ERAROPY, and the extra generation line appears
// only past ERAPRADU when that value is positive; waits for Enter before returning.
void fuelScreen() {
    const DANEGRACZA& g = GRACZ[I];
    writeLn();
    writeLn("        Zaopatrzenie kraju w zeszłym roku : "_cp, realText(g.ZAOPATRZENIEWPALIWO, 3, 3),
            " %");
    writeLn(" Prognoza zużycia paliwa : "_cp, PALIWOPROGNOZA(static_cast<BYTE>(I)));
    if (g.WYNALAZEKGLOWNY > ERAPRADU && PALIWOGENIELP(static_cast<BYTE>(I)) > 0)
        writeLn("   +                     : ", PALIWOGENIELP(static_cast<BYTE>(I)));
    writeLn(" Paliwo w magazynach : ", PALIWOGRACZA(static_cast<BYTE>(I)));
    write("<enter>");
    readLine();
}

// Keys 4, 5, 6, d, p and h redraw the map afterwards because their screens leave it covered. Keys
// 1, 2, 3 and s do not. '0', space, '\r' and unknown keys do nothing here.
void dispatchKey(CHAR z, const TurnServices& s) {
    DANEGRACZA& g = GRACZ[I];
    switch (z) {
    case '1':
        // A full world refuses the expedition, with the tune if sound is on and otherwise a 250 ms
        // pause.
        if (GRANICASWIATA < kWorldMaxRegions) {
            s.expedition();
        } else {
            writeLn();
            writeLn("  Cały świat odkryty !"_cp);
            if (DZWIEK == 1) worldTune();
            else delayMs(250);
        }
        break;
    case '2':
        s.regionBrowser();
        break;
    case '3':
        if (g.WOJSKO >= kWarPoints) s.war();
        else notice("  Za mało pkt.wojskowych !"_cp, 250);
        break;
    case '4':
        s.pointExchange();
        drawWorldMap();
        break;
    case '5':
        if (!allInventionsBought(g)) {
            s.inventions();
            drawWorldMap();
        } else {
            notice(" Wszystko wynalezione :)", 333);
        }
        break;
    case '6':
        s.commodityExchange();
        drawWorldMap();
        break;
    case 's':
    case 'S':
        s.worldOverview();
        break;
    case 'd':
    case 'D':
        clearWindow();
        s.playerData();
        drawWorldMap();
        break;
    case 'p':
    case 'P':
        s.statePanel();
        drawWorldMap();
        break;
    case 'h':
    case 'H':
        s.help();
        drawWorldMap();
        break;
    case 'u':
    case 'U':
        // When turning sound on, a confirming tone plays after the flag check and before the flag
        // is set.
        if (DZWIEK == 1) {
            notice("  dźwięk wyłączono..."_cp, 300);
            DZWIEK = 0;
        } else {
            writeLn("  dźwięk włączono..."_cp);
            toneOn(175);
            delayMs(300);
            toneOff();
            DZWIEK = 1;
        }
        break;
    case 'e':
    case 'E':
        if (g.WYNALAZEKGLOWNY >= ERAROPY) fuelScreen();
        break;
    case 'k':
    case 'K':
        // Only the notice appears here; playTurn marks the game as ending after its loop.
        notice("  Gra zakończy się..."_cp, 122);
        break;
    default:
        break;
    }
}

// A computer player's moves of one pass; the odds of each grow with its level.
void computerActions(const TurnServices& s) {
    // KODZYCIA is checked again before each move, so once it is nonzero no later move in the pass
    // is made.
    DANEGRACZA& g = GRACZ[I];
    const BYTE level = g.CCK;
    BYTE BW;
    if (g.KODZYCIA == 0 && g.WOJSKO >= kWarPoints) {
        BW = static_cast<BYTE>(randomBelow(11));
        if (level >= BW) {
            s.war();
            Z = 'q';  // one more pass, with every draw made afresh
        }
    }
    if (g.KODZYCIA == 0) {
        BW = static_cast<BYTE>(randomBelow(7));
        if (level >= BW) s.pointExchange();
    }
    if (g.KODZYCIA == 0 && !allInventionsBought(g)) {
        BW = static_cast<BYTE>(randomBelow(7));
        if (level >= BW) s.inventions();
    }
    if (g.KODZYCIA == 0) {
        BW = static_cast<BYTE>(randomBelow(7));
        if (level >= BW) {
            s.commodityExchange();
            if (g.ZLOTO > kTreasuryForSecondExchange) s.pointExchange();
        }
    }
    // Expeditions need more than 5 explorer points. For example, 16 points give 16 / 3 = 5.33,
    // rounded to 5 tries, and each try goes ahead when its draw is nonzero.
    if (g.KODZYCIA == 0 && GRANICASWIATA < kWorldMaxRegions &&
        g.ODKRYCIA > kExplorerPointsForExpeditions) {
        const WORD tries = expeditionTries(g.ODKRYCIA);
        for (unsigned PETLAMALA = 1; PETLAMALA <= tries; ++PETLAMALA) {
            BW = static_cast<BYTE>(randomBelow(3));
            if (BW > 0) s.expedition();
        }
    }
}

// The game's own screens, used by RYSUJSWIAT.
const TurnServices kGameServices = {
    .expedition = WYPRAWA,
    .regionBrowser = WYSWIETLSUROWCE,
    .war = WOJNA,
    .pointExchange = HANDLUJPKT,
    .inventions = WYNAJDUJ,
    .commodityExchange = GIELDASUROWCOW,
    .worldOverview = POKAZUJSWIAT,
    .playerData = WDGRACZA,
    .statePanel = MENUPANSTWAN,
    .help = HELLP,
};

}  // namespace

// For example, 7.5 points give 2.5, which rounds to 2, and 10.5 points give 3.5, which rounds to
// 4. Zero, negative and NaN inputs fail the test below and give 0.
WORD expeditionTries(double explorerPoints) {
    const long double third = static_cast<long double>(explorerPoints) / 3.0L;
    if (!(third > 0.0L)) return 0;
    if (third >= 65535.0L) return 65535;
    return static_cast<WORD>(roundHalfEven(third));
}

// The panel is cleared in player I's colour and the rule is drawn grey on black. The text follows
// in colour 7 on that colour, and the fuel entry is shown only from ERAROPY on.
void OKNOMENUVELKARU() {
    setWindow(1, 35, 80, 50);
    textBackground(I);
    clearWindow();
    textColor(8);
    textBackground(0);
    writeLn(kRule);
    textColor(7);
    textBackground(I);
    writeLn("  rok : ", ROK, "           gracz : ", GRACZ[I].IMIE, "               wyn.g.: ",
            GRACZ[I].WYNALAZEKGLOWNY);
    writeLn();
    writeLn("[1]- wyprawa     [2]- budowanie   [3]- wojna    [4]- pkt/rozwoj");
    writeLn("[5]- wynalazki   [d]- dane        [k]- koniec   [0]/[spacja]- dalej ");
    writeLn("[6]- gielda      [p]- panstwo     [u]- dzwiek   [s]- pokaz swiat");
    write("[h]- pomoc       ");
    if (GRACZ[I].WYNALAZEKGLOWNY >= ERAROPY) writeLn("[e]- paliwo");
    cursorOff();
}

// Z starts as 'b' so that the menu is drawn on the first pass; after that it is redrawn unless the
// last key was '\r' or '\0'. A computer player's key is always '0', so its turn ends after one
// pass unless a war sets Z to 'q'.
void playTurn(const TurnServices& services) {
    Z = 'b';
    for (;;) {
        if (Z != '\r' && Z != '\0') OKNOMENUVELKARU();
        if (GRACZ[I].CCK == 0) Z = static_cast<CHAR>(readKey());
        else Z = '0';
        // A player whose KODZYCIA is above zero can only pass or end the game.
        if (GRACZ[I].KODZYCIA > 0 && Z != 'k' && Z != 'K') Z = '0';
        dispatchKey(Z, services);
        if (GRACZ[I].CCK != 0 && GRACZ[I].KODZYCIA == 0) computerActions(services);
        if (endsTurn(Z)) break;
    }
    // k or K sets IC to '3' and SAVEMOZLIWY to 1.
    if (Z == 'k' || Z == 'K') {
        IC = '3';
        SAVEMOZLIWY = 1;
    }
}

void RYSUJSWIAT() { playTurn(kGameServices); }
