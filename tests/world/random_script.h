// Scripted random draws for tests: each entry is the raw generator output that makes one draw
// of the game give the wanted value. The outputs are handed out before the generator's own.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "console/console.h"

class DrawScript {
public:
    // randomBelow(n) gives k.
    DrawScript& below(std::uint32_t n, std::uint32_t k) {
        EXPECT_LT(k, n) << "a draw below " << n << " cannot give " << k;
        // The smallest output x with (x * n) >> 32 == k.
        const std::uint64_t x = ((static_cast<std::uint64_t>(k) << 32) + n - 1) / n;
        outputs_.push_back(static_cast<std::uint32_t>(x));
        draws_.push_back({DrawRecord::Below32, n});
        return *this;
    }
    // randomBelow64(n) gives k for every bound n above k (and 0 for a bound of 0 or below);
    // `bound` is the n the draw must be made with, kAnyBound where the test does not pin it.
    static constexpr std::int64_t kAnyBound = -1;
    DrawScript& below64(std::uint32_t k, std::int64_t bound = kAnyBound) {
        outputs_.push_back(k);
        outputs_.push_back(0);
        draws_.push_back({DrawRecord::Below64, bound});
        return *this;
    }
    // Two raw outputs of a 64-bit draw: the low word and the high word.
    DrawScript& below64Raw(std::uint32_t low, std::uint32_t high, std::int64_t bound = kAnyBound) {
        outputs_.push_back(low);
        outputs_.push_back(high);
        draws_.push_back({DrawRecord::Below64, bound});
        return *this;
    }
    std::size_t size() const { return outputs_.size(); }

    // Every draw scripted so far (queued or not) against a log from startDrawLog()/takeDrawLog():
    // the same number of draws (or, for a script of the first draws only, at least as many),
    // each of the same kind and, where the script pins it, bound.
    ::testing::AssertionResult matchesDrawLog(const std::vector<DrawRecord>& log, bool whole = true) const {
        if (whole ? log.size() != draws_.size() : log.size() < draws_.size())
            return ::testing::AssertionFailure() << log.size() << " draws made, " << draws_.size() << " scripted";
        for (std::size_t k = 0; k < draws_.size(); ++k) {
            const DrawRecord& want = draws_[k];
            if (log[k].kind != want.kind || (want.bound != kAnyBound && log[k].bound != want.bound))
                return ::testing::AssertionFailure()
                       << "draw " << k + 1 << ": made kind " << int(log[k].kind) << " below " << log[k].bound
                       << ", scripted kind " << int(want.kind) << " below " << want.bound;
        }
        return ::testing::AssertionSuccess();
    }

    // Queues every output; the script can be added to afterwards and queued again.
    void queue() {
        for (std::uint32_t x : outputs_) scriptRandomOutputs({x});
        outputs_.clear();
    }

private:
    std::vector<std::uint32_t> outputs_;
    std::vector<DrawRecord> draws_;
};

// The generator's next raw output, recovered from a real draw.
inline std::uint32_t nextRawOutput() {
    return static_cast<std::uint32_t>(randomReal() * 4294967296.0L);
}

// True when every scripted output was used and the generator itself was not touched, i.e. the
// code took exactly the scripted draws. `seed` is the seed the generator was given.
inline ::testing::AssertionResult tookExactlyTheScriptedDraws(std::uint32_t seed) {
    if (scriptedRandomOutputsLeft() != 0)
        return ::testing::AssertionFailure() << scriptedRandomOutputsLeft() << " scripted draws left unused";
    std::mt19937 reference(seed);
    if (nextRawOutput() != reference())
        return ::testing::AssertionFailure() << "more draws were taken than scripted";
    return ::testing::AssertionSuccess();
}
