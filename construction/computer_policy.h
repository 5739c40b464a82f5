// The computer player's choice of what to build: one command for one pass of the panel.
#pragma once
#include <string_view>

#include "console/types.h"
#include "construction/construction_cases.h"

// A computer's command: its code in upper case, as a human would type it (a build key, one-off
// works included, ELW- or TAR-, or KON), and the case of the chain that takes it, matched once.
struct ComputerCommand {
    std::string_view code;
    ChainCommand chain;
    bool endsPanel;  // KON: the panel ends and the chain is not asked
};

// The command of a computer player's pass over region NRM. No input, no output.
const ComputerCommand& computerBuildCommand(WORD NRM);
