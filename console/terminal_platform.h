// The real terminal over ncursesw: raw keys decoded to the 0-then-scan-code form, the 16
// colours, the cursor, a redraw of only the cells that changed, real delays and tones.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"

struct TerminalOptions {
    std::FILE* input = nullptr;          // nullptr: standard input
    std::FILE* output = nullptr;         // nullptr: standard output
    const char* terminalType = nullptr;  // nullptr: $TERM
    int lines = 0, columns = 0;          // above 0: take this size instead of asking the terminal
    // The whole program runs on this terminal: signal handlers that restore it, Ctrl+C as an
    // interrupt, sound. Off for measuring the output on a file.
    bool ownsProcess = true;

    // A full-size xterm over the given streams that leaves the process alone: for measuring
    // and testing what the terminal receives.
    static TerminalOptions detached(std::FILE* in, std::FILE* out) {
        TerminalOptions o;
        o.input = in;
        o.output = out;
        o.terminalType = "xterm-256color";
        o.lines = ScreenModel::kHeight;
        o.columns = ScreenModel::kWidth;
        o.ownsProcess = false;
        return o;
    }
};

class TerminalPlatform : public Platform {
public:
    explicit TerminalPlatform(const TerminalOptions& options = {});
    ~TerminalPlatform() override;  // restores the terminal
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    unsigned char readKey() override;
    bool keyPressed() override;
    void toneOn(unsigned hertz) override;
    void toneOff() override;
    void delay(unsigned ms) override;
    std::uint32_t tickCount() override;
    void present(const ScreenModel& model) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs the game on the terminal and gives the process exit code: 0 when the game returns,
// the code of a ProgramExit, 1 after an error (printed to standard error once the terminal is
// restored).
int runWithTerminal(void (*game)());

// What a terminal smaller than the game's 80 x 50 shows instead of the game, for its size.
std::wstring terminalTooSmallText(int columns, int lines);
// That text in the rows of such a terminal, the last column left empty, words wrapped as Polish
// typesetting wraps them; rows beyond the terminal's are dropped.
std::vector<std::wstring> terminalTooSmallLines(int columns, int lines);
