/*
 * Keeps an 80 by 50 grid of cells and draws text into the current window. Cursor coordinates are
 * 1-based and relative to the window, while cells_ is 0-based and absolute, so every cell access
 * converts between the two. putChar handles the control bytes and otherwise stores a cell,
 * wrapping and scrolling through lineFeed. The readouts turn rows into UTF-8 through cp852.
 */
#include "console/screen_model.h"

#include "console/cp852.h"

ScreenModel::ScreenModel() { reset(); }

void ScreenModel::reset() {
    for (auto& row : cells_) row.fill(Cell{});
    x1_ = 1;
    y1_ = 1;
    x2_ = kWidth;
    y2_ = kHeight;
    cx_ = 1;
    cy_ = 1;
    attr_ = 7;
    shape_ = CursorShape::Normal;
}

void ScreenModel::setWindow(int x1, int y1, int x2, int y2) {
    // A rectangle that does not fit the screen leaves the previous window current.
    // A left or top edge of 0 or less cannot fit either.
    if (x1 < 1 || y1 < 1 || x2 < x1 || y2 < y1 || x2 > kWidth || y2 > kHeight) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // A new window always homes the cursor to its top-left corner.
    cx_ = 1;
    cy_ = 1;
}

void ScreenModel::gotoXY(int x, int y) {
    // A position outside the window is ignored, and the cursor stays where it was.
    if (x < 1 || y < 1 || x > windowWidth() || y > windowHeight()) return;
    cx_ = x;
    cy_ = y;
}

void ScreenModel::clear() {
    for (int y = y1_; y <= y2_; ++y)
        for (int x = x1_; x <= x2_; ++x) cells_[y - 1][x - 1] = Cell{' ', attr_};
    cx_ = 1;
    cy_ = 1;
}

void ScreenModel::textColor(int c) {
    // Keeps the background bits 4-6 (112) and takes bits 0-3 and 7 (143) from c. For example, attr
    // 0x17 with c = 14 gives 0x10|0x0E = 0x1E.
    attr_ = static_cast<unsigned char>((attr_ & 112) | (c & 143));
}

void ScreenModel::textBackground(int c) {
    // c*16 moves a colour into bits 4-6, and larger values are masked: c = 9 gives 0x90 & 112 =
    // 0x10. The foreground and bit 7 of attr are kept.
    attr_ = static_cast<unsigned char>(((c * 16) & 112) | (attr_ & 143));
}

void ScreenModel::write(std::string_view cp852) {
    for (char c : cp852) putChar(static_cast<unsigned char>(c));
}

void ScreenModel::putChar(unsigned char c) {
    switch (c) {
    case 7:  // bell: nothing to show
        return;
    case 8:
        if (cx_ > 1) --cx_;
        return;
    case 10:
        lineFeed();
        return;
    case 13:
        cx_ = 1;
        return;
    default:
        break;
    }
    // With the cursor at (1,1), this lands on cells_[y1_-1][x1_-1]. The -2 combines the window
    // offset with the 1-based to 0-based step.
    cells_[y1_ + cy_ - 2][x1_ + cx_ - 2] = Cell{c, attr_};
    // Writing into the last column of the window wraps to the next line, scrolling if needed.
    if (++cx_ > windowWidth()) {
        cx_ = 1;
        lineFeed();
    }
}

void ScreenModel::lineFeed() {
    if (cy_ < windowHeight()) {
        ++cy_;
        return;
    }
    // On the bottom row the window scrolls up one line. The cursor stays on that row, and the
    // freed row is blanked in the current attribute. Cells outside the window are untouched.
    for (int y = y1_; y < y2_; ++y)
        for (int x = x1_; x <= x2_; ++x) cells_[y - 1][x - 1] = cells_[y][x - 1];
    for (int x = x1_; x <= x2_; ++x) cells_[y2_ - 1][x - 1] = Cell{' ', attr_};
}

std::string ScreenModel::rowText(int y) const {
    std::string out(kWidth, ' ');
    for (int x = 1; x <= kWidth; ++x) out[x - 1] = static_cast<char>(at(x, y).ch);
    return out;
}

std::string ScreenModel::rowUtf8(int y) const {
    std::string utf8 = cp852::toUtf8(rowText(y));
    // Trailing blanks are cut, and an all-blank row gives an empty string.
    std::size_t end = utf8.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : utf8.substr(0, end + 1);
}

std::string ScreenModel::textAt(int x, int y, int length) const {
    std::string out;
    // Stops at the right screen edge, so the result can be shorter than length.
    for (int k = 0; k < length && x + k <= kWidth; ++k) out += static_cast<char>(at(x + k, y).ch);
    return out;
}

std::string ScreenModel::dump() const {
    std::string out;
    for (int y = 1; y <= kHeight; ++y) {
        out += rowUtf8(y);
        out += '\n';
    }
    return out;
}
