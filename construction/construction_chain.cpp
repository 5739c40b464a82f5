// The construction chain after the panel's own commands. Every key occurs once, so at most one
// case acts; the shipyard and port keys are looked at a second time only for their limit lines.
#include "construction/building_rules.h"
#include "construction/construction_cases.h"

void applyConstructionCommand(WORD NRM, std::string_view command) {
    if (applyOneOffWork(NRM, command) || applyLandWork(NRM, command)) return;
    if (applyKindCommand(NRM, command) == KindCommand::Refused) showHarbourLimit(NRM, command);
}
