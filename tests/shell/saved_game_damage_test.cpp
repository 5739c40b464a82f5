// Damage in a saved game that the structure alone does not show: reals and 64-bit counts outside
// the ranges a game keeps them in, data in the regions past the world's edge, the rules of the
// record that play keeps (reserves, finishing places, event lines) and the fields that must agree
// with each other (a live nation's people, the window's end, a quiz without a world, the
// category's label). Each is laid into a real saved game (one the program saved while playing)
// and must be refused at the load screen with its message, leaving the game as it was; the real
// files, values at the edges of their ranges and bytes that carry no meaning load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "inventions/invention_window.h"
#include "inventions/inventions.h"
#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "shell/saved_record_check.h"
#include "shell/quiz.h"
#include "tests/acceptance/game_script.h"
#include "tests/acceptance/packed_saves.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"
#include "tests/shell/screen_text.h"
#include "world/world.h"

namespace {

// The record of a real game: six nations, six quiz rounds and two more years, saved by the program.
REKORDRESZTY realSave;
// A real quiz game of category 4 as it stands at a human's pick in its third round.
REKORDRESZTY quizSave;
// Copies of the whole saved part, kept off the stack.
REKORDRESZTY damaged;
REKORDRESZTY stateBefore;
REKORDRESZTY afterCleanDiscovery;
// A shared saved game of the program's, read in by a test that needs it.
REKORDRESZTY sharedSave;

double bitsAsReal(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

constexpr QWORD kTwoTo63 = QWORD{1} << 63;
constexpr QWORD kTwoTo53 = QWORD{1} << 53;
constexpr double kDoubleMax = std::numeric_limits<double>::max();
double below(double bound) { return std::nextafter(bound, 0.0); }

// The first buyer of an invention gets its bonuses raised by a fifth, counted in extended
// precision and stored as a double. An unbought bonus is refused when that stored value reaches
// its field's bound, and loads one double below. The edges, by exact arithmetic with the 64-bit
// significand of extended precision and the 53 bits of a double: for a bound of 100 the edge
// 83.333333333333329 is stored as exactly 100, though 1.2 times it is below 100 in extended
// precision; the next double below is stored as 99.99999999999997.
struct FifthEdge {
    const char* field;
    double TWYNALAZEK::*bonus;
    double bound;
    double edge;   // the least double whose first buyer's value is stored at the bound or above
    double below;  // the next double below it, stored under the bound
};
constexpr FifthEdge kFifthEdges[] = {
    {"BZLOTO", &TWYNALAZEK::BZLOTO, 10, 0x1.0aaaaaaaaaaabp+3, 0x1.0aaaaaaaaaaaap+3},
    {"BMEDYCYNA", &TWYNALAZEK::BMEDYCYNA, 100, 0x1.4d55555555555p+6, 0x1.4d55555555554p+6},
    {"BWOJSKO", &TWYNALAZEK::BWOJSKO, 1000, 0x1.a0aaaaaaaaaabp+9, 0x1.a0aaaaaaaaaaap+9},
};

// The regions in play whose owner is slot p.
QWORD regionsOwnedBy(const REKORDRESZTY& r, int p) {
    QWORD n = 0;
    for (int k = 1; k <= r.GRANICASWIATA; ++k) n += r.MAPA[k].NRGRACZA == p;
    return n;
}

// The people of the regions of nation p in play.
INT64 regionPeopleOf(const REKORDRESZTY& r, int p) {
    INT64 sum = 0;
    for (int k = 1; k <= r.GRANICASWIATA; ++k)
        if (r.MAPA[k].NRGRACZA == p) sum += r.MAPA[k].LUDNOSCREGIONU;
    return sum;
}
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

void writeRecord(const std::string& name, const REKORDRESZTY& r) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&r), sizeof r);
}

class SavedGameDamage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ScopedTempDir dir;
        // Checkpoints only past the last year: the record the program saves at the end of the game.
        WholeGameFigures f = playWholeGame({.withHuman = true, .rounds = 6, .continuationYears = 2, .checkpointEvery = 1000});
        ASSERT_EQ(f.checkpoints, 1);
        ASSERT_EQ(f.breach, "");
        std::ifstream in(savedGameFileName(8), std::ios::binary);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(&realSave), sizeof realSave));

        GameScript quiz;
        quiz.key('1').lines({"3", "1", "Ala", "Ola", "2", "4", "6", "n", "n"}).enter();
        // Two humans pick twice a round: the capture comes at the first human pick of round 3.
        quiz.picks(4).step([](GameScript& g) {
            std::memcpy(static_cast<void*>(&quizSave), &gameState.saved, sizeof quizSave);
            g.pushPick();
        });
        quiz.picks(7).thenEnterForever();
        quiz.run();
        ASSERT_EQ(quizSave.KATEGORIA, 4);
        ASSERT_EQ(quizSave.RUNDA, 3);
    }
    void SetUp() override {
        ASSERT_GT(realSave.LICZBAGRACZY, 0) << "no real saved game";
        resetGameState();
        screen().reset();
    }
    // The load screen's answer to slot 1 holding `r`: true if it loaded.
    bool loadAtTheScreen(const REKORDRESZTY& r) {
        writeRecord(savedGameFileName(1), r);
        con.pushLine("1");
        con.pushLine("0");
        const bool loaded = WCZYTAJDANE();
        con.clearKeys();
        return loaded;
    }
    // Each damage laid into `base` is refused at the load screen with the game's message, and the
    // game loaded before stays byte for byte.
    void expectEachRefused(const REKORDRESZTY& base, std::span<const struct Damage> cases);
    // Each change laid into `base` loads, and the game then holds the record as the file does.
    void expectEachLoads(const REKORDRESZTY& base, std::span<const struct Damage> cases);

    ScopedTempDir dir;
    ScriptedConsole con;
};

// True when a row of the slot-list window holds exactly this line.
bool screenShowsLine(const std::string& utf8) {
    for (int y = 2; y <= 30; ++y)
        if (screenText(2, y, 77) == utf8) return true;
    return false;
}

struct Damage {
    const char* what;
    std::function<void(REKORDRESZTY&)> lay;
};

void SavedGameDamage::expectEachRefused(const REKORDRESZTY& base, std::span<const Damage> cases) {
    ASSERT_TRUE(loadAtTheScreen(realSave));
    std::memcpy(static_cast<void*>(&stateBefore), &gameState.saved, sizeof stateBefore);
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::memcpy(static_cast<void*>(&damaged), &base, sizeof damaged);
        c.lay(damaged);
        EXPECT_FALSE(isSavedRecordSound(damaged));
        screen().reset();
        EXPECT_FALSE(loadAtTheScreen(damaged));
        EXPECT_TRUE(screenShowsLine("  Nie wczytano pliku zapis1.dat: plik nie zawiera poprawnego zapisu gry."));
        EXPECT_EQ(std::memcmp(&gameState.saved, &stateBefore, sizeof stateBefore), 0);
    }
}

void SavedGameDamage::expectEachLoads(const REKORDRESZTY& base, std::span<const Damage> cases) {
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState();
        std::memcpy(static_cast<void*>(&damaged), &base, sizeof damaged);
        c.lay(damaged);
        EXPECT_TRUE(isSavedRecordSound(damaged));
        EXPECT_TRUE(loadAtTheScreen(damaged));
        // The load copies all but the header, the fields nothing uses and the unused store.
        std::memset(static_cast<void*>(&damaged), 0, offsetof(REKORDRESZTY, LICZBAGRACZY));
        damaged.MAGWEGIEL = 0;
        EXPECT_EQ(std::memcmp(&gameState.saved, &damaged, sizeof damaged), 0);
    }
}

TEST_F(SavedGameDamage, TheRealSaveLoadsAndLeavesEveryRegionPastTheEdgeBlank) {
    const WORD edge = realSave.GRANICASWIATA;
    ASSERT_GE(edge, realSave.LICZBAGRACZY);
    ASSERT_LT(edge, kWorldMaxRegions);
    for (int k = edge + 1; k <= kWorldRecords; ++k) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&realSave.MAPA[k]);
        ASSERT_EQ(std::count(bytes, bytes + sizeof(DANEPOLA), 0), static_cast<long>(sizeof(DANEPOLA))) << "region " << k;
    }
    EXPECT_TRUE(loadAtTheScreen(realSave));
    EXPECT_EQ(GRANICASWIATA, edge);
}

TEST_F(SavedGameDamage, EachKindIsRefusedWithTheMessageAndTheGameGoesOnAsItWas) {
    const WORD edge = realSave.GRANICASWIATA;
    const Damage cases[] = {
        {"treasury NaN", [](REKORDRESZTY& r) { r.GRACZ[1].ZLOTO = kNaN; }},
        {"treasury NaN with its sign set", [](REKORDRESZTY& r) { r.GRACZ[1].ZLOTO = bitsAsReal(0xFFF0000000000001u); }},
        {"science +inf", [](REKORDRESZTY& r) { r.GRACZ[2].NAUKA = kInf; }},
        {"the player's last real -inf", [](REKORDRESZTY& r) { r.GRACZ[6].ZAOPATRZENIEWPALIWO = -kInf; }},
        {"the player's first real NaN", [](REKORDRESZTY& r) { r.GRACZ[4].PKTWYNALAZKU = kNaN; }},
        {"an invention bonus in the window NaN", [](REKORDRESZTY& r) { r.GRACZ[1].TWYNALAZKOW[1].BZLOTO = kNaN; }},
        {"the window's last bonus +inf", [](REKORDRESZTY& r) { r.GRACZ[3].TWYNALAZKOW[15].BEKOLOGIA = kInf; }},
        {"a stock at 2^63", [](REKORDRESZTY& r) { r.GRACZ[2].DREWNO = kTwoTo63; }},
        {"a stock at 2^64-1", [](REKORDRESZTY& r) { r.GRACZ[3].LASW = ~QWORD{0}; }},
        {"the player's first count at 2^63", [](REKORDRESZTY& r) { r.GRACZ[5].ZYWNOSCMAIN = kTwoTo63; }},
        {"population -1", [](REKORDRESZTY& r) { r.GRACZ[1].LUDNOSC = -1; }},
        {"fuel at the lowest INT64", [](REKORDRESZTY& r) { r.GRACZ[4].PALIWO = std::numeric_limits<INT64>::min(); }},
        {"air pollution of a region in play NaN", [](REKORDRESZTY& r) { r.MAPA[1].ZANPOWIETRZA = kNaN; }},
        {"the first real of a region -inf", [](REKORDRESZTY& r) { r.MAPA[2].OBRONNOSC = -kInf; }},
        {"the last real of the last region in play +inf", [edge](REKORDRESZTY& r) { r.MAPA[edge].YHBG = kInf; }},
        {"a granary at 2^63", [](REKORDRESZTY& r) { r.MAPA[2].ZYWNOSCSPICHLERZE = kTwoTo63; }},
        {"region's people -1", [](REKORDRESZTY& r) { r.MAPA[3].LUDNOSCNAUKA = -1; }},
        {"the first world store at 2^64-1", [](REKORDRESZTY& r) { r.MAGZYWNOSCI = ~QWORD{0}; }},
        {"the last world store at 2^63", [](REKORDRESZTY& r) { r.MAGGAZ = kTwoTo63; }},
        {"air pollution NaN in the next region to discover", [edge](REKORDRESZTY& r) { r.MAPA[edge + 1].ZANPOWIETRZA = kNaN; }},
        {"a finite real in a region past the edge", [edge](REKORDRESZTY& r) { r.MAPA[edge + 1].ZASWEGLA = 1.0; }},
        {"a reserve far past the edge", [](REKORDRESZTY& r) { r.MAPA[2719].ZASZLOTA = 5.0; }},
        {"an owner in a record never in play", [](REKORDRESZTY& r) { r.MAPA[3000].NRGRACZA = 1; }},
        {"a bonus no region has past the edge", [edge](REKORDRESZTY& r) { r.MAPA[edge + 7].BONUSY[100] = 1; }},
        {"a name length past the edge", [edge](REKORDRESZTY& r) { r.MAPA[edge + 1].NAZWAREGIONU.len = 3; }},
        {"a descriptor code past the edge", [edge](REKORDRESZTY& r) { r.MAPA[edge + 2].OPADY.KOD = 1; }},
        {"the last young forest past the edge", [edge](REKORDRESZTY& r) { r.MAPA[edge + 1].MLODYLAS[1001] = 1; }},
        {"the last byte of the last record", [](REKORDRESZTY& r) { reinterpret_cast<unsigned char*>(&r.MAPA[3000])[sizeof(DANEPOLA) - 1] = 0x40; }},
    };
    ASSERT_TRUE(loadAtTheScreen(realSave));
    std::memcpy(static_cast<void*>(&stateBefore), &gameState.saved, sizeof stateBefore);
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::memcpy(static_cast<void*>(&damaged), &realSave, sizeof damaged);
        c.lay(damaged);
        EXPECT_FALSE(isSavedRecordSound(damaged));
        EXPECT_FALSE(loadAtTheScreen(damaged));
        EXPECT_TRUE(screenShowsLine("  Nie wczytano pliku zapis1.dat: plik nie zawiera poprawnego zapisu gry."));
        EXPECT_EQ(std::memcmp(&gameState.saved, &stateBefore, sizeof stateBefore), 0);
    }
}

// Values no game comes near, finite as they are: the extremes of each type and one step past
// the bound of each range. In play they become what the first test refuses.
TEST_F(SavedGameDamage, FiniteExtremesAndValuesPastTheirBoundsAreRefused) {
    const Damage cases[] = {
        {"the largest finite real in the treasury", [](REKORDRESZTY& r) { r.GRACZ[1].ZLOTO = kDoubleMax; }},
        {"the lowest finite real in the treasury", [](REKORDRESZTY& r) { r.GRACZ[1].ZLOTO = -kDoubleMax; }},
        {"the largest finite real as a rate", [](REKORDRESZTY& r) { r.GRACZ[2].NAPEDUIW = kDoubleMax; }},
        {"the largest finite real as a level", [](REKORDRESZTY& r) { r.GRACZ[3].MINISTERGOSPODARKI = kDoubleMax; }},
        {"a stock at 2^63-1", [](REKORDRESZTY& r) { r.GRACZ[2].DREWNO = kTwoTo63 - 1; }},
        {"a world store at 2^63-1", [](REKORDRESZTY& r) { r.MAGGAZ = kTwoTo63 - 1; }},
        {"people at the top of INT64", [](REKORDRESZTY& r) { r.MAPA[1].LUDNOSCREGIONU = std::numeric_limits<INT64>::max(); }},
        {"workers at the top of INT64", [](REKORDRESZTY& r) { r.MAPA[2].LUDNOSCPRZEMYSL = std::numeric_limits<INT64>::max(); }},
        // Count: 2^53, or a bound of the field's own.
        {"a stock at 2^53", [](REKORDRESZTY& r) { r.GRACZ[4].WEGIEL = kTwoTo53; }},
        {"a nation's people at 2^53", [](REKORDRESZTY& r) { r.GRACZ[1].LUDNOSC = kTwoTo53; }},
        {"a region's people at 2^53", [](REKORDRESZTY& r) { r.MAPA[3].LUDNOSCREGIONU = kTwoTo53; }},
        {"modern ships at 2^53, grown without a cap", [](REKORDRESZTY& r) { r.GRACZ[5].STATKINOWOCZESNE = kTwoTo53; }},
        {"platinum in use at 2^53, grown without a cap", [](REKORDRESZTY& r) { r.GRACZ[6].PLATYNAGOSP = kTwoTo53; }},
        // 65535 granaries, fuel or waste stores of 1000 units each hold below 1e8.
        {"a granary at 1e8", [](REKORDRESZTY& r) { r.MAPA[2].ZYWNOSCSPICHLERZE = 100'000'000; }},
        {"fuel stores at 1e8", [](REKORDRESZTY& r) { r.MAPA[3].PALIWOMAGAZYNY = 100'000'000; }},
        {"waste stores at 1e8", [](REKORDRESZTY& r) { r.MAPA[4].ODPADYMAGAZYNY = 100'000'000; }},
        // One region an expedition, in a world of 2719.
        {"regions held at 10000", [](REKORDRESZTY& r) { r.GRACZ[2].OBSZAR = 10'000; }},
        {"plain regions at 10000", [](REKORDRESZTY& r) { r.GRACZ[3].POLAZWYKLE = 10'000; }},
        // Amount: 1e15, or a bound of the field's own; never below 0.
        {"air pollution at 1e15", [](REKORDRESZTY& r) { r.MAPA[1].ZANPOWIETRZA = 1e15; }},
        {"ecology at 1000 (the catalogue's ecology bonuses sum to about 114)", [](REKORDRESZTY& r) { r.GRACZ[3].EKOLOGIA = 1000; }},
        // Set once when a region is made: soil below 474, water below 5.56, defence at most 42,
        // a deposit at most 70499.
        {"soil at 1000", [](REKORDRESZTY& r) { r.MAPA[2].WARUNKIGLEBOWE = 1000; }},
        {"water at 10 an area unit", [](REKORDRESZTY& r) { r.MAPA[2].WODAPOLA = 10; }},
        {"defence at 100", [](REKORDRESZTY& r) { r.MAPA[3].OBRONNOSC = 100; }},
        {"a coal deposit at 1e5", [](REKORDRESZTY& r) { r.MAPA[1].ZASWEGLA = 1e5; }},
        {"an oil deposit at 1e5", [](REKORDRESZTY& r) { r.MAPA[4].ZASROPY = 1e5; }},
        {"a ration of 1 a head (the table's largest is 0.35)", [](REKORDRESZTY& r) { r.GRACZ[1].RACJEDLAPODDANYCH = 1; }},
        {"electricity met at 1000 %", [](REKORDRESZTY& r) { r.MAPA[5].CVB = 1000; }},
        {"the fuel supply at 1000 %", [](REKORDRESZTY& r) { r.GRACZ[6].ZAOPATRZENIEWPALIWO = 1000; }},
        {"a level at 1e15", [](REKORDRESZTY& r) { r.GRACZ[2].MEDYCYNA = 1e15; }},
        {"air pollution below 0", [](REKORDRESZTY& r) { r.MAPA[2].ZANPOWIETRZA = -1.0; }},
        {"a level below 0", [](REKORDRESZTY& r) { r.GRACZ[5].MINISTERNAUKI = -0.5; }},
        {"the fuel supply below 0", [](REKORDRESZTY& r) { r.GRACZ[6].ZAOPATRZENIEWPALIWO = -std::numeric_limits<double>::denorm_min(); }},
        // Balance: 1e15 either way.
        {"the treasury at 1e15", [](REKORDRESZTY& r) { r.GRACZ[1].ZLOTO = 1e15; }},
        {"science points at -1e15", [](REKORDRESZTY& r) { r.GRACZ[2].NAUKA = -1e15; }},
        {"happiness at -1e15", [](REKORDRESZTY& r) { r.MAPA[1].SZCZESCIE = -1e15; }},
        {"happiness at 1e15", [](REKORDRESZTY& r) { r.MAPA[1].SZCZESCIE = 1e15; }},
        // Rate: 1e9, or a bound of the field's own; never below 0. Three picks of the roster's
        // largest values give a rate of 276; the first buyer gets 1.2 times the catalogue's bonuses
        // (60 at most, 120 of the military, 6 of gold).
        {"a rate at 1000", [](REKORDRESZTY& r) { r.GRACZ[3].NAPEDPRZ = 1000; }},
        {"a rate below 0", [](REKORDRESZTY& r) { r.GRACZ[3].NAPEDFS = -0.25; }},
        {"a bought invention's medicine bonus at 100", [](REKORDRESZTY& r) {
             r.GRACZ[4].TWYNALAZKOW[2].NAZWAW[1] = '+';
             r.GRACZ[4].TWYNALAZKOW[2].BMEDYCYNA = 100;
         }},
        {"a bought invention's gold bonus at 10", [](REKORDRESZTY& r) {
             r.GRACZ[4].TWYNALAZKOW[2].NAZWAW[1] = '+';
             r.GRACZ[4].TWYNALAZKOW[2].BZLOTO = 10;
         }},
        {"a bought invention's military bonus at 1000", [](REKORDRESZTY& r) {
             r.GRACZ[4].TWYNALAZKOW[2].NAZWAW[1] = '+';
             r.GRACZ[4].TWYNALAZKOW[2].BWOJSKO = 1000;
         }},
        // Bought first, they would pass the bound.
        {"an unbought invention's medicine bonus at 100 / 1.2", [](REKORDRESZTY& r) { r.GRACZ[4].TWYNALAZKOW[3].BMEDYCYNA = 100 / 1.2; }},
        {"an unbought invention's gold bonus at 10 / 1.2", [](REKORDRESZTY& r) { r.GRACZ[4].TWYNALAZKOW[3].BZLOTO = 10 / 1.2; }},
        {"an unbought invention's military bonus at 1000 / 1.2", [](REKORDRESZTY& r) { r.GRACZ[4].TWYNALAZKOW[3].BWOJSKO = 1000 / 1.2; }},
        {"an invention's bonus below 0", [](REKORDRESZTY& r) { r.GRACZ[4].TWYNALAZKOW[3].BMEDYCYNA = -1.0; }},
    };
    expectEachRefused(realSave, cases);
}

TEST_F(SavedGameDamage, ValuesWithinTheirBoundsAndBytesWithoutMeaningLoad) {
    const WORD edge = realSave.GRANICASWIATA;
    const Damage cases[] = {
        {"a stock just below 2^53", [](REKORDRESZTY& r) { r.GRACZ[2].DREWNO = kTwoTo53 - 1; }},
        {"a world store just below 2^53", [](REKORDRESZTY& r) { r.MAGGAZ = kTwoTo53 - 1; }},
        {"a region's people and its nation's just below 2^53", [](REKORDRESZTY& r) {
             const int p = r.MAPA[1].NRGRACZA;
             const INT64 others = regionPeopleOf(r, p) - r.MAPA[1].LUDNOSCREGIONU;
             r.GRACZ[p].LUDNOSC = static_cast<INT64>(kTwoTo53 - 1);
             r.MAPA[1].LUDNOSCREGIONU = static_cast<INT64>(kTwoTo53 - 1) - others;
         }},
        // A nation's count of regions held must be its regions (see below), not merely inside its bound.
        {"plain regions just below 10000, and modern ships and platinum in use just below 2^53", [](REKORDRESZTY& r) {
             r.GRACZ[2].POLAZWYKLE = 9'999;
             r.GRACZ[5].STATKINOWOCZESNE = kTwoTo53 - 1;
             r.GRACZ[6].PLATYNAGOSP = kTwoTo53 - 1;
         }},
        {"stores just below 1e8", [](REKORDRESZTY& r) {
             r.MAPA[2].ZYWNOSCSPICHLERZE = 99'999'999;
             r.MAPA[3].PALIWOMAGAZYNY = 99'999'999;
             r.MAPA[4].ODPADYMAGAZYNY = 99'999'999;
         }},
        {"air pollution and garbage just below 1e15", [](REKORDRESZTY& r) {
             r.MAPA[1].ZANPOWIETRZA = below(1e15);
             r.MAPA[1].SMIECI = below(1e15);
         }},
        {"ecology, soil, defence and a deposit just below 1000, 1000, 100 and 1e5, a ration just below 1", [](REKORDRESZTY& r) {
             r.GRACZ[3].EKOLOGIA = below(1000);
             r.MAPA[2].WARUNKIGLEBOWE = below(1000);
             r.MAPA[2].WODAPOLA = below(10);
             r.MAPA[3].OBRONNOSC = below(100);
             r.MAPA[1].ZASWEGLA = below(1e5);
             r.GRACZ[1].RACJEDLAPODDANYCH = below(1);
         }},
        {"electricity met and the fuel supply just below 1000 %", [](REKORDRESZTY& r) {
             r.MAPA[5].CVB = below(1000);
             r.GRACZ[6].ZAOPATRZENIEWPALIWO = below(1000);
         }},
        {"happiness just inside -1e15 and 1e15", [](REKORDRESZTY& r) {
             r.MAPA[1].SZCZESCIE = -below(1e15);
             r.MAPA[2].SZCZESCIE = below(1e15);
         }},
        {"a level just below 1e15", [](REKORDRESZTY& r) { r.GRACZ[6].MINISTERRELIGI = below(1e15); }},
        {"the treasury just below 1e15 and science points just above -1e15", [](REKORDRESZTY& r) {
             r.GRACZ[1].ZLOTO = below(1e15);
             r.GRACZ[1].NAUKA = -below(1e15);
         }},
        {"debts, negative points, unhappiness and garbage below 0", [](REKORDRESZTY& r) {
             r.GRACZ[2].ZLOTO = -12345.75;
             r.GRACZ[2].WOJSKO = -0.5;
             r.MAPA[4].SZCZESCIE = -40.25;
             r.MAPA[5].SMIECI = -218.568;  // as paper mills leave it
         }},
        {"a rate and a bought invention's bonuses just below their bounds", [](REKORDRESZTY& r) {
             r.GRACZ[3].NAPEDPRZ = below(1000);
             r.GRACZ[4].TWYNALAZKOW[2].NAZWAW[1] = '+';
             r.GRACZ[4].TWYNALAZKOW[2].BMEDYCYNA = below(100);
             r.GRACZ[4].TWYNALAZKOW[2].BZLOTO = below(10);
             r.GRACZ[4].TWYNALAZKOW[2].BWOJSKO = below(1000);
         }},
        // Its first buyer gets them raised by a fifth and stores each just below its bound.
        {"an unbought invention's bonuses just below the edges of their first buyer's fifth", [](REKORDRESZTY& r) {
             for (const FifthEdge& e : kFifthEdges) r.GRACZ[4].TWYNALAZKOW[3].*e.bonus = e.below;
         }},
        {"a subnormal real and -0", [](REKORDRESZTY& r) { r.GRACZ[2].NAUKA = std::numeric_limits<double>::denorm_min(); r.MAPA[1].SMIECI = -0.0; }},
        {"the unused store at 2^64-1", [](REKORDRESZTY& r) { r.MAGWEGIEL = ~QWORD{0}; }},
        {"the gaps of a region past the edge", [edge](REKORDRESZTY& r) {
             DANEPOLA& m = r.MAPA[edge + 1];
             m.gap156[0] = m.gap169[0] = m.gap180[3] = m.gap410[5] = m.gap2682[0] = 0xA5;
         }},
        {"the characters of empty strings past the edge", [edge](REKORDRESZTY& r) {
             DANEPOLA& m = r.MAPA[edge + 1];
             m.NAZWAREGIONU.chars[0] = 'X';
             m.OPISDODATKOWY.chars[24] = 'Y';
             m.TEREN.NAZWA.chars[0] = 'Z';
             m.OPADY.NAZWA.chars[32] = 'W';
         }},
    };
    expectEachLoads(realSave, cases);
}

// The rules the whole-game checks keep in play are the load's too, so that the two cannot
// disagree on a record.
TEST_F(SavedGameDamage, TheRecordRulesOfPlayAreRefusedAtTheLoad) {
    ASSERT_GE(realSave.COSIESTALOLINIA, 2);
    const LONGWORD year = realSave.ROK;
    const Damage refused[] = {
        {"a reserve below 0", [](REKORDRESZTY& r) { r.MAPA[2].ZASWEGLA = -0.5; }},
        {"the last reserve just below 0", [](REKORDRESZTY& r) { r.MAPA[1].ZASMZZ = -std::numeric_limits<double>::denorm_min(); }},
        {"one finishing place for two nations", [](REKORDRESZTY& r) { r.GRACZ[2].SLONIE = 1; r.GRACZ[5].SLONIE = 1; }},
        {"the last place twice", [](REKORDRESZTY& r) { r.GRACZ[1].SLONIE = 6; r.GRACZ[6].SLONIE = 6; }},
        {"an event line without the year", [](REKORDRESZTY& r) { r.COSIESTALO[1] = "Ala coś zrobiła"_cp; }},
        {"an event line of an empty year", [](REKORDRESZTY& r) { r.COSIESTALO[2] = "rok  Ala"; }},
        {"an event line of the next year", [year](REKORDRESZTY& r) { r.COSIESTALO[r.COSIESTALOLINIA] = "rok " + std::to_string(year + 1) + " Ala"; }},
        {"an event line of a year of 30 digits", [](REKORDRESZTY& r) { r.COSIESTALO[1] = "rok 123456789012345678901234567890 Ala"; }},
        {"an event line with nothing after the year", [year](REKORDRESZTY& r) { r.COSIESTALO[1] = "rok " + std::to_string(year); }},
        {"an event line with a letter after the year", [year](REKORDRESZTY& r) { r.COSIESTALO[1] = "rok " + std::to_string(year) + "x Ala"; }},
        {"an event line in capitals", [year](REKORDRESZTY& r) { r.COSIESTALO[1] = "ROK " + std::to_string(year) + " Ala"; }},
    };
    expectEachRefused(realSave, refused);

    const Damage loads[] = {
        {"the six places, each once", [](REKORDRESZTY& r) { for (int p = 1; p <= 6; ++p) r.GRACZ[p].SLONIE = static_cast<QWORD>(7 - p); }},
        {"an event line of this year and one of year 1", [year](REKORDRESZTY& r) {
             r.COSIESTALO[1] = "rok 1 Ala";
             r.COSIESTALO[2] = "rok " + std::to_string(year) + "  naród gracza Ala";
         }},
        {"lines past the report's count hold anything", [](REKORDRESZTY& r) {
             r.COSIESTALOLINIA = 19;
             r.COSIESTALO[20] = "xyz";
         }},
    };
    expectEachLoads(realSave, loads);
}

// Fields that must agree with each other: a damaged file that keeps each one in its range.
TEST_F(SavedGameDamage, FieldsThatDisagreeAreRefused) {
    ASSERT_EQ(realSave.KATEGORIA, 9);
    ASSERT_EQ(realSave.GRACZ[2].KODZYCIA, 0);
    const Damage refused[] = {
        {"a live nation of no people", [](REKORDRESZTY& r) { r.GRACZ[2].LUDNOSC = 0; }},
        {"a live nation of 9 people", [](REKORDRESZTY& r) { r.GRACZ[2].LUDNOSC = 9; }},
        {"an invention in the slot of no. 1068", [](REKORDRESZTY& r) {
             DANEGRACZA& g = r.GRACZ[3];
             g.OSTWYNALAZEK = 1060;
             g.TWYNALAZKOW[8] = g.TWYNALAZKOW[1];
             g.TWYNALAZKOW[8].NAZWAW = "   Wynalazek spoza katalogu";
         }},
        {"only a cost in the last slot past the end", [](REKORDRESZTY& r) {
             DANEGRACZA& g = r.GRACZ[3];
             g.OSTWYNALAZEK = 1060;
             for (int k = 8; k <= 15; ++k) g.TWYNALAZKOW[k] = TWYNALAZEK{};
             g.TWYNALAZKOW[15].KFS = 1;
         }},
        {"only a bonus past the end", [](REKORDRESZTY& r) {
             DANEGRACZA& g = r.GRACZ[3];
             g.OSTWYNALAZEK = 1066;
             for (int k = 2; k <= 15; ++k) g.TWYNALAZKOW[k] = TWYNALAZEK{};
             g.TWYNALAZKOW[2].BEKOLOGIA = 0.5;
         }},
        {"the conquest turned into a quiz", [](REKORDRESZTY& r) { r.KATEGORIA = 1; }},
        {"the conquest turned into the quiz of category 8", [](REKORDRESZTY& r) { r.KATEGORIA = 8; }},
        {"a category label of 255 bytes", [](REKORDRESZTY& r) { r.KATEGORIANAZWA.len = 255; }},
        {"a category label of 254 bytes", [](REKORDRESZTY& r) { r.KATEGORIANAZWA.len = 254; }},
        {"a category label cut short", [](REKORDRESZTY& r) { r.KATEGORIANAZWA = "Velkar"; }},
        {"no category label", [](REKORDRESZTY& r) { r.KATEGORIANAZWA = ""; }},
        {"a region holding four times its people, more than its whole nation and a thousand", [](REKORDRESZTY& r) {
             const INT64 nation = r.GRACZ[r.MAPA[1].NRGRACZA].LUDNOSC;
             r.MAPA[1].LUDNOSCREGIONU = std::max(4 * r.MAPA[1].LUDNOSCREGIONU, nation + 1001);
         }},
        {"a nation counting 1001 fewer than its regions hold", [](REKORDRESZTY& r) {
             r.MAPA[r.GRACZ[3].STOLICA].LUDNOSCREGIONU += 5000;
             r.GRACZ[3].LUDNOSC = regionPeopleOf(r, 3) - 1001;
         }},
        {"the last player's nation counting 1001 fewer", [](REKORDRESZTY& r) {
             const int p = r.LICZBAGRACZY;
             r.MAPA[r.GRACZ[p].STOLICA].LUDNOSCREGIONU += 5000;
             r.GRACZ[p].LUDNOSC = regionPeopleOf(r, p) - 1001;
         }},
        {"the world's last region holding 1001 more than its nation counts", [](REKORDRESZTY& r) {
             DANEPOLA& last = r.MAPA[r.GRANICASWIATA];
             DANEGRACZA& g = r.GRACZ[last.NRGRACZA];
             last.LUDNOSCREGIONU += g.LUDNOSC - regionPeopleOf(r, last.NRGRACZA) + 1001;
         }},
    };
    expectEachRefused(realSave, refused);

    const Damage quizRefused[] = {
        {"a quiz with a world", [](REKORDRESZTY& r) {
             r.GRANICASWIATA = realSave.GRANICASWIATA;
             for (int k = 1; k <= r.GRANICASWIATA; ++k) r.MAPA[k] = realSave.MAPA[k];
         }},
        {"a quiz in a conquest year", [](REKORDRESZTY& r) { r.ROK = 3; r.ROKSTR = "3"; }},
        {"a quiz with an event report", [](REKORDRESZTY& r) {
             r.NRRAPORTU = 1;
             r.COSIESTALOLINIA = 1;
             r.COSIESTALO[1] = "rok 0 Ala";
         }},
        {"a quiz with the whole world discovered", [](REKORDRESZTY& r) { r.CALYSWIATODKRYTY = 1; }},
        {"a quiz at its last round", [](REKORDRESZTY& r) { r.RUNDA = r.MAXTUR; }},
        {"a quiz of category 0", [](REKORDRESZTY& r) { r.KATEGORIA = 0; }},
        {"a quiz of category 10", [](REKORDRESZTY& r) { r.KATEGORIA = 10; }},
        {"an unknown mark on the first person", [](REKORDRESZTY& r) { r.JUZBYLI[1] = 11; }},
    };
    expectEachRefused(quizSave, quizRefused);
}

TEST_F(SavedGameDamage, FieldsThatAgreeAsGamesLeaveThemLoad) {
    const Damage conquest[] = {
        {"a live nation of 10 people", [](REKORDRESZTY& r) {
             for (int k = 1; k <= r.GRANICASWIATA; ++k)
                 if (r.MAPA[k].NRGRACZA == 2) r.MAPA[k].LUDNOSCREGIONU = 0;
             r.MAPA[r.GRACZ[2].STOLICA].LUDNOSCREGIONU = 10;
             r.GRACZ[2].LUDNOSC = 10;
         }},
        {"a nation counting 1000 fewer than its regions hold, far beyond any drift of play", [](REKORDRESZTY& r) {
             r.MAPA[r.GRACZ[3].STOLICA].LUDNOSCREGIONU += 5000;
             r.GRACZ[3].LUDNOSC = regionPeopleOf(r, 3) - 1000;
         }},
        {"a nation counting far more than its regions hold, its homeless people", [](REKORDRESZTY& r) {
             r.GRACZ[3].LUDNOSC = 3 * regionPeopleOf(r, 3) + 5000;
         }},
        {"a nation died out with none", [](REKORDRESZTY& r) {
             r.GRACZ[2].KODZYCIA = 1;
             r.GRACZ[2].LUDNOSC = 0;
         }},
        {"a nation wiped out with none", [](REKORDRESZTY& r) {
             r.GRACZ[4].KODZYCIA = 2;
             r.GRACZ[4].LUDNOSC = 0;
         }},
        {"an invention in the slot of no. 1067", [](REKORDRESZTY& r) {
             DANEGRACZA& g = r.GRACZ[3];
             g.OSTWYNALAZEK = 1052;
             g.TWYNALAZKOW[15] = g.TWYNALAZKOW[1];
         }},
        {"the window one past: its last slot empty", [](REKORDRESZTY& r) {
             DANEGRACZA& g = r.GRACZ[3];
             g.OSTWYNALAZEK = 1053;
             g.TWYNALAZKOW[15] = TWYNALAZEK{};
             g.TWYNALAZKOW[15].NAZWAW.chars[3] = 'x';  // past the empty name: no meaning
             g.TWYNALAZKOW[15].gap52[1] = 0xA5;
         }},
    };
    expectEachLoads(realSave, conquest);

    // Each save carries the label of its own category, and no other of the nine.
    for (const REKORDRESZTY* save : {&realSave, &quizSave}) {
        const Damage own[] = {{"the label of its category", [](REKORDRESZTY& r) { r.KATEGORIANAZWA = categoryLabel(r.KATEGORIA); }}};
        expectEachLoads(*save, own);
        std::vector<Damage> others;
        for (BYTE k = 1; k <= 9; ++k)
            if (k != save->KATEGORIA)
                others.push_back({"the label of another category", [k](REKORDRESZTY& r) { r.KATEGORIANAZWA = categoryLabel(k); }});
        expectEachRefused(*save, others);
    }
    const Damage quiz[] = {
        {"the quiz as the program left it", [](REKORDRESZTY&) {}},
        {"the quiz a round before its last", [](REKORDRESZTY& r) { r.RUNDA = static_cast<WORD>(r.MAXTUR - 1); }},
    };
    expectEachLoads(quizSave, quiz);
}

// A nation's count of regions held is the number of regions it owns, whatever else the record
// holds: the expedition and the conquest move both together, and a nation that died out or was
// wiped out keeps its regions and their count. On the long game of year 1100, whose human holds
// 126 regions.
TEST_F(SavedGameDamage, ANationCountsExactlyTheRegionsItOwns) {
    ASSERT_TRUE(unpackSave("long-game-year-1100.dat.gz", "shared.dat"));
    std::ifstream("shared.dat", std::ios::binary).read(reinterpret_cast<char*>(&sharedSave), sizeof sharedSave);
    ASSERT_EQ(sharedSave.ROK, 1100u);
    ASSERT_EQ(sharedSave.GRACZ[1].OBSZAR, 126u);
    ASSERT_EQ(regionsOwnedBy(sharedSave, 1), 126u);
    ASSERT_EQ(sharedSave.GRACZ[3].KODZYCIA, 2);
    ASSERT_EQ(regionsOwnedBy(sharedSave, 3), 0u);
    // A region of player 1's other than his capital, and player 2's capital.
    WORD ofOne = 0;
    for (int k = 1; k <= sharedSave.GRANICASWIATA && ofOne == 0; ++k)
        if (sharedSave.MAPA[k].NRGRACZA == 1 && k != sharedSave.GRACZ[1].STOLICA) ofOne = static_cast<WORD>(k);
    ASSERT_NE(ofOne, 0);
    const Damage refused[] = {
        {"126 regions counted as 9", [](REKORDRESZTY& r) { r.GRACZ[1].OBSZAR = 9; }},
        {"126 regions counted as 127", [](REKORDRESZTY& r) { r.GRACZ[1].OBSZAR = 127; }},
        {"126 regions counted as 125", [](REKORDRESZTY& r) { r.GRACZ[1].OBSZAR = 125; }},
        {"126 regions counted as none", [](REKORDRESZTY& r) { r.GRACZ[1].OBSZAR = 0; }},
        {"the largest nation's count one short", [](REKORDRESZTY& r) { --r.GRACZ[4].OBSZAR; }},
        {"the last player's count one over", [](REKORDRESZTY& r) { ++r.GRACZ[6].OBSZAR; }},
        {"a nation wiped out without regions counting one", [](REKORDRESZTY& r) { r.GRACZ[3].OBSZAR = 1; }},
        {"a region changing owner, the counts not", [ofOne](REKORDRESZTY& r) { r.MAPA[ofOne].NRGRACZA = 2; }},
        {"a region changing owner, only the taker counting it", [ofOne](REKORDRESZTY& r) {
             r.MAPA[ofOne].NRGRACZA = 2;
             ++r.GRACZ[2].OBSZAR;
         }},
        {"two counts traded, the world's total kept", [](REKORDRESZTY& r) {
             --r.GRACZ[1].OBSZAR;
             ++r.GRACZ[2].OBSZAR;
         }},
    };
    expectEachRefused(sharedSave, refused);

    const Damage loads[] = {
        {"the save as the program wrote it", [](REKORDRESZTY&) {}},
        {"a region taken with both counts, as a conquest leaves it", [ofOne](REKORDRESZTY& r) {
             r.MAPA[ofOne].NRGRACZA = 2;
             --r.GRACZ[1].OBSZAR;
             ++r.GRACZ[2].OBSZAR;
         }},
        {"a nation wiped out keeping its 126 regions and their count", [](REKORDRESZTY& r) {
             r.GRACZ[1].KODZYCIA = 2;
             r.GRACZ[1].LUDNOSC = 0;
         }},
        {"a nation died out keeping its 634 regions and their count", [](REKORDRESZTY& r) {
             r.GRACZ[2].KODZYCIA = 1;
             r.GRACZ[2].LUDNOSC = 0;
         }},
    };
    expectEachLoads(sharedSave, loads);
}

// Every nation of every shared save counts the regions it owns, slots past the players none.
TEST_F(SavedGameDamage, EverySharedSaveCountsTheRegionsOfEachNation) {
    for (const char* name : {"long-game-year-1100.dat.gz", "humans-lose-capitals-a.dat.gz", "humans-lose-capitals-b.dat.gz"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(unpackSave(name, "shared.dat"));
        std::ifstream("shared.dat", std::ios::binary).read(reinterpret_cast<char*>(&sharedSave), sizeof sharedSave);
        for (int p = 1; p <= 6; ++p) EXPECT_EQ(sharedSave.GRACZ[p].OBSZAR, regionsOwnedBy(sharedSave, p)) << "player " << p;
        EXPECT_TRUE(isSavedRecordSound(sharedSave));
    }
}

// A slot past the players holds no nation: it owns no region and counts none. In a conquest of
// two players as it starts, and in a quiz, which has no world.
TEST_F(SavedGameDamage, ASlotPastThePlayersCountsNoRegion) {
    LICZBAGRACZY = 2;
    LGK = 1;
    KATEGORIA = 9;
    KATEGORIANAZWA = categoryLabel(9);
    MAXTUR = 144;
    RUNDA = 144;
    IC = '1';
    I = 1;
    GRACZ[1].IMIE = "Ala";
    GRACZ[2].IMIE = "Olek";
    GRACZ[2].CCK = 2;
    seedRandom(56);
    INICJUJGRACZY();
    std::memcpy(static_cast<void*>(&sharedSave), &gameState.saved, sizeof sharedSave);
    ASSERT_EQ(sharedSave.GRANICASWIATA, 2);
    ASSERT_EQ(sharedSave.GRACZ[2].OBSZAR, 1u);
    const Damage start[] = {{"two nations as they start, one region each", [](REKORDRESZTY&) {}}};
    expectEachLoads(sharedSave, start);
    const Damage refused[] = {
        {"the first slot past the players counting a region", [](REKORDRESZTY& r) { r.GRACZ[3].OBSZAR = 1; }},
        {"the last slot counting a region", [](REKORDRESZTY& r) { r.GRACZ[6].OBSZAR = 1; }},
        {"the first slot past the players counting the region it owns", [](REKORDRESZTY& r) {
             r.MAPA[2].NRGRACZA = 3;
             r.GRACZ[2].OBSZAR = 0;
             r.GRACZ[3].OBSZAR = 1;
         }},
    };
    expectEachRefused(sharedSave, refused);

    ASSERT_LT(quizSave.LICZBAGRACZY, 6);
    const BYTE past = static_cast<BYTE>(quizSave.LICZBAGRACZY + 1);
    const Damage quiz[] = {
        {"a quiz nation counting a region", [](REKORDRESZTY& r) { r.GRACZ[1].OBSZAR = 1; }},
        {"a slot past the quiz's players counting a region", [past](REKORDRESZTY& r) { r.GRACZ[past].OBSZAR = 1; }},
    };
    expectEachRefused(quizSave, quiz);
}

TEST_F(SavedGameDamage, AnUnboughtBonusIsJudgedAsItsFirstBuyerStoresIt) {
    // The human's window, filled as his first visit of the invention screen fills it.
    ASSERT_TRUE(loadAtTheScreen(realSave));
    I = 1;
    ASSERT_EQ(GRACZ[1].CCK, 0);
    ASSERT_EQ(GRACZ[1].FIRSTTIMEW, 0);
    STWORZTABELEW();
    // Its first slot, an ordinary invention (a main one would rebuild the window), as it stood
    // before anybody bought it.
    const BYTE slot = 1;
    const unsigned n = GRACZ[1].OSTWYNALAZEK + slot;
    ASSERT_EQ(GRACZ[1].TWYNALAZKOW[slot].NAZWAW.view().substr(0, 3), "   ");
    for (int p = 1; p <= 6; ++p) TBADANKUPIONYCH[n][p] = 0;
    std::memcpy(static_cast<void*>(&sharedSave), &gameState.saved, sizeof sharedSave);
    ASSERT_TRUE(isSavedRecordSound(sharedSave));
    for (const FifthEdge& e : kFifthEdges) {
        SCOPED_TRACE(e.field);
        ASSERT_EQ(std::nextafter(e.edge, 0.0), e.below);
        const Damage refused[] = {{"the edge", [&](REKORDRESZTY& r) { r.GRACZ[1].TWYNALAZKOW[slot].*e.bonus = e.edge; }}};
        expectEachRefused(sharedSave, refused);
        const Damage loads[] = {{"the next double below", [&](REKORDRESZTY& r) { r.GRACZ[1].TWYNALAZKOW[slot].*e.bonus = e.below; }}};
        expectEachLoads(sharedSave, loads);
    }

    // All three just below their edges, bought by the human as the first buyer: each is stored
    // below its bound, and the game saves and loads.
    std::memcpy(static_cast<void*>(&damaged), &sharedSave, sizeof damaged);
    for (const FifthEdge& e : kFifthEdges) damaged.GRACZ[1].TWYNALAZKOW[slot].*e.bonus = e.below;
    resetGameState();
    ASSERT_TRUE(loadAtTheScreen(damaged));
    I = 1;
    DANEGRACZA& g = GRACZ[1];
    for (double* balance : {&g.NAUKA, &g.ZLOTO, &g.WOJSKO, &g.RELIGIA, &g.KULTURA, &g.ROZWOJ, &g.ODKRYCIA, &g.FILOZOFIA})
        *balance = 1e6;
    g.FIRSTTIMEW = 1;
    con.pushLine(std::to_string(slot));
    con.pushLine("");
    ASSERT_NO_THROW(WYNAJDUJ());
    ASSERT_EQ(TBADANKUPIONYCH[n][1], 1);
    for (const FifthEdge& e : kFifthEdges) {
        const double stored = g.TWYNALAZKOW[slot].*e.bonus;
        EXPECT_GT(stored, e.below) << e.field;
        EXPECT_LT(stored, e.bound) << e.field;
    }
    int error = 0;
    ASSERT_TRUE(saveToSlot(2, error)) << error;
    EXPECT_EQ(loadFromSlot(2, error), LoadFailure::None);
}

// An expedition discovers the next region from a blank record, whatever the record held: with
// the same draws a damaged record past the edge gives the same region as a clean one.
TEST_F(SavedGameDamage, AnExpeditionDiscoversTheNextRegionFromABlankRecord) {
    ASSERT_TRUE(loadAtTheScreen(realSave));
    const WORD R = static_cast<WORD>(GRANICASWIATA + 1);
    // A computer player with explorer points, so that the expedition asks nothing.
    I = 2;
    ASSERT_GT(GRACZ[I].CCK, 0);
    GRACZ[I].ODKRYCIA = 10.0;
    std::memcpy(static_cast<void*>(&stateBefore), &gameState.saved, sizeof stateBefore);

    seedRandom(3434);
    WYPRAWA();
    ASSERT_EQ(GRANICASWIATA, R);
    std::memcpy(static_cast<void*>(&afterCleanDiscovery), &gameState.saved, sizeof afterCleanDiscovery);
    EXPECT_TRUE(isSavedRecordSound(afterCleanDiscovery));

    std::memcpy(static_cast<void*>(&gameState.saved), &stateBefore, sizeof stateBefore);
    DANEPOLA& m = MAPA[R];
    m.ZANPOWIETRZA = kNaN;
    m.SMIECI = 77.0;
    m.ZASWEGLA = 5e6;
    m.OBSZARNIEDOSTEPNY = 900;
    m.BONUSY[50] = 1;
    m.BONUSY[3] = 1;
    m.LUDNOSCREGIONU = -7;
    m.MLODYLAS[1] = 12;
    m.DROGI = 1;
    m.NAZWAREGIONU = "Stara nazwa z dawnej gry";
    m.gap156[0] = 0xA5;
    seedRandom(3434);
    WYPRAWA();
    ASSERT_EQ(GRANICASWIATA, R);
    EXPECT_EQ(std::memcmp(&MAPA[R], &afterCleanDiscovery.MAPA[R], sizeof(DANEPOLA)), 0);
    EXPECT_EQ(std::memcmp(&gameState.saved, &afterCleanDiscovery, sizeof afterCleanDiscovery), 0);
}

TEST_F(SavedGameDamage, AStaleTemporaryFileGoesAtTheSlotsNextSaveOrLoad) {
    namespace fs = std::filesystem;
    const auto stale = [](int slot) {
        const std::string name = savedGameFileName(slot) + ".tmp";
        std::ofstream(name, std::ios::binary) << std::string(4096, 'x');
        return name;
    };
    ASSERT_TRUE(loadAtTheScreen(realSave));
    int error = 0;

    // A load of the slot removes it, whether the slot holds a game, damage or nothing.
    stale(1);
    const std::string other = stale(2);
    ASSERT_EQ(loadFromSlot(1, error), LoadFailure::None);
    EXPECT_FALSE(fs::exists("zapis1.dat.tmp"));
    EXPECT_TRUE(fs::exists(other)) << "another slot's file stays";
    std::memcpy(static_cast<void*>(&damaged), &realSave, sizeof damaged);
    damaged.GRACZ[1].ZLOTO = kNaN;
    writeRecord("zapis3.dat", damaged);
    stale(3);
    EXPECT_EQ(loadFromSlot(3, error), LoadFailure::Unsound);
    EXPECT_FALSE(fs::exists("zapis3.dat.tmp"));
    stale(4);
    EXPECT_EQ(loadFromSlot(4, error), LoadFailure::Missing);
    EXPECT_FALSE(fs::exists("zapis4.dat.tmp"));

    // A save of the slot leaves none, even a save that fails.
    ASSERT_TRUE(saveToSlot(2, error));
    EXPECT_FALSE(fs::exists(other));
    EXPECT_TRUE(fs::exists("zapis2.dat"));
    stale(5);
    fs::create_directory("zapis5.dat");
    EXPECT_FALSE(saveToSlot(5, error));
    EXPECT_FALSE(fs::exists("zapis5.dat.tmp"));
    EXPECT_TRUE(fs::is_directory("zapis5.dat"));
}

}  // namespace

namespace {

// Saved games kept from elsewhere (of this version and of the ones before): each loads and plays
// on for 20 years with the state checked and saved, loaded and saved again at every year's end.
// Runs with ZT_SAVES_DIR set to a directory of saved-game files; ZT_SAVES_SEEDS=n plays each
// under n seeds from ZT_SAVES_FIRST_SEED (1) on, else under the driver's own; ZT_SAVES_HUMANS_ACT=1
// with humans who act and spend (every settled region's construction panel opened and built in,
// the treasury spent at the commodity exchange, the points poured into one level, every year).
TEST(GenuineSaves, EverySaveOfTheDirectoryLoadsAndPlaysOn) {
    namespace fs = std::filesystem;
    const char* from = std::getenv("ZT_SAVES_DIR");
    if (from == nullptr) GTEST_SKIP() << "runs with ZT_SAVES_DIR";
    const char* seedsText = std::getenv("ZT_SAVES_SEEDS");
    std::vector<std::uint32_t> seeds{WholeGameOptions{}.seed};
    if (seedsText != nullptr) {
        seeds.clear();
        const char* firstText = std::getenv("ZT_SAVES_FIRST_SEED");
        const std::uint32_t first = firstText ? static_cast<std::uint32_t>(std::strtoul(firstText, nullptr, 10)) : 1;
        for (std::uint32_t n = 0; n < std::strtoul(seedsText, nullptr, 10); ++n) seeds.push_back(first + n);
    }
    const bool act = std::getenv("ZT_SAVES_HUMANS_ACT") != nullptr;
    int played = 0, refused = 0, breaches = 0;
    long long gap = 0;
    largestPeopleGap = &gap;
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
        REKORDRESZTY* record = &damaged;
        std::ifstream in(e.path(), std::ios::binary);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(record), sizeof *record)) << e.path();
        const LONGWORD year = record->ROK;
        for (std::uint32_t seed : seeds) {
            SCOPED_TRACE(e.path().string() + ", seed " + std::to_string(seed));
            ScopedTempDir dir;
            fs::copy_file(e.path(), savedGameFileName(1));
            const WholeGameFigures f = playWholeGame({.withHuman = true, .humansAct = act, .humansSpend = act, .checkpointEvery = 1,
                                                      .seed = seed, .loadSlotOne = true, .lastYear = year + 20});
            EXPECT_TRUE(f.loaded);
            EXPECT_FALSE(f.refused);
            EXPECT_EQ(f.damageLoaded, "");
            EXPECT_EQ(f.breach.substr(0, 300), "");
            EXPECT_GE(f.years, year + 20);
            refused += f.refused || !f.damageLoaded.empty();
            breaches += !f.breach.empty();
            std::printf("[ save     ] %s, seed %u: year %u, played on to %lu, %ld checkpoints%s\n", e.path().filename().c_str(),
                        seed, year, f.years, f.checkpoints, f.breach.empty() ? "" : (", breach: " + f.breach.substr(0, 120)).c_str());
            if (act) std::printf("[ spending ] %s\n", spendingSummary(f).c_str());
            ++played;
        }
    }
    largestPeopleGap = nullptr;
    std::printf("[ saves    ] %d games played on (humans %s): %d refused, %d with a breach; a living nation's regions "
                "held at most %lld more people than its count\n", played, act ? "acting and spending" : "passing", refused, breaches, gap);
    EXPECT_GT(played, 0);
}

}  // namespace
