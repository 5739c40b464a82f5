// A nation's fuel figures over its regions.
#include <limits>

#include "economy/economy.h"
#include "shell/game_state.h"

LONGWORD PALIWOGENIELP(BYTE NRG) {
    // At most 2719 regions of 65535 generators and 65535 fuel plants: well within 32 bits.
    LONGWORD sum = 0;
    for (int n = 1; n <= GRANICASWIATA; ++n) {
        const DANEPOLA& r = MAPA[n];
        if (r.NRGRACZA == NRG && r.ELEKTRYFIKACJA > 0)
            sum += static_cast<LONGWORD>(r.GENERATORY) + 5u * static_cast<LONGWORD>(r.ELPALIW);
    }
    return sum;
}

QWORD PALIWOGRACZA(BYTE NRG) {
    constexpr QWORD kMax = std::numeric_limits<QWORD>::max();
    QWORD sum = 0;
    for (int n = 1; n <= GRANICASWIATA; ++n) {
        const DANEPOLA& r = MAPA[n];
        if (r.NRGRACZA != NRG) continue;
        // Stores so full that their sum leaves 64 bits are held at the limit.
        sum = r.PALIWOMAGAZYNY > kMax - sum ? kMax : sum + r.PALIWOMAGAZYNY;
    }
    return sum;
}
