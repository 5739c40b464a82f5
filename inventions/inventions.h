// The inventions subsystem's services to the other subsystems.
#pragma once
#include "inventions/invention_record.h"
#include "shell/player_record.h"

// What a bonus of an invention becomes for its buyer of the given place among all buyers: the
// first three raise it by a fifth, three twentieths and a tenth, counted in extended precision
// and stored as a double; later buyers get it as it stands. The load check judges an unbought
// bonus by the same rounding, so that what it lets in stays within bounds once bought.
inline double boughtBonus(double bonus, BYTE place) {
    if (place > 3) return bonus;
    const long double B = bonus;
    return static_cast<double>(B + B * (5 - place) * 0.05L);
}

// The exchange of the current player's development points between his balances and into his
// development levels.
void HANDLUJPKT();
// The invention screen of the current player: the window of the next inventions and the purchase.
void WYNAJDUJ();

// True once the player has bought the catalogue's last invention, no. 1067, a main one. His
// window then starts there and holds nothing but empty slots, so the screen has nothing left
// to offer him.
inline bool allInventionsBought(const DANEGRACZA& g) { return g.OSTWYNALAZEK >= OWYNALAZEK - 1; }
