// Real saved games, damaged in many ways, fed to the load from the start page: short games of the
// driver and the shared save of a game of 1100 years. What the load promises of a damaged file:
// a value it lets through never makes play unsafe. Each file is refused with its message, or loads
// and is played on for twenty years with no breach of the rules of the whole state, no sanitizer
// report, crash or hang, no real that is not finite and no count wrapped below 0. The load does not
// promise that every sum play makes of what it let through stays inside its bound: a value far past
// anything a game writes, though inside its own bound (a fleet at a tenth of 2^53, a balance just
// below 1e15), may carry an accumulator (the treasury, a balance, a region's pollution or garbage)
// past its bound years later, and the game's own save is then refused at the next load. Such a
// mutant is listed, not failed, and only when the refused save has no other fault: every field the
// load check refuses in it is a 64-bit one at or past its bound (not below 0, not wrapped, not
// NaN), and with those set back just inside their bounds the save loads. Any other refusal of the
// game's own save is damage. The judge of the state never asks the load check: a value the check
// lets through that play turns into damage shows as damage here.
//
// Each mutant has its own seed, drawn from a base seed and its index, which chooses the damage
// and the game played on. ZT_MUTANTS sets the number of mutants, ZT_MUTANT_SEED the base seed,
// ZT_MUTANT_FIRST the first index, ZT_MUTANT_BASES the saved games they are made from (their
// numbers, e.g. "0,1,2": 0 after the quiz, 1 in the quiz, 2 a grown game of the driver, 3 the
// shared save of year 1100; all four by default) and ZT_MUTANT_KINDS the kinds of damage (their
// places in kKinds, e.g. "4,8": near a bound and a high bit of a count; all by default), so that a
// large budget can be split over processes or spent where it tells most.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "shell/saved_record_check.h"
#include "tests/acceptance/packed_saves.h"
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

// ---------------------------------------------------------------------------------------------
// The bounds of the 64-bit fields (shell/record_fields.h), read here on their own: which fields of
// a record are at or past their bound, and which hold what no play may make of a number.

enum class AgainstBound { Within, Past, Broken };

// Past: at or past the field's bound, on a side the field may take (a balance either way).
// Broken: a real not finite, a count below 0 or wrapped past 2^63, or a real below 0 in a field
// that never falls below it.
AgainstBound againstBound(std::uint64_t bits, const RecordField& f) {
    switch (f.kind) {
    case FieldKind::Real: {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v) || (v < 0.0 && !boundOf(f.range).negative)) return AgainstBound::Broken;
        return std::fabs(v) >= f.beyond ? AgainstBound::Past : AgainstBound::Within;
    }
    case FieldKind::Unsigned64:
        if (bits >> 63) return AgainstBound::Broken;
        return bits >= static_cast<std::uint64_t>(f.beyond) ? AgainstBound::Past : AgainstBound::Within;
    case FieldKind::Signed64: {
        const auto v = static_cast<std::int64_t>(bits);
        if (v < 0) return AgainstBound::Broken;
        return v >= static_cast<std::int64_t>(f.beyond) ? AgainstBound::Past : AgainstBound::Within;
    }
    }
    return AgainstBound::Broken;
}

struct FieldOutside {
    std::string name;
    std::size_t offset;  // in the whole record
    const RecordField* field;
    std::uint64_t bits;
    AgainstBound how;
};

std::string describe(const FieldOutside& o) {
    std::string value, bound = std::to_string(static_cast<std::uint64_t>(o.field->beyond));
    switch (o.field->kind) {
    case FieldKind::Real: {
        double v;
        std::memcpy(&v, &o.bits, sizeof v);
        value = realText(v);
        bound = realText(o.field->beyond);
        break;
    }
    case FieldKind::Unsigned64: value = std::to_string(o.bits); break;
    case FieldKind::Signed64: value = std::to_string(static_cast<std::int64_t>(o.bits)); break;
    }
    return o.name + " = " + value + (o.how == AgainstBound::Past ? " (bound " + bound + ")" : " (not a value of play)");
}

template <std::size_t N>
void addOutside(std::vector<FieldOutside>& to, const REKORDRESZTY& r, std::size_t base, const std::string& prefix,
                const RecordField (&fields)[N], std::size_t most) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
    for (const RecordField& f : fields) {
        if (to.size() >= most) return;
        std::uint64_t bits;
        std::memcpy(&bits, bytes + base + f.offset, sizeof bits);
        const AgainstBound how = againstBound(bits, f);
        if (how != AgainstBound::Within) to.push_back({prefix + f.name, base + f.offset, &f, bits, how});
    }
}

// The 64-bit fields of a record outside their bounds, at most `most` of them: the globals, the
// six nations and their windows, the regions in play.
std::vector<FieldOutside> fieldsOutsideTheirBounds(const REKORDRESZTY& r, std::size_t most = SIZE_MAX) {
    std::vector<FieldOutside> out;
    addOutside(out, r, 0, "", kRecordFields, most);
    for (int p = 1; p <= 6; ++p) {
        const std::size_t g = offsetof(REKORDRESZTY, GRACZ) + static_cast<std::size_t>(p - 1) * sizeof(DANEGRACZA);
        const std::string n = "GRACZ[" + std::to_string(p) + "].";
        addOutside(out, r, g, n, kPlayerFields, most);
        for (int w = 1; w <= 15; ++w)
            addOutside(out, r, g + offsetof(DANEGRACZA, TWYNALAZKOW) + static_cast<std::size_t>(w - 1) * sizeof(TWYNALAZEK),
                       n + "TWYNALAZKOW[" + std::to_string(w) + "].", kInventionFields, most);
    }
    for (int k = 1; k <= std::min<int>(r.GRANICASWIATA, kWorldRecords); ++k)
        addOutside(out, r, offsetof(REKORDRESZTY, MAPA) + static_cast<std::size_t>(k - 1) * sizeof(DANEPOLA),
                   "MAPA[" + std::to_string(k) + "].", kRegionFields, most);
    return out;
}

// The first field play carried outside its bound, with the year; empty until one is.
std::string firstOutside;
unsigned long firstOutsideYear = 0;

std::string judge() {
    if (std::string b = rulesOfTheWholeState(); !b.empty()) return b;
    if (std::string b = playStateBreach(); !b.empty()) return b;
    // Not a breach: what it leads to is judged at the game's own save.
    if (firstOutside.empty())
        for (const FieldOutside& o : fieldsOutsideTheirBounds(gameState.saved, 1)) {
            firstOutside = describe(o);
            firstOutsideYear = ROK;
        }
    return {};
}

// The game's own save, refused at its load. "L" and what passed its bound when every field the
// load check refuses in it is a 64-bit one at or past its bound, and the save loads with those
// set back just inside their bounds; "D" and why otherwise.
std::string judgeOwnRefusedSave(const REKORDRESZTY& saved) {
    const std::vector<FieldOutside> outside = fieldsOutsideTheirBounds(saved);
    if (outside.empty()) return "Dthe game's own save is refused with every 64-bit field inside its bound";
    auto inside = std::make_unique<REKORDRESZTY>(saved);
    auto* bytes = reinterpret_cast<unsigned char*>(inside.get());
    std::string list;
    for (const FieldOutside& o : outside) {
        if (o.how == AgainstBound::Broken) return "Dthe game's own save is refused, with " + describe(o);
        if (list.size() < 300) list += (list.empty() ? "" : ", ") + describe(o);
        std::uint64_t bits;
        if (o.field->kind == FieldKind::Real) {
            double was;
            std::memcpy(&was, &o.bits, sizeof was);
            const double v = std::copysign(std::nextafter(o.field->beyond, 0.0), was);
            std::memcpy(&bits, &v, sizeof bits);
        } else {
            bits = static_cast<std::uint64_t>(o.field->beyond) - 1;
        }
        std::memcpy(bytes + o.offset, &bits, sizeof bits);
    }
    const std::string fields = std::to_string(outside.size()) + (outside.size() == 1 ? " field" : " fields") +
                               " past the bound: " + list;
    if (!isSavedRecordSound(*inside)) return "Dthe game's own save is refused for more than its " + fields;
    return "L" + fields;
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

// Values past the type's range, and the field's bound itself and just past it, which the load
// must refuse; just below the bound, and a tenth, a hundredth and a thousandth of it, which it lets
// through. Those are far past what any game writes in a field no rule holds: played on, the sums
// they feed may pass their own bounds (the game's next save is then refused), but never unsafely.
std::vector<std::uint64_t> valuesNearABoundOf(FieldKind kind, double bound) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (kind) {
    case FieldKind::Real: {
        std::vector<std::uint64_t> v;
        for (double d : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 9.2233720368547758e18,
                         1.8446744073709552e19, 1e100, bound, std::nextafter(bound, inf), -bound,
                         std::nextafter(bound, 0.0), bound / 10, -bound / 10, bound / 100, bound / 1000})
            v.push_back(realBits(d));
        return v;
    }
    case FieldKind::Unsigned64:
    case FieldKind::Signed64: {
        const auto b = static_cast<std::uint64_t>(bound);
        return {kTwoTo63, ~std::uint64_t{0}, b, b + 1, b - 1, b / 10, b / 100, b / 1000};
    }
    }
    return {};
}

// A count with one of its high bits flipped, as a bit of a file flips, or a power of two from 2^52
// down to 2^37 (2^53 over 2 to 65536): far past what a game writes, and mostly within the bound.
std::uint64_t highBitOf(std::uint64_t current, std::mt19937& rng) {
    if (rng() % 2 == 0) return current ^ (std::uint64_t{1} << (32 + rng() % 31));
    return (std::uint64_t{1} << 53) >> (1 + rng() % 16);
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
    "random bytes",  "a boundary value",   "cut short",    "a finite extreme", "near a bound",
    "a plain value", "past the edge",      "cross-field damage", "a high bit of a count",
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
        case 7:
            what << crossFieldDamage(r, rng);
            break;
        default: {
            const NumericField f = anyCountField(r, rng);
            const std::uint64_t v = highBitOf(get64(r, f.offset), rng);
            put(r, f.offset, 8, v);
            what << f.name << " = " << valueText(f.kind, v);
            break;
        }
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

    // A QWORD or INT64 field, drawn as above.
    NumericField anyCountField(const Record& r, std::mt19937& rng) const {
        for (int attempt = 0; attempt < 1000; ++attempt)
            if (NumericField f = anyNumericField(r, rng); f.kind != FieldKind::Real) return f;
        throw std::runtime_error("no count field drawn in 1000 draws");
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

enum class Verdict { Refused, Clean, LaterSaveRefused, Damage };
struct Outcome {
    Verdict verdict;
    std::string detail;
};

std::unique_ptr<REKORDRESZTY> readRecord(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    auto r = std::make_unique<REKORDRESZTY>();
    in.read(reinterpret_cast<char*>(r.get()), kSavedRecordSize);
    if (in.gcount() != static_cast<std::streamsize>(kSavedRecordSize)) return nullptr;
    return r;
}

// What the driver reports when the load refuses the game's own save at a checkpoint.
constexpr std::string_view kOwnSaveRefused = "the saved game is refused by the load";

std::string playOn(std::uint32_t seed, unsigned long loadedYear) {
    firstOutside.clear();
    WholeGameFigures f = playWholeGame({.withHuman = true, .continuationYears = 1, .checkpointEvery = 100000, .seed = seed,
                                        .loadSlotOne = true, .lastYear = loadedYear + kYearsPlayedOn, .stateCheck = judge});
    if (f.refused) return f.loaded || !f.breach.empty() ? "Dthe refusal went wrong: " + f.breach : "R";
    if (!f.loaded) return "Dneither refused nor loaded: " + f.breach;
    if (!f.damageLoaded.empty()) return "Dloaded: " + f.damageLoaded;
    // Played on clean to the end, where the save was refused: the file written is the one judged.
    if (f.exitCode == 0 && f.breach.ends_with(kOwnSaveRefused)) {
        const std::unique_ptr<REKORDRESZTY> saved = readRecord(savedGameFileName(8));
        if (saved == nullptr) return "Dplayed on: " + f.breach + ", and the save is not whole";
        if (isSavedRecordSound(*saved)) return "Dplayed on: " + f.breach + ", though the save is sound";
        const std::string verdict = judgeOwnRefusedSave(*saved);
        if (verdict[0] != 'L') return verdict + " (" + f.breach + ")";
        return verdict + "; in rok " + std::to_string(saved->ROK) + ", the first " + firstOutside + " in rok " +
               std::to_string(firstOutsideYear) + ", " + std::to_string(firstOutsideYear - loadedYear) + (firstOutsideYear - loadedYear == 1 ? " year" : " years") + " after the load";
    }
    if (!f.breach.empty()) return "Dplayed on: " + f.breach;
    if (f.exitCode != 0) return "Dthe program ended with " + std::to_string(f.exitCode);
    // The game's own save at its end (the last checkpoint) loaded again and saved the same.
    if (f.checkpoints < 1) return "Dthe game was not saved at its end";
    return "C" + std::to_string(f.years);
}

Outcome playInChild(std::uint32_t seed, unsigned long loadedYear) {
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
            result = playOn(seed, loadedYear);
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
    case 'L': return {Verdict::LaterSaveRefused, result.substr(1)};
    default: return {Verdict::Damage, result.substr(1)};
    }
}

// ---------------------------------------------------------------------------------------------

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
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
    long tried = 0, refused = 0, clean = 0, laterRefused = 0, damage = 0;
    void add(Verdict v) {
        ++tried;
        switch (v) {
        case Verdict::Refused: ++refused; break;
        case Verdict::Clean: ++clean; break;
        case Verdict::LaterSaveRefused: ++laterRefused; break;
        case Verdict::Damage: ++damage; break;
        }
    }
};

// The saved games the mutants are made from, each made when first needed: one in the
// conquest-only years after the quiz, one in the middle of the quiz (the human ends it there),
// one of a grown world with its nations far into the inventions, and the shared save of a game of
// 1100 years, its world whole and its accumulators grown.
class SavedGames {
public:
    explicit SavedGames(std::uint32_t seed) : seed_(seed) {}
    static constexpr int kCount = 4;

    const Base& get(int which) {
        Base& b = bases_[which];
        if (b.record) return b;
        switch (which) {
        case 0: b = savedGame("after the quiz", {.rounds = 6, .continuationYears = 2, .seed = seed_}); break;
        case 1:
            b = savedGame("in the quiz", {.rounds = 12, .continuationYears = 1, .seed = seed_ ^ 0x5bd1e995u, .lastYear = 8});
            break;
        case 2: b = savedGame("a grown game", {.rounds = 45, .continuationYears = 30, .seed = seed_ ^ 0x2545f491u}); break;
        default:
            b.name = "the long game of year 1100";
            if (unpackSave("long-game-year-1100.dat.gz", "year-1100.dat")) b.record = readRecord("year-1100.dat");
            if (b.record) b.year = b.record->ROK;
            break;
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

// The numbers listed in the variable `name` (e.g. "0,1,2"), each below `count`; all of 0..count-1
// when it is not set.
std::vector<int> numbersChosen(const char* name, int count) {
    std::vector<int> chosen;
    const char* text = std::getenv(name);
    if (text == nullptr || *text == 0) {
        for (int k = 0; k < count; ++k) chosen.push_back(k);
        return chosen;
    }
    for (const char* c = text; *c;) {
        char* end = nullptr;
        const long v = std::strtol(c, &end, 10);
        if (end == c) {
            ++c;
            continue;
        }
        if (v < 0 || v >= count) throw std::runtime_error(std::string(name) + " names " + std::to_string(v) + ", past " + std::to_string(count - 1));
        chosen.push_back(static_cast<int>(v));
        c = end;
    }
    if (chosen.empty()) throw std::runtime_error(std::string(name) + " names nothing");
    return chosen;
}

TEST(LoaderMutation, DamagedSavedGamesAreRefusedOrPlayOnTwentyYearsSafely) {
    ScopedTempDir dir;
    const std::uint32_t baseSeed = static_cast<std::uint32_t>(envNumber("ZT_MUTANT_SEED", 1214));
    const long first = envNumber("ZT_MUTANT_FIRST", 0);
    const long count = envNumber("ZT_MUTANTS", kKindCount);
    const bool verbose = envNumber("ZT_MUTANT_VERBOSE", 0) != 0;
    // ZT_MUTANT_BASES: the saved games by their numbers in SavedGames; ZT_MUTANT_KINDS: the kinds
    // of damage by their places in kKinds. All of both by default.
    const std::vector<int> chosen = numbersChosen("ZT_MUTANT_BASES", SavedGames::kCount);
    const std::vector<int> kinds = numbersChosen("ZT_MUTANT_KINDS", kKindCount);
    const long kindCount = static_cast<long>(kinds.size());
    SavedGames bases(baseSeed);

    const Mutator mutator;
    const auto start = std::chrono::steady_clock::now();
    Tally all;
    std::map<std::string, Tally> byKind, byBase;
    std::set<std::uint32_t> seeds;
    for (long n = first; n < first + count; ++n) {
        // Distinct for every index: the step is odd.
        const std::uint32_t seed = baseSeed + static_cast<std::uint32_t>(n) * 0x9E3779B9u;
        seeds.insert(seed);
        std::seed_seq sequence{baseSeed, static_cast<std::uint32_t>(n)};
        std::mt19937 rng(sequence);
        const int kind = kinds[static_cast<std::size_t>(n % kindCount)];
        // The saved games in turn, moved on by one more after each round of the kinds: every kind
        // comes on every saved game.
        const Base& base = bases.get(chosen[static_cast<std::size_t>(n + n / kindCount) % chosen.size()]);
        const Mutant m = mutator.make(base, kind, rng);
        writeSlotOne(m);
        const Outcome o = playInChild(seed, base.year);
        all.add(o.verdict);
        byKind[kKinds[kind]].add(o.verdict);
        byBase[base.name].add(o.verdict);
        if (verbose && (o.verdict == Verdict::Refused || o.verdict == Verdict::Clean))
            std::printf("[ mutant   ] %ld, %s: %s -> %s\n", n, base.name.c_str(), m.what.c_str(),
                        o.verdict == Verdict::Refused ? "refused" : ("clean, " + o.detail + " years").c_str());
        // Listed, not failed: a value inside its bound carried a sum past its own in safe play.
        if (o.verdict == Verdict::LaterSaveRefused)
            std::printf("[ later    ] mutant %ld (base seed %u), %s: %s -> the game's own save refused, %s\n", n, baseSeed,
                        base.name.c_str(), m.what.c_str(), o.detail.c_str());
        if (o.verdict == Verdict::Damage) {
            ADD_FAILURE() << "mutant " << n << " (seed " << seed << ", the saved game " << base.name << "): " << m.what
                          << "\n  loaded with damage: " << o.detail;
            std::printf("[ damage   ] mutant %ld (base seed %u), %s: %s -> %s\n", n, baseSeed, base.name.c_str(),
                        m.what.c_str(), o.detail.c_str());
        }
    }
    std::printf("[ mutants  ] %-26s %6s %8s %8s %12s %7s\n", "", "tried", "refused", "clean", "later save", "damage");
    for (const auto* table : {&byBase, &byKind})
        for (const auto& [name, t] : *table)
            std::printf("[ mutants  ] %-26s %6ld %8ld %8ld %12ld %7ld\n", name.c_str(), t.tried, t.refused, t.clean,
                        t.laterRefused, t.damage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ mutants  ] base seed %u, mutants %ld..%ld: %ld tried, %ld refused, %ld loaded and clean, %ld loaded and"
                " played on safely with a later save of the game's own refused, %ld loaded with damage (%.1f s, %.2f s a mutant)\n",
                baseSeed, first, first + count - 1, all.tried, all.refused, all.clean, all.laterRefused, all.damage, seconds,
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
        const Outcome o = playInChild(99, base.year);
        EXPECT_TRUE(o.verdict == Verdict::Refused || o.verdict == Verdict::Damage) << c.what << ": " << o.detail;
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
        const Outcome o = playInChild(1, base.year);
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

// The game's own refused save is listed only when nothing but 64-bit fields at or past their
// bounds refuse it: on the shared save of year 1100, fields past their bounds alone, with a rule of
// the record broken beside them, and fields that no play may make whatever the bounds.
TEST(LoaderMutation, TheGamesOwnRefusedSaveIsListedOnlyForFieldsPastTheirBounds) {
    ScopedTempDir dir;
    ASSERT_TRUE(unpackSave("long-game-year-1100.dat.gz", "year-1100.dat"));
    const std::unique_ptr<Record> base = readRecord("year-1100.dat");
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(isSavedRecordSound(*base));
    ASSERT_EQ(base->GRACZ[1].STOLICA, 6);
    struct Case {
        const char* what;
        void (*damage)(Record&);
        const char* verdict;                    // the start of what the judge says
        std::vector<const char*> named;         // the fields it must name
    };
    const Case cases[] = {
        {"nothing outside its bound", [](Record&) {}, "Dthe game's own save is refused with every 64-bit field inside", {}},
        {"the treasury at its bound", [](Record& r) { r.GRACZ[2].ZLOTO = 1e15; }, "L1 field past the bound: ",
         {"GRACZ[2].ZLOTO = 1000000000000000 (bound 1000000000000000)"}},
        {"a balance past its bound below 0", [](Record& r) { r.GRACZ[3].NAUKA = -2e15; }, "L1 field past the bound: ",
         {"GRACZ[3].NAUKA = -2000000000000000"}},
        {"air, garbage and a fleet past their bounds", [](Record& r) {
             r.MAPA[6].ZANPOWIETRZA = 1e16;
             r.MAPA[6].SMIECI = -1e15;
             r.GRACZ[1].STATKIGALERY = QWORD{1} << 53;
         }, "L3 fields past the bound: ", {"MAPA[6].ZANPOWIETRZA = 10000000000000000", "MAPA[6].SMIECI = -1000000000000000",
                                           "GRACZ[1].STATKIGALERY = 9007199254740992"}},
        {"a nation's people past the bound of a count", [](Record& r) { r.GRACZ[1].LUDNOSC = INT64{1} << 60; },
         "L1 field past the bound: ", {"GRACZ[1].LUDNOSC = 1152921504606846976"}},
        {"the treasury past its bound, and the category's label changed", [](Record& r) {
             r.GRACZ[2].ZLOTO = 3e15;
             r.KATEGORIANAZWA = "Odkrywcy";
         }, "Dthe game's own save is refused for more than its 1 field past the bound", {"GRACZ[2].ZLOTO"}},
        {"garbage past its bound, and a capital past the world's edge", [](Record& r) {
             r.MAPA[6].SMIECI = 2e15;
             r.GRACZ[1].STOLICA = static_cast<WORD>(r.GRANICASWIATA + 1);
         }, "Dthe game's own save is refused for more than its 1 field past the bound", {"MAPA[6].SMIECI"}},
        {"air pollution below 0", [](Record& r) { r.MAPA[6].ZANPOWIETRZA = -1; }, "Dthe game's own save is refused, with ",
         {"MAPA[6].ZANPOWIETRZA = -1 (not a value of play)"}},
        {"a treasury not a number, beside one past its bound", [](Record& r) {
             r.GRACZ[1].ZLOTO = 2e15;
             r.GRACZ[2].ZLOTO = std::nan("");
         }, "Dthe game's own save is refused, with ", {"GRACZ[2].ZLOTO = nan"}},
        {"a stock wrapped below 0", [](Record& r) { r.MAGZELAZO = kTwoTo63; }, "Dthe game's own save is refused, with ",
         {"MAGZELAZO = 9223372036854775808 (not a value of play)"}},
        {"a region's people below 0", [](Record& r) { r.MAPA[6].LUDNOSCREGIONU = -5; }, "Dthe game's own save is refused, with ",
         {"MAPA[6].LUDNOSCREGIONU = -5"}},
    };
    for (const Case& c : cases) {
        auto r = std::make_unique<Record>(*base);
        c.damage(*r);
        const std::string verdict = judgeOwnRefusedSave(*r);
        EXPECT_EQ(verdict.substr(0, std::strlen(c.verdict)), c.verdict) << c.what << ": " << verdict;
        for (const char* field : c.named) EXPECT_NE(verdict.find(field), std::string::npos) << c.what << ": " << verdict;
        // What is listed is refused by the load check too, and every field it names is all that is.
        if (verdict[0] == 'L') EXPECT_FALSE(isSavedRecordSound(*r)) << c.what;
    }
}

// Values inside their bounds that play carries past them, or carries a sum past its own, within
// the twenty years: each is loaded, played on safely and its game's own save refused, listed with
// the field that passed, on a short game of the driver and on the shared save of year 1100.
TEST(LoaderMutation, AValueInsideItsBoundIsListedWhenPlayCarriesASumPast) {
    ScopedTempDir dir;
    Base shortGame = savedGame("after the quiz", {.rounds = 6, .continuationYears = 2, .seed = 4321});
    ASSERT_NE(shortGame.record, nullptr);
    Base grown{"the long game of year 1100", nullptr, 0};
    ASSERT_TRUE(unpackSave("long-game-year-1100.dat.gz", "year-1100.dat"));
    grown.record = readRecord("year-1100.dat");
    ASSERT_NE(grown.record, nullptr);
    grown.year = grown.record->ROK;
    struct Case {
        const Base& base;
        const char* what;
        void (*damage)(Record&);
        const char* passed;  // the field that must be named as past its bound
    };
    const Case cases[] = {
        // A nation's science level pays into its science points every year.
        {shortGame, "the human's science points just below 1e15", [](Record& r) { r.GRACZ[1].NAUKA = std::nextafter(1e15, 0.0); },
         "GRACZ[1].NAUKA"},
        // Every region of the nation with a port adds the trade of the whole fleet to its
        // development points, every year.
        {grown, "a tenth of 2^53 steamers", [](Record& r) { r.GRACZ[4].STATKIPAROWCE = (QWORD{1} << 53) / 10; },
         "GRACZ[4].ROZWOJ"},
    };
    for (const Case& c : cases) {
        Mutant m{std::make_unique<Record>(*c.base.record), kSavedRecordSize, c.what};
        c.damage(*m.record);
        ASSERT_TRUE(isSavedRecordSound(*m.record)) << c.what;
        writeSlotOne(m);
        const Outcome o = playInChild(5, c.base.year);
        EXPECT_EQ(o.verdict, Verdict::LaterSaveRefused) << c.what << ": " << o.detail;
        EXPECT_NE(o.detail.find(c.passed), std::string::npos) << c.what << ": " << o.detail;
        std::printf("[ later    ] %s, %s: %s\n", c.base.name.c_str(), c.what, o.detail.c_str());
    }
}

}  // namespace
