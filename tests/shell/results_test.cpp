// The results: lists and their pauses, the averages, the world statistics, the offers and the
// farewell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_texts.h"
#include "data/quotations.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "tests/acceptance/game_script.h"
#include "tests/shell/random_outputs.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

// Roster numbers of the persons great in a category, in increasing order.
std::vector<WORD> greatPersons(BYTE category) {
    const BYTE saved = KATEGORIA;
    KATEGORIA = category;
    std::vector<WORD> numbers;
    for (WORD k = 1; k <= MAXLUDZIE; ++k) {
        SLAWA s{};
        if (PRZYPISZDANE(k, s) && isGreatValue(categoryValue(s))) numbers.push_back(k);
    }
    KATEGORIA = saved;
    return numbers;
}

void twoPlayers(BYTE category) {
    resetGameState();
    LICZBAGRACZY = 2;
    GRACZ[1].IMIE = "Ala";
    GRACZ[2].IMIE = "Ola";
    KATEGORIA = category;
    KATEGORIANAZWA = categoryLabel(category);
    MAXTUR = 5;
    RUNDA = 5;
    IC = '1';
}

// Runs PKONIEC with Enter for every line it reads; the number of lines read. The farewell
// draw is scripted to 0, a one-line ending.
int linesReadByResults(GameScript& g) {
    scriptRandomOutputs({outputFor(10, 0)});
    g.thenEnterForever();
    PKONIEC();
    return g.extraEnters();
}

// Without pauses the results read five lines: scores, picked list, best, worst, farewell.
constexpr int kPlainReads = 5;

TEST(Results, PickedListPausesAfterThe35thAndThenEvery36th) {
    for (int listed : {34, 35, 70, 71}) {
        GameScript g;
        twoPlayers(1);
        const std::vector<WORD> great = greatPersons(1);
        ASSERT_EQ(great.size(), 224u);  // the roster's great persons overall
        for (int k = 0; k < listed; ++k) JUZBYLI[great[k]] = static_cast<BYTE>(1 + k % 2);
        GRACZ[1].ITRAFILWIELKICH = 1;
        const int expectedPauses = listed >= 71 ? 2 : listed >= 35 ? 1 : 0;
        EXPECT_EQ(linesReadByResults(g), kPlainReads + expectedPauses) << listed << " listed";
        EXPECT_EQ(IC, '3');
    }
}

TEST(Results, ForgottenListPausesAfterEvery36th) {
    // Every great person of the category but the forgotten ones is taken; categories are
    // chosen so that the list of the taken stays below its first pause.
    struct Case {
        BYTE category;
        int forgotten;
    };
    for (const Case& c : {Case{8, 35}, Case{8, 36}, Case{6, 71}, Case{6, 72}}) {
        GameScript g;
        twoPlayers(c.category);
        DACZAPOMNIANYCH = 1;
        const std::vector<WORD> great = greatPersons(c.category);
        const int taken = static_cast<int>(great.size()) - c.forgotten;
        ASSERT_TRUE(taken >= 0 && taken <= 34) << great.size() << " great persons in category " << int(c.category);
        for (std::size_t k = c.forgotten; k < great.size(); ++k) JUZBYLI[great[k]] = 2;
        // Half of the forgotten were drawn and not taken; they count as forgotten too.
        for (int k = 0; k < c.forgotten; k += 2) JUZBYLI[great[k]] = kMarkDrawnNotTaken;
        const int expectedPauses = c.forgotten >= 72 ? 2 : c.forgotten >= 36 ? 1 : 0;
        EXPECT_EQ(linesReadByResults(g), kPlainReads + expectedPauses) << c.forgotten << " forgotten";
        const std::string last = " " + std::to_string(c.forgotten) + "> ";
        EXPECT_TRUE(g.screenShows(last)) << last;
    }
}

TEST(Results, ForgottenListOnlyAfterAFullGameWithTheSwitchOn) {
    struct Case {
        BYTE flag;
        WORD round;
        bool shown;
    };
    for (const Case& c : {Case{1, 5, true}, Case{1, 4, false}, Case{0, 5, false}}) {
        GameScript g;
        twoPlayers(5);  // few great persons: the list needs no pause
        ASSERT_LE(greatPersons(5).size(), 35u);
        DACZAPOMNIANYCH = c.flag;
        RUNDA = c.round;
        bool listHeading = false;
        // The heading is on screen when the farewell's line is read.
        g.enter(4).step([&](GameScript& s) {
            listHeading = s.screenShows(" zapomnieni,nie wybrani w kategorii \"Przywódcy religijni\" :");
            s.pushLine("");
        });
        scriptRandomOutputs({outputFor(10, 0)});
        PKONIEC();
        EXPECT_EQ(listHeading, c.shown) << int(c.flag) << "/" << c.round;
    }
}

TEST(Results, NoGreatPickShowsBrak) {
    GameScript g;
    twoPlayers(3);
    bool brak = false;
    g.enter().step([&](GameScript& s) {
        brak = s.row(4) == " brak" || s.screenShows(" brak");
        s.pushLine("");
    });
    linesReadByResults(g);
    EXPECT_TRUE(brak);
}

TEST(Results, ScoresAndAveragesOnScreen) {
    GameScript g;
    twoPlayers(2);
    GRACZ[1].PUNKTY = 1234;
    GRACZ[2].IRAZYZACZYNAL = 3;
    THEBEST = 9000;
    THEWORST = 10;
    BEST[1] = "Pierwszy";
    std::vector<std::string> scores, best, worst;
    int colourAla = 0, colourOla = 0;
    std::vector<int> tallyColours;
    g.step([&](GameScript& s) {
        colourAla = s.cell(3, 4).attr & 0x0F;
        colourOla = s.cell(3, 5).attr & 0x0F;
        for (int row : {8, 9, 10, 13, 14, 15}) tallyColours.push_back(s.cell(3, row).attr & 0x0F);
        scores = s.screenRows();
        s.pushLine("");
    });
    g.enter(1).snapshot(best).enter().snapshot(worst).thenEnterForever();
    scriptRandomOutputs({outputFor(10, 0)});
    PKONIEC();
    EXPECT_EQ(scores[1], "  Wyniki :");
    EXPECT_EQ(scores[3], "  Ala : 1234");
    EXPECT_EQ(scores[4], "  Ola : 0");
    EXPECT_EQ(scores[7], "  Ile razy zaczynali rundę gracze :");
    EXPECT_EQ(scores[9], "  Ola : 3");
    EXPECT_EQ(colourAla, 1);
    EXPECT_EQ(colourOla, 2);
    // Both tallies: the title in dark grey, each player's line in his colour.
    EXPECT_EQ(scores[12], "  Ilość trafionych wybitnych postaci w kategorii :");
    EXPECT_EQ(scores[13], "  Ala : 0");
    EXPECT_EQ(tallyColours, (std::vector<int>{8, 1, 2, 8, 1, 2}));
    auto has = [](const std::vector<std::string>& rows, const std::string& text) {
        return std::find(rows.begin(), rows.end(), text) != rows.end();
    };
    EXPECT_TRUE(has(best, "  Najlepsza średnia 9 wylosowanych postaci : 1000.00000"));
    EXPECT_TRUE(has(best, "  1> Pierwszy"));
    EXPECT_TRUE(has(worst, "  Najgorsza średnia 9 wylosowanych postaci : 1.11111"));

    // Each nine: the pause line before it and the row its Enter leaves, two empty lines, the
    // title, an empty line, the nine numbered names, two empty lines and its own pause line.
    struct Page {
        const std::vector<std::string>& rows;
        std::string before, title, first;
    };
    const Page pages[] = {
        {best, "  Naciśnij Enter", "  Najlepsza średnia 9 wylosowanych postaci : 1000.00000", "  1> Pierwszy"},
        {worst, " Naciśnij Enter", "  Najgorsza średnia 9 wylosowanych postaci : 1.11111", "  1>"},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.title);
        const auto at = std::find(p.rows.begin(), p.rows.end(), p.title);
        ASSERT_NE(at, p.rows.end());
        const std::size_t t = static_cast<std::size_t>(at - p.rows.begin());
        ASSERT_GE(t, 4u);
        ASSERT_LT(t + 13, p.rows.size());
        std::vector<std::string> expected = {p.before, "", "", "", p.title, "", p.first};
        for (int k = 2; k <= 9; ++k) expected.push_back("  " + std::to_string(k) + ">");
        for (const char* tail : {"", "", " Naciśnij Enter"}) expected.push_back(tail);
        EXPECT_EQ(std::vector<std::string>(p.rows.begin() + static_cast<long>(t) - 4, p.rows.begin() + static_cast<long>(t) + 14),
                  expected);
    }
}

TEST(Results, AfterASaveTheFarewellStandsOnACleanedScreenInLightBlue) {
    ScopedTempDir dir;
    GameScript g;
    twoPlayers(9);
    IC = '3';
    SAVEMOZLIWY = 1;
    std::string farewell;
    std::vector<std::string> rows;
    int attr = -1, cornerBackground = -1;
    g.enter(4).line("t").line("2").step([&](GameScript& s) {
        rows = s.screenRows();
        farewell = s.row(3);
        attr = s.cell(2, 3).attr;
        cornerBackground = s.cell(80, 50).attr >> 4;
        s.pushLine("");
    });
    scriptRandomOutputs({outputFor(10, 0)});
    PKONIEC();
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_TRUE(std::filesystem::exists("zapis2.dat"));
    EXPECT_EQ(g.row(1), "");
    EXPECT_EQ(farewell, " Naciśnij Enter...");
    // The whole screen was cleaned: nothing but the farewell is left on it.
    ASSERT_EQ(rows.size(), 50u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k != 2) {
            EXPECT_EQ(rows[k], "") << "row " << k + 1;
        }
    }
    EXPECT_EQ(attr, 0x09);  // light blue on black
    EXPECT_EQ(cornerBackground, 0);
}

TEST(Results, WorldStatisticsOfCategory9) {
    GameScript g;
    twoPlayers(9);
    IC = '3';  // abandoned: no offer to go on
    GRANICASWIATA = 2719;
    GRACZ[1].OBSZAR = 100;
    GRACZ[2].OBSZAR = 0;
    NRRAPORTU = 42;
    linesReadByResults(g);
    EXPECT_TRUE(g.screenShows("  Wszyscy : 100.000 %"));
    EXPECT_TRUE(g.screenShows(" Ala : 3.678 %"));
    EXPECT_TRUE(g.screenShows(" Ola : 0 %"));
    EXPECT_TRUE(g.screenShows(" Ilość raportów : 42"));
    EXPECT_FALSE(g.screenShows("Czy chcesz zapisać"));  // no k pressed
    EXPECT_FALSE(g.screenShows("kontynułować"));
}

TEST(Results, SaveOfferAsksAgainUntilYesOrNo) {
    GameScript g;
    twoPlayers(9);
    IC = '3';
    SAVEMOZLIWY = 1;
    g.enter(4).lines({"", "x", "n"}).enter();
    scriptRandomOutputs({outputFor(10, 0)});
    PKONIEC();
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(g.pendingKeys(), 0u);
    int offers = 0;
    for (const std::string& r : g.screenRows()) offers += r == " Czy chcesz zapisać grę ? (t/n)";
    EXPECT_EQ(offers, 3);
}

TEST(Results, GoingOnRunsTheContinuationAndEndsThere) {
    GameScript g;
    twoPlayers(9);
    std::vector<std::string> offer;
    I = 1;
    // Results, list, best, worst; "t" to go on; one conquest year, in which the first player
    // (after his year: a nation without land wanders, then the event report) ends the game;
    // then the continuation's own closing steps.
    g.enter(4).snapshot(offer).line("t");
    g.enter(2).key('k').enter(2).key('0');
    g.line("n").enter();
    scriptRandomOutputs({outputFor(10, 0)});
    PKONIEC();
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(IC, '3');
    const std::vector<std::string> expected = {
        "  Wszystkie postacie wybrane...",
        "  Czy chcesz kontynułować grę ?  (T/N)",
        "",
        "  (Jeśli chcesz zapisać stan gry wybierz >t<",
        "   a następnie zakończ ew.grę przez >k<.)",
    };
    auto at = std::search(offer.begin(), offer.end(), expected.begin(), expected.end());
    EXPECT_NE(at, offer.end());
}

TEST(Farewell, TenEndings) {
    const std::string quotation = cp852::toUtf8(kQuotations[0].lines[0]);
    const std::vector<std::string> expected = {
        " Naciśnij Enter...",
        " To już jest koniec ... Naciśnij Enter...",
        cp852::toUtf8(kFarewellJokeLine),
        " Koniec i bomba... Naciśnij Enter...",
        cp852::toUtf8(kFarewellContactLine),
    };
    for (std::uint32_t draw = 0; draw < 10; ++draw) {
        GameScript g;
        resetGameState();
        scriptRandomOutputs({outputFor(10, draw), outputFor(kQuotationCount, 0)});
        g.enter();
        sayFarewell();
        EXPECT_EQ(J, draw);
        if (draw < 5) {
            EXPECT_EQ(g.row(3), expected[draw]) << draw;
        } else {
            EXPECT_EQ(g.row(4), quotation) << draw;
            EXPECT_TRUE(g.screenShows("  naciśnij Enter...")) << draw;
        }
        EXPECT_TRUE(g.allStepsUsed());
    }
}

}  // namespace
