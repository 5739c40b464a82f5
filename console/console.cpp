/*
 * Implements the console layer over one shared ScreenModel and the current Platform. Drawing calls
 * change only the model; the model is handed to the platform's present at every key read, key
 * poll, delay and showScreen. Reals are printed from the exact binary value of the long double
 * with limb arithmetic, and rounded on their decimal digits. Line editing with echo and number
 * parsing are built on readKey alone, so a scripted platform drives them the same way as the
 * terminal.
 */
#include "console/console.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "console/scripted_platform.h"

namespace {

// Function-local static: built on first use and shared by every caller of screen().
ScreenModel& theScreen() {
    static ScreenModel model;
    return model;
}

// Without an installed platform every wait fails at once instead of hanging.
ScriptedPlatform& noPlatform() {
    static ScriptedPlatform none;
    return none;
}

// Not owned here; whoever calls setPlatform keeps that platform alive while it is installed.
Platform* currentPlatform = nullptr;

}  // namespace

ScreenModel& screen() { return theScreen(); }

Platform& platform() { return currentPlatform ? *currentPlatform : noPlatform(); }

void setPlatform(Platform* p) { currentPlatform = p; }

// ---- Screen ----

void setWindow(int x1, int y1, int x2, int y2) { screen().setWindow(x1, y1, x2, y2); }
void gotoXY(int x, int y) { screen().gotoXY(x, y); }
void clearWindow() { screen().clear(); }
void textColor(int c) { screen().textColor(c); }
void textBackground(int c) { screen().textBackground(c); }
int cursorRow() { return screen().cursorRow(); }
int cursorColumn() { return screen().cursorColumn(); }
void cursorOff() { screen().setCursorShape(CursorShape::Hidden); }
void cursorOn() { screen().setCursorShape(CursorShape::Normal); }
void cursorBlock() { screen().setCursorShape(CursorShape::Block); }
void showScreen() { platform().present(screen()); }

void writeText(std::string_view cp852) { screen().write(cp852); }

// ---- Numbers ----

std::string formatInteger(long long v) { return std::to_string(v); }
std::string formatUnsigned(unsigned long long v) { return std::to_string(v); }

namespace {

// Decimal digits of M * 2^shift, M < 2^64, shift >= 0.
std::string integerDigits(std::uint64_t m, int shift) {
    constexpr std::uint32_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs;  // base 10^9, least significant first
    do {
        limbs.push_back(static_cast<std::uint32_t>(m % kBase));
        m /= kBase;
    } while (m);
    while (shift > 0) {
        // At most 29 bits per pass: a limb below 10^9 shifted by 29 stays below 2^59, so adding
        // the carry cannot overflow 64 bits.
        int s = shift < 29 ? shift : 29;
        shift -= s;
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            std::uint64_t v = (static_cast<std::uint64_t>(limb) << s) + carry;
            limb = static_cast<std::uint32_t>(v % kBase);
            carry = v / kBase;
        }
        while (carry) {
            limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    // Only the top limb is printed unpadded; lower limbs are padded to nine digits, e.g. limbs {5,
    // 12} give "12" + "000000005".
    std::string out = std::to_string(limbs.back());
    for (std::size_t k = limbs.size() - 1; k-- > 0;) {
        std::string part = std::to_string(limbs[k]);
        out += std::string(9 - part.size(), '0') + part;
    }
    return out;
}

// The first `count` decimal digits of f / 2^n, f < 2^64 and f < 2^n (truncated, not rounded).
std::string fractionDigits(std::uint64_t f, int n, int count) {
    // Fixed point with n fraction bits; the extra limbs give room for the digit that each
    // multiplication by 10 pushes above bit n.
    std::vector<std::uint32_t> limbs(static_cast<std::size_t>(n / 32 + 2), 0);
    limbs[0] = static_cast<std::uint32_t>(f);
    if (limbs.size() > 1) limbs[1] = static_cast<std::uint32_t>(f >> 32);
    const std::size_t q = static_cast<std::size_t>(n / 32);
    const int r = n % 32;
    std::string out;
    for (int k = 0; k < count; ++k) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            std::uint64_t v = static_cast<std::uint64_t>(limb) * 10 + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        // The value is now below 10 * 2^n: the bits from n upwards are the next digit.
        std::uint32_t digit = limbs[q] >> r;
        if (r) digit |= limbs[q + 1] << (32 - r);
        // Removing the digit's bits keeps the fraction below 2^n for the next digit. Example f =
        // 1, n = 1 (0.5): times 10 gives 10, digit 10 >> 1 = 5, remainder 10 & 1 = 0, so "5".
        limbs[q] &= r ? ((1u << r) - 1) : 0;
        if (q + 1 < limbs.size()) limbs[q + 1] = 0;
        out += static_cast<char>('0' + digit);
    }
    return out;
}

// Integer part and the first `count` fraction digits of a finite v >= 0, exactly as stored.
void exactDecimal(long double v, int count, std::string& whole, std::string& fraction) {
    if (v == 0) {
        whole = "0";
        fraction.assign(static_cast<std::size_t>(count), '0');
        return;
    }
    int e = 0;
    long double m = std::frexp(v, &e);  // v = m * 2^e, 0.5 <= m < 1
    // Scales m to an integer in [2^63, 2^64), which holds every bit of a mantissa of at most 64
    // bits.
    auto mant = static_cast<std::uint64_t>(std::ldexp(m, 64));
    // Example v = 3: frexp gives 0.75 and e = 2, mant = 3 * 2^62, shift = -62, so whole = mant >>
    // 62 = 3 and the fraction is all zeros.
    int shift = e - 64;  // v = mant * 2^shift
    if (shift >= 0) {
        whole = integerDigits(mant, shift);
        fraction.assign(static_cast<std::size_t>(count), '0');
        return;
    }
    int n = -shift;
    // For n >= 64, v is below 1, and shifting a 64-bit value by n would be undefined, hence this
    // separate branch.
    if (n >= 64) {
        whole = "0";
        fraction = fractionDigits(mant, n, count);
    } else {
        whole = std::to_string(mant >> n);
        fraction = fractionDigits(mant & ((std::uint64_t{1} << n) - 1), n, count);
    }
}

// Only pads on the left; a longer text is returned whole, never cut.
std::string padLeft(std::string s, int width) {
    if (width > 0 && s.size() < static_cast<std::size_t>(width))
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

}  // namespace

std::string formatReal(long double v, int width, int decimals) {
    // A NaN prints "Nan" whatever its sign bit.
    if (std::isnan(v)) return padLeft("Nan", width);
    if (std::isinf(v)) return padLeft(v < 0 ? "-Inf" : "+Inf", width);
    const int d = decimals < 0 ? 0 : decimals;
    std::string whole, fraction;
    exactDecimal(std::fabs(v), d + 1, whole, fraction);
    // Halves away from zero on the magnitude: the digit after the last kept one decides,
    // because any digits after a 5 only make it more than a half.
    const bool up = fraction[static_cast<std::size_t>(d)] >= '5';
    std::string digits = whole + fraction.substr(0, static_cast<std::size_t>(d));
    // The carry runs through a string of nines; example 99.5 with 0 decimals: "99" becomes "00",
    // then a leading 1 gives "100".
    if (up) {
        std::size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
        if (k == 0) digits.insert(0, 1, '1');
        else ++digits[k - 1];
    }
    // The sign comes from v, not from the rounded digits: -0.4 with 0 decimals prints "-0".
    std::string text = v < 0 ? "-" : "";
    // The integer part is never empty, so at least one digit stands before the point.
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(d));
    if (d > 0) {
        text += '.';
        text.append(digits, digits.size() - static_cast<std::size_t>(d), std::string::npos);
    }
    return padLeft(text, width);
}

long long roundHalfEven(long double v) {
    // Outside the range of the result the nearest end of the range is the sound answer.
    if (std::isnan(v)) return 0;
    // 2^63 is exact in long double; -2^63 itself passes to llrint, whose result fits.
    if (v >= 9223372036854775808.0L) return LLONG_MAX;
    if (v < -9223372036854775808.0L) return LLONG_MIN;
    return std::llrint(v);  // default rounding mode: to nearest, halves to even
}

// ---- Keyboard ----

unsigned char readKey() {
    // The screen is presented before waiting, so everything drawn so far is visible while the key
    // is awaited.
    platform().present(screen());
    return platform().readKey();
}

bool keyPressed() {
    platform().present(screen());
    return platform().keyPressed();
}

namespace {

constexpr std::size_t kMaxLine = 254;
// Scan codes that follow a 0 key: left, right, home and end.
constexpr unsigned char kScanLeft = 75, kScanRight = 77, kScanHome = 71, kScanEnd = 79;

// Where character i of the line being edited sits in the window. The start row moves up
// whenever typing scrolls the window.
class LineOnScreen {
public:
    // Takes the cursor and window size as they are at construction, so it must be made before
    // anything is echoed.
    explicit LineOnScreen(ScreenModel& s)
        : s_(s), startX_(s.cursorColumn()), startY_(s.cursorRow()), width_(s.windowWidth()),
          height_(s.windowHeight()) {}

    void draw(std::size_t i, unsigned char c) {
        int x, y;
        place(i, x, y);
        if (y < 1) return;  // scrolled out of the window
        s_.gotoXY(x, y);
        s_.putChar(c);
        // Writing the window's last cell scrolls it one row, so every character's row is one
        // higher than before.
        if (x == width_ && y == height_) --startY_;  // that character scrolled the window
    }
    void moveTo(std::size_t i) {
        int x, y;
        place(i, x, y);
        s_.gotoXY(x, y < 1 ? 1 : y);
    }

private:
    void place(std::size_t i, int& x, int& y) const {
        // Example: startX 79, width 80, i = 3: linear 81, so x = 2 on the row below the start.
        long linear = startX_ - 1 + static_cast<long>(i);
        x = static_cast<int>(linear % width_) + 1;
        y = startY_ + static_cast<int>(linear / width_);
    }
    ScreenModel& s_;
    int startX_, startY_, width_, height_;
};

}  // namespace

std::string readLine() {
    LineOnScreen echo(screen());
    std::string line;
    std::size_t pos = 0;
    for (;;) {
        unsigned char key = readKey();
        // Any scan code other than the four above is ignored.
        if (key == 0) {
            switch (readKey()) {
            case kScanLeft:
                if (pos > 0) --pos;
                break;
            case kScanRight:
                if (pos < line.size()) ++pos;
                break;
            case kScanHome:
                pos = 0;
                break;
            case kScanEnd:
                pos = line.size();
                break;
            default:
                break;
            }
        } else if (key == 13) {
            // The cursor goes past the whole text first, so the line end never breaks into the
            // echoed characters.
            echo.moveTo(line.size());
            writeText("\r\n");
            return line;
        } else if (key == 8 || key == 19) {
            if (pos == line.size() && !line.empty()) {
                line.pop_back();
                echo.draw(line.size(), ' ');
                pos = line.size();
            }
        } else if (key == 27 || key == 25) {
            for (std::size_t i = 0; i < line.size(); ++i) echo.draw(i, ' ');
            line.clear();
            pos = 0;
        } else if (key >= 32) {
            // Inside the line a key overwrites; at the end it appends; at 254 characters it is
            // dropped, and continue skips the cursor move.
            if (pos < line.size()) {
                line[pos] = static_cast<char>(key);
            } else if (line.size() < kMaxLine) {
                line += static_cast<char>(key);
            } else {
                continue;
            }
            echo.draw(pos, key);
            ++pos;
        }
        echo.moveTo(pos);
    }
}

char readChar() {
    std::string line = readLine();
    // An empty line gives '\r', which is 13.
    return line.empty() ? '\r' : line[0];
}

bool parseNumber(std::string_view text, long long& out) {
    out = 0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Empty text, or a sign alone, is no number.
    if (i == text.size()) return false;
    // Accumulated as a negative number so that the most negative value fits too.
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        int digit = text[i] - '0';
        // Checks value * 10 - digit >= LLONG_MIN before computing it; division truncating towards
        // zero makes the bound exact.
        if (value < (LLONG_MIN + digit) / 10) return false;
        value = value * 10 - digit;
    }
    // "9223372036854775808" fits only with a minus sign; without one it fails here, with out left
    // at 0.
    if (!negative && value == LLONG_MIN) return false;
    out = negative ? value : -value;
    return true;
}

bool readNumber(long long& out) { return parseNumber(readLine(), out); }

// ---- Tone and time ----

void toneOn(unsigned hertz) { platform().toneOn(hertz); }
void toneOff() { platform().toneOff(); }

void delayMs(unsigned ms) {
    // Presented before the delay so the screen is current during the wait.
    platform().present(screen());
    platform().delay(ms);
}

std::uint32_t tickCount() { return platform().tickCount(); }
