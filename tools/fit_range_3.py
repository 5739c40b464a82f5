#!/usr/bin/env python3
"""Fits the values of catalogue entries 285-482 (fixed seed).

The names come from data/invention_names.tsv; the given entries keep their values. KUIW is
fitted here (its figures lean on whole hundreds and tens, which the generic search seldom
proposes); the further costs and the bonuses go through tools/fit_inventions.py's Fitter with
the range's steering below.

Usage: tools/fit_range_3.py [--seed N] [--steps N] [--only kuiw,costs,bonuses]
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_inventions as ck  # noqa: E402
import fit_inventions as fi  # noqa: E402

LO, HI = 285, 482
KUIW_FIXED = {346: 900, 329: 1300}
# Bonus cells set by hand: the large bonuses sit on the inventions whose use they serve, and
# the two thin columns (religion, ecology) are chosen entry by entry.
BONUS_FIXED = {
    (310, "BODKRYCIA"): 15.256, (380, "BROLNICTWO"): 11, (323, "BMEDYCYNA"): 10.5,
    (382, "BWOJSKO"): 10.5, (451, "BWOJSKO"): 11,
    (480, "BEKOLOGIA"): 7.3, (440, "BEKOLOGIA"): 1, (477, "BEKOLOGIA"): 0.6,
    (307, "BEKOLOGIA"): 0.5, (373, "BEKOLOGIA"): 0.5, (346, "BEKOLOGIA"): 0.4,
    (290, "BEKOLOGIA"): 0.4, (427, "BEKOLOGIA"): 0.3, (381, "BEKOLOGIA"): 0.2,
    (435, "BEKOLOGIA"): 0.2, (420, "BEKOLOGIA"): 0.1, (334, "BEKOLOGIA"): 0.1,
    (389, "BEKOLOGIA"): 0.1, (479, "BEKOLOGIA"): 0.1,
    (452, "BRELIGIA"): 0.22, (377, "BRELIGIA"): 0.2, (345, "BRELIGIA"): 0.15,
    (324, "BRELIGIA"): 0.1, (336, "BRELIGIA"): 0.1, (378, "BRELIGIA"): 0.1,
    (447, "BRELIGIA"): 0.1, (288, "BRELIGIA"): 0.1, (361, "BRELIGIA"): 0.05,
    (323, "BRELIGIA"): 0.02, (329, "BRELIGIA"): 0.01,
    (301, "BKULTURA"): 0.1231,
    # bonuses of 5 to 10: weapons, farm machines, medicine, voyages, engines, theories
    (352, "BWOJSKO"): 6, (376, "BWOJSKO"): 8, (393, "BWOJSKO"): 7, (418, "BWOJSKO"): 6,
    (426, "BWOJSKO"): 5, (450, "BWOJSKO"): 7, (471, "BWOJSKO"): 8,
    (316, "BROLNICTWO"): 6, (407, "BROLNICTWO"): 7, (438, "BROLNICTWO"): 6, (290, "BROLNICTWO"): 5,
    (365, "BMEDYCYNA"): 8, (427, "BMEDYCYNA"): 7, (432, "BMEDYCYNA"): 6,
    (299, "BODKRYCIA"): 8, (317, "BODKRYCIA"): 6, (347, "BODKRYCIA"): 5, (384, "BODKRYCIA"): 6,
    (286, "BROZWOJ"): 6, (312, "BROZWOJ"): 5, (356, "BROZWOJ"): 5.5, (402, "BROZWOJ"): 5,
    (401, "BNAUKA"): 7, (474, "BNAUKA"): 6,
    # no. 361 (the postage stamp) reaches every field but the treasury and ecology
    (361, "BNAUKA"): 0.1, (361, "BWOJSKO"): 0.1, (361, "BROLNICTWO"): 0.05,
    (361, "BROZWOJ"): 1, (361, "BFILOZOFIA"): 0.1, (361, "BKULTURA"): 0.5,
    (361, "BODKRYCIA"): 0.2, (361, "BMEDYCYNA"): 0.05,
}


def fitting_profile(R):
    F = dict(R)
    F["kuiw_only"] = []
    F["fixed_entries"] = [343]
    F["cost_allowed"] = {"KZLOTO": [286, 303, 312, 342, 394]}
    F["cost_fixed_cells"] = {(286, "KZLOTO"): 12, (312, "KZLOTO"): 5, (342, "KZLOTO"): 2,
                             (394, "KZLOTO"): 10, (372, "KPRZ"): 15}
    F["cost_required_cells"] = [(n, c) for n in (291, 415, 429) for c in ("KPPIW", "KAIP", "KPRZ")] + \
        [(286, "KAIP"), (312, "KPPIW"), (312, "KPRZ")]
    F["cost_value_sets"] = {"KPRZ": [(LO, HI, [1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 6, 8])],
                            "KPPIW": [(LO, HI, [1, 1, 2, 2, 3, 3, 4, 5, 6, 8, 10])],
                            "KAIP": [(LO, HI, [1, 1, 1, 1, 2, 2, 3, 4])]}
    F["bonus_fixed_cells"] = BONUS_FIXED
    F["bonus_fixed_columns"] = ("BEKOLOGIA", "BRELIGIA", "BZLOTO")
    F["bonus_only"] = {298: "BNAUKA", 322: "BROZWOJ", 467: "BMEDYCYNA"}
    F["bonus_sample_max"] = 4.9
    return F


# Entries costing KUIW alone, per stretch: (first, last, how many, of them main). The counts
# follow from the published further-cost counts of each stretch.
ALONE = [(285, 340, 12, 6), (341, 368, 14, 7), (369, 419, 23, 6), (420, 440, 10, 2),
         (441, 482, 29, 5)]
ALONE_NEVER = {285, 300, 303, 304, 368, 419, 482, 286, 312, 342, 394, 291, 415, 429, 372, 320,
               340}


def choose_alone(E, rng):
    out = [343]
    for a, b, n, m in ALONE:
        pool = [e for e in E[a - 1:b] if e.nr not in ALONE_NEVER and e.nr != 343]
        have = [x for x in out if a <= x <= b]
        mains = [e.nr for e in pool if e.main]
        plain = [e.nr for e in pool if not e.main]
        nm = m - sum(1 for x in have if E[x - 1].main)
        out += rng.sample(mains, nm) + rng.sample(plain, n - len(have) - nm)
    return sorted(out)


def kuiw_limits(e):
    n = e.nr
    if n in KUIW_FIXED:
        return KUIW_FIXED[n], KUIW_FIXED[n]
    if e.main:
        lo, hi = {0: (350, 1250), 1: (450, 1000), 2: (400, 1200)}[stretch(n)]
    else:
        lo, hi = {0: (250, 1290), 1: (250, 745), 2: (200, 800)}[stretch(n)]
        if n > 329:
            hi = min(hi, 999)
        if n > 346:
            hi = min(hi, 899)
    return lo, hi


def stretch(n):
    return 0 if n <= 368 else (1 if n <= 419 else 2)


def fit_kuiw(E, R, rng, steps, init=True):
    ents = E[LO - 1:HI]
    fixed = set(R["telling"]) | {343} | set(KUIW_FIXED)
    free = [e for e in ents if e.nr not in fixed]
    for n, v in KUIW_FIXED.items():
        E[n - 1].v[0] = v
    windows = [826, 832, 685, 530, 477.5, 520, 517.5, 437, 470, 419]

    def target(e):
        w = windows[min((e.nr - LO) // 20, 9)]
        return w * (1.25 if e.main else 0.92)

    def snap(x, lo, hi):
        x = int(min(hi, max(lo, x)))
        return x

    def classed(x, lo, hi):
        r = rng.random()
        if r < 0.4:
            v = round(x / 100) * 100
        elif r < 0.7:
            v = round(x / 10) * 10
            if v % 100 == 0:
                v += 10
        else:
            v = round(x)
            if v % 10 == 0:
                v += rng.choice([-3, 3, 7])
        return snap(v, lo, hi)

    for e in (free if init else []):
        lo, hi = kuiw_limits(e)
        e.v[0] = classed(target(e), lo, hi)

    def score():
        rep = ck.Report()
        ck.check_kuiw(rep, E, R)
        return sum(w for _, w in rep.diffs), rep

    cur, _ = score()
    best, best_state = cur, [e.v[0] for e in ents]
    specials = [500, 500, 1000, 400, 700, 444, 555, 666, 777, 888]
    for k in range(steps):
        if cur == 0:
            break
        t0 = 2.0 if init else 0.3
        t = t0 * (0.01 / t0) ** (k / steps)
        e = rng.choice(free)
        lo, hi = kuiw_limits(e)
        old = e.v[0]
        r = rng.random()
        undo = [(e, old)]
        if r < 0.3:
            new = classed(target(e) * math.exp(rng.gauss(0, 0.3)), lo, hi)
        elif r < 0.45:
            new = snap(rng.choice(specials), lo, hi)
        elif r < 0.55:
            nb = E[rng.randint(max(LO, e.nr - 3), min(HI, e.nr + 3)) - 1]
            new = snap(nb.v[0], lo, hi)
        elif r < 0.75:
            new = snap(old + rng.choice([-1, 1]) * rng.choice([1, 10, 100]), lo, hi)
        else:
            f = rng.choice(free)
            flo, fhi = kuiw_limits(f)
            if f is e or not (lo <= f.v[0] <= hi and flo <= old <= fhi):
                continue
            new = f.v[0]
            undo.append((f, new))
            f.v[0] = old
        if new == old and len(undo) == 1:
            continue
        e.v[0] = new
        s, _ = score()
        if s <= cur or rng.random() < math.exp((cur - s) / t):
            cur = s
            if s < best:
                best, best_state = s, [x.v[0] for x in ents]
        else:
            for x, v in undo:
                x.v[0] = v
    for x, v in zip(ents, best_state):
        x.v[0] = v
    return score()


PALETTES = {
    "BNAUKA": [0.1, 0.1, 0.1, 0.2, 0.2, 0.3, 0.5, 1, 0.05, 0.01, 2],
    "BWOJSKO": [0.1, 0.1, 0.1, 0.2, 0.2, 0.3, 0.5, 1, 0.05, 0.01, 2],
    "BROLNICTWO": [0.1, 0.1, 0.1, 0.1, 0.05, 0.12, 0.2, 0.5, 1, 2],
    "BROZWOJ": [0.1, 0.1, 0.2, 0.5, 0.5, 0.6, 0.6, 1, 1, 0.8, 1.5, 2, 3],
    "BFILOZOFIA": [0.1, 0.1, 0.1, 0.1, 0.05, 0.2, 0.02, 0.5],
    "BKULTURA": [0.1, 0.1, 0.1, 0.2, 0.2, 0.25, 0.3, 0.5, 1, 1.5],
    "BODKRYCIA": [0.1, 0.2, 0.4, 0.4, 0.5, 1, 2],
    "BMEDYCYNA": [0.1, 0.1, 0.1, 0.1, 0.05, 0.2, 0.5, 1],
}


def choose_bonus_cells(E, R, F, tags, rng, steps):
    """Chooses which bonus cells are non-zero (column counts and their main counts, cells per
    entry, the two eras' median of cells per entry and their commonest columns), sets the fixed
    cells and gives the others a first value."""
    prof = R["bonuses"]
    ents = E[LO - 1:HI]
    frozen = set(R["telling"]) | {343}
    col = {c: ck.COLS.index(c) for c in ck.BONUSES}
    free_cols = [col[c] for c in PALETTES]
    fixed = {(n, col[c]): v for (n, c), v in F["bonus_fixed_cells"].items()}
    for c, p in prof.items():
        for n in p[5]:
            fixed.setdefault((n, col[c]), p[4])
    required = set(fixed)
    only = F["bonus_only"]
    required |= {(n, col[c]) for n, c in only.items()}
    required |= {(e.nr, col["BROZWOJ"]) for e in ents if e.main and e.nr != 298}
    closed = set(only) | {361} | frozen
    free = [(e.nr, i) for e in ents if e.nr not in closed for i in free_cols
            if (e.nr, i) not in required]
    main = {e.nr: e.main for e in ents}
    for e in ents:
        if e.nr not in frozen:
            for i in range(8, 19):
                e.v[i] = 0
    on = {(e.nr, i) for e in ents if e.nr in frozen for i in range(8, 19) if e.v[i]} | required
    pref = {(n, ck.COLS.index(c)) for n, t in tags.items() for c in
            [ck.BONUSES[fi.TAGS[x] - 8] for x in t]}
    for c in free:
        if c in pref or (c[1] == col["BROZWOJ"] and rng.random() < 0.9) or rng.random() < 0.25:
            on.add(c)
    target = {col[c]: p[:2] for c, p in prof.items()}
    dist = R["bonus_dist"]
    eras = [(a, b, k, [col[c] for c in top3])
            for a, b, k, _, _, _, top3 in ck.era_rows(ck.ERA_BONUSES, R)]

    cnt = {i: 0 for i in range(8, 19)}
    mc = {i: 0 for i in range(8, 19)}
    per = {e.nr: 0 for e in ents}
    ec = [{i: 0 for i in range(8, 19)} for _ in eras]
    soft = [0]

    def flip(c, sign):
        n, i = c
        cnt[i] += sign
        mc[i] += sign * main[n]
        per[n] += sign
        for k, (a, b, _, _) in enumerate(eras):
            if a <= n <= b:
                ec[k][i] += sign
        if c in free and c not in pref and i != col["BROZWOJ"]:
            soft[0] += sign

    for c in on:
        flip(c, 1)

    def obj():
        s = sum(abs(cnt[i] - target[i][0]) + abs(mc[i] - target[i][1]) for i in range(8, 19))
        got = [0] * 9
        for k in per.values():
            if 1 <= k <= 9:
                got[k - 1] += 1
            else:
                s += 5
        s += sum(abs(x - y) for x, y in zip(got, dist))
        s += abs(per[361] - 9) * 5
        for k, (a, b, m, top3) in enumerate(eras):
            s += abs(ck.median([per[n] for n in range(a, b + 1)]) - m)
            order = sorted(ec[k], key=lambda i: (-ec[k][i], i))
            if order[:3] != top3 or ec[k][order[3]] == ec[k][order[2]]:
                s += 1
        return s + 0.003 * soft[0]

    cur = obj()
    best, best_on = cur, set(on)
    for k in range(steps):
        t = 1.0 * (0.002 / 1.0) ** (k / steps)
        a = rng.choice(free)
        if rng.random() < 0.3:
            moves = [a]
        else:
            b = rng.choice(free)
            if (a in on) == (b in on):
                continue
            moves = [a, b]
        for c in moves:
            flip(c, -1 if c in on else 1)
            on ^= {c}
        s = obj()
        if s <= cur or rng.random() < math.exp((cur - s) / t):
            cur = s
            if s < best:
                best, best_on = s, set(on)
        else:
            for c in moves:
                flip(c, -1 if c in on else 1)
                on ^= {c}
    hard = sum(1 for c in best_on if c in free and c not in pref and c[1] != col["BROZWOJ"])
    print(f"   bonus cells chosen, mismatch {best - 0.003 * hard:.3f}")
    best -= 0.003 * hard
    for n, i in best_on:
        e = E[n - 1]
        if n in frozen:
            continue
        e.v[i] = fixed.get((n, i)) or rng.choice(PALETTES.get(ck.COLS[i], [0.1]))
    return best


def polish_bonuses(E, R, F, tags, rng, steps):
    """Mends the last bonus differences by small moves on the free cells: a new value, a swap
    within a column, or a lift for an entry whose bonus sum falls below the range's smallest."""
    frozen = set(R["telling"]) | {343}
    fixed = {(n, ck.COLS.index(c)) for (n, c) in F["bonus_fixed_cells"]}
    for c, p in R["bonuses"].items():
        fixed |= {(n, ck.COLS.index(c)) for n in p[5]}
    ents = [e for e in E[LO - 1:HI] if e.nr not in frozen]
    cells = [(e.nr, i) for e in ents for i in range(8, 19) if e.v[i] and (e.nr, i) not in fixed]
    low_nr, low_sum = R["smallest_sums"][0]

    def score():
        rep = ck.Report()
        ck.check_bonuses(rep, E, R)
        s = sum(w for _, w in rep.diffs)
        for e in ents:
            pref = [fi.TAGS[t] for t in tags.get(e.nr, "")]
            top = max(range(8, 19), key=lambda k: e.v[k])
            if pref and top not in pref:
                s += 0.02
        return s, rep

    cur, rep = score()
    for k in range(steps):
        if not rep.diffs and k > steps // 2:
            break
        t = 0.3 * (0.005 / 0.3) ** (k / steps)
        r = rng.random()
        undo = []
        if r < 0.25:
            lows = [e for e in ents if e.nr != low_nr and ck.bonus_sum(e) <= low_sum]
            if not lows:
                continue
            e = rng.choice(lows)
            cs = [i for i in range(8, 19) if e.v[i] and (e.nr, i) not in fixed]
            if not cs:
                continue
            i = rng.choice(cs)
            undo.append((e.nr, i, e.v[i]))
            e.v[i] = round(e.v[i] + rng.choice([0.1, 0.15, 0.2, 0.25]), 3)
        elif r < 0.6:
            (n, i), (m, j) = rng.choice(cells), rng.choice(cells)
            if i != j or n == m:
                continue
            undo += [(n, i, E[n - 1].v[i]), (m, i, E[m - 1].v[i])]
            E[n - 1].v[i], E[m - 1].v[i] = E[m - 1].v[i], E[n - 1].v[i]
        else:
            n, i = rng.choice(cells)
            old = E[n - 1].v[i]
            if rng.random() < 0.5:
                new = rng.choice(PALETTES.get(ck.COLS[i], [0.1]))
            else:
                new = round(old + rng.choice([-1, 1]) * rng.choice([0.01, 0.05, 0.1, 0.5]), 3)
            if new <= 0 or new >= 5 or new == old:
                continue
            undo.append((n, i, old))
            E[n - 1].v[i] = new
        s, r2 = score()
        if s <= cur or rng.random() < math.exp((cur - s) / t):
            cur, rep = s, r2
        else:
            for n, i, v in reversed(undo):
                E[n - 1].v[i] = v
    return score()


def sense(e, tags):
    """How far an entry's bonuses stray from the fields its invention serves: its largest bonus
    should lie in one of them (the economy counts as near to every invention), and no bonus
    outside them should be large."""
    pref = {fi.TAGS[t] for t in tags.get(e.nr, "")}
    if not pref:
        return 0.0
    ok = pref | {ck.COLS.index("BROZWOJ")}
    top = max(range(8, 19), key=lambda k: e.v[k])
    s = 0.0 if top in pref else (0.3 if top in ok else 1.0)
    s += 0.1 * sum(min(e.v[k], 5) for k in range(8, 19) if k not in ok and e.v[k] > 1)
    return s


def sense_pass(E, R, F, tags, rng, steps):
    """Moves bonus values between entries within a column (which keeps every column's figures)
    so that each invention's large bonuses sit in the fields it serves, the checker staying
    clean."""
    frozen = set(R["telling"]) | {343}
    fixed = {(n, ck.COLS.index(c)) for (n, c) in F["bonus_fixed_cells"]}
    for c, p in R["bonuses"].items():
        fixed |= {(n, ck.COLS.index(c)) for n in p[5]}
    ents = [e for e in E[LO - 1:HI] if e.nr not in frozen]
    bycol = {}
    for e in ents:
        for i in range(8, 19):
            if e.v[i] and (e.nr, i) not in fixed:
                bycol.setdefault(i, []).append(e.nr)
    cols = list(bycol)

    def diffs():
        rep = ck.Report()
        ck.check_bonuses(rep, E, R)
        return sum(w for _, w in rep.diffs), rep

    d, rep = diffs()
    pen = {e.nr: sense(e, tags) for e in ents}
    total = sum(pen.values())
    print(f"   sense before: {total:.2f}, checker {d:.2f}")
    for k in range(steps):
        t = 0.5 * (0.01 / 0.5) ** (k / steps)
        i = rng.choice(cols)
        n, m = rng.sample(bycol[i], 2)
        a, b = E[n - 1], E[m - 1]
        if a.v[i] == b.v[i]:
            continue
        a.v[i], b.v[i] = b.v[i], a.v[i]
        pn, pm = sense(a, tags), sense(b, tags)
        delta = pn + pm - pen[n] - pen[m]
        if delta > 0 and rng.random() >= math.exp(-delta / t):
            a.v[i], b.v[i] = b.v[i], a.v[i]
            continue
        d2, rep2 = diffs()
        if d2 > d:
            a.v[i], b.v[i] = b.v[i], a.v[i]
            continue
        d, rep = d2, rep2
        pen[n], pen[m] = pn, pm
        total += delta
    print(f"   sense after: {total:.2f}")
    return d, rep


COST_TAGS = {"KPPIW": "w", "KAIP": "k", "KPRZ": "gr"}
COST_FIXED = {285, 286, 291, 300, 303, 304, 312, 320, 340, 342, 343, 368, 372, 394, 415, 419, 429,
              482}
SEGMENTS = [(285, 340), (341, 368), (369, 419), (420, 440), (441, 482)]


def cost_sense(e, tags):
    """Further costs fall on the leaders an invention concerns: soldiers and statesmen for
    weapons, artists for the arts, entrepreneurs for trade and farming."""
    t = tags.get(e.nr, "")
    s = 0.0
    for col, want in COST_TAGS.items():
        if e.cost(col) and not any(x in t for x in want):
            s += 1.0 if col != "KPRZ" else 0.3
    return s


def cost_sense_pass(E, R, tags, rng, steps):
    """Moves further costs between entries (whole sets within a stretch, or one column's cells
    between two entries) so that they fall on fitting inventions, the checker staying clean."""
    ents = [e for e in E[LO - 1:HI] if e.nr not in COST_FIXED]
    seg = {e.nr: next(k for k, (a, b) in enumerate(SEGMENTS) if a <= e.nr <= b) for e in ents}
    cols = [ck.COLS.index(c) for c in COST_TAGS]

    def diffs():
        rep = ck.Report()
        ck.check_costs(rep, E, R)
        return sum(w for _, w in rep.diffs), rep

    d, rep = diffs()
    total = sum(cost_sense(e, tags) for e in ents)
    print(f"   cost sense before: {total:.2f}, checker {d:.2f}")
    for k in range(steps):
        t = 0.5 * (0.01 / 0.5) ** (k / steps)
        a, b = rng.sample(ents, 2)
        if a.main != b.main:
            continue
        old = (list(a.v[1:8]), list(b.v[1:8]))
        if rng.random() < 0.5:
            if seg[a.nr] != seg[b.nr]:
                continue
            a.v[1:8], b.v[1:8] = old[1], old[0]
        else:
            i, j = rng.sample(cols, 2)
            if not (a.v[i] and not a.v[j] and b.v[j] and not b.v[i]):
                continue
            a.v[j], a.v[i] = a.v[i], 0
            b.v[i], b.v[j] = b.v[j], 0
        before = cost_sense(E[a.nr - 1], tags) + cost_sense(E[b.nr - 1], tags)
        a2, b2 = list(a.v[1:8]), list(b.v[1:8])
        a.v[1:8], b.v[1:8] = old
        delta = -(cost_sense(a, tags) + cost_sense(b, tags))
        a.v[1:8], b.v[1:8] = a2, b2
        delta += before
        if delta > 0 and rng.random() >= math.exp(-delta / t):
            a.v[1:8], b.v[1:8] = old
            continue
        d2, rep2 = diffs()
        if d2 > d:
            a.v[1:8], b.v[1:8] = old
            continue
        d, rep = d2, rep2
        total += delta
    print(f"   cost sense after: {total:.2f}")
    return d, rep


def main():
    args = sys.argv[1:]
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 3
    steps = int(args[args.index("--steps") + 1]) if "--steps" in args else 60000
    only = args[args.index("--only") + 1].split(",") if "--only" in args else \
        ["kuiw", "costs", "bonuses"]
    R = next(r for r in ck.RANGES if r["nos"] == (LO, HI))
    F = fitting_profile(R)
    E = ck.read(fi.TSV)
    names = fi.read_names()
    tags = {}
    for e in E[LO - 1:HI]:
        name, t = names[e.nr]
        e.name = e.name[:3] + name
        tags[e.nr] = t
        if e.nr in R["telling"]:
            e.v[:] = list(R["telling"][e.nr][1])
        if e.nr in R["given_values"]:
            e.v[:] = list(R["given_values"][e.nr])
    rng = random.Random(seed)
    ok = True
    for sec in only:
        if sec == "costsense":
            score, rep = cost_sense_pass(E, R, tags, rng, steps)
        elif sec == "sense":
            score, rep = sense_pass(E, R, F, tags, rng, steps)
        elif sec == "polish":
            score, rep = polish_bonuses(E, R, F, tags, rng, steps)
        elif sec == "kuiw":
            score, rep = fit_kuiw(E, R, rng, steps, "--continue" not in args)
        else:
            if sec == "costs":
                F["kuiw_only"] = choose_alone(E, rng)
            else:
                F["kuiw_only"] = [e.nr for e in E[LO - 1:HI] if not any(e.costs[1:])]
            if sec == "bonuses" and "--continue" not in args:
                for _ in range(4):
                    if choose_bonus_cells(E, R, F, tags, rng, steps * 15) < 1:
                        break
            fit = fi.Fitter(E, F, rng, tags)
            del F["kuiw_only"]  # chosen here, not published: the checker must not compare it
            for attempt in range(3):
                score, rep = getattr(fit, "fit_" + sec)(steps, attempt == 0 and sec == "costs")
                if not rep.diffs:
                    break
        print(f"{sec}: {len(rep.diffs)} difference(s), score {score:.3f}")
        for t, _ in rep.diffs[:20]:
            print("   ", t)
        ok = ok and not rep.diffs
    for e in E[LO - 1:HI]:
        for i in range(8, 19):
            e.v[i] = round(e.v[i], 4)
    current = ck.read(fi.TSV)
    current[LO - 1:HI] = E[LO - 1:HI]
    fi.write_tsv(current)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
