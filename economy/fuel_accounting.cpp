// A nation's fuel figures over its regions.
#include <limits>

#include "economy/economy.h"
#include "economy/fuel_accounting.h"
#include "shell/game_state.h"

namespace {

// Takes what it can of the demand left from one store.
void burnFrom(QWORD& store, LONGINT& left) {
    const QWORD wanted = static_cast<QWORD>(left);
    if (wanted <= store) {
        store -= wanted;
        left = 0;
    } else {
        left = static_cast<LONGINT>(wanted - store);
        store = 0;
    }
}

}  // namespace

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

double PALIWOZAPGRACZ(BYTE NRG) {
    const LONGINT needed = fuelDemand(NRG);
    LONGINT left = needed;
    const WORD capital = GRACZ[NRG].STOLICA;
    if (left > 0) {
        for (int n = 1; n <= GRANICASWIATA && left > 0; ++n) {
            DANEPOLA& r = MAPA[n];
            if (r.NRGRACZA == NRG && r.PALIWOMAGAZYNY > 0 && n != capital)
                burnFrom(r.PALIWOMAGAZYNY, left);
        }
        // The capital's fuel goes last. A capital number outside the world holds no store.
        if (left > 0 && capital > 0 && capital <= GRANICASWIATA && MAPA[capital].PALIWOMAGAZYNY > 0)
            burnFrom(MAPA[capital].PALIWOMAGAZYNY, left);
    }
    if (left == 0) return 1.0;
    return static_cast<double>(1.0L - static_cast<long double>(left) / needed);
}
