// The locals of one nation's year: set at the start of COSIEWYDAZYLO and carried through the
// walk over the regions, from stage to stage and from region to region.
#pragma once
#include "console/types.h"

struct YearContext {
    double ZLOTOSTARE = 0;       // the treasury at the start of the year
    double WZROSTZLOTO = 0;      // the year's income, for the report
    QWORD URODZENI = 0;          // births of the year
    QWORD ZMARLI = 0;            // deaths of the year
    QWORD ZEBRANAZYWNOSC = 0;    // food produced
    QWORD ZAPZYW = 0;            // food demand
    QWORD ENERGIA = 0;           // the nation's electricity pool, carried from region to region
    BYTE BONUSURODZEN = 10;      // birth modifier, 10 again for every processed region
    BYTE BONUSZMARLI = 10;       // death modifier, likewise
    WORD LZNIW = 0;              // own settled regions processed (weather tally)
    WORD SREDNIAZNIW = 0;        // sum of their weather draws
    WORD WSAMRAZ = 0;            // regions whose food production equalled their demand
    WORD NADWYZKOWE = 0;         // ... exceeded it
    WORD DEFICYTOWE = 0;         // ... fell short of it
    double PROCENTPALIWA = 1;    // share of the year's fuel demand met, fixed for the year
    double PROCENTENRG = 1;      // share of the current region's electricity demand met
    double PROCENT = 0;          // staffing ratio of the current region

    // Further locals of the food and population stages.
    QWORD PATRIOCI = 0;          // people moved into a dwindling capital, for the region in hand

    // Further locals of the electricity, forestry, science, military and mining stages.

    // Further locals of the industry stages.
};
