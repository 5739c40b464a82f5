// Saved-game files: the byte layout, the round trip and the check of a loaded record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.h"
#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "shell/saved_record_check.h"
#include "tests/shell/sample_game.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

// Marks every person of the roster as drawn except the first `undrawn` ones.
void keepUndrawn(REKORDRESZTY& r, int undrawn) {
    // Walks the ids 1 to MAXLUDZIE in order and skips ids with no roster person, so their marks
    // stay as they were. The first `undrawn` persons found get mark 0 and every later person gets
    // 10. With undrawn 2 and persons at ids 1, 3 and 4, ids 1 and 3 get 0 and id 4 gets 10.
    int left = undrawn;
    for (int n = 1; n <= MAXLUDZIE; ++n) {
        if (!rosterHasPerson(static_cast<WORD>(n))) continue;
        if (left > 0) { r.JUZBYLI[n] = 0; --left; }
        else r.JUZBYLI[n] = 10;
    }
}

using Bytes = std::vector<unsigned char>;

// Reads the whole file in binary mode, so the bytes can be compared one for one with a saved
// record or with another file.
Bytes fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Truncates before writing, so a size of 0 leaves an empty file behind rather than the old
// contents.
void writeBytes(const std::string& name, const void* data, std::size_t size) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Gives the in-memory bytes of v. The probes match the file only if the file stores numbers in
// host byte order, as these tests expect.
template <class T>
Bytes le(T v) {
    Bytes b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}
// A string's characters without any length byte. Probes put the one-byte length prefix in front
// themselves, as in "\x03" "Ala".
Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }
Bytes zeros(std::size_t n) { return Bytes(n, 0); }

// Record offsets of GRACZ[1] and MAPA[1], with the size of one player and one region. Six players
// end at 5832 + 6 * 4280 = 31512, where MAXTUR starts. The 3000 regions end at 43792 + 3000 * 3256
// = 9811792.
constexpr std::size_t kGracz = 5832, kGraczSize = 4280, kMapa = 43792, kPole = 3256;

// Copies of the whole saved part, kept off the stack.
REKORDRESZTY stateBefore;
// Scratch record that each case refills from the bytes of a sound save before changing one thing
// in it.
REKORDRESZTY mutated;

// The tests write zapisN.dat by relative name, and one test expects the working directory to hold
// only its own file. They therefore rely on dir giving each test a fresh, empty working directory.
class SavedGameFile : public ::testing::Test {
protected:
    // Every test starts from the same sample game: three players, year 8, round 6 of 30.
    void SetUp() override { setUpSampleGame(); }
    ScopedTempDir dir;
};

// Compares raw bytes, padding and bytes past string lengths included, so any change at all counts
// as a difference.
bool stateEquals(const REKORDRESZTY& r) { return std::memcmp(&gameState.saved, &r, sizeof r) == 0; }

}  // namespace

TEST_F(SavedGameFile, FileHoldsOneRecordWithEveryFieldAtItsOffset) {
    // A nonzero value in the very last field, so its probe near the end of the file cannot pass on
    // zero fill.
    MAPA[3000].YHBG = 2.5;  // the last field of the record's last region
    int error = -1;
    ASSERT_TRUE(saveToSlot(4, error));
    const Bytes f = fileBytes("zapis4.dat");
    // One record and nothing more: JUZBYLI starts at 9815330 and holds 1750 one-byte marks, and
    // 9815330 + 1750 = 9817080.
    ASSERT_EQ(f.size(), 9817080u);

    struct Probe {
        const char* field;
        std::size_t offset;
        Bytes expected;
    };
    // The header is the game title followed by the three player names, joined by '/'. It is stored
    // as a length byte and then the text.
    const std::string header = std::string("Velkar Świata/Ala/Bolesław/Komputer"_cp);
    // Strings are stored as a length byte and then their characters, e.g. "\x08" "Boles" "\x88"
    // "aw" is 8 bytes long. Array entries step by their element size: TBADANKUPIONYCH uses 6-byte
    // rows from 31784, so 2000 rows end at 43784, where IC starts. BEST and WORST use 59-byte
    // entries, and 31 LUDZIE entries of 78 bytes from 9812912 end at 9815330, where JUZBYLI
    // starts.
    const Probe probes[] = {
        {"NAGLOWEK", 0, [&] { Bytes b{static_cast<unsigned char>(header.size())}; auto t = text(header); b.insert(b.end(), t.begin(), t.end()); return b; }()},
        {"DBOOLEAN, DBYTE, gap, DWORD", 256, zeros(66)},
        {"LICZBAGRACZY", 322, {3}},
        {"COSIESTALO[2]", 323 + 256, text("\x20rok 8 Komputer")},
        {"COSIESTALOLINIA", 5443, {2}},
        {"NRRAPORTU", 5444, le<LONGWORD>(2)},
        {"ROKSTR", 5448, text("\x01" "8")},
        {"CALYSWIATODKRYTY and gap", 5704, zeros(8)},
        {"MAGWEGIEL", 5744, zeros(8)},
        {"GRACZ[1].IMIE", kGracz, text("\x03" "Ala")},
        {"GRACZ[2].IMIE", kGracz + kGraczSize, text("\x08" "Boles" "\x88" "aw")},
        {"GRACZ[3].CCK", kGracz + 2 * kGraczSize + 272, {2}},
        {"GRACZ[3].PUNKTY", kGracz + 2 * kGraczSize + 312, le<LONGWORD>(3000)},
        {"GRACZ[2].TWYNALAZKOW[15]", kGracz + kGraczSize + 368 + 14 * 144, text("\x06+*Ko" "\x88" "o")},
        {"GRACZ[2].OSTWYNALAZEK", kGracz + kGraczSize + 2528, le<WORD>(17)},
        {"GRACZ[2].STOLICA", kGracz + kGraczSize + 2592, le<WORD>(2)},
        {"GRACZ[3].LIDERZY[3]", kGracz + 2 * kGraczSize + 2594 + 2 * 256, text("\x0aKto\x98 Znany")},
        {"GRACZ[1].ZLOTO", kGracz + 3424, le<double>(1234.5)},
        {"GRACZ[1].LUDNOSC", kGracz + 3856, le<INT64>(150)},
        {"GRACZ[4] is zero", kGracz + 3 * kGraczSize, zeros(kGraczSize)},
        {"MAXTUR", 31512, le<WORD>(30)},
        {"RUNDA", 31514, le<WORD>(6)},
        {"LGK", 31516, le<WORD>(1)},
        {"I", 31518, le<WORD>(2)},
        {"KATEGORIA", 31520, {9}},
        {"gap before ROK", 31777, zeros(3)},
        {"ROK", 31780, le<LONGWORD>(8)},
        {"TBADANKUPIONYCH[7][2]", 31784 + 6 * 6 + 1, {1}},
        {"TBADANKUPIONYCH[1067][3]", 31784 + 1066 * 6 + 2, {2}},
        {"IC and gap", 43784, {'3', 0, 0, 0, 0, 0, 0, 0}},
        {"MAPA[1].NRGRACZA, CONAPOLU", kMapa, {1, '*'}},
        {"MAPA[2].NAZWAREGIONU", kMapa + kPole + 2, text("\x08Kraina 2")},
        {"MAPA[4].OBSZARREGIONU", kMapa + 3 * kPole + 172, le<WORD>(1444)},
        {"MAPA[1].OSADA", kMapa + 2696, {1}},
        {"MAPA[5].BONUSY[5]", kMapa + 4 * kPole + 55 + 4, {1}},
        {"MAPA[6] is zero", kMapa + 5 * kPole, zeros(kPole)},
        {"MAPA[3000].YHBG", kMapa + 2999 * kPole + 3248, le<double>(2.5)},
        {"C", 9811794, le<WORD>(77)},
        {"GRANICASWIATA", 9811804, le<WORD>(5)},
        {"Z and gap", 9811806, {'q', 0}},
        {"JUZBYLIMAIN[9]", 9811820 + 16, le<WORD>(1322)},
        {"DZWIEK", 9811839, {1}},
        {"THEBEST", 9811842, le<WORD>(4100)},
        {"BEST[9]", 9811850 + 8 * 59, text("\x09Najlepszy")},
        {"WORST[1]", 9812381, text("\x09Najgorszy")},
        {"LUDZIE[1].RANGA", 9812912 + 78 + 60, le<WORD>(600)},
        {"JUZBYLI[1]", 9815330, {10}},
        {"JUZBYLI[1322]", 9815330 + 1321, {3}},
        {"JUZBYLI[1750]", 9817079, {0}},
    };
    // SCOPED_TRACE names the field of any failing probe. ASSERT_LE stops the test before a probe
    // would read past the end of the file.
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.field);
        ASSERT_LE(p.offset + p.expected.size(), f.size());
        EXPECT_EQ(Bytes(f.begin() + p.offset, f.begin() + p.offset + p.expected.size()), p.expected);
    }
}

TEST_F(SavedGameFile, SaveLoadSaveGivesIdenticalBytes) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    // Clearing the game between save and load means the checks below see values the load restored,
    // not values left over from the sample game.
    resetGameState();
    ASSERT_EQ(loadFromSlot(1, error), LoadFailure::None);
    EXPECT_EQ(GRACZ[2].IMIE.view(), "Bolesław"_cp);
    EXPECT_EQ(ROK, 8u);
    EXPECT_EQ(MAPA[3].CONAPOLU, '*');
    ASSERT_TRUE(saveToSlot(2, error));
    // Byte identity proves that load followed by save neither loses nor changes any part of the
    // record.
    EXPECT_TRUE(fileBytes("zapis1.dat") == fileBytes("zapis2.dat"));
}

TEST_F(SavedGameFile, GapsUnusedFieldsAndBytesPastLengthsTravelThroughLoadAndSave) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    Bytes f = fileBytes("zapis1.dat");
    // Gap bytes of the record, of a player and of a region, the four unused fields, and bytes
    // past a string's length.
    const std::size_t marked[] = {256, 270, 281, 290, 5705, 5711, 5744, 5751, 31777, 43790, 9811807, 9811817,
                                  kGracz + 273, kGracz + kGraczSize + 4279, kMapa + 156, kMapa + 2999 * kPole + 2682,
                                  5448 + 2, 31521 + 200, 9812912 + 78 + 59, 323 + 256 + 255};
    for (std::size_t off : marked) f[off] = 0xA5;
    writeBytes("zapis1.dat", f.data(), f.size());
    resetGameState();
    ASSERT_EQ(loadFromSlot(1, error), LoadFailure::None);
    ASSERT_TRUE(saveToSlot(2, error));
    // The second file must equal the doctored one, so every 0xA5 byte survived the load and was
    // written back by the save.
    EXPECT_TRUE(fileBytes("zapis2.dat") == f);
}

TEST_F(SavedGameFile, TheHeaderIsNotRestoredButRebuiltAtTheNextSave) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    resetGameState();
    ASSERT_EQ(loadFromSlot(1, error), LoadFailure::None);
    // A name change after the load must show up in the header of the next save.
    GRACZ[1].IMIE = "Ola";
    ASSERT_TRUE(saveToSlot(1, error));
    const Bytes f = fileBytes("zapis1.dat");
    const std::string expected = std::string("Velkar Świata/Ola/Bolesław/Komputer"_cp);
    // f[0] is the header's length byte, and the text follows it from byte 1.
    EXPECT_EQ(std::string(f.begin() + 1, f.begin() + 1 + f[0]), expected);
}

TEST_F(SavedGameFile, MissingShortAndZeroFilesRestoreNothing) {
    // Snapshot of the saved part, used to prove that each failing load below changes none of it.
    std::memcpy(static_cast<void*>(&stateBefore), &gameState.saved, sizeof stateBefore);
    int error = 0;
    EXPECT_EQ(loadFromSlot(6, error), LoadFailure::Missing);
    EXPECT_TRUE(stateEquals(stateBefore));

    // One byte short of a full record, with a plausible player count at 322. It is reported as
    // Short on size alone.
    Bytes shortFile(9817079, 0);
    shortFile[322] = 2;
    writeBytes("zapis6.dat", shortFile.data(), shortFile.size());
    EXPECT_EQ(loadFromSlot(6, error), LoadFailure::Short);
    EXPECT_TRUE(stateEquals(stateBefore));

    writeBytes("zapis6.dat", "", 0);
    EXPECT_EQ(loadFromSlot(6, error), LoadFailure::Short);

    // Full size, so it passes the size check, and the content check then refuses it.
    Bytes zeroFile(9817080, 0);
    writeBytes("zapis6.dat", zeroFile.data(), zeroFile.size());
    EXPECT_EQ(loadFromSlot(6, error), LoadFailure::Unsound);
    EXPECT_TRUE(stateEquals(stateBefore));

    // A directory in place of the slot file cannot be read as a record.
    std::filesystem::create_directory("zapis7.dat");
    EXPECT_EQ(loadFromSlot(7, error), LoadFailure::Unreadable);
    EXPECT_TRUE(stateEquals(stateBefore));
}

// A refused load is read where the record is kept between saves: the unused fields of the last
// good load still go into the next save, and so does nothing of the refused file.
TEST_F(SavedGameFile, ARefusedLoadLeavesTheNextSaveAsItWouldHaveBeen) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    Bytes f = fileBytes("zapis1.dat");
    // Changed unused fields go through a good load, so the next save should carry them.
    for (std::size_t off : {256u, 262u, 300u, 5744u, 5751u}) f[off] = 0x5A;  // DBOOLEAN, DBYTE, DWORD, MAGWEGIEL
    writeBytes("zapis1.dat", f.data(), f.size());
    ASSERT_EQ(loadFromSlot(1, error), LoadFailure::None);

    // A full-size record that the content check refuses, followed by a short one. Neither may
    // leave any of its bytes for the next save.
    Bytes refused(9817080, 0x33);
    writeBytes("zapis6.dat", refused.data(), refused.size());
    EXPECT_EQ(loadFromSlot(6, error), LoadFailure::Unsound);
    Bytes shortFile(9817079, 0x44);
    writeBytes("zapis7.dat", shortFile.data(), shortFile.size());
    EXPECT_EQ(loadFromSlot(7, error), LoadFailure::Short);

    ASSERT_TRUE(saveToSlot(2, error));
    // The names are unchanged, so the rebuilt header matches too, and the whole file must come
    // back exactly.
    EXPECT_TRUE(fileBytes("zapis2.dat") == f);
}

TEST_F(SavedGameFile, LongerFileLoadsItsFirstRecord) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    Bytes f = fileBytes("zapis1.dat");
    // Trailing bytes after the record must be ignored.
    f.resize(f.size() + 1000, 0xEE);
    writeBytes("zapis1.dat", f.data(), f.size());
    resetGameState();
    ASSERT_EQ(loadFromSlot(1, error), LoadFailure::None);
    EXPECT_EQ(LICZBAGRACZY, 3);
    // JUZBYLI[1750] is the record's last byte. It is 0 in the save, not the 0xEE fill, so the load
    // stopped at the record's end.
    EXPECT_EQ(JUZBYLI[1750], 0);
}

TEST_F(SavedGameFile, OutOfRangeRecordsAreRefusedWhole) {
    using Mutation = std::function<void(REKORDRESZTY&)>;
    struct Case {
        const char* what;
        Mutation change;
    };
    // Each case breaks one rule in an otherwise sound record. Several pair with a
    // RecordsAtTheEdgesOfTheirRangesLoad value that is accepted: 145 rounds against 144, 21 report
    // lines against 20, world 2720 against 2719, and 215 undrawn persons against 216.
    const Case cases[] = {
        {"one player", [](REKORDRESZTY& r) { r.LICZBAGRACZY = 1; }},
        {"seven players", [](REKORDRESZTY& r) { r.LICZBAGRACZY = 7; }},
        {"no human player", [](REKORDRESZTY& r) { r.LGK = 3; }},
        {"current player 0", [](REKORDRESZTY& r) { r.I = 0; }},
        {"current player past the players", [](REKORDRESZTY& r) { r.I = 4; }},
        {"category 0", [](REKORDRESZTY& r) { r.KATEGORIA = 0; }},
        {"category 10", [](REKORDRESZTY& r) { r.KATEGORIA = 10; }},
        {"too few rounds", [](REKORDRESZTY& r) { r.MAXTUR = 4; }},
        {"145 rounds in category 9", [](REKORDRESZTY& r) { r.MAXTUR = 145; }},
        {"round 0", [](REKORDRESZTY& r) { r.RUNDA = 0; }},
        {"a quiz-only game at its last round",
         [](REKORDRESZTY& r) {
             // Category 2 with the round at its maximum is refused, while the sample's category 9
             // at round 30 of 30 is not what this case tests.
             r.KATEGORIA = 2;
             r.RUNDA = r.MAXTUR;
         }},
        {"leader slot 4", [](REKORDRESZTY& r) { r.NRLIDERA = 4; }},
        {"conquest year 5", [](REKORDRESZTY& r) { r.JPOD = 5; }},
        {"answering player past the players", [](REKORDRESZTY& r) { r.X = 4; }},
        {"computer's pick 10", [](REKORDRESZTY& r) { r.FWYBORKOMPA = 10; }},
        {"pick 10", [](REKORDRESZTY& r) { r.WYBOR = 10; }},
        {"unknown game key", [](REKORDRESZTY& r) { r.IC = 'x'; }},
        {"sound 2", [](REKORDRESZTY& r) { r.DZWIEK = 2; }},
        {"year text not the year", [](REKORDRESZTY& r) { r.ROKSTR = "9"; }},
        {"21 report lines", [](REKORDRESZTY& r) { r.COSIESTALOLINIA = 21; }},
        {"21 report lines of 500 reports",
         [](REKORDRESZTY& r) {
             // A high report number does not make room for a 21st line.
             r.COSIESTALOLINIA = 21;
             r.NRRAPORTU = 500;
         }},
        {"world past 2719", [](REKORDRESZTY& r) { r.GRANICASWIATA = 2720; }},
        {"world smaller than the players", [](REKORDRESZTY& r) { r.GRANICASWIATA = 2; }},
        {"world smaller than the players, the last nation without a capital or land",
         [](REKORDRESZTY& r) {
             // Player 3 is left with no capital and regions 3 to 5 are cleared, so the refusal
             // comes from the world being smaller than the player count alone.
             r.GRANICASWIATA = 2;
             r.GRACZ[3].STOLICA = 0;
             for (int k = 3; k <= 5; ++k) r.MAPA[k] = DANEPOLA{};
         }},
        {"human with a level", [](REKORDRESZTY& r) { r.GRACZ[1].CCK = 1; }},
        {"computer without a level", [](REKORDRESZTY& r) { r.GRACZ[3].CCK = 0; }},
        {"computer level 5", [](REKORDRESZTY& r) { r.GRACZ[3].CCK = 5; }},
        {"name of 16 characters", [](REKORDRESZTY& r) { r.GRACZ[2].IMIE.len = 16; }},
        {"name past its string in an unused slot", [](REKORDRESZTY& r) { r.GRACZ[6].IMIE.len = 200; }},
        {"invention name too long", [](REKORDRESZTY& r) { r.GRACZ[1].TWYNALAZKOW[15].NAZWAW.len = 36; }},
        {"capital outside the world", [](REKORDRESZTY& r) { r.GRACZ[1].STOLICA = 6; }},
        {"capital in another nation's capital", [](REKORDRESZTY& r) { r.GRACZ[1].STOLICA = 2; }},
        {"capital in a region of nobody", [](REKORDRESZTY& r) { r.GRACZ[3].STOLICA = 4; }},
        {"capital in a region taken by another nation",
         [](REKORDRESZTY& r) {
             // Region 4 is settled but belongs to player 2, so it cannot hold player 3's capital.
             r.MAPA[4].NRGRACZA = 2;
             r.MAPA[4].OSADA = 1;
             r.GRACZ[3].STOLICA = 4;
         }},
        {"capital in an own region that is not settled",
         [](REKORDRESZTY& r) {
             // Region 4 belongs to player 3 but has no settlement.
             r.MAPA[4].NRGRACZA = 3;
             r.GRACZ[3].STOLICA = 4;
         }},
        {"capital of a starved nation in the region that died out",
         [](REKORDRESZTY& r) {
             // A starved nation may keep a capital only while that region is still settled; here
             // region 1's settlement is gone.
             r.GRACZ[1].KODZYCIA = 1;
             r.GRACZ[1].LUDNOSC = 0;
             r.MAPA[1].OSADA = 0;
         }},
        {"nation code 3", [](REKORDRESZTY& r) { r.GRACZ[2].KODZYCIA = 3; }},
        {"invention window past the table of buyers", [](REKORDRESZTY& r) { r.GRACZ[2].OSTWYNALAZEK = 2001; }},
        {"invention window past the catalogue", [](REKORDRESZTY& r) { r.GRACZ[2].OSTWYNALAZEK = 1068; }},
        {"more main inventions than the window has passed",
         [](REKORDRESZTY& r) { r.GRACZ[2].WYNALAZEKGLOWNY = 18; }},
        {"main inventions without a window moved",
         [](REKORDRESZTY& r) { r.GRACZ[1].WYNALAZEKGLOWNY = 1; }},
        {"place past the players", [](REKORDRESZTY& r) { r.GRACZ[2].SLONIE = 4; }},
        {"owner past the players", [](REKORDRESZTY& r) { r.MAPA[1].NRGRACZA = 4; }},
        {"owner of an unused region", [](REKORDRESZTY& r) { r.MAPA[3000].NRGRACZA = 9; }},
        {"region name too long", [](REKORDRESZTY& r) { r.MAPA[2].NAZWAREGIONU.len = 27; }},
        {"layer codes too long", [](REKORDRESZTY& r) { r.MAPA[2].OPISDODATKOWY.len = 26; }},
        {"descriptor text too long", [](REKORDRESZTY& r) { r.MAPA[2].RZEKI.NAZWA.len = 34; }},
        {"terrain code 8", [](REKORDRESZTY& r) { r.MAPA[2].TEREN.KOD = 8; }},
        {"rainfall code 9", [](REKORDRESZTY& r) { r.MAPA[5].OPADY.KOD = 9; }},
        {"region in play without climate", [](REKORDRESZTY& r) { r.MAPA[5].TEMPERATURA.KOD = 0; }},
        {"bonus mark 2", [](REKORDRESZTY& r) { r.MAPA[2].BONUSY[100] = 2; }},
        {"settlement flag 2", [](REKORDRESZTY& r) { r.MAPA[2].OSADA = 2; }},
        {"road flag 2", [](REKORDRESZTY& r) { r.MAPA[2].DROGI = 2; }},
        {"motorway flag 2", [](REKORDRESZTY& r) { r.MAPA[2].AUTOSTRADY = 2; }},
        {"railway flag 2", [](REKORDRESZTY& r) { r.MAPA[2].KOLEJ = 2; }},
        {"electrification flag 2", [](REKORDRESZTY& r) { r.MAPA[2].ELEKTRYFIKACJA = 2; }},
        {"sewerage flag 2", [](REKORDRESZTY& r) { r.MAPA[2].KANALIZACJA = 2; }},
        {"underground flag 2", [](REKORDRESZTY& r) { r.MAPA[2].METRO = 2; }},
        {"city transport flag 2", [](REKORDRESZTY& r) { r.MAPA[2].KMIEJSKA = 2; }},
        {"stock exchange flag 2", [](REKORDRESZTY& r) { r.MAPA[2].GIELDA = 2; }},
        {"area below 1000", [](REKORDRESZTY& r) { r.MAPA[4].OBSZARREGIONU = 999; }},
        {"buyer's place 7", [](REKORDRESZTY& r) { r.TBADANKUPIONYCH[2000][6] = 7; }},
        {"person taken by player 4 of 3", [](REKORDRESZTY& r) { r.JUZBYLI[5] = 4; }},
        {"unknown person mark", [](REKORDRESZTY& r) { r.JUZBYLI[5] = 11; }},
        {"mark past the roster", [](REKORDRESZTY& r) { r.JUZBYLI[1323] = 10; }},
        {"mark at the last place of the marks", [](REKORDRESZTY& r) { r.JUZBYLI[1750] = 10; }},
        {"candidate past the roster", [](REKORDRESZTY& r) { r.JUZBYLIMAIN[1] = 1323; }},
        // 24 rounds left need 216 persons never drawn; leave 215.
        {"too few persons left for the rounds", [](REKORDRESZTY& r) { keepUndrawn(r, 215); }},
        {"candidate name too long", [](REKORDRESZTY& r) { r.LUDZIE[30].NAZWA.len = 59; }},
        {"best name too long", [](REKORDRESZTY& r) { r.BEST[1].len = 59; }},
    };
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    const Bytes sound = fileBytes("zapis1.dat");
    // The unchanged record must pass the check, so each refusal below comes from the case's own
    // change.
    std::memcpy(static_cast<void*>(&mutated), sound.data(), sizeof mutated);
    ASSERT_TRUE(isSavedRecordSound(mutated));

    resetGameState();
    // The state in memory now differs from the file, so a load that wrote anything before refusing
    // would show up in stateEquals.
    GRACZ[1].IMIE = "Przed";
    std::memcpy(static_cast<void*>(&stateBefore), &gameState.saved, sizeof stateBefore);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps changes from piling up across cases.
        std::memcpy(static_cast<void*>(&mutated), sound.data(), sizeof mutated);
        c.change(mutated);
        EXPECT_FALSE(isSavedRecordSound(mutated));
        // The record's raw bytes are exactly one file's worth, so only the content check can
        // refuse it.
        writeBytes("zapis2.dat", &mutated, sizeof mutated);
        EXPECT_EQ(loadFromSlot(2, error), LoadFailure::Unsound);
        EXPECT_TRUE(stateEquals(stateBefore));
    }
}

TEST_F(SavedGameFile, RecordsAtTheEdgesOfTheirRangesLoad) {
    using Mutation = std::function<void(REKORDRESZTY&)>;
    const Mutation edges[] = {
        [](REKORDRESZTY& r) { r.GRANICASWIATA = 2719; for (int k = 6; k <= 2719; ++k) r.MAPA[k] = r.MAPA[4]; },
        [](REKORDRESZTY& r) { r.RUNDA = 200; },  // saved again in the continuation
        [](REKORDRESZTY& r) {
            r.COSIESTALOLINIA = 20;
            r.NRRAPORTU = 500;
            for (int n = 3; n <= 20; ++n) r.COSIESTALO[n] = "rok " + std::to_string(n <= 8 ? n : 8) + " gracz Ala";
        },
        [](REKORDRESZTY& r) { r.GRACZ[2].IMIE = "Piętnaścieznaków"_cp; },
        // Before the first conquest year: no year and no report.
        [](REKORDRESZTY& r) { r.ROK = 0; r.ROKSTR = ""; r.COSIESTALOLINIA = 0; r.NRRAPORTU = 0; },
        [](REKORDRESZTY& r) { r.JUZBYLI[1322] = 10; r.JUZBYLI[1] = 3; },
        [](REKORDRESZTY& r) { keepUndrawn(r, 216); },  // just enough for the 24 rounds left
        // The window at the catalogue's last entry, every main invention bought; one main
        // invention for every number the window passed.
        // Every slot of the window is then past the end, and empty.
        [](REKORDRESZTY& r) {
            // Window at 1067; 1068 is refused as past the catalogue.
            r.GRACZ[2].OSTWYNALAZEK = 1067;
            r.GRACZ[2].WYNALAZEKGLOWNY = 290;
            for (TWYNALAZEK& w : r.GRACZ[2].TWYNALAZKOW) w = TWYNALAZEK{};
        },
        [](REKORDRESZTY& r) { r.GRACZ[2].WYNALAZEKGLOWNY = 17; },
        // A continuation loaded over and over stops at the top of its round counter.
        [](REKORDRESZTY& r) { r.MAXTUR = 144; r.RUNDA = 65535; },
        // Capitals: a nation that starved keeps its settled capital; a nation may have none;
        // a capital moved to a region taken in war or settled later.
        [](REKORDRESZTY& r) { r.GRACZ[3].KODZYCIA = 1; r.GRACZ[3].LUDNOSC = 0; },
        [](REKORDRESZTY& r) { r.GRACZ[2].STOLICA = 0; },
        [](REKORDRESZTY& r) {
            // Player 1 takes region 4, its area grows to 2, region 4 is settled, region 1 loses
            // its settlement, and the capital moves to region 4.
            r.MAPA[4].NRGRACZA = 1;
            r.GRACZ[1].OBSZAR = 2;
            r.MAPA[4].OSADA = 1;
            r.MAPA[1].OSADA = 0;
            r.GRACZ[1].STOLICA = 4;
        },
        // Later years: a nation wiped out in war, a winner, dead regions, debts and unhappiness,
        // the loop cursors as the quiz and the conquest phase leave them.
        [](REKORDRESZTY& r) {
            r.GRACZ[3].KODZYCIA = 2;
            r.GRACZ[3].STOLICA = 0;
            r.GRACZ[3].OBSZAR = 0;
            r.GRACZ[3].LUDNOSC = 0;
            r.GRACZ[1].KODZYCIA = 1;
            r.GRACZ[1].STOLICA = 0;  // its capital died out with it
            r.GRACZ[2].SLONIE = 3;
            r.GRACZ[2].ZLOTO = -12345.75;
            r.GRACZ[2].WOJSKO = -0.5;
            r.MAPA[3].NRGRACZA = 2;
            r.GRACZ[2].OBSZAR = 2;
            r.MAPA[1].CONAPOLU = '&';
            r.MAPA[1].OSADA = 0;
            r.MAPA[4].CONAPOLU = '|';
            r.MAPA[4].SZCZESCIE = -40.25;
            r.MAPA[4].CVB = 0.0;
            r.MAXTUR = 144;
            // Round 145 with MAXTUR 144 is accepted here, one past the last round.
            r.RUNDA = 145;
            r.NRLIDERA = 3;
            r.JPOD = 4;
            r.X = 3;
            r.WYBOR = 9;
            r.FWYBORKOMPA = 9;
            r.CALYSWIATODKRYTY = 1;
        },
    };
    int error = 0;
    ASSERT_TRUE(saveToSlot(1, error));
    const Bytes sound = fileBytes("zapis1.dat");
    for (std::size_t k = 0; k < std::size(edges); ++k) {
        SCOPED_TRACE(k);
        std::memcpy(static_cast<void*>(&mutated), sound.data(), sizeof mutated);
        edges[k](mutated);
        writeBytes("zapis2.dat", &mutated, sizeof mutated);
        // Reset before each load, so the comparison sees only what this load restored.
        resetGameState();
        EXPECT_EQ(loadFromSlot(2, error), LoadFailure::None);
        // The header and the four unused fields are not the game's: they stay as they were.
        std::memset(static_cast<void*>(&mutated), 0, offsetof(REKORDRESZTY, LICZBAGRACZY));
        mutated.MAGWEGIEL = 0;
        EXPECT_TRUE(stateEquals(mutated));
    }
}

TEST_F(SavedGameFile, FailedSaveKeepsTheOldFile) {
    int error = 0;
    ASSERT_TRUE(saveToSlot(3, error));
    const Bytes old = fileBytes("zapis3.dat");
    GRACZ[1].ZLOTO = 99.0;

    // A file-size limit makes the write fail even for root.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // A 1 MiB limit is far below the 9817080-byte record, so the save cannot complete.
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved3 = saveToSlot(3, error);
    // The limit and the handler are restored before any expectation runs, so a failure here does
    // not hobble later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved3);
    EXPECT_NE(error, 0);
    // The failed save must leave the old file's bytes untouched.
    EXPECT_TRUE(fileBytes("zapis3.dat") == old);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"zapis3.dat"});  // no temporary file left behind
}

TEST_F(SavedGameFile, SaveOverADirectoryFails) {
    std::filesystem::create_directory("zapis5.dat");
    int error = 0;
    // A directory cannot be replaced by a file, so the save must fail with an error code set.
    EXPECT_FALSE(saveToSlot(5, error));
    EXPECT_NE(error, 0);
    // The directory must still be there after the failed save.
    EXPECT_TRUE(std::filesystem::is_directory("zapis5.dat"));
}
