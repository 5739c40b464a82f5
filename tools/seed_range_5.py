#!/usr/bin/env python3
"""Builds the further costs and the bonuses of the invention catalogue's entries 678-879.

The costs are written out below. The bonuses are built in three steps, with a fixed seed:
which cells are non-zero (the counts per entry and per column, the stated cells kept, the
rest drawn towards the columns each invention serves), then the values of each column from a
multiset that already has the column's smallest, median and largest values and the range's
commonest values, and last a search that only swaps values within a column (so none of those
figures moves) until the bonus sums fall where they must; last, exchanges where an
invention's largest bonus still misses its field. KUIW is left to tools/fit_inventions.py
(--only kuiw); this script keeps it. (The committed KUIW came from its seed 8 with 15000 steps,
six values then moved by hand for the plain median of nos. 806-842 and the count of 900s, and
two pairs exchanged so that a scooter and a wristwatch are not among the dearest.)

Usage: tools/seed_range_5.py [--seed N]
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_inventions as ck  # noqa: E402
import fit_inventions as fit  # noqa: E402
import invention_range_5 as r5  # noqa: E402

B = {c: ck.COLS.index(c) for c in ck.BONUSES}
C = {c: ck.COLS.index(c) for c in ck.COSTS}

# Further costs: (entry, column, value).
FURTHER_COSTS = [
    (680, "KPPIW", 10), (684, "KAIP", 2), (698, "KPPIW", 8), (705, "KPRZ", 1), (708, "KPRZ", 10),
    (724, "KPRZ", 3), (724, "KAIP", 2), (726, "KPRZ", 1), (748, "KAIP", 5), (752, "KPRZ", 1),
    (752, "KAIP", 1), (757, "KPPIW", 6), (757, "KAIP", 2), (760, "KPPIW", 15),
    (762, "KZLOTO", 10), (762, "KPPIW", 2), (767, "KPRZ", 2), (769, "KPRZ", 5), (769, "KAIP", 1),
    (771, "KPPIW", 42), (775, "KPPIW", 10), (800, "KPPIW", 4), (800, "KPRZ", 20),
    (838, "KPR", 40), (856, "KPPIW", 40), (857, "KPRZ", 1), (857, "KAIP", 3),
]

# The values of each bonus column over the range (value: how many), the given entries included.
MULTISETS = {
    "BNAUKA": {0.01: 4, 0.02: 3, 0.03: 2, 0.05: 5, 0.07: 3, 0.08: 3, 0.09: 2, 0.1: 30, 0.12: 2,
               0.15: 4, 0.2: 16, 0.25: 4, 0.3: 6, 0.35: 3, 0.4: 4, 0.45: 2, 0.5: 5, 0.6: 4,
               0.7: 1, 0.8: 4, 0.9: 1, 1: 16, 1.1: 1, 1.2: 3, 1.5: 5, 2: 9, 2.3: 1, 2.5: 2, 3: 6,
               3.333: 1, 4: 2, 5: 3, 6: 2, 10: 4, 12: 3, 15: 3, 20: 3, 25: 2, 30: 1, 33: 1, 50: 1},
    "BWOJSKO": {0.01: 3, 0.02: 2, 0.05: 4, 0.06: 1, 0.08: 4, 0.1: 34, 0.12: 1, 0.15: 2, 0.2: 20,
                0.3: 5, 0.35: 1, 0.5: 6, 0.55: 1, 0.8: 1, 1: 12, 1.2: 2, 1.8: 2, 2: 5, 2.5: 1,
                3: 6, 4: 2, 5: 3, 7: 3, 10: 3, 12: 2, 15: 2, 20: 1, 25: 1, 50: 1, 100: 1},
    "BROLNICTWO": {0.002: 1, 0.01: 2, 0.02: 2, 0.05: 4, 0.08: 1, 0.085: 1, 0.1: 24, 0.2: 6,
                   0.25: 2, 0.3: 3, 0.35: 1, 0.5: 4, 0.6: 1, 1: 6, 2: 3, 2.5: 1, 3: 2, 15: 1,
                   32: 1},
    "BROZWOJ": {0.01: 2, 0.02: 2, 0.05: 4, 0.08: 4, 0.1: 20, 0.12: 3, 0.15: 3, 0.2: 16, 0.25: 6,
                0.3: 9, 0.35: 3, 0.4: 8, 0.45: 2, 0.5: 7, 0.55: 3, 0.6: 3, 0.7: 2, 0.8: 1,
                0.95: 1, 1: 22, 1.1: 4, 1.2: 3, 1.3: 2, 1.4: 1, 1.5: 9, 1.6: 1, 1.8: 3, 2: 11,
                2.2: 3, 2.5: 4, 2.8: 1, 3: 11, 4: 6, 5: 8, 6: 3, 8: 1, 10: 2, 12: 1, 14: 1, 15: 1,
                20: 1},
    "BFILOZOFIA": {0.01: 3, 0.02: 3, 0.05: 6, 0.06: 3, 0.07: 3, 0.08: 2, 0.09: 4, 0.1: 33,
                   0.12: 2, 0.15: 4, 0.2: 13, 0.25: 3, 0.3: 7, 0.4: 1, 0.5: 7, 0.6: 1, 1: 8,
                   1.5: 2, 2: 4, 3: 2, 5: 1, 10: 1, 25: 1, 45: 1},
    "BRELIGIA": {0.02: 1, 0.05: 2, 0.1: 6, 0.2: 4, 0.3: 2, 0.5: 3, 1: 2},
    "BKULTURA": {0.02: 2, 0.05: 3, 0.1: 14, 0.15: 6, 0.2: 14, 0.25: 6, 0.3: 12, 0.33: 1, 0.35: 3,
                 0.4: 8, 0.45: 2, 0.5: 11, 0.55: 3, 0.6: 6, 0.7: 4, 0.8: 6, 0.9: 3, 1: 20,
                 1.2: 3, 1.3: 1, 1.5: 10, 1.8: 3, 2: 11, 2.2: 3, 2.5: 5, 3: 12, 3.5: 2, 4: 6,
                 5: 4, 5.78: 1, 6: 1},
    "BODKRYCIA": {0.1: 2, 0.15: 1, 0.2: 2, 0.5: 1, 2: 1, 5: 2},
    "BMEDYCYNA": {0.01: 3, 0.02: 3, 0.03: 2, 0.05: 5, 0.07: 2, 0.08: 2, 0.09: 2, 0.1: 48, 0.16: 1,
                  0.18: 1, 0.2: 10, 0.3: 5, 0.4: 2, 0.5: 6, 1: 12, 2: 6, 3: 3, 5: 3, 10: 5, 12: 3,
                  15: 3, 20: 3, 25: 1, 30: 1, 40: 1, 50: 1},
    "BEKOLOGIA": {0.04: 1, 0.1: 3, 0.2: 2, 0.5: 1, 0.6: 1, 0.7: 1, 1: 2, 2: 2, 12: 2},
}

# Cells whose value is chosen here: the large bonuses on the inventions that serve the field,
# and the entries with a stated bonus sum or a single bonus.
PINNED = {
    683: {"BNAUKA": 20, "BFILOZOFIA": 25, "BRELIGIA": 1},
    686: {"BNAUKA": 15}, 688: {"BNAUKA": 10}, 702: {"BNAUKA": 10}, 732: {"BNAUKA": 12},
    735: {"BNAUKA": 15}, 749: {"BNAUKA": 25}, 764: {"BNAUKA": 12}, 773: {"BNAUKA": 10},
    796: {"BNAUKA": 20}, 807: {"BNAUKA": 25, "BROZWOJ": 10}, 809: {"BNAUKA": 20},
    814: {"BNAUKA": 12}, 832: {"BNAUKA": 10}, 838: {"BNAUKA": 30},
    873: {"BNAUKA": 15, "BODKRYCIA": 5}, 774: {"BODKRYCIA": 5},
    719: {"BWOJSKO": 50}, 696: {"BWOJSKO": 15}, 740: {"BWOJSKO": 12}, 771: {"BWOJSKO": 20},
    783: {"BWOJSKO": 12}, 817: {"BWOJSKO": 25}, 831: {"BWOJSKO": 15}, 823: {"BWOJSKO": 10},
    845: {"BWOJSKO": 10}, 779: {"BWOJSKO": 10},
    787: {"BMEDYCYNA": 50}, 707: {"BMEDYCYNA": 30}, 738: {"BMEDYCYNA": 20},
    777: {"BMEDYCYNA": 25}, 819: {"BMEDYCYNA": 20}, 699: {"BMEDYCYNA": 12},
    687: {"BMEDYCYNA": 15}, 710: {"BMEDYCYNA": 10}, 776: {"BMEDYCYNA": 10},
    784: {"BMEDYCYNA": 12}, 795: {"BMEDYCYNA": 10}, 815: {"BMEDYCYNA": 12},
    827: {"BMEDYCYNA": 10}, 836: {"BMEDYCYNA": 15}, 861: {"BMEDYCYNA": 15},
    866: {"BMEDYCYNA": 20}, 725: {"BMEDYCYNA": 10},
    679: {"BROZWOJ": 14}, 822: {"BROZWOJ": 12}, 830: {"BROZWOJ": 10},
    718: {"BROLNICTWO": 15}, 770: {"BEKOLOGIA": 12}, 865: {"BEKOLOGIA": 12},
    802: {"BRELIGIA": 1},
}
# Entries whose whole set of bonuses is chosen here.
WHOLE = {
    785: {"BROLNICTWO": 32, "BMEDYCYNA": 40, "BROZWOJ": 2, "BNAUKA": 1, "BWOJSKO": 0.12},
    754: {"BROZWOJ": 0.2},
    772: {"BROZWOJ": 0.4, "BMEDYCYNA": 0.1, "BROLNICTWO": 0.002},
}
SINGLE = {748: "BKULTURA"}

# Non-zero bonus columns per entry (1 to 8), main and plain entries apart, free entries only.
MAIN_DEGREES = {8: 3, 7: 8, 6: 12, 5: 16, 4: 8, 3: 2}


def fixed_entries(R):
    return set(R["telling"]) | set(R["fixed_entries"])


def set_costs(E):
    for e in E[r5.FIRST - 1:r5.LAST]:
        if e.nr in fixed_entries(PROFILE):
            continue
        for i in range(1, 8):
            e.v[i] = 0
    for n, col, v in FURTHER_COSTS:
        E[n - 1].v[C[col]] = v


def choose_degrees(rng, free_main, free_plain, preset):
    total = {k: v for k, v in zip(range(1, 10), PROFILE["bonus_dist"])}
    for n in fixed_entries(PROFILE):
        k = ck.nonzero_bonus_count(ENT[n - 1])
        total[k] -= 1
    deg = dict(preset)
    for k in preset.values():
        total[k] -= 1
    mains = [n for n in free_main if n not in preset]
    plains = [n for n in free_plain if n not in preset]
    pool_main = [k for k, c in MAIN_DEGREES.items() for _ in range(c)]
    assert len(pool_main) == len(mains), (len(pool_main), len(mains))
    for k in pool_main:
        total[k] -= 1
    pool_plain = [k for k, c in total.items() for _ in range(c)]
    assert len(pool_plain) == len(plains), (len(pool_plain), len(plains))
    rng.shuffle(pool_main)
    rng.shuffle(pool_plain)
    deg.update(zip(mains, pool_main))
    deg.update(zip(plains, pool_plain))
    return deg


def realize(rng, rows, deg, col_count, tags, taken):
    """Chooses for each column col_count[c] rows (from rows, each row at most deg[r] columns in
    all), the rows with the most left to place first, the rows whose name serves the column
    before the others."""
    left = {r: deg[r] - len(taken.get(r, ())) for r in rows}
    cells = set()
    cols = sorted(col_count, key=lambda c: -col_count[c])
    for c in cols:
        need = col_count[c]
        cand = [r for r in rows if left[r] > 0 and c not in taken.get(r, ())]
        cand.sort(key=lambda r: (-left[r], c not in tags.get(r, ()), rng.random()))
        if len(cand) < need:
            raise SystemExit(f"cannot place column {c}: {len(cand)} rows for {need}")
        for r in cand[:need]:
            cells.add((r, c))
            left[r] -= 1
    assert all(v == 0 for v in left.values()), [r for r, v in left.items() if v]
    return cells


def improve_incidence(rng, cells, groups, tags, locked, steps=300000):
    """Swaps (r1, c1), (r2, c2) into (r1, c2), (r2, c1) within a group (main or plain): the
    counts per row and per column stay; the cells come to the columns the names serve."""
    on = set(cells) | set(locked)

    def gain(r, c):
        return 1 if c in tags.get(r, ()) else 0

    by_group = {g: sorted(x for x in cells if x[0] in rows) for g, rows in groups.items()}
    for _ in range(steps):
        g = rng.choice(list(groups))
        lst = by_group[g]
        i, j = rng.randrange(len(lst)), rng.randrange(len(lst))
        (r1, c1), (r2, c2) = lst[i], lst[j]
        if r1 == r2 or c1 == c2 or (r1, c2) in on or (r2, c1) in on:
            continue
        if (r1, c1) in locked or (r2, c2) in locked:
            continue
        d = gain(r1, c2) + gain(r2, c1) - gain(r1, c1) - gain(r2, c2)
        if d > 0 or (d == 0 and rng.random() < 0.3):
            on -= {(r1, c1), (r2, c2)}
            on |= {(r1, c2), (r2, c1)}
            lst[i], lst[j] = (r1, c2), (r2, c1)
    return on - set(locked)


def build_bonuses(rng, E, tags):
    R = PROFILE
    fixed = fixed_entries(R)
    ents = E[r5.FIRST - 1:r5.LAST]
    free = [e.nr for e in ents if e.nr not in fixed]
    main = {e.nr: e.main for e in ents}
    taken = {}
    for n, cols in PINNED.items():
        taken.setdefault(n, set()).update(cols)
    for n, cols in WHOLE.items():
        taken[n] = set(cols)
    for n, c in SINGLE.items():
        taken[n] = {c}
    # every main entry but two carries a science bonus
    for n in free:
        if main[n] and n not in (703, 855):
            taken.setdefault(n, set()).add("BNAUKA")
    preset = {n: len(cols) for n, cols in WHOLE.items()}
    preset.update({n: 1 for n in SINGLE})
    free_main = [n for n in free if main[n]]
    free_plain = [n for n in free if not main[n]]
    deg = choose_degrees(rng, free_main, free_plain, preset)
    for n, cols in PINNED.items():
        if deg[n] < len(cols):
            raise SystemExit(f"no. {n}: degree {deg[n]} below its {len(cols)} pinned cells")
    # column counts left for the free entries, main and plain apart
    need = {True: {}, False: {}}
    for c, prof in R["bonuses"].items():
        count, mains = prof[0], prof[1]
        fm = sum(1 for n in fixed if main[n] and E[n - 1].v[B[c]])
        fp = sum(1 for n in fixed if not main[n] and E[n - 1].v[B[c]])
        tm = sum(1 for n in free_main if c in taken.get(n, ()))
        tp = sum(1 for n in free_plain if c in taken.get(n, ()))
        need[True][c] = mains - fm - tm
        need[False][c] = count - mains - fp - tp
    tagcols = {n: {ck.BONUSES[fit.TAGS[t] - 8] for t in tags.get(n, "")} for n in free}
    cells = set()
    for is_main, rows in ((True, free_main), (False, free_plain)):
        counts = {c: k for c, k in need[is_main].items() if k}
        assert all(k >= 0 for k in counts.values()), counts
        cells |= realize(rng, rows, deg, counts, tagcols, taken)
    locked = {(n, c) for n, cols in taken.items() for c in cols}
    cells = improve_incidence(rng, cells, {True: set(free_main), False: set(free_plain)},
                              tagcols, locked)
    cells |= locked
    # values
    for n in free:
        for c in ck.BONUSES:
            E[n - 1].v[B[c]] = 0
    for c, ms in MULTISETS.items():
        pool = [v for v, k in sorted(ms.items()) for _ in range(k)]
        for n in fixed:
            v = E[n - 1].v[B[c]]
            if v:
                pool.remove(v)
        fixed_cells = {}
        for src in (PINNED, WHOLE):
            for n, cols in src.items():
                if c in cols:
                    fixed_cells[n] = cols[c]
        for n, v in fixed_cells.items():
            pool.remove(v)
            E[n - 1].v[B[c]] = v
        rest = sorted(n for n, cc in cells if cc == c and n not in fixed_cells)
        assert len(rest) == len(pool), (c, len(rest), len(pool))
        big = [v for v in pool if v >= 10]
        if big:
            raise SystemExit(f"{c}: large values left unplaced: {big}")
        # the larger values to the inventions that serve the column
        rest.sort(key=lambda n: (c not in tagcols.get(n, ()), rng.random()))
        pool.sort(reverse=True)
        served = [n for n in rest if c in tagcols.get(n, ())]
        top, low = pool[:len(served)], pool[len(served):]
        rng.shuffle(top)
        rng.shuffle(low)
        for n, v in zip(served + [n for n in rest if n not in served], top + low):
            E[n - 1].v[B[c]] = v
    return cells, tagcols, set(fixed) | set(WHOLE)


def sum_groups(E):
    R = PROFILE
    ents = E[r5.FIRST - 1:r5.LAST]
    groups = [([e for e in ents if not e.main], R["sum_medians"][0]),
              ([e for e in ents if e.main], R["sum_medians"][1])]
    for a, b, _, sp, sm, _, _ in ck.era_rows(ck.ERA_BONUSES, R):
        groups.append(([e for e in E[a - 1:b] if not e.main], sp))
        groups.append(([e for e in E[a - 1:b] if e.main], sm))
    return groups


def sums_score(E, tagcols, groups, frozen):
    s = 0.0
    for grp, want in groups:
        s += abs(ck.median([ck.bonus_sum(e) for e in grp]) - want)
    for e in E[r5.FIRST - 1:r5.LAST]:
        if e.nr in frozen:
            continue
        t = ck.bonus_sum(e)
        if t <= 0.502 + 1e-9:
            s += 1 + (0.502 - t)
        if t >= 75.12 - 1e-9:
            s += 1 + t - 75.12
        pref = tagcols.get(e.nr)
        if pref:
            top = max(range(11), key=lambda k: e.bonuses[k])
            if ck.BONUSES[top] not in pref:
                s += 0.05
    return s


def swap_search(rng, E, cells, tagcols, frozen, steps=80000):
    """Swaps values between two cells of one column, never of a pinned or given entry."""
    groups = sum_groups(E)
    pinned = {(n, c) for n, cols in PINNED.items() for c in cols}
    bycol = {}
    for n, c in sorted(cells):
        if n not in frozen and (n, c) not in pinned:
            bycol.setdefault(c, []).append(n)
    cols = [c for c in bycol if len(bycol[c]) > 1]
    cur = sums_score(E, tagcols, groups, frozen)
    for k in range(steps):
        if cur < 1e-9:
            break
        t = 0.3 * (0.001 / 0.3) ** (k / steps)
        c = rng.choice(cols)
        a, b = rng.sample(bycol[c], 2)
        ea, eb, i = E[a - 1], E[b - 1], B[c]
        if ea.v[i] == eb.v[i]:
            continue
        ea.v[i], eb.v[i] = eb.v[i], ea.v[i]
        new = sums_score(E, tagcols, groups, frozen)
        if new <= cur or rng.random() < math.exp((cur - new) / t):
            cur = new
        else:
            ea.v[i], eb.v[i] = eb.v[i], ea.v[i]
    return cur


def tune_medians(E, frozen):
    """Moves one value of a middle entry by the little that the median of its group lacks,
    where the value is not one the profile counts (a common value, a column's smallest,
    median or largest, a value of 10 or more)."""
    counted = {0.1, 0.2, 1, 2, 0.5, 0.3, 0.002, 0.085, 3.333, 5.78}
    pinned = {(n, c) for src in (PINNED, WHOLE) for n, cols in src.items() for c in cols}
    marks = {}
    for c, ms in MULTISETS.items():
        xs = sorted(v for v, k in ms.items() for _ in range(k))
        lo, hi = PROFILE["bonuses"][c][2], PROFILE["bonuses"][c][4]
        med = ck.median(xs)
        marks[c] = (lo, med, hi, xs)
    for _ in range(6):
        done = True
        for grp, want in sum_groups(E):
            sums = sorted((ck.bonus_sum(e), e.nr) for e in grp)
            got = ck.median([s for s, _ in sums])
            if ck.same(got, want):
                continue
            done = False
            n = len(sums)
            mid = [sums[n // 2]] if n % 2 else [sums[n // 2 - 1], sums[n // 2]]
            diff = (want - got) * len(mid)
            for _, nr in reversed(mid):
                if nr in frozen:
                    continue
                e = E[nr - 1]
                ok = False
                for c in sorted(ck.BONUSES, key=lambda c: -e.v[B[c]]):
                    v = e.v[B[c]]
                    lo, med, hi, xs = marks[c]
                    if not v or v in counted or v >= 10 or (nr, c) in pinned or v in (lo, med, hi):
                        continue
                    new = round(v + diff, 3)
                    if new <= lo or new >= hi or new >= 10 or new in counted:
                        continue
                    if (v < med) != (new < med) or (v > med) != (new > med):
                        continue
                    e.v[B[c]] = new
                    ok = True
                    break
                if ok:
                    break
        if done:
            return True
    return False


def improve_tops(E, tags, frozen):
    """Where an invention's largest bonus is not in a column it serves, exchanges that value,
    or a smaller one of the entry, with the same column's value of another entry, when the
    range's figures all still hold."""
    letters = "nwrgfckzome"
    pinned = {(n, B[c]) for n, cols in PINNED.items() for c in cols}

    def misses(n):
        t = tags.get(n)
        if not t or n in frozen:
            return False
        b = E[n - 1].bonuses
        return letters[max(range(11), key=lambda k: b[k])] not in t

    def clean():
        rep = ck.Report()
        ck.check_range(rep, E, PROFILE)
        return not rep.diffs

    for n in range(r5.FIRST, r5.LAST + 1):
        if not misses(n):
            continue
        e = E[n - 1]
        for i in sorted(range(8, 19), key=lambda i: -e.v[i]):
            if not e.v[i] or not misses(n):
                continue
            for m in range(r5.FIRST, r5.LAST + 1):
                f = E[m - 1]
                if m == n or m in frozen or not f.v[i] or f.v[i] == e.v[i]:
                    continue
                if (n, i) in pinned or (m, i) in pinned:
                    continue
                before = misses(n) + misses(m)
                e.v[i], f.v[i] = f.v[i], e.v[i]
                if misses(n) + misses(m) < before and clean():
                    break
                e.v[i], f.v[i] = f.v[i], e.v[i]
    return [n for n in range(r5.FIRST, r5.LAST + 1) if misses(n)]


PROFILE = r5.profile(ck)
ENT = []


def main():
    args = sys.argv[1:]
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 1
    rng = random.Random(seed)
    E = ck.read(fit.TSV)
    ENT[:] = E
    names = fit.read_names()
    tags = {}
    for e in E[r5.FIRST - 1:r5.LAST]:
        if e.nr in names:
            name, t = names[e.nr]
            e.name = e.name[:3] + name
            tags[e.nr] = t
        if e.nr in PROFILE["telling"]:
            e.name, vals = PROFILE["telling"][e.nr]
            e.v[:] = list(vals)
    set_costs(E)
    cells, tagcols, frozen = build_bonuses(rng, E, tags)
    left = swap_search(rng, E, cells, tagcols, frozen)
    print(f"swap search: {left:.3f} left")
    print("medians tuned" if tune_medians(E, frozen) else "medians not tuned")
    print(f"entries whose largest bonus misses their field: {improve_tops(E, tags, frozen)}")
    current = ck.read(fit.TSV)
    current[r5.FIRST - 1:r5.LAST] = E[r5.FIRST - 1:r5.LAST]
    fit.write_tsv(current)
    rep = ck.Report()
    for sec in ("names", "costs", "bonuses", "given"):
        ck.SECTIONS[sec](rep, current, PROFILE)
    for text, _ in rep.diffs:
        print(text)
    print(f"{len(rep.diffs)} difference(s) in names, costs, bonuses and given entries")


if __name__ == "__main__":
    main()
