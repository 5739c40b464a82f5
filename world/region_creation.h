// Creation of a new region: its climate, its details and its name. The generators work on
// the newest region, MAPA[GRANICASWIATA], and take their random draws in a fixed order, so a
// given generator state always yields the same region.
#pragma once
#include <string_view>

#include "console/fixed_array.h"
#include "console/short_string.h"
#include "console/types.h"
#include "world/region_record.h"

// One band of a draw: draws ZD..ZG (both inclusive) give the band's code. 0-0 is empty, since
// every draw is at least 1.
struct SANKCJA {
    BYTE ZD;
    BYTE ZG;
};

// Band k gives code k. Terrain, temperature and sea use bands 1..7 only.
using BandRow = FixedArray<SANKCJA, 1, 8>;

// The band tables of the climate chain; each row is chosen by the code drawn just before.
extern const FixedArray<BandRow, 1, 8> kTerrainBands;      // by groundwater code
extern const FixedArray<BandRow, 1, 7> kRainfallBands;     // by terrain code
extern const FixedArray<BandRow, 1, 8> kRiverBands;        // by rainfall code
extern const FixedArray<BandRow, 1, 8> kTemperatureBands;  // by river code
extern const FixedArray<BandRow, 1, 7> kSeaBands;          // by temperature code
extern const FixedArray<BandRow, 1, 2> kIceSheetSeaBands;  // by temperature code 1 or 2

// The groundwater code of a draw 1..90.
BYTE groundwaterCode(WORD draw);

// The code of the first band holding the draw, 0 when none does.
BYTE bandHolding(const BandRow& bands, int bandCount, WORD draw);

// The six climate descriptors of region GRANICASWIATA, then its details.
void KLIMATISUROWCE();
// Areas, forest, soil, water, slots, defensiveness, natural bonuses and deposits of region
// GRANICASWIATA from its climate codes. Expects its inaccessible area, bonuses and reserves at 0.
void LOSUJSZCZEGOLYREGIONU();

// A new random name from 2 to 9 syllables, cut at 26 characters. NUMBER does not affect it.
void WYLOSUJNAZWEREGIONU(WORD NUMBER, ShortString<26>& NAZWR);

// The natural bonuses 33..46 are deposits with a reserve in the region record.
inline constexpr int kFirstDepositBonus = 33;
inline constexpr int kLastDepositBonus = 46;
inline constexpr int kLastNaturalBonus = 49;
// The reserve field of a deposit bonus 33..46.
double DANEPOLA::*depositReserve(int bonus);

// The map mark of an unsettled region by its soil quality: blank, "d", "b" or "w".
CHAR soilMark(double soilQuality);

// The printed name of natural bonus 1..49 (a deposit's reserve is written after it).
std::string_view bonusText(int k);
