#!/usr/bin/env python3
"""Turns data/roster.tsv into data/roster_table.cpp.

The data file gives each person rough standings (1..100, 0 = not in the
category). Within each field the persons are ranked by standing and the ranks
are laid onto a fixed value curve, so that every count the quiz relies on
(members per field, persons above 500, the overall thresholds) comes out
exactly. Any data that cannot meet them stops the script with a message.

Usage: tools/make_roster.py [data/roster.tsv] [data/roster_table.cpp]
"""
import os
import sys

HIGHEST = 1322
EMPTY = 1185
PERSONS = 1321
FIRST_NATIONAL = 53  # persons 1..53 carry a national code 1..13, the rest 14

# name, largest value, members, members above 500
FIELDS = [
    ("uiw", 1999, 862, 136),
    ("ppiw", 3000, 404, 105),
    ("fs", 1600, 292, 35),
    ("pr", 1299, 149, 27),
    ("aip", 2500, 329, 85),
    ("odkr", 1400, 132, 35),
    ("prz", 2090, 173, 60),
]
# persons with 1, 2, 3, 4, 5 categories
SIZES = {1: 615, 2: 455, 3: 191, 4: 57, 5: 3}
# the lowest value a category member gets
FIELD_FLOOR = 15

# Overall value: one person at 2000; then bands, each from its top to its floor.
RANGA_TOP = 2000
RANGA_BANDS = [  # (persons in band, top value, floor value)
    (223, 1999, 501),
    (1097 - 712, 500, 51),
    (712 - 294, 50, 11),
    (294, 10, 1),
]


def fail(msg):
    sys.exit("make_roster: " + msg)


def read_tsv(path):
    persons = []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != 11:
                fail(f"{path}:{lineno}: expected 11 columns, found {len(cols)}")
            try:
                nums = [int(c) for c in [cols[0]] + cols[2:]]
            except ValueError:
                fail(f"{path}:{lineno}: a number column is not a number")
            persons.append({
                "line": lineno, "nr": nums[0], "name": cols[1], "nat": nums[1],
                "overall": nums[2], "standing": nums[3:],
            })
    return persons


def check_persons(persons):
    expected = [n for n in range(1, HIGHEST + 1) if n != EMPTY]
    if [p["nr"] for p in persons] != expected:
        fail(f"numbers must run 1..{HIGHEST} in order without {EMPTY} ({len(persons)} rows read)")
    seen = {}
    for p in persons:
        name = p["name"]
        try:
            cp = name.encode("cp852")
        except UnicodeEncodeError:
            fail(f"line {p['line']}: '{name}' has a character without a code page 852 form")
        if not 4 <= len(cp) <= 58:
            fail(f"line {p['line']}: '{name}' must be 4 to 58 characters")
        if name != name.strip() or "  " in name:
            fail(f"line {p['line']}: '{name}' has stray blanks")
        if name in seen:
            fail(f"line {p['line']}: '{name}' already at line {seen[name]}")
        seen[name] = p["line"]
        if not 1 <= p["overall"] <= 100:
            fail(f"line {p['line']}: overall standing must be 1..100")
        if any(not 0 <= s <= 100 for s in p["standing"]):
            fail(f"line {p['line']}: category standings must be 0..100")
        if p["nr"] <= FIRST_NATIONAL:
            if not 1 <= p["nat"] <= 13:
                fail(f"line {p['line']}: persons 1..{FIRST_NATIONAL} need a code 1..13")
        elif p["nat"] != 14:
            fail(f"line {p['line']}: persons after {FIRST_NATIONAL} carry code 14")
    codes = {p["nat"] for p in persons if p["nr"] <= FIRST_NATIONAL}
    if codes != set(range(1, 14)):
        fail(f"codes missing among the first {FIRST_NATIONAL}: {sorted(set(range(1, 14)) - codes)}")
    sizes = {}
    for p in persons:
        k = sum(1 for s in p["standing"] if s)
        sizes[k] = sizes.get(k, 0) + 1
    if sizes != SIZES:
        fail(f"persons by number of categories {dict(sorted(sizes.items()))}, need {SIZES}")
    for f, (field, _, members, _) in enumerate(FIELDS):
        n = sum(1 for p in persons if p["standing"][f])
        if n != members:
            fail(f"{field}: {n} members, need {members}")


def field_curve(members, above, top):
    """Values for ranks 1..members: top first, 'above' values over 500, then down to the floor."""
    values = []
    for r in range(above):
        t = (above - 1 - r) / (above - 1)
        values.append(501 + round((top - 501) * t * t))
    rest = members - above
    for r in range(rest):
        t = r / (rest - 1)
        values.append(round(500 * (FIELD_FLOOR / 500) ** t))
    return values


def band(count, hi, lo):
    if count == 1:
        return [hi]
    if lo >= 11:  # geometric where the band is wide
        return [round(hi * (lo / hi) ** (r / (count - 1))) for r in range(count)]
    return [round(hi - (hi - lo) * r / (count - 1)) for r in range(count)]


def ranga_curve():
    values = [RANGA_TOP]
    for i, (count, hi, lo) in enumerate(RANGA_BANDS):
        if i == 0:  # steeper near the top, as in the fields
            values += [lo + round((hi - lo) * ((count - 1 - r) / (count - 1)) ** 2) for r in range(count)]
        else:
            values += band(count, hi, lo)
    return values


def assign(persons):
    for p in persons:
        p["values"] = [0] * len(FIELDS)
    for f, (field, top, members, above) in enumerate(FIELDS):
        ranked = sorted((p for p in persons if p["standing"][f]),
                        key=lambda p: (-p["standing"][f], -p["overall"], p["nr"]))
        for p, v in zip(ranked, field_curve(members, above, top)):
            p["values"][f] = v
    ranked = sorted(persons, key=lambda p: (-p["overall"], -max(p["standing"]), p["nr"]))
    for p, v in zip(ranked, ranga_curve()):
        p["ranga"] = v


def check_values(persons):
    def count(pred):
        return sum(1 for p in persons if pred(p))
    for f, (field, top, members, above) in enumerate(FIELDS):
        vals = [p["values"][f] for p in persons]
        if max(vals) != top or min(v for v in vals if v) < 1:
            fail(f"{field}: values out of range")
        if sum(1 for v in vals if v) != members or sum(1 for v in vals if v > 500) != above:
            fail(f"{field}: counts not met")
    checks = [
        (count(lambda p: p["ranga"] <= 10), 294),
        (count(lambda p: p["ranga"] <= 50), 712),
        (count(lambda p: p["ranga"] <= 500), 1097),
        (count(lambda p: p["ranga"] == 2000), 1),
        (count(lambda p: 1 <= p["ranga"] <= 2000), PERSONS),
    ]
    for got, want in checks:
        if got != want:
            fail(f"overall value thresholds not met ({got} instead of {want})")
    below = count(lambda p: p["ranga"] < max(p["values"]))
    if below * 3 < PERSONS * 2:
        fail(f"only {below} persons have the overall value below their best category")
    return below


def cpp_name(name):
    return '"' + name.replace("\\", "\\\\").replace('"', '\\"') + '"_cp'


def write_table(persons, path):
    lines = [
        "// Generated by tools/make_roster.py from data/roster.tsv; edit the data file and rerun the script.",
        '#include "console/cp852.h"',
        '#include "data/roster.h"',
        "",
        "// clang-format off",
        "const std::array<RosterEntry, kRosterHighest + 1> kRoster{{",
        "    {},",
    ]
    by_nr = {p["nr"]: p for p in persons}
    for nr in range(1, HIGHEST + 1):
        p = by_nr.get(nr)
        if p is None:
            lines.append(f"    {{}},  // {nr}")
            continue
        nums = ", ".join(str(v) for v in [p["ranga"]] + p["values"] + [p["nat"]])
        lines.append(f"    {{{cpp_name(p['name'])}, {nums}}},  // {nr}")
    lines += ["}};", "// clang-format on", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "roster.tsv")
    dst = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "data", "roster_table.cpp")
    persons = read_tsv(src)
    check_persons(persons)
    assign(persons)
    below = check_values(persons)
    write_table(persons, dst)
    print(f"{len(persons)} persons written to {dst}; {below} have the overall value below their best category")


if __name__ == "__main__":
    main()
