#include "shell/saved_record_check.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "inventions/inventions.h"
#include "shell/quiz.h"
#include "shell/record_fields.h"
#include "world/region_descriptors.h"

namespace {

bool isFlag(BYTE v) { return v <= 1; }

// A value at or past its field's bound (shell/record_fields.h) is one no game reaches from a
// sound start: damage, or grown in play from a damaged value far inside its own bound (a save of
// such a game is refused like the damaged file). A NaN is outside every range.
bool isWithin(const unsigned char* at, const RecordField& f) {
    const bool negative = boundOf(f.range).negative;
    switch (f.kind) {
    case FieldKind::Real: {
        double v;
        std::memcpy(&v, at, sizeof v);
        return v < f.beyond && (negative ? v > -f.beyond : v >= 0.0);
    }
    case FieldKind::Unsigned64: {
        QWORD v;
        std::memcpy(&v, at, sizeof v);
        return v < static_cast<QWORD>(f.beyond);
    }
    case FieldKind::Signed64: {
        INT64 v;
        std::memcpy(&v, at, sizeof v);
        return v >= 0 && v < static_cast<INT64>(f.beyond);
    }
    }
    return false;
}

template <std::size_t N>
bool areFieldsSound(const void* record, const RecordField (&fields)[N]) {
    const auto* bytes = static_cast<const unsigned char*>(record);
    bool sound = true;
    for (const RecordField& f : fields) sound &= isWithin(bytes + f.offset, f);
    return sound;
}

// The bytes of a region record that carry meaning, as 64-bit words: all but the alignment gaps
// and the characters of its strings.
constexpr std::size_t kRegionWords = sizeof(DANEPOLA) / sizeof(std::uint64_t);
static_assert(sizeof(DANEPOLA) % sizeof(std::uint64_t) == 0);

std::array<std::uint64_t, kRegionWords> regionMeaningMask() {
    std::array<unsigned char, sizeof(DANEPOLA)> bytes;
    bytes.fill(0xFF);
    const auto ignore = [&](std::size_t offset, std::size_t size) { std::memset(bytes.data() + offset, 0, size); };
    ignore(offsetof(DANEPOLA, gap156), sizeof(DANEPOLA::gap156));
    ignore(offsetof(DANEPOLA, gap169), sizeof(DANEPOLA::gap169));
    ignore(offsetof(DANEPOLA, gap180), sizeof(DANEPOLA::gap180));
    ignore(offsetof(DANEPOLA, gap410), sizeof(DANEPOLA::gap410));
    ignore(offsetof(DANEPOLA, gap2682), sizeof(DANEPOLA::gap2682));
    ignore(offsetof(DANEPOLA, NAZWAREGIONU) + 1, sizeof(DANEPOLA::NAZWAREGIONU) - 1);
    ignore(offsetof(DANEPOLA, OPISDODATKOWY) + 1, sizeof(DANEPOLA::OPISDODATKOWY) - 1);
    for (std::size_t descriptor : {offsetof(DANEPOLA, TEREN), offsetof(DANEPOLA, TEMPERATURA), offsetof(DANEPOLA, MORZE),
                                   offsetof(DANEPOLA, RZEKI), offsetof(DANEPOLA, WODAPODZIEMNA), offsetof(DANEPOLA, OPADY)})
        ignore(descriptor + offsetof(POGODA, NAZWA) + 1, sizeof(POGODA::NAZWA) - 1);
    std::array<std::uint64_t, kRegionWords> words;
    std::memcpy(words.data(), bytes.data(), sizeof words);
    return words;
}

const std::array<std::uint64_t, kRegionWords> kRegionMeaning = regionMeaningMask();

template <std::size_t N>
bool fits(const ShortString<N>& s) {
    return s.len <= N;
}

bool isEmptyWindowSlot(const TWYNALAZEK& w) {
    return w.NAZWAW.len == 0 && w.KUIW == 0 && w.KZLOTO == 0 && w.KPPIW == 0 && w.KPR == 0 && w.KAIP == 0 &&
           w.KPRZ == 0 && w.KODKR == 0 && w.KFS == 0 && w.BNAUKA == 0 && w.BWOJSKO == 0 && w.BROLNICTWO == 0 &&
           w.BROZWOJ == 0 && w.BFILOZOFIA == 0 && w.BRELIGIA == 0 && w.BKULTURA == 0 && w.BZLOTO == 0 &&
           w.BODKRYCIA == 0 && w.BMEDYCYNA == 0 && w.BEKOLOGIA == 0;
}

// An invention of the window not yet bought holds its catalogue bonuses; its first buyer gets
// them raised by a fifth, which must leave each within its own bound as any value the game
// makes. Judged as the purchase stores it, rounded to a double: in extended precision alone a
// value whose stored fifth lands on the bound would pass.
bool areUnboughtBonusesSound(const TWYNALAZEK& w) {
    if (w.NAZWAW.first() == '+') return true;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&w);
    for (const RecordField& f : kInventionFields) {
        double v;
        std::memcpy(&v, bytes + f.offset, sizeof v);
        if (!(boughtBonus(v, 1) < f.beyond)) return false;
    }
    return true;
}

bool isPlayerSound(const DANEGRACZA& p, int slot, const REKORDRESZTY& r) {
    if (!fits(p.IMIE) || !fits(p.POMNIEJSZYWYNALAZEK)) return false;
    if (!areFieldsSound(&p, kPlayerFields)) return false;
    for (const TWYNALAZEK& w : p.TWYNALAZKOW)
        if (!fits(w.NAZWAW) || !areFieldsSound(&w, kInventionFields) || !areUnboughtBonusesSound(w)) return false;
    if (slot > r.LICZBAGRACZY) return true;
    // Humans first, then the LGK computer players of levels 1..4.
    bool computer = slot > r.LICZBAGRACZY - r.LGK;
    if (computer ? (p.CCK < 1 || p.CCK > 4) : p.CCK != 0) return false;
    if (p.KODZYCIA > 2 || !isFlag(p.FIRSTTIMEW)) return false;
    // A main purchase moves the window to the number of the invention bought, a slot past the
    // catalogue's end cannot be bought, and each main purchase counts one: so the window's start
    // is a catalogue number (or 0) and the count of main inventions never passes it. The window
    // then stays within the table of buyers.
    if (p.OSTWYNALAZEK >= OWYNALAZEK || p.WYNALAZEKGLOWNY > p.OSTWYNALAZEK) return false;
    // Every building of the window leaves the slots past the catalogue's end empty; an invention
    // there could be bought and carry the window out of the catalogue.
    for (int k = OWYNALAZEK - p.OSTWYNALAZEK; k <= 15; ++k)
        if (!isEmptyWindowSlot(p.TWYNALAZKOW[k])) return false;
    // A nation of the conquest lives while it has people: below 10 it dies out or is wiped out.
    if (r.KATEGORIA == 9 && p.KODZYCIA == 0 && p.LUDNOSC < 10) return false;
    // A capital is a settled region of its own nation: every stage that moves it keeps it so,
    // and a nation that dies out keeps its capital or has none.
    if (p.STOLICA > r.GRANICASWIATA) return false;
    if (p.STOLICA != 0) {
        const DANEPOLA& capital = r.MAPA[p.STOLICA];
        if (capital.NRGRACZA != slot || capital.OSADA != 1) return false;
    }
    if (p.SLONIE > r.LICZBAGRACZY) return false;
    return true;
}

bool isRegionInPlaySound(const DANEPOLA& m, BYTE players) {
    if (m.NRGRACZA > players) return false;
    if (!fits(m.NAZWAREGIONU) || !fits(m.OPISDODATKOWY)) return false;
    for (int k = 0; k < kDescriptorKinds; ++k) {
        const Descriptor d = static_cast<Descriptor>(k);
        const POGODA& p = descriptorOf(m, d);
        if (!fits(p.NAZWA)) return false;
        if (p.KOD < 1 || p.KOD > descriptorHighestCode(d)) return false;
    }
    // Every bonus is a flag exactly when no byte has a bit above the lowest.
    BYTE bonusBits = 0;
    for (BYTE b : m.BONUSY) bonusBits |= b;
    if (!isFlag(bonusBits)) return false;
    if (!isFlag(m.OSADA) || !isFlag(m.DROGI) || !isFlag(m.AUTOSTRADY) || !isFlag(m.KOLEJ) ||
        !isFlag(m.ELEKTRYFIKACJA) || !isFlag(m.KANALIZACJA) || !isFlag(m.METRO) ||
        !isFlag(m.KMIEJSKA) || !isFlag(m.GIELDA))
        return false;
    if (m.OBSZARREGIONU < 1000 || m.OBSZARREGIONU > 1999) return false;
    return areFieldsSound(&m, kRegionFields);
}

bool isRegionSound(const DANEPOLA& m, bool inPlay, BYTE players) {
    return inPlay ? isRegionInPlaySound(m, players) : isUndiscoveredRegionBlank(m);
}

bool isOneOf(CHAR c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Every line of the event report begins "rok ", the year it was written in, and a blank.
bool isEventLineOfYear(std::string_view line, LONGWORD year) {
    if (line.substr(0, 4) != "rok ") return false;
    std::size_t at = 4;
    unsigned long long written = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        written = written * 10 + static_cast<unsigned>(line[at] - '0');
        if (written > year) return false;
        ++at;
    }
    return at > 4 && at < line.size() && line[at] == ' ';
}

template <class RegionCheck>
bool isRecordSound(const REKORDRESZTY& r, RegionCheck regionSound) {
    if (r.LICZBAGRACZY < 2 || r.LICZBAGRACZY > 6) return false;
    if (r.LGK >= r.LICZBAGRACZY) return false;
    if (r.I < 1 || r.I > r.LICZBAGRACZY) return false;
    if (r.KATEGORIA < 1 || r.KATEGORIA > 9) return false;
    if (r.MAXTUR < 5 || r.MAXTUR > (r.KATEGORIA == 9 ? 144 : 145)) return false;
    // A game saved in the continuation holds MAXTUR or more; the loader adds one, up to 65535.
    if (r.RUNDA < 1) return false;
    // Only category 9 goes on after its last round, into the conquest-only years.
    if (r.KATEGORIA != 9 && r.RUNDA >= r.MAXTUR) return false;
    if (r.NRLIDERA > 3 || r.JPOD > 4 || r.X > r.LICZBAGRACZY || r.FWYBORKOMPA > 9 || r.WYBOR > 9)
        return false;
    if (!isOneOf(r.IC, "123lL")) return false;
    if (!areFieldsSound(&r, kRecordFields)) return false;
    if (!isFlag(r.CALYSWIATODKRYTY) || !isFlag(r.CZYPYTACZAWSZE) || !isFlag(r.DZWIEK) ||
        !isFlag(r.TYLKORAZPOSTAC) || !isFlag(r.DACZAPOMNIANYCH))
        return false;
    if (r.ROKSTR.view() != (r.ROK == 0 ? std::string() : std::to_string(r.ROK))) return false;

    if (r.COSIESTALOLINIA > 20 || r.NRRAPORTU < r.COSIESTALOLINIA) return false;
    for (int n = 1; n <= r.COSIESTALOLINIA; ++n)
        if (!isEventLineOfYear(r.COSIESTALO[n].view(), r.ROK)) return false;

    // The label is the one set-up gives the category; the quiz screen and the results show it.
    if (r.KATEGORIA < 1 || r.KATEGORIA > 9 || r.KATEGORIANAZWA.view() != categoryLabel(r.KATEGORIA)) return false;
    // Only the conquest has a world, years and a report; a quiz leaves them as the program started.
    if (r.KATEGORIA != 9 && (r.GRANICASWIATA != 0 || r.ROK != 0 || r.NRRAPORTU != 0 || r.CALYSWIATODKRYTY != 0))
        return false;

    if (r.GRANICASWIATA > kWorldMaxRegions) return false;
    if (r.KATEGORIA == 9 && r.GRANICASWIATA < r.LICZBAGRACZY) return false;

    for (int p = 1; p <= 6; ++p)
        if (!isPlayerSound(r.GRACZ[p], p, r)) return false;
    // Each finishing place goes to one nation: the next winner takes one more than those before.
    unsigned placesTaken = 0;
    for (int p = 1; p <= r.LICZBAGRACZY; ++p) {
        const QWORD place = r.GRACZ[p].SLONIE;
        if (place == 0) continue;
        if (placesTaken & (1u << place)) return false;
        placesTaken |= 1u << place;
    }
    for (int k = 1; k <= kWorldRecords; ++k)
        if (!regionSound(k, k <= r.GRANICASWIATA)) return false;
    // A living nation counts the people of its regions and those without a home: the year, war,
    // expeditions and settlements move both alike. Only the halves of a captured capital's people
    // round apart, by one person at a time, so the regions never hold more than a few people
    // over the count (1 in the longest games measured; the rule allows a thousand times that).
    long double regionPeople[7] = {};
    QWORD regionsOwned[7] = {};
    for (int k = 1; k <= r.GRANICASWIATA && k <= kWorldRecords; ++k) {
        if (r.MAPA[k].NRGRACZA > 6) continue;
        regionPeople[r.MAPA[k].NRGRACZA] += r.MAPA[k].LUDNOSCREGIONU;
        ++regionsOwned[r.MAPA[k].NRGRACZA];
    }
    for (int p = 1; p <= r.LICZBAGRACZY; ++p)
        if (r.GRACZ[p].KODZYCIA == 0 && regionPeople[p] > r.GRACZ[p].LUDNOSC + kNationPeopleDrift) return false;
    // A nation counts exactly the regions it owns: an expedition and a conquest change an owner
    // and the counts together, nothing else writes either, and a nation that died out or was
    // wiped out keeps both. A slot past the players owns none and counts none.
    for (int p = 1; p <= 6; ++p)
        if (r.GRACZ[p].OBSZAR != regionsOwned[p]) return false;

    for (const auto& row : r.TBADANKUPIONYCH)
        for (BYTE place : row)
            if (place > 6) return false;

    for (int n = 1; n <= MAXTAB; ++n) {
        BYTE mark = r.JUZBYLI[n];
        bool allowed = mark == 0 || (n <= MAXLUDZIE && (mark == kMarkDrawnNotTaken || mark <= r.LICZBAGRACZY));
        if (!allowed) return false;
    }
    // Every round still to play draws nine persons never drawn before; a record that leaves
    // fewer would make the draw of candidates search for ever. A real game never gets there.
    if (r.RUNDA < r.MAXTUR) {
        long free = 0;
        for (int n = 1; n <= MAXLUDZIE; ++n)
            if (r.JUZBYLI[n] == 0 && rosterHasPerson(static_cast<WORD>(n))) ++free;
        if (free < 9L * (r.MAXTUR - r.RUNDA)) return false;
    }
    for (WORD number : r.JUZBYLIMAIN)
        if (number > MAXLUDZIE) return false;
    for (const SLAWA& s : r.LUDZIE)
        if (!fits(s.NAZWA)) return false;
    for (int k = 1; k <= 9; ++k)
        if (!fits(r.BEST[k]) || !fits(r.WORST[k])) return false;
    return true;
}

}  // namespace

bool isSavedRecordSound(const REKORDRESZTY& r) {
    return isRecordSound(r, [&](int k, bool inPlay) { return isRegionSound(r.MAPA[k], inPlay, r.LICZBAGRACZY); });
}

bool isUndiscoveredRegionBlank(const DANEPOLA& m) {
    std::uint64_t held = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&m);
    for (std::uint64_t meaning : kRegionMeaning) {
        std::uint64_t v;
        std::memcpy(&v, bytes, sizeof v);
        bytes += sizeof v;
        held |= v & meaning;
    }
    return held == 0;
}

RegionSoundness regionSoundness(const DANEPOLA& m, BYTE players) {
    // A region in play is never blank (its area is 1000 or more), so a sound one needs no second look.
    const bool inPlay = isRegionInPlaySound(m, players);
    return {inPlay, !inPlay && isUndiscoveredRegionBlank(m)};
}

bool isSavedRecordSound(const REKORDRESZTY& r, std::span<const RegionSoundness, kWorldRecords> regions) {
    return isRecordSound(r, [&](int k, bool inPlay) {
        const RegionSoundness& v = regions[static_cast<std::size_t>(k - 1)];
        return inPlay ? v.inPlay : v.outOfPlay;
    });
}
