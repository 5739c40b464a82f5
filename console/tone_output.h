// A square-wave tone on the sound device, played by a background thread. Never blocks and
// never fails the game: without a sound device (or without ALSA at build time) it is silent.
#pragma once
#include <memory>

class ToneOutput {
public:
    ToneOutput();
    ~ToneOutput();
    ToneOutput(const ToneOutput&) = delete;
    ToneOutput& operator=(const ToneOutput&) = delete;

    void on(unsigned hertz);
    void off();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
