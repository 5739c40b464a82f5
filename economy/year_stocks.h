// Moving amounts into and out of the nation's stocks and the regions' stores during the year,
// and raising the real fields.
// A stock never wraps: what would pass the top of its type stays at the top, and a draw never
// takes more than there is.
#pragma once
#include <limits>

#include "console/types.h"

// A count grows by n and stops at the top of its type.
inline void grow(QWORD& v, QWORD n) {
    constexpr QWORD kTop = std::numeric_limits<QWORD>::max();
    v = n > kTop - v ? kTop : v + n;
}

inline void grow(INT64& v, INT64 n) {
    constexpr INT64 kTop = std::numeric_limits<INT64>::max();
    v = v > kTop - n ? kTop : v + n;
}

// A real field of the records (pollution, balances, levels) raised by an amount formed in
// extended precision and stored back as a 64-bit real.
inline void grow(double& v, long double amount) {
    v = static_cast<double>(static_cast<long double>(v) + amount);
}

inline void takeFromStock(QWORD& stock, QWORD amount) { stock = amount >= stock ? 0 : stock - amount; }

// Takes n of a metal: the stock falls by n and the amount bound in products grows by n. The
// caller has tested the stock.
inline void takeIntoUse(QWORD& stock, QWORD& inUse, QWORD n) {
    stock -= n;
    grow(inUse, n);
}

// Takes n of a metal if the stock holds it, else puts the whole stock into use.
inline void takeOrUseUp(QWORD& stock, QWORD& inUse, QWORD n) { takeIntoUse(stock, inUse, stock >= n ? n : stock); }
