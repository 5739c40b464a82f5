/*
 * Tests the rolling event log. appendEventLine fills COSIESTALO[1..20], counts the used lines in
 * COSIESTALOLINIA and every line ever added in NRRAPORTU, and once all twenty are used drops the
 * oldest to make room. KASUJCOSIESTALO shifts the lines up on its own, and showEventReport prints
 * the used lines and waits for Enter. Each fixture resets the game state first. The printout
 * fixture also resets the screen and opens an 80 by 50 window so its rows can be read back.
 */
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/event_report.h"
#include "shell/game_state.h"

namespace {

class EventReport : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
};

// Numbered lines make each slot's expected content follow from its position.
std::string lineNo(int n) { return "rok 1 zdarzenie " + std::to_string(n); }

}  // namespace

TEST_F(EventReport, LinesFillInOrderUntilTwenty) {
    for (int n = 1; n <= 20; ++n) appendEventLine(lineNo(n));
    EXPECT_EQ(COSIESTALOLINIA, 20);
    EXPECT_EQ(NRRAPORTU, 20u);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(COSIESTALO[k].view(), lineNo(k));
}

TEST_F(EventReport, TwentyFirstLineDropsTheFirst) {
    for (int n = 1; n <= 21; ++n) appendEventLine(lineNo(n));
    EXPECT_EQ(COSIESTALOLINIA, 20);
    EXPECT_EQ(NRRAPORTU, 21u);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(COSIESTALO[k].view(), lineNo(k + 1));
}

TEST_F(EventReport, CounterKeepsCountingWhileTheLogRolls) {
    for (int n = 1; n <= 137; ++n) appendEventLine(lineNo(n));
    EXPECT_EQ(COSIESTALOLINIA, 20);
    EXPECT_EQ(NRRAPORTU, 137u);
    // After 137 lines the log holds the last twenty, 118..137, since 137 - 19 = 118.
    EXPECT_EQ(COSIESTALO[1].view(), lineNo(118));
    EXPECT_EQ(COSIESTALO[20].view(), lineNo(137));
}

TEST_F(EventReport, AppendingStartsFromTheSavedCountersOfALoadedGame) {
    COSIESTALOLINIA = 3;
    NRRAPORTU = 40;
    // The counters are used as found, so the new line lands in slot 4 and the total goes from 40
    // to 41.
    appendEventLine("rok 9 nowy");
    EXPECT_EQ(COSIESTALOLINIA, 4);
    EXPECT_EQ(NRRAPORTU, 41u);
    EXPECT_EQ(COSIESTALO[4].view(), "rok 9 nowy");
}

TEST_F(EventReport, LongLineIsCutTo255Characters) {
    std::string longLine = "rok 12 " + std::string(300, 'x');
    appendEventLine(longLine);
    EXPECT_EQ(COSIESTALO[1].length(), 255u);
    EXPECT_EQ(COSIESTALO[1].view(), longLine.substr(0, 255));
    // A line of exactly 255 characters is kept whole.
    appendEventLine(std::string(255, 'y'));
    EXPECT_EQ(COSIESTALO[2].view(), std::string(255, 'y'));
}

TEST_F(EventReport, ScrollMovesLinesUpAndKeepsTheLast) {
    for (int k = 1; k <= 20; ++k) COSIESTALO[k] = lineNo(k);
    KASUJCOSIESTALO();
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(COSIESTALO[k].view(), lineNo(k + 1));
    // Slot 20 is not cleared, so after the shift it holds the same line as slot 19.
    EXPECT_EQ(COSIESTALO[20].view(), lineNo(20));
}

namespace {

class EventReportPrintout : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();
        setWindow(1, 1, 80, 50);
    }
    ScriptedConsole con;
};

}  // namespace

TEST_F(EventReportPrintout, ShowsTheUsedLinesThenWaitsForEnterAndDrainsKeys) {
    COSIESTALO[1] = "rok 4 Ala ustanowiono nową stolicę : Kraina"_cp;
    COSIESTALO[3] = "rok 5 gracz Ola obronił terytorium zaatakowane przez Ala"_cp;
    COSIESTALO[20] = "rok 9 ostatnia";
    con.pushLine("");
    con.pushKeys("xy");
    showEventReport();
    // Row 1 stays blank. Empty slots such as 2 and 4..19 are skipped, and each used line gets a
    // leading "> ". A blank row and the prompt follow.
    const std::vector<std::string> rows = {
        "", "> rok 4 Ala ustanowiono nową stolicę : Kraina",
        "> rok 5 gracz Ola obronił terytorium zaatakowane przez Ala", "> rok 9 ostatnia", "", " <enter>", ""};
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(con.row(1 + static_cast<int>(k)), rows[k]);
    EXPECT_EQ(con.pendingKeys(), 0u);
    // Keys left after Enter are read away, and Z holds the last of them, 'y'.
    EXPECT_EQ(Z, 'y');
}

TEST_F(EventReportPrintout, EmptyReportShowsOnlyThePrompt) {
    con.pushLine("");
    showEventReport();
    EXPECT_EQ(con.row(1), "");
    EXPECT_EQ(con.row(2), "");
    // With no lines, the prompt still follows the blank first row and a blank separator row.
    EXPECT_EQ(con.row(3), " <enter>");
    EXPECT_EQ(cursorRow(), 5);  // the Enter of the read line moves on one more row
}

TEST_F(EventReport, CounterStopsAtItsTopInsteadOfWrapping) {
    COSIESTALOLINIA = 20;
    NRRAPORTU = 0xFFFFFFFEu;  // a loaded game can hold any count
    appendEventLine(lineNo(1));
    // The count stops at the largest 32-bit value instead of going back to 0, while the new line
    // still rolls into slot 20.
    EXPECT_EQ(NRRAPORTU, 0xFFFFFFFFu);
    appendEventLine(lineNo(2));
    EXPECT_EQ(NRRAPORTU, 0xFFFFFFFFu);
    EXPECT_EQ(COSIESTALO[20].view(), lineNo(2));
}
