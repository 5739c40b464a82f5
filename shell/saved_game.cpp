#include "shell/saved_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "console/console.h"
#include "shell/game_state.h"
#include "shell/saved_record_check.h"

namespace {

// The header and the four never-used fields have no global behind them: a save keeps the four as
// DANEW holds them, and a load does not copy any of the five into the game.
struct RecordOnlyFields {
    ShortString<255> NAGLOWEK;
    FixedArray<BOOLEAN, 1, 5> DBOOLEAN;
    FixedArray<BYTE, 1, 20> DBYTE;
    FixedArray<WORD, 1, 20> DWORD;
    QWORD MAGWEGIEL;
};

RecordOnlyFields recordOnlyFieldsOf(const REKORDRESZTY& r) {
    return {r.NAGLOWEK, r.DBOOLEAN, r.DBYTE, r.DWORD, r.MAGWEGIEL};
}

void putRecordOnlyFields(REKORDRESZTY& r, const RecordOnlyFields& u) {
    r.NAGLOWEK = u.NAGLOWEK;
    r.DBOOLEAN = u.DBOOLEAN;
    r.DBYTE = u.DBYTE;
    r.DWORD = u.DWORD;
    r.MAGWEGIEL = u.MAGWEGIEL;
}

void copyRecordKeeping(REKORDRESZTY& to, const REKORDRESZTY& from) {
    RecordOnlyFields kept = recordOnlyFieldsOf(to);
    std::memcpy(static_cast<void*>(&to), &from, sizeof to);
    putRecordOnlyFields(to, kept);
}

std::string saveFailureText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return std::string("brak miejsca na dysku"_cp);
    case EACCES:
    case EPERM: return std::string("brak uprawnień do zapisu"_cp);
    case EROFS: return std::string("dysk tylko do odczytu"_cp);
    case EISDIR: return std::string("w miejscu pliku jest katalog"_cp);
    case EFBIG: return std::string("plik przekracza dozwolony rozmiar"_cp);
    default: return std::string("błąd zapisu nr "_cp) + std::to_string(error);
    }
}

std::string loadFailureText(LoadFailure f, int error) {
    switch (f) {
    case LoadFailure::Missing: return std::string("brak pliku"_cp);
    case LoadFailure::Short: return std::string("plik jest za krótki"_cp);
    case LoadFailure::Unsound: return std::string("plik nie zawiera poprawnego zapisu gry"_cp);
    case LoadFailure::Unreadable:
    case LoadFailure::None: break;
    }
    if (error == EISDIR) return std::string("w miejscu pliku jest katalog"_cp);
    if (error == 0) return std::string("to nie jest zwykły plik"_cp);
    return std::string("błąd odczytu nr "_cp) + std::to_string(error);
}

// The header stored at the start of a slot's file, or a notice.
std::string slotHeader(int slot) {
    namespace fs = std::filesystem;
    const std::string name = savedGameFileName(slot);
    std::error_code ec;
    fs::file_status st = fs::status(name, ec);
    if (st.type() == fs::file_type::not_found) return "(pusty)";
    // Only a regular file is opened: opening a named pipe would wait for a writer.
    std::uintmax_t size = fs::is_regular_file(st) ? fs::file_size(name, ec) : 0;
    if (ec || size < kSavedRecordSize) return "(plik nieczytelny)";
    unsigned char header[256];
    std::ifstream in(name, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return "(plik nieczytelny)";
    std::string text(reinterpret_cast<const char*>(header + 1), header[0]);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32) c = ' ';  // a damaged header must not move the cursor
    return text;
}

int slotOf(char c) { return c - '0'; }

// A save killed while writing leaves the slot's temporary file (up to a whole record) behind;
// the slot's next save or load removes it.
void removeStaleTemporary(int slot) { ::unlink((savedGameFileName(slot) + ".tmp").c_str()); }

// Reads the first record of a slot's file; a longer file is read up to one record. The record
// comes in pieces, and each piece is shown to `arrived` (with the bytes read so far) while it is
// still in the cache.
LoadFailure readSlotRecord(const std::string& name, REKORDRESZTY& into, int& error,
                           const std::function<void(std::size_t)>& arrived) {
    // Non-blocking, so that a named pipe in the slot's place cannot hold the game; the check
    // below refuses anything but a regular file.
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        return error == ENOENT ? LoadFailure::Missing : LoadFailure::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
        ::close(fd);
        return LoadFailure::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : 0;
        ::close(fd);
        return LoadFailure::Unreadable;
    }
    auto* bytes = reinterpret_cast<unsigned char*>(&into);
    std::size_t got = 0;
    constexpr std::size_t kPiece = 256 * 1024;
    while (got < sizeof into) {
        ssize_t n = ::read(fd, bytes + got, std::min(kPiece, sizeof into - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            ::close(fd);
            return LoadFailure::Unreadable;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        arrived(got);
    }
    ::close(fd);
    return got == sizeof into ? LoadFailure::None : LoadFailure::Short;
}

}  // namespace

std::string savedGameFileName(int slot) { return "zapis" + std::to_string(slot) + ".dat"; }

bool saveToSlot(int slot, int& error) {
    removeStaleTemporary(slot);
    copyRecordKeeping(DANEW, gameState.saved);
    // Assigned by text, so that the header takes no bytes past the label's length.
    DANEW.NAGLOWEK = KATEGORIANAZWA.view();
    for (int k = 1; k <= 6; ++k)
        if (!GRACZ[k].IMIE.empty()) {
            DANEW.NAGLOWEK += "/";
            DANEW.NAGLOWEK += GRACZ[k].IMIE.view();
        }
    return writeRecordFile(savedGameFileName(slot), &DANEW, sizeof DANEW, error);
}

LoadFailure loadFromSlot(int slot, int& error) {
    error = 0;
    removeStaleTemporary(slot);
    // The record is read and checked where it is kept (DANEW), and only a sound one goes into
    // the game: one copy of the whole record instead of two. A refused one leaves DANEW as a
    // save assembles it, from the game and DANEW's own record-only fields, so that the next
    // save writes what it would have written.
    const RecordOnlyFields kept = recordOnlyFieldsOf(DANEW);
    // Each region is judged as soon as it has arrived; the rest of the check follows the read.
    static std::array<RegionSoundness, kWorldRecords> regions;
    int judged = 0;
    const auto judge = [&](std::size_t got) {
        if (got <= offsetof(REKORDRESZTY, LICZBAGRACZY)) return;
        for (; judged < kWorldRecords; ++judged) {
            const std::size_t end = offsetof(REKORDRESZTY, MAPA) + (static_cast<std::size_t>(judged) + 1) * sizeof(DANEPOLA);
            if (end > got) break;
            regions[static_cast<std::size_t>(judged)] = regionSoundness(DANEW.MAPA[judged + 1], DANEW.LICZBAGRACZY);
        }
    };
    LoadFailure read = readSlotRecord(savedGameFileName(slot), DANEW, error, judge);
    if (read == LoadFailure::None && (judged != kWorldRecords || !isSavedRecordSound(DANEW, regions)))
        read = LoadFailure::Unsound;
    if (read != LoadFailure::None) {
        copyRecordKeeping(DANEW, gameState.saved);
        putRecordOnlyFields(DANEW, kept);
        return read;
    }
    copyRecordKeeping(gameState.saved, DANEW);
    randomizeFromClock();
    return LoadFailure::None;
}

void WYSWIETLPLIKIZDANYMI() {
    setWindow(2, 2, 78, 30);
    textBackground(4);
    textColor(7);
    clearWindow();
    for (int n = 1; n <= 9; ++n) writeLn(" <", n, "> zapis", n, ".dat    :", slotHeader(n));
}

void ZAPISZDANE() {
    std::string notice;
    for (;;) {
        WYSWIETLPLIKIZDANYMI();
        if (!notice.empty()) writeLn(notice);
        writeLn(" Który plik zastąpić ? (1-9) 0-bez zapisu"_cp);
        char c = readChar();
        if (c < '0' || c > '9') continue;
        if (c == '0') return;
        writeLn();
        writeLn("  Zapisuję w pliku : zapis"_cp, c, ".dat");
        delayMs(300);
        int error = 0;
        if (saveToSlot(slotOf(c), error)) return;
        notice = std::string("  Gra nie została zapisana: "_cp) + saveFailureText(error) + ".";
    }
}

bool WCZYTAJDANE() {
    std::string notice;
    for (;;) {
        WYSWIETLPLIKIZDANYMI();
        if (!notice.empty()) writeLn(notice);
        writeLn(" Który plik wczytać ? (1-9)"_cp);
        char c = readChar();
        if (c == 13 || c == '0') return false;
        if (c < '1' || c > '9') continue;
        int error = 0;
        LoadFailure f = loadFromSlot(slotOf(c), error);
        if (f == LoadFailure::None) return true;
        notice = "  Nie wczytano pliku " + savedGameFileName(slotOf(c)) + ": " + loadFailureText(f, error) + ".";
    }
}
