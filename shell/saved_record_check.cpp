#include "shell/saved_record_check.h"

#include <string>

#include "world/region_descriptors.h"

namespace {

bool isFlag(BYTE v) { return v <= 1; }

template <std::size_t N>
bool fits(const ShortString<N>& s) {
    return s.len <= N;
}

bool isPlayerSound(const DANEGRACZA& p, int slot, const REKORDRESZTY& r) {
    if (!fits(p.IMIE) || !fits(p.POMNIEJSZYWYNALAZEK)) return false;
    for (const TWYNALAZEK& w : p.TWYNALAZKOW)
        if (!fits(w.NAZWAW)) return false;
    if (slot > r.LICZBAGRACZY) return true;
    // Humans first, then the LGK computer players of levels 1..4.
    bool computer = slot > r.LICZBAGRACZY - r.LGK;
    if (computer ? (p.CCK < 1 || p.CCK > 4) : p.CCK != 0) return false;
    if (p.KODZYCIA > 2 || !isFlag(p.FIRSTTIMEW)) return false;
    // A purchase moves the window to the number of the invention bought, and a number past the
    // catalogue can be bought too once the window reaches past it; every bought number is a row
    // of the table of buyers.
    if (p.OSTWYNALAZEK > kInventionRows || p.WYNALAZEKGLOWNY > kInventionRows) return false;
    if (p.STOLICA > r.GRANICASWIATA) return false;
    if (p.SLONIE > r.LICZBAGRACZY) return false;
    return true;
}

bool isRegionSound(const DANEPOLA& m, bool inPlay, BYTE players) {
    if (m.NRGRACZA > players) return false;
    if (!fits(m.NAZWAREGIONU) || !fits(m.OPISDODATKOWY)) return false;
    for (int k = 0; k < kDescriptorKinds; ++k) {
        const Descriptor d = static_cast<Descriptor>(k);
        const POGODA& p = descriptorOf(m, d);
        if (!fits(p.NAZWA)) return false;
        if (p.KOD > descriptorHighestCode(d) || (inPlay && p.KOD < 1)) return false;
    }
    // Every bonus is a flag exactly when no byte has a bit above the lowest.
    BYTE bonusBits = 0;
    for (BYTE b : m.BONUSY) bonusBits |= b;
    if (!isFlag(bonusBits)) return false;
    if (!isFlag(m.OSADA) || !isFlag(m.DROGI) || !isFlag(m.AUTOSTRADY) || !isFlag(m.KOLEJ) ||
        !isFlag(m.ELEKTRYFIKACJA) || !isFlag(m.KANALIZACJA) || !isFlag(m.METRO) ||
        !isFlag(m.KMIEJSKA) || !isFlag(m.GIELDA))
        return false;
    if (inPlay && (m.OBSZARREGIONU < 1000 || m.OBSZARREGIONU > 1999)) return false;
    return true;
}

bool isOneOf(CHAR c, std::string_view set) { return set.find(c) != std::string_view::npos; }

template <class RegionCheck>
bool isRecordSound(const REKORDRESZTY& r, RegionCheck regionSound) {
    if (r.LICZBAGRACZY < 2 || r.LICZBAGRACZY > 6) return false;
    if (r.LGK >= r.LICZBAGRACZY) return false;
    if (r.I < 1 || r.I > r.LICZBAGRACZY) return false;
    if (r.KATEGORIA < 1 || r.KATEGORIA > 9) return false;
    if (r.MAXTUR < 5 || r.MAXTUR > (r.KATEGORIA == 9 ? 144 : 145)) return false;
    // A game saved in the continuation holds MAXTUR or more; the loader adds one.
    if (r.RUNDA < 1 || r.RUNDA == 0xFFFF) return false;
    // Only category 9 goes on after its last round, into the conquest-only years.
    if (r.KATEGORIA != 9 && r.RUNDA >= r.MAXTUR) return false;
    if (r.NRLIDERA > 3 || r.JPOD > 4 || r.X > r.LICZBAGRACZY || r.FWYBORKOMPA > 9 || r.WYBOR > 9)
        return false;
    if (!isOneOf(r.IC, "123lL")) return false;
    if (!isFlag(r.CALYSWIATODKRYTY) || !isFlag(r.CZYPYTACZAWSZE) || !isFlag(r.DZWIEK) ||
        !isFlag(r.TYLKORAZPOSTAC) || !isFlag(r.DACZAPOMNIANYCH))
        return false;
    if (r.ROKSTR.view() != (r.ROK == 0 ? std::string() : std::to_string(r.ROK))) return false;

    if (r.COSIESTALOLINIA > 20 || r.NRRAPORTU < r.COSIESTALOLINIA) return false;

    if (r.GRANICASWIATA > kWorldMaxRegions) return false;
    if (r.KATEGORIA == 9 && r.GRANICASWIATA < r.LICZBAGRACZY) return false;

    for (int p = 1; p <= 6; ++p)
        if (!isPlayerSound(r.GRACZ[p], p, r)) return false;
    for (int k = 1; k <= kWorldRecords; ++k)
        if (!regionSound(k, k <= r.GRANICASWIATA)) return false;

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

RegionSoundness regionSoundness(const DANEPOLA& m, BYTE players) {
    return {isRegionSound(m, true, players), isRegionSound(m, false, players)};
}

bool isSavedRecordSound(const REKORDRESZTY& r, std::span<const RegionSoundness, kWorldRecords> regions) {
    return isRecordSound(r, [&](int k, bool inPlay) {
        const RegionSoundness& v = regions[static_cast<std::size_t>(k - 1)];
        return inPlay ? v.inPlay : v.outOfPlay;
    });
}
