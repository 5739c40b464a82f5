// Raw generator outputs that make a draw give a chosen value, for scripting random draws.
#pragma once
#include <cstdint>

// The 32-bit output x for which randomBelow(n) gives v: (x * n) >> 32 == v.
constexpr std::uint32_t outputFor(std::uint32_t n, std::uint32_t v) {
    return static_cast<std::uint32_t>(((static_cast<std::uint64_t>(v) << 32) / n) + 1);
}
static_assert(((static_cast<std::uint64_t>(outputFor(9, 0)) * 9) >> 32) == 0);
static_assert(((static_cast<std::uint64_t>(outputFor(9, 8)) * 9) >> 32) == 8);
static_assert(((static_cast<std::uint64_t>(outputFor(1322, 1184)) * 1322) >> 32) == 1184);
