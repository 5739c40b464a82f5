// An array with a declared index range (1..6, 0..30, ...) and the layout of a plain C array.
#pragma once
#include <cassert>
#include <cstddef>

// Index i maps to items[i - Lo]. FixedArray<int, 1, 6> therefore has a kCount of 6, and [1] is
// items[0]. An index out of range is caught only by assert, which is absent under NDEBUG.
template <class T, long Lo, long Hi>
struct FixedArray {
    static_assert(Hi >= Lo);
    static constexpr long kLow = Lo;
    static constexpr long kHigh = Hi;
    static constexpr std::size_t kCount = static_cast<std::size_t>(Hi - Lo + 1);

    // This is the only data member, so the struct keeps the layout of T[kCount].
    T items[kCount];

    constexpr T& operator[](long i) {
        assert(i >= Lo && i <= Hi);
        return items[i - Lo];
    }
    constexpr const T& operator[](long i) const {
        assert(i >= Lo && i <= Hi);
        return items[i - Lo];
    }
    static constexpr std::size_t size() { return kCount; }
    T* begin() { return items; }
    T* end() { return items + kCount; }
    const T* begin() const { return items; }
    const T* end() const { return items + kCount; }
};
