#!/usr/bin/env python3
"""Lists how well each invention's bonuses serve what the invention is.

The fields an entry serves are the tags of data/invention_names.tsv. An entry's served value is
its largest bonus in a served field; it leads when its largest bonus of all is in a served field.
Entries without tags (those the catalogue gives in full) are left out.

Printed, range by range, with the same tags on both sides:
  (a) entries whose largest bonus lies outside every field they serve,
  (b) entries whose served fields are all 0,
  (c) entries that led with the reference rows and no longer do,
  (d) rows that differ from the reference.
The reference is the data file of a git revision (--before REV, default f073ae4: the rows as they
stood before they were first moved for service) or a file path.

--show N [N ...] prints the given entries instead, each with its tags and bonuses and, for every
field it serves, its value's rank among the non-zero values of that field in the entry's range and
the median of those values: what a player sees when he picks the invention by its name.

--names checks the names instead: each encodes in code page 852, each is unique as stored (its
first 35 characters; two pairs are equal on purpose), none longer than 37 characters, and the names of both data files agree.

Usage: tools/invention_service.py [--before REV|PATH] [--list | --names | --show N ... | --help]
                                  [data/inventions.tsv]
"""
import os
import subprocess
import sys

FIELDS = "nwrgfckzome"  # one letter per bonus column, in column order
RANGES = [(1, 107), (108, 284), (285, 482), (483, 677), (678, 879), (880, 1067)]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_rows(text):
    out = {}
    for line in text.splitlines():
        if not line or line.startswith("#"):
            continue
        c = line.split("\t")
        out[int(c[0])] = (c[1], [float(x) for x in c[10:21]], c[10:21])
    return out


def read_tags(path):
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            c = line.split("\t")
            if len(c) > 2 and c[2]:
                out[int(c[0])] = c[2]
    return out


def served(bonuses, tags):
    return max(bonuses[FIELDS.index(t)] for t in tags)


def leads(bonuses, tags):
    top = max(bonuses)
    return top > 0 and served(bonuses, tags) == top


def outside(rows, tags):
    """Entries whose largest bonus lies outside every field they serve."""
    return [n for n in sorted(tags) if not leads(rows[n][1], tags[n])]


def reference(source):
    if os.path.exists(source):
        with open(source, encoding="utf-8") as f:
            return f.read()
    return subprocess.run(["git", "-C", ROOT, "show", f"{source}:data/inventions.tsv"],
                          check=True, capture_output=True, text=True).stdout


# pairs the catalogue gives equal names on purpose
STATED_EQUAL = {(346, 530), (558, 597)}


def check_names(rows, names_path):
    problems = []
    proper = {}
    with open(names_path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                c = line.rstrip("\n").split("\t")
                proper[int(c[0])] = c[1]
    seen = {}
    for n, (name, _, _) in sorted(rows.items()):
        try:
            name.encode("cp852")
        except UnicodeEncodeError as err:
            problems.append(f"no. {n}: {name!r} not in code page 852 ({err.object[err.start]!r})")
        if len(name) > 37:
            problems.append(f"no. {n}: {len(name)} characters, more than two cut")
        if name[:35] in seen and (seen[name[:35]], n) not in STATED_EQUAL:
            problems.append(f"no. {n}: stored name equal to no. {seen[name[:35]]}'s")
        seen.setdefault(name[:35], n)
        if n in proper and name[3:].lstrip(" ") != proper[n].lstrip(" "):
            problems.append(f"no. {n}: {name[3:]!r} here, {proper[n]!r} in the names file")
        if len(name) > 35:
            print(f"cut: no. {n} {name[:35]!r} (of {name!r})")
    for p in problems:
        print(p)
    print(f"{len(problems)} name problem(s)")
    return 1 if problems else 0


def median(xs):
    xs = sorted(xs)
    n = len(xs)
    return xs[n // 2] if n % 2 else (xs[n // 2 - 1] + xs[n // 2]) / 2


def show(rows, tags, nos):
    """Each entry with its bonuses and, per served field, rank and median in its range."""
    for n in nos:
        lo, hi = next(r for r in RANGES if r[0] <= n <= r[1])
        name, bonuses, raw = rows[n]
        vals = " ".join(f"{FIELDS[i]}{raw[i]}" for i in range(len(FIELDS)) if bonuses[i])
        parts = []
        for t in tags.get(n, ""):
            i = FIELDS.index(t)
            column = sorted((rows[m][1][i] for m in range(lo, hi + 1) if rows[m][1][i]),
                            reverse=True)
            mid = f"{median(column):g}" if column else "-"
            if bonuses[i]:
                parts.append(f"{t} {bonuses[i]:g}: rank {column.index(bonuses[i]) + 1} of "
                             f"{len(column)}, median {mid}")
            else:
                parts.append(f"{t} 0: none of {len(column)}, median {mid}")
        print(f"{n:4} {name.strip():36} [{tags.get(n, '')}] {vals}")
        for p in parts:
            print(f"       {p}")


def main():
    args = sys.argv[1:]
    if "-h" in args or "--help" in args:
        print(__doc__.strip())
        return 0
    if "--names" in args:
        args.remove("--names")
        path = args[0] if args else os.path.join(ROOT, "data", "inventions.tsv")
        with open(path, encoding="utf-8") as f:
            rows = parse_rows(f.read())
        return check_names(rows, os.path.join(os.path.dirname(path), "invention_names.tsv"))
    if "--show" in args:
        i = args.index("--show")
        nos = []
        while i + 1 < len(args) and args[i + 1].isdigit():
            nos.append(int(args.pop(i + 1)))
        args.pop(i)
        path = args[0] if args else os.path.join(ROOT, "data", "inventions.tsv")
        with open(path, encoding="utf-8") as f:
            rows = parse_rows(f.read())
        unknown = [n for n in nos if n not in rows]
        if not nos or unknown:
            print(f"--show wants entry numbers 1 to {max(rows)}" +
                  (f", not {unknown}" if unknown else ""))
            return 2
        show(rows, read_tags(os.path.join(os.path.dirname(path), "invention_names.tsv")), nos)
        return 0
    before, listing = "f073ae4", False
    if "--before" in args:
        i = args.index("--before")
        before = args[i + 1]
        del args[i:i + 2]
    if "--list" in args:
        args.remove("--list")
        listing = True
    path = args[0] if args else os.path.join(ROOT, "data", "inventions.tsv")
    with open(path, encoding="utf-8") as f:
        rows = parse_rows(f.read())
    tags = read_tags(os.path.join(os.path.dirname(path), "invention_names.tsv"))
    old = parse_rows(reference(before))
    total = [[], [], [], []]
    print(f"{'range':>10} {'(a) outside':>12} {'(b) all 0':>10} {'(c) lost lead':>14} {'(d) moved':>10}")
    for lo, hi in RANGES:
        nos = [n for n in range(lo, hi + 1) if n in tags]
        a = [n for n in nos if not leads(rows[n][1], tags[n])]
        b = [n for n in nos if served(rows[n][1], tags[n]) == 0]
        c = [n for n in nos if leads(old[n][1], tags[n]) and not leads(rows[n][1], tags[n])]
        d = [n for n in range(lo, hi + 1) if rows[n][2] != old[n][2]]
        for acc, part in zip(total, (a, b, c, d)):
            acc.extend(part)
        print(f"{lo:>4}-{hi:<5} {len(a):>12} {len(b):>10} {len(c):>14} {len(d):>10}")
    print(f"{'all':>10} {len(total[0]):>12} {len(total[1]):>10} {len(total[2]):>14} {len(total[3]):>10}")
    if listing:
        for label, nos in zip(("(a) largest bonus outside every served field",
                               "(b) every served field 0", "(c) lost the lead",
                               "(d) rows moved"), total):
            print(f"\n{label}: {len(nos)}")
            for n in nos:
                name, bonuses, _ = rows[n]
                vals = " ".join(f"{FIELDS[i]}{raw}" for i, raw in enumerate(rows[n][2])
                                if bonuses[i])
                print(f"  {n:4} {name.strip():36} [{tags.get(n, '')}] {vals}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
