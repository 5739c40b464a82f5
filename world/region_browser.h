// The region browser with the construction panel passed in, so that its cursor rules can be
// exercised on their own.
#pragma once
#include "console/types.h"

// WYSWIETLSUROWCE with build(n) in place of the construction panel.
void browseRegions(void (*build)(WORD));
