// Stand-in until the commodity exchange is built: the turn loop relies on nothing but its
// return (it reads the treasury afterwards, which stays as it was).
#include "economy/economy.h"

void GIELDASUROWCOW() {}
