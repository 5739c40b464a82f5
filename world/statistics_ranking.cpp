#include "shell/game_state.h"
#include "world/nation_statistics.h"

// Ties count against the current player: only strictly smaller values lift him.
void rankStatistic(QWORDR& s, int current, int players) {
    if (current < 1 || current > players) return;
    int place = players;
    for (int a = 1; a <= players; ++a)
        if (a != current && s.ILE[current] > s.ILE[a]) --place;
    s.RANKING[current] = static_cast<BYTE>(place);
}

void rankCurrentPlayer(NationStatistics& st) {
    const int players = statisticsPlayerCount();
    for (const StatisticRow& row : kStatisticRows)
        if (row.ranked) rankStatistic(st.*row.stat, I, players);
}
