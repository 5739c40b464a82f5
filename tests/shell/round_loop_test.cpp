// The rules of the round loop: the rounds question, the forgotten-list switch, the messages
// between rounds and the conquest phase.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/main_program.h"
#include "tests/acceptance/game_script.h"

namespace {

int countRows(const ScriptedConsole& c, std::string_view text) {
    int n = 0;
    for (int y = 1; y <= ScreenModel::kHeight; ++y) n += c.row(y) == text;
    return n;
}

TEST(RoundsAnswer, FirstFourCharactersAsANumber) {
    struct Case {
        const char* line;
        long long value;
    };
    const Case cases[] = {{"5", 5},     {"145", 145},   {"abc", 0}, {"", 0},        {"12345", 1234},
                          {"12a", 0},   {" 7", 7},      {"-5", -5}, {"0005", 5},    {"9999x", 9999}};
    for (const Case& c : cases) EXPECT_EQ(roundsAnswerValue(c.line), c.value) << '"' << c.line << '"';
}

TEST(RoundsQuestion, AsksAgainUntilFiveToTheMaximum) {
    struct Case {
        WORD maximum;
        std::vector<std::string> lines;
        WORD accepted;
    };
    const Case cases[] = {
        {145, {"4", "146", "abc", "", "12345", "5"}, 5},
        {145, {"145"}, 145},
        {144, {"145", "144"}, 144},
    };
    for (const Case& c : cases) {
        resetGameState();
        ScriptedConsole console;
        MAXTUR = c.maximum;
        for (const std::string& l : c.lines) console.pushLine(l);
        EXPECT_EQ(askNumberOfRounds(), c.accepted);
        EXPECT_EQ(console.pendingKeys(), 0u);
        const std::string prompt = " Ile tur rozegrać ?  (5 - " + std::to_string(c.maximum) + ")";
        EXPECT_EQ(countRows(console, prompt), static_cast<int>(c.lines.size()));
    }
}

TEST(ForgottenList, OnAboveFourFifthsOfTheMaximum) {
    EXPECT_EQ(forgottenListFlag(116, 145), 0);
    EXPECT_EQ(forgottenListFlag(117, 145), 1);
    EXPECT_EQ(forgottenListFlag(115, 144), 0);
    EXPECT_EQ(forgottenListFlag(116, 144), 1);
    EXPECT_EQ(forgottenListFlag(5, 145), 0);
}

TEST(BetweenRounds, MessagesLeaderCycleAndTune) {
    struct Case {
        BYTE category;
        BYTE leaderSlot;
        const char* message;  // nullptr: none
        BYTE nextSlot;
    };
    const Case cases[] = {
        {2, 1, "  następna tura...", 1},
        {9, 1, nullptr, 2},
        {9, 2, "  następny przywódca...", 3},
        {9, 0, nullptr, 1},  // after a conquest phase
    };
    for (const Case& c : cases) {
        resetGameState();
        ScriptedConsole console;
        KATEGORIA = c.category;
        NRLIDERA = c.leaderSlot;
        setWindow(22, 5, 59, 23);
        clearWindow();
        afterRound();
        EXPECT_EQ(NRLIDERA, c.nextSlot);
        EXPECT_EQ(console.row(6).size() > 21 ? console.row(6).substr(21) : "",
                  c.message ? c.message : "")
            << int(c.category) << "/" << int(c.leaderSlot);
        EXPECT_TRUE(console.tones().empty());
    }
}

TEST(BetweenRounds, TuneWithSoundOn) {
    resetGameState();
    ScriptedConsole console;
    KATEGORIA = 2;
    DZWIEK = 1;
    afterRound();
    const std::vector<ToneEvent> expected = {{0, 500, true}, {30, 0, false}, {50, 520, true}, {80, 0, false}};
    EXPECT_EQ(console.tones(), expected);
}

TEST(ConquestPhase, FourYearsOfTurnsFromTheRoundsFirstPicker) {
    // Three human players without land; each year shows " Twój lud tuła się po Świecie..." (a
    // line) and the event report (a line), and each turn takes one key.
    GameScript g;
    resetGameState();
    LICZBAGRACZY = 3;
    KATEGORIA = 9;
    NRLIDERA = 3;
    I = 2;
    ROK = 8;
    // 200 marked regions of nobody's fill the map's first three rows: the turns show them, and a
    // map left standing after the phase would show on its screen.
    GRANICASWIATA = 200;
    for (WORD n = 1; n <= GRANICASWIATA; ++n) MAPA[n].CONAPOLU = "dbw"[n % 3];
    for (int p = 1; p <= 3; ++p) {
        GRACZ[p].NAPEDODKR = 1.0 * p;
        GRACZ[p].NAPEDPPIW = 2.0 * p;
        GRACZ[p].NAPEDUIW = 3.0 * p;
        GRACZ[p].NAPEDPR = 4.0 * p;
        GRACZ[p].NAPEDAIP = 5.0 * p;
        GRACZ[p].NAPEDPRZ = 6.0 * p;
        GRACZ[p].NAPEDFS = 7.0 * p;
        GRACZ[p].NAUKA = 0.5;
    }
    std::string mapRows[3];  // the map's rows as the turns show them
    for (int n = 1; n <= GRANICASWIATA; ++n) mapRows[(n - 1) / 80] += "dbw"[n % 3];
    std::vector<std::pair<WORD, LONGWORD>> turns;  // (player, year) at each turn
    for (int t = 0; t < 12; ++t) {
        g.step([&](GameScript& s) {
            turns.push_back({I, ROK});
            EXPECT_EQ(ROKSTR.view(), std::to_string(ROK));
            s.pushLine("");
            s.pushLine("");
        });
        g.step([&, t](GameScript& s) {
            for (int y = 1; y <= 3; ++y) EXPECT_EQ(s.row(y), mapRows[y - 1]) << "turn " << t << ", row " << y;
            s.pushKey(t == 4 ? 'K' : ' ');
        });
    }
    conquestPhase();
    EXPECT_TRUE(g.allStepsUsed());
    ASSERT_EQ(turns.size(), 12u);
    const WORD order[] = {2, 3, 1};
    for (int t = 0; t < 12; ++t) {
        EXPECT_EQ(turns[t].first, order[t % 3]) << "turn " << t;
        EXPECT_EQ(turns[t].second, 9u + t / 3) << "turn " << t;
    }
    // The phase ends on a blank screen, the whole of it the window again, on black.
    for (int y = 1; y <= 50; ++y) {
        EXPECT_EQ(screen().rowUtf8(y), "") << "row " << y;
        for (int x = 1; x <= 80; ++x) ASSERT_EQ((screen().at(x, y).attr >> 4) & 7, 0) << x << "," << y;
    }
    EXPECT_EQ(screen().winX1(), 1);
    EXPECT_EQ(screen().winY1(), 1);
    EXPECT_EQ(screen().winX2(), 80);
    EXPECT_EQ(screen().winY2(), 50);
    EXPECT_EQ(ROK, 12u);
    EXPECT_EQ(I, 2);
    EXPECT_EQ(NRLIDERA, 0);
    // The counters keep their last values, as a saved game holds them.
    EXPECT_EQ(JPOD, 4);
    EXPECT_EQ(JMAIN, 3);
    EXPECT_EQ(IC, '3');  // the K of the fifth turn; the turns after it were still played
    EXPECT_EQ(SAVEMOZLIWY, 1);
    for (int p = 1; p <= 3; ++p) {
        const DANEGRACZA& d = GRACZ[p];
        EXPECT_DOUBLE_EQ(d.ODKRYCIA, 4.0 * p);
        EXPECT_DOUBLE_EQ(d.WOJSKO, 8.0 * p);
        EXPECT_DOUBLE_EQ(d.NAUKA, 0.5 + 12.0 * p);
        EXPECT_DOUBLE_EQ(d.RELIGIA, 16.0 * p);
        EXPECT_DOUBLE_EQ(d.KULTURA, 20.0 * p);
        EXPECT_DOUBLE_EQ(d.ROZWOJ, 24.0 * p);
        EXPECT_DOUBLE_EQ(d.FILOZOFIA, 28.0 * p);
        for (double rate : {d.NAPEDODKR, d.NAPEDPPIW, d.NAPEDUIW, d.NAPEDPR, d.NAPEDAIP, d.NAPEDPRZ, d.NAPEDFS})
            EXPECT_EQ(rate, 0.0);
    }
}

}  // namespace
