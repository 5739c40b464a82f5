// Moving amounts into and out of the nation's stocks and the regions' stores during the year,
// and raising the real fields.
// A stock never wraps: what would pass the top of its type stays at the top, and a draw never
// takes more than there is.
#pragma once
#include <limits>

#include "console/types.h"

inline void addToStock(QWORD& stock, QWORD amount) {
    constexpr QWORD kMax = std::numeric_limits<QWORD>::max();
    stock = amount > kMax - stock ? kMax : stock + amount;
}

inline void takeFromStock(QWORD& stock, QWORD amount) {
    stock = amount >= stock ? 0 : stock - amount;
}

// A real field of the records (pollution, balances, levels) raised by an amount formed in
// extended precision and stored back as a 64-bit real.
inline void addTo(double& field, long double amount) {
    field = static_cast<double>(field + amount);
}
