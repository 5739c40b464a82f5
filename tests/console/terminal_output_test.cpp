// The terminal backend writing to a file, as a terminal of a known type would receive it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "console/cp852.h"
#include "console/screen_model.h"
#include "console/terminal_platform.h"

namespace {

class TerminalOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // A real temporary file lets everything the terminal writes be measured by file size and
        // read back with pread.
        out = std::tmpfile();
        in = std::fopen("/dev/null", "r");
        ASSERT_NE(out, nullptr);
        ASSERT_NE(in, nullptr);
        // The platform reads from in and writes to out; /dev/null as input gives end of file at
        // once.
        const TerminalOptions options = TerminalOptions::detached(in, out);
        terminal = std::make_unique<TerminalPlatform>(options);
        // Output the constructor already wrote is skipped, so each test sees only its own output.
        taken = size();
    }
    void TearDown() override {
        // The platform is destroyed first, so it never outlives the streams it was given.
        terminal.reset();
        if (out) std::fclose(out);
        if (in) std::fclose(in);
    }

    long size() {
        std::fflush(out);
        // fflush moves buffered bytes into the file first; the end offset is then the number of
        // bytes written so far.
        return static_cast<long>(lseek(fileno(out), 0, SEEK_END));
    }
    // What the terminal received since the last call.
    std::string received() {
        long end = size();
        std::string bytes(static_cast<std::size_t>(end - taken), '\0');
        // pread reads at offset taken without moving the descriptor's position, so later output
        // from the platform still appends.
        if (!bytes.empty()) pread(fileno(out), bytes.data(), bytes.size(), taken);
        taken = end;
        return bytes;
    }

    std::FILE* out = nullptr;
    std::FILE* in = nullptr;
    std::unique_ptr<TerminalPlatform> terminal;
    long taken = 0;
};

}  // namespace

TEST_F(TerminalOutput, EveryByteIsDrawnAsItsGlyph) {
    ScreenModel model;
    model.write("Zażółć"_cp);
    model.gotoXY(1, 5);
    model.write(std::string("\x01\x1b\x7f\xb1\x9b", 5));  // control bytes stay in their cells
    terminal->present(model);
    std::string bytes = received();
    // Each written byte, control bytes included, must appear in the output as its UTF-8 glyph.
    for (const char* glyph : {"Zażółć", "☺", "←", "⌂", "▒", "Ť"})
        EXPECT_NE(bytes.find(glyph), std::string::npos) << glyph;
}

TEST_F(TerminalOutput, OneChangedCellCostsAFewDozenBytes) {
    ScreenModel model;
    // Every row gets its own colours and letters, so a full present has to send every cell. Row 50
    // stops at column 79, because writing the screen's last cell would scroll the whole screen.
    for (int y = 1; y <= 50; ++y) {
        model.textBackground(y % 8);
        model.textColor(15 - y % 16);
        model.gotoXY(1, y);
        for (int x = 1; x <= (y == 50 ? 79 : 80); ++x)
            model.write(std::string(1, static_cast<char>('A' + (x + y) % 26)));
    }
    terminal->present(model);
    std::size_t full = received().size();
    EXPECT_GT(full, 4000u);

    terminal->present(model);
    EXPECT_EQ(received().size(), 0u);  // nothing changed, nothing sent

    // One cell changes, with new colours; the difference must cost under 100 bytes, against more
    // than 4000 for the full screen.
    model.gotoXY(40, 25);
    model.textBackground(1);
    model.textColor(14);
    model.write("ż"_cp);
    terminal->present(model);
    std::string one = received();
    EXPECT_LT(one.size(), 100u);
    EXPECT_NE(one.find("ż"), std::string::npos);
    // PC blue (1) is the terminal's colour 4, PC yellow (14) its bright colour 3.
    EXPECT_NE(one.find("\x1b[44m"), std::string::npos);
    EXPECT_NE(one.find("\x1b[93m"), std::string::npos);
}

TEST_F(TerminalOutput, BrightBackgroundAndCursorShape) {
    ScreenModel model;
    model.textBackground(4);
    model.textColor(128);  // black on bright red
    model.write("!");
    model.setCursorShape(CursorShape::Hidden);
    terminal->present(model);
    std::string bytes = received();
    // Bit 7 set through textColor(128) over background 4 is expected as a bright background
    // sequence.
    EXPECT_NE(bytes.find("\x1b[101m"), std::string::npos);
    EXPECT_NE(bytes.find("\x1b[?25l"), std::string::npos);
    model.setCursorShape(CursorShape::Normal);
    terminal->present(model);
    EXPECT_NE(received().find("\x1b[?25h"), std::string::npos);
}

TEST(TerminalCursor, BlockCursorIsShownAgainOnTerminalsWhoseBlockShapeDoesNotShowIt) {
    // On screen and tmux the block shape (cvvis) does not undo a hidden cursor (civis); only
    // the normal shape (cnorm) does, so it must come first.
    std::FILE* out = std::tmpfile();
    std::FILE* in = std::fopen("/dev/null", "r");
    ASSERT_NE(out, nullptr);
    ASSERT_NE(in, nullptr);
    TerminalOptions options = TerminalOptions::detached(in, out);
    // The terminal type is set to screen, whose capabilities give the ordering problem checked
    // below.
    options.terminalType = "screen";
    {
        TerminalPlatform terminal(options);
        ScreenModel model;
        model.setCursorShape(CursorShape::Hidden);
        terminal.present(model);
        std::fflush(out);
        // Only bytes written after the hidden-cursor present are searched, so the order check
        // covers the switch to Block alone.
        const long hiddenAt = static_cast<long>(lseek(fileno(out), 0, SEEK_END));
        model.setCursorShape(CursorShape::Block);
        terminal.present(model);
        std::fflush(out);
        const long end = static_cast<long>(lseek(fileno(out), 0, SEEK_END));
        std::string bytes(static_cast<std::size_t>(end - hiddenAt), '\0');
        ASSERT_EQ(pread(fileno(out), bytes.data(), bytes.size(), hiddenAt), static_cast<ssize_t>(bytes.size()));
        const std::size_t shown = bytes.find("\x1b[?25h");
        const std::size_t block = bytes.find("\x1b[34l");
        ASSERT_NE(shown, std::string::npos);
        ASSERT_NE(block, std::string::npos);
        EXPECT_LT(shown, block);
    }
    std::fclose(out);
    std::fclose(in);
}

namespace {

// The terminal reading what a user's keys send, through a pipe.
class TerminalInput : public ::testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        // Key bytes go into one end of a pipe and the platform reads them from the other, as from
        // a keyboard.
        ASSERT_EQ(pipe(fds), 0);
        in = fdopen(fds[0], "r");
        writeEnd = fds[1];
        out = std::tmpfile();
        const TerminalOptions options = TerminalOptions::detached(in, out);
        terminal = std::make_unique<TerminalPlatform>(options);
    }
    void TearDown() override {
        terminal.reset();
        // writeEnd is -1 when a test has already closed it, so it is never closed twice.
        if (writeEnd >= 0) close(writeEnd);
        std::fclose(in);
        std::fclose(out);
    }
    void type(const std::string& bytes) {
        // write may return fewer bytes than asked for; the assert makes a short write fail the
        // test instead of leaving keys missing.
        ASSERT_EQ(::write(writeEnd, static_cast<const void*>(bytes.data()), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    }

    std::FILE* in = nullptr;
    std::FILE* out = nullptr;
    int writeEnd = -1;
    std::unique_ptr<TerminalPlatform> terminal;
};

}  // namespace

TEST_F(TerminalInput, KeysAreDecodedToCharactersAndScanCodes) {
    // Each case is typed, then exactly as many keys are read as expected, then keyPressed must be
    // false. A stray extra key from one case therefore fails that case instead of leaking into the
    // next.
    const struct {
        const char* name;
        std::string sent;
        std::string keys;
    } cases[] = {
        {"letters", "aZ5", "aZ5"},
        {"Polish letter", "ż", "\xBE"},
        {"letter without a CP852 form is dropped", "€x", "x"},
        {"Enter", "\r", "\r"},
        {"line feed as Enter", "\n", "\r"},
        {"Backspace as DEL", "\x7f", "\b"},
        {"Backspace as ^H", "\b", "\b"},
        {"Ctrl+S and Ctrl+Y", "\x13\x19", "\x13\x19"},
        {"Up", "\x1bOA", std::string("\0H", 2)},
        {"Down", "\x1bOB", std::string("\0P", 2)},
        {"Right", "\x1bOC", std::string("\0M", 2)},
        {"Left", "\x1bOD", std::string("\0K", 2)},
        {"Home", "\x1bOH", std::string("\0G", 2)},
        {"End", "\x1bOF", std::string("\0O", 2)},
        {"Page Up", "\x1b[5~", std::string("\0I", 2)},
        {"Page Down", "\x1b[6~", std::string("\0Q", 2)},
        {"Insert", "\x1b[2~", std::string("\0R", 2)},
        {"Delete", "\x1b[3~", std::string("\0S", 2)},
        {"F1", "\x1bOP", std::string("\0;", 2)},
        {"F10", "\x1b[21~", std::string("\0D", 2)},
        {"typed NUL is dropped", std::string("\0q", 2), "q"},
        {"broken UTF-8 sequence dropped, next key at once", "\xc3(", "("},
        {"bytes that start no sequence dropped", "\xff\xfex", "x"},
        {"overlong form dropped", "\xc0\xafy", "y"},
        {"encoded surrogate dropped", "\xed\xa0\x80z", "z"},
        {"sequence cut by another letter", "\xc5\xbc\xc5w", "\xBEw"},
    };
    for (const auto& c : cases) {
        type(c.sent);
        std::string got;
        for (std::size_t k = 0; k < c.keys.size(); ++k) got += static_cast<char>(terminal->readKey());
        EXPECT_EQ(got, c.keys) << c.name;
        EXPECT_FALSE(terminal->keyPressed()) << c.name;
    }
}

TEST_F(TerminalInput, EscAloneArrivesAfterAShortPause) {
    type("\x1b");
    // A lone ESC with nothing after it must still arrive as key 27 rather than wait forever for
    // the rest of a sequence.
    EXPECT_EQ(terminal->readKey(), 27);
}

TEST_F(TerminalInput, KeysTypedDuringADelayWaitAndTheDelayLasts) {
    type("k");
    std::uint32_t start = terminal->tickCount();
    // A key typed before the delay must not cut it short: at least 60 ms must pass, and the 1000
    // ms bound only guards against a hang.
    terminal->delay(60);
    std::uint32_t took = terminal->tickCount() - start;
    EXPECT_GE(took, 60u);
    EXPECT_LT(took, 1000u);
    EXPECT_TRUE(terminal->keyPressed());
    EXPECT_EQ(terminal->readKey(), 'k');
}

TEST_F(TerminalInput, ClosedInputEndsTheRunInsteadOfSpinning) {
    close(writeEnd);
    writeEnd = -1;
    // With the write end closed, the read hits end of input and must throw std::runtime_error.
    EXPECT_THROW(terminal->readKey(), std::runtime_error);
}
