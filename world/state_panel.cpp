/*
 * Runs the state menu of the current player I. The ration screen sets GRACZ[I].RACJEDLAPODDANYCH
 * from seven fixed levels. The statistics choice gathers a NationStatistics record, ranks the
 * current player and walks through the statistics pages. Both return to the menu, and q or Esc
 * leaves it.
 */
#include <array>
#include <string>
#include <string_view>

#include "console/console.h"
#include "shell/game_state.h"
#include "world/nation_statistics.h"
#include "world/statistics_pages.h"
#include "world/world.h"

namespace {

constexpr unsigned char kEsc = 27;

struct RationLevel {
    std::string_view text;
    double ration;
};

const std::array<RationLevel, 7> kRationLevels{{
    {"1>   głodowe    (0.05 /osoba/rok"_cp, 0.05},
    {"2>   minimalne  (0.1  /osoba/rok"_cp, 0.1},
    {"3>   małe       (0.15 /osoba/rok"_cp, 0.15},
    {"4>   normalne   (0.2  /osoba/rok"_cp, 0.2},
    {"5>   zwiększone (0.25 /osoba/rok"_cp, 0.25},
    {"6>   duże       (0.3  /osoba/rok"_cp, 0.3},
    {"7>   ogromne    (0.35 /osoba/rok"_cp, 0.35},
}};

// Repeats until an answer other than 1 to 7; the current ration stands out in bright white.
void rationScreen() {
    for (;;) {
        const double ration = GRACZ[I].RACJEDLAPODDANYCH;
        clearWindow();
        writeLn(" racje : ", realText(ration, 3, 3));
        // The ration times 100, rounded, lights level k when it equals 5k: 0.2 gives 20 and lights
        // level 4. A ration that is not on the list lights no level.
        const long long level = roundHalfEven(static_cast<long double>(ration) * 100.0L);
        for (int key = 1; key <= 7; ++key) {
            textColor(level == 5 * key ? 15 : 8);
            writeLn(kRationLevels[key - 1].text);
        }
        writeLn();
        textColor(7);
        writeLn("0>   koniec");
        const std::string answer = readLine();
        // Only the first character counts, and an empty line reads as '0'. "12" picks level 1, and
        // anything outside 1..7 leaves the screen.
        const char first = answer.empty() ? '0' : answer[0];
        if (first < '1' || first > '7') break;
        GRACZ[I].RACJEDLAPODDANYCH = kRationLevels[first - '1'].ration;
    }
    textColor(7);
}

bool isMenuKey(unsigned char key) {
    switch (key) {
    case 'p': case 'P': case 'r': case 'R': case 'q': case 'Q': case kEsc:
        return true;
    default:
        return false;
    }
}

}  // namespace

void MENUPANSTWAN() {
    for (;;) {
        clearWindow();
        writeLn();
        writeLn("[p] - gospodarka / statystyki");
        writeLn("[r] - racje dla poddanych");
        writeLn("[q] - exit");
        unsigned char key;
        // Any other key is swallowed without redrawing the menu.
        do key = readKey();
        while (!isMenuKey(key));

        if (key == 'r' || key == 'R') {
            rationScreen();
        } else if (key == 'p' || key == 'P') {
            writeLn(" czekaj ...");
            // Each visit starts from a zeroed record, and gathering, ranking and the seven pages
            // run on it in that order.
            NationStatistics st{};
            gatherNationStatistics(st);
            rankCurrentPlayer(st);
            showStatisticsPages(st);
        } else {
            textColor(7);
            return;
        }
    }
}
