// Saving a category-9 game at its end and loading it from the start page.
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "shell/saved_game.h"
#include "shell/saved_record_check.h"
#include "tests/acceptance/game_script.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

// Start page, then a new category-9 game of one human and one computer player.
void scriptCategory9(GameScript& g, int rounds) {
    g.key('1').lines({"2", "1", "Ala", "4", "9"}).line(std::to_string(rounds)).lines({"n", "n"}).enter();
}

// The human's part of a conquest phase: in each of four years the event report and one key.
void scriptPhase(GameScript& g, char firstKey = ' ') {
    g.conquestTurn(firstKey);
    for (int year = 1; year < 4; ++year) g.conquestTurn(' ');
}

// Plays rounds 1..9 of a game of `rounds` and ends the game with k in the phase after round 9,
// saving into slot 1. Leaves the file in the current directory.
void playAndSaveAfterRoundNine(int rounds = 10) {
    GameScript g;
    scriptCategory9(g, rounds);
    for (int round = 1; round <= 9; ++round) {
        g.pick();
        if (round % 3 == 0) scriptPhase(g, round == 9 ? 'k' : ' ');
    }
    // Results, picked list, best, worst; save into slot 1; the farewell.
    g.enter(4).line("t").line("1").enter();
    ASSERT_EQ(g.run(), 0);
    ASSERT_TRUE(g.allStepsUsed());
    ASSERT_FALSE(g.screenShows("Do Widzenia."));
    ASSERT_TRUE(std::filesystem::exists("zapis1.dat"));
    ASSERT_EQ(RUNDA, 9);
    ASSERT_EQ(ROK, 12u);
}

TEST(LoadedGame, EmptyAnswerAtTheLoadPromptGoesBackToTheStartPage) {
    ScopedTempDir dir;
    GameScript g;
    std::vector<std::string> startPage;
    g.key('L').enter().snapshot(startPage).key('3');
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(startPage[0], " Zantorelvicus   wersja 1.2 /74.1322.287/");
    EXPECT_EQ(g.row(25), std::string(29, ' ') + "Do Widzenia.");
}

TEST(LoadedGame, ResumesWithTheRoundAfterTheSavedOneAndEndsWithTheFarewellLine) {
    ScopedTempDir dir;
    playAndSaveAfterRoundNine();
    const DANEGRACZA savedHuman = GRACZ[1];

    GameScript g;
    WORD roundPlayed = 0;
    BYTE leaderSlot = 0;
    char stateDuringRound = 0;
    g.key('l').line("1");
    g.step([&](GameScript& s) {
        roundPlayed = RUNDA;
        leaderSlot = NRLIDERA;
        stateDuringRound = IC;
        s.pushPick();
    });
    // Results, picked list, best, worst; no to going on; no save offer; the farewell.
    g.enter(4).line("n").enter();
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_TRUE(g.screenShows("Do Widzenia."));

    EXPECT_EQ(roundPlayed, 10);
    EXPECT_EQ(leaderSlot, 1);  // the leader cycle starts again
    EXPECT_EQ(stateDuringRound, 'L');
    EXPECT_EQ(FIRSTTLOAD, 1);
    EXPECT_EQ(RUNDA, 10);
    EXPECT_EQ(ROK, 12u);  // no phase after a single round
    EXPECT_EQ(NRLIDERA, 2);
    EXPECT_EQ(GRACZ[1].IMIE.view(), savedHuman.IMIE.view());
    EXPECT_EQ(GRACZ[1].IRAZYZACZYNAL + GRACZ[2].IRAZYZACZYNAL, 10);
    EXPECT_DOUBLE_EQ(GRACZ[1].NAUKA, savedHuman.NAUKA);
    EXPECT_NE(GRACZ[1].LIDERZY[1].view(), savedHuman.LIDERZY[1].view());
    EXPECT_EQ(GRACZ[1].LIDERZY[2].view(), savedHuman.LIDERZY[2].view());
}

// A game of 5 rounds played to its end; the players go on, end the continuation in its first
// year and save into slot 2.
void playFiveRoundsAndSaveTheContinuationIntoSlot2() {
    GameScript g;
    scriptCategory9(g, 5);
    g.picks(3);
    scriptPhase(g);
    g.picks(2).enter(4).line("t");
    g.conquestTurn('k');
    g.line("t").line("2").enter();
    ASSERT_EQ(g.run(), 0);
    ASSERT_TRUE(g.allStepsUsed());
    ASSERT_TRUE(g.screenShows("Do Widzenia."));
    ASSERT_EQ(RUNDA, 5);
}

TEST(LoadedGame, WithNoRoundLeftGoesStraightIntoTheContinuation) {
    ScopedTempDir dir;
    playFiveRoundsAndSaveTheContinuationIntoSlot2();
    if (HasFatalFailure()) return;
    GameScript g;
    bool quizScreenShown = false;
    // One year of the continuation, ended at once; its closing: the save offer (no) and the
    // farewell.
    g.key('l').line("2").conquestTurn('k').step([&](GameScript& s) {
        quizScreenShown = s.screenShows("runda :");
        s.pushLine("n");
    });
    g.enter();
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_FALSE(quizScreenShown);
    EXPECT_EQ(RUNDA, 6);
    EXPECT_EQ(IC, '3');
    EXPECT_TRUE(g.screenShows("Do Widzenia."));
    EXPECT_TRUE(g.screenShows(" Procent odkrytego Świata :"));
}

// A record off the stack, for the check of a saved file.
REKORDRESZTY savedRecord;

TEST(LoadedGame, AContinuationLoadedOverAndOverKeepsItsRoundAtTheTopAndSavesALoadableRecord) {
    ScopedTempDir dir;
    playFiveRoundsAndSaveTheContinuationIntoSlot2();
    if (HasFatalFailure()) return;
    std::vector<char> saved;
    {
        std::ifstream in(savedGameFileName(2), std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(saved.size(), sizeof(REKORDRESZTY));
    for (const WORD round : {WORD{65534}, WORD{65535}}) {
        SCOPED_TRACE(round);
        std::memcpy(saved.data() + offsetof(REKORDRESZTY, RUNDA), &round, sizeof round);
        {
            std::ofstream out(savedGameFileName(2), std::ios::binary | std::ios::trunc);
            out.write(saved.data(), static_cast<std::streamsize>(saved.size()));
        }
        std::filesystem::remove(savedGameFileName(3));
        GameScript g;
        bool quizScreenShown = false;
        g.key('l').line("2").conquestTurn('k').step([&](GameScript& s) {
            quizScreenShown = s.screenShows("runda :");
            s.pushLine("t");
        });
        g.line("3").enter();
        EXPECT_EQ(g.run(), 0);
        EXPECT_TRUE(g.allStepsUsed());
        EXPECT_FALSE(quizScreenShown);
        EXPECT_EQ(RUNDA, 65535);

        std::ifstream in(savedGameFileName(3), std::ios::binary);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(&savedRecord), sizeof savedRecord));
        EXPECT_EQ(savedRecord.RUNDA, 65535);
        EXPECT_TRUE(isSavedRecordSound(savedRecord));
    }
}

TEST(LoadedGame, TheLeaderCycleRestartsSoTheNextPhaseFollowsTheThirdRoundAfterTheLoad) {
    ScopedTempDir dir;
    playAndSaveAfterRoundNine(20);

    GameScript g;
    WORD roundAtPhase = 0;
    LONGWORD yearAtPhase = 0;
    g.key('l').line("1").picks(3);
    g.step([&](GameScript& s) {
        roundAtPhase = RUNDA;
        yearAtPhase = ROK;
        s.pushLine("");
    });
    g.conquestTurn('k');
    for (int year = 1; year < 4; ++year) g.conquestTurn(' ');
    // Results, picked list, best, worst; no save; the farewell.
    g.enter(4).line("n").enter();
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(roundAtPhase, 12);
    EXPECT_EQ(yearAtPhase, 13u);
    EXPECT_EQ(ROK, 16u);
    EXPECT_EQ(RUNDA, 12);
    EXPECT_FALSE(g.screenShows("Do Widzenia."));
}

}  // namespace
