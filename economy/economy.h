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

// Happiness of a region's inhabitants, of either sign; 0 without inhabitants. Pollution,
// garbage, infrastructure, buildings, bonuses, water and electricity come from the region, the
// nation's levels and food ration from its owner, and the penalty of an unelectrified region in
// the electricity era from the current player I.
double SZCZESCIEREGION(WORD NRM);
// Health of a region, never below 0: the current player I's medicine and food ration, the
// region's hospitals, pollution, sewers and water shortage.
double MEDYCYNAREGION(WORD NRM);

// The current player I's yearly demand of the fifteen raw materials, in his ...ZAP fields.
void SUROWCEZAP();
// Yearly electricity demand of a region: its buildings, the owner's trains and electric cars
// as shares of his people living there, the current player's ecology and the year.
LONGWORD PRADREGIONZAP(WORD NRM);
// The year's garbage of a region, updated in its SMIECI.
void OGARNIJSMIECI(WORD NRM);
