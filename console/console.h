// The console layer every screen of the game stands on: an 80 x 50 text screen in 16 colours,
// the keyboard, tone and time, random numbers and record files. Callers use the free functions
// below; they act on the current Platform (the real terminal, or a scripted one in tests).
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "console/cp852.h"
#include "console/screen_model.h"
#include "console/short_string.h"
#include "console/types.h"

// ---- Platform: what differs between the terminal and a test script ----

class Platform {
public:
    virtual ~Platform() = default;
    // Waits for a key; a key without a character comes as 0 and, at the next call, its scan code.
    virtual unsigned char readKey() = 0;
    virtual bool keyPressed() = 0;
    virtual void toneOn(unsigned hertz) = 0;
    virtual void toneOff() = 0;
    virtual void delay(unsigned ms) = 0;
    virtual std::uint32_t tickCount() = 0;
    // Shows the screen model (the terminal redraws what changed; a script does nothing).
    virtual void present(const ScreenModel&) {}
};

// Thrown to end the program with an exit code; main() and the test harness catch it.
struct ProgramExit {
    int code;
};

ScreenModel& screen();
Platform& platform();
void setPlatform(Platform* p);  // the platform is owned by the caller; nullptr: none (input throws)

// ---- Screen ----
void setWindow(int x1, int y1, int x2, int y2);
void gotoXY(int x, int y);
void clearWindow();
void textColor(int c);
void textBackground(int c);
int cursorRow();
int cursorColumn();
void cursorOff();
void cursorOn();
void cursorBlock();
// Shows the screen as drawn so far without waiting. The terminal is otherwise brought up to
// date only at waits and key reads; a screen that changes fast between them uses this.
void showScreen();

// A real with a width and decimals: write(realText(v, 8, 2)).
struct RealField {
    long double value;
    int width;
    int decimals;
};
inline RealField realText(long double v, int width, int decimals) { return {v, width, decimals}; }

std::string formatInteger(long long v);
std::string formatUnsigned(unsigned long long v);
std::string formatReal(long double v, int width, int decimals);  // halves away from zero
// Real to integer, nearest with halves to even.
long long roundHalfEven(long double v);

void writeText(std::string_view cp852);

inline void writeOne(std::string_view s) { writeText(s); }
inline void writeOne(const std::string& s) { writeText(s); }
inline void writeOne(const char* s) { writeText(s); }
inline void writeOne(char c) { writeText(std::string_view(&c, 1)); }
template <std::size_t N>
void writeOne(const ShortString<N>& s) { writeText(s.view()); }
inline void writeOne(const RealField& r) { writeText(formatReal(r.value, r.width, r.decimals)); }
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>)
void writeOne(T v) {
    if constexpr (std::is_signed_v<T>) writeText(formatInteger(v));
    else writeText(formatUnsigned(v));
}

template <class... A>
void write(const A&... a) { (writeOne(a), ...); }
template <class... A>
void writeLn(const A&... a) { (writeOne(a), ...); writeText("\r\n"); }

// ---- Keyboard ----
unsigned char readKey();
bool keyPressed();
std::string readLine();  // edited in place with echo; at most 254 characters; ends with a line end
template <std::size_t N>
void readShortString(ShortString<N>& s) { s = readLine(); }
char readChar();                  // first character of the line, 13 for an empty line
// A whole decimal number with an optional sign, blanks allowed before it only; false (and 0)
// when the line is no valid number or does not fit.
bool readNumber(long long& out);
bool parseNumber(std::string_view text, long long& out);  // the same rule on a given text

// ---- Tone and time ----
void toneOn(unsigned hertz);
void toneOff();
void delayMs(unsigned ms);
std::uint32_t tickCount();

// ---- Random numbers (one MT19937) ----
void randomizeFromClock();               // the tick counter becomes the seed
void seedRandom(std::uint32_t seed);
std::uint32_t randomBelow(std::uint32_t n);    // 0..n-1, (x * n) >> 32
std::uint64_t randomBelow64(std::int64_t n);   // 0..n-1 from two outputs; 0 when n <= 0
long double randomReal();                      // [0, 1)
// Real draws until one lies within [low, high]; that one is returned (every draw counts).
long double randomRealWithin(double low, double high);
// Test hook: raw 32-bit outputs handed out, in order, before the generator's own.
void scriptRandomOutputs(std::initializer_list<std::uint32_t> outputs);
void clearScriptedRandomOutputs();
std::size_t scriptedRandomOutputsLeft();
// Test hook: every draw made while the log is on, with its kind and bound, so a test can check
// both the order of the draws and what each was drawn below.
struct DrawRecord {
    enum Kind : std::uint8_t { Below32, Below64, Real } kind;
    std::int64_t bound;  // n of a draw below n; 0 for a real draw
    bool operator==(const DrawRecord&) const = default;
};
void startDrawLog();                      // clears the log and starts recording
std::vector<DrawRecord> takeDrawLog();    // the draws recorded so far; the log stops

// ---- Record files ----
// Writes one record; the old file is replaced only once the new one is complete.
bool writeRecordFile(const std::string& name, const void* data, std::size_t size, int& error);
// A write past the process's file-size limit then fails with its error (and the save says so)
// instead of the signal ending the game.
void ignoreFileSizeLimitSignal();
// Reads exactly one record; false (with errno-style error, or 0 for a short file) otherwise.
bool readRecordFile(const std::string& name, void* data, std::size_t size, int& error);
