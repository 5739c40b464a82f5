// Reading the screen model in tests: a stretch of a row as UTF-8 without trailing blanks.
#pragma once
#include <string>

#include "console/console.h"

inline std::string screenText(int x, int y, int length) {
    std::string s = cp852::toUtf8(screen().textAt(x, y, length));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

inline int backgroundAt(int x, int y) { return (screen().at(x, y).attr >> 4) & 7; }
inline int foregroundAt(int x, int y) { return screen().at(x, y).attr & 15; }

// Fills the whole screen with a character on a background, to see what a drawing leaves alone.
inline void fillScreen(char c, int background) {
    setWindow(1, 1, 80, 50);
    textBackground(background);
    clearWindow();
    for (int y = 1; y <= 50; ++y) {
        gotoXY(1, y);
        write(std::string(y == 50 ? 79 : 80, c));
    }
}
