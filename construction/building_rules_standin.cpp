// Stand-in until the counted kinds are built: no command names one.
#include "construction/building_rules.h"

KindCommand applyKindCommand(WORD, std::string_view) { return KindCommand::NotAKind; }
