// The construction panel: one region of the current player, a loop of commands until KON.
// A human sees the region's figures and a menu and types the commands; a computer player's
// commands come from its building policy and nothing is drawn. Both meet the same chain.
#include <string>
#include <string_view>

#include "console/console.h"
#include "construction/computer_policy.h"
#include "construction/construction.h"
#include "construction/construction_cases.h"
#include "construction/panel_menu.h"
#include "economy/economy.h"
#include "shell/game_state.h"
#include "world/world.h"
#include "world/world_map.h"

namespace {

constexpr WORD kForestSlots = 1000;

WORD youngForestsStanding(WORD NRM) {
    WORD count = 0;
    for (WORD k = 1; k <= kForestSlots; ++k)
        if (MAPA[NRM].MLODYLAS[k] > 0) ++count;
    return count;
}

// The head: the region's figures, its print, and the happiness stored afresh. The panel goes
// into the window in force (the browser's map area, or what the listing or the help left), and
// the console scrolls it when it runs longer.
void drawHead(WORD NRM) {
    DANEPOLA& region = MAPA[NRM];
    textBackground(region.NRGRACZA);
    textColor(7);
    clearWindow();
    writeLn("               p a n e l    b u d o w y"_cp);
    if (GRACZ[I].STOLICA == NRM) write("  STOLICA  "_cp);
    writeLn(region.CONAPOLU, "  region : "_cp, region.NAZWAREGIONU);
    write("  Woda   : "_cp, WODAREGION(NRM));
    writeLn("   woda zapotrzebowanie : "_cp, WODAREGIONZAP(NRM));
    write(" zanieczyszczenie powietrza : "_cp, realText(region.ZANPOWIETRZA, 3, 3));
    region.SZCZESCIE = SZCZESCIEREGION(NRM);
    writeLn(" zadowolenie mieszkańców : "_cp, realText(region.SZCZESCIE, 4, 3));
    writeLn(" śmieci  : "_cp, realText(region.SMIECI, 6, 3));
    WYPISZBONUSYPOLA(NRM, 1);
    writeLn();
}

void drawMenu(WORD NRM, WORD CL2) {
    writeLn(" lasy posadzone(młode) : "_cp, CL2);
    writeLn();
    writeLn("  Budżet : "_cp, realText(GRACZ[I].ZLOTO, 9, 3));
    writeLn();
    writeLn();
    writeLn("KONiec    POKaż    REName    REP-zmień znacznik  HEL-pomoc   NEXt region"_cp);
    writeLn();
    if (MAPA[NRM].OSADA == 0) writeLn(panelMenuText(NRM));
    else write(panelMenuText(NRM));
}

std::string upperCased(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The typed command: the line cut to 4 characters; an empty line, a blank or q ends the panel.
std::string typedCommand() {
    writeLn();
    writeLn();
    write("   Co budujemy/likwidujemy(dodaj \"-\") panie ?"_cp);
    ShortString<4> COBUDOWAC;
    COBUDOWAC = readLine();
    if (COBUDOWAC.empty() || COBUDOWAC == " " || COBUDOWAC == "Q" || COBUDOWAC == "q") COBUDOWAC = "KON";
    return upperCased(COBUDOWAC.str());
}

// An answer to REN or REP without control characters, which would break the map and every
// screen that prints the name.
std::string printableAnswer() {
    std::string answer;
    for (char c : readLine())
        if (static_cast<unsigned char>(c) >= 32) answer += c;
    return answer;
}

// The next settled region of player I after NRM, going round the world once; NRM itself when it
// is his only one, and NRM unchanged when he has none.
WORD nextSettledRegion(WORD NRM) {
    WORD n = NRM;
    for (int step = 1; step <= GRANICASWIATA; ++step) {
        n = n >= GRANICASWIATA ? 1 : static_cast<WORD>(n + 1);
        if (MAPA[n].OSADA > 0 && MAPA[n].NRGRACZA == I) return n;
    }
    return NRM;
}

void rename(WORD NRM) {
    writeLn();
    write(" Podaj nową nazwę dla regionu : "_cp);
    ShortString<26> RENAME;
    RENAME = printableAnswer();
    if (!RENAME.empty()) MAPA[NRM].NAZWAREGIONU = RENAME;
}

void remark(WORD NRM) {
    writeLn();
    write(" Podaj nowe oznaczenie regionu na mapie (1 znak) : "_cp);
    const std::string RENAME = printableAnswer();
    if (!RENAME.empty()) MAPA[NRM].CONAPOLU = RENAME[0];
}

// The one-letter forms of the panel's own commands.
std::string_view fullCommand(std::string_view typed) {
    if (typed == "P") return "POK";
    if (typed == "H") return "HEL";
    if (typed == "Q") return "KON";
    if (typed == "N") return "NEX";
    return typed;
}

// One command against the chain; at most one case acts.
void runCommand(WORD& NRM, std::string_view CB) {
    if (CB == "NEX") NRM = nextSettledRegion(NRM);
    else if (CB == "HEL") POMOCBUDOWANIE();
    else if (CB == "REN") rename(NRM);
    else if (CB == "REP") remark(NRM);
    else if (CB == "POK") POK(NRM);
    else applyConstructionCommand(NRM, CB);
}

}  // namespace

void BUDUJ(WORD NRM) {
    if (GRACZ[I].CCK != 0) {
        // The computer's commands come matched to the chain's case; KON ends the panel and
        // asks the chain nothing, as it would find nothing.
        for (;;) {
            const ComputerCommand& command = computerBuildCommand(NRM);
            if (command.endsPanel) return;
            applyConstructionCommand(NRM, command.chain);
        }
    }
    std::string typed;
    std::string_view CB;
    do {
        drawHead(NRM);
        drawMenu(NRM, youngForestsStanding(NRM));
        typed = typedCommand();
        CB = fullCommand(typed);
        runCommand(NRM, CB);
    } while (CB != "KON");
    drawWorldMap();
}
