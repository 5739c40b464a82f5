// The costs and bonuses of a catalogue entry or of the looked-up record as arrays, so that a
// test compares a whole row with one line of literals.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "inventions/invention_catalogue.h"
#include "shell/game_state.h"

namespace catalogue_values {

using Costs = std::array<WORD, 8>;       // KUIW KZLOTO KPPIW KPR KAIP KPRZ KODKR KFS
using Bonuses = std::array<double, 11>;  // BNAUKA .. BEKOLOGIA in the order of the record

template <typename Row>
Costs costsOf(const Row& w) {
    return {w.KUIW, w.KZLOTO, w.KPPIW, w.KPR, w.KAIP, w.KPRZ, w.KODKR, w.KFS};
}

template <typename Row>
Bonuses bonusesOf(const Row& w) {
    return {w.BNAUKA, w.BWOJSKO, w.BROLNICTWO, w.BROZWOJ, w.BFILOZOFIA, w.BRELIGIA,
            w.BKULTURA, w.BZLOTO, w.BODKRYCIA, w.BMEDYCYNA, w.BEKOLOGIA};
}

inline std::string nameOf(int n) { return cp852::toUtf8(kCatalogue[n].NAZWAW); }

// The second mark character tells a main invention.
inline bool isMain(int n) { return kCatalogue[n].NAZWAW.substr(0, 3) == " * "; }

inline std::vector<int> mainsBetween(int first, int last) {
    std::vector<int> mains;
    for (int n = first; n <= last; ++n)
        if (isMain(n)) mains.push_back(n);
    return mains;
}

}  // namespace catalogue_values
