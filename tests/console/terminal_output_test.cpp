// The terminal backend writing to a file, as a terminal of a known type would receive it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "console/cp852.h"
#include "console/screen_model.h"
#include "console/terminal_platform.h"

namespace {

class TerminalOutput : public ::testing::Test {
protected:
    void SetUp() override {
        out = std::tmpfile();
        in = std::fopen("/dev/null", "r");
        ASSERT_NE(out, nullptr);
        ASSERT_NE(in, nullptr);
        TerminalOptions options;
        options.input = in;
        options.output = out;
        options.terminalType = "xterm-256color";
        options.lines = ScreenModel::kHeight;
        options.columns = ScreenModel::kWidth;
        options.ownsProcess = false;
        terminal = std::make_unique<TerminalPlatform>(options);
        taken = size();
    }
    void TearDown() override {
        terminal.reset();
        if (out) std::fclose(out);
        if (in) std::fclose(in);
    }

    long size() {
        std::fflush(out);
        return static_cast<long>(lseek(fileno(out), 0, SEEK_END));
    }
    // What the terminal received since the last call.
    std::string received() {
        long end = size();
        std::string bytes(static_cast<std::size_t>(end - taken), '\0');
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
    for (const char* glyph : {"Zażółć", "☺", "←", "⌂", "▒", "Ť"})
        EXPECT_NE(bytes.find(glyph), std::string::npos) << glyph;
}

TEST_F(TerminalOutput, OneChangedCellCostsAFewDozenBytes) {
    ScreenModel model;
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
    EXPECT_NE(bytes.find("\x1b[101m"), std::string::npos);
    EXPECT_NE(bytes.find("\x1b[?25l"), std::string::npos);
    model.setCursorShape(CursorShape::Normal);
    terminal->present(model);
    EXPECT_NE(received().find("\x1b[?25h"), std::string::npos);
}
