// Stand-in until the war is built: the turn loop relies on nothing but its return.
#include "economy/economy.h"

void WOJNA() {}
