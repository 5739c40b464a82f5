// The same seed gives the same game, byte for byte: whole games and full-world years end in
// saved records whose hashes were taken from a build without any of the speed-ups (world-wide
// sums kept per walk, water sums remembered, the load without a second copy). A change of rule
// or of the order of draws shows here as well as in the tests of the rule itself; so does a change
// of the invention catalogue's values, which the computers buy from (the long game reaches them),
// of the roster the quiz draws from, or of the seed the driver starts the clock from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "shell/game_state.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"
#include "world/region_creation.h"

namespace {

std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string gameHash(const WholeGameOptions& o) {
    ScopedTempDir dir;
    WholeGameFigures f = playWholeGame(o);
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(f.breach, "");
    return hex(savedRecordHash());
}

TEST(GameFingerprint, ShortGameOfOneHumanAndFiveComputers) {
    EXPECT_EQ(gameHash({.withHuman = true, .rounds = 6, .continuationYears = 4, .checkpointEvery = 0,
                        .checks = false}),
              "ddc3da0f9ce9c160");
}

TEST(GameFingerprint, ShortGameOfSixComputers) {
    EXPECT_EQ(gameHash({.withHuman = false, .rounds = 12, .continuationYears = 8, .checkpointEvery = 0,
                        .checks = false}),
              "0b8c3fbf1c490264");
}

TEST(GameFingerprint, SixComputersThirtyRoundsWithChecks) {
    EXPECT_EQ(gameHash({.withHuman = false, .rounds = 30, .continuationYears = 0, .checkpointEvery = 20}),
              "2ba27220da6a667a");
}

TEST(GameFingerprint, SixComputers60Rounds) {
    EXPECT_EQ(gameHash({.withHuman = false, .rounds = 60, .continuationYears = 0, .checkpointEvery = 0,
                        .checks = false}),
              "a92d95017b7b9138");
}

TEST(GameFingerprintLong, SixComputers144Rounds) {
    if (std::getenv("ZT_LONGGAME") == nullptr) GTEST_SKIP() << "the long form runs by make longgame";
    EXPECT_EQ(gameHash({.withHuman = false, .rounds = 144, .continuationYears = 0, .checkpointEvery = 0,
                        .checks = false}),
              "bd0d327f6bf69099");
}

constexpr int kRegions = 2719;

// A full world shared by six computer nations, every region settled and built up, young
// forests growing in some: the world-wide sums change within the walk (forests cut, regions
// dying out) and between the nations' years.
void setUpFullWorld() {
    resetGameState();
    seedRandom(2719);
    LICZBAGRACZY = 6;
    LGK = 5;
    KATEGORIA = 9;
    MAXTUR = 144;
    RUNDA = 99;
    ROK = 132;
    ROKSTR = "132";
    I = 1;
    for (int n = 1; n <= kRegions; ++n) {
        GRANICASWIATA = static_cast<WORD>(n);
        KLIMATISUROWCE();
        WYLOSUJNAZWEREGIONU(static_cast<WORD>(n), MAPA[n].NAZWAREGIONU);
    }
    for (int p = 1; p <= 6; ++p) {
        DANEGRACZA& g = GRACZ[p];
        g.IMIE = "Komputer " + std::to_string(p);
        g.CCK = static_cast<BYTE>(1 + p % 4);
        g.STOLICA = static_cast<WORD>(p);
        g.ZLOTO = 1e6 * p;
        g.WYNALAZEKGLOWNY = static_cast<WORD>(40 + 20 * p);
        g.SAMOCHODY = 100 * p;
        g.POCIAGI = 10 * p;
        g.RACJEDLAPODDANYCH = 0.1 * p;
    }
    for (int k = 1; k <= kRegions; ++k) {
        DANEPOLA& m = MAPA[k];
        m.NRGRACZA = static_cast<BYTE>(1 + (k - 1) % 6);
        m.OSADA = k % 11 == 0 ? 0 : 1;
        m.DROGI = 1;
        m.KOLEJ = static_cast<BYTE>(k % 2);
        m.ELEKTRYFIKACJA = static_cast<BYTE>(k % 3 == 0);
        m.LUDNOSCREGIONU = k % 13 == 0 ? 3 : 20000 + k;
        m.LUDNOSCROLNICTWO = 8000;
        m.LUDNOSCPRZEMYSL = 6000;
        m.ZANPOWIETRZA = k % 50;
        m.SMIECI = 1000 + k % 3000;
        for (WORD* c = &m.WYSYPISKA; c <= &m.GSADU; ++c) *c = static_cast<WORD>(k % 3);
        m.TARTAKI = static_cast<WORD>(k % 7 == 0 ? 400 : k % 4);
        for (int s = 1; s <= k % 40; ++s) m.MLODYLAS[s] = static_cast<WORD>(95 + s);
    }
    for (int p = 1; p <= 6; ++p) GRACZ[p].LUDNOSC = 20000LL * (kRegions / 6);
}

TEST(GameFingerprint, ThreeCalendarYearsOfSixNationsOnAFullWorld) {
    ScriptedConsole console(1);
    setUpFullWorld();
    for (int year = 0; year < 3; ++year) {
        for (WORD p = 1; p <= 6; ++p) {
            I = p;
            COSIEWYDAZYLO();
        }
        ++ROK;
    }
    EXPECT_EQ(hex(savedRecordHash()), "3ab3570e4552e678");
}

}  // namespace
