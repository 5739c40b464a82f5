// The yearly simulation and economy's services to the other subsystems.
#pragma once
#include "console/types.h"

// One year of the nation of the current player I, for the year already in ROK and ROKSTR.
void COSIEWYDAZYLO();
// Forecast of player NRG's yearly fuel use, from his population, vehicles, ships, appliances,
// machines, economy and ecology levels and the year. Changes nothing.
LONGWORD PALIWOPROGNOZA(BYTE NRG);
