// The 80 x 50 text screen as memory: cells of (code-page-852 byte, attribute), the current
// window, cursor, attribute and cursor shape. No terminal here, so every rule is testable.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Cell {
    unsigned char ch = ' ';
    unsigned char attr = 7;  // bits 0-3 foreground, 4-6 background, 7 bright background
    bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Normal, Block };

class ScreenModel {
public:
    static constexpr int kWidth = 80;
    static constexpr int kHeight = 50;

    ScreenModel();
    void reset();  // blank screen in light grey on black, full window, cursor at (1,1)

    void setWindow(int x1, int y1, int x2, int y2);
    void gotoXY(int x, int y);
    void clear();
    void textColor(int c);
    void textBackground(int c);
    int cursorRow() const { return cy_; }
    int cursorColumn() const { return cx_; }
    void setCursorShape(CursorShape s) { shape_ = s; }
    CursorShape cursorShape() const { return shape_; }
    void write(std::string_view cp852);  // with CR, LF, BS and BEL handled as control characters
    void putChar(unsigned char c);

    unsigned char attribute() const { return attr_; }
    int winX1() const { return x1_; }
    int winY1() const { return y1_; }
    int winX2() const { return x2_; }
    int winY2() const { return y2_; }
    int windowWidth() const { return x2_ - x1_ + 1; }
    int windowHeight() const { return y2_ - y1_ + 1; }

    // Absolute 1-based cell access and readouts for tests and the terminal.
    const Cell& at(int x, int y) const { return cells_[y - 1][x - 1]; }
    std::string rowText(int y) const;                     // CP852 bytes of the row, 80 characters
    std::string rowUtf8(int y) const;                     // the same as UTF-8, trailing blanks cut
    std::string textAt(int x, int y, int length) const;  // CP852 bytes
    std::string dump() const;                             // all rows as UTF-8, one per line
    // Absolute screen position of the cursor.
    int absoluteCursorX() const { return x1_ + cx_ - 1; }
    int absoluteCursorY() const { return y1_ + cy_ - 1; }

private:
    void lineFeed();
    std::array<std::array<Cell, kWidth>, kHeight> cells_;
    int x1_ = 1, y1_ = 1, x2_ = kWidth, y2_ = kHeight;
    int cx_ = 1, cy_ = 1;  // cursor, relative to the window
    unsigned char attr_ = 7;
    CursorShape shape_ = CursorShape::Normal;
};
