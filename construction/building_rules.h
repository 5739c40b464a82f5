// The build-and-demolish rule of the counted kinds of construction, apart from any screen.
#pragma once
#include <string_view>

#include "console/types.h"

struct BuildingKind;

// What a command did against the table of counted kinds.
enum class KindCommand {
    NotAKind,  // the command names no counted kind (nor its demolition)
    Refused,   // it names one, but a test failed; nothing changed
    Done,      // built or demolished; the message was written for a human player
};

// Applies a panel command ("SPI" builds a granary, "SPI-" demolishes one) to region NRM for the
// current player I: every test first, then every change. Exact whole-string match, upper case.
// The shipyard's and the port's limit lines are the panel's to show after a Refused STO or POR.
KindCommand applyKindCommand(WORD NRM, std::string_view command);
// The kind a command names and whether it demolishes ("SPI-"), or nullptr.
const BuildingKind* kindOfCommand(std::string_view command, bool& demolishing);
// The same rule for a kind already found: every test first, then every change.
KindCommand applyKindCommand(WORD NRM, const BuildingKind& kind, bool demolishing);
