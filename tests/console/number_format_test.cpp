#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "console/console.h"

namespace {

struct RealCase {
    long double value;
    int width, decimals;
    const char* expected;
};

}  // namespace

TEST(FormatReal, RoundsTheStoredBinaryValueHalvesAwayFromZero) {
    const RealCase cases[] = {
        {0.125L, 4, 2, "0.13"},    // an exact tie goes up, where printf would give 0.12
        {1.0625L, 0, 3, "1.063"},  // printf: 1.062
        {-0.125L, 6, 2, " -0.13"},
        {2.5L, 0, 0, "3"},
        {-2.5L, 0, 0, "-3"},
        {0.5L, 3, 0, "  1"},
        {9.995L, 0, 2, "9.99"},  // stored just below the half
        {1.005L, 0, 2, "1.00"},
        {9.996L, 5, 2, "10.00"},  // the carry adds a digit
        {999.9999L, 0, 2, "1000.00"},
        {0.3L, 0, 20, "0.30000000000000000001"},
        {123456789.987654321L, 0, 10, "123456789.9876543210"},
        {1e-20L, 0, 40, "0.0000000000000000000100000000000000000003"},
        {1e30L, 0, 0, "1000000000000000000024696061952"},
        {7.0L, 8, 2, "    7.00"},
        {0.0L, 5, 1, "  0.0"},
        {-0.0L, 5, 1, "  0.0"},
        {-0.001L, 0, 2, "-0.00"},  // a negative value keeps its sign
        {1234.5L, 3, 1, "1234.5"},  // wider than the width: written in full
        {-1234.56L, 4, 1, "-1234.6"},
        {42.0L, -3, -1, "42"},  // no width, no decimals
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatReal(c.value, c.width, c.decimals), c.expected)
            << static_cast<double>(c.value) << ":" << c.width << ":" << c.decimals;
}

TEST(FormatReal, AgreesWithAnExactFormatterWhereNoTieIsPossible) {
    // An odd 64-bit mantissa with f binary fraction digits lies exactly half-way between two
    // d-decimal neighbours only when f = d + 1; elsewhere every correct rounding agrees.
    std::mt19937_64 gen(20240229);
    char buffer[512];
    for (int k = 0; k < 3000; ++k) {
        std::uint64_t mant = gen() | (std::uint64_t{1} << 63) | 1;
        int exponent = static_cast<int>(gen() % 200) - 130;  // about 1e-39 .. 1e21
        long double v = std::ldexp(static_cast<long double>(mant), exponent - 63);
        if (gen() & 1) v = -v;
        int decimals = static_cast<int>(gen() % 12);
        if (63 - exponent == decimals + 1) continue;  // exactly one binary digit too many: a tie
        std::snprintf(buffer, sizeof buffer, "%*.*Lf", 10, decimals, v);
        ASSERT_EQ(formatReal(v, 10, decimals), buffer) << k;
    }
}

TEST(FormatReal, NotANumberAndInfinities) {
    EXPECT_EQ(formatReal(std::numeric_limits<long double>::quiet_NaN(), 5, 2), "  Nan");
    EXPECT_EQ(formatReal(std::numeric_limits<long double>::infinity(), 0, 2), "+Inf");
    EXPECT_EQ(formatReal(-std::numeric_limits<long double>::infinity(), 6, 2), "  -Inf");
}

TEST(FormatReal, LargestAndSmallestMagnitudesAreWrittenExactly) {
    std::string big = formatReal(std::numeric_limits<long double>::max(), 0, 0);
    EXPECT_EQ(big.size(), 4933u);
    EXPECT_EQ(big.substr(0, 10), "1189731495");
    std::string tiny = formatReal(std::numeric_limits<long double>::denorm_min(), 0, 2);
    EXPECT_EQ(tiny, "0.00");
}

TEST(FormatInteger, DigitsOnlyWithAMinusWhenNegative) {
    EXPECT_EQ(formatInteger(0), "0");
    EXPECT_EQ(formatInteger(-42), "-42");
    EXPECT_EQ(formatInteger(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(formatUnsigned(18446744073709551615ull), "18446744073709551615");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        long double value;
        long long expected;
    } cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {1.5L, 2},
        {2.4999999L, 2}, {2.5000001L, 3}, {-0.4L, 0}, {704.0L, 704},
        {1005 * 0.7L, 704},  // exactly 703.5 in extended precision: a tie
        {4503599627370497.5L, 4503599627370498},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(RoundHalfEven, OutOfRangeGivesTheNearestEndAndNanGivesZero) {
    EXPECT_EQ(roundHalfEven(1e30L), LLONG_MAX);
    EXPECT_EQ(roundHalfEven(-1e30L), LLONG_MIN);
    EXPECT_EQ(roundHalfEven(-9223372036854775808.0L), LLONG_MIN);
    EXPECT_EQ(roundHalfEven(std::numeric_limits<long double>::quiet_NaN()), 0);
}
