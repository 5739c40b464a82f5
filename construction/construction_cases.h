// The construction panel's cases that are code of their own rather than rows of the counted
// kinds' table: the one-off works of a region, the land works and the harbours' limit lines.
#pragma once
#include <limits>
#include <string_view>

#include "console/types.h"

struct BuildingKind;

// The nine one-off works (OSA settlement, DRO, GIE, KOI, AUT, KAN, ELE, KLJ, MET) for the current
// player I in region NRM: true when the command names one of them, built or refused (silently).
bool applyOneOffWork(WORD NRM, std::string_view command);
// The row of the one-off work a command names: 0 the settlement, 1 to 8 the others in the order
// above; -1 when it names none.
int oneOffWorkRow(std::string_view command);
// Builds the one-off work of that row when it may be built.
void buildOneOffWork(WORD NRM, int row);

// Planting (POS) and removing (POS-) young forest and clearing forest (WYP).
enum class LandWork : BYTE { None, PlantForest, RemoveYoungForest, ClearForest };
LandWork landWorkOf(std::string_view command);
void doLandWork(WORD NRM, LandWork work);
// The same by command: true when the command names one of them. A human is shown their lines,
// pauses and tones.
bool applyLandWork(WORD NRM, std::string_view command);

// After a shipyard (STO) or port (POR) build that did not happen: when the region has no place
// left for it, a human is told so in white, with a pause.
void showHarbourLimit(WORD NRM, std::string_view command);

// A command of the chain matched to the case that takes it. A typed command is matched as it
// comes; the computer's codes, a fixed set, are matched once and kept.
struct ChainCommand {
    enum Case : BYTE { Nothing, OneOffWork, Land, Build, Demolish } what = Nothing;
    int oneOffRow = -1;                  // OneOffWork
    LandWork land = LandWork::None;      // Land
    const BuildingKind* kind = nullptr;  // Build, Demolish
};
ChainCommand matchConstructionCommand(std::string_view command);

// The construction chain after the panel's own commands: the one-off works, the land works,
// then the counted kinds, with the harbours' limit lines after a refused build.
void applyConstructionCommand(WORD NRM, std::string_view command);
void applyConstructionCommand(WORD NRM, const ChainCommand& command);

// Adds people or jobs to a count, stopping at the top of INT64.
inline void addSaturating(INT64& field, INT64 amount) {
    constexpr INT64 kTop = std::numeric_limits<INT64>::max();
    field = field > kTop - amount ? kTop : field + amount;
}

// Adds to a WORD field of land or forest, stopping at 65535.
inline void addSaturating(WORD& field, unsigned amount) {
    const unsigned sum = field + amount;
    field = static_cast<WORD>(sum > 65535u ? 65535u : sum);
}
