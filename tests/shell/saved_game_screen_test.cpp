// The save and load screens: the slot list, the prompts, the way back and the notices.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "tests/shell/sample_game.h"
#include "tests/shell/scoped_temp_dir.h"
#include "tests/shell/screen_text.h"

namespace {

namespace fs = std::filesystem;

// Each test runs with a ScopedTempDir as the working directory, and it is built before SetUp runs.
// The slot files are written and counted there and removed afterwards.
class SavedGameScreens : public ::testing::Test {
protected:
    void SetUp() override {
        setUpSampleGame();
        screen().reset();
    }
    ScopedTempDir dir;
    ScriptedConsole con;
};

// Lists the names in the current directory, which is the test's temporary one. They are sorted
// because directory_iterator gives no fixed order, so whole vectors can be compared.
std::vector<std::string> filesHere() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Text of the slot-list window from its first row on.
std::string listRow(int k) { return screenText(2, 1 + k, 77); }

// Byte copy of gameState.saved taken before a load attempt. A memcmp of 0 afterwards shows that a
// refused or cancelled load wrote nothing into the state.
REKORDRESZTY stateBefore;

}  // namespace

// Slot k shows on listRow(k). Each header comes from its own file: slot 5, saved after renaming
// player 3, shows the new name while slot 2 keeps the earlier one.
TEST_F(SavedGameScreens, SlotListShowsEachFilesOwnHeaderOrANotice) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(2, error));
    GRACZ[3].IMIE = "Inny";
    ASSERT_TRUE(saveToSlot(5, error));
    std::ofstream("zapis7.dat") << "krótki";
    // No process writes to this FIFO, so a blocking open for reading would wait forever. The list
    // has to report it without hanging.
    ASSERT_EQ(mkfifo("zapis8.dat", 0600), 0);
    fs::create_directory("zapis9.dat");
    WYSWIETLPLIKIZDANYMI();
    EXPECT_EQ(listRow(1), " <1> zapis1.dat    :(pusty)");
    EXPECT_EQ(listRow(2), " <2> zapis2.dat    :Velkar Świata/Ala/Bolesław/Komputer");
    EXPECT_EQ(listRow(5), " <5> zapis5.dat    :Velkar Świata/Ala/Bolesław/Inny");
    EXPECT_EQ(listRow(7), " <7> zapis7.dat    :(plik nieczytelny)");
    EXPECT_EQ(listRow(8), " <8> zapis8.dat    :(plik nieczytelny)");
    EXPECT_EQ(listRow(9), " <9> zapis9.dat    :(plik nieczytelny)");
    // The window spans columns 2..78 and rows 2..30 in background 4. The cursor waits on its row
    // 10, under the nine slot rows, where the prompts of the other tests appear.
    EXPECT_EQ(backgroundAt(2, 2), 4);
    EXPECT_EQ(backgroundAt(78, 30), 4);
    EXPECT_EQ(foregroundAt(3, 2), 7);
    EXPECT_EQ(screen().winX1(), 2);
    EXPECT_EQ(screen().winY2(), 30);
    EXPECT_EQ(cursorRow(), 10);
}

// The CR and LF in the category name come out as blanks, so the header keeps to its row and slot 2
// is not pushed down.
TEST_F(SavedGameScreens, SlotListHeaderCannotMoveTheCursor) {
    int error = 0;
    KATEGORIANAZWA = "Velkar\r\nX";
    ASSERT_TRUE(saveToSlot(1, error));
    WYSWIETLPLIKIZDANYMI();
    EXPECT_EQ(listRow(1), " <1> zapis1.dat    :Velkar  X/Ala/Bolesław/Komputer");
    EXPECT_EQ(listRow(2), " <2> zapis2.dat    :(pusty)");
}

TEST_F(SavedGameScreens, ZeroSavesNothing) {
    con.pushLine("0");
    ZAPISZDANE();
    EXPECT_TRUE(filesHere().empty());
    EXPECT_EQ(listRow(10), " Który plik zastąpić ? (1-9) 0-bez zapisu");
}

// From "35" only "3" counts. The echoed answer, a blank row and the notice follow on rows 11 to
// 13, and the save adds 300 ms of delay.
TEST_F(SavedGameScreens, OnlyTheFirstCharacterChoosesTheSlot) {
    con.pushLine("35");
    ZAPISZDANE();
    EXPECT_EQ(filesHere(), std::vector<std::string>{"zapis3.dat"});
    EXPECT_EQ(fs::file_size("zapis3.dat"), kSavedRecordSize);
    EXPECT_EQ(listRow(11), "35");
    EXPECT_EQ(listRow(12), "");
    EXPECT_EQ(listRow(13), "  Zapisuję w pliku : zapis3.dat");
    EXPECT_EQ(con.totalDelayMs(), 300u);
}

// An empty answer and one that starts with a letter each lead to one more read. No keys left over
// shows that all three lines were read.
TEST_F(SavedGameScreens, AnswerWithoutADigitAsksAgain) {
    con.pushLine("");
    con.pushLine("x1");
    con.pushLine("2");
    ZAPISZDANE();
    EXPECT_EQ(filesHere(), std::vector<std::string>{"zapis2.dat"});
    EXPECT_EQ(con.pendingKeys(), 0u);
}

// Slot 4 is overwritten with 7777 points. Slot 6, saved in between, still holds the sample game's
// 1000 after setUpSampleGame resets the live state.
TEST_F(SavedGameScreens, SavingTwiceReplacesOnlyThatSlot) {
    con.pushLine("4");
    ZAPISZDANE();
    con.pushLine("6");
    ZAPISZDANE();
    GRACZ[1].PUNKTY = 7777;
    con.pushLine("4");
    ZAPISZDANE();
    setUpSampleGame();
    int error = 0;
    ASSERT_EQ(loadFromSlot(6, error), LoadFailure::None);
    EXPECT_EQ(GRACZ[1].PUNKTY, 1000u);
    ASSERT_EQ(loadFromSlot(4, error), LoadFailure::None);
    EXPECT_EQ(GRACZ[1].PUNKTY, 7777u);
}

// A directory in place of the slot file makes the save fail. The reason fills row 10, the prompt
// returns on row 11, and the directory is left as it was.
TEST_F(SavedGameScreens, FailedSaveSaysWhyAndOffersTheSlotsAgain) {
    fs::create_directory("zapis5.dat");
    con.pushLine("5");
    con.pushLine("0");
    ZAPISZDANE();
    EXPECT_EQ(listRow(10), "  Gra nie została zapisana: w miejscu pliku jest katalog.");
    EXPECT_EQ(listRow(11), " Który plik zastąpić ? (1-9) 0-bez zapisu");
    EXPECT_EQ(filesHere(), std::vector<std::string>{"zapis5.dat"});
    EXPECT_TRUE(fs::is_directory("zapis5.dat"));

    // Another slot still works after the failure.
    con.pushLine("5");
    // Within one call the failing slot is chosen again before slot 1 succeeds. Only the two slot
    // names remain afterwards.
    con.pushLine("1");
    ZAPISZDANE();
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"zapis1.dat", "zapis5.dat"}));
}

// Unlike the save prompt, an empty answer here leaves instead of asking again. Both answers return
// false and keep the state byte for byte.
TEST_F(SavedGameScreens, EmptyLineOrZeroAtTheLoadPromptGoesBack) {
    std::memcpy(static_cast<void*>(&stateBefore), &gameState.saved, sizeof stateBefore);
    for (const char* answer : {"", "0"}) {
        SCOPED_TRACE(answer);
        con.pushLine(answer);
        EXPECT_FALSE(WCZYTAJDANE());
        EXPECT_EQ(listRow(10), " Który plik wczytać ? (1-9)");
        EXPECT_EQ(std::memcmp(&gameState.saved, &stateBefore, sizeof stateBefore), 0);
    }
}

// Slot 1 is valid, 2 is too short and 3 is full size but all zero bytes. Slot 4 does not exist, 5
// is a FIFO and 6 a directory. The name "Przed" marks a state that a wrongful load would
// overwrite.
TEST_F(SavedGameScreens, BadSlotsRestoreNothingAndThePromptComesAgain) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    std::ofstream("zapis2.dat") << "za krótki";
    {
        std::vector<char> zeros(kSavedRecordSize, 0);
        std::ofstream("zapis3.dat", std::ios::binary).write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    ASSERT_EQ(mkfifo("zapis5.dat", 0600), 0);
    fs::create_directory("zapis6.dat");
    resetGameState();
    GRACZ[1].IMIE = "Przed";
    std::memcpy(static_cast<void*>(&stateBefore), &gameState.saved, sizeof stateBefore);

    struct Case {
        const char* answer;
        const char* notice;
    };
    const Case cases[] = {
        {"4", "  Nie wczytano pliku zapis4.dat: brak pliku."},
        {"2", "  Nie wczytano pliku zapis2.dat: plik jest za krótki."},
        {"3", "  Nie wczytano pliku zapis3.dat: plik nie zawiera poprawnego zapisu gry."},
        {"5", "  Nie wczytano pliku zapis5.dat: to nie jest zwykły plik."},
        {"6", "  Nie wczytano pliku zapis6.dat: w miejscu pliku jest katalog."},
        {"x", ""},  // no slot: the list and prompt again, with no notice
        {":", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        con.pushLine(c.answer);
        con.pushLine("0");
        EXPECT_FALSE(WCZYTAJDANE());
        // A notice takes row 10 and pushes the prompt to row 11. For "x", and for ":" (which
        // follows '9' in ASCII), no slot is chosen, so the prompt stays on row 10.
        const int promptRow = *c.notice ? 11 : 10;
        if (*c.notice) {
            EXPECT_EQ(listRow(10), c.notice);
        }
        EXPECT_EQ(listRow(promptRow), " Który plik wczytać ? (1-9)");
        EXPECT_EQ(std::memcmp(&gameState.saved, &stateBefore, sizeof stateBefore), 0);
    }

    // After a refused slot a good one still loads.
    con.pushLine("3");
    con.pushLine("x");
    con.pushLine("1");
    EXPECT_TRUE(WCZYTAJDANE());
    EXPECT_EQ(GRACZ[1].IMIE.view(), "Ala");
    EXPECT_EQ(LICZBAGRACZY, 3);
    EXPECT_EQ(con.pendingKeys(), 0u);
}

// After the load the generator gives what seeding with the console tick 424242 gives, not what the
// earlier seed 1 gives.
TEST_F(SavedGameScreens, LoadSeedsTheRandomNumbersFromTheClock) {
    con.pushLine("1");
    ZAPISZDANE();
    con.setTick(424242);
    seedRandom(1);
    con.pushLine("1");
    ASSERT_TRUE(WCZYTAJDANE());
    const std::uint32_t afterLoad = randomBelow(1000000000u);
    seedRandom(424242);
    EXPECT_EQ(afterLoad, randomBelow(1000000000u));
    seedRandom(1);
    EXPECT_NE(afterLoad, randomBelow(1000000000u));
}

// EXPECT_EXIT runs the lambda in a child process. std::_Exit ends it without running destructors,
// and code 3 tells a failed setrlimit apart from a wrong outcome, which exits with 1.
TEST_F(SavedGameScreens, SaveBeyondTheFileSizeLimitFailsWithItsMessageInsteadOfEndingTheGame) {
    // The limit applies to the child only; the child reports by its exit code.
    auto saveUnderALimit = [this] {
        ignoreFileSizeLimitSignal();
        rlimit limit{};
        // Sets a per-file limit of 1 << 20 = 1048576 bytes. Writing past RLIMIT_FSIZE raises
        // SIGXFSZ, which ends the process unless the signal is ignored; if it is ignored, the
        // write fails with EFBIG instead.
        limit.rlim_cur = limit.rlim_max = 1 << 20;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
        con.pushLine("4");
        con.pushLine("0");
        ZAPISZDANE();
        const bool said = listRow(10) == "  Gra nie została zapisana: plik przekracza dozwolony rozmiar.";
        const bool clean = filesHere().empty();  // neither the slot nor its temporary file
        std::_Exit(said && clean ? 0 : 1);
    };
    EXPECT_EXIT(saveUnderALimit(), ::testing::ExitedWithCode(0), "");
}
