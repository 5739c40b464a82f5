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
    for (BYTE cck : {0, 2}) {
        GRACZ[2].CCK = cck;
        GRACZ[2].SLONIE = 2;
        winning(2);
        fromTheTop();
        victoryStep();  // a line read would end the test with an exhausted script
        EXPECT_EQ(console_.row(1), " gracz Bolesław osiągnął warunki zwycięstwa jako 2") << int(cck);
        EXPECT_EQ(console_.row(2), "") << int(cck);
        EXPECT_EQ(GRACZ[2].SLONIE, 2u);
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

TEST_F(Victory, TheScatterEndsWhenTheLettersSpellTheWord) {
    DrawScript s;
    scriptSquares(s);
    // "ratulacje!" in columns 11 to 20 of row 5, then a "G" at column 10.
    for (int k = 1; k <= 10; ++k) s.below(78, 10 + k - 1).below(50, 4).below(11, k).below(16, 0);
    s.below(78, 9).below(50, 4).below(11, 0).below(16, 0);
    s.queue();
    console_.pushLine("");  // the word in colour 128
    console_.pushLine("");  // the end
    startDrawLog();
    GRATULACJE();
    EXPECT_EQ(takeDrawLog(), concat({draws({70, 40, 10, 9}, 1533), draws({78, 50, 11, 16}, 11), draws({8}, 80),
                                     draws({80, 50, 8, 17, 255}, 1000), draws({60, 46}, 1)}));
    EXPECT_EQ(console_.pendingKeys(), 0u);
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
    for (int n = 0; n < 1000; ++n) s.below(80, 79).below(50, 49).below(8, 1).below(17, 2).below(255, 64);
    s.queue();
    console_.pushLine("");
    GRATULACJE();
    EXPECT_EQ(console_.cell(79, 50).ch, 'A');
    EXPECT_EQ(console_.cell(80, 50).ch, ' ');
    EXPECT_EQ(console_.cell(79, 50).attr, 1 * 16 + 2);
}

// Keeps column 40, its non-blank characters from top to bottom, at each of the banner's pauses.
class BannerWatch : public ScriptedConsole {
public:
    void delay(unsigned ms) override {
        if (ms == 1696 || ms == 1822 || ms == 1300) {
            std::string column;
            for (int y = 1; y <= 50; ++y)
                if (screen().at(40, y).ch != ' ') column += static_cast<char>(screen().at(40, y).ch);
            columns.push_back(cp852::toUtf8(column));
        }
        ScriptedConsole::delay(ms);
    }
    std::vector<std::string> columns;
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
    resetGameState();
}

}  // namespace
