// Weight tables: the region formulas that weigh a region's counters (water, electricity and
// garbage demand, the buildings' share of happiness) keep their weights as data, one row per
// counter in the order the terms are added, and sum them with one helper.
#pragma once
#include <span>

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

// start plus every term of the table in its order, in extended precision.
long double addWeighted(long double start, const DANEPOLA& r, std::span<const WeightRow> table);

// A weighted sum as the LONGWORD the formulas give: halves to even, saturating at both ends.
LONGWORD roundToLongword(long double v);

// The tables, each beside its formula.
std::span<const WeightRow> waterDemandWeights();         // WODAREGIONZAP
std::span<const WeightRow> electricityDemandWeights();   // PRADREGIONZAP
std::span<const WeightRow> garbageWeights();             // OGARNIJSMIECI
std::span<const WeightRow> happinessBuildingWeights();   // SZCZESCIEREGION
