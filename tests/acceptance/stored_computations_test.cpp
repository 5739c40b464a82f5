// Values the game computes from other fields and keeps in the saved record, on a player's own
// action: each stays inside its bound whenever the fields it comes from are inside theirs, so a
// save made after it loads again. The construction panel stores the region's happiness each time
// its head is drawn; a settlement that becomes a nation's capital takes in the nation's people
// that no other region holds.
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "console/scripted_platform.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "shell/saved_record_check.h"
#include "tests/acceptance/packed_saves.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

constexpr INT64 kTwoTo53 = INT64{1} << 53;
double below(double bound) { return std::nextafter(bound, 0.0); }

// A six-player game of year 1100 as the program saved it: player 1, a human with 289 main
// inventions, has his capital in region 6, whose air and garbage carry that long game's weight.
class StoredComputations : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        ASSERT_TRUE(unpackSave("long-game-year-1100.dat.gz", savedGameFileName(1)));
        int error = 0;
        ASSERT_EQ(loadFromSlot(1, error), LoadFailure::None);
        ASSERT_EQ(GRACZ[1].CCK, 0);
        ASSERT_EQ(GRACZ[1].STOLICA, 6);
        I = 1;
    }

    // The panel of region NRM opened and left at once, as a human does.
    void openAndLeavePanel(WORD NRM) {
        con.pushLine("");
        BUDUJ(NRM);
        ASSERT_EQ(con.pendingKeys(), 0u);
    }

    // The game of this moment saved into slot 2 and loaded from it again.
    void expectSavedAndLoaded() {
        int error = 0;
        ASSERT_TRUE(saveToSlot(2, error)) << error;
        EXPECT_EQ(loadFromSlot(2, error), LoadFailure::None);
    }

    ScopedTempDir dir;
    ScriptedConsole con;
};

TEST_F(StoredComputations, TheLongGamesCapitalPanelLeavesASaveThatLoads) {
    openAndLeavePanel(6);
    // The region's pollution and garbage, far inside their own bounds, make it this unhappy.
    EXPECT_LT(MAPA[6].SZCZESCIE, -1e7);
    expectSavedAndLoaded();
}

// Every term of the happiness at the edge of its field's bound, both ways.
TEST_F(StoredComputations, HappinessFromFieldsAtTheirBoundsStaysWithinItsOwn) {
    struct Edge {
        const char* what;
        void (*lay)(DANEPOLA& r, DANEGRACZA& owner);
        bool unhappy;
    };
    const Edge edges[] = {
        {"air and garbage at their bounds, no landfill, no electricity, levels and ration at 0",
         [](DANEPOLA& r, DANEGRACZA& owner) {
             r.ZANPOWIETRZA = below(1e15);
             r.SMIECI = below(1e15);
             r.WYSYPISKA = 0;
             r.NWYSYPISKA = 0;
             r.ELEKTRYFIKACJA = 1;
             r.CVB = 0;
             owner.MINISTERKULTURY = 0;
             owner.MINISTERRELIGI = 0;
             owner.MEDYCYNA = 0;
             owner.RACJEDLAPODDANYCH = 0;
         },
         true},
        {"clean air, garbage far below 0, levels, medicine, ration and electricity at their bounds",
         [](DANEPOLA& r, DANEGRACZA& owner) {
             r.ZANPOWIETRZA = 0;
             r.SMIECI = -below(1e15);
             r.ELEKTRYFIKACJA = 1;
             r.CVB = below(1000);
             r.PARKI = r.WMIASTECZKA = r.UNIWERSYTETY = r.SZPITALE = r.KATEDRY = r.STADIONY = r.RYNKI = 65535;
             owner.MINISTERKULTURY = below(1e15);
             owner.MINISTERRELIGI = below(1e15);
             owner.MEDYCYNA = below(1e15);
             owner.RACJEDLAPODDANYCH = below(1);
         },
         false},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        SetUp();
        e.lay(MAPA[6], GRACZ[1]);
        ASSERT_TRUE(isSavedRecordSound(gameState.saved)) << "the fields must start inside their bounds";
        openAndLeavePanel(6);
        const double h = MAPA[6].SZCZESCIE;
        // A 500th of the air and a 76th of the garbage; a 10th and a 5th of two levels and a 32nd
        // of medicine: the terms stay within a third of the bound.
        if (e.unhappy) {
            EXPECT_LT(h, -1e13);
        } else {
            EXPECT_GT(h, 2e14);
        }
        EXPECT_LT(std::fabs(h), 1e15 / 3);
        expectSavedAndLoaded();
    }
}

// A nation without a capital settles a region of its own: the region takes in every person the
// nation counts that no other region holds, with the nation's count just inside its bound.
TEST_F(StoredComputations, ASettlementsCapitalTakesInPeopleWithinTheirBound) {
    WORD unsettled = 0;
    for (WORD k = 1; k <= GRANICASWIATA && unsettled == 0; ++k)
        if (MAPA[k].NRGRACZA == 1 && MAPA[k].OSADA == 0) unsettled = k;
    if (unsettled == 0) {
        // Give him the first unsettled region of the world.
        for (WORD k = 1; k <= GRANICASWIATA && unsettled == 0; ++k)
            if (MAPA[k].OSADA == 0 && MAPA[k].LUDNOSCREGIONU == 0) unsettled = k;
        ASSERT_NE(unsettled, 0);
        MAPA[unsettled].NRGRACZA = 1;
    }
    GRACZ[1].STOLICA = 0;
    MAPA[6].CONAPOLU = '+';
    GRACZ[1].ZLOTO = 1000;
    GRACZ[1].LUDNOSC = kTwoTo53 - 1 - 50;  // the settlers come on top
    ASSERT_TRUE(isSavedRecordSound(gameState.saved));
    con.pushLine("osa");
    openAndLeavePanel(unsettled);
    EXPECT_EQ(GRACZ[1].STOLICA, unsettled);
    EXPECT_EQ(GRACZ[1].LUDNOSC, kTwoTo53 - 1);
    INT64 held = 0;
    for (WORD k = 1; k <= GRANICASWIATA; ++k)
        if (MAPA[k].NRGRACZA == 1) held += MAPA[k].LUDNOSCREGIONU;
    EXPECT_EQ(held, GRACZ[1].LUDNOSC);
    expectSavedAndLoaded();
}

}  // namespace
