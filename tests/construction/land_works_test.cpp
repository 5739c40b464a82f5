/*
 * Tests the land works run by applyLandWork on region 2 of player 1: planting young forest (POS),
 * removing it (POS-) and clearing forest (WYP). The harbour limit lines printed by
 * applyConstructionCommand are also covered. applyLandWork returns true whenever the command is
 * one of those three exact strings, even if the work is refused, and false for anything else. Each
 * test sets up gold, land, inventions and soil, then checks the changed fields or compares raw
 * byte snapshots of the region and player for no change. It also checks the rows written in the
 * map window, the cursor row, the total pause and the tones played.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/construction_cases.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"

namespace {

constexpr int kLineRow = 10;  // where the panel's cursor stands below its prompt

// Region 2 of player 1, a human; messages go to row 10 of the map window.
class LandWorks : public ::testing::Test {
protected:
    // The window is limited to rows 1 to 34 and cleared, so expectSilent can check every row for
    // emptiness; the cursor starts at kLineRow, where messages are expected.
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        GRANICASWIATA = 3;
        MAPA[2].NRGRACZA = 1;
        MAPA[2].OSADA = 1;
        setWindow(1, 1, 80, 34);
        textBackground(1);
        textColor(7);
        clearWindow();
        gotoXY(1, kLineRow);
    }

    // Byte copies of the whole region and player records, so unchanged() catches a change to any
    // field, not only the ones a test names.
    void snapshot() {
        std::memcpy(&region_, &MAPA[2], sizeof region_);
        std::memcpy(&player_, &GRACZ[1], sizeof player_);
    }
    bool unchanged() const {
        return std::memcmp(&region_, &MAPA[2], sizeof region_) == 0 &&
               std::memcmp(&player_, &GRACZ[1], sizeof player_) == 0;
    }
    // Nothing written, no pause, no tone.
    void expectSilent() {
        for (int y = 1; y <= 34; ++y) EXPECT_EQ(con.row(y), "") << "row " << y;
        // The cursor still on kLineRow means not even a line break was written.
        EXPECT_EQ(cursorRow(), kLineRow);
        EXPECT_EQ(con.totalDelayMs(), 0u);
        EXPECT_TRUE(con.tones().empty());
    }
    // The least that lets planting succeed: 65 gold, 6 main inventions, one unit of land and soil
    // at 100.5, since 100 already counts as too poor.
    void plantable() {
        GRACZ[1].ZLOTO = 65;
        GRACZ[1].WYNALAZEKGLOWNY = 6;
        MAPA[2].OBSZARBUDOWY = 1;
        MAPA[2].WARUNKIGLEBOWE = 100.5;
    }
    // Fills slots 1 to 1000, every slot the planting and removal search; slot 1001 is outside that
    // range.
    void fillAllSlots() {
        for (int k = 1; k <= 1000; ++k) MAPA[2].MLODYLAS[k] = 3;
    }

    ScriptedConsole con;
    DANEPOLA region_;
    DANEGRACZA player_;
};

// ---- POS: planting ----

TEST_F(LandWorks, PlantingFillsTheLowestEmptySlot) {
    // Slots 1 and 3 are taken, so slot 2 is the lowest empty one; it gets age 1, and the work
    // costs all 65 gold and the one unit of land.
    plantable();
    MAPA[2].MLODYLAS[1] = 4;
    MAPA[2].MLODYLAS[3] = 2;
    MAPA[2].LUDNOSCROLNICTWO = 8;
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_EQ(MAPA[2].MLODYLAS[2], 1);
    EXPECT_EQ(MAPA[2].MLODYLAS[1], 4);
    EXPECT_EQ(MAPA[2].MLODYLAS[3], 2);
    EXPECT_EQ(MAPA[2].MLODYLAS[4], 0);
    EXPECT_EQ(GRACZ[1].ZLOTO, 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 0);
    EXPECT_EQ(MAPA[2].LUDNOSCROLNICTWO, 8);
    EXPECT_EQ(con.row(kLineRow), " Posadzono las !!!");
    EXPECT_EQ(cursorRow(), kLineRow + 1);
    EXPECT_EQ(con.totalDelayMs(), 0u);
}

// Each case is short by the smallest step (64.99 gold, no land, 5 inventions); the command still
// counts as handled, yet nothing changes and nothing is printed.
TEST_F(LandWorks, PlantingRefusedSilentlyShortOfGoldLandOrInventions) {
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        plantable();
        if (which == 0) GRACZ[1].ZLOTO = 64.99;
        if (which == 1) MAPA[2].OBSZARBUDOWY = 0;
        if (which == 2) GRACZ[1].WYNALAZEKGLOWNY = 5;
        snapshot();
        EXPECT_TRUE(applyLandWork(2, "POS"));
        EXPECT_TRUE(unchanged());
        expectSilent();
    }
}

// Soil exactly 100 counts as poor; with sound on, the warning's pause grows from 167 ms to 212 ms
// and comes with tones.
TEST_F(LandWorks, PlantingOnPoorSoilWarnsWithAPauseAndTwoTones) {
    plantable();
    MAPA[2].WARUNKIGLEBOWE = 100;
    DZWIEK = 1;
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow), " Warunki klimatyczne zbyt niekorzystne !");
    EXPECT_EQ(con.row(kLineRow + 1), "");
    const std::vector<ToneEvent> tones = {{167, 40, true}, {192, 75, true}, {212, 0, false}};
    EXPECT_EQ(con.tones(), tones);
    EXPECT_EQ(con.totalDelayMs(), 212u);
}

TEST_F(LandWorks, PlantingOnPoorSoilWithSoundOffOnlyPauses) {
    plantable();
    MAPA[2].WARUNKIGLEBOWE = 100;
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_EQ(con.row(kLineRow), " Warunki klimatyczne zbyt niekorzystne !");
    EXPECT_TRUE(con.tones().empty());
    EXPECT_EQ(con.totalDelayMs(), 167u);
}

// Good soil but no free slot: a different message and a 200 ms pause, with no tones.
TEST_F(LandWorks, PlantingWithEverySlotFull) {
    plantable();
    MAPA[2].WARUNKIGLEBOWE = 300;
    fillAllSlots();
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow), " Nie można posadzić więcej lasu...");
    EXPECT_EQ(con.totalDelayMs(), 200u);
    EXPECT_TRUE(con.tones().empty());
}

// Poor soil and no free slot print both lines, one under the other, and the pauses add up: 167 +
// 200 = 367 ms.
TEST_F(LandWorks, PlantingWithEverySlotFullOnPoorSoilShowsBothLines) {
    plantable();
    MAPA[2].WARUNKIGLEBOWE = 20;
    fillAllSlots();
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_EQ(con.row(kLineRow), " Warunki klimatyczne zbyt niekorzystne !");
    EXPECT_EQ(con.row(kLineRow + 1), " Nie można posadzić więcej lasu...");
    EXPECT_EQ(con.totalDelayMs(), 367u);
}

// With CCK set to 3, the test expects every path below to write nothing, pause for nothing and
// play nothing, whether refused or successful.
TEST_F(LandWorks, ComputerIsRefusedWithoutAnyOutput) {
    GRACZ[1].CCK = 3;
    DZWIEK = 1;
    plantable();
    MAPA[2].WARUNKIGLEBOWE = 20;
    fillAllSlots();
    EXPECT_TRUE(applyLandWork(2, "POS"));
    // No shipyard or port slot is open here, which prints a limit line for the human player, but
    // nothing for this one.
    applyConstructionCommand(2, "STO");
    applyConstructionCommand(2, "POR");
    // Reopening slot 7 with soil above 100 lets planting succeed, and slot 7 is then the lowest
    // empty slot.
    MAPA[2].MLODYLAS[7] = 0;
    MAPA[2].WARUNKIGLEBOWE = 101;
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_EQ(MAPA[2].MLODYLAS[7], 1);
    // With every slot empty, removal finds nothing, a case that prints a message for the human
    // player.
    for (int k = 1; k <= 1000; ++k) MAPA[2].MLODYLAS[k] = 0;
    EXPECT_TRUE(applyLandWork(2, "POS-"));
    expectSilent();
}

// ---- POS-: removing ----

struct RemovalCase {
    const char* name;
    std::vector<std::pair<int, WORD>> forests;  // slot, age
    int removed;
};

class YoungForestRemoval : public LandWorks, public ::testing::WithParamInterface<RemovalCase> {};

// The cases show the rule: the oldest young forest goes, and of equal ages the one in the lowest
// slot; for example ages 3 then 5 remove slot 2.
TEST_P(YoungForestRemoval, RemovesTheSlotTheRuleChooses) {
    const RemovalCase& c = GetParam();
    for (auto [slot, age] : c.forests) MAPA[2].MLODYLAS[slot] = age;
    MAPA[2].OBSZARBUDOWY = 5;
    GRACZ[1].ZLOTO = 3;
    EXPECT_TRUE(applyLandWork(2, "POS-"));
    for (auto [slot, age] : c.forests) EXPECT_EQ(MAPA[2].MLODYLAS[slot], slot == c.removed ? 0 : age) << slot;
    // Removal gives back one unit of land (5 to 6), costs no gold, and pauses 100 ms.
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 6);
    EXPECT_EQ(GRACZ[1].ZLOTO, 3);
    EXPECT_EQ(con.row(kLineRow), " 1 pole : Młody las - zlikwidowano...");
    EXPECT_EQ(con.totalDelayMs(), 100u);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, YoungForestRemoval,
    ::testing::Values(RemovalCase{"YoungerFirstTakesTheSecond", {{1, 3}, {2, 5}}, 2},
                      RemovalCase{"OlderFirstTakesTheFirst", {{1, 5}, {2, 3}}, 1},
                      RemovalCase{"RisingAgesTakeTheLast", {{1, 1}, {2, 2}, {3, 3}}, 3},
                      RemovalCase{"GapsBetween", {{2, 4}, {4, 2}}, 2},
                      RemovalCase{"EqualAgesTakeTheFirst", {{5, 2}, {6, 2}}, 5},
                      RemovalCase{"OnlyTheLastSlot", {{1000, 7}}, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 1001 lies outside the searched slots 1 to 1000, so it counts as no young forest; nothing
// changes and the message pauses 150 ms.
TEST_F(LandWorks, RemovalWithoutYoungForest) {
    MAPA[2].OBSZARBUDOWY = 5;
    MAPA[2].MLODYLAS[1001] = 4;  // never planted, never removed
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "POS-"));
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow), " Nie ma młodego lasu do likwidacji...");
    EXPECT_EQ(con.totalDelayMs(), 150u);
}

// Land given back by removal or by clearing stays at 65535 instead of wrapping round.
TEST_F(LandWorks, LandGivenBackStopsAt65535) {
    MAPA[2].OBSZARBUDOWY = 65535;
    MAPA[2].MLODYLAS[1] = 1;
    EXPECT_TRUE(applyLandWork(2, "POS-"));
    EXPECT_EQ(MAPA[2].MLODYLAS[1], 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 65535);

    MAPA[2].TERENLESNY = 1;
    GRACZ[1].ZLOTO = 10;
    EXPECT_TRUE(applyLandWork(2, "WYP"));
    EXPECT_EQ(MAPA[2].TERENLESNY, 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 65535);
}

// ---- WYP: clearing ----

TEST_F(LandWorks, ClearingTurnsForestIntoLandAndWood) {
    MAPA[2].TERENLESNY = 1;
    MAPA[2].OBSZARBUDOWY = 2;
    GRACZ[1].ZLOTO = 10;
    GRACZ[1].DREWNO = 6;
    EXPECT_TRUE(applyLandWork(2, "WYP"));
    EXPECT_EQ(MAPA[2].TERENLESNY, 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 3);
    EXPECT_EQ(GRACZ[1].ZLOTO, 0);
    EXPECT_EQ(GRACZ[1].DREWNO, 10u);
    EXPECT_EQ(con.row(kLineRow), " Wykarczowano 1 las...");
    EXPECT_EQ(con.totalDelayMs(), 0u);
}

// Without forest, or with 9.99 gold, clearing is refused silently; "WYP-" is not a land work, so
// it returns false.
TEST_F(LandWorks, ClearingRefusedSilentlyWithoutForestOrGold) {
    GRACZ[1].ZLOTO = 1000;
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "WYP"));
    EXPECT_TRUE(unchanged());
    MAPA[2].TERENLESNY = 5;
    GRACZ[1].ZLOTO = 9.99;
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "WYP"));
    EXPECT_TRUE(unchanged());
    expectSilent();
    EXPECT_FALSE(applyLandWork(2, "WYP-"));
}

// ---- The harbours' limit lines ----

TEST_F(LandWorks, SecondShipyardMeetsTheLimitLineAndDemolitionReopensTheSlot) {
    GRACZ[1].ZLOTO = 300;
    GRACZ[1].WYNALAZEKGLOWNY = 6;
    MAPA[2].OBSZARBUDOWY = 4;
    MAPA[2].MAXSTOCZNIE = 1;
    applyConstructionCommand(2, "STO");
    EXPECT_EQ(MAPA[2].STOCZNIE, 1);
    EXPECT_EQ(MAPA[2].MAXSTOCZNIE, 0);
    EXPECT_EQ(con.row(kLineRow), " Zbudowano nową stocznie !!!");  // the last slot: no limit line
    EXPECT_EQ(con.row(kLineRow + 1), "");

    snapshot();
    applyConstructionCommand(2, "STO");
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow + 1), "");
    // The limit line begins with a line break, so from the cursor on row 11 it lands on row 12 in
    // colour 15, and it pauses 225 ms.
    EXPECT_EQ(screenText(1, kLineRow + 2, 80), "  Maksymalna ilosc stoczni w tym regionie...");
    EXPECT_EQ(foregroundAt(3, kLineRow + 2), 15);
    EXPECT_EQ(con.totalDelayMs(), 225u);
    // Text written after the limit line starts on row 13 in colour 7, so the colour is restored
    // afterwards.
    write("x");
    EXPECT_EQ(foregroundAt(1, kLineRow + 3), 7);

    applyConstructionCommand(2, "STO-");
    EXPECT_EQ(MAPA[2].STOCZNIE, 0);
    EXPECT_EQ(MAPA[2].MAXSTOCZNIE, 1);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 4);
    EXPECT_EQ(con.row(kLineRow + 3), "x  1 Stocznia zlikwidowana...");
}

// With no port slot left, the limit line shows even though gold is short too; its leading line
// break leaves row 10 empty and puts it on row 11.
TEST_F(LandWorks, PortWithNoSlotLeftShowsItsLimitLineWhateverElseFails) {
    GRACZ[1].ZLOTO = 0;  // short of gold as well
    MAPA[2].MAXPORTY = 0;
    snapshot();
    applyConstructionCommand(2, "POR");
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow), "");
    EXPECT_EQ(screenText(1, kLineRow + 1, 80), "  Maksymalna ilość portów w tym regionie...");
    EXPECT_EQ(foregroundAt(3, kLineRow + 1), 15);
    EXPECT_EQ(con.totalDelayMs(), 225u);
}

// With a slot still open, a refused port or shipyard prints nothing and changes nothing.
TEST_F(LandWorks, HarbourRefusedWithASlotOpenIsSilent) {
    MAPA[2].MAXPORTY = 1;
    MAPA[2].MAXSTOCZNIE = 1;
    GRACZ[1].ZLOTO = 100;
    GRACZ[1].WYNALAZEKGLOWNY = 6;
    MAPA[2].OBSZARBUDOWY = 5;
    snapshot();
    applyConstructionCommand(2, "POR");
    applyConstructionCommand(2, "STO");
    EXPECT_TRUE(unchanged());
    expectSilent();
}

// Only the exact upper-case strings "POS", "POS-" and "WYP" are land works; case changes, spaces,
// extra characters and other commands return false and leave the state untouched.
TEST_F(LandWorks, OtherCommandsAreNotLandWorks) {
    GRACZ[1].ZLOTO = 1000;
    GRACZ[1].WYNALAZEKGLOWNY = 200;
    MAPA[2].TERENLESNY = 5;
    MAPA[2].MLODYLAS[1] = 2;
    snapshot();
    for (const char* command : {"pos", "POS+", " POS", "POSX", "PO", "POS--", "WYP-", "wyp", "FAR", "STO", "KON", ""})
        EXPECT_FALSE(applyLandWork(2, command)) << command;
    EXPECT_TRUE(unchanged());
}

}  // namespace
