// The conquest-only continuation: conquest years without quiz rounds after the quiz is over.
#pragma once

// Runs years until a player ends the game, then the world statistics, the save offer and the
// farewell; returns with IC = '3'.
void SAMEVELKARY();
