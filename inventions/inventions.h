// The inventions subsystem's services to the other subsystems.
#pragma once

// The exchange of the current player's development points between his balances and into his
// development levels.
void HANDLUJPKT();
// The invention screen of the current player: the window of the next inventions and the purchase.
void WYNAJDUJ();
