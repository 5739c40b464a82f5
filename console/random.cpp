#include <cmath>
#include <deque>

#include "console/console.h"

namespace {

// MT19937 (the standard 32-bit Mersenne Twister) on 32-bit words. The game draws some hundred
// thousand outputs a year, so the usual case (nothing scripted, no log) takes a short path.
class MersenneTwister {
public:
    static constexpr int kN = 624;
    static constexpr int kM = 397;

    constexpr explicit MersenneTwister(std::uint32_t seed) { reseed(seed); }

    constexpr void reseed(std::uint32_t seed) {
        state_[0] = seed;
        for (int i = 1; i < kN; ++i)
            state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
        next_ = kN;
    }

    std::uint32_t operator()() {
        if (next_ >= kN) twist();
        return temper(state_[next_++]);
    }

    // Outputs until one is accepted, which is returned; the place in the state is kept in a
    // register meanwhile.
    template <class Accept>
    std::uint32_t firstAccepted(Accept accept) {
        int i = next_;
        for (;;) {
            if (i >= kN) {
                twist();
                i = 0;
            }
            const std::uint32_t y = temper(state_[i++]);
            if (accept(y)) {
                next_ = i;
                return y;
            }
        }
    }

private:
    static constexpr std::uint32_t temper(std::uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

    static constexpr std::uint32_t mix(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
        const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7FFFFFFFu);
        return far ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
    }

    // The three ranges keep the indices free of a modulo. Kept out of line: it runs once in
    // 624 outputs, and the draws around the output stay small enough to be inlined.
    [[gnu::noinline]] void twist() {
        int i = 0;
        for (; i < kN - kM; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kM]);
        for (; i < kN - 1; ++i) state_[i] = mix(state_[i], state_[i + 1], state_[i + kM - kN]);
        state_[kN - 1] = mix(state_[kN - 1], state_[0], state_[kM - 1]);
        next_ = 0;
    }

    std::uint32_t state_[kN] = {};
    int next_ = kN;
};

// The standard default seed; constant-initialised, so usable before any other initialisation.
constinit MersenneTwister generator(5489u);

// True while no output is scripted and no draw is logged: the draws then go straight to the
// generator.
constinit bool plainDraws = true;
constinit bool logOn = false;

std::deque<std::uint32_t>& scripted() {
    static std::deque<std::uint32_t> outputs;
    return outputs;
}

std::vector<DrawRecord>& loggedDraws() {
    static std::vector<DrawRecord> draws;
    return draws;
}

void updatePlainDraws() { plainDraws = !logOn && scripted().empty(); }

std::uint32_t nextOutput() {
    if (plainDraws) return generator();
    auto& queue = scripted();
    if (!queue.empty()) {
        std::uint32_t x = queue.front();
        queue.pop_front();
        if (queue.empty()) updatePlainDraws();
        return x;
    }
    return generator();
}

void recordDraw(DrawRecord::Kind kind, std::int64_t bound) {
    if (logOn) loggedDraws().push_back({kind, bound});
}

}  // namespace

void randomizeFromClock() { seedRandom(tickCount()); }

void seedRandom(std::uint32_t seed) { generator.reseed(seed); }

std::uint32_t randomBelow(std::uint32_t n) {
    if (!plainDraws) recordDraw(DrawRecord::Below32, n);
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(nextOutput()) * n) >> 32);
}

std::uint64_t randomBelow64(std::int64_t n) {
    recordDraw(DrawRecord::Below64, n);
    // Both outputs are drawn even for n <= 0, so the draws that follow do not depend on n.
    std::uint64_t x1 = nextOutput();
    std::uint64_t x2 = nextOutput() & 0x7FFFFFFFu;
    if (n <= 0) return 0;
    return (x1 + (x2 << 32)) % static_cast<std::uint64_t>(n);
}

long double randomReal() {
    if (!plainDraws) recordDraw(DrawRecord::Real, 0);
    return static_cast<long double>(nextOutput()) / 4294967296.0L;
}

long double randomRealWithin(double low, double high) {
    // An output x gives x / 2^32, and scaling by 2^32 is exact: x / 2^32 >= low exactly when
    // x >= ceil(low * 2^32), and x / 2^32 <= high exactly when x <= floor(high * 2^32). The
    // ends are worked out in double: long double roundings switch the x87 control word.
    const double scaledLow = low * 4294967296.0;
    const double scaledHigh = high * 4294967296.0;
    if (plainDraws && !std::isnan(scaledLow) && scaledHigh >= 0) {
        const std::uint64_t first = scaledLow <= 0 ? 0 : scaledLow > 4294967296.0 ? 4294967296u
                                                       : static_cast<std::uint64_t>(std::ceil(scaledLow));
        const std::uint64_t last =
            scaledHigh >= 4294967295.0 ? 4294967295u : static_cast<std::uint64_t>(std::floor(scaledHigh));
        // One unsigned comparison tests both ends (a band with no output in it is left to the
        // plain loop below, which never ends either).
        if (first <= last) {
            const std::uint64_t width = last - first;
            const std::uint32_t x = generator.firstAccepted([&](std::uint32_t y) { return y - first <= width; });
            return static_cast<long double>(x) / 4294967296.0L;
        }
    }
    for (;;) {
        const long double x = randomReal();
        if (x >= low && x <= high) return x;
    }
}

void scriptRandomOutputs(std::initializer_list<std::uint32_t> outputs) {
    scripted().insert(scripted().end(), outputs.begin(), outputs.end());
    updatePlainDraws();
}

void clearScriptedRandomOutputs() {
    scripted().clear();
    updatePlainDraws();
}

std::size_t scriptedRandomOutputsLeft() { return scripted().size(); }

void startDrawLog() {
    loggedDraws().clear();
    logOn = true;
    updatePlainDraws();
}

std::vector<DrawRecord> takeDrawLog() {
    logOn = false;
    updatePlainDraws();
    return std::move(loggedDraws());
}
