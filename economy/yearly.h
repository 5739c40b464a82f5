// The frame of a nation's year: the walk over the regions with its stages and their gates,
// and the steps after the walk. The stages are passed in, so that the walk's order and gates
// can be checked on their own.
#pragma once
#include "console/types.h"
#include "economy/year_context.h"

using RegionStage = void (*)(YearContext& y, WORD C);

// The stages of the walk in their order; the walk itself sets PROCENTENRG (stage 1) and tests
// every gate.
struct YearStages {
    RegionStage decay;             //  2
    RegionStage settling;          //  3
    RegionStage food;              //  4
    RegionStage population;        //  5
    RegionStage settledBuilding;   //  6
    RegionStage staffing;          //  7
    RegionStage electricity;       //  8
    RegionStage foresters;         //  9
    RegionStage farmsCraftsTrade;  // 10
    RegionStage religionScience;   // 11
    RegionStage woodIndustry;      // 12
    RegionStage military;          // 13
    RegionStage mining;            // 14
    RegionStage shipyards;         // 15
    RegionStage factories;         // 16
    RegionStage fuelProduction;    // 17
    RegionStage chemistry;         // 18
    RegionStage garbagePollution;  // 19
    RegionStage gridLoss;          // 20
};

// The game's own stages (COSIEWYDAZYLO runs the year with them).
extern const YearStages kYearStages;

// The year of the current player I with the given stages.
void runNationYear(const YearStages& stages);

// The walk alone: C = 1..GRANICASWIATA through the stages, for the current player I.
void walkRegions(YearContext& y, const YearStages& stages);

// ---- After the walk ----

// Wear of the current player's fleets and goods, with the random loss of outdated ships.
void wearFleetsAndGoods();
// A computer player's food ration one step down after a shortfall, one step up after a surplus
// with well-filled granaries in the capital.
void tuneComputerRation(const YearContext& y);
// Young forests of the current player's regions grow a year older; those past 100 years join
// the forest.
void growYoungForests();

// ---- Computer building in the year ----

// What stages 3 and 6 call to build in a region: BUDUJ, unless a test has put its own there.
using RegionBuilder = void (*)(WORD NRM);
// Puts b in place (nullptr: BUDUJ again) and gives the one it replaced.
RegionBuilder setYearBuilder(RegionBuilder b);
