// The seven statistics pages of the state panel, and the cells they share: a value at a
// column, the current player's place or "-", a quotient or "-", the closing prompt.
#pragma once
#include "console/console.h"
#include "console/types.h"
#include "world/nation_statistics.h"

// Writes the arguments from (col, row) of the current window.
template <class... A>
void writeAt(int col, int row, const A&... a) {
    gotoXY(col, row);
    write(a...);
}

// The current player's place in s in his own row or column, "-" in every other player's.
void writeRankCell(int col, int row, const QWORDR& s, int player);
// A player's value at its column, then his rank cell.
void writeValueAndRank(const QWORDR& s, int player, int row, int valueCol, int rankCol);
// A quotient with width 3 and the given decimals where it is defined, "-" where it is not.
void writeQuotientOrDash(int col, int row, bool defined, long double value, int decimals);
// "/enter/" at (col, row), then a line read whose text is not used.
void waitForEnter(int col, int row);

void statisticsPage1(NationStatistics& st);
void statisticsPage2(NationStatistics& st);
void statisticsPage3(const NationStatistics& st);
void statisticsPage4(const NationStatistics& st);
void statisticsPage5(const NationStatistics& st);
void statisticsPage6(NationStatistics& st);
void statisticsPage7(const NationStatistics& st);
// Pages 1 to 7 in turn, each ended by Enter.
void showStatisticsPages(NationStatistics& st);
