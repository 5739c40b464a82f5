/*
 * These tests drive GRACZE, the new-game dialog, through typed lines. It asks for the player
 * count, the computer count, the names, the computer levels and the category. Each test checks the
 * resulting globals and counts how often a prompt appears on the screen, which shows whether a
 * rejected answer brought the prompt back.
 */
#include <set>

#include <gtest/gtest.h>

#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "tests/shell/random_outputs.h"

namespace {

class NewGameSetup : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();
    }
    // The game reads cp852, so the UTF-8 test text is converted before it is queued.
    void answer(std::initializer_list<std::string_view> utf8Lines) {
        for (std::string_view l : utf8Lines) console.pushLine(cp852::fromUtf8(l));
    }
    // Counts rows among 1..40 that match the text exactly, which tells how many times a prompt was
    // written.
    int rowsShowing(std::string_view text) const {
        int n = 0;
        for (int y = 1; y <= 40; ++y) n += console.row(y) == text;
        return n;
    }
    ScriptedConsole console;
};

TEST(DefaultComputerNames, DistinctAndFitTheNameField) {
    std::set<std::string_view> seen;
    for (std::string_view n : kDefaultComputerNames) {
        EXPECT_FALSE(n.empty());
        // The 15-byte limit matches the length at which a typed name is cut, as
        // LongNameKeepsFifteenCharacters shows.
        EXPECT_LE(n.size(), 15u) << cp852::toUtf8(n);
        EXPECT_TRUE(seen.insert(n).second) << cp852::toUtf8(n);
    }
}

TEST_F(NewGameSetup, PlayerCountFromTheFirstCharacterOnly) {
    // 7, 1 and an empty line are asked again, with the prompt; 23 counts as 2.
    answer({"7", "1", "", "23", "0", "Jan", "", "5"});
    GRACZE();
    EXPECT_EQ(LICZBAGRACZY, 2);
    EXPECT_EQ(LGK, 0);
    EXPECT_EQ(rowsShowing("Podaj ilość graczy (2-6)"), 4);
    EXPECT_EQ(GRACZ[1].IMIE.view(), "Jan");
    EXPECT_EQ(GRACZ[2].IMIE.view(), "");  // an empty name is accepted
    EXPECT_EQ(KATEGORIA, 5);
    EXPECT_EQ(KATEGORIANAZWA.view(), cp852::fromUtf8("Przywódcy religijni"));
    EXPECT_EQ(console.pendingKeys(), 0u);
}

TEST_F(NewGameSetup, ComputerCountLeavingNoHumanIsAskedAgainWithThePrompt) {
    // 2 of 2 asks again with the prompt; 9 and "x" are read again without it.
    answer({"2", "2", "9", "x", "1", "Ala", "7", "1", "x", "0", "9"});
    GRACZE();
    EXPECT_EQ(LICZBAGRACZY, 2);
    EXPECT_EQ(LGK, 1);
    EXPECT_EQ(GRACZ[1].CCK, 0);
    EXPECT_EQ(GRACZ[2].CCK, 1);
    EXPECT_EQ(rowsShowing("Podaj ilość graczy komputerowych (0-1)"), 2);
    EXPECT_EQ(KATEGORIA, 9);
    EXPECT_EQ(KATEGORIANAZWA.view(), cp852::fromUtf8("Velkar Świata"));
    EXPECT_EQ(console.pendingKeys(), 0u);
    // The level question: 7 is asked again with its prompt.
    int levelPrompts = 0;
    for (int y = 1; y <= 40; ++y)
        levelPrompts += console.row(y).rfind("Podaj poziom gracza komputerowego nr 1 (1..4)", 0) == 0;
    EXPECT_EQ(levelPrompts, 2);
}

TEST_F(NewGameSetup, FiveComputerPlayersGetFiveDifferentNames) {
    for (int p = 1; p <= 6; ++p) GRACZ[p].CCK = 9;  // levels left behind: the human's is set back to 0
    answer({"6", "5", "Ala", "1", "2", "3", "4", "4", "1"});
    GRACZE();
    EXPECT_EQ(LICZBAGRACZY, 6);
    EXPECT_EQ(LGK, 5);
    std::set<std::string> names;
    for (int p = 2; p <= 6; ++p) names.insert(GRACZ[p].IMIE.str());
    EXPECT_EQ(names.size(), 5u);
    // Index 0 is unused. The human keeps level 0, and the computers get the levels typed in.
    const BYTE levels[] = {0, 0, 1, 2, 3, 4, 4};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(GRACZ[p].CCK, levels[p]);
}

TEST_F(NewGameSetup, NamesDrawnFromTheLastPlayerDownNeverTheFirstHumansName) {
    // Player 1 typed default name 4. Draws: 4 (player 1's name) and 2 again are passed over.
    answer({"4", "2", std::string(cp852::toUtf8(kDefaultComputerNames[4])), "Ola", "1", "2", "8"});
    console.setTick(1234);
    // Names are drawn from player 4 downward. Player 4 draws 2. For player 3, 4 is rejected as
    // player 1's name and 2 as already taken, so 0 is accepted.
    scriptRandomOutputs({outputFor(23, 2), outputFor(23, 4), outputFor(23, 2), outputFor(23, 0)});
    GRACZE();
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    EXPECT_EQ(GRACZ[4].IMIE.view(), kDefaultComputerNames[2]);
    EXPECT_EQ(GRACZ[3].IMIE.view(), kDefaultComputerNames[0]);
}

TEST_F(NewGameSetup, LongNameKeepsFifteenCharacters) {
    answer({"2", "0", "Abcdefghijklmnopqrst", "Żółć", "1"});
    GRACZE();
    EXPECT_EQ(GRACZ[1].IMIE.view(), "Abcdefghijklmno");
    EXPECT_EQ(GRACZ[2].IMIE.view(), cp852::fromUtf8("Żółć"));
}

TEST_F(NewGameSetup, WindowAndCategoryMenu) {
    answer({"2", "0", "A", "B", "3"});
    GRACZE();
    EXPECT_EQ(screen().winX1(), 1);
    EXPECT_EQ(screen().winY2(), 40);
    // The attribute is background 1 with text colour 8.
    EXPECT_EQ(screen().attribute(), 1 * 16 + 8);
    EXPECT_EQ(rowsShowing("Wybierz kategorie :"), 1);
    EXPECT_EQ(rowsShowing("1\\ Zantorelvicus"), 1);
    EXPECT_EQ(rowsShowing("3\\ Przywódcy polityczni i wojskowi"), 1);
    EXPECT_EQ(rowsShowing("9\\ Velkar Świata"), 1);
    EXPECT_EQ(KATEGORIANAZWA.view(), cp852::fromUtf8("Przywódcy polityczni i wojskowi"));
}

}  // namespace
