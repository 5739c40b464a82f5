// Stand-ins until the point exchange and the invention screen are built: the turn loop relies
// on nothing but their return.
#include "inventions/inventions.h"

void HANDLUJPKT() {}

void WYNAJDUJ() {}
