// The counted kinds of construction: one row per kind, in the order the command chain tests
// them. The build-and-demolish engine, the region listing and the building catalogue read it.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "console/types.h"
#include "world/region_record.h"

// How the treasury is compared with the cost. Only the generator and the inn want more than it.
enum class GoldTest : BYTE { AtLeast, MoreThan };

// The test on the nation's count of main inventions.
struct InventionTest {
    enum Kind : BYTE { None, Above, AtLeast, Between } kind;
    WORD bound;  // Above: > bound; AtLeast: >= bound; Between: > bound and < upper
    WORD upper;
};

// The further condition a build needs in the region.
struct RegionCondition {
    enum Kind : BYTE {
        None,
        AnyBonus,        // one of the listed natural bonuses is present
        BonusSumAbove1,  // the listed bonus slots add up to more than 1
        Deposit,         // the deposit is not worked out
        Electrified,
        RiversAbove,     // RZEKI.KOD > code
        SeaBelow,        // MORZE.KOD < code
        ForestPerLodge,  // LESNICZOWKI < TERENLESNY / per, as reals
        ShipyardSlot,    // a shipyard place is free; a build takes it, a demolition gives it back
        PortSlot,        // the same for ports
    } kind;
    std::array<BYTE, 6> bonuses;  // slots of BONUSY, 0 past the last
    double DANEPOLA::*deposit;
    WORD value;                   // the code of RiversAbove and SeaBelow, the forest of a lodge
};

// Jobs a build adds to one workforce group and its demolition takes back.
struct JobEffect {
    INT64 DANEPOLA::*group;
    WORD jobs;
};

// What a demolition tests besides a standing building.
struct DemolitionTest {
    enum Kind : BYTE {
        Standard,
        InventionsAbove,  // WYNALAZEKGLOWNY > value as well
        WasteFits,        // the stores left hold the region's radioactive waste, value units each
    } kind;
    WORD value;
};

struct BuildingKind {
    std::string_view key;  // the build command; the demolition is key + "-"
    WORD DANEPOLA::*counter;
    WORD gold;
    GoldTest goldTest;
    WORD land;  // 0: no land tested, taken or given back
    InventionTest inventions;
    RegionCondition condition;
    std::array<JobEffect, 3> effects;  // empty slots have no group
    DemolitionTest demolition;
    std::string_view built;       // written for a human on a build; empty: nothing
    std::string_view demolished;  // the same on a demolition
};

inline constexpr std::size_t kBuildingKindCount = 129;

// Every counted kind, in chain order.
std::span<const BuildingKind, kBuildingKindCount> buildingKinds();
// The row whose build key is `key` (upper case, exact), or nullptr.
const BuildingKind* findBuildingKind(std::string_view key);
