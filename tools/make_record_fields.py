#!/usr/bin/env python3
"""Writes shell/record_fields.h: the 64-bit numeric fields (reals, QWORD, INT64) that a load puts
into the game, of the saved record, its player record, the invention record inside that and the
region record (name, offset, type, range, the largest value the rules let it reach, bound), read
from the record headers. The load check and the whole-game checks walk these tables.

The range of a field follows from what it holds, and gives its bound where no rule holds it lower:
  Count    every QWORD and INT64: 0 up to below 2^53, exact as a real, and a sum of 1024 of them
           stays within INT64
  Amount   a real that never falls below 0 (pollution, garbage, reserves, levels, shares): below
           1e15
  Balance  the treasury, the point balances, a region's happiness and its garbage, which
           payments, bad times and the paper mills' ecology may take below 0: above -1e15 and
           below 1e15
  Rate     a development rate or an invention's bonus, added to a balance or a level over and
           over: 0 up to below 1e9

A field has a bound narrower than its range's only where a rule of the game holds it down whoever
plays and however long (HELD below, each with its rule): a value set once when the region is made
and never raised, a fixed table, a cap of a count times a constant, a share, the catalogue or the
roster it is taken from, a count of the world's regions. Its bound is the power of ten above the
largest value the rule allows. Every other field keeps its range's bound, whatever games have
shown of it: the accumulators (pollution, garbage, the metals in use, goods and fleets, fuel,
people and their jobs) and the fields a player's purchases or points drive can grow as long as a
game goes on. The largest values reached in long games (ZT_MAXIMA=1 ./build/zantorelvicus_tests
--gtest_filter='FieldMaxima*') are only a check: each stays within its rule, and far below the
range's bound where no rule holds the field.

A value the game computes and stores from other fields stays inside its own bound when they are
inside theirs: a region's happiness takes at most a fifth of a level, a tenth of another, a
32nd of medicine, a 500th of air pollution and a 76th of garbage, so it stays within a third of
its range; a capital's people are the nation's own.

What the bounds promise of a damaged file is safety, not that play keeps every sum inside them.
A value the load check accepts never makes play unsafe: no undefined behaviour, crash or hang,
no real that is not finite, no count wrapped below 0, no breach of the rules of the whole state
(tests/acceptance/loader_mutation_test.cpp plays damaged saves on to check it). The accumulators
do not compose, though: a value far past anything a game writes but inside its bound (a fleet,
an aircraft count or a region's people at a tenth of 2^53, a level or a balance just below 1e15)
feeds per-region terms that the year sums over the nation, and may carry the treasury, a
balance, or a region's air pollution or garbage past 1e15 within a few years. A save the game
makes after that is refused when it is loaded, as a damaged file is; the play itself goes on
safely. The drivers of those terms have no bound of their own below their range's: fleets,
aircraft and levels grow by what each year adds, and no rule holds them down.

With --check it writes nothing and fails when the file differs from what it would write."""
import math, re, sys, pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TARGET = ROOT / "shell/record_fields.h"
KINDS = {"double": "Real", "QWORD": "Unsigned64", "INT64": "Signed64"}
sys.path.insert(0, str(ROOT / "tools"))
import make_inventions, make_roster

# Written by no save and read by no load: it never reaches the game, whatever a file holds there.
UNUSED = {"MAGWEGIEL"}

BALANCES = {"ZLOTO", "NAUKA", "WOJSKO", "FILOZOFIA", "RELIGIA", "KULTURA", "ODKRYCIA", "ROZWOJ", "SZCZESCIE",
            "SMIECI"}
RATES = {"NAPEDUIW", "NAPEDPR", "NAPEDPPIW", "NAPEDFS", "NAPEDAIP", "NAPEDODKR", "NAPEDPRZ",
         "BNAUKA", "BWOJSKO", "BROLNICTWO", "BROZWOJ", "BFILOZOFIA", "BRELIGIA", "BKULTURA", "BZLOTO",
         "BODKRYCIA", "BMEDYCYNA", "BEKOLOGIA"}
RANGE_BOUNDS = {"Count": 2.0 ** 53, "Amount": 1e15, "Balance": 1e15, "Rate": 1e9}


def held_by_the_rules():
    """The largest value each rule-held field can reach, with the rule."""
    held = {}
    # A new region's climate codes: terrain, temperature and sea 1..7; rivers, rainfall and
    # groundwater 1..8.
    T, Tm, M, R, O, G = 7, 7, 7, 8, 8, 8
    soil = 100 - 2 * 1 * 1 + M + 5 * R + O * O + 15 * G + 11 * Tm
    held["WARUNKIGLEBOWE"] = (soil + soil // 6, "set once when the region is made: at most 100 - 2 + 7 + 5x8 + 8x8 "
                              "+ 15x8 + 11x7 before its penalties, and a draw below a sixth of that")
    held["WODAPOLA"] = (1.0 + 1.5 + 0.85 + 2.0 + 4 * 0.05, "set once when the region is made: the largest yields "
                        "of sea, rivers, rainfall and groundwater and four twentieths")
    held["OBRONNOSC"] = (2 * T + R + 10 + 10, "set once when the region is made: twice the terrain code, the "
                         "rivers' code and 10 for each of two thresholds of forest")
    for name, draw, draws in [("ZASROPY", 25000, 2), ("ZASGAZU", 25000, 2), ("ZASWEGLA", 70000, 1),
                              ("ZASZELAZA", 60000, 1), ("ZASMIEDZI", 50000, 1), ("ZASOLOWIU", 50000, 1),
                              ("ZASCYNKU", 50000, 1), ("ZASCYNY", 50000, 1), ("ZASZLOTA", 50000, 1),
                              ("ZASSREBRA", 50000, 1), ("ZASPLATYNY", 40000, 1), ("ZASKAMIENIE", 40000, 1),
                              ("ZASMZZ", 40000, 1), ("ZASURANU", 40000, 1)]:
        draws_text = "two draws" if draws == 2 else "a draw"
        held[name] = (draws * (draw - 1) + 500, f"set once when the region is made ({draws_text} below {draw}, "
                      "and 500) and only mined down")
    held["CVB"] = (100, "the share of the region's electricity met, in per cent")
    held["ZAOPATRZENIEWPALIWO"] = (100, "the share of the year's fuel demand met, in per cent")
    held["RACJEDLAPODDANYCH"] = (0.35, "the ration table's largest level")
    for name, counter in [("ZYWNOSCSPICHLERZE", "granaries"), ("PALIWOMAGAZYNY", "fuel stores"),
                          ("ODPADYMAGAZYNY", "waste stores")]:
        held[name] = (65535 * 1000, f"at most 1000 units a building, of at most 65535 {counter}")
    world = 2719
    held["OBSZAR"] = (world, "the regions the nation holds (one more for an expedition or a conquest, one less "
                      "for a loss), in a world of 2719")
    held["POLAZWYKLE"] = (world, "one plain region an expedition at most, in a world of 2719")
    # A pick adds 3 hundredths of the person's value in a category and a thousandth of the
    # overall one to each rate; three picks come between the resets of the conquest phases (to 0),
    # and the conquest-only years set every rate to 1.
    pick = 0.03 * max(f[1] for f in make_roster.FIELDS) + 0.001 * make_roster.RANGA_TOP
    for name in ["NAPEDUIW", "NAPEDPR", "NAPEDPPIW", "NAPEDFS", "NAPEDAIP", "NAPEDODKR", "NAPEDPRZ"]:
        held[name] = (max(1.0, 3 * pick), "three picks of the roster's largest values between two resets")
    # The first buyer of an invention gets 1.2 times its catalogue bonuses, each invention once.
    entries = make_inventions.read_tsv(str(ROOT / "data/inventions.tsv"))
    for k, name in enumerate(make_inventions.BONUSES):
        top = max(float(e["bonuses"][k]) for e in entries)
        held[name] = (1.2 * top, "1.2 times the catalogue's largest bonus of its kind")
    ecology = sum(float(e["bonuses"][make_inventions.BONUSES.index("BEKOLOGIA")]) for e in entries)
    held["EKOLOGIA"] = (1.2 * ecology, "1.2 times the ecology bonuses of the whole catalogue, each bought once")
    return held


HELD = held_by_the_rules()


def power_of_ten_above(x):
    p = 1.0
    while p <= x:
        p *= 10.0
    return p


def bound_of(name, rng):
    if name in HELD:
        return min(power_of_ten_above(HELD[name][0]), RANGE_BOUNDS[rng])
    return RANGE_BOUNDS[rng]


def held_of(name):
    """The rule's largest value, rounded up to six significant digits (the game's own products in
    extended precision land on the decimal, not on the binary value a short one gives here)."""
    if name not in HELD:
        return 0.0
    x = float(HELD[name][0])
    exponent = math.floor(math.log10(x)) - 5
    return float(f"{math.ceil(round(x / 10.0 ** exponent, 6))}e{exponent}")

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
                     f'{held_of(field)!r}, {bound_of(field, rng)!r}}},')
    lines.append("};")
    return "\n".join(lines)

def generated():
    tables = [fields("shell/game_state.h", "REKORDRESZTY"), fields("shell/player_record.h", "DANEGRACZA"),
              fields("inventions/invention_record.h", "TWYNALAZEK"), fields("world/region_record.h", "DANEPOLA")]
    named = {row[0] for t in tables for row in t}
    for name in sorted((BALANCES | RATES | set(HELD)) - named):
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
           "    double held;    // the largest value a rule of the game lets it reach (0: none holds it below its range)",
           "    double beyond;  // the field's own bound: its range's, or the power of ten above what the rule allows",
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
