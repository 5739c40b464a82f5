// A platform for tests: keys and lines queued in advance, a virtual clock (delays cost no
// time), tones recorded. Running out of queued input throws ScriptExhausted instead of hanging.
#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

class ScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ToneEvent {
    std::uint32_t tick;  // virtual clock when the tone started or stopped
    unsigned hertz;      // 0 for a stop
    bool on;
    bool operator==(const ToneEvent&) const = default;
};

class ScriptedPlatform : public Platform {
public:
    // Keys as the game reads them: CP852 bytes, 13 for Enter, 0 then a scan code for the
    // keys without a character.
    void pushKeys(std::string_view cp852);
    void pushKey(unsigned char key);
    void pushScan(unsigned char scanCode);  // 0, then the code
    void pushLine(std::string_view cp852);  // the characters, then Enter
    std::size_t pendingKeys() const { return keys_.size(); }
    void clearKeys() { keys_.clear(); }

    unsigned char readKey() override;
    bool keyPressed() override;
    void toneOn(unsigned hertz) override;
    void toneOff() override;
    void delay(unsigned ms) override;
    std::uint32_t tickCount() override { return tick_; }
    void present(const ScreenModel&) override { ++presents_; }

    void setTick(std::uint32_t tick) { tick_ = tick; }
    const std::vector<ToneEvent>& tones() const { return tones_; }
    void clearTones() { tones_.clear(); }
    std::uint64_t totalDelayMs() const { return totalDelay_; }
    int presentCount() const { return presents_; }

    // keyPressed() answering "no" this many times in a row with nothing queued means the
    // program is polling for a key the test will never supply.
    static constexpr long kIdlePollLimit = 1'000'000;

private:
    [[noreturn]] void exhausted(const char* what) const;
    std::deque<unsigned char> keys_;
    std::vector<ToneEvent> tones_;
    std::uint32_t tick_ = 0;
    std::uint64_t totalDelay_ = 0;
    long idlePolls_ = 0;
    int presents_ = 0;
};

// Test fixture: installs itself as the platform, blanks the screen model and seeds the random
// generator (scripted random outputs cleared); the previous platform comes back on destruction.
class ScriptedConsole : public ScriptedPlatform {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489;
    explicit ScriptedConsole(std::uint32_t seed = kDefaultSeed);
    ~ScriptedConsole() override;
    ScriptedConsole(const ScriptedConsole&) = delete;
    ScriptedConsole& operator=(const ScriptedConsole&) = delete;

    // Shortcuts into the screen model: a row as UTF-8 without trailing blanks, and a cell.
    std::string row(int y) const { return screen().rowUtf8(y); }
    const Cell& cell(int x, int y) const { return screen().at(x, y); }

private:
    Platform* previous_;
};
