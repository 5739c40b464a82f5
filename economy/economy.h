// The yearly simulation and economy's services to the other subsystems.
#pragma once
#include "console/types.h"

// One year of the nation of the current player I, for the year already in ROK and ROKSTR.
void COSIEWYDAZYLO();

// Water supply of a region: its yield per area unit over its area, raised by aqueducts and
// sewage works.
LONGWORD WODAREGION(WORD NRM);
// Yearly water demand of a settled region from its people and buildings; 0 without a settlement.
LONGWORD WODAREGIONZAP(WORD NRM);
// How many natural bonuses a region has.
BYTE ILOSCBONUSOWPOLA(WORD NRM);
// The natural bonuses of a nation's settled regions.
QWORD BONUSYCIV(BYTE KTOREJ);
// Forest area of the whole world, each undiscovered region counting as 618 units.
LONGWORD PLUCASWIATA();
// Forecast of player NRG's yearly fuel use, from his population, vehicles, ships, appliances,
// machines, economy and ecology levels and the year. Changes nothing.
LONGWORD PALIWOPROGNOZA(BYTE NRG);
