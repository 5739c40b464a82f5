// The computer player's choice of what to build: one command for one pass of the panel.
#pragma once
#include <string>

#include "console/types.h"

// The command of a computer player's pass over region NRM: an upper-case build key (one-off
// works included), ELW- or TAR-, or KON to end the panel. No input, no output.
std::string computerBuildCommand(WORD NRM);
