#include <cmath>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/fuel_accounting.h"
#include "shell/game_state.h"

LONGINT fuelDemand(BYTE NRG) {
    const DANEGRACZA& g = GRACZ[NRG];
    // Extended precision throughout; the population term takes its two factors in turn.
    const long double demand = static_cast<long double>(g.LUDNOSC) * 0.00015L * 0.0155L + 0.6L +
                               static_cast<long double>(ROK) / 25.0L +
                               0.002L * static_cast<long double>(g.SAMOCHODY) +
                               0.04L * static_cast<long double>(g.SAMOLOTY) +
                               2.0L * static_cast<long double>(g.STATKINOWOCZESNE) +
                               0.0003L * static_cast<long double>(g.SPRZETAGD) +
                               0.06L * static_cast<long double>(g.POCIAGI) +
                               0.003L * static_cast<long double>(g.MASZYNY) +
                               0.25L * static_cast<long double>(g.MINISTERGOSPODARKI) /
                                   (2.6L * (static_cast<long double>(g.EKOLOGIA) + 1.2L));
    // The demand is held as a signed 32-bit number: it never goes below 0 and stops at its top.
    constexpr long long kTop = 2147483647;
    if (std::isnan(demand)) return 0;
    const long long r = roundHalfEven(demand);
    if (r < 0) return 0;
    return static_cast<LONGINT>(r > kTop ? kTop : r);
}

LONGWORD PALIWOPROGNOZA(BYTE NRG) { return static_cast<LONGWORD>(fuelDemand(NRG)); }
