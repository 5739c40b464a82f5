// Damage in a saved game that the structure alone does not show: non-finite reals, 64-bit counts
// that have wrapped, and data in the regions past the world's edge. Each is laid into a real
// saved game (one the program saved while playing) and must be refused at the load screen with
// its message, leaving the game as it was; the real file and bytes that carry no meaning load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "shell/saved_record_check.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"
#include "tests/shell/screen_text.h"
#include "world/world.h"

namespace {

// The record of a real game: six nations, six quiz rounds and two more years, saved by the program.
REKORDRESZTY realSave;
// Copies of the whole saved part, kept off the stack.
REKORDRESZTY damaged;
REKORDRESZTY stateBefore;
REKORDRESZTY afterCleanDiscovery;

double bitsAsReal(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

constexpr QWORD kTwoTo63 = QWORD{1} << 63;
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

TEST_F(SavedGameDamage, ValuesAGameCanHoldAndBytesWithoutMeaningLoad) {
    const WORD edge = realSave.GRANICASWIATA;
    const Damage cases[] = {
        {"the largest finite real", [](REKORDRESZTY& r) { r.GRACZ[1].ZLOTO = std::numeric_limits<double>::max(); }},
        {"the lowest finite real", [](REKORDRESZTY& r) { r.GRACZ[1].ZLOTO = -std::numeric_limits<double>::max(); }},
        {"a subnormal real and -0", [](REKORDRESZTY& r) { r.GRACZ[2].NAUKA = std::numeric_limits<double>::denorm_min(); r.MAPA[1].SMIECI = -0.0; }},
        {"a stock at 2^63-1", [](REKORDRESZTY& r) { r.GRACZ[2].DREWNO = kTwoTo63 - 1; }},
        {"a world store at 2^63-1", [](REKORDRESZTY& r) { r.MAGGAZ = kTwoTo63 - 1; }},
        {"population at the top of INT64", [](REKORDRESZTY& r) { r.MAPA[1].LUDNOSCREGIONU = std::numeric_limits<INT64>::max(); }},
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
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        resetGameState();
        std::memcpy(static_cast<void*>(&damaged), &realSave, sizeof damaged);
        c.lay(damaged);
        EXPECT_TRUE(isSavedRecordSound(damaged));
        EXPECT_TRUE(loadAtTheScreen(damaged));
        EXPECT_EQ(LICZBAGRACZY, realSave.LICZBAGRACZY);
    }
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
