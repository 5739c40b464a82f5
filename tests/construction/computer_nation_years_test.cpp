// A computer nation's years with the real construction panel: it settles its good land and
// builds there, and nothing of it reaches the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/scripted_platform.h"
#include "construction/building_kinds.h"
#include "construction/computer_policy.h"
#include "construction/construction.h"
#include "economy/economy.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"

namespace {

std::vector<std::string> wholeScreen() {
    std::vector<std::string> rows;
    for (int y = 1; y <= 50; ++y) rows.push_back(screenText(1, y, 80));
    return rows;
}

long buildingsIn(WORD n) {
    long count = 0;
    for (const BuildingKind& k : buildingKinds()) count += MAPA[n].*k.counter;
    return count;
}

TEST(ComputerNationYears, SettlesAndBuildsOverAFewYearsWithoutOutput) {
    resetGameState();
    ScriptedConsole console(2024);
    LICZBAGRACZY = 2;
    GRANICASWIATA = 6;
    DANEGRACZA& g = GRACZ[2];
    g.IMIE = "Komputer"_cp;
    g.CCK = 3;
    g.STOLICA = 1;
    g.OBSZAR = 4;
    g.LUDNOSC = 5000;
    g.ZLOTO = 4000;
    g.WYNALAZEKGLOWNY = 70;
    g.RACJEDLAPODDANYCH = 0.2;
    for (WORD n = 1; n <= 4; ++n) {
        DANEPOLA& r = MAPA[n];
        r.NRGRACZA = 2;
        r.CONAPOLU = n == 1 ? '*' : 'd';
        r.OSADA = n == 1 ? 1 : 0;
        r.LUDNOSCREGIONU = n == 1 ? 5000 : 0;
        r.OBSZARREGIONU = 400;
        r.OBSZARBUDOWY = 300;
        r.TERENLESNY = 60;
        r.WARUNKIGLEBOWE = 260;
        r.MORZE.KOD = 2;
        for (int k = 1; k <= 12; ++k) r.BONUSY[k] = 1;
        r.ZASWEGLA = r.ZASZELAZA = 1e5;
    }
    fillScreen('.', 1);
    const std::vector<std::string> before = wholeScreen();

    for (LONGWORD year = 1; year <= 3; ++year) {
        ROK = year;
        ROKSTR = std::to_string(year);
        I = 2;
        COSIEWYDAZYLO();
        EXPECT_EQ(wholeScreen(), before) << "year " << year;
    }
    // The first good region is settled at once (its gold then goes into buildings); every
    // settled one bears its soil letter in upper case.
    EXPECT_EQ(MAPA[2].OSADA, 1);
    for (WORD n = 2; n <= 4; ++n) EXPECT_EQ(MAPA[n].CONAPOLU, MAPA[n].OSADA ? 'D' : 'd') << "region " << n;
    long built = 0;
    for (WORD n = 1; n <= 4; ++n) built += buildingsIn(n);
    EXPECT_GT(built, 3);
    EXPECT_LT(g.ZLOTO, 4000);
    EXPECT_EQ(g.STOLICA, 1);
    resetGameState();
}

}  // namespace

namespace {

// A settled region with everything a computer could want to build with.
void richRegion(WORD n) {
    DANEPOLA& r = MAPA[n];
    r.NRGRACZA = 1;
    r.CONAPOLU = '*';
    r.OSADA = 1;
    r.LUDNOSCREGIONU = 200000;
    r.OBSZARREGIONU = 2000;
    r.OBSZARBUDOWY = 1500;
    r.TERENLESNY = 300;
    r.WARUNKIGLEBOWE = 300;
    r.MORZE.KOD = 2;
    r.RZEKI.KOD = 5;
    r.ELEKTRYFIKACJA = 1;
    for (int k = 1; k <= 49; ++k) r.BONUSY[k] = 1;
    for (double DANEPOLA::*d : {&DANEPOLA::ZASROPY, &DANEPOLA::ZASGAZU, &DANEPOLA::ZASMIEDZI, &DANEPOLA::ZASWEGLA,
                                &DANEPOLA::ZASZELAZA, &DANEPOLA::ZASKAMIENIE, &DANEPOLA::ZASZLOTA,
                                &DANEPOLA::ZASSREBRA, &DANEPOLA::ZASCYNY, &DANEPOLA::ZASCYNKU, &DANEPOLA::ZASOLOWIU,
                                &DANEPOLA::ZASPLATYNY, &DANEPOLA::ZASURANU, &DANEPOLA::ZASMZZ})
        r.*d = 1e6;
}

}  // namespace

// The computer's panel draws one command per pass until its policy says KON; with money and
// land for almost anything it must still end, for every seed of the real generator. The passes
// are the panel's own (each command through the chain), counted against a limit, so that a
// panel that never ends fails here instead of hanging; then the panel itself, from the same
// seed, takes the same passes.
TEST(ComputerPanel, EndsOnARichRegionForEverySeed) {
    constexpr std::size_t kPassLimit = 100000;
    std::size_t longest = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        resetGameState();
        ScriptedConsole console(seed);
        LICZBAGRACZY = 2;
        GRANICASWIATA = 1;
        I = 1;
        GRACZ[1].CCK = 4;
        GRACZ[1].STOLICA = 1;
        GRACZ[1].OBSZAR = 1;
        GRACZ[1].LUDNOSC = 200000;
        GRACZ[1].ZLOTO = 1e9;
        GRACZ[1].WYNALAZEKGLOWNY = 289;
        richRegion(1);
        const DANEPOLA start = MAPA[1];
        const DANEGRACZA nation = GRACZ[1];
        std::size_t passes = 0;
        for (;;) {
            ++passes;
            ASSERT_LT(passes, kPassLimit) << "seed " << seed;
            const ComputerCommand& command = computerBuildCommand(1);
            if (command.endsPanel) break;
            applyConstructionCommand(1, command.chain);
        }
        longest = std::max(longest, passes);

        MAPA[1] = start;
        GRACZ[1] = nation;
        seedRandom(seed);
        startDrawLog();
        BUDUJ(1);
        std::size_t panelPasses = 0;
        for (const DrawRecord& d : takeDrawLog())
            if (d.kind == DrawRecord::Below32 && d.bound == 148) ++panelPasses;
        EXPECT_EQ(panelPasses, passes) << "seed " << seed;
    }
    RecordProperty("longest", static_cast<int>(longest));
    std::printf("longest computer panel: %zu passes\n", longest);
    resetGameState();
}
