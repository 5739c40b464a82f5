// The picks of a quiz round over hand-made candidates.
#include <gtest/gtest.h>

#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "tests/shell/random_outputs.h"

namespace {

class QuizRound : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
        LICZBAGRACZY = 2;
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Ola";
        KATEGORIA = 2;
        RUNDA = 2;
        for (int s = 1; s <= 9; ++s) {
            LUDZIE[s].NAZWA = "Osoba " + std::to_string(s);
            JUZBYLIMAIN[s] = static_cast<WORD>(200 + s);
            JUZBYLI[200 + s] = kMarkDrawnNotTaken;
        }
        I = 1;
        X = 0;
    }
    // The round's picks with player 1 first; each string is a typed line.
    void play(std::initializer_list<std::string_view> lines) {
        for (std::string_view l : lines) console.pushLine(l);
        playRoundPicks();
    }
    BYTE mark(int slot) const { return JUZBYLI[JUZBYLIMAIN[slot]]; }
    ScriptedConsole console;
};

TEST_F(QuizRound, EachPlayerPicksOnceAndScoresTheCategoryValue) {
    LUDZIE[3].UIW = 120;
    LUDZIE[3].RANGA = 999;
    LUDZIE[5].UIW = 0;  // outside the category
    LUDZIE[5].PPIW = 800;
    play({"3", "5"});
    EXPECT_EQ(GRACZ[1].PUNKTY, 120u);
    EXPECT_EQ(GRACZ[2].PUNKTY, 0u);
    EXPECT_EQ(mark(3), 1);
    EXPECT_EQ(mark(5), 2);
    EXPECT_EQ(GRACZ[1].OSTATNI.view(), "Osoba 3");
    EXPECT_EQ(I, 1);  // back to the first picker
    EXPECT_EQ(X, 2);
    EXPECT_TRUE(GRACZ[1].LIDERZY[1].empty());  // leaders only in category 9
    EXPECT_EQ(GRACZ[1].NAPEDUIW, 0.0);
    EXPECT_EQ(console.pendingKeys(), 0u);
}

TEST_F(QuizRound, RejectedLinesAreSkippedSilently) {
    // Player 2 begins and takes slot 7; player 1's taken digit, letter, blank, empty line are
    // read and passed over; "7abc" would pick 7 if it were free, "2xyz" picks 2.
    I = 2;
    GRACZ[2].CCK = 0;
    play({"7abc", "7", "a", " 2", "", "2xyz"});
    EXPECT_EQ(mark(7), 2);
    EXPECT_EQ(mark(2), 1);
    EXPECT_EQ(console.pendingKeys(), 0u);
}

TEST_F(QuizRound, ZeroAtTheFirstPickAbandonsTheRoundUnscored) {
    RUNDA = 1;
    play({"0"});
    EXPECT_EQ(IC, '3');
    EXPECT_EQ(WYBOR, 0);
    EXPECT_EQ(GRACZ[1].PUNKTY, 0u);
    EXPECT_EQ(THEWORST, 0);
    EXPECT_TRUE(WORST[1].empty());  // round 1's nine entered no tally
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(mark(s), kMarkDrawnNotTaken);
}

TEST_F(QuizRound, Category9PickBecomesALeaderAndRaisesTheRates) {
    KATEGORIA = 9;
    NRLIDERA = 2;
    LUDZIE[4].RANGA = 1000;
    LUDZIE[4].UIW = 800;
    GRACZ[1].NAPEDPRZ = 0.5;
    play({"4", "1"});
    const DANEGRACZA& g = GRACZ[1];
    EXPECT_EQ(g.PUNKTY, 1000u);
    EXPECT_EQ(g.LIDERZY[2].view(), "Osoba 4");
    EXPECT_TRUE(g.LIDERZY[1].empty());
    EXPECT_DOUBLE_EQ(g.NAPEDUIW, 25.0);
    for (double rate : {g.NAPEDPPIW, g.NAPEDFS, g.NAPEDPR, g.NAPEDAIP, g.NAPEDODKR}) EXPECT_DOUBLE_EQ(rate, 1.0);
    EXPECT_DOUBLE_EQ(g.NAPEDPRZ, 1.5);
}

TEST_F(QuizRound, AGreatPickIsAboveFiveHundred) {
    struct Case {
        WORD value;
        BYTE sound;
        bool great;
    };
    for (const Case& c : {Case{500, 0, false}, Case{501, 0, true}, Case{501, 1, true}}) {
        SetUp();
        DZWIEK = c.sound;
        LUDZIE[1].UIW = c.value;
        console.clearTones();
        const std::uint64_t before = console.totalDelayMs();
        play({"1", "2"});
        EXPECT_EQ(GRACZ[1].ITRAFILWIELKICH, c.great ? 1 : 0) << c.value;
        EXPECT_EQ(GRACZ[2].ITRAFILWIELKICH, 0);
        if (c.great && c.sound) {
            const std::vector<ToneEvent> expected = {{0, 100, true}, {10, 300, true}, {15, 200, true}, {25, 0, false}};
            std::vector<ToneEvent> got = console.tones();
            for (ToneEvent& t : got) t.tick -= static_cast<std::uint32_t>(before);
            EXPECT_EQ(got, expected);
            EXPECT_EQ(console.totalDelayMs() - before, 35u);
        } else {
            EXPECT_TRUE(console.tones().empty());
            EXPECT_EQ(console.totalDelayMs() - before, c.great ? 50u : 0u) << c.value;
        }
    }
}

TEST_F(QuizRound, GreatPickLineStaysAfterTheLastPick) {
    LUDZIE[2].UIW = 700;
    play({"1", "2"});
    // Below the last picker's prompt and typed line.
    EXPECT_EQ(console.row(19).substr(21), "    B  R  A  W  O    !  !  !");
}

TEST_F(QuizRound, BestAndWorstNine) {
    for (int s = 1; s <= 9; ++s) LUDZIE[s].UIW = 10;  // sum 90
    RUNDA = 1;
    play({"1", "2"});
    EXPECT_EQ(THEBEST, 90);
    EXPECT_EQ(THEWORST, 90);
    EXPECT_EQ(BEST[9].view(), "Osoba 9");
    EXPECT_EQ(WORST[1].view(), "Osoba 1");

    // A later round with an equal sum changes neither list; a lower one replaces the worst.
    for (int s = 1; s <= 9; ++s) {
        LUDZIE[s].NAZWA = "Druga " + std::to_string(s);
        JUZBYLIMAIN[s] = static_cast<WORD>(300 + s);
        JUZBYLI[300 + s] = kMarkDrawnNotTaken;
    }
    RUNDA = 2;
    X = 0;
    play({"1", "2"});
    EXPECT_EQ(BEST[1].view(), "Osoba 1");
    EXPECT_EQ(WORST[1].view(), "Osoba 1");
    EXPECT_EQ(THEBESTCHWILOWE, 90);

    LUDZIE[9].UIW = 0;
    for (int s = 1; s <= 9; ++s) JUZBYLI[300 + s] = kMarkDrawnNotTaken;
    X = 0;
    play({"1", "2"});
    EXPECT_EQ(THEWORST, 80);
    EXPECT_EQ(WORST[1].view(), "Druga 1");
    EXPECT_EQ(THEBEST, 90);
}

TEST_F(QuizRound, RoundOneSetsTheWorstEvenWithSumZero) {
    RUNDA = 1;
    THEWORST = 0;
    play({"1", "2"});
    EXPECT_EQ(WORST[5].view(), "Osoba 5");
}

TEST_F(QuizRound, ComputerPickWaitsForEnterOnlyWhenAsked) {
    GRACZ[2].CCK = 4;
    LUDZIE[6].UIW = 300;
    CZYPYTACZAWSZE = 1;
    play({"1", "ignored"});
    EXPECT_EQ(mark(6), 2);
    EXPECT_EQ(console.pendingKeys(), 0u);

    SetUp();
    GRACZ[2].CCK = 4;
    LUDZIE[6].UIW = 300;
    CZYPYTACZAWSZE = 0;
    play({"1"});
    EXPECT_EQ(mark(6), 2);
}

TEST_F(QuizRound, ScreenOfAPick) {
    // Player 2, a computer, picks first; at player 1's pick the taken candidate shows in
    // colour 2 and the prompt names the picker.
    GRACZ[2].CCK = 4;
    LUDZIE[8].UIW = 900;
    I = 2;
    console.pushLine("1");
    playRoundPicks();
    // Rows 5..13 hold the nine candidates, as drawn before player 1's pick.
    const unsigned char takenColour = console.cell(22, 5 + 7).attr & 0x0F;
    const unsigned char freeColour = console.cell(22, 5).attr & 0x0F;
    const unsigned char promptBackground = (console.cell(30, 5 + 11).attr >> 4) & 7;
    EXPECT_EQ(takenColour, 2);
    EXPECT_EQ(freeColour, 7);
    EXPECT_EQ(promptBackground, 1);
    EXPECT_EQ(console.row(5 + 7).substr(21, 10), "8> Osoba 8");
    EXPECT_EQ(console.row(5 + 10).substr(21), " wybiera gracz Ala");
    EXPECT_EQ(console.row(5 + 11).substr(21), "     wybierz i naciśnij Enter");
    EXPECT_EQ(console.row(5 + 12).substr(21), " Wybór gracza nr 1 Ala ?");
    EXPECT_EQ(console.cell(22, 5 + 12).attr, 7);  // light grey on black again after the prompt
}

TEST_F(QuizRound, CandidatesTakenThisRoundShowInTheirTakersColoursUpToPlayerSix) {
    // Players 2 to 6 have taken slots 2 to 6; player 1 picks last.
    LICZBAGRACZY = 6;
    for (int p = 2; p <= 6; ++p) JUZBYLI[200 + p] = static_cast<BYTE>(p);
    X = 5;
    console.pushLine("1");
    playRoundPicks();
    for (int slot = 1; slot <= 9; ++slot) {
        const int colour = slot >= 2 && slot <= 6 ? slot : 7;
        EXPECT_EQ(console.cell(22, 5 + slot - 1).attr & 0x0F, colour) << "slot " << slot;
    }
}

TEST(QuizRoundDraw, NineCandidatesThenTheFirstPickerInThisOrder) {
    resetGameState();
    ScriptedConsole console;
    LICZBAGRACZY = 2;
    KATEGORIA = 1;
    RUNDA = 2;
    JUZBYLI[5] = kMarkDrawnNotTaken;  // drawn in an earlier round
    JUZBYLI[6] = 1;                   // taken in an earlier round
    // Slot 1: 5, 1185 (no person) and 6 are drawn again; slot 2: 100, now drawn, again.
    const WORD draws[] = {5, 1185, 6, 100, 100, 200, 301, 302, 303, 304, 305, 306, 307};
    for (WORD n : draws) scriptRandomOutputs({outputFor(MAXLUDZIE, n - 1u)});
    scriptRandomOutputs({outputFor(2, 1)});  // player 2 starts
    console.pushLine("0");                   // and ends the game at once
    GRAJ();
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    const WORD expected[10] = {0, 100, 200, 301, 302, 303, 304, 305, 306, 307};
    for (int s = 1; s <= 9; ++s) {
        EXPECT_EQ(JUZBYLIMAIN[s], expected[s]) << "slot " << s;
        EXPECT_EQ(JUZBYLI[expected[s]], kMarkDrawnNotTaken) << "slot " << s;
        SLAWA person{};
        ASSERT_TRUE(PRZYPISZDANE(expected[s], person));
        EXPECT_EQ(LUDZIE[s].NAZWA.view(), person.NAZWA.view()) << "slot " << s;
        EXPECT_EQ(LUDZIE[s].RANGA, person.RANGA) << "slot " << s;
    }
    EXPECT_EQ(JUZBYLI[5], kMarkDrawnNotTaken);
    EXPECT_EQ(JUZBYLI[6], 1);
    EXPECT_EQ(JUZBYLI[1185], 0);
    EXPECT_EQ(I, 2);
    EXPECT_EQ(GRACZ[2].IRAZYZACZYNAL, 1);
    EXPECT_EQ(GRACZ[1].IRAZYZACZYNAL, 0);
    EXPECT_EQ(X, 1);
    EXPECT_EQ(IC, '3');
}

}  // namespace
