// A real saved game of the driver, damaged in many ways (random bytes, boundary values in the
// checked fields, truncation, values the game never writes in any real or 64-bit field of the
// record, data in the regions past the world's edge), is fed to the load from the start page:
// each file is refused with its message, or it loads and is played on for two years without a
// breach. A fixed seed; ZT_MUTANTS sets a larger budget (make longgame).
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/game_state.h"
#include "shell/record_fields.h"
#include "shell/saved_game.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

struct CheckedField {
    std::size_t offset;
    std::size_t size;
    std::vector<unsigned long long> values;  // the edges of its range and past them
};

std::vector<CheckedField> checkedFields() {
    using R = REKORDRESZTY;
    const std::size_t player = offsetof(R, GRACZ), region = offsetof(R, MAPA);
    std::vector<CheckedField> f = {
        {offsetof(R, LICZBAGRACZY), 1, {0, 1, 2, 6, 7, 255}},
        {offsetof(R, LGK), 2, {0, 5, 6, 7, 65535}},
        {offsetof(R, I), 2, {0, 1, 6, 7, 65535}},
        {offsetof(R, KATEGORIA), 1, {0, 1, 8, 9, 10, 255}},
        {offsetof(R, MAXTUR), 2, {0, 4, 5, 144, 145, 65535}},
        {offsetof(R, RUNDA), 2, {0, 1, 143, 144, 145, 65534, 65535}},
        {offsetof(R, NRLIDERA), 1, {0, 3, 4, 255}},
        {offsetof(R, JPOD), 1, {0, 4, 5, 255}},
        {offsetof(R, X), 2, {0, 6, 7, 65535}},
        {offsetof(R, IC), 1, {0, '1', '3', 'l', 'L', '4', 255}},
        {offsetof(R, COSIESTALOLINIA), 1, {0, 20, 21, 255}},
        {offsetof(R, NRRAPORTU), 4, {0, 19, 20, 0xFFFFFFFFull}},
        {offsetof(R, GRANICASWIATA), 2, {0, 1, 6, 2719, 2720, 3000, 3001, 65535}},
        {offsetof(R, ROK), 4, {0, 1, 0xFFFFFFFFull}},
        {offsetof(R, ROKSTR), 1, {0, 1, 3, 255}},
        {offsetof(R, KATEGORIANAZWA), 1, {0, 255}},
        {offsetof(R, JUZBYLIMAIN), 2, {0, 1321, 1750, 1751, 65535}},
        {offsetof(R, JUZBYLI) + 4, 1, {0, 6, 7, 250, 255}},
        {offsetof(R, TBADANKUPIONYCH) + 5, 1, {0, 6, 7, 255}},
    };
    for (int p = 0; p < 6; ++p) {
        const std::size_t g = player + p * sizeof(DANEGRACZA);
        f.push_back({g + offsetof(DANEGRACZA, CCK), 1, {0, 1, 4, 5, 255}});
        f.push_back({g + offsetof(DANEGRACZA, KODZYCIA), 1, {0, 2, 3, 255}});
        f.push_back({g + offsetof(DANEGRACZA, STOLICA), 2, {0, 1, 2, 6, 2719, 3000, 65535}});
        f.push_back({g + offsetof(DANEGRACZA, SLONIE), 8, {0, 1, 6, 7, ~0ull}});
        f.push_back({g + offsetof(DANEGRACZA, OSTWYNALAZEK), 2, {0, 1067, 1068, 2000, 2001, 65535}});
        f.push_back({g + offsetof(DANEGRACZA, WYNALAZEKGLOWNY), 2, {0, 1, 1067, 2000, 2001, 65535}});
        f.push_back({g + offsetof(DANEGRACZA, IMIE), 1, {0, 15, 16, 255}});
    }
    for (int k : {1, 2, 6, 50}) {
        const std::size_t m = region + (k - 1) * sizeof(DANEPOLA);
        f.push_back({m + offsetof(DANEPOLA, NRGRACZA), 1, {0, 6, 7, 255}});
        f.push_back({m + offsetof(DANEPOLA, OSADA), 1, {0, 1, 2, 255}});
        f.push_back({m + offsetof(DANEPOLA, OBSZARREGIONU), 2, {0, 999, 1000, 1999, 2000, 65535}});
        f.push_back({m + offsetof(DANEPOLA, NAZWAREGIONU), 1, {0, 26, 27, 255}});
        f.push_back({m + offsetof(DANEPOLA, TEREN) + offsetof(POGODA, KOD), 1, {0, 1, 40, 255}});
    }
    return f;
}

// A real or 64-bit field of the record: its place in the whole record and its kind.
struct NumericField {
    std::size_t offset;
    FieldKind kind;
};

template <std::size_t N>
void addFields(std::vector<NumericField>& to, std::size_t base, const RecordField (&fields)[N]) {
    for (const RecordField& f : fields) to.push_back({base + f.offset, f.kind});
}

// Every field of the field table outside the world: the globals, the six players and the
// fifteen inventions of each player's window.
std::vector<NumericField> numericFieldsOutsideTheWorld() {
    std::vector<NumericField> f;
    addFields(f, 0, kRecordFields);
    for (int p = 0; p < 6; ++p) {
        const std::size_t g = offsetof(REKORDRESZTY, GRACZ) + p * sizeof(DANEGRACZA);
        addFields(f, g, kPlayerFields);
        for (int w = 0; w < 15; ++w) addFields(f, g + offsetof(DANEGRACZA, TWYNALAZKOW) + w * sizeof(TWYNALAZEK), kInventionFields);
    }
    return f;
}

std::size_t regionOffset(int k) { return offsetof(REKORDRESZTY, MAPA) + static_cast<std::size_t>(k - 1) * sizeof(DANEPOLA); }

std::uint64_t realBits(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Values the game never writes in a field of the kind.
std::vector<std::uint64_t> damageOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Real:
        return {realBits(std::numeric_limits<double>::quiet_NaN()), realBits(std::numeric_limits<double>::infinity()),
                realBits(-std::numeric_limits<double>::infinity())};
    case FieldKind::Unsigned64: return {std::uint64_t{1} << 63, ~std::uint64_t{0}};
    case FieldKind::Signed64: return {~std::uint64_t{0}, std::uint64_t{1} << 63};
    }
    return {};
}

// Values a region past the edge never holds, a plain one of its kind among them.
std::vector<std::uint64_t> pastTheEdgeOf(FieldKind kind) {
    std::vector<std::uint64_t> v = damageOf(kind);
    v.push_back(kind == FieldKind::Real ? realBits(250.5) : 150);
    return v;
}

void put(std::vector<char>& bytes, std::size_t offset, std::size_t size, std::uint64_t v) {
    for (std::size_t b = 0; b < size; ++b) bytes[offset + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
}

long budget() {
    const char* v = std::getenv("ZT_MUTANTS");
    return v ? std::atol(v) : 10;
}

TEST(LoaderMutation, DamagedSavedGamesAreRefusedOrPlayOnWithoutBreach) {
    ScopedTempDir dir;
    // A real saved game: a short game with its last record saved at the end (the one checkpoint).
    WholeGameFigures base = playWholeGame({.withHuman = true, .rounds = 6, .continuationYears = 2, .checkpointEvery = 1000});
    ASSERT_EQ(base.checkpoints, 1);
    ASSERT_EQ(base.breach, "");
    std::ifstream in(savedGameFileName(8), std::ios::binary);
    const std::vector<char> record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(record.size(), kSavedRecordSize);
    const unsigned long savedYear = 10;
    LONGWORD year;
    std::memcpy(&year, record.data() + offsetof(REKORDRESZTY, ROK), sizeof year);
    ASSERT_EQ(year, savedYear);

    WORD edge;
    std::memcpy(&edge, record.data() + offsetof(REKORDRESZTY, GRANICASWIATA), sizeof edge);
    ASSERT_LT(edge, kWorldMaxRegions);

    const std::vector<CheckedField> fields = checkedFields();
    const std::vector<NumericField> outside = numericFieldsOutsideTheWorld();
    constexpr std::size_t kRegionFieldCount = std::size(kRegionFields);
    std::mt19937 rng(1214);
    long tried = 0, refused = 0, playedOn = 0, damageLoaded = 0;
    for (long n = 0; n < budget(); ++n) {
        std::vector<char> bytes = record;
        switch (n % 5) {
        case 0: {  // random bytes
            const int count = 1 + static_cast<int>(rng() % 8);
            for (int k = 0; k < count; ++k) bytes[rng() % bytes.size()] = static_cast<char>(rng() & 0xFF);
            break;
        }
        case 1: {  // a boundary value in a checked field
            const CheckedField& f = fields[rng() % fields.size()];
            const unsigned long long v = f.values[rng() % f.values.size()];
            put(bytes, f.offset, f.size, v);
            break;
        }
        case 2:  // cut short
            bytes.resize(rng() % bytes.size());
            break;
        case 3: {  // a value the game never writes, in any field of the table: outside the world or in a region in play
            NumericField f;
            if (rng() % 2 == 0) {
                f = outside[rng() % outside.size()];
            } else {
                const RecordField& r = kRegionFields[rng() % kRegionFieldCount];
                f = {regionOffset(1 + static_cast<int>(rng() % edge)) + r.offset, r.kind};
            }
            const std::vector<std::uint64_t> values = damageOf(f.kind);
            put(bytes, f.offset, 8, values[rng() % values.size()]);
            break;
        }
        default: {  // a field of one of the next regions to be discovered, which play on then brings into the world
            const RecordField& r = kRegionFields[rng() % kRegionFieldCount];
            const std::vector<std::uint64_t> values = pastTheEdgeOf(r.kind);
            put(bytes, regionOffset(edge + 1 + static_cast<int>(rng() % 3)) + r.offset, 8, values[rng() % values.size()]);
            break;
        }
        }
        {
            std::ofstream out(savedGameFileName(1), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        ++tried;
        WholeGameFigures f = playWholeGame({.withHuman = true, .checkpointEvery = 0, .seed = static_cast<std::uint32_t>(n),
                                            .loadSlotOne = true, .lastYear = savedYear + 2});
        if (f.refused) {
            ++refused;
            EXPECT_FALSE(f.loaded) << n;
            EXPECT_EQ(f.breach, "") << "mutant " << n;
        } else if (!f.damageLoaded.empty()) {
            ++damageLoaded;
            std::printf("[ mutant   ] %ld loads with damage the load check lets through: %s\n", n, f.damageLoaded.c_str());
        } else {
            ++playedOn;
            EXPECT_TRUE(f.loaded) << n;
            EXPECT_EQ(f.breach, "") << "mutant " << n;
            EXPECT_EQ(f.exitCode, 0) << "mutant " << n;
        }
    }
    std::printf("[ mutants  ] %ld tried, %ld refused, %ld loaded and played on, %ld loaded with damage past the check\n",
                tried, refused, playedOn, damageLoaded);
    EXPECT_EQ(tried, refused + playedOn + damageLoaded);
    EXPECT_EQ(damageLoaded, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(playedOn, 0);
}

}  // namespace
