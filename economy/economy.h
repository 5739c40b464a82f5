// The yearly simulation and economy's services to the other subsystems.
#pragma once
#include "console/types.h"

// One year of the nation of the current player I, for the year already in ROK and ROKSTR.
void COSIEWYDAZYLO();
// The war of the current player I against another player chosen inside it.
void WOJNA();
// The commodity exchange of the current player I; it may change his treasury ZLOTO.
void GIELDASUROWCOW();

// Fuel burnt yearly by the generators and fuel power plants of player NRG's electrified regions.
LONGWORD PALIWOGENIELP(BYTE NRG);
// Fuel held in all the stores of player NRG's regions.
QWORD PALIWOGRACZA(BYTE NRG);
// Forecast of player NRG's yearly fuel use, from his population, vehicles, ships, appliances,
// machines, economy and ecology levels and the year. Changes nothing.
LONGWORD PALIWOPROGNOZA(BYTE NRG);
