// Whole category-9 games of two human players: the conquest turns with their menu, an end with
// k, a save and a load, and the conquest-only continuation.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/acceptance/game_script.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

constexpr const char* kContinueOffer = "Czy chcesz kontynułować grę ?";
constexpr const char* kSaveOffer = " Czy chcesz zapisać grę ? (t/n)";

// Start page, then a new game of the two human players Ala and Olek in category 9.
void scriptTwoHumans(GameScript& g, int rounds) {
    g.key('1').lines({"2", "0", "Ala", "Olek", "9"}).line(std::to_string(rounds)).lines({"n", "n"}).enter();
}

// The rounds' picks: each human picks once a round.
void scriptRounds(GameScript& g, int rounds) { g.picks(2 * rounds); }

// One human turn in which nothing is done: the event report of his year, then 0.
void scriptQuietTurn(GameScript& g) { g.conquestTurn('0'); }

bool anyScreenShows(const GameScript& g, const std::string& utf8) {
    for (const std::string& s : g.screens())
        if (s.find(utf8) != std::string::npos) return true;
    return false;
}

// Finds which screen (by its index among the traced screens) first shows the text; -1 if none.
int firstScreenShowing(const GameScript& g, const std::string& utf8) {
    for (std::size_t k = 0; k < g.screens().size(); ++k)
        if (g.screens()[k].find(utf8) != std::string::npos) return static_cast<int>(k);
    return -1;
}

TEST(ConquestGame, EndedWithKSavedIntoSlotThreeThenLoadedAndPlayedToTheEnd) {
    ScopedTempDir dir;
    std::string firstPlayer;
    std::vector<std::string> firstPanel;
    bool buildPanelShown = false;
    {
        GameScript g;
        g.traceScreens();
        scriptTwoHumans(g, 5);
        scriptRounds(g, 3);
        // The first turn of the conquest phase: the event report, then the region browser with
        // the construction panel in the player's capital, and the end of the game.
        g.enter();
        g.step([&](GameScript& s) {
            firstPlayer = GRACZ[I].IMIE.str();
            firstPanel = s.screenRows();
            s.pushKey('2');
        });
        g.key('s').key(' ').step([&](GameScript& s) {
            buildPanelShown = s.screenShows("   Co budujemy/likwidujemy(dodaj \"-\") panie ?");
            s.pushLine("kon");
        });
        g.key('q').key('k');
        // The other seven turns of the four years are still played.
        for (int turn = 2; turn <= 8; ++turn) scriptQuietTurn(g);
        // Results, picked list, best nine, worst nine; no offer to go on; save into slot 3;
        // the farewell.
        g.enter(4).line("t").line("3").enter();

        EXPECT_EQ(g.run(), 0);
        EXPECT_TRUE(g.allStepsUsed());
        EXPECT_EQ(RUNDA, 3);
        EXPECT_EQ(ROK, 4u);
        EXPECT_EQ(IC, '3');
        EXPECT_EQ(SAVEMOZLIWY, 1);
        EXPECT_EQ(GRANICASWIATA, 2);
        EXPECT_TRUE(buildPanelShown);
        EXPECT_FALSE(anyScreenShows(g, kContinueOffer));
        EXPECT_TRUE(anyScreenShows(g, kSaveOffer));
        // A game ended with k stops without the farewell line.
        EXPECT_FALSE(g.screenShows("Do Widzenia."));
        EXPECT_TRUE(std::filesystem::exists("zapis3.dat"));
    }
    // The turn's panel under the map.
    ASSERT_EQ(firstPanel.size(), 50u);
    EXPECT_EQ(firstPanel[36], "  rok : 1           gracz : " + cp852::toUtf8(firstPlayer) +
                                  "               wyn.g.: 0");
    EXPECT_EQ(firstPanel[38], "[1]- wyprawa     [2]- budowanie   [3]- wojna    [4]- pkt/rozwoj");

    GameScript g;
    g.traceScreens();
    WORD roundPlayed = 0;
    g.key('l').line("3");
    g.step([&](GameScript& s) {
        roundPlayed = RUNDA;
        s.pushPick();
    });
    g.picks(3);
    // Results, picked list, best nine, worst nine; no to going on; no save offer; the farewell.
    g.enter(4).line("n").enter();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(roundPlayed, 4);
    EXPECT_EQ(RUNDA, 5);
    EXPECT_EQ(ROK, 4u);  // no conquest phase in rounds 4 and 5
    EXPECT_EQ(NRLIDERA, 3);
    const int offer = firstScreenShowing(g, kContinueOffer);
    ASSERT_GE(offer, 0);
    for (std::size_t k = offer; k < g.screens().size(); ++k)
        EXPECT_EQ(g.screens()[k].find(kSaveOffer), std::string::npos) << k;
    EXPECT_TRUE(g.screenShows(" Procent odkrytego Świata :"));
    EXPECT_TRUE(g.screenShows("Do Widzenia."));
}

TEST(ConquestGame, GoesOnWithTheContinuationForTwoYearsAndEndsItWithK) {
    GameScript g;
    g.traceScreens();
    scriptTwoHumans(g, 5);
    scriptRounds(g, 3);
    for (int turn = 1; turn <= 8; ++turn) scriptQuietTurn(g);
    scriptRounds(g, 2);

    // At the offer to go on: the balances and rates that the continuation starts from.
    struct Nation {
        double explorers, military, science, rateExplorers, rateMilitary, rateScience;
    };
    Nation before[3] = {};
    WORD beginner = 0;
    g.enter(4).step([&](GameScript& s) {
        for (int p = 1; p <= 2; ++p) {
            const DANEGRACZA& n = GRACZ[p];
            before[p] = {n.ODKRYCIA, n.WOJSKO, n.NAUKA, n.NAPEDODKR, n.NAPEDPPIW, n.NAPEDUIW};
        }
        beginner = I;
        s.pushLine("t");
    });
    // Two years of two turns; the first player of the second year ends the game.
    scriptQuietTurn(g);
    scriptQuietTurn(g);
    std::vector<std::string> secondYearPanel;
    g.enter().step([&](GameScript& s) {
        secondYearPanel = s.screenRows();
        s.pushKey('k');
    });
    scriptQuietTurn(g);
    // The continuation's statistics and save offer (no), the farewell.
    g.line("n").enter();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(RUNDA, 5);
    EXPECT_EQ(ROK, 6u);
    EXPECT_EQ(I, beginner);
    EXPECT_EQ(IC, '3');
    ASSERT_EQ(secondYearPanel.size(), 50u);
    EXPECT_EQ(secondYearPanel[36].substr(0, 10), "  rok : 6 ");
    // The first year added the rates of rounds 4 and 5, the second one point each.
    for (int p = 1; p <= 2; ++p) {
        const DANEGRACZA& n = GRACZ[p];
        EXPECT_DOUBLE_EQ(n.ODKRYCIA, before[p].explorers + before[p].rateExplorers + 1.0) << p;
        EXPECT_DOUBLE_EQ(n.WOJSKO, before[p].military + before[p].rateMilitary + 1.0) << p;
        EXPECT_DOUBLE_EQ(n.NAUKA, before[p].science + before[p].rateScience + 1.0) << p;
        EXPECT_EQ(n.NAPEDODKR, 1.0);
        EXPECT_EQ(n.NAPEDFS, 1.0);
    }
    EXPECT_GT(before[1].rateExplorers + before[2].rateExplorers, 0.0);
    // The closing steps come once, from the continuation, then the farewell line.
    int offers = 0;
    for (const std::string& s : g.screens()) offers += s.find(kSaveOffer) != std::string::npos;
    EXPECT_GE(offers, 1);
    EXPECT_TRUE(g.screenShows(" Ilość raportów : "));
    EXPECT_TRUE(g.screenShows("Do Widzenia."));
}

}  // namespace
