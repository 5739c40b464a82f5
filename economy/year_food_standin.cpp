// Stand-ins until the food and population stages are built: the region is left as it was.
#include "economy/year_stages.h"

void foodStage(YearContext&, WORD) {}
void populationStage(YearContext&, WORD) {}
void staffingRatioStage(YearContext&, WORD) {}
