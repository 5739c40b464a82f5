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
        EXPECT_EQ(cursorRow(), kLineRow);
        EXPECT_EQ(con.totalDelayMs(), 0u);
        EXPECT_TRUE(con.tones().empty());
    }
    void plantable() {
        GRACZ[1].ZLOTO = 65;
        GRACZ[1].WYNALAZEKGLOWNY = 6;
        MAPA[2].OBSZARBUDOWY = 1;
        MAPA[2].WARUNKIGLEBOWE = 100.5;
    }
    void fillAllSlots() {
        for (int k = 1; k <= 1000; ++k) MAPA[2].MLODYLAS[k] = 3;
    }

    ScriptedConsole con;
    DANEPOLA region_;
    DANEGRACZA player_;
};

// ---- POS: planting ----

TEST_F(LandWorks, PlantingFillsTheLowestEmptySlot) {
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

TEST_F(LandWorks, PlantingWithEverySlotFullOnPoorSoilShowsBothLines) {
    plantable();
    MAPA[2].WARUNKIGLEBOWE = 20;
    fillAllSlots();
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_EQ(con.row(kLineRow), " Warunki klimatyczne zbyt niekorzystne !");
    EXPECT_EQ(con.row(kLineRow + 1), " Nie można posadzić więcej lasu...");
    EXPECT_EQ(con.totalDelayMs(), 367u);
}

TEST_F(LandWorks, ComputerIsRefusedWithoutAnyOutput) {
    GRACZ[1].CCK = 3;
    DZWIEK = 1;
    plantable();
    MAPA[2].WARUNKIGLEBOWE = 20;
    fillAllSlots();
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_TRUE(applyLandWork(2, "STO"));
    MAPA[2].MLODYLAS[7] = 0;
    MAPA[2].WARUNKIGLEBOWE = 101;
    EXPECT_TRUE(applyLandWork(2, "POS"));
    EXPECT_EQ(MAPA[2].MLODYLAS[7], 1);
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

TEST_P(YoungForestRemoval, RemovesTheSlotTheRuleChooses) {
    const RemovalCase& c = GetParam();
    for (auto [slot, age] : c.forests) MAPA[2].MLODYLAS[slot] = age;
    MAPA[2].OBSZARBUDOWY = 5;
    GRACZ[1].ZLOTO = 3;
    EXPECT_TRUE(applyLandWork(2, "POS-"));
    for (auto [slot, age] : c.forests) EXPECT_EQ(MAPA[2].MLODYLAS[slot], slot == c.removed ? 0 : age) << slot;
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

TEST_F(LandWorks, RemovalWithoutYoungForest) {
    MAPA[2].OBSZARBUDOWY = 5;
    MAPA[2].MLODYLAS[1001] = 4;  // never planted, never removed
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "POS-"));
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow), " Nie ma młodego lasu do likwidacji...");
    EXPECT_EQ(con.totalDelayMs(), 150u);
}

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

    MAPA[2].FARMY = 1;
    MAPA[2].OBSZARBUDOWY = 65534;
    EXPECT_TRUE(applyLandWork(2, "FAR-"));
    EXPECT_EQ(MAPA[2].FARMY, 0);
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

// ---- Farm, totem, sawmill, farmstead, shipyard, port ----

struct KindCase {
    const char* key;
    WORD DANEPOLA::*counter;
    double gold;
    WORD land;
    int inventionsAbove;  // -1: none
    INT64 agriculture, industry, religion, administration;
    const char* built;
    const char* demolished;
};

const KindCase kKindCases[] = {
    {"FAR", &DANEPOLA::FARMY, 30, 2, 15, 10, 0, 0, 0, " Zbudowano nową farmę !!!", "  1 Farma zlikwidowana..."},
    {"TOT", &DANEPOLA::TOTEMY, 5, 0, -1, 0, 0, 1, 0, " Zbudowano nowy Totem !!!", "  1 Totem zlikwidowany..."},
    {"TAR", &DANEPOLA::TARTAKI, 50, 1, 5, 0, 20, 0, 0, " Zbudowano nowy tartak !!!", "  1 tartak zlikwidowany..."},
    {"GOS", &DANEPOLA::GOSPODARSTWA, 20, 1, 10, 5, 0, 0, 0, " Zbudowano nowe gospodarstwo !!!",
     "  1 gospodarstwo zlikwidowano..."},
    {"STO", &DANEPOLA::STOCZNIE, 150, 2, 5, 0, 300, 0, 0, " Zbudowano nową stocznie !!!",
     "  1 Stocznia zlikwidowana..."},
    {"POR", &DANEPOLA::PORTY, 110, 2, 5, 0, 100, 0, 20, " Zbudowano nowy port !!!", "  1 Port zlikwidowany..."},
};

class LandKind : public LandWorks, public ::testing::WithParamInterface<KindCase> {
protected:
    // Just enough of everything, a slot for the harbours, and some jobs already there.
    void justEnough() {
        const KindCase& c = GetParam();
        GRACZ[1].ZLOTO = c.gold;
        GRACZ[1].WYNALAZEKGLOWNY = static_cast<WORD>(c.inventionsAbove + 1);
        MAPA[2].OBSZARBUDOWY = c.land > 0 ? c.land : 9;
        MAPA[2].MAXSTOCZNIE = 2;
        MAPA[2].MAXPORTY = 2;
        MAPA[2].LUDNOSCROLNICTWO = 1000;
        MAPA[2].LUDNOSCPRZEMYSL = 1000;
        MAPA[2].LUDNOSCRELIGIA = 1000;
        MAPA[2].LUDNOSCBIUROKRACJA = 1000;
    }
    void expectRefused() {
        snapshot();
        EXPECT_TRUE(applyLandWork(2, GetParam().key));
        EXPECT_TRUE(unchanged());
        expectSilent();
    }
    std::string demolishKey() const { return std::string(GetParam().key) + "-"; }
};

TEST_P(LandKind, BuildThenDemolishRestoresAllButTheGold) {
    const KindCase& c = GetParam();
    justEnough();
    MAPA[2].*c.counter = 4;
    const bool shipyard = c.counter == &DANEPOLA::STOCZNIE, port = c.counter == &DANEPOLA::PORTY;
    EXPECT_TRUE(applyLandWork(2, c.key));
    EXPECT_EQ(MAPA[2].*c.counter, 5);
    EXPECT_EQ(GRACZ[1].ZLOTO, 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, c.land > 0 ? 0 : 9);
    EXPECT_EQ(MAPA[2].LUDNOSCROLNICTWO, 1000 + c.agriculture);
    EXPECT_EQ(MAPA[2].LUDNOSCPRZEMYSL, 1000 + c.industry);
    EXPECT_EQ(MAPA[2].LUDNOSCRELIGIA, 1000 + c.religion);
    EXPECT_EQ(MAPA[2].LUDNOSCBIUROKRACJA, 1000 + c.administration);
    EXPECT_EQ(MAPA[2].MAXSTOCZNIE, shipyard ? 1 : 2);
    EXPECT_EQ(MAPA[2].MAXPORTY, port ? 1 : 2);
    EXPECT_EQ(con.row(kLineRow), c.built);

    EXPECT_TRUE(applyLandWork(2, demolishKey()));
    EXPECT_EQ(MAPA[2].*c.counter, 4);
    EXPECT_EQ(GRACZ[1].ZLOTO, 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, c.land > 0 ? c.land : 9);
    EXPECT_EQ(MAPA[2].LUDNOSCROLNICTWO, 1000);
    EXPECT_EQ(MAPA[2].LUDNOSCPRZEMYSL, 1000);
    EXPECT_EQ(MAPA[2].LUDNOSCRELIGIA, 1000);
    EXPECT_EQ(MAPA[2].LUDNOSCBIUROKRACJA, 1000);
    EXPECT_EQ(MAPA[2].MAXSTOCZNIE, 2);
    EXPECT_EQ(MAPA[2].MAXPORTY, 2);
    EXPECT_EQ(con.row(kLineRow + 1), c.demolished);
    EXPECT_EQ(con.totalDelayMs(), 0u);
}

TEST_P(LandKind, RefusedShortOfGold) {
    justEnough();
    GRACZ[1].ZLOTO -= 0.01;
    expectRefused();
}

TEST_P(LandKind, RefusedShortOfLand) {
    justEnough();
    if (GetParam().land == 0) {
        MAPA[2].OBSZARBUDOWY = 0;
        EXPECT_TRUE(applyLandWork(2, GetParam().key));
        EXPECT_EQ(MAPA[2].*GetParam().counter, 1);  // no land needed
        return;
    }
    --MAPA[2].OBSZARBUDOWY;
    expectRefused();
}

TEST_P(LandKind, RefusedAtItsInventionBound) {
    justEnough();
    if (GetParam().inventionsAbove < 0) {
        GRACZ[1].WYNALAZEKGLOWNY = 0;
        EXPECT_TRUE(applyLandWork(2, GetParam().key));
        EXPECT_EQ(MAPA[2].*GetParam().counter, 1);  // no invention needed
        return;
    }
    --GRACZ[1].WYNALAZEKGLOWNY;
    expectRefused();
}

TEST_P(LandKind, RefusedWithTheCounterFull) {
    justEnough();
    MAPA[2].*GetParam().counter = 65535;
    expectRefused();
}

TEST_P(LandKind, DemolishingNothingDoesNothing) {
    justEnough();
    snapshot();
    EXPECT_TRUE(applyLandWork(2, demolishKey()));
    EXPECT_TRUE(unchanged());
    expectSilent();
}

TEST_P(LandKind, ComputerBuildsAndDemolishesSilently) {
    justEnough();
    GRACZ[1].CCK = 1;
    EXPECT_TRUE(applyLandWork(2, GetParam().key));
    EXPECT_EQ(MAPA[2].*GetParam().counter, 1);
    EXPECT_TRUE(applyLandWork(2, demolishKey()));
    EXPECT_EQ(MAPA[2].*GetParam().counter, 0);
    expectSilent();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LandKind, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.key); });

// ---- The harbours' limit lines ----

TEST_F(LandWorks, SecondShipyardMeetsTheLimitLineAndDemolitionReopensTheSlot) {
    GRACZ[1].ZLOTO = 300;
    GRACZ[1].WYNALAZEKGLOWNY = 6;
    MAPA[2].OBSZARBUDOWY = 4;
    MAPA[2].MAXSTOCZNIE = 1;
    EXPECT_TRUE(applyLandWork(2, "STO"));
    EXPECT_EQ(MAPA[2].STOCZNIE, 1);
    EXPECT_EQ(MAPA[2].MAXSTOCZNIE, 0);
    EXPECT_EQ(con.row(kLineRow), " Zbudowano nową stocznie !!!");  // the last slot: no limit line
    EXPECT_EQ(con.row(kLineRow + 1), "");

    snapshot();
    EXPECT_TRUE(applyLandWork(2, "STO"));
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow + 1), "");
    EXPECT_EQ(screenText(1, kLineRow + 2, 80), "  Maksymalna ilosc stoczni w tym regionie...");
    EXPECT_EQ(foregroundAt(3, kLineRow + 2), 15);
    EXPECT_EQ(con.totalDelayMs(), 225u);
    write("x");
    EXPECT_EQ(foregroundAt(1, kLineRow + 3), 7);

    EXPECT_TRUE(applyLandWork(2, "STO-"));
    EXPECT_EQ(MAPA[2].STOCZNIE, 0);
    EXPECT_EQ(MAPA[2].MAXSTOCZNIE, 1);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 4);
    EXPECT_EQ(con.row(kLineRow + 3), "x  1 Stocznia zlikwidowana...");
}

TEST_F(LandWorks, PortWithNoSlotLeftShowsItsLimitLineWhateverElseFails) {
    GRACZ[1].ZLOTO = 0;  // short of gold as well
    MAPA[2].MAXPORTY = 0;
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "POR"));
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(con.row(kLineRow), "");
    EXPECT_EQ(screenText(1, kLineRow + 1, 80), "  Maksymalna ilość portów w tym regionie...");
    EXPECT_EQ(foregroundAt(3, kLineRow + 1), 15);
    EXPECT_EQ(con.totalDelayMs(), 225u);
}

TEST_F(LandWorks, HarbourRefusedWithASlotOpenIsSilent) {
    MAPA[2].MAXPORTY = 1;
    MAPA[2].MAXSTOCZNIE = 1;
    GRACZ[1].ZLOTO = 100;
    GRACZ[1].WYNALAZEKGLOWNY = 6;
    MAPA[2].OBSZARBUDOWY = 5;
    snapshot();
    EXPECT_TRUE(applyLandWork(2, "POR"));
    EXPECT_TRUE(applyLandWork(2, "STO"));
    EXPECT_TRUE(unchanged());
    expectSilent();
}

TEST_F(LandWorks, OtherCommandsAreNotLandWorks) {
    GRACZ[1].ZLOTO = 1000;
    GRACZ[1].WYNALAZEKGLOWNY = 200;
    MAPA[2].FARMY = 1;
    snapshot();
    for (const char* command : {"far", "FAR+", " FAR", "FARM", "FA", "FAR--", "SPI", "KON", "POSX", ""})
        EXPECT_FALSE(applyLandWork(2, command)) << command;
    EXPECT_TRUE(unchanged());
}

}  // namespace
