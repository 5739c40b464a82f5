// The event report: a rolling log of the last 20 events of the conquest game, shared by all
// players, kept in COSIESTALO[1..20] with COSIESTALOLINIA (newest line) and NRRAPORTU (lines
// ever written).
#pragma once
#include <string_view>

inline constexpr int kReportLines = 20;

// Scrolls the report up one line; line 20 keeps its text until the caller overwrites it.
void KASUJCOSIESTALO();

// Appends one line, cut to 255 characters, dropping the oldest once all 20 are used.
void appendEventLine(std::string_view line);

// The report as a human player reads it after his year report, in the current window and
// colours: its lines, " <enter>", a line read, then every waiting key discarded (into Z).
void showEventReport();
