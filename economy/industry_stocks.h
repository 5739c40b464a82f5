// Small helpers shared by the industry stages of the year: stocks that grow without leaving
// their type, metal taken into use, and reals grown in extended precision.
#pragma once
#include <limits>

#include "console/types.h"

namespace industry {

// A count grows by n and stops at the top of its type.
inline void grow(QWORD& v, QWORD n) {
    const QWORD top = std::numeric_limits<QWORD>::max();
    v = (n > top - v) ? top : v + n;
}

inline void grow(INT64& v, INT64 n) {
    const INT64 top = std::numeric_limits<INT64>::max();
    v = (v > top - n) ? top : v + n;
}

// A 64-bit real grows by an amount formed in extended precision.
inline void grow(double& v, long double amount) {
    v = static_cast<double>(static_cast<long double>(v) + amount);
}

// Takes n of a metal: the stock falls by n and the amount bound in products grows by n. The
// caller has tested the stock.
inline void takeIntoUse(QWORD& stock, QWORD& inUse, QWORD n) {
    stock -= n;
    grow(inUse, n);
}

// Takes n of a metal if the stock holds it, else puts the whole stock into use.
inline void takeOrUseUp(QWORD& stock, QWORD& inUse, QWORD n) {
    takeIntoUse(stock, inUse, stock >= n ? n : stock);
}

}  // namespace industry
