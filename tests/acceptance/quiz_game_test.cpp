// Whole games through the scripted console, from the start page to the end of the process.
#include <algorithm>

#include <gtest/gtest.h>

#include "shell/quiz.h"
#include "tests/acceptance/game_script.h"

namespace {

// Start page key 1 and the set-up questions of a game.
struct Setup {
    int players;
    int computers;
    std::vector<std::string> names;   // the human players'
    std::vector<std::string> levels;  // the computer players'
    int category;
    int rounds;
};

void scriptSetup(GameScript& g, const Setup& s) {
    g.key('1').line(std::to_string(s.players)).line(std::to_string(s.computers));
    for (const std::string& n : s.names) g.line(n);
    for (const std::string& l : s.levels) g.line(l);
    g.line(std::to_string(s.category)).line(std::to_string(s.rounds));
    g.line("n").line("n").enter();  // no waiting, no sound, "naciśnij Enter"
}

// The points of each player, as the marks and the roster say they should be.
unsigned long pointsFromMarks(int player) {
    unsigned long sum = 0;
    for (WORD k = 1; k <= MAXLUDZIE; ++k) {
        SLAWA s{};
        if (JUZBYLI[k] == player && PRZYPISZDANE(k, s)) sum += categoryValue(s);
    }
    return sum;
}

int countMarks(BYTE mark) {
    int n = 0;
    for (int k = 1; k <= MAXTAB; ++k) n += JUZBYLI[k] == mark;
    return n;
}

const Setup kTwoPlayersCategory2{2, 1, {"Ala"}, {"3"}, 2, 5};

TEST(QuizGame, TwoPlayersFiveRoundsInCategory2ToTheResults) {
    GameScript g;
    scriptSetup(g, kTwoPlayersCategory2);
    std::vector<std::string> results;
    g.picks(5).snapshot(results).thenEnterForever();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    // Results, the picked list, the best nine, the worst nine and the farewell.
    EXPECT_EQ(g.extraEnters(), 5);
    EXPECT_TRUE(g.screenShows("Do Widzenia."));

    EXPECT_EQ(results[1], "  Wyniki :");
    EXPECT_EQ(results[3].substr(0, 8), "  Ala : ");

    EXPECT_EQ(LICZBAGRACZY, 2);
    EXPECT_EQ(KATEGORIA, 2);
    EXPECT_EQ(KATEGORIANAZWA.view(), cp852::fromUtf8("Uczeni i wynalazcy"));
    EXPECT_EQ(MAXTUR, 5);
    EXPECT_EQ(RUNDA, 5);
    EXPECT_EQ(IC, '3');
    EXPECT_EQ(GRACZ[1].IRAZYZACZYNAL + GRACZ[2].IRAZYZACZYNAL, 5);
    // Nine drawn a round, one taken by each player.
    EXPECT_EQ(countMarks(1), 5);
    EXPECT_EQ(countMarks(2), 5);
    EXPECT_EQ(countMarks(kMarkDrawnNotTaken), 35);
    EXPECT_EQ(GRACZ[1].PUNKTY, pointsFromMarks(1));
    EXPECT_EQ(GRACZ[2].PUNKTY, pointsFromMarks(2));
    EXPECT_EQ(GRACZ[2].CCK, 3);
    EXPECT_FALSE(GRACZ[2].IMIE.empty());
}

TEST(QuizGame, TheSameGameTwiceGivesTheSameScreens) {
    std::vector<std::string> first, second;
    std::vector<ToneEvent> firstTones;
    for (int run = 0; run < 2; ++run) {
        GameScript g;
        g.traceScreens();
        scriptSetup(g, kTwoPlayersCategory2);
        g.picks(5).thenEnterForever();
        ASSERT_EQ(g.run(), 0);
        (run == 0 ? first : second) = g.screens();
        (run == 0 ? first : second).push_back(screen().dump());
        if (run == 0) firstTones = g.tones();
        else EXPECT_EQ(g.tones(), firstTones);
    }
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(first[k], second[k]) << "screen " << k;
}

TEST(QuizGame, ZeroInRoundOneShowsTheResultsAndEndsWithoutFarewellLine) {
    GameScript g;
    scriptSetup(g, kTwoPlayersCategory2);
    std::vector<std::string> results;
    g.line("0").snapshot(results).thenEnterForever();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(results[1], "  Wyniki :");
    EXPECT_EQ(g.extraEnters(), 5);
    EXPECT_FALSE(g.screenShows("Do Widzenia."));
    EXPECT_EQ(RUNDA, 1);
    EXPECT_EQ(GRACZ[1].PUNKTY, 0u);
    EXPECT_EQ(GRACZ[1].IRAZYZACZYNAL + GRACZ[2].IRAZYZACZYNAL, 1);
    EXPECT_EQ(countMarks(1), 0);
}

// The row of a panel's level line: below the name line, which wraps past 20 columns.
int levelRow(int panelTop, int player) {
    const int nameLength = 9 + static_cast<int>(GRACZ[player].IMIE.length());
    return panelTop + 1 + (nameLength > 20 ? 1 : 0);
}

TEST(QuizGame, SixPlayersWithComputerLevelsOneToFourShowTheirLevels) {
    GameScript g;
    scriptSetup(g, {6, 4, {"Ala", "Ola"}, {"1", "2", "3", "4"}, 1, 5});
    struct Panel {
        int x, top, player;
        const char* level;
    };
    const Panel panels[] = {{1, 16, 3, "zielony"}, {61, 16, 4, "nowicjusz"},
                            {1, 29, 5, "zaawansowany"}, {61, 29, 6, "expert"}};
    bool checked = false;
    g.step([&](GameScript& s) {
        for (const Panel& p : panels) {
            const int y = levelRow(p.top, p.player);
            EXPECT_EQ(s.textAt(p.x, y).substr(0, std::string(p.level).size()), p.level)
                << "player " << p.player;
            EXPECT_EQ(s.cell(p.x, y).attr >> 4, p.player);
        }
        // Player 2 is human: an empty level line.
        EXPECT_EQ(screen().textAt(61, levelRow(3, 2), 20), std::string(20, ' '));
        checked = true;
        s.pushPick();
    });
    // The step above stands for the first of the ten human picks.
    g.picks(9).thenEnterForever();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_TRUE(g.screenShows("Do Widzenia."));
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(countMarks(p), 5) << "player " << p;
        EXPECT_EQ(GRACZ[p].PUNKTY, pointsFromMarks(p)) << "player " << p;
    }
    for (int p = 3; p <= 6; ++p) EXPECT_EQ(GRACZ[p].CCK, p - 2);
}

// Category 9 with one human and one computer player, 5 rounds: the conquest phase follows
// round 3. In each conquest year the human sees the event report (Enter) and takes his turn
// (one key).
void scriptConquestYears(GameScript& g, const char* keys) {
    for (int year = 0; year < 4; ++year) g.conquestTurn(keys[year]);
}

TEST(QuizGame, Category9FiveRoundsRunsOneConquestPhaseAfterRoundThree) {
    GameScript g;
    scriptSetup(g, {2, 1, {"Ala"}, {"4"}, 9, 5});
    WORD roundAtPhase = 0, leaderSlotAtPhase = 9;
    LONGWORD yearAtFirstTurn = 0;
    double rateAtPhase = 0;
    bool mapShown = false;
    g.picks(3);
    g.step([&](GameScript& s) {
        roundAtPhase = RUNDA;
        leaderSlotAtPhase = NRLIDERA;
        yearAtFirstTurn = ROK;
        rateAtPhase = GRACZ[1].NAPEDUIW;
        s.pushLine("");
    });
    g.step([&](GameScript& s) {
        if (!s.screenShows("[0]/[spacja]- dalej")) {  // the year still reads lines
            s.pushLine("");
            s.repeatStep();
            return;
        }
        // The capitals on the map, each on its owner's colour.
        mapShown = s.cell(1, 1).ch == '*' && (s.cell(1, 1).attr >> 4) == 1 &&
                   s.cell(2, 1).ch == '*' && (s.cell(2, 1).attr >> 4) == 2;
        s.pushKey(' ');
    });
    for (int year = 1; year < 4; ++year) g.conquestTurn(' ');
    g.picks(2);
    // Results, picked list, best, worst; no to going on; the farewell.
    g.enter(4).line("n").enter();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_TRUE(g.screenShows("Do Widzenia."));
    // The computer player's expeditions may have added regions to the two capitals.
    EXPECT_GE(GRANICASWIATA, 2);
    EXPECT_TRUE(g.screenShows("  Wszyscy : " + formatReal(GRANICASWIATA / 2719.0L * 100.0L, 3, 3) + " %"));
    EXPECT_FALSE(g.screenShows("Czy chcesz zapisać grę"));

    EXPECT_EQ(roundAtPhase, 3);
    EXPECT_EQ(leaderSlotAtPhase, 0);
    EXPECT_EQ(yearAtFirstTurn, 1u);
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(ROK, 4u);
    EXPECT_EQ(ROKSTR.view(), "4");
    EXPECT_EQ(RUNDA, 5);
    // Four years added the rates of rounds 1 to 3; rounds 4 and 5 raised them anew.
    EXPECT_GT(rateAtPhase, 0.0);
    EXPECT_DOUBLE_EQ(GRACZ[1].NAUKA, 4 * rateAtPhase);
    EXPECT_GT(GRACZ[1].NAPEDUIW, 0.0);
    EXPECT_EQ(NRLIDERA, 3);
    for (int p = 1; p <= 2; ++p)
        for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(GRACZ[p].LIDERZY[slot].empty());
}

TEST(QuizGame, Category9NewGameOfThreePlayersShowsThreeCapitalsOnTheMap) {
    GameScript g;
    scriptSetup(g, {3, 0, {"Ala", "Bolek", "Celina"}, {}, 9, 5});
    g.picks(9).enter();  // three rounds, then the first year's event report
    std::vector<std::pair<unsigned char, int>> cells;
    g.step([&](GameScript& s) {
        for (int x = 1; x <= 4; ++x) cells.emplace_back(s.cell(x, 1).ch, (s.cell(x, 1).attr >> 4) & 7);
        throw ProgramExit{99};  // seen what this test is about
    });
    EXPECT_EQ(g.run(), 99);
    ASSERT_EQ(cells.size(), 4u);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(cells[p - 1].first, '*') << "cell " << p;
        EXPECT_EQ(cells[p - 1].second, p) << "cell " << p;
    }
    EXPECT_EQ(cells[3].second, 0);  // no region beyond the three capitals
    EXPECT_EQ(GRANICASWIATA, 3);
}

TEST(QuizGame, KeyKInAConquestTurnEndsTheGameAfterThePhaseWithTheSaveOffer) {
    GameScript g;
    scriptSetup(g, {2, 1, {"Ala"}, {"2"}, 9, 5});
    g.picks(3);
    scriptConquestYears(g, "k   ");
    // Results, picked list, best, worst; world statistics; no save; the farewell.
    std::vector<std::string> saveOffer;
    g.enter(4).snapshot(saveOffer).line("n").enter();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_FALSE(g.screenShows("Do Widzenia."));
    EXPECT_NE(std::find(saveOffer.begin(), saveOffer.end(), " Czy chcesz zapisać grę ? (t/n)"),
              saveOffer.end());
    EXPECT_EQ(std::find(saveOffer.begin(), saveOffer.end(), "  Czy chcesz kontynułować grę ?  (T/N)"),
              saveOffer.end());
    EXPECT_EQ(RUNDA, 3);
    EXPECT_EQ(ROK, 4u);
    EXPECT_EQ(SAVEMOZLIWY, 1);
}


TEST(QuizGame, NewGameQuestionsAndTheirAnswers) {
    // Two human players in category 2; 4 rounds are asked again, 117 switch the list of the
    // forgotten on; "x" is read again at the waiting question; yes to both questions.
    GameScript g;
    std::vector<std::string> questions;
    g.key('1').lines({"2", "0", "Ala", "Ola", "2", "4", "117", "x", "t", "T"});
    unsigned char colours = 0;  // of the first player's line
    g.step([&](GameScript& s) {
        questions = s.screenRows();
        for (int y = 1; y <= 40; ++y)
            if (questions[y - 1] == " gracz 1 : Ala") colours = s.cell(2, y).attr;
        s.pushLine("");
    });
    g.line("0").thenEnterForever();
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());

    const std::vector<std::string> expected = {
        " gracz 1 : Ala",
        " gracz 2 : Ola",
        "",
        "Kategoria : Uczeni i wynalazcy",
        "",
        "",
        " Liczba tur do rozegrania : 145",
        "",
        " Ile tur rozegrać ?  (5 - 145)",
        "4",
        " Ile tur rozegrać ?  (5 - 145)",
        "117",
        "",
        " Czy czekać po każdym graczu (komputerowym) na wciśnięcie \"Enter\" ?",
        "    (T / tak  (wolniej)        N / nie  (szybciej)",
        "                        (T/N)",
        "x",
        "t",
        "",
        "",
        " Efekty dźwiękowe (na znak nowej tury i trafieniu wybitnej postaci) ?",
        "  (T / tak     N / nie",
        "T",
        "",
        "",
        "",
        " naciśnij Enter ...",
    };
    const auto at = std::search(questions.begin(), questions.end(), expected.begin(), expected.end());
    EXPECT_NE(at, questions.end());
    // The questions stand in the set-up's window, dark grey on blue.
    EXPECT_EQ(colours, 1 * 16 + 8);

    EXPECT_EQ(MAXTUR, 117);
    EXPECT_EQ(DACZAPOMNIANYCH, 1);
    EXPECT_EQ(CZYPYTACZAWSZE, 1);
    EXPECT_EQ(DZWIEK, 1);
    EXPECT_EQ(TYLKORAZPOSTAC, 1);
}

TEST(QuizGame, EveryCategoryButTheConquestOffers145RoundsAndTheConquest144) {
    // 146 is refused everywhere; 145 only in category 9, whose 144 are a whole number of
    // conquest phases. "144" then falls on the waiting question (ignored) or is the answer.
    struct Case {
        char category;
        int most;
    };
    const Case cases[] = {{'1', 145}, {'2', 145}, {'3', 145}, {'4', 145}, {'5', 145},
                          {'6', 145}, {'7', 145}, {'8', 145}, {'9', 144}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("category ") + c.category);
        GameScript g;
        std::vector<std::string> rows;
        g.key('1').lines({"2", "0", "Ala", "Ola", std::string_view(&c.category, 1), "146", "145", "144",
                          "n", "n"});
        g.snapshot(rows).enter().line("0").thenEnterForever();
        ASSERT_EQ(g.run(), 0);
        EXPECT_TRUE(g.allStepsUsed());

        const std::string most = std::to_string(c.most);
        const std::string prompt = " Ile tur rozegrać ?  (5 - " + most + ")";
        std::vector<std::string> expected = {" Liczba tur do rozegrania : " + most, "", prompt, "146", prompt,
                                             "145"};
        if (c.most == 144) expected.insert(expected.end(), {prompt, "144"});
        expected.insert(expected.end(),
                        {"", " Czy czekać po każdym graczu (komputerowym) na wciśnięcie \"Enter\" ?"});
        EXPECT_NE(std::search(rows.begin(), rows.end(), expected.begin(), expected.end()), rows.end());
        EXPECT_EQ(MAXTUR, c.most);
        EXPECT_EQ(KATEGORIA, c.category - '0');
    }
}

}  // namespace
