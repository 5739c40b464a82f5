// A nation's fuel accounting inside the economy: its yearly demand and the burning of it.
#pragma once
#include "console/types.h"

// Player NRG's yearly fuel demand, held as a signed 32-bit number: a negative one counts as
// none, and one beyond the range stops at its top.
LONGINT fuelDemand(BYTE NRG);

// Burns player NRG's yearly demand from the stores of his regions, the capital's last, and
// gives the share of the demand met, 0 to 1 (1 when nothing was needed).
double PALIWOZAPGRACZ(BYTE NRG);
