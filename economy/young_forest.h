// The young-forest slots of a region are few in use and looked at in every year of its owner:
// they are read in blocks, and a block of empty slots is passed over at once.
#pragma once
#include <algorithm>

#include "console/types.h"

// visit(slot, age) for every slot with a young forest (age above 0), in slot order. visit may
// change the age of the slot it is given.
template <class Slots, class Visit>
void forEachYoungForest(Slots& slots, Visit&& visit) {
    constexpr long kBlock = 32;
    for (long first = Slots::kLow; first <= Slots::kHigh; first += kBlock) {
        const long last = std::min(first + kBlock - 1, Slots::kHigh);
        unsigned any = 0;
        for (long k = first; k <= last; ++k) any |= slots[k];
        if (any == 0) continue;
        for (long k = first; k <= last; ++k)
            if (slots[k] != 0) visit(static_cast<WORD>(k), slots[k]);
    }
}
