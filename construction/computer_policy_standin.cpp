// Stand-in until the computer's building policy is built: a computer ends its panel at once.
#include "construction/computer_policy.h"

std::string computerBuildCommand(WORD) { return "KON"; }
