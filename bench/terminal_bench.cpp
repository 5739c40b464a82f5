// Bytes the terminal backend sends for a whole changed screen and for a single changed cell,
// measured on a file standing in for an xterm-256color terminal of 80 x 50.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "console/screen_model.h"
#include "console/terminal_platform.h"

namespace {

class MeasuredTerminal {
public:
    MeasuredTerminal() : out_(std::tmpfile()), in_(std::fopen("/dev/null", "r")) {
        const TerminalOptions options = TerminalOptions::detached(in_, out_);
        terminal_ = std::make_unique<TerminalPlatform>(options);
        sent();
    }
    ~MeasuredTerminal() {
        terminal_.reset();
        std::fclose(out_);
        std::fclose(in_);
    }
    TerminalPlatform& terminal() { return *terminal_; }

    // Bytes written since the last call; the file is emptied so it never grows large.
    long sent() {
        std::fflush(out_);
        long n = static_cast<long>(lseek(fileno(out_), 0, SEEK_END));
        if (ftruncate(fileno(out_), 0) != 0) return n;
        std::rewind(out_);
        lseek(fileno(out_), 0, SEEK_SET);
        return n;
    }

private:
    std::FILE* out_;
    std::FILE* in_;
    std::unique_ptr<TerminalPlatform> terminal_;
};

// Every cell different from the one before, in varied characters and colours.
void fillScreen(ScreenModel& model, int variant) {
    model.reset();
    for (int y = 1; y <= ScreenModel::kHeight; ++y) {
        model.gotoXY(1, y);
        for (int x = 1; x <= ScreenModel::kWidth; ++x) {
            if (y == ScreenModel::kHeight && x == ScreenModel::kWidth) break;  // no scroll
            int k = x * 7 + y * 13 + variant;
            model.textBackground(k % 8);
            model.textColor((k / 8) % 16 == k % 8 ? 15 : (k / 8) % 16);
            model.putChar(static_cast<unsigned char>(0x41 + (k + variant * 31) % 26 + (variant % 2) * 0x20));
        }
    }
}

void BM_FullScreenRedraw(benchmark::State& state) {
    MeasuredTerminal m;
    ScreenModel screens[2];
    fillScreen(screens[0], 0);
    fillScreen(screens[1], 1);
    m.terminal().present(screens[1]);
    m.sent();
    long total = 0;
    int which = 0;
    for (auto _ : state) {
        m.terminal().present(screens[which]);
        which ^= 1;
        state.PauseTiming();
        total += m.sent();
        state.ResumeTiming();
    }
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullScreenRedraw);

void BM_OneChangedCell(benchmark::State& state) {
    MeasuredTerminal m;
    ScreenModel model;
    fillScreen(model, 0);
    model.gotoXY(1, 1);
    m.terminal().present(model);
    m.sent();
    long total = 0;
    int flip = 0;
    for (auto _ : state) {
        model.gotoXY(40, 25);
        model.textBackground(flip ? 1 : 4);
        model.textColor(flip ? 14 : 10);
        model.putChar(flip ? 0xBE : 0xA5);  // ż, ą
        model.gotoXY(1, 1);
        flip ^= 1;
        m.terminal().present(model);
        state.PauseTiming();
        total += m.sent();
        state.ResumeTiming();
    }
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneChangedCell);

}  // namespace
