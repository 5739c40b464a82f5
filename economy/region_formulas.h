// Health and happiness of a region with its water supply and demand already worked out: the
// population stage has both at hand, and neither changes the region.
#pragma once
#include "console/types.h"

// SZCZESCIEREGION with WODAREGION and WODAREGIONZAP given.
double regionHappiness(WORD NRM, LONGWORD supply, LONGWORD demand);
// MEDYCYNAREGION with WODAREGION and WODAREGIONZAP given.
double regionHealth(WORD NRM, LONGWORD supply, LONGWORD demand);
