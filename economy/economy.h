// The yearly simulation and economy's services to the other subsystems.
#pragma once
#include "console/types.h"

// One year of the nation of the current player I, for the year already in ROK and ROKSTR.
void COSIEWYDAZYLO();

// Region water, bonus counts and world forest: read-only formulas over the region table.
LONGWORD WODAREGION(WORD NRM);
LONGWORD WODAREGIONZAP(WORD NRM);
BYTE ILOSCBONUSOWPOLA(WORD NRM);
QWORD BONUSYCIV(BYTE KTOREJ);
LONGWORD PLUCASWIATA();

// Happiness of a region's inhabitants, of either sign; 0 without inhabitants. Pollution,
// garbage, infrastructure, buildings, bonuses, water and electricity come from the region, the
// nation's levels and food ration from its owner, and the penalty of an unelectrified region in
// the electricity era from the current player I.
double SZCZESCIEREGION(WORD NRM);
// Health of a region, never below 0: the current player I's medicine and food ration, the
// region's hospitals, pollution, sewers and water shortage.
double MEDYCYNAREGION(WORD NRM);
