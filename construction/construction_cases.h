// The construction panel's cases that are code of their own rather than rows of the counted
// kinds' table: the one-off works of a region and the land works with the harbours.
#pragma once
#include <string_view>

#include "console/types.h"

// The nine one-off works (OSA settlement, DRO, GIE, KOI, AUT, KAN, ELE, KLJ, MET) for the current
// player I in region NRM: true when the command names one of them, built or refused (silently).
bool applyOneOffWork(WORD NRM, std::string_view command);

// Planting (POS) and removing (POS-) young forest, clearing forest (WYP), and the farm, totem,
// sawmill, farmstead, shipyard and port with their demolitions: true when the command names one
// of them. A human is shown the lines, pauses and tones; the shipyard and port show their limit
// line when a refused build finds no slot left.
bool applyLandWork(WORD NRM, std::string_view command);

// Adds to a WORD field of land or forest, stopping at 65535.
inline void addSaturating(WORD& field, unsigned amount) {
    const unsigned sum = field + amount;
    field = static_cast<WORD>(sum > 65535u ? 65535u : sum);
}
