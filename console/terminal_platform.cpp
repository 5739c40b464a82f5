#include "console/terminal_platform.h"

#include <langinfo.h>
#include <termios.h>
#include <time.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "console/cp852.h"
#include "console/polish_plural.h"
#include "console/tone_output.h"

// Function-like macros such as clear() and move() would rewrite our own calls.
#define NCURSES_NOMACROS
#include <curses.h>

namespace {

// ---- Restoring the terminal on every way out ----

std::atomic<bool> cursesActive{false};

void restoreTerminal() {
    if (cursesActive.exchange(false)) endwin();
}

// Interrupts, and crashes too: a crash still ends as it would (a core dump, the same report),
// but the player's terminal is usable afterwards.
constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

extern "C" void onFatalSignal(int sig) {
    restoreTerminal();
    // The handler was reset to the default on entry; the signal now ends the process as usual.
    std::raise(sig);
}

std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void onTerminate() {
    restoreTerminal();
    if (previousTerminate) previousTerminate();
    std::abort();
}

void restoreAtExit() { restoreTerminal(); }

// ---- Locale ----

void setUpLocale() {
    std::setlocale(LC_ALL, "");
    // Numbers are formatted by the game itself; keep the C library on the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // An unset locale says nothing about the terminal, which is almost always UTF-8 today;
    // without this every Polish letter would come out as a question mark.
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && (std::strcmp(codeset, "ANSI_X3.4-1968") == 0 || std::strcmp(codeset, "ASCII") == 0))
        if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

// ---- Keys ----

struct KeyScan {
    int key;
    unsigned char scan;
};

constexpr KeyScan kScanCodes[] = {
    {KEY_UP, 72},    {KEY_DOWN, 80},  {KEY_LEFT, 75},  {KEY_RIGHT, 77}, {KEY_HOME, 71},
    {KEY_END, 79},   {KEY_PPAGE, 73}, {KEY_NPAGE, 81}, {KEY_IC, 82},    {KEY_DC, 83},
    {KEY_A1, 71},    {KEY_A3, 73},    {KEY_C1, 79},    {KEY_C3, 81},    {KEY_FIND, 71},
    {KEY_SELECT, 79},
};

int scanCodeOf(int key) {
    for (const auto& k : kScanCodes)
        if (k.key == key) return k.scan;
    if (key >= KEY_F(1) && key <= KEY_F(10)) return 59 + (key - KEY_F(1));
    return -1;
}

// ---- Colours: PC order to curses order (blue/red and cyan/brown swapped) ----

constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

constexpr int kMinColumns = ScreenModel::kWidth;
constexpr int kMinLines = ScreenModel::kHeight;

std::uint32_t monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                                      static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u);
}

}  // namespace

// "potrzeba" takes the genitive ("80 kolumn", "1 kolumny"), "ma" the accusative ("1 kolumnę",
// "24 wiersze").
std::wstring terminalTooSmallText(int columns, int lines) {
    const auto count = [](int n, std::wstring_view one, std::wstring_view few, std::wstring_view many) {
        const unsigned long long k = n > 0 ? static_cast<unsigned long long>(n) : 0;
        return std::to_wstring(k) + L" " + std::wstring(polishPlural(k, one, few, many));
    };
    return L"Okno terminala jest za małe: potrzeba co najmniej " +
           count(kMinColumns, L"kolumny", L"kolumn", L"kolumn") + L" i " +
           count(kMinLines, L"wiersza", L"wierszy", L"wierszy") + L", a ma " +
           count(columns, L"kolumnę", L"kolumny", L"kolumn") + L" i " +
           count(lines, L"wiersz", L"wiersze", L"wierszy") + L". Powiększ okno, a gra będzie kontynuowana.";
}

std::vector<std::wstring> terminalTooSmallLines(int columns, int lines) {
    const std::wstring text = terminalTooSmallText(columns, lines);
    // The last column stays empty: a character there would move the cursor past the edge.
    const std::size_t width = columns > 1 ? static_cast<std::size_t>(columns - 1) : 1;
    std::vector<std::wstring> out;
    std::size_t start = 0;
    while (start < text.size() && out.size() < static_cast<std::size_t>(lines > 0 ? lines : 0)) {
        std::size_t end = text.size();
        if (end - start > width) {
            // The last blank that leaves at most `width` characters and does not part a number
            // from its noun nor a one-letter word from the next. A unit wider than the line has
            // to part somewhere: rather after the one-letter word than between number and noun,
            // and a word wider still is cut.
            std::size_t freeBlank = 0, afterLetter = 0, anyBlank = 0;
            for (std::size_t p = start + 1; p <= start + width; ++p) {
                if (text[p] != L' ') continue;
                anyBlank = p;
                const std::size_t wordStart = text.rfind(L' ', p - 1);
                const std::size_t from = wordStart == std::wstring::npos || wordStart < start ? start : wordStart + 1;
                const std::wstring_view word = std::wstring_view(text).substr(from, p - from);
                if (!keepsWithNextWord(word)) freeBlank = p;
                else if (word.size() == 1 && !(word[0] >= L'0' && word[0] <= L'9')) afterLetter = p;
            }
            end = freeBlank ? freeBlank : afterLetter ? afterLetter : anyBlank ? anyBlank : start + width;
        }
        out.push_back(text.substr(start, end - start));
        start = end;
        while (start < text.size() && text[start] == L' ') ++start;
    }
    return out;
}

struct TerminalPlatform::Impl {
    TerminalOptions options;
    SCREEN* term = nullptr;
    WINDOW* win = nullptr;
    std::deque<unsigned char> keys;
    int inputErrors = 0;

    ScreenModel last;  // the model as last presented
    bool haveLast = false;
    std::array<Cell, ScreenModel::kWidth * ScreenModel::kHeight> shadow{};  // what is drawn
    bool shadowValid = false;
    int shownCursor = -1;  // curs_set value in effect
    bool tooSmall = false;

    bool colours = false;
    bool sixteen = false;
    std::array<short, 256> pairs{};  // curses pair of (fg, bg) in curses numbers, 0 = none yet
    int nextPair = 1;

    std::unique_ptr<ToneOutput> tone;
    struct sigaction savedActions[std::size(kFatalSignals)]{};

    explicit Impl(const TerminalOptions& o) : options(o) {
        FILE* in = o.input ? o.input : stdin;
        FILE* out = o.output ? o.output : stdout;
        setUpLocale();  // wide characters reach the terminal only under a UTF-8 locale
        if (o.ownsProcess) installSignalHandlers();
        term = newterm(o.terminalType, out, in);
        if (!term) {
            if (o.ownsProcess) restoreSignalHandlers();
            const char* type = o.terminalType ? o.terminalType : std::getenv("TERM");
            throw std::runtime_error(std::string("cannot use the terminal (TERM=") + (type ? type : "") +
                                     ")");
        }
        set_term(term);
        win = stdscr;
        if (o.ownsProcess) cursesActive = true;
        raw();
        noecho();
        nonl();
        keypad(win, TRUE);
        meta(win, TRUE);
        intrflush(win, FALSE);
        set_escdelay(25);
        typeahead(-1);  // always finish an update, even while keys are arriving
        if (o.ownsProcess) {
            // raw() also turned Ctrl+C into a key; an interrupt should still end the program
            // (restoring the terminal). Ctrl+S stays a key: flow control is off.
            termios t{};
            int fd = fileno(in);
            if (tcgetattr(fd, &t) == 0) {
                t.c_lflag |= ISIG;
                tcsetattr(fd, TCSANOW, &t);
                def_prog_mode();
            }
            tone = std::make_unique<ToneOutput>();
        }
        if (o.lines > 0 && o.columns > 0) resizeterm(o.lines, o.columns);
        if (has_colors() && start_color() == OK) {
            colours = true;
            sixteen = COLORS >= 16;
        }
        if (LINES < kMinLines || COLS < kMinColumns) waitForSize();
        werase(win);
        wnoutrefresh(win);
        doupdate();
    }

    ~Impl() {
        tone.reset();
        if (options.ownsProcess) {
            restoreTerminal();
            restoreSignalHandlers();
        } else {
            endwin();
        }
        delscreen(term);
    }

    void installSignalHandlers() {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;  // no SA_RESTART: a blocked read returns at once
        for (std::size_t k = 0; k < std::size(kFatalSignals); ++k)
            sigaction(kFatalSignals[k], &action, &savedActions[k]);
    }

    void restoreSignalHandlers() {
        for (std::size_t k = 0; k < std::size(kFatalSignals); ++k)
            sigaction(kFatalSignals[k], &savedActions[k], nullptr);
    }

    // ---- Output ----

    short pairFor(short fg, short bg) {
        short& p = pairs[static_cast<std::size_t>(fg + 16 * bg)];
        if (p == 0 && nextPair < COLOR_PAIRS && nextPair < 32767) {
            if (init_pair(static_cast<short>(nextPair), fg, bg) == OK) p = static_cast<short>(nextPair++);
        }
        return p;
    }

    void styleOf(unsigned char attr, attr_t& a, short& pair) {
        const int fg = attr & 15, bg = (attr >> 4) & 7;
        const bool brightBackground = attr & 128;
        a = A_NORMAL;
        pair = 0;
        if (!colours) {
            if (fg & 8) a |= A_BOLD;
            if (bg != 0 || brightBackground) a |= A_REVERSE;
            return;
        }
        short cf = kCursesColour[fg & 7], cb = kCursesColour[bg];
        if (sixteen) {
            if (fg & 8) cf = static_cast<short>(cf + 8);
            if (brightBackground) cb = static_cast<short>(cb + 8);
        } else if (fg & 8) {
            a |= A_BOLD;  // eight colours: the bright foreground as bold
        }
        pair = pairFor(cf, cb);
    }

    void drawCell(int x, int y, const Cell& cell) {
        // Every byte is drawn as its glyph, so none can act as a control character.
        wchar_t text[2] = {static_cast<wchar_t>(cp852::kGlyph[cell.ch]), L'\0'};
        attr_t a;
        short pair;
        styleOf(cell.attr, a, pair);
        cchar_t c;
        setcchar(&c, text, a, pair, nullptr);
        mvwadd_wch(win, y - 1, x - 1, &c);  // the bottom-right cell reports ERR but is drawn
    }

    void draw() {
        for (int y = 1; y <= ScreenModel::kHeight; ++y)
            for (int x = 1; x <= ScreenModel::kWidth; ++x) {
                const Cell& cell = last.at(x, y);
                Cell& drawn = shadow[static_cast<std::size_t>((y - 1) * ScreenModel::kWidth + x - 1)];
                if (shadowValid && drawn == cell) continue;
                drawCell(x, y, cell);
                drawn = cell;
            }
        shadowValid = true;
        int visibility = last.cursorShape() == CursorShape::Hidden  ? 0
                         : last.cursorShape() == CursorShape::Block ? 2
                                                                    : 1;
        if (visibility != shownCursor) {
            // Some terminals (tmux, screen) show a hidden cursor again only through the normal
            // shape; their block shape alone leaves it hidden. So show it first, then shape it.
            if (visibility == 2) curs_set(1);
            curs_set(visibility);
            shownCursor = visibility;
        }
        wmove(win, last.absoluteCursorY() - 1, last.absoluteCursorX() - 1);
        wnoutrefresh(win);
        doupdate();
    }

    void present(const ScreenModel& model) {
        last = model;
        haveLast = true;
        if (!tooSmall) draw();
    }

    void redrawAll() {
        clearok(curscr, TRUE);
        werase(win);
        shadowValid = false;
        shownCursor = -1;
        if (haveLast) {
            draw();
        } else {
            wnoutrefresh(win);
            doupdate();
        }
    }

    void showSizeMessage() {
        wattrset(win, A_NORMAL);
        werase(win);
        int row = 0;
        for (const std::wstring& line : terminalTooSmallLines(COLS, LINES))
            mvwaddnwstr(win, row++, 0, line.c_str(), static_cast<int>(line.size()));
        curs_set(0);
        shownCursor = 0;
        wnoutrefresh(win);
        doupdate();
    }

    // Shows the message and waits until the terminal is large enough; keys typed meanwhile
    // are dropped.
    void waitForSize() {
        tooSmall = true;
        showSizeMessage();
        int errors = 0;
        while (LINES < kMinLines || COLS < kMinColumns) {
            wtimeout(win, -1);
            const int r = wgetch(win);
            if (r == ERR) {
                if (++errors > 100) throw std::runtime_error("terminal input closed");
                continue;
            }
            errors = 0;
            if (r == KEY_RESIZE) showSizeMessage();
        }
        tooSmall = false;
    }

    // ---- Input ----

    void onKeyCode(int key) {
        if (key == KEY_RESIZE) {
            if (LINES < kMinLines || COLS < kMinColumns) waitForSize();
            redrawAll();
            return;
        }
        if (key == KEY_BACKSPACE) {
            keys.push_back(8);
        } else if (key == KEY_ENTER) {
            keys.push_back(13);
        } else if (int scan = scanCodeOf(key); scan >= 0) {
            keys.push_back(0);
            keys.push_back(static_cast<unsigned char>(scan));
        }
    }

    // Input bytes are decoded here rather than by curses, so that an invalid UTF-8 sequence
    // (a terminal set to another code page sends them with every Polish letter) is dropped at
    // once and the next key arrives as typed.
    char32_t utf8Code = 0;
    char32_t utf8Least = 0;  // the smallest code the sequence may encode (no overlong forms)
    int utf8Left = 0;        // continuation bytes still expected

    void onByte(int b) {
        if (utf8Left > 0) {
            if ((b & 0xC0) == 0x80) {
                utf8Code = (utf8Code << 6) | static_cast<char32_t>(b & 0x3F);
                if (--utf8Left == 0 && utf8Code >= utf8Least && utf8Code <= 0x10FFFF &&
                    (utf8Code < 0xD800 || utf8Code > 0xDFFF))
                    onCharacter(static_cast<wint_t>(utf8Code));
                return;
            }
            utf8Left = 0;  // a broken sequence is dropped; this byte starts anew
        }
        if (b < 0x80) {
            onCharacter(static_cast<wint_t>(b));
        } else if (b >= 0xC2 && b <= 0xDF) {
            utf8Code = static_cast<char32_t>(b & 0x1F), utf8Least = 0x80, utf8Left = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            utf8Code = static_cast<char32_t>(b & 0x0F), utf8Least = 0x800, utf8Left = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            utf8Code = static_cast<char32_t>(b & 0x07), utf8Least = 0x10000, utf8Left = 3;
        }
        // any other byte (a stray continuation, C0, C1, F5..FF) is dropped
    }

    void onCharacter(wint_t ch) {
        if (ch == L'\r' || ch == L'\n') {
            keys.push_back(13);
        } else if (ch == 127 || ch == 8) {
            keys.push_back(8);
        } else if (ch == 0) {
            // a typed NUL would pose as the start of a scan code
        } else if (ch < 128) {
            keys.push_back(static_cast<unsigned char>(ch));
        } else if (int b = cp852::byteOf(static_cast<char32_t>(ch)); b >= 0x80) {
            keys.push_back(static_cast<unsigned char>(b));
        }
    }

    // One input event within timeoutMs (-1: wait); false when none came.
    bool poll(int timeoutMs) {
        wtimeout(win, timeoutMs);
        const int r = wgetch(win);
        if (r == ERR) return false;
        if (r >= KEY_MIN) onKeyCode(r);
        else onByte(r & 0xFF);
        return true;
    }

    unsigned char readKey() {
        while (keys.empty()) {
            if (poll(-1)) {
                inputErrors = 0;
            } else if (++inputErrors > 100) {
                throw std::runtime_error("terminal input closed");
            }
        }
        unsigned char k = keys.front();
        keys.pop_front();
        return k;
    }

    bool keyPressed() {
        while (poll(0)) {
        }
        return !keys.empty();
    }

    void delay(unsigned ms) {
        // Waiting for input doubles as the sleep, so a resize is handled during long waits.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return;
            if (!poll(static_cast<int>(left.count()))) {
                // Input at its end returns at once: sleep out the rest.
                std::this_thread::sleep_until(deadline);
                return;
            }
        }
    }
};

TerminalPlatform::TerminalPlatform(const TerminalOptions& options)
    : impl_(std::make_unique<Impl>(options)) {}

TerminalPlatform::~TerminalPlatform() = default;

unsigned char TerminalPlatform::readKey() { return impl_->readKey(); }
bool TerminalPlatform::keyPressed() { return impl_->keyPressed(); }
void TerminalPlatform::toneOn(unsigned hertz) {
    if (impl_->tone) impl_->tone->on(hertz);
}
void TerminalPlatform::toneOff() {
    if (impl_->tone) impl_->tone->off();
}
void TerminalPlatform::delay(unsigned ms) { impl_->delay(ms); }
std::uint32_t TerminalPlatform::tickCount() { return monotonicMs(); }
void TerminalPlatform::present(const ScreenModel& model) { impl_->present(model); }

int runWithTerminal(void (*game)()) {
    static bool hooksInstalled = false;
    if (!hooksInstalled) {
        hooksInstalled = true;
        ignoreFileSizeLimitSignal();
        previousTerminate = std::set_terminate(onTerminate);
        std::atexit(restoreAtExit);
    }
    int code = 0;
    try {
        TerminalPlatform terminal;
        setPlatform(&terminal);
        screen().reset();
        try {
            game();
        } catch (const ProgramExit& e) {
            code = e.code;
        } catch (...) {
            setPlatform(nullptr);
            throw;
        }
        setPlatform(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zantorelvicus: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "zantorelvicus: unexpected error\n");
        return 1;
    }
    return code;
}
