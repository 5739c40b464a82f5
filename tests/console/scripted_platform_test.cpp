/*
 * Tests ScriptedConsole, a test platform that serves the free console functions while it lives. It
 * feeds them queued keys, advances a virtual clock on delays, records tones and counts screen
 * presentations. When the queue runs dry it throws ScriptExhausted instead of waiting, and the
 * message carries the screen text.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/scripted_platform.h"

TEST(ScriptedPlatform, KeysComeOutInOrderWithScanCodesAfterZero) {
    ScriptedConsole con;
    con.pushKeys("ab");
    con.pushScan(80);
    con.pushLine("ż"_cp);
    // A pushed scan code reads as 0 followed by the code, and pushLine ends the line's CP852 bytes
    // with 13.
    const unsigned char expected[] = {'a', 'b', 0, 80, 0xBE, 13};
    for (unsigned char k : expected) {
        EXPECT_TRUE(keyPressed());
        EXPECT_EQ(readKey(), k);
    }
    EXPECT_FALSE(keyPressed());
}

TEST(ScriptedPlatform, RunningOutOfKeysThrowsWithTheScreenInTheMessage) {
    ScriptedConsole con;
    gotoXY(3, 7);
    write("Ile tur rozegrać ?"_cp);
    try {
        readLine();
        FAIL() << "no exception";
    } catch (const ScriptExhausted& e) {
        std::string what = e.what();
        EXPECT_NE(what.find(" 7|  Ile tur rozegrać ?"), std::string::npos) << what;
    }
}

TEST(ScriptedPlatform, PollingForAKeyForeverThrows) {
    ScriptedConsole con;
    EXPECT_THROW(
        {
            for (;;) {
                // Polling that never finds a key must still end, because ScriptExhausted is thrown
                // from keyPressed or delayMs once nothing is queued.
                if (keyPressed()) break;
                delayMs(10);
            }
        },
        ScriptExhausted);
}

TEST(ScriptedPlatform, DelaysAdvanceTheVirtualClockAndTonesAreRecorded) {
    ScriptedConsole con;
    con.setTick(1000);
    toneOn(500);
    delayMs(30);
    toneOff();
    delayMs(20);
    toneOn(520);
    delayMs(1822);
    toneOff();
    // The clock starts at the set 1000 and grows by 30+20+1822 = 1872 ms, the same figure
    // totalDelayMs reports; each tone event carries the tick at which it happened.
    EXPECT_EQ(tickCount(), 1000u + 30 + 20 + 1822);
    EXPECT_EQ(con.totalDelayMs(), 1872u);
    const std::vector<ToneEvent> expected = {
        {1000, 500, true}, {1030, 0, false}, {1050, 520, true}, {2872, 0, false}};
    EXPECT_EQ(con.tones(), expected);
}

TEST(ScriptedPlatform, TheScreenIsPresentedBeforeEveryWait) {
    ScriptedConsole con;
    con.pushKeys("x");
    write("no wait");
    EXPECT_EQ(con.presentCount(), 0);
    delayMs(1);
    keyPressed();
    readKey();
    // write alone presents nothing; delayMs, keyPressed and readKey each present once, three in
    // all.
    EXPECT_EQ(con.presentCount(), 3);
}

TEST(ScriptedPlatform, TheFixtureResetsTheScreenAndRestoresThePreviousPlatform) {
    ScriptedConsole outer;
    outer.pushKeys("o");
    setWindow(5, 5, 10, 10);
    write("text");
    {
        ScriptedConsole inner;
        // A nested fixture starts with a reset screen and becomes the platform. Destroying it
        // reinstates the outer one together with its queued key.
        EXPECT_EQ(screen().winX1(), 1);
        EXPECT_EQ(inner.row(5), "");
        inner.pushKeys("i");
        EXPECT_EQ(readKey(), 'i');
        EXPECT_EQ(&platform(), &inner);
    }
    EXPECT_EQ(&platform(), &outer);
    EXPECT_EQ(readKey(), 'o');
}

TEST(ScriptedPlatform, WithoutAnInstalledPlatformInputFailsInsteadOfHanging) {
    setPlatform(nullptr);
    EXPECT_THROW(readKey(), ScriptExhausted);
}
