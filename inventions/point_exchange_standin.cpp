// Stand-in until the point exchange is built: the turn loop relies on nothing but its return.
#include "inventions/inventions.h"

void HANDLUJPKT() {}
