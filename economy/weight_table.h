// Weight tables: the region formulas that weigh a region's counters (water, electricity and
// garbage demand, the buildings' share of happiness) keep their weights as data, one row per
// counter in the order the terms are added, and sum them with one helper, compiled for each
// table.
#pragma once
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "console/types.h"
#include "world/region_record.h"

struct WeightRow {
    enum Op : BYTE { Times, Over };
    const char* name;                 // the counter's own name, for the table checks
    WORD DANEPOLA::*counter;          // a building counter, or
    BYTE DANEPOLA::*flag;             // a one-off work counting 0 or 1
    long double weight;
    Op op;                            // counter x weight, or counter / weight
    BYTE group;                       // 0, or the rows of one group: their counters are added
                                      // up first and weighed once (all rows share the weight)

    long double count(const DANEPOLA& r) const {
        return counter ? static_cast<long double>(r.*counter) : static_cast<long double>(r.*flag);
    }
};

constexpr WeightRow weightRow(const char* name, WORD DANEPOLA::*counter, long double weight,
                              WeightRow::Op op = WeightRow::Times, BYTE group = 0) {
    return {name, counter, nullptr, weight, op, group};
}
constexpr WeightRow weightRow(const char* name, BYTE DANEPOLA::*flag, long double weight,
                              WeightRow::Op op = WeightRow::Times, BYTE group = 0) {
    return {name, nullptr, flag, weight, op, group};
}

// Rows keep the counter's name and its field together.
#define ZT_TIMES(field, weight) weightRow(#field, &DANEPOLA::field, weight)
#define ZT_OVER(field, divisor) weightRow(#field, &DANEPOLA::field, divisor, WeightRow::Over)
#define ZT_GROUP(group, field, weight) weightRow(#field, &DANEPOLA::field, weight, WeightRow::Times, group)

namespace weight_rows {

template <const auto& Table, std::size_t K>
constexpr bool continuesGroup() {
    if constexpr (K == 0 || K >= std::size(Table)) return false;
    else return Table[K].group != 0 && Table[K - 1].group == Table[K].group;
}

template <const auto& Table, std::size_t K>
long double countOf(const DANEPOLA& r) {
    constexpr auto counter = Table[K].counter;
    constexpr auto flag = Table[K].flag;
    if constexpr (counter != nullptr) return static_cast<long double>(r.*counter);
    else return static_cast<long double>(r.*flag);
}

// The rest of the group that began before row K, added onto its first counter in their order.
template <const auto& Table, std::size_t K>
void addGroupRest(long double& n, const DANEPOLA& r) {
    if constexpr (continuesGroup<Table, K>()) {
        static_assert(Table[K].weight == Table[K - 1].weight && Table[K].op == Table[K - 1].op);
        n += countOf<Table, K>(r);
        addGroupRest<Table, K + 1>(n, r);
    }
}

template <const auto& Table, std::size_t K>
void addRow(long double& s, const DANEPOLA& r) {
    if constexpr (!continuesGroup<Table, K>()) {
        constexpr WeightRow row = Table[K];
        // A counter at 0 gives a term of +0, which leaves a sum that is not -0 as it was.
        static_assert(row.weight > 0, "a weight above 0 keeps the term of a 0 counter at +0");
        long double n = countOf<Table, K>(r);
        addGroupRest<Table, K + 1>(n, r);
        if (n != 0) s += row.op == WeightRow::Times ? n * row.weight : n / row.weight;
    }
}

}  // namespace weight_rows

// start plus every term of the table in its order, in extended precision. Each row's field and
// weight are constants of the code, and the rows whose counters are all 0 are passed over. A
// start of -0 is taken as +0, which is what the first term (+0 or above) would have made of it.
template <const auto& Table>
long double addWeighted(long double start, const DANEPOLA& r) {
    static_assert(std::size(Table) > 0);
    long double s = start == 0 ? 0.0L : start;
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        (weight_rows::addRow<Table, K>(s, r), ...);
    }(std::make_index_sequence<std::size(Table)>{});
    return s;
}

// A weighted sum as the LONGWORD the formulas give: halves to even, saturating at both ends.
LONGWORD roundToLongword(long double v);

// The tables, each beside its formula.
std::span<const WeightRow> waterDemandWeights();         // WODAREGIONZAP
std::span<const WeightRow> electricityDemandWeights();   // PRADREGIONZAP
std::span<const WeightRow> garbageWeights();             // OGARNIJSMIECI
std::span<const WeightRow> happinessBuildingWeights();   // SZCZESCIEREGION
