/*
 * Drives the program from keys queued in advance instead of a keyboard. readKey and keyPressed
 * consume keys_, and running dry throws ScriptExhausted with the non-blank screen rows, so a test
 * fails instead of hanging. delay only advances the virtual tick, against which tones are
 * recorded. ScriptedConsole installs itself as the platform and resets the screen and random state
 * both when built and when destroyed.
 */
#include "console/scripted_platform.h"

void ScriptedPlatform::pushKeys(std::string_view cp852) {
    for (char c : cp852) keys_.push_back(static_cast<unsigned char>(c));
}

void ScriptedPlatform::pushKey(unsigned char key) { keys_.push_back(key); }

void ScriptedPlatform::pushScan(unsigned char scanCode) {
    // A key without a character arrives as two reads: 0, then the scan code.
    keys_.push_back(0);
    keys_.push_back(scanCode);
}

void ScriptedPlatform::pushLine(std::string_view cp852) {
    pushKeys(cp852);
    keys_.push_back(13);
}

void ScriptedPlatform::exhausted(const char* what) const {
    // The screen at that moment says where the program was waiting.
    std::string message = std::string("scripted input exhausted: ") + what + "; screen:\n";
    const ScreenModel& s = screen();
    for (int y = 1; y <= ScreenModel::kHeight; ++y) {
        std::string row = s.rowUtf8(y);
        if (row.empty()) continue;
        // Pads one-digit row numbers so the bars line up.
        if (y < 10) message += ' ';
        message += std::to_string(y);
        message += '|';
        message += row;
        message += '\n';
    }
    throw ScriptExhausted(message);
}

unsigned char ScriptedPlatform::readKey() {
    if (keys_.empty()) exhausted("the program waits for a key and none is queued");
    // Any consumed key restarts the count of empty polls.
    idlePolls_ = 0;
    unsigned char key = keys_.front();
    keys_.pop_front();
    return key;
}

bool ScriptedPlatform::keyPressed() {
    if (!keys_.empty()) {
        idlePolls_ = 0;
        return true;
    }
    // Only consecutive empty polls count. More than kIdlePollLimit of them is treated as a wait
    // that no queued key will end.
    if (++idlePolls_ > kIdlePollLimit) {
        idlePolls_ = 0;
        exhausted("the program keeps polling for a key and none is queued");
    }
    return false;
}

void ScriptedPlatform::toneOn(unsigned hertz) { tones_.push_back({tick_, hertz, true}); }

void ScriptedPlatform::toneOff() { tones_.push_back({tick_, 0, false}); }

void ScriptedPlatform::delay(unsigned ms) {
    tick_ += ms;
    totalDelay_ += ms;
}

// The previous platform is captured before setPlatform replaces it, so the destructor can restore
// it.
ScriptedConsole::ScriptedConsole(std::uint32_t seed) : previous_(&::platform()) {
    setPlatform(this);
    screen().reset();
    clearScriptedRandomOutputs();
    // Here takeDrawLog only turns logging off and discards any log left from an earlier run.
    takeDrawLog();
    seedRandom(seed);
}

ScriptedConsole::~ScriptedConsole() {
    clearScriptedRandomOutputs();
    takeDrawLog();
    screen().reset();
    setPlatform(previous_);
}
