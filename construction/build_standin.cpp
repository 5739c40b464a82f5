// Stand-in until the construction panel is built: a human player types commands until he ends
// the panel, and finds the world map drawn again; nothing is built. A computer player ends at
// once.
#include <string>

#include "console/console.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "world/world_map.h"

namespace {

// The typed line as the panel takes it: its first four characters, upper-cased; an empty
// line, a single blank and q end the panel like KON.
std::string panelCommand(std::string line) {
    if (line.size() > 4) line.resize(4);
    if (line.empty() || line == " " || line == "Q" || line == "q") return "KON";
    for (char& c : line)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return line;
}

}  // namespace

void BUDUJ(WORD NRM) {
    if (GRACZ[I].CCK != 0) return;
    std::string command;
    do {
        writeLn();
        writeLn();
        write("   Co budujemy/likwidujemy(dodaj \"-\") panie ?"_cp);
        command = panelCommand(readLine());
    } while (command != "KON");
    drawWorldMap();
}
