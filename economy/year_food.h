// The parts of the food and population stages, kept apart so that each can be checked on a
// hand-built region.
#pragma once
#include "console/types.h"
#include "world/region_record.h"

// A real rounded to the nearest QWORD, halves to even; below 0 gives 0, beyond the range its top.
QWORD roundToQword(long double v);
// a + b, held at the top of the range.
QWORD addClamped(QWORD a, QWORD b);

// Food from the region's farms, plantations, hunters and people, rounded once, before the
// agriculture bonus. Only a nation past its 4th main invention farms.
QWORD farmingFood(const DANEPOLA& r);
// Inhabitants free to gather food in the wild: the people less the weighted workforce, at
// least 5.
double foodGatherers(const DANEPOLA& r);
// What the gatherers find among the region's natural bonuses, before the later eras divide it.
double naturalFood(const DANEPOLA& r, double gatherers);

// A real drawn uniformly from [low, high], both ends included, by drawing reals in [0, 1)
// until one falls inside. The band must reach below 1.
double drawWithin(double low, double high);
