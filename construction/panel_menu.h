// The construction panel's menu: what the panel offers in a region, as labels.
#pragma once
#include <string>

#include "console/types.h"

// The menu body of region NRM for the current player I: the labels shown, in their order, run
// together as written (most end with a comma, a few do not); "OSAda (25,0)" alone for a region
// without a settlement. The labels only offer: costs and land are as the labels have them.
std::string panelMenuText(WORD NRM);
