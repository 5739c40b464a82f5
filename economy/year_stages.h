// The stages of the walk over the regions in one nation's year, in the order the walk runs
// them for region C. The walk applies each stage's gate (which regions it concerns); a stage
// function does the work for a region that passed it.
#pragma once
#include "console/types.h"
#include "economy/year_context.h"

void decayUnsettledRegion(YearContext& y, WORD C);         //  2 regions without a settlement
void computerSettling(YearContext& y, WORD C);             //  3 own unsettled regions of a living computer
void foodStage(YearContext& y, WORD C);                    //  4 weather, harvest, food, granaries
void populationStage(YearContext& y, WORD C);              //  5 births, deaths, capital, extinction
void computerBuildingSettled(YearContext& y, WORD C);      //  6 computer building in a settled region
void staffingRatioStage(YearContext& y, WORD C);           //  7 PROCENT
void electricitySupplyStage(YearContext& y, WORD C);       //  8 electrified regions
void foresterLodgesStage(YearContext& y, WORD C);          //  9
void farmsCraftsTradeStage(YearContext& y, WORD C);        // 10 income, development, pollution
void religionScienceCultureStage(YearContext& y, WORD C);  // 11
void woodIndustryStage(YearContext& y, WORD C);            // 12 sawmills, paper, furniture
void militaryStage(YearContext& y, WORD C);                // 13 barracks, forts, castles
void miningStage(YearContext& y, WORD C);                  // 14
void shipyardStage(YearContext& y, WORD C);                // 15 regions with shipyards
void factoryStage(YearContext& y, WORD C);                 // 16
void fuelProductionStage(YearContext& y, WORD C);          // 17
void chemistryCarsSmeltersStage(YearContext& y, WORD C);   // 18
void garbageAndPollutionStage(YearContext& y, WORD C);     // 19 own regions with people
void gridLossStage(YearContext& y, WORD C);                // 20 every region
