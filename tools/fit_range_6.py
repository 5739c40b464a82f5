#!/usr/bin/env python3
"""Fits the values of the catalogue's entries 880-1067 (fixed seed).

The generic fitter draws KUIW from a smooth curve, which rarely gives what this range needs:
mostly whole hundreds, a handful of values held by many entries, a few uneven values with
repeated digits, and floors that rise along the range. Here the values come from that palette
instead, and most moves swap two entries' values, which keeps the counts of each value.
The bonuses are built column by column: which cells are non-zero (the entry's subject, the
stated holders, the per-entry counts), then a list of values per column that has the stated
smallest, median and largest value, handed out so that the larger values go to the entries
whose subject the column serves; swaps within a column then settle the bonus sums.

Usage: tools/fit_range_6.py [kuiw|bonuses|bigsteps|polish] [--seed N] [--steps N] [--continue]
  kuiw      KUIW of the range (then KUIW of nos. 978 and 930 were set by hand to 2230 and 2222,
            which settled the median of nos. 960 to 999);
  bigsteps  swaps KUIW so that the great steps of the age cost more than their neighbours;
  bonuses   the bonuses (the table holds the run with --seed 10 --steps 20000);
  polish    swaps bonuses so that an entry's largest bonus lies in a column its subject serves.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_inventions as ck  # noqa: E402
import fit_inventions as fi  # noqa: E402

FIRST, LAST = 880, 1067
FIXED = {904: 1500, 905: 430, 906: 2100, 991: 5000, 1030: 5000}
UNEVEN = [1511, 1888, 1999, 2222, 2444, 2888, 3677, 1777, 2111, 2555, 2777, 3111, 2005, 1955,
          2345, 2475, 2715, 3250 + 5, 2166, 2999, 3499, 2625, 1875, 2389, 2915, 3125]
COMMON = [2000, 2000, 2000, 2300, 3000, 2100, 2500]


def bounds(nr, main):
    """The values an entry may take: floors along the range, the kind's range per stretch."""
    if nr <= 957:
        lo, hi = (1600, 3400) if main else (1500, 4900)
    else:
        lo, hi = (1800, 4900) if main else (1800, 3677)
    for start, floor in ((984, 1800), (1036, 2000), (1056, 2200)):
        if nr >= start:
            lo = max(lo, floor)
    if nr == 1035:
        lo, hi = 1800, 1999
    if nr in (949, 951, 990, 992, 1029, 1031, 1064, 1066):  # beside a peak of 5000
        lo, hi = max(lo, 2000), min(hi, 3200)
    return lo, hi


def target(nr, main):
    pts = [(880, 1844), (900, 1844), (940, 2000), (980, 2265), (1020, 2500), (1053, 2444), (1066, 2444)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= nr <= x1:
            y = y0 + (y1 - y0) * (nr - x0) / (x1 - x0)
            break
    return y * (1.2 if main else 0.95)


def fit_kuiw(args):
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 6
    steps = int(args[args.index("--steps") + 1]) if "--steps" in args else 60000
    R = next(r for r in ck.RANGES if r["nos"] == (FIRST, LAST))
    E = ck.read(fi.TSV)
    rng = random.Random(seed)
    fixed = set(R["telling"]) | set(R["fixed_costs"]) | set(FIXED)
    for n, v in FIXED.items():
        E[n - 1].v[0] = v
    free = [n for n in range(FIRST, LAST + 1) if n not in fixed]

    def clamp(n, v):
        lo, hi = bounds(n, E[n - 1].main)
        return min(hi, max(lo, v))

    if "--continue" not in args:
        for n in free:
            e = E[n - 1]
            r = rng.random()
            if r < 0.35:
                v = rng.choice(COMMON)
            else:
                v = int(round(target(n, e.main) * math.exp(rng.gauss(0, 0.2)) / 100) * 100)
            e.v[0] = clamp(n, v)
        for v in UNEVEN[:7]:
            n = rng.choice(free)
            E[n - 1].v[0] = clamp(n, v)

    def propose():
        n = rng.choice(free)
        e = E[n - 1]
        old = e.v[0]
        r = rng.random()
        if r < 0.45:
            m = rng.choice(free)
            e2 = E[m - 1]
            if m == n or e2.v[0] == old:
                return None
            if clamp(n, e2.v[0]) != e2.v[0] or clamp(m, old) != old:
                return None
            e.v[0], e2.v[0] = e2.v[0], old
            return [(n, 0, old), (m, 0, e.v[0])]
        if r < 0.6:
            new = rng.choice(COMMON)
        elif r < 0.68:
            new = rng.choice(UNEVEN)
        elif r < 0.78:
            new = old + rng.choice([-10, 10, -20, 20, -30, 30])
        else:
            new = int(round(target(n, e.main) * math.exp(rng.gauss(0, 0.25)) / 100) * 100)
        new = clamp(n, new)
        if new == old:
            return None
        e.v[0] = new
        return [(n, 0, old)]

    fit = fi.Fitter(E, R, rng, {})
    for attempt in range(6):
        score, rep = fit.anneal("kuiw", propose, steps)
        print(f"attempt {attempt}: score {score:.3f}, {len(rep.diffs)} difference(s)")
        for t, _ in rep.diffs[:20]:
            print("   ", t)
        if not rep.diffs:
            break
    current = ck.read(fi.TSV)
    current[FIRST - 1:LAST] = E[FIRST - 1:LAST]
    fi.write_tsv(current)
    return 0 if not rep.diffs else 1


# ---- bonuses ---------------------------------------------------------------------------------
B = {c: ck.COLS.index(c) for c in ck.BONUSES}
TAGCOL = dict(zip("nwrgfckzome", ck.BONUSES))
NO_NAUKA = [914, 916, 948, 885, 899, 905, 910, 939, 947, 980]
NO_KULTURA = [914, 1024, 1010, 918]
ODKRYCIA = {884: 1.5, 991: 0.6, 1001: 0.5, 1066: 0.2}
# the large bonuses, each in the column of its entry's subject
PINNED = {
    "BNAUKA": {884: 12, 887: 15, 889: 20, 901: 11, 923: 10, 928: 25, 943: 14, 962: 12, 966: 15,
               985: 13, 1004: 10, 1011: 18, 1015: 11, 1029: 30, 1030: 30, 1054: 20, 1056: 16,
               1060: 14},
    "BROZWOJ": {888: 15, 986: 10, 1013: 16, 1031: 12, 1047: 11, 991: 20, 1030: 4},
    "BKULTURA": {893: 10, 948: 11, 1019: 10.5, 1042: 11.5, 1045: 10, 1030: 3},
    "BWOJSKO": {914: 15, 918: 12, 993: 14, 1024: 20, 998: 45},
    "BMEDYCYNA": {882: 20, 894: 12, 897: 15, 907: 18, 915: 25, 924: 12, 932: 10, 958: 16,
                  964: 30, 965: 20, 970: 15, 982: 12, 988: 22, 989: 14, 1006: 18, 1007: 25,
                  1012: 20, 1064: 30, 951: 45, 978: 45, 1030: 25},
    "BFILOZOFIA": {1030: 10},
    "BROLNICTWO": {1030: 1},
    "BRELIGIA": {1030: 1},
}
# entries with the smallest bonus sums, set whole: {column: value}
SMALLEST = {939: {"BROZWOJ": 0.3, "BKULTURA": 0.4},
            921: {"BNAUKA": 0.1, "BROZWOJ": 0.41, "BKULTURA": 0.2},
            899: {"BROZWOJ": 0.5, "BKULTURA": 0.22}}
# medical entries whose BMEDYCYNA stays small: their subject is chiefly another column's
MED_SMALL = [885, 883, 1014, 1048, 955, 1037]
LOW_PALETTE = {
    "BNAUKA": [0.1] * 8 + [0.2] * 8 + [0.05, 0.15, 0.25, 0.02, 0.12],
    "BWOJSKO": [0.1] * 10 + [0.02, 0.05, 0.03, 0.08],
    "BROLNICTWO": [0.1] * 6 + [0.05, 0.15, 0.03],
    "BROZWOJ": [0.1] * 3 + [0.2] * 4 + [0.4] * 3 + [1] * 4 + [0.5, 0.3, 0.6, 0.7, 0.8, 0.9, 0.05],
    "BFILOZOFIA": [0.1] * 10 + [0.05, 0.04, 0.08],
    "BRELIGIA": [0.1] * 3 + [0.05],
    "BKULTURA": [0.1] * 2 + [0.2] * 5 + [0.4] * 4 + [0.5, 0.3, 0.6, 0.7, 0.25, 0.15],
    "BMEDYCYNA": [0.1] * 10 + [0.05, 0.02, 0.03, 0.08],
    "BEKOLOGIA": [0.1, 0.2, 0.3, 0.4],
}
HIGH_PALETTE = {
    "BNAUKA": [0.4] * 3 + [1] * 4 + [0.5, 0.6, 0.8, 1.5, 2, 2, 3, 4, 5, 6, 8, 0.7],
    "BWOJSKO": [0.2] * 5 + [0.4] * 2 + [1] * 2 + [0.3, 0.5, 0.15, 2, 3, 5, 0.12],
    "BROLNICTWO": [0.4] * 2 + [1] * 2 + [0.3, 0.5, 2, 3, 0.25],
    "BROZWOJ": [1.5, 2, 2, 3, 3, 4, 5, 6, 1.2, 2.5, 8, 1.8, 1.3, 7],
    "BFILOZOFIA": [0.2] * 5 + [0.4] * 2 + [1] * 2 + [0.3, 0.5, 0.15, 2, 0.14],
    "BRELIGIA": [0.2, 0.4, 1, 0.3, 2],
    "BKULTURA": [1] * 6 + [1.5, 2, 2, 3, 1.2, 4, 5, 0.9, 6],
    "BMEDYCYNA": [0.2] * 5 + [0.4] * 3 + [1] * 2 + [0.3, 0.5, 0.15, 0.6, 0.8, 1.1],
    "BEKOLOGIA": [0.5, 1, 1, 2, 3, 0.6, 0.8, 1.5],
}
MED_LARGE = [2.2, 3, 4, 5, 6, 8, 2.5, 3.5, 7, 4.5, 9.5, 2.8]


def incidence(E, R, rng, free, idx, required, forbidden, prefer, steps):
    """Chooses the non-zero bonus cells of the free entries: the column counts (and of them
    main), the counts per entry, their medians for plain and main entries, and the order of the
    most frequent columns of the last era. Returns the set of (number, column index)."""
    prof = R["bonuses"]
    main = {n: E[n - 1].main for n in range(FIRST, LAST + 1)}
    fixed_on = {(n, i) for n in range(FIRST, LAST + 1) if n not in free for i in idx
                if E[n - 1].v[i]}
    state = set(required) | {c for c in prefer if c not in forbidden and rng.random() < 0.7}
    movable = [(n, i) for n in free for i in idx if (n, i) not in required
               and (n, i) not in forbidden]
    era = [n for n in range(958, LAST + 1)]

    def obj(st):
        on = st | fixed_on
        s = 0.0
        col = {i: [0, 0] for i in idx}
        per = {n: 0 for n in range(FIRST, LAST + 1)}
        eracol = {i: 0 for i in idx}
        for n, i in on:
            col[i][0] += 1
            col[i][1] += main[n]
            per[n] += 1
            if n >= 958:
                eracol[i] += 1
        for i in idx:
            c = ck.COLS[i]
            s += abs(col[i][0] - prof[c][0]) + abs(col[i][1] - prof[c][1])
        dist = [0] * 9
        for k in per.values():
            if 1 <= k <= 9:
                dist[k - 1] += 1
            else:
                s += 3
        s += sum(abs(a - b) for a, b in zip(dist, R["bonus_dist"]))
        s += abs(ck.median([k for n, k in per.items() if main[n]]) - 6)
        s += abs(ck.median([k for n, k in per.items() if not main[n]]) - 5)
        s += abs(ck.median([per[n] for n in era]) - 5)
        order = sorted(idx, key=lambda i: (-eracol[i], ck.COLS[i]))
        want = ["BROZWOJ", "BNAUKA", "BKULTURA"]
        if [ck.COLS[i] for i in order[:3]] != want or eracol[order[3]] == eracol[order[2]]:
            s += 2
        s += 0.01 * sum(1 for c in prefer if c not in st and c in movable)
        return s

    cur = obj(state)
    best, best_state = cur, set(state)
    for k in range(steps):
        if best < 0.5:
            break
        t = 1.0 * (0.01 / 1.0) ** (k / steps)
        a = rng.choice(movable)
        new = set(state)
        if rng.random() < 0.3:
            new ^= {a}
        else:
            b = rng.choice(movable)
            if (a in state) == (b in state):
                continue
            new ^= {a, b}
        v = obj(new)
        if v <= cur or rng.random() < math.exp((cur - v) / t):
            state, cur = new, v
            if cur < best:
                best, best_state = cur, set(state)
    print(f"bonus cells chosen, mismatch {best:.2f}")
    return best_state


def fit_bonuses(args):
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 6
    steps = int(args[args.index("--steps") + 1]) if "--steps" in args else 60000
    R = next(r for r in ck.RANGES if r["nos"] == (FIRST, LAST))
    E = ck.read(fi.TSV)
    names = fi.read_names()
    tags = {n: names[n][1] for n in range(FIRST, LAST + 1) if n in names}
    rng = random.Random(seed)
    given = set(R["telling"])
    free = [n for n in range(FIRST, LAST + 1) if n not in given]
    prof = R["bonuses"]
    for n in range(FIRST, LAST + 1):
        if n in names:
            E[n - 1].name = E[n - 1].name[:3] + names[n][0]
    idx = [B[c] for c in ck.BONUSES if c != "BZLOTO"]
    fit = fi.Fitter(E, R, rng, tags)
    soft_weight = float(args[args.index("--soft") + 1]) if "--soft" in args else 0.05
    if "--continue" not in args:  # else polish the values already in the table
        for n in free:
            for i in range(8, 19):
                E[n - 1].v[i] = 0

        def affinity(n, col):
            t = tags.get(n, "")
            for k, ch in enumerate(t):
                if TAGCOL[ch] == col:
                    return 3 - k
            return 0

        # 1. which cells are non-zero
        required, forbidden = set(), set()
        for n in free:
            required.add((n, B["BROZWOJ"]))
            (forbidden if n in NO_NAUKA else required).add((n, B["BNAUKA"]))
            (forbidden if n in NO_KULTURA else required).add((n, B["BKULTURA"]))
            (required if n in ODKRYCIA else forbidden).add((n, B["BODKRYCIA"]))
        for col, cells in PINNED.items():
            for n in cells:
                if n in free:
                    required.add((n, B[col]))
        for n, cols in SMALLEST.items():
            for c in ck.BONUSES:
                (required if c in cols else forbidden).add((n, B[c]))
                required.discard((n, B[c])) if c not in cols else forbidden.discard((n, B[c]))
        for n in free:
            if affinity(n, "BMEDYCYNA") == 3 and n not in MED_SMALL:
                required.add((n, B["BMEDYCYNA"]))
            for ch in tags.get(n, ""):  # every column the entry's subject serves
                if (n, B[TAGCOL[ch]]) not in forbidden:
                    required.add((n, B[TAGCOL[ch]]))
        for c in ck.BONUSES:  # no. 1030 carries its pinned bonuses only
            if c not in [k for k, d in PINNED.items() if 1030 in d]:
                forbidden.add((1030, B[c]))
        prefer = {(n, B[TAGCOL[ch]]) for n in free for ch in tags.get(n, "")}
        state = incidence(E, R, rng, free, idx, required, forbidden, prefer, 3 * steps)
        cells = {c: [n for (n, i) in state if i == B[c] and n in free] for c in ck.BONUSES}

        # 2. the values of each column
        for col in ck.BONUSES:
            if col == "BZLOTO":
                continue
            count, _, lo, med, hi, _ = prof[col]
            i = B[col]
            pinned = dict(PINNED.get(col, {}))
            for n, cols in SMALLEST.items():
                if col in cols:
                    pinned[n] = cols[col]
            if col == "BODKRYCIA":
                pinned.update(ODKRYCIA)
            for n, v in pinned.items():
                E[n - 1].v[i] = v
            fixed_vals = [E[n - 1].v[i] for n in range(FIRST, LAST + 1)
                          if E[n - 1].v[i] and (n in given or n in pinned)]
            rest = [n for n in cells[col] if n not in pinned]
            if col == "BMEDYCYNA":
                large = [n for n in rest if affinity(n, col) == 3 and n not in MED_SMALL]
                for n in large:
                    E[n - 1].v[i] = rng.choice(MED_LARGE)
                E[large[0] - 1].v[i] = 2.2
                fixed_vals += [E[n - 1].v[i] for n in large]
                rest = [n for n in rest if n not in large]
                hi = 1.1
            # values below, at and above the median, so that the median lands on it
            n_all = len(fixed_vals) + len(rest)
            below_fixed = sum(1 for v in fixed_vals if v < med)
            at_fixed = sum(1 for v in fixed_vals if v == med)
            half = (n_all - 1) // 2 if col != "BMEDYCYNA" else 65
            want_below = max(0, half - 1 - below_fixed)
            want_at = max(0, 3 - at_fixed) if n_all > 10 else max(0, 2 - at_fixed)
            vals = [lo] if lo not in fixed_vals else []
            vals += [med] * want_at
            while len(vals) < want_below + want_at + (0 if lo in fixed_vals else 1) - 0:
                vals.append(rng.choice(LOW_PALETTE[col]))
            while len(vals) < len(rest):
                v = rng.choice(HIGH_PALETTE[col])
                vals.append(min(v, hi) if col != "BMEDYCYNA" else min(v, 1.1))
            vals = vals[:len(rest)]
            vals.sort(reverse=True)
            rest.sort(key=lambda n: -(affinity(n, col) + rng.random() * 0.5))
            for n, v in zip(rest, vals):
                E[n - 1].v[i] = v

    # 3. swaps within a column settle the sums and the value counts
    locked = {(n, B[c]) for c, d in PINNED.items() for n in d} | \
             {(n, B[c]) for n, d in SMALLEST.items() for c in d} | \
             {(n, B["BODKRYCIA"]) for n in ODKRYCIA}
    swappable = {}
    for n in free:
        for i in idx:
            if E[n - 1].v[i] and (n, i) not in locked:
                swappable.setdefault(i, []).append(n)

    groups = [([n for n in range(FIRST, LAST + 1) if not E[n - 1].main], R["sum_medians"][0]),
              ([n for n in range(FIRST, LAST + 1) if E[n - 1].main], R["sum_medians"][1])]
    for a, b, _, sp, sm, _, _ in ck.era_rows(ck.ERA_BONUSES, R):
        groups.append(([n for n in range(a, b + 1) if not E[n - 1].main], sp))
        groups.append(([n for n in range(a, b + 1) if E[n - 1].main], sm))

    def median_move():
        """Moves the middle of a group's bonus sums onto the stated median."""
        grp, want = rng.choice(groups)
        ranked = sorted(grp, key=lambda n: ck.bonus_sum(E[n - 1]))
        k = len(ranked)
        mids = [ranked[k // 2]] if k % 2 else [ranked[k // 2 - 1], ranked[k // 2]]
        got = ck.median([ck.bonus_sum(E[n - 1]) for n in ranked])
        diff = want - got
        if abs(diff) < 1e-9:
            return None
        n = rng.choice(mids)
        diff *= len(mids)
        cells = [i for i in idx if E[n - 1].v[i] and (n, i) not in locked]
        if n not in free or not cells:
            return None
        i = rng.choice(cells)
        col = ck.BONUSES[i - 8]
        lo, med = prof[col][2], prof[col][3]
        old = E[n - 1].v[i]
        new = round(old + diff, 3)
        if new <= lo or (new < med) != (old < med) or new == med or old == med or new >= 10:
            return None
        if col == "BMEDYCYNA" and (new > 1.1) != (old > 1.1):
            return None
        E[n - 1].v[i] = new
        return [(n, i, old)]

    def propose():
        if rng.random() < 0.1:
            return median_move()
        i = rng.choice(list(swappable))
        a, b = rng.sample(swappable[i], 2)
        ea, eb = E[a - 1], E[b - 1]
        r = rng.random()
        if r < 0.8:
            if ea.v[i] == eb.v[i]:
                return None
            if i == B["BMEDYCYNA"] and (ea.v[i] > 1.1) != (eb.v[i] > 1.1):
                return None
            old = ea.v[i]
            ea.v[i], eb.v[i] = eb.v[i], old
            return [(a, i, old), (b, i, ea.v[i])]
        # a new value on the same side of the column's median
        col = ck.BONUSES[i - 8]
        med = prof[col][3]
        old = ea.v[i]
        pal = LOW_PALETTE[col] if old < med else HIGH_PALETTE[col] if old > med else None
        if pal is None:
            return None
        new = rng.choice(pal)
        if col == "BMEDYCYNA" and old > 1.1:
            new = rng.choice(MED_LARGE)
        if (new < med) != (old < med) or new == old or new == prof[col][2] or old == prof[col][2]:
            return None
        if col != "BMEDYCYNA" and new >= 10:
            return None
        ea.v[i] = new
        return [(a, i, old)]

    def soft():
        s = 0.0
        for n in free:
            e = E[n - 1]
            t = tags.get(n, "")
            if not t:
                continue
            top = max(range(11), key=lambda k: e.v[8 + k])
            if ck.BONUSES[top] not in [TAGCOL[ch] for ch in t]:
                s += soft_weight
        return s

    for attempt in range(6):
        score, rep = fit.anneal("bonuses", propose, steps, soft)
        print(f"attempt {attempt}: score {score:.3f}, {len(rep.diffs)} difference(s)")
        for t, _ in rep.diffs[:25]:
            print("   ", t)
        if not rep.diffs:
            break
    current = ck.read(fi.TSV)
    current[FIRST - 1:LAST] = E[FIRST - 1:LAST]
    fi.write_tsv(current)
    return 0 if not rep.diffs else 1


BIG_STEPS = [889, 928, 943, 1013, 1029, 887, 901, 1047]
LESSER_STEPS = [1023, 1039, 977, 954, 986, 927]


def big_steps(args):
    """Gives each great step the KUIW of a dearer entry nearby, where the profile still holds."""
    R = next(r for r in ck.RANGES if r["nos"] == (FIRST, LAST))
    E = ck.read(fi.TSV)

    def ok():
        rep = ck.Report()
        ck.check_kuiw(rep, E, R)
        return not rep.diffs
    fixed = set(R["telling"]) | set(R["fixed_costs"]) | set(FIXED)
    for t in BIG_STEPS:
        dearer = sorted((n for n in range(FIRST, LAST) if n not in fixed and n not in BIG_STEPS
                         and E[n - 1].v[0] > E[t - 1].v[0]), key=lambda n: -E[n - 1].v[0])
        dearer = [n for n in dearer if n in LESSER_STEPS] + \
                 [n for n in dearer if n not in LESSER_STEPS and E[n - 1].main == E[t - 1].main]
        for n in dearer:
            E[t - 1].v[0], E[n - 1].v[0] = E[n - 1].v[0], E[t - 1].v[0]
            if ok():
                print(f"no. {t} takes the KUIW of no. {n}")
                break
            E[t - 1].v[0], E[n - 1].v[0] = E[n - 1].v[0], E[t - 1].v[0]
    fi.write_tsv(E)
    return 0


def polish(args):
    """Swaps bonuses where an entry's largest bonus lies outside the columns its subject serves:
    first one value for another in the same column, then two columns of the entry with each
    other and, to keep the columns as they were, the same two of another entry."""
    R = next(r for r in ck.RANGES if r["nos"] == (FIRST, LAST))
    E = ck.read(fi.TSV)
    names = fi.read_names()
    tags = {n: names[n][1] for n in range(FIRST, LAST + 1) if n in names}
    given = set(R["telling"])
    locked = {(n, B[c]) for c, d in PINNED.items() for n in d} | \
             {(n, B[c]) for n, d in SMALLEST.items() for c in d} | \
             {(n, B["BODKRYCIA"]) for n in ODKRYCIA}
    served = {n: [B[TAGCOL[ch]] for ch in t] for n, t in tags.items()}

    def ok():
        rep = ck.Report()
        ck.check_bonuses(rep, E, R)
        return not rep.diffs

    def astray(n):
        if n in given or not served.get(n):
            return 0
        v = E[n - 1].v
        return 0 if max(range(8, 19), key=lambda k: v[k]) in served[n] else 1

    def total():
        return sum(astray(n) for n in range(FIRST, LAST + 1))

    def swap(a, i, b, j):
        E[a - 1].v[i], E[b - 1].v[j] = E[b - 1].v[j], E[a - 1].v[i]

    others = [m for m in range(FIRST, LAST + 1) if m not in given]
    for _ in range(3):
        for n in others:
            if not astray(n):
                continue
            v = E[n - 1].v
            top = max(range(8, 19), key=lambda k: v[k])
            moves = [(i, m) for i in served[n] if v[i] and (n, i) not in locked
                     for m in others if (m, i) not in locked and E[m - 1].v[i] > v[i]]
            if (n, top) not in locked:
                moves += [(top, m) for m in others if (m, top) not in locked
                          and 0 < E[m - 1].v[top] < v[top]]
            moves.sort(key=lambda x: -abs(E[x[1] - 1].v[x[0]] - v[x[0]]))
            before = total()
            for i, m in moves:
                if i == B["BMEDYCYNA"] and (v[i] > 1.1) != (E[m - 1].v[i] > 1.1):
                    continue
                swap(n, i, m, i)
                if total() < before and ok():
                    break
                swap(n, i, m, i)
    for n in others:
        if not astray(n):
            continue
        v = E[n - 1].v
        c = max(range(8, 19), key=lambda k: v[k])
        for t in served[n]:
            if not v[t] or {(n, t), (n, c)} & locked or B["BMEDYCYNA"] in (t, c):
                continue
            before = total()
            swap(n, t, n, c)
            best = None
            for x in others:
                w = E[x - 1].v
                if x == n or not w[t] or not w[c] or {(x, t), (x, c)} & locked:
                    continue
                if (w[t] > w[c]) == (v[c] > v[t]):
                    continue
                swap(x, t, x, c)
                if ok() and total() < before and (best is None or total() < best[0]):
                    best = (total(), x)
                swap(x, t, x, c)
            if best:
                swap(best[1], t, best[1], c)
                break
            swap(n, t, n, c)
    print(f"entries whose largest bonus lies astray: {total()}")
    fi.write_tsv(E)
    return 0


def main():
    args = sys.argv[1:]
    what = args[0] if args and not args[0].startswith("--") else "kuiw"
    return {"kuiw": fit_kuiw, "bonuses": fit_bonuses, "bigsteps": big_steps,
            "polish": polish}[what](args)


if __name__ == "__main__":
    sys.exit(main())
