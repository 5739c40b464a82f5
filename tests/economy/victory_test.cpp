// Victory: the three thresholds, the finishing places, the victory step of the year and the
// celebration screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/scripted_platform.h"
#include "economy/victory.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"
#include "tests/world/random_script.h"

namespace {

class Victory : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 4;
        I = 2;
        GRACZ[2].IMIE = "Bolesław"_cp;
    }
    void TearDown() override { resetGameState(); }

    static void winning(int p) {
        GRACZ[p].LUDNOSC = 1'000'000'001;
        GRACZ[p].OBSZAR = 501;
        GRACZ[p].WYNALAZEKGLOWNY = 288;
    }
    ScriptedConsole console_;
};

TEST_F(Victory, AllThreeThresholdsAreStrict) {
    struct Case {
        INT64 people;
        QWORD regions;
        WORD inventions;
        BYTE result;
    };
    const std::vector<Case> cases = {
        {1'000'000'000, 501, 288, 0}, {1'000'000'001, 500, 288, 0}, {1'000'000'001, 501, 287, 0},
        {1'000'000'000, 500, 287, 0}, {1'000'000'001, 501, 288, 1}, {9'000'000'000'000, 3000, 1067, 1},
    };
    for (const Case& k : cases) {
        GRACZ[2].SLONIE = 0;
        GRACZ[2].LUDNOSC = k.people;
        GRACZ[2].OBSZAR = k.regions;
        GRACZ[2].WYNALAZEKGLOWNY = k.inventions;
        EXPECT_EQ(VICTORY(2), k.result) << k.people << " " << k.regions << " " << k.inventions;
        EXPECT_EQ(GRACZ[2].SLONIE, k.result) << k.people << " " << k.regions << " " << k.inventions;
    }
}

TEST_F(Victory, ThePlaceCountsTheNationsThatWonBefore) {
    winning(2);
    GRACZ[4].SLONIE = 1;
    GRACZ[1].SLONIE = 2;
    GRACZ[5].SLONIE = 3;  // beyond the players of this game
    EXPECT_EQ(VICTORY(2), 1);
    EXPECT_EQ(GRACZ[2].SLONIE, 3u);
    // Not the players' numbers: player 3, the next winner, is fourth.
    winning(3);
    EXPECT_EQ(VICTORY(3), 1);
    EXPECT_EQ(GRACZ[3].SLONIE, 4u);
    EXPECT_EQ(GRACZ[1].SLONIE, 2u);
    EXPECT_EQ(GRACZ[4].SLONIE, 1u);
}

// The victory step written from the top of a full-screen window.
void fromTheTop() {
    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
}

TEST_F(Victory, AComputerWinnerIsAnnouncedAndTheGameWaitsOnce) {
    GRACZ[2].CCK = 3;
    GRACZ[1].SLONIE = 1;
    winning(2);
    fromTheTop();
    console_.pushLine("");
    victoryStep();
    EXPECT_EQ(GRACZ[2].SLONIE, 2u);
    EXPECT_EQ(console_.pendingKeys(), 0u);
    EXPECT_EQ(console_.row(1), "");
    EXPECT_EQ(console_.row(2), " gracz : Bolesław osiągnął warunki zwycięstwa !!!");
    EXPECT_EQ(console_.row(3), "");
    EXPECT_TRUE(console_.tones().empty());
}

TEST_F(Victory, AHumanWinningSecondGetsTheLinesButNoCelebration) {
    GRACZ[4].SLONIE = 1;
    winning(2);
    fromTheTop();
    console_.pushLine("");
    victoryStep();
    EXPECT_EQ(GRACZ[2].SLONIE, 2u);
    EXPECT_EQ(console_.pendingKeys(), 0u);
    EXPECT_EQ(console_.row(2), " gracz : Bolesław osiągnął warunki zwycięstwa !!!");
    EXPECT_EQ(console_.row(3), "  G R A T U L A C J E !  Wygrałeś.");
    EXPECT_TRUE(console_.tones().empty());
    EXPECT_EQ(console_.totalDelayMs(), 0u);
}

TEST_F(Victory, AnEarlierWinnersPlaceEveryYearWithoutAWait) {
    // The first human winner too: no second victory, no second celebration.
    for (QWORD place : {1, 2})
        for (BYTE cck : {0, 2}) {
            SCOPED_TRACE(std::to_string(place) + " " + std::to_string(cck));
            GRACZ[2].CCK = cck;
            GRACZ[2].SLONIE = place;
            winning(2);
            fromTheTop();
            console_.clearTones();
            victoryStep();  // a line read would end the test with an exhausted script
            EXPECT_EQ(console_.row(1), " gracz Bolesław osiągnął warunki zwycięstwa jako " + std::to_string(place));
            EXPECT_EQ(console_.row(2), "");
            EXPECT_EQ(GRACZ[2].SLONIE, place);
            EXPECT_TRUE(console_.tones().empty());
            EXPECT_EQ(console_.totalDelayMs(), 0u);
        }
}

TEST_F(Victory, NoWinnerNoLine) {
    GRACZ[2].LUDNOSC = 1'000'000'000;
    GRACZ[2].OBSZAR = 501;
    GRACZ[2].WYNALAZEKGLOWNY = 288;
    fromTheTop();
    const std::string before = screen().dump();
    victoryStep();
    EXPECT_EQ(screen().dump(), before);
    EXPECT_EQ(GRACZ[2].SLONIE, 0u);
}

// ---- The celebration ----

constexpr std::uint64_t kCelebrationWaits = 1010 + 80 * 14 + 1300 + 1696 + 1822 + 1300;

std::vector<DrawRecord> draws(std::initializer_list<std::int64_t> bounds, int times) {
    std::vector<DrawRecord> d;
    for (int n = 0; n < times; ++n)
        for (std::int64_t b : bounds) d.push_back({DrawRecord::Below32, b});
    return d;
}

std::vector<DrawRecord> concat(std::initializer_list<std::vector<DrawRecord>> parts) {
    std::vector<DrawRecord> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(Victory, TheCelebrationOfTheFirstHumanWinnerRunsToItsEnd) {
    DZWIEK = 0;  // the celebration sounds all the same
    winning(2);
    fromTheTop();
    console_.pushLine("");  // the celebration's last wait
    console_.pushLine("");  // the victory step's wait
    startDrawLog();
    victoryStep();
    const std::vector<DrawRecord> log = takeDrawLog();
    EXPECT_EQ(console_.pendingKeys(), 0u);
    EXPECT_EQ(GRACZ[2].SLONIE, 1u);
    // Squares, 4001 scattered letters (no word by chance with this seed), the band, the storm
    // and the closing line's place.
    EXPECT_EQ(log, concat({draws({70, 40, 10, 9}, 1533), draws({78, 50, 11, 16}, 4001), draws({8}, 80),
                           draws({80, 50, 8, 17, 255}, 1000), draws({60, 46}, 1)}));
    EXPECT_EQ(console_.totalDelayMs(), kCelebrationWaits);
    std::size_t starts = 0;
    for (const ToneEvent& t : console_.tones()) starts += t.on;
    EXPECT_EQ(starts, 13u + 1533u * 86u + 81u + 80u * 2u + 3u + 1000u * 101u);
    EXPECT_FALSE(console_.tones().back().on);
    // The word typed with its sounds.
    const std::vector<ToneEvent> typing = {
        {0, 500, true},   {100, 400, true}, {150, 600, true}, {210, 0, false}, {210, 700, true},
        {320, 0, false},  {320, 800, true}, {380, 900, true}, {450, 0, false}, {450, 60, true},
        {550, 0, false},  {650, 70, true},  {760, 0, false},  {760, 340, true}, {860, 440, true},
        {960, 100, true}, {1010, 120, true}, {1010, 45, true}, {1010, 0, false}, {1010, 180, true},
    };
    ASSERT_GE(console_.tones().size(), typing.size());
    EXPECT_EQ(std::vector<ToneEvent>(console_.tones().begin(), console_.tones().begin() + typing.size()), typing);
    // Then the whole screen in the winner's colour with the announcement at its top.
    EXPECT_EQ(backgroundAt(1, 1), 2);
    EXPECT_EQ(backgroundAt(80, 50), 2);
    EXPECT_EQ(console_.row(1), "");
    EXPECT_EQ(console_.row(2), " gracz : Bolesław osiągnął warunki zwycięstwa !!!");
    EXPECT_EQ(console_.row(3), "  G R A T U L A C J E !  Wygrałeś.");
}

// Scripted squares: 1533 of them at (1, 1), size 1, black.
void scriptSquares(DrawScript& s) {
    for (int n = 0; n < 1533; ++n) s.below(70, 1).below(40, 1).below(10, 0).below(9, 0);
}

// The screen as it stands at each key the celebration reads.
class ReadWatch : public ScriptedConsole {
public:
    unsigned char readKey() override {
        atReads.push_back(screen());
        return ScriptedConsole::readKey();
    }
    std::vector<ScreenModel> atReads;
};

TEST_F(Victory, TheScatterEndsWhenTheLettersSpellTheWord) {
    ReadWatch watch;
    DrawScript s;
    scriptSquares(s);
    // "ratulacje!" in columns 11 to 20 of row 5, then a "G" at column 10.
    for (int k = 1; k <= 10; ++k) s.below(78, 10 + k - 1).below(50, 4).below(11, k).below(16, 0);
    s.below(78, 9).below(50, 4).below(11, 0).below(16, 0);
    s.queue();
    watch.pushLine("");  // the word in colour 128
    watch.pushLine("");  // the end
    startDrawLog();
    GRATULACJE();
    EXPECT_EQ(takeDrawLog(), concat({draws({70, 40, 10, 9}, 1533), draws({78, 50, 11, 16}, 11), draws({8}, 80),
                                     draws({80, 50, 8, 17, 255}, 1000), draws({60, 46}, 1)}));
    EXPECT_EQ(watch.pendingKeys(), 0u);
    // The word found, written again in colour 128: black letters, bit 7 of the attribute.
    ASSERT_EQ(watch.atReads.size(), 2u);
    const ScreenModel& found = watch.atReads[0];
    EXPECT_EQ(found.textAt(10, 5, 11), "Gratulacje!");
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(found.at(x, 5).attr & 0x8F, 0x80) << x;
}

TEST_F(Victory, AGAtColumnSixtyNineNeverStartsTheWord) {
    DrawScript s;
    scriptSquares(s);
    // "ratulacje!" in columns 70 to 79 would not fit the scatter; "ratulacj" in 70 to 77 and a
    // "G" at 69 leave the word unchecked, so all 4001 letters fall.
    for (int k = 1; k <= 8; ++k) s.below(78, 69 + k - 1).below(50, 4).below(11, k).below(16, 0);
    s.below(78, 68).below(50, 4).below(11, 0).below(16, 0);
    s.queue();
    console_.pushLine("");
    startDrawLog();
    GRATULACJE();
    const std::vector<DrawRecord> log = takeDrawLog();
    EXPECT_EQ(log.size(), 1533u * 4 + 4001u * 4 + 80 + 5000 + 2);
    EXPECT_EQ(console_.pendingKeys(), 0u);
}

TEST_F(Victory, TheStormNeverWritesTheBottomRightCell) {
    DrawScript s;
    scriptSquares(s);
    for (int n = 0; n < 4001; ++n) s.below(78, 0).below(50, 0).below(11, 1).below(16, 0);
    for (int n = 0; n < 80; ++n) s.below(8, 0);
    for (int n = 0; n < 999; ++n) s.below(80, 79).below(50, 49).below(8, 1).below(17, 2).below(255, 64);
    s.below(80, 4).below(50, 19).below(8, 3).below(17, 3).below(255, 65);  // text as background: 15
    s.below(60, 24).below(46, 9);  // the closing line at column 25, row 10
    s.queue();
    console_.pushLine("");
    GRATULACJE();
    EXPECT_EQ(console_.cell(79, 50).ch, 'A');
    EXPECT_EQ(console_.cell(80, 50).ch, ' ');
    EXPECT_EQ(console_.cell(79, 50).attr, 1 * 16 + 2);
    EXPECT_EQ(console_.cell(5, 20).ch, 'B');
    EXPECT_EQ(console_.cell(5, 20).attr, 3 * 16 + 15);
    EXPECT_EQ(screen().textAt(24, 10, 21), std::string(" ") + " Zantorelvicus ... " + " ");
    for (int x = 25; x <= 43; ++x) EXPECT_EQ(console_.cell(x, 10).attr, 3 * 16 + 15) << x;
}

// What the terminal is shown at each present: the window, whether the window is all blanks in
// the current colours (a square just cleared), the tones sounded so far, and the letter just
// left of the cursor with its attribute.
class PresentWatch : public ScriptedConsole {
public:
    struct Shown {
        std::size_t tones;
        int x1, y1, x2, y2;
        bool windowFilled;
        unsigned char background;
        unsigned char left, leftAttr, attr;
    };
    void present(const ScreenModel& m) override {
        bool filled = true;
        for (int y = m.winY1(); y <= m.winY2(); ++y)
            for (int x = m.winX1(); x <= m.winX2(); ++x)
                filled = filled && m.at(x, y) == Cell{' ', m.attribute()};
        const int cx = m.absoluteCursorX(), cy = m.absoluteCursorY();
        const Cell left = cx > 1 ? m.at(cx - 1, cy) : Cell{0, 0};
        shown.push_back({tones().size(), m.winX1(), m.winY1(), m.winX2(), m.winY2(), filled,
                         static_cast<unsigned char>((m.attribute() >> 4) & 7), left.ch, left.attr, m.attribute()});
        ScriptedConsole::present(m);
    }
    std::vector<Shown> shown;
};

// The squares and the scattered letters come with no wait, yet each reaches the terminal as it
// is drawn: the terminal is shown the screen after every square and every letter.
TEST(Celebration, EverySquareAndEveryLetterIsShownAsItIsDrawn) {
    resetGameState();
    PresentWatch watch;
    struct Square {
        int a, b, size, colour;
    };
    std::vector<Square> squares;
    DrawScript s;
    for (int n = 0; n < 1533; ++n) {
        const Square q{1 + n % 60, 1 + n % 35, 1 + n % 10, 1 + n % 7};
        squares.push_back(q);
        s.below(70, q.a).below(40, q.b).below(10, q.size - 1).below(9, q.colour);
    }
    s.queue();
    watch.pushLine("");
    GRATULACJE();

    // The typed word ends with 19 tone events; each square chirps 86 tones, each then stopped.
    constexpr std::size_t kTyped = 19, kChirp = 2 * 86;
    std::size_t at = 0;
    for (std::size_t n = 0; n < squares.size(); ++n) {
        const Square& q = squares[n];
        const std::size_t tones = kTyped + kChirp * (n + 1);
        while (at < watch.shown.size() && watch.shown[at].tones < tones) ++at;
        ASSERT_LT(at, watch.shown.size()) << "square " << n + 1 << " never shown";
        const PresentWatch::Shown& w = watch.shown[at];
        ASSERT_EQ(w.tones, tones) << "square " << n + 1 << " never shown";
        // A square of size s covers s + 1 cells a side.
        EXPECT_EQ(w.x1, q.a) << n + 1;
        EXPECT_EQ(w.y1, q.b) << n + 1;
        EXPECT_EQ(w.x2, q.a + q.size) << n + 1;
        EXPECT_EQ(w.y2, q.b + q.size) << n + 1;
        EXPECT_TRUE(w.windowFilled) << n + 1;
        EXPECT_EQ(w.background, q.colour) << n + 1;
    }
    // The scatter sounds nothing: what is shown between the last square and the falling sweep
    // is one letter of the word after another, each in the colours it was written in. With this
    // seed no word is formed, so 4001 letters fall.
    const std::size_t afterSquares = kTyped + kChirp * squares.size();
    int letters = 0;
    for (std::size_t k = at + 1; k < watch.shown.size() && watch.shown[k].tones == afterSquares; ++k) {
        const PresentWatch::Shown& w = watch.shown[k];
        EXPECT_NE(std::string_view("Gratulacje!").find(static_cast<char>(w.left)), std::string_view::npos);
        EXPECT_EQ(w.leftAttr, w.attr);
        ++letters;
    }
    EXPECT_EQ(letters, 4001);
    resetGameState();
}

// Keeps column 40, its non-blank characters from top to bottom, at each of the banner's pauses.
class BannerWatch : public ScriptedConsole {
public:
    void delay(unsigned ms) override {
        if (ms == 1696 || ms == 1822 || ms == 1300) {
            std::string column;
            for (int y = 1; y <= 50; ++y)
                if (screen().at(40, y).ch != ' ') {
                    column += static_cast<char>(screen().at(40, y).ch);
                    inColour128 = inColour128 && (screen().at(40, y).attr & 0x8F) == 0x80;
                }
            columns.push_back(cp852::toUtf8(column));
        }
        ScriptedConsole::delay(ms);
    }
    std::vector<std::string> columns;
    bool inColour128 = true;  // every letter of the banner black on the bright background
};

TEST(Celebration, TheBannerRunsDownTheColumnTheBandLeft) {
    resetGameState();
    BannerWatch console;
    console.pushLine("");
    GRATULACJE();
    ASSERT_EQ(console.columns.size(), 3u);
    EXPECT_NE(console.columns[0].find("GRATULATIONS!!!"), std::string::npos) << console.columns[0];
    EXPECT_NE(console.columns[1].find("WYGRAŁEŚ!!!"), std::string::npos) << console.columns[1];
    EXPECT_NE(console.columns[2].find("DZIĘKIZAWYTRWAŁOŚĆ"), std::string::npos) << console.columns[2];
    EXPECT_TRUE(console.inColour128);
    resetGameState();
}

}  // namespace
