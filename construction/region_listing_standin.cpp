// Stand-in until the region listing is built: the panel's POK shows nothing.
#include "construction/construction.h"

void POK(WORD) {}
