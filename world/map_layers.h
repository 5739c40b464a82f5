// The world overview's map layers: one code character per region and layer, kept in the
// region's OPISDODATKOWY (twenty codes, then five blanks). Rules only, no screen.
#pragma once
#include <string>
#include <string_view>

#include "console/types.h"

// The layer keys in code order; the region browser writes them above the codes.
inline constexpr std::string_view kLayerKeys = "1234567u8dwmrszgcyop";
inline constexpr int kLayerCount = 20;

// Position (1..20) of the layer a key chooses, letters in either case; 0 for any other key.
int layerOfKey(unsigned char key);

char soilCode(double soil);
char bonusCode(BYTE bonuses);
char populationCode(INT64 population);
char happinessCode(double happiness, bool settled);
char airCode(double pollution);
// Supply against demand, only for a settled region.
char waterCode(bool settled, LONGWORD supply, LONGWORD demand);
// Percent of last year's electricity demand met, only for an electrified region.
char powerCode(bool electrified, double supplied);
char depositCode(double reserve, char mark);

// The 25 characters OPISDODATKOWY holds for region NRM.
std::string regionLayerCodes(WORD NRM);
// Recomputes OPISDODATKOWY of every region in play; steps the shared cursor C.
void computeLayerCodes();
