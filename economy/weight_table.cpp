// A weighted sum rounded as the formulas round it.
#include "economy/weight_table.h"

#include <limits>

#include "console/console.h"

LONGWORD roundToLongword(long double v) {
    if (!(v > 0)) return 0;
    if (v >= 4294967295.0L) return std::numeric_limits<LONGWORD>::max();
    return static_cast<LONGWORD>(roundHalfEven(v));
}
