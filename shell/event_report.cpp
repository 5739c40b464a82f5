/*
 * Keeps the last kReportLines event lines in COSIESTALO, appending at COSIESTALOLINIA and
 * scrolling once the log is full, and shows them to a human player.
 */
#include "shell/event_report.h"

#include "console/console.h"
#include "shell/game_state.h"

void KASUJCOSIESTALO() {
    for (int k = 1; k < kReportLines; ++k) COSIESTALO[k] = COSIESTALO[k + 1];
}

void appendEventLine(std::string_view line) {
    ++COSIESTALOLINIA;
    // The count of lines ever written stops at its top rather than wrapping to 0.
    if (NRRAPORTU < 0xFFFFFFFFu) ++NRRAPORTU;
    if (COSIESTALOLINIA > kReportLines) {
        KASUJCOSIESTALO();
        COSIESTALOLINIA = kReportLines;
    }
    COSIESTALO[COSIESTALOLINIA] = line;
}

void showEventReport() {
    writeLn();
    for (int k = 1; k <= kReportLines; ++k)
        if (!COSIESTALO[k].empty()) writeLn("> ", COSIESTALO[k]);
    writeLn();
    writeLn(" <enter>");
    readLine();
    while (keyPressed()) Z = static_cast<CHAR>(readKey());
}
