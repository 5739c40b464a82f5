#!/usr/bin/env python3
"""Writes shell/record_fields.h: the 64-bit numeric fields (reals, QWORD, INT64) that a load puts
into the game, of the saved record, its player record, the invention record inside that and the
region record (name, offset, type, range, bound), read from the record headers. The load check
and the whole-game checks walk these tables.

The range of a field follows from what it holds, and gives its bound where nothing narrower
stands (the largest values seen by ZT_MAXIMA=1 ./build/zantorelvicus_tests
--gtest_filter='FieldMaxima*', which measures them again):
  Count    every QWORD and INT64: 0 up to below 2^53, exact as a real, and a sum of 1024 of
           them stays within INT64
  Amount   a real that never falls below 0 (pollution, garbage, reserves, levels, shares): below
           1e15
  Balance  the treasury, the point balances, a region's happiness and its garbage, which
           payments, bad times and the paper mills' ecology may take below 0: above -1e15 and
           below 1e15
  Rate     a development rate or an invention's bonus, added to a balance or a level over and
           over: 0 up to below 1e9

A field whose largest value the rules hold down, whoever plays and however long, has a bound of
its own: the power of ten at or above 1000 times ten times the largest value it reached in the
longest games (MEASURED below), since one game carries a field up to twice as far as another.
Left at their range's bound are the fields a player's own choices can carry past anything the
measured games show: the sixteen balances and levels of the point exchange (a player may pour all
his points into any one of them) and the fifteen stocks of the commodity exchange (bought with
the whole treasury), and the fields no measured game moved from 0. A nation's people are bounded
by the goal of the game instead: victory asks for more than 1,000,000,000, so its bound stands
1000 times above that.

With --check it writes nothing and fails when the file differs from what it would write."""
import re, sys, pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TARGET = ROOT / "shell/record_fields.h"
KINDS = {"double": "Real", "QWORD": "Unsigned64", "INT64": "Signed64"}

# Written by no save and read by no load: it never reaches the game, whatever a file holds there.
UNUSED = {"MAGWEGIEL"}

BALANCES = {"ZLOTO", "NAUKA", "WOJSKO", "FILOZOFIA", "RELIGIA", "KULTURA", "ODKRYCIA", "ROZWOJ", "SZCZESCIE",
            "SMIECI"}
RATES = {"NAPEDUIW", "NAPEDPR", "NAPEDPPIW", "NAPEDFS", "NAPEDAIP", "NAPEDODKR", "NAPEDPRZ",
         "BNAUKA", "BWOJSKO", "BROLNICTWO", "BROZWOJ", "BFILOZOFIA", "BRELIGIA", "BKULTURA", "BZLOTO",
         "BODKRYCIA", "BMEDYCYNA", "BEKOLOGIA"}

RANGE_BOUNDS = {"Count": 2.0 ** 53, "Amount": 1e15, "Balance": 1e15, "Rate": 1e9}

# The largest magnitude each field reached in the measured games (two of 144 rounds and 1000 more
# years, three of 144 and 250, one of them with three humans who explore, settle, build and attack),
# over two catalogues of inventions: one game's largest value stood up to 1.64 times another's.
MEASURED = {
    # regions: defence, soil, water, the electricity met (%), reserves, pollution, garbage, happiness,
    # stores, people and the workforce groups
    "OBRONNOSC": 40, "WARUNKIGLEBOWE": 437, "WODAPOLA": 5.45, "CVB": 100,
    "ZASROPY": 50097, "ZASGAZU": 50376, "ZASMIEDZI": 50482, "ZASWEGLA": 70491, "ZASZELAZA": 60498,
    "ZASKAMIENIE": 40497, "ZASZLOTA": 50499, "ZASSREBRA": 50461, "ZASCYNY": 50454, "ZASCYNKU": 50462,
    "ZASOLOWIU": 50491.8, "ZASPLATYNY": 40489, "ZASURANU": 40471, "ZASMZZ": 40498.7,
    "ZANPOWIETRZA": 4.7831e9, "SMIECI": 6.27575e8, "SZCZESCIE": 230.557,
    "ZYWNOSCSPICHLERZE": 230000, "PALIWOMAGAZYNY": 12328, "ODPADYMAGAZYNY": 9966, "ZYWNOSCWREGIONIE": 3.14421e7,
    "LUDNOSCREGIONU": 1.46407e6, "LUDNOSCROLNICTWO": 4775, "LUDNOSCPRZEMYSL": 43230, "LUDNOSCWOJSKO": 8760,
    "LUDNOSCBIUROKRACJA": 1824, "LUDNOSCKULTURA": 2920, "LUDNOSCRELIGIA": 4476, "LUDNOSCNAUKA": 2476,
    # an invention's bonuses, as the catalogue and the first buyers' shares give them
    "BNAUKA": 60, "BWOJSKO": 120, "BROLNICTWO": 70.8, "BROZWOJ": 24, "BFILOZOFIA": 45, "BRELIGIA": 10,
    "BKULTURA": 14.4, "BZLOTO": 6, "BODKRYCIA": 39.9996, "BMEDYCYNA": 60, "BEKOLOGIA": 14.4,
    # a nation: the development rates its leaders give, the ration, ecology, the fuel supply (%),
    # regions, metals in use, goods and fleets, the year's demand of raw materials, fuel
    "NAPEDUIW": 155.316, "NAPEDPR": 64.715, "NAPEDPPIW": 170.985, "NAPEDFS": 86.865, "NAPEDAIP": 158.796,
    "NAPEDODKR": 58.153, "NAPEDPRZ": 108.263, "RACJEDLAPODDANYCH": 0.2, "EKOLOGIA": 114.566,
    "ZAOPATRZENIEWPALIWO": 100, "OBSZAR": 2545, "POLAZWYKLE": 1360,
    "ZELAZOGOSP": 5.48072e7, "MIEDZGOSP": 4.74426e7, "CYNAGOSP": 1.47807e7, "CYNKGOSP": 6.94409e6,
    "PLATYNAGOSP": 215, "MZZGOSP": 3.29466e7, "ZLOTOGOSP": 479683, "OLOWGOSP": 1.35146e7, "SREBROGOSP": 38952,
    "SAMOCHODY": 288686, "POCIAGI": 291046, "RAKIETY": 21487, "SAMELEKTRYCZNE": 725315, "STATKIGALERY": 6806,
    "STATKIZAGLOWCE": 10809, "STATKIPAROWCE": 28131, "STATKINOWOCZESNE": 53772, "SAMOLOTY": 48563,
    "CHEMIA": 2.95995e6, "SPRZETAGD": 523954, "KOMPUTERY": 1.86325e7, "SPRZETAV": 490327,
    "SPRZETELEKTRONICZNY": 163831, "MASZYNY": 574887,
    "DREWNOZAP": 123483, "ZELAZOZAP": 133540, "CYNAZAP": 29427, "CYNKZAP": 14159, "OLOWZAP": 51135,
    "URANZAP": 49978, "WEGIELZAP": 244071, "MZZZAP": 68492, "ZLOTOZAP": 3927, "ROPAZAP": 266952,
    "GAZZAP": 55040, "MIEDZZAP": 78984, "SREBROZAP": 2742, "PLATYNAZAP": 1555, "PALIWO": 1.7607e7,
}
# How much further than the measured games another game may carry a field, within the thousandfold
# margin: the bound stands 1000 times above ten times the largest value measured.
GAMES_APART = 10
# The victory's threshold of a nation's people.
GOALS = {"LUDNOSC": 1e9}

def power_of_ten_at_or_above(x):
    p = 1.0
    while p < x:
        p *= 10.0
    return p

def bound_of(name, rng):
    if name in GOALS:
        own = power_of_ten_at_or_above(1000 * GOALS[name])
    elif name in MEASURED:
        own = power_of_ten_at_or_above(1000 * GAMES_APART * MEASURED[name])
    else:
        return RANGE_BOUNDS[rng]
    return min(own, RANGE_BOUNDS[rng])

def range_of(name, kind):
    if kind != "Real":
        return "Count"
    if name in BALANCES:
        return "Balance"
    if name in RATES:
        return "Rate"
    return "Amount"

def fields(header, struct):
    text = (ROOT / header).read_text()
    body = re.search(r"struct %s \{(.*?)\n\};" % struct, text, re.S).group(1)
    out = []
    for m in re.finditer(r"^\s*(double|QWORD|INT64)\s+(\w+);", body, re.M):
        if m.group(2) not in UNUSED:
            kind = KINDS[m.group(1)]
            out.append((m.group(2), kind, range_of(m.group(2), kind)))
    return out

def table(name, struct, rows):
    lines = [f"inline constexpr RecordField {name}[] = {{"]
    for field, kind, rng in rows:
        lines.append(f'    {{"{field}", offsetof({struct}, {field}), FieldKind::{kind}, FieldRange::{rng}, '
                     f'{bound_of(field, rng)!r}}},')
    lines.append("};")
    return "\n".join(lines)

def generated():
    tables = [fields("shell/game_state.h", "REKORDRESZTY"), fields("shell/player_record.h", "DANEGRACZA"),
              fields("inventions/invention_record.h", "TWYNALAZEK"), fields("world/region_record.h", "DANEPOLA")]
    named = {row[0] for t in tables for row in t}
    for name in sorted((BALANCES | RATES | set(MEASURED) | set(GOALS)) - named):
        sys.exit(f"no 64-bit field {name} in the record headers")
    out = ["// Generated by tools/make_record_fields.py from the record headers; do not edit.",
           "// The 64-bit numeric fields of the saved record, by record type.",
           "#pragma once", "#include <cstddef>", "", '#include "shell/game_state.h"', "",
           "enum class FieldKind { Real, Unsigned64, Signed64 };",
           "// The range a game keeps a field in, by what it holds (tools/make_record_fields.py says why).",
           "enum class FieldRange { Count, Amount, Balance, Rate };",
           "struct FieldBound {",
           "    double beyond;  // the magnitude from which on a value is refused",
           "    bool negative;  // whether the value may fall below 0",
           "};",
           "inline constexpr FieldBound kFieldBounds[] = {",
           "    {9007199254740992.0, false},  // Count: 2^53",
           "    {1e15, false},                // Amount",
           "    {1e15, true},                 // Balance",
           "    {1e9, false},                 // Rate",
           "};",
           "inline constexpr const FieldBound& boundOf(FieldRange r) { return kFieldBounds[static_cast<int>(r)]; }",
           "",
           "struct RecordField {", "    const char* name;", "    std::size_t offset;", "    FieldKind kind;",
           "    FieldRange range;",
           "    double beyond;  // the field's own bound: its range's, or a narrower one the rules hold it below",
           "};", "",
           table("kRecordFields", "REKORDRESZTY", tables[0]), "",
           table("kPlayerFields", "DANEGRACZA", tables[1]), "",
           table("kInventionFields", "TWYNALAZEK", tables[2]), "",
           table("kRegionFields", "DANEPOLA", tables[3]), ""]
    return "\n".join(out)

if __name__ == "__main__":
    text = generated()
    if "--check" in sys.argv[1:]:
        if not TARGET.exists() or TARGET.read_text() != text:
            print(f"{TARGET.relative_to(ROOT)} differs from the output of tools/make_record_fields.py; run it again")
            sys.exit(1)
        sys.exit(0)
    TARGET.write_text(text)
