// Stand-ins until the industry stages are built: the region is left as it was.
#include "economy/year_stages.h"

void shipyardStage(YearContext&, WORD) {}
void factoryStage(YearContext&, WORD) {}
void fuelProductionStage(YearContext&, WORD) {}
void chemistryCarsSmeltersStage(YearContext&, WORD) {}
