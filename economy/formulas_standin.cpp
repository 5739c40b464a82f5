// Stand-ins until the raw-material demand, electricity demand and garbage formulas are built.
#include "economy/economy.h"

void SUROWCEZAP() {}
LONGWORD PRADREGIONZAP(WORD) { return 0; }
void OGARNIJSMIECI(WORD) {}
