// The construction chain after the panel's own commands. Every key occurs once, so at most one
// case acts; the shipyard and port keys are looked at a second time only for their limit lines.
#include "construction/building_kinds.h"
#include "construction/building_rules.h"
#include "construction/construction_cases.h"

ChainCommand matchConstructionCommand(std::string_view command) {
    ChainCommand c;
    if ((c.oneOffRow = oneOffWorkRow(command)) >= 0) {
        c.what = ChainCommand::OneOffWork;
    } else if ((c.land = landWorkOf(command)) != LandWork::None) {
        c.what = ChainCommand::Land;
    } else {
        bool demolishing = false;
        c.kind = kindOfCommand(command, demolishing);
        if (c.kind != nullptr) c.what = demolishing ? ChainCommand::Demolish : ChainCommand::Build;
    }
    return c;
}

void applyConstructionCommand(WORD NRM, const ChainCommand& command) {
    switch (command.what) {
        case ChainCommand::Nothing: return;
        case ChainCommand::OneOffWork: buildOneOffWork(NRM, command.oneOffRow); return;
        case ChainCommand::Land: doLandWork(NRM, command.land); return;
        case ChainCommand::Build:
            // A build refused for want of place tells a human so; a demolition never does.
            if (applyKindCommand(NRM, *command.kind, false) == KindCommand::Refused)
                showHarbourLimit(NRM, command.kind->key);
            return;
        case ChainCommand::Demolish: applyKindCommand(NRM, *command.kind, true); return;
    }
}

void applyConstructionCommand(WORD NRM, std::string_view command) {
    applyConstructionCommand(NRM, matchConstructionCommand(command));
}
