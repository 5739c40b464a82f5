// A scripted console that also watches the screen between keys: after every key it hands out
// it puts a mark in the bottom row, so a test can tell whether the panel there was drawn again
// before the next key was asked for; and it keeps the bottom panel's text at every pause.
#pragma once
#include <string>
#include <vector>

#include "console/scripted_platform.h"

class WatchingConsole : public ScriptedConsole {
public:
    static constexpr int kMarkColumn = 79;
    static constexpr int kMarkRow = 50;

    struct Pause {
        unsigned ms;
        std::string panel;  // rows 35 to 50 as UTF-8, one per line
    };

    // One entry per key asked for: whether the mark put after the previous key was still there.
    std::vector<bool> markSeen;
    std::vector<Pause> pauses;

    unsigned char readKey() override {
        markSeen.push_back(screen().at(kMarkColumn, kMarkRow).ch == '#');
        unsigned char key = ScriptedPlatform::readKey();
        putMark();
        return key;
    }

    void delay(unsigned ms) override {
        pauses.push_back({ms, rows(35, 50)});
        ScriptedPlatform::delay(ms);
    }

    std::string rows(int from, int to) const {
        std::string text;
        for (int y = from; y <= to; ++y) text += row(y) + "\n";
        return text;
    }

private:
    // Written through the screen model with its window and cursor put back afterwards, so the
    // program under test does not notice.
    static void putMark() {
        ScreenModel& s = screen();
        const int x1 = s.winX1(), y1 = s.winY1(), x2 = s.winX2(), y2 = s.winY2();
        const int cx = s.cursorColumn(), cy = s.cursorRow();
        s.setWindow(1, 1, ScreenModel::kWidth, ScreenModel::kHeight);
        s.gotoXY(kMarkColumn, kMarkRow);
        s.write("#");
        s.setWindow(x1, y1, x2, y2);
        s.gotoXY(cx, cy);
    }
};
