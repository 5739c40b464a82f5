// The young-forest slots of a region are few in use and looked at in every year of its owner:
// they are read in blocks, and a block of empty slots is passed over at once.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/types.h"

// A set of blocks of 64 slots: bit b stands for the slots from b x 64 on (from the first slot).
using YoungForestBlocks = std::uint32_t;
inline constexpr YoungForestBlocks kEveryYoungForestBlock = ~YoungForestBlocks{0};

// visit(slot, age) for every slot with a young forest (age above 0) in the given blocks, in slot
// order. visit may change the age of the slot it is given. Gives back the blocks in which a
// young forest stood when they were read.
template <class Slots, class Visit>
YoungForestBlocks forEachYoungForest(Slots& slots, Visit&& visit, YoungForestBlocks blocks = kEveryYoungForestBlock) {
    constexpr std::size_t kBlock = 64;
    static_assert((Slots::kCount + kBlock - 1) / kBlock <= 32, "one bit per block");
    auto* ages = slots.begin();
    const auto visitBlock = [&](std::size_t first, std::size_t count) {
        bool found = false;
        for (std::size_t k = first; k < first + count; ++k) {
            if (ages[k] == 0) continue;
            found = true;
            visit(static_cast<WORD>(k + Slots::kLow), ages[k]);
        }
        return found;
    };
    YoungForestBlocks found = 0;
    std::size_t first = 0;
    unsigned b = 0;
    // Whole blocks have a fixed length, so the test for an empty one runs without a loop count.
    for (; first + kBlock <= Slots::kCount; first += kBlock, ++b) {
        if ((blocks >> b & 1u) == 0) continue;
        WORD any = 0;
        for (std::size_t k = 0; k < kBlock; ++k) any |= ages[first + k];
        if (any == 0) continue;
        found |= YoungForestBlocks{1} << b;
        visitBlock(first, kBlock);
    }
    if ((blocks >> b & 1u) != 0 && visitBlock(first, Slots::kCount - first)) found |= YoungForestBlocks{1} << b;
    return found;
}

// The walk's pollution stage reads every young forest of a region: what it found there is noted,
// so that the growth after the walk need read only those blocks. Only planting adds a young
// forest, and in the year a region is planted only while it is in hand, before that stage.
void noteYoungForestBlocks(WORD region, YoungForestBlocks found);
