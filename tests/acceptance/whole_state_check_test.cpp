// The whole-game driver's checks: each invariant, broken on a small sound state, is named with
// its year, player or region and field.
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

class WholeStateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        LGK = 1;
        I = 1;
        KATEGORIA = 9;
        MAXTUR = 144;
        RUNDA = 144;
        IC = '1';
        ROK = 7;
        ROKSTR = "7";
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
        GRACZ[2].CCK = 2;
        GRANICASWIATA = 3;
        for (int k = 1; k <= 3; ++k) {
            DANEPOLA& m = MAPA[k];
            m.OBSZARREGIONU = 1500;
            for (int d = 0; d < kDescriptorKinds; ++d) {
                auto kind = static_cast<Descriptor>(d);
                setDescriptor(descriptorOf(m, kind), kind, 1);
            }
        }
        for (int p = 1; p <= 2; ++p) {
            MAPA[p].NRGRACZA = static_cast<BYTE>(p);
            MAPA[p].OSADA = 1;
            GRACZ[p].STOLICA = static_cast<WORD>(p);
        }
        appendEventLine("rok 7 Ala wyprawa odkryła nowy ląd"_cp);
    }
    ScriptedConsole console_;
};

TEST_F(WholeStateCheck, ASoundStatePasses) {
    EXPECT_EQ(wholeStateBreach(), "");
    // Gaps and the characters of empty strings past the edge carry no meaning.
    MAPA[4].gap2682[5] = 0xA5;
    MAPA[3000].NAZWAREGIONU.chars[25] = 'x';
    EXPECT_EQ(wholeStateBreach(), "");
}

TEST_F(WholeStateCheck, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* what;
        void (*breakIt)();
        const char* expected;
    };
    const Case cases[] = {
        {"a real NaN", [] { GRACZ[2].ZLOTO = std::nan(""); }, "rok 7: gracz 2 (Olek), ZLOTO = nan"},
        {"a real infinite", [] { MAPA[3].SMIECI = std::numeric_limits<double>::infinity(); }, "rok 7: region 3 of gracz 0, SMIECI = inf"},
        {"a deposit below 0", [] { MAPA[1].ZASWEGLA = -0.5; }, "rok 7: region 1 of gracz 1, ZASWEGLA = -0.5"},
        {"people below 0", [] { MAPA[2].LUDNOSCNAUKA = -1; }, "rok 7: region 2 of gracz 2, LUDNOSCNAUKA = -1"},
        {"fuel below 0", [] { GRACZ[1].PALIWO = -3; }, "rok 7: gracz 1 (Ala), PALIWO = -3"},
        {"a stock wrapped", [] { GRACZ[1].DREWNO = ~QWORD{0}; }, "rok 7: gracz 1 (Ala), DREWNO = 18446744073709551615 (wrapped below 0)"},
        {"an invention bonus NaN", [] { GRACZ[2].TWYNALAZKOW[15].BEKOLOGIA = std::nan(""); }, "rok 7: gracz 2 (Olek), TWYNALAZKOW[15].BEKOLOGIA = nan"},
        {"a world store wrapped", [] { MAGGAZ = QWORD{1} << 63; }, "rok 7: MAGGAZ = 9223372036854775808 (wrapped below 0)"},
        {"a region past the edge holding data", [] { MAPA[4].ZANPOWIETRZA = 0.5; }, "rok 7: region 4 past the edge holds data"},
        {"the last record holding data", [] { MAPA[3000].BONUSY[1] = 1; }, "rok 7: region 3000 past the edge holds data"},
        {"an owner past the players", [] { MAPA[3].NRGRACZA = 3; }, "rok 7: region 3, NRGRACZA = 3"},
        {"a capital of another", [] { GRACZ[1].STOLICA = 2; }, "rok 7: gracz 1 (Ala), STOLICA = 2 owned by 2, OSADA = 1"},
        {"a capital unsettled", [] { MAPA[2].OSADA = 0; }, "rok 7: gracz 2 (Olek), STOLICA = 2 owned by 2, OSADA = 0"},
        {"a place twice", [] { GRACZ[1].SLONIE = 1; GRACZ[2].SLONIE = 1; }, "rok 7: gracz 2 (Olek), SLONIE = 1 taken twice"},
        {"an event line of no year", [] { COSIESTALO[1] = "Ala coś zrobiła"_cp; }, "rok 7: COSIESTALO[1] = \"Ala coś zrobiła\""},
        {"an event line of a later year", [] { COSIESTALO[1] = "rok 8 Ala"; }, "rok 7: COSIESTALO[1] = \"rok 8 Ala\""},
        {"a report count behind its lines", [] { NRRAPORTU = 0; }, "rok 7: COSIESTALOLINIA = 1, NRRAPORTU = 0"},
        {"a record the load refuses", [] { GRACZ[2].CCK = 5; }, "rok 7: the saved record of this moment fails the load check"},
    };
    for (const Case& c : cases) {
        SetUp();
        c.breakIt();
        EXPECT_EQ(wholeStateBreach(), c.expected) << c.what;
    }
}

}  // namespace
