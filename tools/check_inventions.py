#!/usr/bin/env python3
"""Checks data/inventions.tsv against the published profile of the invention catalogue.

Every figure the catalogue's description states (counts of non-zero values, smallest, median
and largest values with the entries that hold them, the KUIW series per stretch, the further
costs, the bonus sums, the named special entries, the given entries in full) is computed from
the data and compared. Every difference is printed; the exit status is 1 when there is any.

A range that still holds placeholder rows (a name beginning "Wynalazek nr ") is reported as
not written yet and not checked; the figures of the whole catalogue are checked once no
placeholder is left. --all checks every range and the whole catalogue regardless; --whole
checks only the figures of the whole catalogue (their lines begin "whole catalogue").

After the differences it lists, without counting them, the entries whose largest bonus lies
outside every field they serve (data/invention_names.tsv; tools/invention_service.py has more).

Readings chosen where the description leaves one open:
- "Dearer" main entries: the plain entries up to three places before and after a main entry
  are taken from the stretch being counted only (the range, or the era row), never across its
  ends; a main entry with no such plain entry is not counted.
- "Entries with further costs" counts entries with at least one non-zero cost besides KUIW.
- The largest bonus of nos. 678-731 is stated as BWOJSKO 50 of no. 719; no. 685, given in full,
  holds BNAUKA 50 as well: both hold it.
- A stated range of values ("costs 300 to 1000", "from 2.2 to 45") is reached at both ends, as
  a stated range of name lengths is.
- A stated holder, ranking or order (the smallest bonus sum and its entry, the dearest entries,
  the commonest values or columns in their order) admits no tie, unless the statement itself
  gives the tied counts.

Usage: tools/check_inventions.py [--all | --whole | --help] [data/inventions.tsv]
"""
import os
import sys
from collections import Counter

COSTS = ["KUIW", "KZLOTO", "KPPIW", "KPR", "KAIP", "KPRZ", "KODKR", "KFS"]
BONUSES = ["BNAUKA", "BWOJSKO", "BROLNICTWO", "BROZWOJ", "BFILOZOFIA", "BRELIGIA", "BKULTURA",
           "BZLOTO", "BODKRYCIA", "BMEDYCYNA", "BEKOLOGIA"]
COLS = COSTS + BONUSES
PLACEHOLDER = "Wynalazek nr "


class Entry:
    __slots__ = ("nr", "name", "v", "raw", "main")

    def __init__(self, nr, name, v, raw, main):
        self.nr, self.name, self.v, self.raw, self.main = nr, name, v, raw, main

    def cost(self, col):
        return self.v[COLS.index(col)]

    @property
    def costs(self):
        return self.v[:8]

    @property
    def bonuses(self):
        return self.v[8:]

    def placeholder(self):
        return self.name[3:].lstrip().startswith(PLACEHOLDER)


def read(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            c = line.split("\t")
            raw = c[2:21]
            v = [int(x) for x in c[2:10]] + [float(x) for x in c[10:21]]
            out.append(Entry(int(c[0]), c[1], v, raw, c[21] == "1"))
    return out


def median(xs):
    xs = sorted(xs)
    n = len(xs)
    if n == 0:
        return None
    return xs[n // 2] if n % 2 else (xs[n // 2 - 1] + xs[n // 2]) / 2


def same(a, b):
    if a is None or b is None:
        return a is b
    return abs(a - b) < 1e-9


def fmt(x):
    if isinstance(x, float):
        return f"{x:.6g}"
    return str(x)


class Report:
    def __init__(self):
        self.diffs = []  # (text, weight)

    def eq(self, what, got, want, scale=1.0):
        if isinstance(want, (int, float)) and isinstance(got, (int, float)):
            if not same(got, want):
                self.diffs.append((f"{what}: {fmt(got)}, want {fmt(want)}",
                                   1 + abs(got - want) / scale))
        elif got != want:
            w = 1.0
            if isinstance(got, list) and isinstance(want, list):
                if len(got) == len(want) and all(isinstance(x, (int, float)) for x in got + want):
                    w += sum(abs(a - b) for a, b in zip(got, want))
                else:
                    try:
                        w += len(set(got) ^ set(want))
                    except TypeError:
                        pass
            self.diffs.append((f"{what}: {got}, want {want}", w))


def span(rep, what, xs, lo, hi):
    """A stated range of values: every value lies within it and both ends are reached."""
    xs = list(xs)
    rep.eq(f"{what}: values outside", [x for x in xs if not lo <= x <= hi], [])
    rep.eq(f"{what}: smallest", min(xs) if xs else None, lo, max(lo, 0.01))
    rep.eq(f"{what}: largest", max(xs) if xs else None, hi, max(hi, 0.01))


def ranked(rep, what, got, want):
    """A stated ranking, (entry, value) pairs in the stated order: the first len(want) pairs of
    got are those, and the next one does not tie the last stated value (a tie would make the
    stated holder or order one of several)."""
    k = len(want)
    rep.eq(what, got[:k], want)
    if len(got) > k and same(got[k][1], got[k - 1][1]):
        rep.eq(f"{what}: tied with no. {got[k - 1][0]}", f"no. {got[k][0]}", "none")


def strict_order(rep, what, counts, order, ties=()):
    """Counts of a stated order fall strictly, but where the statement gives them equal."""
    for a, b in zip(order, order[1:]):
        if counts.get(a, 0) <= counts.get(b, 0) and (a, b) not in ties:
            rep.eq(f"{what}: {a} before {b}", (counts.get(a, 0), counts.get(b, 0)),
                   "more of the first")


def nonzero_bonus_count(e):
    return sum(1 for b in e.bonuses if b != 0)


def nonzero_cost_count(e):
    return sum(1 for c in e.costs if c != 0)


def bonus_sum(e):
    return round(sum(e.bonuses), 9)


def dearer(entries, mains_only=None):
    """(main entries compared, above the near plain median, above every near plain one)."""
    compared = above_med = above_all = 0
    for i, e in enumerate(entries):
        if not e.main:
            continue
        near = [x.v[0] for x in entries[max(0, i - 3):i + 4] if not x.main]
        if not near:
            continue
        compared += 1
        if e.v[0] > median(near):
            above_med += 1
        if e.v[0] > max(near):
            above_all += 1
    return compared, above_med, above_all


def check_column(rep, ents, col, prof, tag):
    count, mains, lo, med, hi, holders = prof
    i = COLS.index(col)
    vals = [(e.v[i], e) for e in ents if e.v[i] != 0]
    rep.eq(f"{tag} {col} non-zero entries", len(vals), count, 1)
    if mains is not None:
        rep.eq(f"{tag} {col} non-zero main entries", sum(1 for _, e in vals if e.main), mains, 1)
    if not vals:
        return
    xs = [x for x, _ in vals]
    rep.eq(f"{tag} {col} smallest", min(xs), lo, max(lo, 0.01))
    rep.eq(f"{tag} {col} median", median(xs), med, max(med, 0.01))
    rep.eq(f"{tag} {col} largest", max(xs), hi, max(hi, 0.01))
    got = sorted(e.nr for x, e in vals if same(x, max(xs)))
    if holders is not None:
        rep.eq(f"{tag} {col} largest held by", got, sorted(holders))


def kuiw_stats(ents):
    p = [e.v[0] for e in ents if not e.main]
    m = [e.v[0] for e in ents if e.main]
    return p, m


def check_names(rep, allents, R):
    lo, hi = R["nos"]
    ents = allents[lo - 1:hi]
    tag = f"{lo}-{hi}"
    rep.eq(f"{tag} main entries", [e.nr for e in ents if e.main], R["mains"])
    # names
    lens = [len(e.name[:35]) for e in ents]  # as stored: a longer text is cut to 35
    rep.eq(f"{tag} shortest name", min(lens), R["name_len"][0])
    rep.eq(f"{tag} longest name", max(lens), R["name_len"][1])
    allowed_extra = R.get("name_chars", {})
    for e in ents:
        proper = e.name[3:]
        for ch in proper:
            if ch.isalpha() or ch == " ":
                continue
            if e.nr not in allowed_extra.get(ch, ()):
                rep.eq(f"no. {e.nr} name character", repr(ch), "letters and blanks")
        if "  " in proper.strip(" ") and e.nr not in R.get("double_blanks", ()):
            rep.eq(f"no. {e.nr} name", "double blank", "none")
    for ch, nos in allowed_extra.items():
        for n in nos:
            if ch not in allents[n - 1].name[3:]:
                rep.eq(f"no. {n} name", f"no '{ch}'", f"holds '{ch}'")
    trailing = [e.nr for e in ents if e.name.endswith(" ")]
    rep.eq(f"{tag} names ending in a blank", trailing, R.get("trailing_blank", []))
    for n, ln in R.get("name_exact_len", {}).items():
        # the text as written: a cut name shows here as longer than the 35 stored
        rep.eq(f"no. {n} name length", len(allents[n - 1].name), ln)
    for fn in R.get("extra_names", []):
        fn(rep, allents, ents)


def check_kuiw(rep, allents, R):
    lo, hi = R["nos"]
    ents = allents[lo - 1:hi]
    tag = f"{lo}-{hi}"
    check_column(rep, ents, "KUIW", R["costs"]["KUIW"], tag)
    for (a, b), pl, mn in R["stretches"]:
        p, m = kuiw_stats(allents[a - 1:b])
        for name, xs, want in (("plain", p, pl), ("main", m, mn)):
            rep.eq(f"KUIW {a}-{b} {name} smallest", min(xs), want[0], 10)
            rep.eq(f"KUIW {a}-{b} {name} median", median(xs), want[1], 10)
            rep.eq(f"KUIW {a}-{b} {name} largest", max(xs), want[2], 10)
    for (a, b), pm, mm in R.get("substretches", []):
        p, m = kuiw_stats(allents[a - 1:b])
        rep.eq(f"KUIW {a}-{b} plain median", median(p), pm, 10)
        rep.eq(f"KUIW {a}-{b} main median", median(m), mm, 10)
    p, m = kuiw_stats(ents)
    rep.eq(f"{tag} KUIW plain median", median(p), R["kuiw_medians"][0], 10)
    rep.eq(f"{tag} KUIW main median", median(m), R["kuiw_medians"][1], 10)
    rep.eq(f"{tag} KUIW of the first entry", ents[0].v[0], R["kuiw_first_last"][0], 10)
    rep.eq(f"{tag} KUIW of the last entry", ents[-1].v[0], R["kuiw_first_last"][1], 10)
    _, above_med, above_all = dearer(ents)
    rep.eq(f"{tag} main entries dearer than the near plain median", above_med, R["dearer"][0], 1)
    rep.eq(f"{tag} main entries dearer than every near plain one", above_all, R["dearer"][1], 1)
    for want_val, want_nos, label in R.get("kuiw_named", []):
        got = sorted(e.nr for e in ents if e.v[0] == want_val)
        rep.eq(f"{tag} entries with KUIW {want_val} ({label})", got, sorted(want_nos))
    era_kuiw(rep, allents, R)
    for fn in R.get("extra_kuiw", []):
        fn(rep, allents, ents)


def check_costs(rep, allents, R):
    lo, hi = R["nos"]
    ents = allents[lo - 1:hi]
    tag = f"{lo}-{hi}"
    for col, prof in R["costs"].items():
        if col != "KUIW":
            check_column(rep, ents, col, prof, tag)
    further = [c for e in ents for c in e.costs[1:] if c != 0]
    rep.eq(f"{tag} entries with further costs",
           sum(1 for e in ents if any(e.costs[1:])), R["further_entries"], 1)
    if "further_total" in R:
        rep.eq(f"{tag} further costs in all", len(further), R["further_total"], 1)
    dist = Counter(nonzero_cost_count(e) for e in ents)
    rep.eq(f"{tag} non-zero cost columns per entry", [dist.get(k, 0) for k in range(1, 9)],
           R["cost_dist"])
    if "kuiw_only" in R:
        rep.eq(f"{tag} entries costing KUIW alone", [e.nr for e in ents if not any(e.costs[1:])],
               R["kuiw_only"])
    era_costs(rep, allents, R)
    for fn in R.get("extra_costs", []):
        fn(rep, allents, ents)


def check_bonuses(rep, allents, R):
    lo, hi = R["nos"]
    ents = allents[lo - 1:hi]
    tag = f"{lo}-{hi}"
    for col, prof in R["bonuses"].items():
        check_column(rep, ents, col, prof, tag)
    dist = Counter(nonzero_bonus_count(e) for e in ents)
    rep.eq(f"{tag} non-zero bonus columns per entry", [dist.get(k, 0) for k in range(1, 10)],
           R["bonus_dist"])
    exc = R.get("four_decimals", {})
    for e in ents:
        for col, raw in zip(BONUSES, e.raw[8:]):
            dec = len(raw.split(".")[1].rstrip("0")) if "." in raw else 0
            if dec > 3 and (e.nr, col) not in exc:
                rep.eq(f"no. {e.nr} {col} decimals", dec, 3)
    for (n, col), v in exc.items():
        rep.eq(f"no. {n} {col}", allents[n - 1].cost(col), v, 0.001)
    sums_p = [bonus_sum(e) for e in ents if not e.main]
    sums_m = [bonus_sum(e) for e in ents if e.main]
    rep.eq(f"{tag} bonus sum median, main", median(sums_m), R["sum_medians"][1], 0.5)
    rep.eq(f"{tag} bonus sum median, plain", median(sums_p), R["sum_medians"][0], 0.5)
    by_sum = sorted(ents, key=lambda e: -bonus_sum(e))
    if "largest_sums" in R:
        ranked(rep, f"{tag} largest bonus sums", [(e.nr, round(bonus_sum(e), 6)) for e in by_sum],
               R["largest_sums"])
    if "smallest_sums" in R:
        ranked(rep, f"{tag} smallest bonus sums",
               [(e.nr, round(bonus_sum(e), 6)) for e in by_sum[::-1]], R["smallest_sums"])
    if "commonest" in R:
        allb = Counter(b for e in ents for b in e.bonuses if b != 0)
        total = sum(allb.values())
        top, topcount, want_total, order = R["commonest"]
        rep.eq(f"{tag} non-zero bonuses in all", total, want_total, 1)
        rep.eq(f"{tag} count of the commonest bonus {top}", allb.get(top, 0), topcount, 1)
        got_order = [v for v, _ in sorted(allb.items(), key=lambda kv: (-kv[1], kv[0]))]
        rep.eq(f"{tag} commonest bonus values", got_order[:len(order)], order)
        strict_order(rep, f"{tag} commonest bonus values", allb, order, R.get("commonest_ties", ()))
        if len(order) > 1 and len(got_order) > len(order):
            # the stated order must be strict where a tie would change it
            last = allb[order[-1]]
            if allb[got_order[len(order)]] == last:
                rep.eq(f"{tag} bonus value tied with {order[-1]}", got_order[len(order)], "none")
    era_bonuses(rep, allents, R)
    for fn in R.get("extra_bonuses", []):
        fn(rep, allents, ents)


def check_given(rep, allents, R):
    lo, hi = R["nos"]
    ents = allents[lo - 1:hi]
    tag = f"{lo}-{hi}"
    for n in R.get("telling", {}):
        want_name, want_vals = R["telling"][n]
        e = allents[n - 1]
        if want_name is not None:  # None: a name left to us
            # a name given whole is compared whole, one given as stored with what is stored
            got = e.name if len(want_name) > 35 else e.name[:35]
            rep.eq(f"no. {n} name", got, want_name)
        for col, got, want in zip(COLS, e.v, want_vals):
            rep.eq(f"no. {n} {col}", got, want, 1)
    for n, vals in R.get("given_values", {}).items():  # values given, name left to us
        for col, got, want in zip(COLS, allents[n - 1].v, vals):
            rep.eq(f"no. {n} {col}", got, want, 1)
    for n, name in R.get("given_names", {}).items():
        rep.eq(f"no. {n} name", allents[n - 1].name, name)
    for a, b in R.get("identical", []):
        rep.eq(f"nos. {a} and {b} values", allents[a - 1].v == allents[b - 1].v, True)
        rep.eq(f"nos. {a} and {b} names differ", allents[a - 1].name != allents[b - 1].name, True)
    for a, b in R.get("equal_bonuses", []):
        ea, eb = allents[a - 1], allents[b - 1]
        rep.eq(f"nos. {a} and {b} bonuses equal, costs not",
               (ea.bonuses == eb.bonuses, ea.costs != eb.costs), (True, True))
    for group in R.get("equal_costs", []):
        es = [allents[n - 1] for n in group]
        ok = all(x.costs == es[0].costs for x in es) and \
            len({tuple(x.bonuses) for x in es}) == len(es)
        rep.eq(f"nos. {group} equal costs, bonuses not", ok, True)


SECTIONS = {"names": check_names, "kuiw": check_kuiw, "costs": check_costs,
            "bonuses": check_bonuses, "given": check_given}


def check_range(rep, allents, R, sections=SECTIONS):
    for name in sections:
        SECTIONS[name](rep, allents, R)


# ---- The whole catalogue by era (checked with the range that holds the row) ----------------
# (first, last, entries, main, KUIW smallest, largest, plain median, main median,
#  dearer, compared, entries with further costs, (largest further cost columns, value, entries))
ERA_COSTS = [
    (1, 23, 23, 5, 2, 21, 8, 11, 3, 5, 20, (("KPPIW",), 6, [17])),
    (24, 107, 84, 15, 2, 240, 70, 100, 13, 15, 76, (("KAIP",), 100, [85])),
    (108, 153, 46, 13, 55, 425, 173, 300, 13, 13, 44, (("KAIP",), 120, [136, 143])),
    (154, 222, 69, 17, 100, 1000, 490, 625, 12, 17, 64, (("KPPIW",), 120, [182])),
    (223, 284, 62, 12, 135, 1229, 802, 984, 8, 12, 50, (("KAIP",), 90, [228])),
    (285, 368, 84, 26, 250, 2500, 700, 800, 19, 26, 58, (("KZLOTO",), 28, [303])),
    (369, 419, 51, 12, 250, 1000, 477, 630, 10, 12, 28, (("KPRZ",), 15, [372])),
    (420, 545, 126, 32, 200, 1700, 450, 800, 31, 32, 55, (("KPPIW",), 45, [506])),
    (546, 677, 132, 33, 200, 2500, 440, 900, 30, 33, 15, (("KPPIW",), 40, [556])),
    (678, 731, 54, 15, 210, 5000, 430, 670, 12, 15, 7, (("KPRZ", "KPPIW"), 10, [680, 708])),
    (732, 805, 74, 20, 200, 5000, 600, 1000, 17, 20, 11, (("KZLOTO",), 1000, [797])),
    (806, 957, 152, 50, 430, 5000, 1600, 2000, 38, 48, 10, (("KZLOTO",), 9999, [950])),
    (958, 1067, 110, 39, 900, 9999, 2300, 3000, 25, 37, 6, (("KZLOTO",), 9999, [1065, 1067])),
]
# (first, last, median non-zero bonuses per entry, bonus sum median plain, main,
#  (largest bonus column, value, entries[, further holders of that value stated elsewhere]),
#  the three most frequent bonus columns)
ERA_BONUSES = [
    (1, 23, 4, 1.56, 1.04, ("BODKRYCIA", 4, [6]), ["BROLNICTWO", "BROZWOJ", "BWOJSKO"]),
    (24, 107, 5, 1.63, 2.85, ("BODKRYCIA", 11, [107]), ["BROZWOJ", "BROLNICTWO", "BKULTURA"]),
    (108, 153, 5, 1.8, 2.4, ("BODKRYCIA", 18, [109]), ["BROZWOJ", "BKULTURA", "BWOJSKO"]),
    (154, 222, 5, 4.76, 3.47, ("BWOJSKO", 21, [197]), ["BROZWOJ", "BKULTURA", "BWOJSKO"]),
    (223, 284, 5, 3.88, 2.25, ("BWOJSKO", 15.2, [246]), ["BROZWOJ", "BNAUKA", "BKULTURA"]),
    (285, 368, 4, 4.15, 3, ("BODKRYCIA", 33.333, [300]), ["BROZWOJ", "BNAUKA", "BWOJSKO"]),
    (369, 419, 4, 2.4, 2.7, ("BROLNICTWO", 14.5, [412]), ["BROZWOJ", "BKULTURA", "BWOJSKO"]),
    (420, 545, 5, 2.71, 4.23, ("BWOJSKO", 19, [532]), ["BROZWOJ", "BKULTURA", "BWOJSKO"]),
    (546, 677, 5, 2.42, 3.66, ("BFILOZOFIA", 20, [642]), ["BROZWOJ", "BKULTURA", "BNAUKA"]),
    (678, 731, 5, 2.35, 7.95, ("BWOJSKO", 50, [719], [("BNAUKA", 685)]),
     ["BROZWOJ", "BKULTURA", "BNAUKA"]),
    (732, 805, 5, 4.46, 9.65, ("BWOJSKO", 100, [797]), ["BROZWOJ", "BKULTURA", "BNAUKA"]),
    (806, 957, 5, 4.24, 8.59, ("BROLNICTWO", 59, [945]), ["BROZWOJ", "BKULTURA", "BNAUKA"]),
    (958, 1067, 5, 5.74, 13.5, ("BNAUKA", 50, [1065]), ["BROZWOJ", "BNAUKA", "BKULTURA"]),
]


def era_rows(table, R):
    lo, hi = R["nos"]
    return [row for row in table if lo <= row[0] and row[1] <= hi]


def era_kuiw(rep, allents, R):
    for a, b, n, nm, kmin, kmax, pmed, mmed, dear, comp, _, _ in era_rows(ERA_COSTS, R):
        ents = allents[a - 1:b]
        tag = f"era {a}-{b}"
        rep.eq(f"{tag} entries", len(ents), n)
        rep.eq(f"{tag} main entries", sum(1 for e in ents if e.main), nm)
        ks = [e.v[0] for e in ents]
        rep.eq(f"{tag} KUIW smallest", min(ks), kmin, 10)
        rep.eq(f"{tag} KUIW largest", max(ks), kmax, 10)
        p, m = kuiw_stats(ents)
        rep.eq(f"{tag} KUIW plain median", median(p), pmed, 10)
        rep.eq(f"{tag} KUIW main median", median(m), mmed, 10)
        compared, above, _ = dearer(ents)
        rep.eq(f"{tag} dearer main entries", (above, compared), (dear, comp))
        if (above, compared) != (dear, comp):
            rep.diffs[-1] = (rep.diffs[-1][0], 1 + abs(above - dear) + abs(compared - comp))


def era_costs(rep, allents, R):
    for a, b, _, _, _, _, _, _, _, _, fe, (cols, val, nos) in era_rows(ERA_COSTS, R):
        ents = allents[a - 1:b]
        tag = f"era {a}-{b}"
        rep.eq(f"{tag} entries with further costs", sum(1 for e in ents if any(e.costs[1:])), fe, 1)
        top = max(c for e in ents for c in e.costs[1:])
        rep.eq(f"{tag} largest further cost", top, val, max(val, 1))
        holders = sorted({(COSTS[k], e.nr) for e in ents for k in range(1, 8) if e.costs[k] == top})
        rep.eq(f"{tag} largest further cost held by", sorted({h[1] for h in holders}), sorted(nos))
        rep.eq(f"{tag} largest further cost columns", sorted({h[0] for h in holders}), sorted(cols))


def era_bonuses(rep, allents, R):
    for a, b, kmed, sp, sm, (col, val, nos, *also), top3 in era_rows(ERA_BONUSES, R):
        ents = allents[a - 1:b]
        tag = f"era {a}-{b}"
        rep.eq(f"{tag} non-zero bonuses per entry, median",
               median([nonzero_bonus_count(e) for e in ents]), kmed, 1)
        rep.eq(f"{tag} bonus sum median, plain", median([bonus_sum(e) for e in ents if not e.main]),
               sp, 0.5)
        rep.eq(f"{tag} bonus sum median, main", median([bonus_sum(e) for e in ents if e.main]),
               sm, 0.5)
        big = max(b for e in ents for b in e.bonuses)
        rep.eq(f"{tag} largest bonus", big, val, max(val, 1))
        rep.eq(f"{tag} largest bonus held by",
               sorted({(BONUSES[k], e.nr) for e in ents for k in range(11) if same(e.bonuses[k], big)}),
               sorted([(col, n) for n in nos] + (also[0] if also else [])))
        freq = Counter(BONUSES[k] for e in ents for k in range(11) if e.bonuses[k])
        order = [c for c, _ in sorted(freq.items(), key=lambda kv: (-kv[1], kv[0]))]
        rep.eq(f"{tag} most frequent bonus columns", order[:3], top3)
        strict_order(rep, f"{tag} most frequent bonus columns", freq, top3)
        if len(order) > 3 and freq[order[3]] == freq[order[2]]:
            rep.eq(f"{tag} bonus column tied with {order[2]}", order[3], "none")


def era_across(rep, allents, a, b, section):
    """An era row that straddles two ranges (a to b): checked once both are written, by the
    later range."""
    if any(e.placeholder() for e in allents[a - 1:b]):
        return
    {"kuiw": era_kuiw, "costs": era_costs, "bonuses": era_bonuses}[section](rep, allents,
                                                                          {"nos": (a, b)})


def entries_where(ents, pred):
    return sorted(e.nr for e in ents if pred(e))


# ---- Range 1 to 107 -----------------------------------------------------------------------

def costs_1(rep, allents, ents):
    def kc(e, col):
        return e.cost(col)
    rep.eq("1-107 entries with KZLOTO", entries_where(ents, lambda e: kc(e, "KZLOTO")),
           [55, 76, 77, 93, 94])
    rep.eq("1-107 KZLOTO values", sorted({kc(e, "KZLOTO") for e in ents} - {0}) <= [1, 2] and
           all(kc(e, "KZLOTO") in (0, 1, 2) for e in ents), True)
    rep.eq("1-107 KODKR values 1 or 2", all(kc(e, "KODKR") in (0, 1, 2) for e in ents), True)
    big = entries_where(ents, lambda e: any(20 <= c <= 40 for c in e.costs[1:]) and e.nr not in (85, 88))
    rep.eq("1-107 entries with further costs of 20 to 40", big,
           [55, 60, 69, 71, 75, 76, 77, 78, 84, 87, 89, 90, 92, 94, 95])
    cells = [(e.nr, col, e.cost(col)) for e in ents for col in COSTS[1:]
             if 20 <= e.cost(col) and e.nr not in (85, 88)]
    rep.eq("1-107 further costs of 20 to 40", len(cells), 15, 1)
    span(rep, "1-107 further costs of 20 to 40", [c for _, _, c in cells], 20, 40)
    rep.eq("1-107 of them in KAIP or KPR", sum(1 for _, c, _ in cells if c in ("KAIP", "KPR")), 10, 1)
    rep.eq("1-107 further costs above 40 outside nos. 85 and 88",
           [x for x in cells if x[2] > 40], [])
    small = sum(1 for e in ents for c in e.costs[1:] if c in (1, 2))
    rep.eq("1-107 further costs of 1 or 2", small, 132, 1)


def bonuses_1(rep, allents, ents):
    big3 = sorted(((b, e.nr, col) for e in ents for col, b in zip(BONUSES, e.bonuses) if b >= 3),
                  reverse=True)
    rep.eq("1-107 bonuses of 3 or more", len(big3), 16, 1)
    rep.eq("1-107 of them BODKRYCIA", sum(1 for x in big3 if x[2] == "BODKRYCIA"), 11, 1)
    want = {(11, 107, "BODKRYCIA"), (10, 83, "BODKRYCIA"), (8, 79, "BODKRYCIA"),
            (6, 74, "BODKRYCIA"), (5, 27, "BODKRYCIA"), (5, 80, "BROLNICTWO"),
            (3.15, 62, "BROLNICTWO"), (5, 24, "BMEDYCYNA"), (3.1, 37, "BRELIGIA"),
            (3, 21, "BWOJSKO")}
    got = {(b, n, c) for b, n, c in big3}
    rep.eq("1-107 named bonuses of 3 or more", sorted(want - got), [])
    rest = [x for x in big3 if x not in want]
    rep.eq("1-107 other bonuses of 3 or more are BODKRYCIA",
           all(c == "BODKRYCIA" for _, _, c in rest) and bool(rest), True)
    span(rep, "1-107 other bonuses of 3 or more, 4.5 down to 3", [b for b, _, _ in rest], 3, 4.5)
    rep.eq("1-107 BEKOLOGIA", entries_where(ents, lambda e: e.cost("BEKOLOGIA")), [99])
    rep.eq("1-107 BZLOTO", entries_where(ents, lambda e: e.cost("BZLOTO")), [91])


def kuiw_1(rep, allents, ents):
    rep.eq("1-107 cheapest entries", entries_where(ents, lambda e: e.v[0] == 2), [2, 31])
    near31 = [e.v[0] for e in allents[30 - 3:30 + 4] if e.nr != 31]
    span(rep, "1-107 entries around no. 31, 15 to 35", near31, 15, 35)
    top = sorted(ents, key=lambda e: -e.v[0])
    ranked(rep, "1-107 dearest entries", [(e.nr, e.v[0]) for e in top], [(98, 240), (99, 200)])


R1 = dict(
    nos=(1, 107),
    mains=[3, 7, 10, 15, 23, 27, 37, 52, 56, 59, 65, 69, 76, 77, 79, 80, 94, 98, 101, 107],
    name_len=(6, 34), name_chars={"/": (73, 79, 89)},
    costs={
        "KUIW": (107, 20, 2, 55, 240, [98]),
        "KZLOTO": (5, 3, 1, 1, 2, [76, 94]),
        "KPPIW": (45, 9, 1, 2, 33, [88]),
        "KPR": (40, 6, 1, 2, 45, [88]),
        "KAIP": (42, 8, 1, 3, 100, [85]),
        "KPRZ": (54, 14, 1, 2, 27, [77]),
        "KODKR": (16, 7, 1, 1, 2, [9, 56, 79, 106]),
        "KFS": (22, 6, 1, 1.5, 10, [69]),
    },
    bonuses={
        "BNAUKA": (59, 11, 0.01, 0.1, 1, [40, 69]),
        "BWOJSKO": (67, 11, 0.01, 0.5, 3, [21]),
        "BROLNICTWO": (78, 13, 0.012, 0.3, 5, [80]),
        "BROZWOJ": (84, 19, 0.001, 0.1, 1.6, [23]),
        "BFILOZOFIA": (47, 10, 0.002, 0.1, 2, [69]),
        "BRELIGIA": (50, 8, 0.002, 0.2, 3.1, [37]),
        "BKULTURA": (63, 14, 0.01, 0.23, 2.5, [85]),
        "BZLOTO": (1, 0, 1, 1, 1, [91]),
        "BODKRYCIA": (26, 4, 0.04, 1.9, 11, [107]),
        "BMEDYCYNA": (55, 8, 0.01, 0.1, 5, [24]),
        "BEKOLOGIA": (1, 0, 0.1, 0.1, 0.1, [99]),
    },
    stretches=[((1, 23), (2, 8, 21), (3, 11, 16)), ((24, 107), (2, 70, 200), (27, 100, 240))],
    substretches=[((24, 65), 52.5, 61), ((66, 107), 98, 125)],
    kuiw_medians=(53, 86.5), kuiw_first_last=(4, 149), dearer=(16, 6),
    further_entries=96, further_total=224,
    cost_dist=[11, 26, 31, 25, 10, 3, 1, 0],
    bonus_dist=[0, 9, 14, 27, 17, 17, 11, 9, 3],
    kuiw_only=[1, 2, 14, 28, 29, 34, 36, 45, 50, 99, 101],
    four_decimals={(45, "BROZWOJ"): 0.0021},
    sum_medians=(1.63, 2.54),
    largest_sums=[(107, 12.64), (83, 11.9), (79, 11.6)],
    smallest_sums=[(52, 0.096), (15, 0.1)],
    commonest=(0.1, 98, 531, [0.1, 0.2, 1, 0.3]),
    identical=[(49, 86)],
    equal_bonuses=[(22, 36), (39, 44), (53, 56)],
    telling={
        1: ("   Budowa schronienia z gałęzi",
            [4, 0, 0, 0, 0, 0, 0, 0, 0, 0.1, 0, 0.03, 0, 0, 0.04, 0, 0, 0.05, 0]),
        3: (" * Życie w gromadzie", [3, 0, 0, 0, 0, 0, 0, 1, 0.3, 0.3, 0, 0.35, 0.04, 0, 0.05, 0, 0, 0, 0]),
        23: (" * Polowania grupowe", [16, 0, 4, 0, 0, 2, 0, 0, 0, 2, 1.9, 1.6, 0, 0, 0.04, 0, 0, 0, 0]),
        27: (" * Kontrola nad ogniem", [27, 0, 3, 1, 1, 2, 1, 1, 0.3, 0.1, 0, 0.1, 0.2, 0.5, 0.3, 0, 5, 0.6, 0]),
        85: ("   Taniec", [40, 0, 3, 35, 100, 0, 0, 2, 0, 0, 0, 0, 1, 2, 2.5, 0, 0, 0, 0]),
        91: ("   Moneta", [123, 0, 8, 0, 2, 1, 0, 0, 0.02, 0, 0, 1.2, 0, 0, 0.5, 1, 0, 0, 0]),
        99: ("   Dwupolówka", [200, 0, 0, 0, 0, 0, 0, 0, 0.1, 0, 2.3, 0.1, 0.05, 0, 0.1, 0, 0, 0, 0.1]),
        107: (" * Łódź wiosłowa", [149, 0, 3, 0, 0, 5, 0, 0, 0, 1, 0.15, 0.39, 0, 0, 0.1, 0, 11, 0, 0]),
    },
    extra_kuiw=[kuiw_1], extra_costs=[costs_1], extra_bonuses=[bonuses_1],
)

# ---- Range 108 to 284 ---------------------------------------------------------------------

def kuiw_2(rep, allents, ents):
    ks = [e.v[0] for e in ents]
    rep.eq("108-284 entries costing 1000 or more", sum(1 for k in ks if k >= 1000), 17, 1)
    rep.eq("108-284 first entry costing 1000", next((e.nr for e in ents if e.v[0] >= 1000), 0), 201)
    rep.eq("108-284 KUIW in whole hundreds", sum(1 for k in ks if k % 100 == 0), 54, 1)
    got = {h: ks.count(h) for h in range(100, 1300, 100)}
    want = {1000: 11, 600: 9, 900: 7, 500: 6, 800: 6}
    for h in range(100, 1300, 100):
        if h in want:
            rep.eq(f"108-284 entries costing KUIW {h}", got[h], want[h], 1)
        elif got[h] >= 6:
            rep.diffs.append((f"108-284 entries costing KUIW {h}: {got[h]}, want fewer than 6",
                              got[h] - 4))
    rep.eq("108-284 KUIW of no. 214", allents[213].v[0], 100, 10)
    top = sorted(ents, key=lambda e: -e.v[0])
    ranked(rep, "108-284 dearest entries", [(e.nr, e.v[0]) for e in top], [(267, 1229), (265, 1222)])
    low = sorted(ents, key=lambda e: e.v[0])
    ranked(rep, "108-284 cheapest entries", [(e.nr, e.v[0]) for e in low], [(136, 55), (143, 56)])


def costs_2(rep, allents, ents):
    cells = sorted(((e.costs[k], e.nr, COSTS[k]) for e in ents for k in range(1, 8) if e.costs[k]),
                   reverse=True)
    rep.eq("108-284 further costs of 1 or 2", sum(1 for c in cells if c[0] <= 2), 165, 1)
    rep.eq("108-284 further costs of 20 or more", sum(1 for c in cells if c[0] >= 20), 99, 1)
    rep.eq("108-284 largest further costs", sorted(cells[:9]),
           sorted([(120, 136, "KAIP"), (120, 143, "KAIP"), (120, 182, "KPPIW"), (100, 185, "KFS"),
                   (90, 228, "KAIP"), (90, 199, "KZLOTO"), (85, 199, "KPRZ"), (80, 181, "KPRZ"),
                   cells[8]]))
    rep.eq("108-284 tenth further cost below 80", cells[8][0] < 80, True)
    od = [e for e in ents if e.cost("KODKR")]
    rep.eq("108-284 KODKR 1 or 2", all(e.cost("KODKR") in (1, 2) for e in od), True)
    rep.eq("108-284 last entry with KODKR", max((e.nr for e in od), default=0), 262)
    rep.eq("108-284 KPR above 7", entries_where(ents, lambda e: e.cost("KPR") > 7), [180, 263])
    rep.eq("108-284 KPR of no. 263", allents[262].cost("KPR"), 40, 1)
    kfs = {e.nr: e.cost("KFS") for e in ents if e.cost("KFS")}
    rep.eq("108-284 KFS up to no. 183 is 1, 2 or 5",
           all(v in (1, 2, 5) for n, v in kfs.items() if n <= 183), True)
    rep.eq("108-284 KFS from no. 184 on", sorted(n for n in kfs if n >= 184 and not 201 <= n <= 240),
           [185])
    mid = {n: v for n, v in kfs.items() if 201 <= n <= 240}
    rep.eq("108-284 KFS 20 between nos. 201 and 240", sorted(n for n, v in mid.items() if v == 20),
           [206, 225])
    rep.eq("108-284 KFS 10 between nos. 201 and 240", sum(1 for v in mid.values() if v == 10), 10, 1)
    rep.eq("108-284 other KFS between nos. 201 and 240",
           sorted((n, v) for n, v in mid.items() if v not in (10, 20)), [(203, 2), (221, 1)])
    z = [e.cost("KZLOTO") for e in ents if e.cost("KZLOTO")]
    rep.eq("108-284 KZLOTO of 1 to 3", sum(1 for v in z if v <= 3), 22, 1)
    rep.eq("108-284 KZLOTO of 4 to 25", sum(1 for v in z if 4 <= v <= 25), 19, 1)
    span(rep, "108-284 KZLOTO of 1 to 3", [v for v in z if v <= 3], 1, 3)
    span(rep, "108-284 KZLOTO of 4 to 25", [v for v in z if 4 <= v <= 25], 4, 25)
    span(rep, "108-284 KPR but nos. 180 and 263",
         [e.cost("KPR") for e in ents if e.cost("KPR") and e.nr not in (180, 263)], 1, 7)
    rep.eq("108-284 KZLOTO above 25", entries_where(ents, lambda e: e.cost("KZLOTO") > 25), [199, 249])
    rep.eq("108-284 KZLOTO of no. 249", allents[248].cost("KZLOTO"), 50, 1)
    seven = {e.nr: [COSTS[k] for k in range(8) if not e.costs[k]] for e in ents
             if nonzero_cost_count(e) == 7}
    rep.eq("108-284 entries with seven cost columns", seven,
           {157: ["KPR"], 172: ["KPR"], 209: ["KFS"]})


def bonuses_2(rep, allents, ents):
    cells = sorted(((b, e.nr, BONUSES[k]) for e in ents for k, b in enumerate(e.bonuses) if b >= 3),
                   reverse=True)
    ten = [c for c in cells if c[0] >= 10]
    rep.eq("108-284 bonuses of 10 or more", sorted(ten), sorted([
        (21, 197, "BWOJSKO"), (15.2, 246, "BWOJSKO"), (14, 195, "BWOJSKO"), (13.5, 238, "BWOJSKO"),
        (12.5, 223, "BWOJSKO"), (10, 251, "BWOJSKO"), (18, 109, "BODKRYCIA"),
        (11, 200, "BROLNICTWO"), (10.5, 185, "BFILOZOFIA"), (10, 267, "BNAUKA")]))
    rep.eq("108-284 bonuses of 3 or more", len(cells), 75, 1)
    per = Counter(c[2] for c in cells)
    for col, n in (("BWOJSKO", 18), ("BROZWOJ", 14), ("BNAUKA", 11), ("BODKRYCIA", 9)):
        rep.eq(f"108-284 bonuses of 3 or more in {col}", per[col], n, 1)
    allb = Counter(b for e in ents for b in e.bonuses if b)
    for v, n in ((0.2, 62), (1, 62), (2, 32)):
        rep.eq(f"108-284 bonuses of {v}", allb[v], n, 1)
    eco = {e.nr: e.cost("BEKOLOGIA") for e in ents if e.cost("BEKOLOGIA")}
    rep.eq("108-284 BEKOLOGIA", eco, {127: 0.1, 154: 2, 160: 2, 172: 0.5, 185: 0.15, 208: 1,
                                      212: 0.15, 227: 0.1, 253: 0.04, 262: 0.01, 282: 0.12})
    rep.eq("108-284 BZLOTO", {e.nr: e.cost("BZLOTO") for e in ents if e.cost("BZLOTO")},
           {240: 1, 242: 5})
    single = {e.nr: [BONUSES[k] for k in range(11) if e.bonuses[k]] for e in ents
              if nonzero_bonus_count(e) == 1}
    rep.eq("108-284 entries with a single bonus", single,
           {120: ["BKULTURA"], 148: ["BWOJSKO"], 244: ["BWOJSKO"], 270: ["BNAUKA"]})
    seen = Counter(tuple(e.bonuses) for e in ents)
    rep.eq("108-284 entries sharing all their bonuses", sum(n for n in seen.values() if n > 1), 0, 1)


R2 = dict(
    nos=(108, 284),
    mains=[108, 116, 122, 128, 129, 131, 138, 139, 142, 145, 147, 150, 153, 157, 164, 165, 167, 172,
           180, 187, 196, 201, 205, 207, 209, 212, 213, 215, 221, 222, 226, 232, 233, 241, 249, 257,
           258, 263, 265, 267, 277, 284],
    name_len=(6, 35),
    name_chars={"/": (108, 173), "(": (113, 133), ")": (113, 133), ",": (167, 187), ".": (249,)},
    trailing_blank=[142, 155, 203, 219], name_exact_len={128: 35},
    costs={
        "KUIW": (177, 42, 55, 526, 1229, [267]),
        "KZLOTO": (43, 12, 1, 3, 90, [199]),
        "KPPIW": (77, 17, 1, 6, 120, [182]),
        "KPR": (19, 7, 1, 1, 65, [180]),
        "KAIP": (100, 22, 1, 5, 120, [136, 143]),
        "KPRZ": (117, 28, 1, 10, 85, [199]),
        "KODKR": (20, 9, 1, 1, 2, [127, 129]),
        "KFS": (31, 9, 1, 2, 100, [185]),
    },
    bonuses={
        "BNAUKA": (130, 37, 0.002, 0.2, 10, [267]),
        "BWOJSKO": (123, 29, 0.002, 0.2, 21, [197]),
        "BROLNICTWO": (93, 25, 0.002, 0.12, 11, [200]),
        "BROZWOJ": (152, 40, 0.01, 0.85, 5, [247, 275]),
        "BFILOZOFIA": (63, 22, 0.01, 0.1, 10.5, [185]),
        "BRELIGIA": (43, 17, 0.01, 0.11, 7.5, [180]),
        "BKULTURA": (138, 35, 0.01, 0.5, 4.7, [144]),
        "BZLOTO": (2, 0, 1, 3, 5, [242]),
        "BODKRYCIA": (58, 9, 0.01, 0.5, 18, [109]),
        "BMEDYCYNA": (44, 10, 0.05, 0.1, 5.3, [154]),
        "BEKOLOGIA": (11, 2, 0.01, 0.15, 2, [154, 160]),
    },
    stretches=[((108, 153), (55, 173, 370), (171, 300, 425)),
               ((154, 222), (100, 490, 1000), (270, 625, 1000)),
               ((223, 284), (135, 802, 1110), (600, 984, 1229))],
    substretches=[((154, 188), 408.5, 600), ((189, 222), 600, 770), ((223, 253), 713, 1000),
                  ((254, 284), 833.5, 968)],
    kuiw_medians=(500, 611.5), kuiw_first_last=(171, 968), dearer=(33, 16),
    further_entries=158, further_total=407,
    cost_dist=[19, 40, 45, 33, 25, 12, 3, 0],
    bonus_dist=[4, 15, 24, 28, 43, 34, 16, 9, 4],
    kuiw_only=[109, 110, 169, 208, 215, 218, 222, 235, 241, 242, 248, 265, 270, 271, 273, 274, 277,
               279, 281],
    sum_medians=(3.6, 2.806),
    largest_sums=[(246, 21.43), (197, 21.28), (109, 20.321)],
    smallest_sums=[(111, 0.21), (147, 0.3)],
    commonest=(0.1, 193, 857, [0.1, 0.2, 1, 2]), commonest_ties=[(0.2, 1)],
    equal_costs=[(201, 234), (208, 279), (212, 226), (251, 259), (222, 270, 274, 277)],
    telling={
        108: (" * Tkanina / tkactwo", [171, 0, 0, 0, 40, 15, 0, 0, 0.03, 0.005, 0.15, 0.13, 0, 0.01, 0.5, 0, 0, 0.19, 0]),
        153: (" * Miech", [425, 1, 0, 0, 0, 20, 0, 0, 0.5, 0, 0, 1, 0.03, 0, 0.02, 0, 0, 0, 0]),
        180: (" * Monoteizm", [270, 0, 0, 65, 1, 0, 0, 2, 0, 0, 0, 0.21, 1, 7.5, 1.45, 0, 0.1, 0, 0]),
        185: ("   Filozofia", [500, 0, 0, 5, 25, 0, 0, 100, 3, 0, 0, 0, 10.5, 0.1, 1.8, 0, 0, 0, 0.15]),
        199: ("   Siodło", [754, 90, 66, 0, 77, 85, 0, 0, 0, 7.8, 0.1, 0.2, 0, 0, 0.1, 0, 0.5, 0, 0]),
        222: (" * Papier", [1000, 0, 0, 0, 0, 0, 0, 0, 2, 0.002, 0.002, 1.8, 0.01, 0, 0.4, 0, 0, 0, 0]),
        267: (" * Teleskop", [1229, 0, 1, 1, 1, 10, 0, 0, 10, 2, 0, 0, 1.5, 0, 1, 0, 1.56, 0, 0]),
        284: (" * Pompa parowa", [968, 0, 0, 0, 0, 3, 0, 0, 0.1, 0, 0.1, 2.05, 0.08, 0, 0.095, 0, 0, 0.07, 0]),
    },
    given_names={142: " * Papirus "},
    extra_kuiw=[kuiw_2], extra_costs=[costs_2], extra_bonuses=[bonuses_2],
)


def later_ranges():
    """The ranges from no. 285 on, each described in a module of its own beside this script
    (tools/invention_range_N.py with profile(ck) returning the range's dict, or None while the
    range is not described yet)."""
    import importlib
    here = os.path.dirname(os.path.abspath(__file__))
    if here not in sys.path:
        sys.path.insert(0, here)
    out = []
    for n in (3, 4, 5, 6):
        R = importlib.import_module(f"invention_range_{n}").profile(sys.modules[__name__])
        if R is not None:
            out.append(R)
    return out


RANGES = [R1, R2] + later_ranges()


# ---- The whole catalogue ------------------------------------------------------------------
# Checked once no placeholder is left anywhere (or with --all / --whole); every difference is
# printed with "whole catalogue" in front, so that each range can see what it still moves.

WHOLE = dict(
    entries=1067, mains=289,
    # (Nth main entry, its number): the era thresholds and the last two main entries
    nth_main=[(1, 3), (5, 23), (20, 107), (33, 153), (50, 222), (62, 284), (88, 368), (100, 419),
              (132, 545), (165, 677), (180, 731), (200, 805), (250, 957), (288, 1065), (289, 1067)],
    largest_step=(15, [(37, 52)]), second_step=(14, [(80, 94)]), longest_run=(10, 953),
    costs={
        "KUIW": (1067, None, 2, 614, 9999, [1067]),
        "KZLOTO": (59, None, 1, 4, 9999, [950, 1065, 1067]),
        "KPPIW": (176, None, 1, 5, 120, [182]),
        "KPR": (61, None, 1, 2, 65, [180]),
        "KAIP": (205, None, 1, 3, 120, [136, 143]),
        "KPRZ": (307, None, 1, 4, 85, [199]),
        "KODKR": (37, None, 1, 1, 50, [1067]),
        "KFS": (54, None, 1, 2, 100, [185]),
    },
    bonuses={
        "BNAUKA": (830, None, 0.001, 0.2, 50, [685, 950, 1065]),
        "BWOJSKO": (704, None, 0.002, 0.2, 100, [797]),
        "BROLNICTWO": (465, None, 0.002, 0.15, 59, [945]),
        "BROZWOJ": (994, None, 0.001, 0.7, 20, [797, 950, 991]),
        "BFILOZOFIA": (438, None, 0.002, 0.1, 45, [685]),
        "BRELIGIA": (155, None, 0.002, 0.1, 10, [1067]),
        "BKULTURA": (897, None, 0.01, 0.5, 12, [950]),
        "BZLOTO": (3, None, 1, 1, 5, [242]),
        "BODKRYCIA": (151, None, 0.01, 0.6, 33.333, [300]),
        "BMEDYCYNA": (537, None, 0.01, 0.1, 50, [787]),
        "BEKOLOGIA": (85, None, 0.01, 0.4, 12, [770, 865]),
    },
    bzloto=[91, 240, 242], bekologia_first=99, bekologia_to_153={99: 0.1, 127: 0.1},
    four_decimals={(45, "BROZWOJ"): 0.0021, (301, "BKULTURA"): 0.1231},
    cut_names=[304, 364, 633, 634, 729, 918, 942, 945, 1013], shortest_name=6,
    extra_blank=[643, 645, 1067],
    equal_names=[(346, 530), (558, 597)],
    trailing_blank=[142, 155, 203, 219, 375, 441, 691],
    quotes=[307, 860],
    costs_9999=[(950, "KZLOTO"), (1065, "KZLOTO"), (1067, "KUIW"), (1067, "KZLOTO")],
    identical=[(49, 86)],
    kuiw_only=623,
    # up to no. 677 the main entries' median bonus sum is below the plain entries' in four of
    # the nine era rows; from no. 678 on it is two to three and a half times theirs
    sums_main_below_plain=(677, 4), sums_main_ratio=(678, 2, 3.5),
    last=(" *  Wynalazek przyszłości",
          [9999, 9999, 50, 50, 50, 50, 50, 50, 10, 10, 10, 10, 10, 10, 10, 0, 0, 10, 10]),
)


def check_whole(rep, E, W=WHOLE):
    tag = "whole catalogue"
    rep.eq(f"{tag} entries", len(E), W["entries"])
    mains = [e.nr for e in E if e.main]
    rep.eq(f"{tag} main entries", len(mains), W["mains"], 1)
    for k, n in W["nth_main"]:
        rep.eq(f"{tag} main entry no. {k}", mains[k - 1] if k <= len(mains) else 0, n)
    steps = sorted(((b - a, (a, b)) for a, b in zip(mains, mains[1:])), reverse=True)
    if steps:
        big = W["largest_step"][0]
        rep.eq(f"{tag} steps of {big} between main entries",
               [p for d, p in steps if d >= big], W["largest_step"][1])
        nxt = W["second_step"][0]
        rep.eq(f"{tag} steps of {nxt} between main entries",
               [p for d, p in steps if d == nxt], W["second_step"][1])
    run, best, start = 0, (0, 0), 0
    for e in E:
        if e.main:
            start = e.nr if run == 0 else start
            run += 1
            best = max(best, (run, -start))
        else:
            run = 0
    rep.eq(f"{tag} longest run of main entries (length, first)", (best[0], -best[1]),
           W["longest_run"])
    # marks and names
    for e in E:
        marks = e.name[:3]
        if marks != (" * " if e.main else "   "):
            rep.eq(f"{tag} no. {e.nr} marks", repr(marks), repr(" * " if e.main else "   "))
    rep.eq(f"{tag} names with a blank after the marks",
           [e.nr for e in E if e.name[3:4] == " "], W["extra_blank"])
    rep.eq(f"{tag} names longer than 35 characters (cut when stored)",
           [e.nr for e in E if len(e.name) > 35], W["cut_names"])
    rep.eq(f"{tag} cut names losing more than two characters",
           [e.nr for e in E if len(e.name) > 37], [])
    rep.eq(f"{tag} shortest name", min(len(e.name) for e in E), W["shortest_name"])
    stored = Counter(e.name[:35] for e in E)
    pairs = sorted(tuple(e.nr for e in E if e.name[:35] == nm) for nm, k in stored.items() if k > 1)
    rep.eq(f"{tag} entries with equal names", pairs, sorted(W["equal_names"]))
    for a, b in W["equal_names"]:
        rep.eq(f"{tag} nos. {a} and {b} values differ", E[a - 1].v != E[b - 1].v, True)
    rep.eq(f"{tag} names ending in a blank", [e.nr for e in E if e.name.endswith(" ")],
           W["trailing_blank"])
    rep.eq(f"{tag} names holding a double quote", [e.nr for e in E if '"' in e.name], W["quotes"])
    # values
    for e in E:
        if not all(0 <= c <= 9999 and c == int(c) for c in e.costs):
            rep.eq(f"{tag} no. {e.nr} costs", e.costs, "whole numbers 0 to 9999")
        if not all(0 <= b <= 100 for b in e.bonuses):
            rep.eq(f"{tag} no. {e.nr} bonuses", e.bonuses, "0 to 100")
        if e.v[0] < 2:
            rep.eq(f"{tag} no. {e.nr} KUIW", e.v[0], 2)
        if not any(e.bonuses):
            rep.eq(f"{tag} no. {e.nr} non-zero bonuses", 0, "at least 1")
    for col, prof in W["costs"].items():
        check_column(rep, E, col, prof, tag)
    for col, prof in W["bonuses"].items():
        check_column(rep, E, col, prof, tag)
    rep.eq(f"{tag} costs of 9999",
           [(e.nr, COSTS[k]) for e in E for k in range(8) if e.costs[k] == 9999], W["costs_9999"])
    rep.eq(f"{tag} entries costing KUIW alone", sum(1 for e in E if not any(e.costs[1:])),
           W["kuiw_only"], 1)
    for a, b in W["identical"]:
        rep.eq(f"{tag} nos. {a} and {b} values", E[a - 1].v == E[b - 1].v, True)
    rep.eq(f"{tag} BZLOTO", [e.nr for e in E if e.cost("BZLOTO")], W["bzloto"])
    eco = [e.nr for e in E if e.cost("BEKOLOGIA")]
    rep.eq(f"{tag} first entry with BEKOLOGIA", eco[0] if eco else 0, W["bekologia_first"])
    rep.eq(f"{tag} BEKOLOGIA up to no. 153",
           {e.nr: e.cost("BEKOLOGIA") for e in E[:153] if e.cost("BEKOLOGIA")},
           W["bekologia_to_153"])
    for e in E:
        for col, raw in zip(BONUSES, e.raw[8:]):
            dec = len(raw.split(".")[1].rstrip("0")) if "." in raw else 0
            if dec > 3 and (e.nr, col) not in W["four_decimals"]:
                rep.eq(f"{tag} no. {e.nr} {col} decimals", dec, 3)
    for (n, col), v in W["four_decimals"].items():
        rep.eq(f"{tag} no. {n} {col}", E[n - 1].cost(col), v, 0.001)
    upto, below = W["sums_main_below_plain"]
    first, rlo, rhi = W["sums_main_ratio"]
    got_below, ratios = 0, []
    for a, b, *_ in ERA_BONUSES:
        p = median([bonus_sum(e) for e in E[a - 1:b] if not e.main])
        m = median([bonus_sum(e) for e in E[a - 1:b] if e.main])
        if p is None or m is None:
            continue
        if b <= upto and m < p:
            got_below += 1
        if a >= first:
            ratios.append((a, b, round(m / p, 2) if p else None))
    rep.eq(f"{tag} era rows up to no. {upto} with the main bonus sum median below the plain",
           got_below, below, 1)
    for a, b, r in ratios:
        if r is None or not rlo <= r <= rhi:
            rep.eq(f"{tag} era {a}-{b} main to plain bonus sum median", r, f"{rlo} to {rhi}")
    name, vals = W["last"]
    rep.eq(f"{tag} no. {len(E)} name", E[-1].name, name)
    for col, got, want in zip(COLS, E[-1].v, vals):
        rep.eq(f"{tag} no. {len(E)} {col}", got, want, 1)


def check_all(entries, force=False):
    rep = Report()
    skipped = []
    if [e.nr for e in entries] != list(range(1, 1068)):
        rep.eq("entry numbers", "not 1..1067 in order", "1..1067")
        return rep, skipped
    for R in RANGES:
        lo, hi = R["nos"]
        if not force and any(e.placeholder() for e in entries[lo - 1:hi]):
            skipped.append(f"{lo}-{hi}")
            continue
        check_range(rep, entries, R)
    if force or not any(e.placeholder() for e in entries):
        check_whole(rep, entries)
    else:
        skipped.append("whole catalogue")
    return rep, skipped


def check_whole_only(entries):
    rep = Report()
    check_whole(rep, entries)
    return rep


def main():
    if "-h" in sys.argv[1:] or "--help" in sys.argv[1:]:
        print(__doc__.strip())
        return 0
    args = [a for a in sys.argv[1:] if a not in ("--all", "--whole")]
    force = "--all" in sys.argv[1:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = args[0] if args else os.path.join(root, "data", "inventions.tsv")
    if "--whole" in sys.argv[1:]:
        rep, skipped = check_whole_only(read(path)), []
    else:
        rep, skipped = check_all(read(path), force)
    for text, _ in rep.diffs:
        print(text)
    for s in skipped:
        what = s if s == "whole catalogue" else f"range {s}"
        print(f"{what}: placeholders left, not checked yet")
    names = os.path.join(os.path.dirname(path), "invention_names.tsv")
    if os.path.exists(names):
        # listed for the next edit of the data, not counted as a difference
        import invention_service as sv
        with open(path, encoding="utf-8") as f:
            rows = sv.parse_rows(f.read())
        tags = sv.read_tags(names)
        out = sv.outside(rows, tags)
        print(f"entries whose largest bonus lies outside every field they serve "
              f"(listed, not counted): {len(out)}")
        for n in out:
            print(f"  no. {n} {rows[n][0].strip()} [{tags[n]}]")
    print(f"{len(rep.diffs)} difference(s)")
    return 1 if rep.diffs else 0


if __name__ == "__main__":
    sys.exit(main())
