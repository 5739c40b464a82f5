// Placeholder until the roster's content is written: every entry holds no person.
#include "data/roster.h"

const std::array<RosterEntry, kRosterHighest + 1> kRoster{};
