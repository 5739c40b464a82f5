// The built-in roster of great people, indexed by roster number 1..1322.
// Entries 0 and 1185 hold no person (empty name).
#pragma once
#include <array>
#include <string_view>

#include "console/types.h"

struct RosterEntry {
    std::string_view name;  // code page 852
    WORD ranga, uiw, ppiw, fs, pr, aip, odkr, prz;
    BYTE narodowosc;
};

inline constexpr int kRosterHighest = 1322;
inline constexpr int kRosterEmptyNumber = 1185;

extern const std::array<RosterEntry, kRosterHighest + 1> kRoster;
