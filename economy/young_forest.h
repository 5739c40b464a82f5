// The young-forest slots of a region are few in use and looked at in every year of its owner:
// they are read in blocks, and a block of empty slots is passed over at once.
#pragma once
#include <cstddef>

#include "console/types.h"

// visit(slot, age) for every slot with a young forest (age above 0), in slot order. visit may
// change the age of the slot it is given.
template <class Slots, class Visit>
void forEachYoungForest(Slots& slots, Visit&& visit) {
    constexpr std::size_t kBlock = 64;
    auto* ages = slots.begin();
    const auto visitBlock = [&](std::size_t first, std::size_t count) {
        for (std::size_t k = first; k < first + count; ++k)
            if (ages[k] != 0) visit(static_cast<WORD>(k + Slots::kLow), ages[k]);
    };
    std::size_t first = 0;
    // Whole blocks have a fixed length, so the test for an empty one runs without a loop count.
    for (; first + kBlock <= Slots::kCount; first += kBlock) {
        WORD any = 0;
        for (std::size_t k = 0; k < kBlock; ++k) any |= ages[first + k];
        if (any != 0) visitBlock(first, kBlock);
    }
    visitBlock(first, Slots::kCount - first);
}
