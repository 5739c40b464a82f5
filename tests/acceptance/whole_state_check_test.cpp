// The whole-game driver's checks: each invariant, broken on a small sound state, is named with
// its year, player or region and field where play sees it, and as the load check's refusal where
// only the record's rules see it.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "console/scripted_platform.h"
#include "shell/event_report.h"
#include "shell/game_state.h"
#include "tests/acceptance/whole_game.h"
#include "world/region_descriptors.h"

namespace {

// Builds a small sound state: two players, each owning, settling and holding as capital the region
// of its own number, with a third region unowned inside the world edge.
class WholeStateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing every global first matters because the case loop calls SetUp again after each
        // break; without it one case's broken field would leak into the next.
        resetGameState();
        LICZBAGRACZY = 2;
        LGK = 1;
        I = 1;
        KATEGORIA = 9;
        KATEGORIANAZWA = "Velkar Świata"_cp;
        MAXTUR = 144;
        RUNDA = 144;
        IC = '1';
        ROK = 7;
        ROKSTR = "7";
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
        GRACZ[2].CCK = 2;
        // Regions 1 to 3 lie inside the edge; from region 4 on they lie past it, where the cases
        // show a region may hold no data.
        GRANICASWIATA = 3;
        // Every descriptor of each region inside the edge gets the value 1, so no region starts
        // with an empty or out-of-range descriptor.
        for (int k = 1; k <= 3; ++k) {
            DANEPOLA& m = MAPA[k];
            m.OBSZARREGIONU = 1500;
            for (int d = 0; d < kDescriptorKinds; ++d) {
                auto kind = static_cast<Descriptor>(d);
                setDescriptor(descriptorOf(m, kind), kind, 1);
            }
        }
        // OBSZAR 1 matches the one region each player owns; the region-count cases break exactly
        // this match.
        for (int p = 1; p <= 2; ++p) {
            MAPA[p].NRGRACZA = static_cast<BYTE>(p);
            MAPA[p].OSADA = 1;
            GRACZ[p].STOLICA = static_cast<WORD>(p);
            GRACZ[p].LUDNOSC = 150;
            GRACZ[p].OBSZAR = 1;
        }
        // The line opens with "rok 7", matching ROK; the cases show a line with no year or a later
        // year is refused.
        appendEventLine("rok 7 Ala wyprawa odkryła nowy ląd"_cp);
    }
    ScriptedConsole console_;
};

TEST_F(WholeStateCheck, ASoundStatePasses) {
    // An empty string means no breach; the whole check and the check play sees both have to pass.
    EXPECT_EQ(wholeStateBreach(), "");
    EXPECT_EQ(playStateBreach(), "");
    // Gaps and the characters of empty strings past the edge carry no meaning.
    MAPA[4].gap2682[5] = 0xA5;
    // Region 3000 is the last record, and its name is empty, so a stray character beyond the
    // name's length is still ignored.
    MAPA[3000].NAZWAREGIONU.chars[25] = 'x';
    EXPECT_EQ(wholeStateBreach(), "");
}

TEST_F(WholeStateCheck, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* what;
        void (*breakIt)();
        const char* expected;
        bool playSeesIt;  // else only the load check's rules refuse it
    };
    // A refusal names only the year, not the field, since only the record's rules detect it.
    const char* const refused = "rok 7: the saved record of this moment fails the load check";
    const Case cases[] = {
        {"a real NaN", [] { GRACZ[2].ZLOTO = std::nan(""); }, "rok 7: gracz 2 (Olek), ZLOTO = nan", true},
        {"a real infinite", [] { MAPA[3].SMIECI = std::numeric_limits<double>::infinity(); }, "rok 7: region 3 of gracz 0, SMIECI = inf", true},
        {"people below 0", [] { MAPA[2].LUDNOSCNAUKA = -1; }, "rok 7: region 2 of gracz 2, LUDNOSCNAUKA = -1", true},
        {"fuel below 0", [] { GRACZ[1].PALIWO = -3; }, "rok 7: gracz 1 (Ala), PALIWO = -3", true},
        {"a stock wrapped", [] { GRACZ[1].DREWNO = ~QWORD{0}; }, "rok 7: gracz 1 (Ala), DREWNO = 18446744073709551615 (wrapped below 0)", true},
        {"an invention bonus NaN", [] { GRACZ[2].TWYNALAZKOW[15].BEKOLOGIA = std::nan(""); }, "rok 7: gracz 2 (Olek), TWYNALAZKOW[15].BEKOLOGIA = nan", true},
        {"a world store wrapped", [] { MAGGAZ = QWORD{1} << 63; }, "rok 7: MAGGAZ = 9223372036854775808 (wrapped below 0)", true},
        {"a NaN in a region past the edge", [] { MAPA[4].SMIECI = std::nan(""); }, "rok 7: region 4 of gracz 0, SMIECI = nan", true},
        {"a deposit below 0", [] { MAPA[1].ZASWEGLA = -0.5; }, refused, false},
        {"a count past its bound", [] { GRACZ[1].DREWNO = QWORD{1} << 53; }, refused, false},
        {"a region past the edge holding data", [] { MAPA[4].ZANPOWIETRZA = 0.5; }, refused, false},
        {"the last record holding data", [] { MAPA[3000].BONUSY[1] = 1; }, refused, false},
        {"an owner past the players", [] { MAPA[3].NRGRACZA = 3; GRACZ[3].OBSZAR = 1; }, refused, false},
        {"a count of regions held apart from the regions owned", [] { GRACZ[2].OBSZAR = 2; },
         "rok 7: gracz 2 (Olek) owns 1 regions, OBSZAR = 2", false},
        {"a region past the players owned and not counted", [] { MAPA[3].NRGRACZA = 3; },
         "rok 7: gracz 3 () owns 1 regions, OBSZAR = 0", false},
        {"a capital of another", [] { GRACZ[1].STOLICA = 2; }, refused, false},
        {"a capital unsettled", [] { MAPA[2].OSADA = 0; }, refused, false},
        {"a place twice", [] { GRACZ[1].SLONIE = 1; GRACZ[2].SLONIE = 1; }, refused, false},
        {"an event line of no year", [] { COSIESTALO[1] = "Ala coś zrobiła"_cp; }, refused, false},
        {"an event line of a later year", [] { COSIESTALO[1] = "rok 8 Ala"; }, refused, false},
        {"a report count behind its lines", [] { NRRAPORTU = 0; }, refused, false},
        {"a live nation without people", [] { GRACZ[2].LUDNOSC = 0; }, refused, false},
        {"a record the load refuses", [] { GRACZ[2].CCK = 5; }, refused, false},
    };
    // wholeStateBreach has to report every case, while playStateBreach reports only those marked
    // playSeesIt and stays empty otherwise.
    for (const Case& c : cases) {
        // SetUp is called by hand because every case runs inside one test; it rebuilds the sound
        // state so each case breaks exactly one thing.
        SetUp();
        c.breakIt();
        EXPECT_EQ(wholeStateBreach(), c.expected) << c.what;
        EXPECT_EQ(playStateBreach(), c.playSeesIt ? c.expected : "") << c.what;
    }
}

}  // namespace
