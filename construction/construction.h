// Construction's services to the other subsystems.
#pragma once
#include "console/types.h"

// The construction panel of region NRM for the current player I. A human player types commands
// until KON and finds the world map drawn again on return; a computer player draws its commands.
void BUDUJ(WORD NRM);
// The construction help, in windows and colours of its own; returns when q or Q is typed.
void POMOCBUDOWANIE();
// The listing of everything in region NRM, for the construction panel's command POK.
void POK(WORD NRM);
