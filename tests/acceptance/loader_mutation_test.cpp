// Real saved games of the driver, damaged in many ways, fed to the load from the start page.
// Each file must be refused with its message, or load and be played on for twenty years with no
// breach of the rules of play, no sanitizer report, and the game's own save at the end loading
// again. The judge of the state never asks the load check: a value the check lets through that
// play turns into damage shows as damage here.
//
// Each mutant has its own seed, drawn from a base seed and its index, which chooses the damage
// and the game played on. ZT_MUTANTS sets the number of mutants, ZT_MUTANT_SEED the base seed and
// ZT_MUTANT_FIRST the first index, so that a large budget can be split over processes.
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/cp852.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "shell/record_fields.h"
#include "shell/saved_game.h"
#include "tests/acceptance/whole_game.h"
#include "tests/shell/scoped_temp_dir.h"

namespace {

constexpr unsigned long kYearsPlayedOn = 20;

// ---------------------------------------------------------------------------------------------
// The judge: the rules of the whole state as play keeps them, written from the rules themselves.
// Some of them the load check holds too; they are here again so that the judge does not depend on
// it.

std::string realText(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

template <std::size_t N>
std::string numericBreach(const void* record, const RecordField (&fields)[N], bool region) {
    const auto* bytes = static_cast<const unsigned char*>(record);
    for (const RecordField& f : fields) {
        std::uint64_t bits;
        std::memcpy(&bits, bytes + f.offset, sizeof bits);
        switch (f.kind) {
        case FieldKind::Real: {
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) return std::string(f.name) + " = " + realText(v);
            // A reserve is mined down to nothing and no further.
            if (region && std::strncmp(f.name, "ZAS", 3) == 0 && v < 0.0) return std::string(f.name) + " = " + realText(v);
            break;
        }
        case FieldKind::Unsigned64:
            // Stocks are taken from only as far as they hold: a count this large has wrapped.
            if (bits >> 63) return std::string(f.name) + " = " + std::to_string(bits) + " (wrapped below 0)";
            break;
        case FieldKind::Signed64:
            if (static_cast<std::int64_t>(bits) < 0) return std::string(f.name) + " = " + std::to_string(static_cast<std::int64_t>(bits));
            break;
        }
    }
    return {};
}

// "rok ", the year (at most the current one), a blank: every line of the report begins so.
bool isWellFormedEventLine(std::string_view line) {
    if (line.substr(0, 4) != "rok ") return false;
    std::size_t at = 4;
    unsigned long long year = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        year = year * 10 + static_cast<unsigned>(line[at] - '0');
        if (year > ROK) return false;
        ++at;
    }
    return at > 4 && at < line.size() && line[at] == ' ';
}

bool isEmptyWindowSlot(const TWYNALAZEK& w) {
    if (!w.NAZWAW.empty()) return false;
    for (WORD cost : {w.KUIW, w.KZLOTO, w.KPPIW, w.KPR, w.KAIP, w.KPRZ, w.KODKR, w.KFS})
        if (cost != 0) return false;
    for (double bonus : {w.BNAUKA, w.BWOJSKO, w.BROLNICTWO, w.BROZWOJ, w.BFILOZOFIA, w.BRELIGIA, w.BKULTURA, w.BZLOTO,
                         w.BODKRYCIA, w.BMEDYCYNA, w.BEKOLOGIA})
        if (bonus != 0.0) return false;
    return true;
}

std::string rulesOfTheWholeState() {
    const std::string year = "rok " + std::to_string(ROK) + ": ";
    const auto player = [](int p) { return "GRACZ[" + std::to_string(p) + "]."; };
    if (KATEGORIANAZWA.view() != categoryLabel(KATEGORIA))
        return year + "KATEGORIA " + std::to_string(KATEGORIA) + " with KATEGORIANAZWA \"" +
               cp852::toUtf8(KATEGORIANAZWA.view()) + "\" (length " + std::to_string(KATEGORIANAZWA.length()) + ")";
    // Only the conquest has a world and years.
    if (KATEGORIA != 9 && (GRANICASWIATA != 0 || ROK != 0))
        return year + "KATEGORIA " + std::to_string(KATEGORIA) + " holds GRANICASWIATA = " + std::to_string(GRANICASWIATA);
    if (std::string b = numericBreach(&gameState.saved, kRecordFields, false); !b.empty()) return year + b;
    std::set<QWORD> places;
    for (int p = 1; p <= 6; ++p) {
        const DANEGRACZA& g = GRACZ[p];
        if (std::string b = numericBreach(&g, kPlayerFields, false); !b.empty()) return year + player(p) + b;
        for (int w = 1; w <= 15; ++w) {
            const std::string slot = player(p) + "TWYNALAZKOW[" + std::to_string(w) + "]";
            if (std::string b = numericBreach(&g.TWYNALAZKOW[w], kInventionFields, false); !b.empty())
                return year + slot + "." + b;
            // A window shows the fifteen inventions from OSTWYNALAZEK + 1 on: past the catalogue's end, nothing.
            if (g.OSTWYNALAZEK + w >= OWYNALAZEK && !isEmptyWindowSlot(g.TWYNALAZKOW[w]))
                return year + slot + " holds \"" + cp852::toUtf8(g.TWYNALAZKOW[w].NAZWAW.view()) + "\" past the catalogue, OSTWYNALAZEK = " +
                       std::to_string(g.OSTWYNALAZEK);
        }
        if (p > LICZBAGRACZY) continue;
        if (KATEGORIA == 9 && g.KODZYCIA == 0 && g.LUDNOSC <= 0)
            return year + player(p) + "LUDNOSC = " + std::to_string(g.LUDNOSC) + " in a live nation";
        if (g.STOLICA != 0 && (g.STOLICA > GRANICASWIATA || MAPA[g.STOLICA].NRGRACZA != p || MAPA[g.STOLICA].OSADA != 1))
            return year + player(p) + "STOLICA = " + std::to_string(g.STOLICA) + ", not a settled region of its own";
        // Finishing places are given in turn, each once.
        if (g.SLONIE > LICZBAGRACZY || (g.SLONIE != 0 && !places.insert(g.SLONIE).second))
            return year + player(p) + "SLONIE = " + std::to_string(g.SLONIE) + (g.SLONIE > LICZBAGRACZY ? "" : ", held twice");
    }
    for (int k = 1; k <= GRANICASWIATA && k <= kWorldRecords; ++k)
        if (std::string b = numericBreach(&MAPA[k], kRegionFields, true); !b.empty())
            return year + "MAPA[" + std::to_string(k) + "]." + b;
    for (int n = 1; n <= COSIESTALOLINIA && n <= 20; ++n)
        if (!isWellFormedEventLine(COSIESTALO[n].view()))
            return year + "COSIESTALO[" + std::to_string(n) + "] = \"" + cp852::toUtf8(COSIESTALO[n].view()) + "\"";
    return {};
}

std::string judge() {
    if (std::string b = rulesOfTheWholeState(); !b.empty()) return b;
    return playStateBreach();
}

// ---------------------------------------------------------------------------------------------
// The damage.

using Record = REKORDRESZTY;

unsigned char* bytesOf(Record& r) { return reinterpret_cast<unsigned char*>(&r); }

std::uint64_t realBits(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void put(Record& r, std::size_t offset, std::size_t size, std::uint64_t v) {
    for (std::size_t b = 0; b < size; ++b) bytesOf(r)[offset + b] = static_cast<unsigned char>((v >> (8 * b)) & 0xFF);
}

std::uint64_t get64(const Record& r, std::size_t offset) {
    std::uint64_t v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + offset, sizeof v);
    return v;
}

std::string valueText(FieldKind kind, std::uint64_t bits) {
    switch (kind) {
    case FieldKind::Real: {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return realText(v);
    }
    case FieldKind::Unsigned64: return std::to_string(bits);
    case FieldKind::Signed64: return std::to_string(static_cast<std::int64_t>(bits));
    }
    return {};
}

// A field of the record by its place in it, with the name the failure output shows.
struct NamedField {
    std::string name;
    std::size_t offset;
    std::size_t size;
};

struct CheckedField {
    NamedField field;
    std::vector<unsigned long long> values;  // the edges of its range and past them
};

std::vector<CheckedField> checkedFields() {
    const std::size_t player = offsetof(Record, GRACZ), region = offsetof(Record, MAPA);
    std::vector<CheckedField> f = {
        {{"LICZBAGRACZY", offsetof(Record, LICZBAGRACZY), 1}, {0, 1, 2, 6, 7, 255}},
        {{"LGK", offsetof(Record, LGK), 2}, {0, 5, 6, 7, 65535}},
        {{"I", offsetof(Record, I), 2}, {0, 1, 6, 7, 65535}},
        {{"KATEGORIA", offsetof(Record, KATEGORIA), 1}, {0, 1, 8, 9, 10, 255}},
        {{"MAXTUR", offsetof(Record, MAXTUR), 2}, {0, 4, 5, 144, 145, 65535}},
        {{"RUNDA", offsetof(Record, RUNDA), 2}, {0, 1, 143, 144, 145, 65534, 65535}},
        {{"NRLIDERA", offsetof(Record, NRLIDERA), 1}, {0, 3, 4, 255}},
        {{"JPOD", offsetof(Record, JPOD), 1}, {0, 4, 5, 255}},
        {{"X", offsetof(Record, X), 2}, {0, 6, 7, 65535}},
        {{"IC", offsetof(Record, IC), 1}, {0, '1', '3', 'l', 'L', '4', 255}},
        {{"COSIESTALOLINIA", offsetof(Record, COSIESTALOLINIA), 1}, {0, 20, 21, 255}},
        {{"NRRAPORTU", offsetof(Record, NRRAPORTU), 4}, {0, 19, 20, 0xFFFFFFFFull}},
        {{"GRANICASWIATA", offsetof(Record, GRANICASWIATA), 2}, {0, 1, 6, 2719, 2720, 3000, 3001, 65535}},
        {{"ROK", offsetof(Record, ROK), 4}, {0, 1, 0xFFFFFFFFull}},
        {{"ROKSTR.len", offsetof(Record, ROKSTR), 1}, {0, 1, 3, 255}},
        {{"KATEGORIANAZWA.len", offsetof(Record, KATEGORIANAZWA), 1}, {0, 254, 255}},
        {{"JUZBYLIMAIN[1]", offsetof(Record, JUZBYLIMAIN), 2}, {0, 1321, 1750, 1751, 65535}},
        {{"JUZBYLI[5]", offsetof(Record, JUZBYLI) + 4, 1}, {0, 6, 7, 250, 255}},
        {{"TBADANKUPIONYCH[1][6]", offsetof(Record, TBADANKUPIONYCH) + 5, 1}, {0, 6, 7, 255}},
    };
    for (int p = 1; p <= 6; ++p) {
        const std::size_t g = player + (p - 1) * sizeof(DANEGRACZA);
        const std::string n = "GRACZ[" + std::to_string(p) + "].";
        f.push_back({{n + "CCK", g + offsetof(DANEGRACZA, CCK), 1}, {0, 1, 4, 5, 255}});
        f.push_back({{n + "KODZYCIA", g + offsetof(DANEGRACZA, KODZYCIA), 1}, {0, 2, 3, 255}});
        f.push_back({{n + "STOLICA", g + offsetof(DANEGRACZA, STOLICA), 2}, {0, 1, 2, 6, 2719, 3000, 65535}});
        f.push_back({{n + "SLONIE", g + offsetof(DANEGRACZA, SLONIE), 8}, {0, 1, 6, 7, ~0ull}});
        f.push_back({{n + "OSTWYNALAZEK", g + offsetof(DANEGRACZA, OSTWYNALAZEK), 2}, {0, 1067, 1068, 2000, 2001, 65535}});
        f.push_back({{n + "WYNALAZEKGLOWNY", g + offsetof(DANEGRACZA, WYNALAZEKGLOWNY), 2}, {0, 1, 1067, 2000, 2001, 65535}});
        f.push_back({{n + "IMIE.len", g + offsetof(DANEGRACZA, IMIE), 1}, {0, 15, 16, 255}});
    }
    for (int k : {1, 2, 6, 50}) {
        const std::size_t m = region + (k - 1) * sizeof(DANEPOLA);
        const std::string n = "MAPA[" + std::to_string(k) + "].";
        f.push_back({{n + "NRGRACZA", m + offsetof(DANEPOLA, NRGRACZA), 1}, {0, 6, 7, 255}});
        f.push_back({{n + "OSADA", m + offsetof(DANEPOLA, OSADA), 1}, {0, 1, 2, 255}});
        f.push_back({{n + "OBSZARREGIONU", m + offsetof(DANEPOLA, OBSZARREGIONU), 2}, {0, 999, 1000, 1999, 2000, 65535}});
        f.push_back({{n + "NAZWAREGIONU.len", m + offsetof(DANEPOLA, NAZWAREGIONU), 1}, {0, 26, 27, 255}});
        f.push_back({{n + "TEREN.KOD", m + offsetof(DANEPOLA, TEREN) + offsetof(POGODA, KOD), 1}, {0, 1, 40, 255}});
    }
    return f;
}

// A real or 64-bit field of the table: its place in the whole record, its kind and its name.
struct NumericField {
    std::string name;
    std::size_t offset;
    FieldKind kind;
    double beyond;  // the field's bound
};

template <std::size_t N>
void addFields(std::vector<NumericField>& to, const std::string& prefix, std::size_t base, const RecordField (&fields)[N]) {
    for (const RecordField& f : fields) to.push_back({prefix + f.name, base + f.offset, f.kind, f.beyond});
}

// Every field of the table outside the world: the globals, the six players and the fifteen
// inventions of each player's window.
std::vector<NumericField> numericFieldsOutsideTheWorld() {
    std::vector<NumericField> f;
    addFields(f, "", 0, kRecordFields);
    for (int p = 1; p <= 6; ++p) {
        const std::size_t g = offsetof(Record, GRACZ) + (p - 1) * sizeof(DANEGRACZA);
        const std::string n = "GRACZ[" + std::to_string(p) + "].";
        addFields(f, n, g, kPlayerFields);
        for (int w = 1; w <= 15; ++w)
            addFields(f, n + "TWYNALAZKOW[" + std::to_string(w) + "].",
                      g + offsetof(DANEGRACZA, TWYNALAZKOW) + (w - 1) * sizeof(TWYNALAZEK), kInventionFields);
    }
    return f;
}

std::size_t regionOffset(int k) { return offsetof(Record, MAPA) + static_cast<std::size_t>(k - 1) * sizeof(DANEPOLA); }

NumericField regionField(int k, const RecordField& r) {
    return {"MAPA[" + std::to_string(k) + "]." + r.name, regionOffset(k) + r.offset, r.kind, r.beyond};
}

constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;

// Values of the kind that no game holds but its type can: the finite extremes, and the negative
// reals that a count kept as a real never holds.
std::vector<std::uint64_t> finiteExtremesOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Real: {
        std::vector<std::uint64_t> v;
        for (double d : {DBL_MAX, -DBL_MAX, DBL_MAX / 4, -1.0, -0.5, -1e300, -1e15, -DBL_MIN})
            v.push_back(realBits(d));
        return v;
    }
    case FieldKind::Unsigned64:
    case FieldKind::Signed64: return {kTwoTo63 - 1, kTwoTo63 - 2, kTwoTo63 / 6, std::uint64_t{1} << 62};
    }
    return {};
}

// Values past the type's range; the field's bound itself and just past it, which the load must
// refuse; and a thousandth of the bound (within a rule-held field's rule, and far above what long
// games reach in any other), which must load and play on. A value loaded just under the bound is
// not laid: whatever grows in play passes the bound from there, and the game's own next save is
// refused, as it would be for any value the load is made to take that near.
std::vector<std::uint64_t> valuesNearABoundOf(FieldKind kind, double bound) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (kind) {
    case FieldKind::Real: {
        std::vector<std::uint64_t> v;
        for (double d : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 9.2233720368547758e18,
                         1.8446744073709552e19, 1e100, bound, std::nextafter(bound, inf), -bound, bound / 1000})
            v.push_back(realBits(d));
        return v;
    }
    case FieldKind::Unsigned64:
    case FieldKind::Signed64: {
        const auto b = static_cast<std::uint64_t>(bound);
        return {kTwoTo63, ~std::uint64_t{0}, b, b + 1, b / 1000};
    }
    }
    return {};
}

std::vector<std::uint64_t> extremesOf(FieldKind kind, double bound) {
    std::vector<std::uint64_t> v = finiteExtremesOf(kind);
    for (std::uint64_t x : valuesNearABoundOf(kind, bound)) v.push_back(x);
    return v;
}

// A value a game can hold: small, or the field's own value scaled a little.
std::uint64_t plainValueOf(FieldKind kind, std::uint64_t current, std::mt19937& rng) {
    const double factor = std::uniform_real_distribution<double>(0.0, 4.0)(rng);
    switch (kind) {
    case FieldKind::Real: {
        double v;
        std::memcpy(&v, &current, sizeof v);
        switch (rng() % 3) {
        case 0: return realBits(0.0);
        case 1: return realBits(std::uniform_real_distribution<double>(0.0, 1000.0)(rng));
        default: return realBits(v * factor);
        }
    }
    case FieldKind::Unsigned64:
    case FieldKind::Signed64:
        switch (rng() % 4) {
        case 0: return 0;
        case 1: return 1;
        case 2: return rng() % 1'000'000;
        default: return static_cast<std::uint64_t>(static_cast<double>(current) * factor);
        }
    }
    return 0;
}

struct Base {
    std::string name;
    std::unique_ptr<Record> record;
    unsigned long year = 0;
};

struct Mutant {
    std::unique_ptr<Record> record;
    std::size_t size = kSavedRecordSize;
    std::string what;
};

const char* const kKinds[] = {
    "random bytes",   "a boundary value", "cut short",     "a finite extreme",
    "near a bound",   "a plain value",    "past the edge", "cross-field damage",
};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

class Mutator {
public:
    Mutator() : checked_(checkedFields()), outside_(numericFieldsOutsideTheWorld()) {
        for (std::size_t f = 0; f < outside_.size(); ++f)
            (outside_[f].name.find("TWYNALAZKOW[") == std::string::npos ? outsideOfNations_ : windows_).push_back(f);
    }

    Mutant make(const Base& base, int kind, std::mt19937& rng) const {
        Mutant m{std::make_unique<Record>(*base.record), kSavedRecordSize, {}};
        Record& r = *m.record;
        std::ostringstream what;
        switch (kind) {
        case 0: {
            const int count = 1 + static_cast<int>(rng() % 8);
            what << count << " random bytes:";
            for (int k = 0; k < count; ++k) {
                const std::size_t at = rng() % kSavedRecordSize;
                const unsigned char v = static_cast<unsigned char>(rng() & 0xFF);
                bytesOf(r)[at] = v;
                what << " [" << at << "] = " << static_cast<int>(v);
            }
            break;
        }
        case 1: {
            const CheckedField& f = checked_[rng() % checked_.size()];
            const unsigned long long v = f.values[rng() % f.values.size()];
            put(r, f.field.offset, f.field.size, v);
            what << f.field.name << " = " << v;
            break;
        }
        case 2:
            m.size = rng() % kSavedRecordSize;
            what << "cut to " << m.size << " bytes";
            break;
        case 3:
        case 4:
        case 5: {
            const NumericField f = anyNumericField(r, rng);
            const std::uint64_t v = kind == 3   ? pick(finiteExtremesOf(f.kind), rng)
                                    : kind == 4 ? pick(valuesNearABoundOf(f.kind, f.beyond), rng)
                                                : plainValueOf(f.kind, get64(r, f.offset), rng);
            put(r, f.offset, 8, v);
            what << f.name << " = " << valueText(f.kind, v);
            break;
        }
        case 6: {
            // A field of one of the next regions to be discovered, which play on brings into the world.
            const int k = r.GRANICASWIATA + 1 + static_cast<int>(rng() % 3);
            const NumericField f = regionField(k, kRegionFields[rng() % std::size(kRegionFields)]);
            std::vector<std::uint64_t> values = extremesOf(f.kind, f.beyond);
            values.push_back(f.kind == FieldKind::Real ? realBits(250.5) : 150);
            const std::uint64_t v = pick(values, rng);
            put(r, f.offset, 8, v);
            what << f.name << " = " << valueText(f.kind, v) << " past the edge (GRANICASWIATA = " << r.GRANICASWIATA << ")";
            break;
        }
        default:
            what << crossFieldDamage(r, rng);
            break;
        }
        m.what = what.str();
        return m;
    }

private:
    template <class T>
    static const T& pick(const std::vector<T>& from, std::mt19937& rng) {
        return from[rng() % from.size()];
    }

    // Any field of the table, drawn so that the fields play reads every year come up often: a
    // nation's own fields more than its window's, a nation's regions more than the others.
    NumericField anyNumericField(const Record& r, std::mt19937& rng) const {
        const unsigned where = rng() % 20;
        if (where < 8) return outside_[pick(outsideOfNations_, rng)];
        if (where < 11) return outside_[pick(windows_, rng)];
        std::vector<int> owned;
        for (int k = 1; k <= r.GRANICASWIATA; ++k)
            if (r.MAPA[k].NRGRACZA != 0) owned.push_back(k);
        const int k = where < 17 && !owned.empty() ? pick(owned, rng) : 1 + static_cast<int>(rng() % r.GRANICASWIATA);
        return regionField(k, kRegionFields[rng() % std::size(kRegionFields)]);
    }

    // Values each right on its own that no game holds together.
    static std::string crossFieldDamage(Record& r, std::mt19937& rng) {
        const int players = r.LICZBAGRACZY;
        const int p = 1 + static_cast<int>(rng() % players);
        DANEGRACZA& g = r.GRACZ[p];
        const std::string player = "GRACZ[" + std::to_string(p) + "].";
        std::ostringstream what;
        switch (rng() % 7) {
        case 0: {  // a live nation without people
            g.KODZYCIA = 0;
            g.LUDNOSC = rng() % 2;
            what << player << "LUDNOSC = " << g.LUDNOSC << " in a live nation";
            break;
        }
        case 1: {  // a window moved near the catalogue's end, its slots still full
            g.OSTWYNALAZEK = static_cast<WORD>(OWYNALAZEK - 15 + rng() % 14);
            g.FIRSTTIMEW = 1;
            // A window never opened is still empty: an invention of the first era goes in.
            for (int w = 1; w <= 15; ++w)
                if (g.TWYNALAZKOW[w].NAZWAW.empty()) {
                    g.TWYNALAZKOW[w].NAZWAW = "Koło"_cp;
                    g.TWYNALAZKOW[w].KUIW = 3;
                    g.TWYNALAZKOW[w].BNAUKA = 0.01;
                }
            what << player << "OSTWYNALAZEK = " << g.OSTWYNALAZEK << " with its 15 window slots full";
            break;
        }
        case 2: {  // the conquest turned into a quiz of another category
            r.KATEGORIA = static_cast<BYTE>(1 + rng() % 8);
            what << "KATEGORIA = " << static_cast<int>(r.KATEGORIA) << " in a game of the conquest";
            break;
        }
        case 3: {  // the category's label long or another text
            switch (rng() % 3) {
            case 0: {
                const std::size_t length = 254 + rng() % 2;
                for (std::size_t c = r.KATEGORIANAZWA.length(); c < length; ++c) r.KATEGORIANAZWA.chars[c] = 'x';
                r.KATEGORIANAZWA.len = static_cast<unsigned char>(length);
                what << "KATEGORIANAZWA of length " << length;
                break;
            }
            case 1: {
                const BYTE other = static_cast<BYTE>(1 + rng() % 8);
                r.KATEGORIANAZWA = categoryLabel(other);
                what << "KATEGORIANAZWA = the label of category " << static_cast<int>(other);
                break;
            }
            default:
                r.KATEGORIANAZWA = "Velkar";
                what << "KATEGORIANAZWA = \"Velkar\"";
                break;
            }
            break;
        }
        case 4: {  // one finishing place held by two nations
            const int q = 1 + static_cast<int>((p + rng() % (players - 1)) % players);
            const QWORD place = 1 + rng() % players;
            g.SLONIE = place;
            r.GRACZ[q].SLONIE = place;
            what << player << "SLONIE = GRACZ[" << q << "].SLONIE = " << place;
            break;
        }
        case 5: {  // a mineral reserve below nothing
            static const std::vector<const RecordField*> reserves = [] {
                std::vector<const RecordField*> v;
                for (const RecordField& f : kRegionFields)
                    if (std::strncmp(f.name, "ZAS", 3) == 0) v.push_back(&f);
                return v;
            }();
            const int k = 1 + static_cast<int>(rng() % r.GRANICASWIATA);
            const NumericField f = regionField(k, *pick(reserves, rng));
            const double v = pick(std::vector<double>{-1.0, -0.001, -250.0, -1e6}, rng);
            put(r, f.offset, 8, realBits(v));
            what << f.name << " = " << realText(v);
            break;
        }
        default: {  // an event line that does not begin with "rok", a year not past the current one, a blank
            if (r.COSIESTALOLINIA == 0) {
                r.COSIESTALOLINIA = 1;
                if (r.NRRAPORTU == 0) r.NRRAPORTU = 1;
            }
            const int n = 1 + static_cast<int>(rng() % r.COSIESTALOLINIA);
            const std::vector<std::string> lines = {
                "rok " + std::to_string(r.ROK + 1) + " gracz wymyślił jutro",
                "rok " + std::to_string(r.ROK + 1000000) + " ",
                "rok 99999999999999999999999999 ",
                "rok x ",
                "rok " + std::to_string(r.ROK),
                "Rok 1 ",
                "",
                "bez roku",
            };
            const std::string line = cp852::fromUtf8(pick(lines, rng));
            r.COSIESTALO[n] = line;
            what << "COSIESTALO[" << n << "] = \"" << cp852::toUtf8(line) << "\"";
            break;
        }
        }
        return what.str();
    }

    std::vector<CheckedField> checked_;
    std::vector<NumericField> outside_;
    std::vector<std::size_t> outsideOfNations_, windows_;  // the globals and nations' own fields; their windows'
};

// ---------------------------------------------------------------------------------------------
// One mutant, played in a child process: a sanitizer report ends the child, not the test.

enum class Verdict { Refused, Clean, Damage };
struct Outcome {
    Verdict verdict;
    std::string detail;
};

std::string playOn(std::uint32_t seed, unsigned long lastYear) {
    WholeGameFigures f = playWholeGame({.withHuman = true, .continuationYears = 1, .checkpointEvery = 100000,
                                        .seed = seed, .loadSlotOne = true, .lastYear = lastYear, .stateCheck = judge});
    if (f.refused) return f.loaded || !f.breach.empty() ? "Dthe refusal went wrong: " + f.breach : "R";
    if (!f.loaded) return "Dneither refused nor loaded: " + f.breach;
    if (!f.damageLoaded.empty()) return "Dloaded: " + f.damageLoaded;
    if (!f.breach.empty()) return "Dplayed on: " + f.breach;
    if (f.exitCode != 0) return "Dthe program ended with " + std::to_string(f.exitCode);
    // The game's own save at its end (the last checkpoint) loaded again and saved the same.
    if (f.checkpoints < 1) return "Dthe game was not saved at its end";
    return "C" + std::to_string(f.years);
}

Outcome playInChild(std::uint32_t seed, unsigned long lastYear) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {Verdict::Damage, "pipe failed"};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) return {Verdict::Damage, "fork failed"};
    if (child == 0) {
        close(pipeEnds[0]);
        // A game that no longer returns to the console is a fault too; twenty years take seconds.
        alarm(300);
        std::string result;
        try {
            result = playOn(seed, lastYear);
        } catch (const std::exception& e) {
            result = std::string("Dan exception: ") + e.what();
        }
        if (FILE* out = fdopen(pipeEnds[1], "w")) {
            std::fwrite(result.data(), 1, result.size(), out);
            std::fclose(out);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.empty()) {
        std::string how = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                               : "exit code " + std::to_string(WEXITSTATUS(status));
        return {Verdict::Damage, "the game died (" + how + "; a sanitizer report, if any, is above)"};
    }
    switch (result[0]) {
    case 'R': return {Verdict::Refused, {}};
    case 'C': return {Verdict::Clean, result.substr(1)};
    default: return {Verdict::Damage, result.substr(1)};
    }
}

// ---------------------------------------------------------------------------------------------

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

std::unique_ptr<Record> readRecord(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    auto r = std::make_unique<Record>();
    in.read(reinterpret_cast<char*>(r.get()), kSavedRecordSize);
    if (in.gcount() != static_cast<std::streamsize>(kSavedRecordSize)) return nullptr;
    return r;
}

// A real saved game: a short game played by the driver, saved at its end (its one checkpoint).
Base savedGame(std::string name, WholeGameOptions o) {
    o.checkpointEvery = 100000;
    WholeGameFigures f = playWholeGame(o);
    EXPECT_EQ(f.breach, "") << name;
    EXPECT_EQ(f.checkpoints, 1) << name;
    Base b{std::move(name), readRecord(savedGameFileName(8)), f.years};
    EXPECT_NE(b.record, nullptr) << b.name;
    return b;
}

void writeSlotOne(const Mutant& m) {
    std::ofstream out(savedGameFileName(1), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(m.record.get()), static_cast<std::streamsize>(m.size));
}

struct Tally {
    long tried = 0, refused = 0, clean = 0, damage = 0;
    void add(Verdict v) {
        ++tried;
        (v == Verdict::Refused ? refused : v == Verdict::Clean ? clean : damage)++;
    }
};

// The saved games the mutants are made from, each made when first needed: one in the
// conquest-only years after the quiz, one in the middle of the quiz (the human ends it there),
// and one of a grown world with its nations far into the inventions.
class SavedGames {
public:
    explicit SavedGames(std::uint32_t seed) : seed_(seed) {}
    static constexpr int kCount = 3;

    const Base& get(int which) {
        Base& b = bases_[which];
        if (b.record) return b;
        switch (which) {
        case 0: b = savedGame("after the quiz", {.rounds = 6, .continuationYears = 2, .seed = seed_}); break;
        case 1:
            b = savedGame("in the quiz", {.rounds = 12, .continuationYears = 1, .seed = seed_ ^ 0x5bd1e995u, .lastYear = 8});
            break;
        default: b = savedGame("a grown game", {.rounds = 45, .continuationYears = 30, .seed = seed_ ^ 0x2545f491u}); break;
        }
        if (!b.record) throw std::runtime_error("the saved game " + b.name + " was not made");
        if (which == 1 ? b.record->RUNDA >= b.record->MAXTUR : b.record->RUNDA < b.record->MAXTUR)
            throw std::runtime_error("the saved game " + b.name + " is not where it should be");
        return b;
    }

private:
    std::uint32_t seed_;
    Base bases_[kCount];
};

TEST(LoaderMutation, DamagedSavedGamesAreRefusedOrPlayOnTwentyYearsClean) {
    ScopedTempDir dir;
    const std::uint32_t baseSeed = static_cast<std::uint32_t>(envNumber("ZT_MUTANT_SEED", 1214));
    const long first = envNumber("ZT_MUTANT_FIRST", 0);
    const long count = envNumber("ZT_MUTANTS", 8);
    const bool verbose = envNumber("ZT_MUTANT_VERBOSE", 0) != 0;
    SavedGames bases(baseSeed);

    const Mutator mutator;
    const auto start = std::chrono::steady_clock::now();
    Tally all;
    std::map<std::string, Tally> byKind;
    std::set<std::uint32_t> seeds;
    for (long n = first; n < first + count; ++n) {
        // Distinct for every index: the step is odd.
        const std::uint32_t seed = baseSeed + static_cast<std::uint32_t>(n) * 0x9E3779B9u;
        seeds.insert(seed);
        std::seed_seq sequence{baseSeed, static_cast<std::uint32_t>(n)};
        std::mt19937 rng(sequence);
        const int kind = static_cast<int>(n % kKindCount);
        const Base& base = bases.get(static_cast<int>(n / kKindCount % SavedGames::kCount));
        const Mutant m = mutator.make(base, kind, rng);
        writeSlotOne(m);
        const Outcome o = playInChild(seed, base.year + kYearsPlayedOn);
        all.add(o.verdict);
        byKind[kKinds[kind]].add(o.verdict);
        if (verbose && o.verdict != Verdict::Damage)
            std::printf("[ mutant   ] %ld, %s: %s -> %s\n", n, base.name.c_str(), m.what.c_str(),
                        o.verdict == Verdict::Refused ? "refused" : ("clean, " + o.detail + " years").c_str());
        if (o.verdict == Verdict::Damage) {
            ADD_FAILURE() << "mutant " << n << " (seed " << seed << ", the saved game " << base.name << "): " << m.what
                          << "\n  loaded with damage: " << o.detail;
            std::printf("[ damage   ] mutant %ld (base seed %u), %s: %s -> %s\n", n, baseSeed, base.name.c_str(),
                        m.what.c_str(), o.detail.c_str());
        }
    }
    for (const auto& [kind, t] : byKind)
        std::printf("[ mutants  ] %-20s %5ld tried, %5ld refused, %5ld loaded and clean, %5ld loaded with damage\n",
                    kind.c_str(), t.tried, t.refused, t.clean, t.damage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ mutants  ] base seed %u, mutants %ld..%ld: %ld tried, %ld refused, %ld loaded and clean, %ld loaded with damage"
                " (%.1f s, %.2f s a mutant)\n",
                baseSeed, first, first + count - 1, all.tried, all.refused, all.clean, all.damage, seconds,
                all.tried > 0 ? seconds / static_cast<double>(all.tried) : 0.0);
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(all.tried, count);
    EXPECT_EQ(all.damage, 0);
}

// Finite extremes that play turns into damage within a year or two: each is refused at the load,
// or the judge sees the damage (a sum that overflows: wrapped people, or a sanitizer report).
TEST(LoaderMutation, FiniteExtremesAreRefusedOrSeenAsDamage) {
    ScopedTempDir dir;
    Base base = savedGame("after the quiz", {.rounds = 6, .continuationYears = 2, .seed = 4321});
    ASSERT_NE(base.record, nullptr);
    struct Case {
        const char* what;
        void (*damage)(Record&);
    };
    const Case cases[] = {
        {"GRACZ[5].LUDNOSC = INT64_MAX", [](Record& r) { r.GRACZ[5].LUDNOSC = std::numeric_limits<INT64>::max(); }},
        {"LUDNOSCREGIONU = INT64_MAX in the capital of GRACZ[6]", [](Record& r) {
             r.MAPA[r.GRACZ[6].STOLICA].LUDNOSCREGIONU = std::numeric_limits<INT64>::max();
         }},
    };
    for (const Case& c : cases) {
        Mutant m{std::make_unique<Record>(*base.record), kSavedRecordSize, c.what};
        c.damage(*m.record);
        writeSlotOne(m);
        const Outcome o = playInChild(99, base.year + kYearsPlayedOn);
        EXPECT_NE(o.verdict, Verdict::Clean) << c.what << ": played on clean";
        std::printf("[ extreme  ] %s: %s\n", c.what, o.verdict == Verdict::Refused ? "refused" : o.detail.c_str());
    }
}

// The judge holds over whole long games: it takes no genuine state for damage. The long form
// runs by make longgame (ZT_LONGGAME_SEED chooses the seed).
TEST(LoaderMutationLong, TheJudgeHoldsOverWholeGames) {
    if (std::getenv("ZT_LONGGAME") == nullptr) GTEST_SKIP() << "the long form runs by make longgame";
    const std::uint32_t seed = static_cast<std::uint32_t>(envNumber("ZT_LONGGAME_SEED", 20261214)) ^ 0x3c6ef372u;
    for (bool human : {true, false}) {
        ScopedTempDir dir;
        WholeGameFigures f = playWholeGame({.withHuman = human, .rounds = 144, .continuationYears = 200,
                                            .checkpointEvery = 50, .seed = seed, .stateCheck = judge});
        EXPECT_EQ(f.breach, "") << (human ? "one human" : "six computers") << ", seed " << seed;
        EXPECT_GE(f.years, 392u);
        std::printf("[ judge    ] %s, seed %u: %lu years, %ld years judged, %d nations alive\n",
                    human ? "one human and five computers" : "six computers", seed, f.years, f.yearsChecked, f.nationsAlive);
    }
}

// The judge sees what it must: the saved games unchanged play on clean, and a damage of each of
// its rules laid into one is judged as such, whatever the load check lets through.
TEST(LoaderMutation, TheJudgeSeesEachRuleBroken) {
    ScopedTempDir dir;
    Base base = savedGame("after the quiz", {.rounds = 6, .continuationYears = 2, .seed = 77});
    ASSERT_NE(base.record, nullptr);
    {
        Mutant m{std::make_unique<Record>(*base.record), kSavedRecordSize, "unchanged"};
        writeSlotOne(m);
        const Outcome o = playInChild(1, base.year + kYearsPlayedOn);
        EXPECT_EQ(o.verdict, Verdict::Clean) << o.detail;
        EXPECT_EQ(o.detail, std::to_string(base.year + kYearsPlayedOn));
    }
    struct Case {
        const char* rule;
        void (*damage)(Record&);
    };
    const Case cases[] = {
        {"KATEGORIANAZWA", [](Record& r) { r.KATEGORIANAZWA = "Odkrywcy"; }},
        {"holds GRANICASWIATA", [](Record& r) { r.KATEGORIA = 7; r.KATEGORIANAZWA = categoryLabel(7); }},
        {"MAGZELAZO = 9223372036854775808", [](Record& r) { r.MAGZELAZO = kTwoTo63; }},
        {"GRACZ[2].ZLOTO = nan", [](Record& r) { r.GRACZ[2].ZLOTO = std::nan(""); }},
        {"GRACZ[3].TWYNALAZKOW[4].BZLOTO = -inf", [](Record& r) { r.GRACZ[3].TWYNALAZKOW[4].BZLOTO = -HUGE_VAL; }},
        {"past the catalogue", [](Record& r) {
             r.GRACZ[1].OSTWYNALAZEK = 1060;
             r.GRACZ[1].TWYNALAZKOW[8].NAZWAW = "Koło"_cp;
         }},
        {"in a live nation", [](Record& r) { r.GRACZ[4].LUDNOSC = 0; }},
        {"not a settled region of its own", [](Record& r) { r.GRACZ[5].STOLICA = r.GRACZ[6].STOLICA; }},
        {"held twice", [](Record& r) { r.GRACZ[1].SLONIE = r.GRACZ[2].SLONIE = 2; }},
        {"MAPA[3].LUDNOSCWOJSKO = -5", [](Record& r) { r.MAPA[3].LUDNOSCWOJSKO = -5; }},
        {"MAPA[2].ZASZLOTA = -1", [](Record& r) { r.MAPA[2].ZASZLOTA = -1; }},
        {"COSIESTALO[1]", [](Record& r) { r.COSIESTALO[1] = "rok 99999999999999999999 "; }},
    };
    for (const Case& c : cases) {
        Mutant m{std::make_unique<Record>(*base.record), kSavedRecordSize, c.rule};
        c.damage(*m.record);
        gameState.saved = *m.record;
        const std::string b = judge();
        EXPECT_NE(b.find(c.rule), std::string::npos) << c.rule << ": " << b;
    }
    resetGameState();
}

}  // namespace
