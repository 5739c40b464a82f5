// The yearly simulation and economy's services to the other subsystems.
#pragma once
#include "console/types.h"

// One year of the nation of the current player I, for the year already in ROK and ROKSTR.
void COSIEWYDAZYLO();
