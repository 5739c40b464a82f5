#include <gtest/gtest.h>

#include <chrono>

#include "console/tone_output.h"

// Sound comes from a background thread: with or without a sound device, starting, changing
// and stopping a tone and closing the output never hold up the game.
TEST(ToneOutput, NeverBlocksTheCaller) {
    const auto start = std::chrono::steady_clock::now();
    {
        ToneOutput tone;
        for (unsigned hz : {110u, 500u, 520u, 900u}) {
            tone.on(hz);
            tone.off();
        }
        tone.on(20);
    }
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(2));
}
