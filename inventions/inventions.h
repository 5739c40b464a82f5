// The inventions subsystem's services to the other subsystems.
#pragma once
#include "inventions/invention_record.h"
#include "shell/player_record.h"

// The exchange of the current player's development points between his balances and into his
// development levels.
void HANDLUJPKT();
// The invention screen of the current player: the window of the next inventions and the purchase.
void WYNAJDUJ();

// True once the player has bought the catalogue's last invention, no. 1067, a main one. His
// window then starts there and holds nothing but empty slots, so the screen has nothing left
// to offer him.
inline bool allInventionsBought(const DANEGRACZA& g) { return g.OSTWYNALAZEK >= OWYNALAZEK - 1; }
