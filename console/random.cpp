#include <deque>
#include <random>

#include "console/console.h"

namespace {

std::mt19937& engine() {
    static std::mt19937 generator;
    return generator;
}

std::deque<std::uint32_t>& scripted() {
    static std::deque<std::uint32_t> outputs;
    return outputs;
}

std::uint32_t nextOutput() {
    auto& queue = scripted();
    if (!queue.empty()) {
        std::uint32_t x = queue.front();
        queue.pop_front();
        return x;
    }
    return static_cast<std::uint32_t>(engine()());
}

struct DrawLog {
    bool on = false;
    std::vector<DrawRecord> draws;
};

DrawLog& drawLog() {
    static DrawLog log;
    return log;
}

void recordDraw(DrawRecord::Kind kind, std::int64_t bound) {
    if (drawLog().on) drawLog().draws.push_back({kind, bound});
}

}  // namespace

void randomizeFromClock() { seedRandom(tickCount()); }

void seedRandom(std::uint32_t seed) { engine().seed(seed); }

std::uint32_t randomBelow(std::uint32_t n) {
    recordDraw(DrawRecord::Below32, n);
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
    recordDraw(DrawRecord::Real, 0);
    return static_cast<long double>(nextOutput()) / 4294967296.0L;
}

void scriptRandomOutputs(std::initializer_list<std::uint32_t> outputs) {
    scripted().insert(scripted().end(), outputs.begin(), outputs.end());
}

void clearScriptedRandomOutputs() { scripted().clear(); }

std::size_t scriptedRandomOutputsLeft() { return scripted().size(); }

void startDrawLog() {
    drawLog().draws.clear();
    drawLog().on = true;
}

std::vector<DrawRecord> takeDrawLog() {
    drawLog().on = false;
    return std::move(drawLog().draws);
}
