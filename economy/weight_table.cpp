// The helper that sums any weight table, row by row as the table gives it.
#include "economy/weight_table.h"

#include <cassert>
#include <limits>

#include "console/console.h"

long double addWeighted(long double start, const DANEPOLA& r, std::span<const WeightRow> table) {
    long double s = start;
    for (std::size_t k = 0; k < table.size();) {
        const WeightRow& row = table[k];
        long double n = row.count(r);
        ++k;
        if (row.group != 0) {
            for (; k < table.size() && table[k].group == row.group; ++k) {
                assert(table[k].weight == row.weight && table[k].op == row.op);
                n += table[k].count(r);
            }
        }
        s += row.op == WeightRow::Times ? n * row.weight : n / row.weight;
    }
    return s;
}

LONGWORD roundToLongword(long double v) {
    if (!(v > 0)) return 0;
    if (v >= 4294967295.0L) return std::numeric_limits<LONGWORD>::max();
    return static_cast<LONGWORD>(roundHalfEven(v));
}
