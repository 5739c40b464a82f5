// Stand-ins until the electricity, forestry, income, science, military and mining stages are
// built: the region is left as it was.
#include "economy/year_stages.h"

void electricitySupplyStage(YearContext&, WORD) {}
void foresterLodgesStage(YearContext&, WORD) {}
void farmsCraftsTradeStage(YearContext&, WORD) {}
void religionScienceCultureStage(YearContext&, WORD) {}
void woodIndustryStage(YearContext&, WORD) {}
void militaryStage(YearContext&, WORD) {}
void miningStage(YearContext&, WORD) {}
void gridLossStage(YearContext&, WORD) {}
