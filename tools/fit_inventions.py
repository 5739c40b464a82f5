#!/usr/bin/env python3
"""Fits the values of the invention catalogue to its published profile, range by range.

The names are written by hand in data/invention_names.tsv, each with the bonus columns the
invention serves; this script puts them into data/inventions.tsv and searches, with a fixed
seed, for costs and bonuses that make tools/check_inventions.py pass for the range. The given
entries keep their values. The search runs in three steps (KUIW, the further costs, the
bonuses), each a simulated annealing over the checker's own differences, with a light pull
towards the bonus columns the name serves.

Usage: tools/fit_inventions.py FIRST-LAST [--seed N] [--steps N]
Then run tools/make_inventions.py to regenerate the table.
"""
import math
from collections import Counter
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_inventions as ck  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TSV = os.path.join(ROOT, "data", "inventions.tsv")
NAMES = os.path.join(ROOT, "data", "invention_names.tsv")
TAGS = dict(zip("nwrgfckzome", range(8, 19)))
PALETTE = [0.1, 0.1, 0.1, 0.2, 0.2, 1, 0.3, 0.5, 0.05, 0.01, 0.02, 0.15, 0.4, 0.03, 0.25, 2,
           0.6, 0.8, 0.04, 0.07, 0.12, 1.5, 0.7]


def read_names():
    out = {}
    with open(NAMES, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            nr, name, tags = line.rstrip("\n").split("\t")
            out[int(nr)] = (name, tags)
    return out


def write_tsv(entries):
    with open(TSV, encoding="utf-8") as f:
        header = [line for line in f if line.startswith("#")]
    with open(TSV, "w", encoding="utf-8") as f:
        f.writelines(header)
        for e in entries:
            vals = [str(int(x)) for x in e.v[:8]] + [fmt_bonus(x) for x in e.v[8:]]
            f.write("\t".join([str(e.nr), e.name] + vals + ["1" if e.main else "0"]) + "\n")


def fmt_bonus(x):
    if x == 0:
        return "0"
    s = f"{x:.4f}".rstrip("0").rstrip(".")
    return s


NICE = sorted({round(x, 3) for x in
               [k / 1000 for k in range(1, 10)] + [k / 100 for k in range(1, 20)] +
               [k / 100 for k in range(20, 100, 5)] + [k / 10 for k in range(10, 50)] +
               [k / 2 for k in range(10, 40)] + list(range(20, 101))} | set(PALETTE))


def build_slots(n, lo, med, hi, n_hi, fixed_vals, integer):
    """The places of a column's n sorted non-zero values that give it the smallest value lo,
    the median med and the largest hi (held n_hi times), with the fixed values counted in.
    Returns the free places in rising order as (low bound, high bound, high bound excluded)."""
    if n <= 0:
        return []
    n_hi = max(1, min(n, n_hi))
    m = n // 2
    if n % 2:
        mid = {m: med}
    elif integer and med != int(med):
        a = math.floor(med)
        mid = {m - 1: a, m: int(round(2 * med - a))}
    else:
        mid = {m - 1: med, m: med}
    mid_lo, mid_hi = min(mid.values()), max(mid.values())
    first_mid = min(mid)
    last_mid = max(mid)
    places = []
    for k in range(n):
        if k >= n - n_hi:
            places.append((hi, hi, False))
        elif k == 0:
            places.append((lo, lo, False))
        elif k in mid:
            places.append((mid[k], mid[k], False))
        elif k < first_mid:
            places.append((lo, mid_lo, False))
        elif k > last_mid:
            places.append((mid_hi, hi, True))
        else:
            places.append((mid_lo, mid_hi, False))
    used = [False] * n
    for v in sorted(fixed_vals):
        pick = next((k for k in range(n) if not used[k] and places[k][0] == places[k][1] == v), None)
        if pick is None:
            pick = next((k for k in range(n) if not used[k] and places[k][0] != places[k][1]
                         and places[k][0] <= v and (v < places[k][1] or
                                                    (v == places[k][1] and not places[k][2]))), None)
        if pick is None:  # a fixed value outside the profile: it takes the nearest free place
            free = [k for k in range(n) if not used[k] and places[k][0] != places[k][1]] or \
                [k for k in range(n) if not used[k]]
            if not free:
                continue
            pick = min(free, key=lambda k: abs(places[k][0] - v))
        used[pick] = True
    return [places[k] for k in range(n) if not used[k]]


class Fitter:
    def __init__(self, entries, R, rng, tags):
        self.E, self.R, self.rng, self.tags = entries, R, rng, tags
        lo, hi = R["nos"]
        self.lo, self.hi = lo, hi
        self.ents = entries[lo - 1:hi]
        fixed = set(R.get("telling", {}))
        self.fixed_all = fixed | set(R.get("fixed_entries", ()))
        self.fixed_costs = set(R.get("fixed_costs", ()))
        self.fixed_bonuses = set(R.get("fixed_bonuses", ()))
        self.ties_all = list(R.get("identical", []))
        self.ties_bonus = list(R.get("equal_bonuses", []))
        self.ties_cost = [(g[0], b) for g in R.get("equal_costs", []) for b in g[1:]]
        tied = {b for _, b in self.ties_all} | {b for _, b in self.ties_cost}
        tiedb = {b for _, b in self.ties_bonus}
        self.free_cost = [e.nr for e in self.ents
                          if e.nr not in self.fixed_all | self.fixed_costs | tied]
        tiedc = {b for _, b in self.ties_cost}
        self.free_bonus = [e.nr for e in self.ents
                           if e.nr not in self.fixed_all | self.fixed_bonuses | (tied - tiedc) | tiedb]
        self.kuiw_only = set(R["kuiw_only"])

    def tie(self):
        for a, b in self.ties_all:
            self.E[b - 1].v[:] = self.E[a - 1].v
        for a, b in self.ties_bonus:
            self.E[b - 1].v[8:] = self.E[a - 1].v[8:]
        for a, b in self.ties_cost:
            self.E[b - 1].v[:8] = self.E[a - 1].v[:8]

    def score(self, section, soft=None):
        self.tie()
        rep = ck.Report()
        ck.SECTIONS[section](rep, self.E, self.R)
        s = sum(w for _, w in rep.diffs)
        if soft:
            s += soft()
        return s, rep

    def anneal(self, section, propose, steps, soft=None, t0=2.0, t1=0.005):
        if getattr(self, "warm", False):
            t0 = 0.3  # a later attempt starts from the best found so far: it only polishes
        cur, _ = self.score(section, soft)
        best = cur
        best_state = [list(e.v) for e in self.ents]
        for k in range(steps):
            if cur == 0:
                break
            t = t0 * (t1 / t0) ** (k / steps)
            undo = propose()
            if undo is None:
                continue
            new, _ = self.score(section, soft)
            if new <= cur or self.rng.random() < math.exp((cur - new) / t):
                cur = new
                if cur < best:
                    best = cur
                    best_state = [list(e.v) for e in self.ents]
            else:
                for nr, i, old in reversed(undo):
                    self.E[nr - 1].v[i] = old
        for e, v in zip(self.ents, best_state):
            e.v[:] = v
        final, rep = self.score(section, soft)
        return final, rep

    # --- values of one column, placed so that its profile holds from the start -----------
    def place_column(self, i, prof, cells, fixed_vals, allowed, key, draw):
        """Gives the free cells (nr) of column i values whose multiset, with fixed_vals, has the
        stated count, smallest, median and largest; larger values go to cells of larger key."""
        count, _, lo, med, hi, holders = prof
        integer = i < 8
        slots = build_slots(count, lo, med, hi, len(holders or []) or 1, fixed_vals, integer)
        order = sorted(cells, key=lambda nr: (key(nr), self.rng.random()))
        if len(slots) < len(order):  # more cells than the profile holds: fill from the middle
            slots = slots + [(lo, hi, True)] * (len(order) - len(slots))
        slots = slots[:len(order)] if len(slots) > len(order) else slots
        for nr, (a, b, excl) in zip(order, sorted(slots)):
            self.E[nr - 1].v[i] = draw(i, nr, a, b, excl, allowed(nr, i))

    def draw_in(self, vals, a, b, excl, weights=None):
        ok = [v for v in vals if a <= v and (v < b or (v == b and not excl))]
        if not ok:
            return min(vals, key=lambda v: min(abs(v - a), abs(v - b)))
        if weights:
            w = [weights.get(v, 1.0) for v in ok]
            return self.rng.choices(ok, w)[0]
        return self.rng.choice(ok)

    def draw_cost(self, vals, a, b, excl):
        """A whole cost in [a, b], the small ones likelier; a range that starts at the median
        (a high place) keeps above it where it can, so that the median stays alone."""
        ok = [v for v in vals if a <= v and (v < b or (v == b and not excl))]
        if excl:
            ok = [v for v in ok if v > a] or ok
        elif a < b:
            ok = [v for v in ok if v < b] or ok
        if not ok:
            return min(vals, key=lambda v: min(abs(v - a), abs(v - b)))
        return self.rng.choices(ok, [1.0 / max(v, 1) ** 1.2 for v in ok])[0]

    def log_pick(self, vals, a, b, excl):
        ok = [v for v in vals if a <= v and (v < b or (v == b and not excl))]
        if not ok:
            return self.draw_in(vals, a, b, excl)
        if ok[0] <= 0 or len(ok) == 1:
            return self.rng.choice(ok)
        x = math.exp(self.rng.uniform(math.log(ok[0]), math.log(ok[-1])))
        return min(ok, key=lambda v: abs(math.log(v) - math.log(x)))

    # --- KUIW ------------------------------------------------------------------------------
    def kuiw_targets(self):
        """A rough target for each entry: the stated medians of its stretch."""
        pts = []
        for (a, b), pm, mm in self.R.get("substretches", []):
            pts.append(((a + b) / 2, pm, mm))
        if not pts:
            for (a, b), pl, mn in self.R["stretches"]:
                pts.append(((a + b) / 2, pl[1], mn[1]))
        for (a, b), pl, mn in self.R["stretches"]:
            if b - a < 40:
                pts.append(((a + b) / 2, pl[1], mn[1]))
        pts.sort()
        target = {}
        for e in self.ents:
            x = e.nr
            if x <= pts[0][0]:
                p, m = pts[0][1], pts[0][2]
            elif x >= pts[-1][0]:
                p, m = pts[-1][1], pts[-1][2]
            else:
                for (x0, p0, m0), (x1, p1, m1) in zip(pts, pts[1:]):
                    if x0 <= x <= x1:
                        f = (x - x0) / (x1 - x0)
                        p, m = p0 + f * (p1 - p0), m0 + f * (m1 - m0)
                        break
            target[x] = m if e.main else p
        return target

    def stretch_of(self, nr):
        for (a, b), _, _ in self.R["stretches"]:
            if a <= nr <= b:
                return a, b
        return self.lo, self.hi

    def stretch_bounds(self, nr, main):
        if nr in self.R.get("kuiw_bounds", {}):
            return self.R["kuiw_bounds"][nr]
        # the pinned entries hold the stated lows alone: the others keep clear of them
        pinned = {v for lo, _ in self.R.get("kuiw_bounds", {}).values() for v in (lo,)}
        for (a, b), pl, mn in self.R["stretches"]:
            if a <= nr <= b:
                lo, hi = (mn if main else pl)[0], (mn if main else pl)[2]
                while lo in pinned and lo < hi:
                    lo += 1
                return lo, hi
        return 2, 9999

    def fit_kuiw(self, steps, init=True):
        target = self.kuiw_targets()
        counts = self.R.get("kuiw_value_counts", {})
        if init:
            for nr in self.free_cost:
                e = self.E[nr - 1]
                lo, hi = self.stretch_bounds(nr, e.main)
                e.v[0] = int(min(hi, max(lo, round(target[nr] * self.rng.uniform(0.8, 1.2)))))
            # the stated counts of single values go to the entries nearest to them
            self.tie()
            for val, n in sorted(counts.items(), key=lambda kv: -kv[1]):
                have = [e.nr for e in self.ents if e.v[0] == val]
                cand = [nr for nr in self.free_cost if self.E[nr - 1].v[0] not in counts
                        and self.stretch_bounds(nr, self.E[nr - 1].main)[0] <= val
                        <= self.stretch_bounds(nr, self.E[nr - 1].main)[1]]
                cand.sort(key=lambda nr: abs(math.log(self.E[nr - 1].v[0] / val)))
                for nr in cand[:max(0, n - len(have))]:
                    self.E[nr - 1].v[0] = val
        round_to = self.R.get("kuiw_round", 1)
        snaps = sorted(counts) or [h * 100 for h in range(1, 100)]
        group = {}
        for nr in self.free_cost:
            group.setdefault((self.stretch_of(nr), self.E[nr - 1].main), []).append(nr)

        # every stated median of KUIW: (first, last, main, median)
        medians = [(self.lo, self.hi, False, self.R["kuiw_medians"][0]),
                   (self.lo, self.hi, True, self.R["kuiw_medians"][1])]
        for (a, b), pl, mn in self.R["stretches"]:
            medians += [(a, b, False, pl[1]), (a, b, True, mn[1])]
        for (a, b), pm, mm in self.R.get("substretches", []):
            medians += [(a, b, False, pm), (a, b, True, mm)]
        for a, b, _, _, _, _, pmed, mmed, *_ in ck.era_rows(ck.ERA_COSTS, self.R):
            medians += [(a, b, False, pmed), (a, b, True, mmed)]
        free = set(self.free_cost)

        def median_move():
            a, b, main, want = self.rng.choice(medians)
            es = sorted((x for x in self.E[a - 1:b] if x.main == main), key=lambda x: x.v[0])
            n = len(es)
            if not n:
                return None
            got = ck.median([x.v[0] for x in es])
            if got == want:
                return None
            mids = [es[n // 2]] if n % 2 else [es[n // 2 - 1], es[n // 2]]
            x = self.rng.choice([m for m in mids])
            if x.nr not in free:
                return None
            step = (want - got) * len(mids)
            new = int(round(x.v[0] + step)) if abs(step) >= 1 else x.v[0] + (1 if step > 0 else -1)
            lo, hi = self.stretch_bounds(x.nr, x.main)
            new = int(min(hi, max(lo, new)))
            if new == x.v[0]:
                return None
            old = x.v[0]
            x.v[0] = new
            return [(x.nr, 0, old)]

        def propose():
            nr = self.rng.choice(self.free_cost)
            e = self.E[nr - 1]
            old = e.v[0]
            lo, hi = self.stretch_bounds(nr, e.main)
            r = self.rng.random()
            if r > 0.9:
                return median_move()
            if r < 0.15:
                # two entries of one kind and stretch trade values: medians hold, neighbours change
                nr2 = self.rng.choice(group[(self.stretch_of(nr), e.main)])
                e2 = self.E[nr2 - 1]
                lo2, hi2 = self.stretch_bounds(nr2, e2.main)
                if nr2 == nr or e2.v[0] == old or not (lo <= e2.v[0] <= hi and lo2 <= old <= hi2):
                    return None
                e.v[0], e2.v[0] = e2.v[0], old
                return [(nr, 0, old), (nr2, 0, e.v[0])]
            if r < 0.25:
                near = [s for s in snaps if lo <= s <= hi]
                if not near:
                    return None
                new = min(near, key=lambda s: abs(s - old) * self.rng.uniform(0.5, 1.5))
            elif r < 0.32:
                new = self.rng.choice([lo, hi])
            elif r < 0.45:
                near = [x.v[0] for x in self.E[max(0, nr - 4):nr + 3] if x.nr != nr]
                new = self.rng.choice(near)
            elif r < 0.62:
                new = old + self.rng.choice([-1, 1]) * round_to * self.rng.choice([1, 1, 2, 5, 10])
            else:
                new = round(target[nr] * math.exp(self.rng.gauss(0, 0.35)) / round_to) * round_to
            new = int(min(hi, max(lo, new)))
            if new == old:
                return None
            e.v[0] = new
            return [(nr, 0, old)]

        def soft():
            s = 0.0
            for nr in self.free_cost:
                s += 0.02 * abs(math.log(self.E[nr - 1].v[0] / target[nr]))
            return s

        return self.anneal("kuiw", propose, steps, soft)

    # --- which cells are non-zero ---------------------------------------------------------
    def fit_incidence(self, nrs, idx, prof, dist, dist_offset, required, forbidden, prefer,
                      steps, family, forced_zero_entries=(), need_any=None, cells_in=None):
        """Chooses the non-zero cells of columns idx over entries nrs (the others stay as they
        are): column counts and their main counts from prof, the per-entry count distribution
        from dist, the era rows' medians of non-zero bonuses and most frequent columns, and the
        stated counts of cells within stretches (cells_in: col -> [(first, last, count)]).
        Returns a set of (nr, i)."""
        ents = self.ents
        on = {(e.nr, i) for e in ents for i in idx if e.v[i] != 0}
        free = [(nr, i) for nr in nrs for i in idx
                if (nr, i) not in required and (nr, i) not in forbidden
                and nr not in forced_zero_entries]
        on = {c for c in on if c not in free} | {c for c in required}
        main = {e.nr: e.main for e in ents}
        col_target = {i: prof[ck.COLS[i]][:2] for i in idx}
        cells_in = {ck.COLS.index(c): v for c, v in (cells_in or {}).items()}

        def per_entry(e):
            return sum(1 for c in family if e.v[c] != 0 and c not in idx)

        base = {e.nr: per_entry(e) for e in ents}

        ties = [(a, b) for a, b in self.ties_all if self.lo <= b <= self.hi]
        if family[0] == 0:
            ties += [(a, b) for a, b in self.ties_cost if self.lo <= b <= self.hi]
        if family[0] == 8:
            ties += [(a, b) for a, b in self.ties_bonus if self.lo <= b <= self.hi]
        for a, b in ties:
            base[b] = base[a]
        tied_b = {b for _, b in ties}
        on = {c for c in on if c[0] not in tied_b}
        eras = []
        if family[0] == 8:
            for a, b, kmed, _, _, _, top3 in ck.era_rows(ck.ERA_BONUSES, self.R):
                cnt = Counter()
                for n in range(a, b + 1):
                    for j in family:
                        if j not in idx and self.E[n - 1].v[j]:
                            cnt[j] += 1
                eras.append((a, b, kmed, cnt, top3))
        prefer_free = [c for c in free if c in prefer]

        def obj(state, hard_only=False):
            if ties:
                state = state | {(b, i) for a, b in ties for (n, i) in state if n == a}
            s = 0.0
            colcnt, maincnt = Counter(), Counter()
            per = dict(base)
            for n, j in state:
                colcnt[j] += 1
                if main[n]:
                    maincnt[j] += 1
                per[n] += 1
            for i in idx:
                s += abs(colcnt[i] - col_target[i][0]) + abs(maincnt[i] - col_target[i][1])
            got = [0] * len(dist)
            for n, k in per.items():
                if 1 <= k - dist_offset + 1 <= len(dist):
                    got[k - dist_offset] += 1
                else:
                    s += 5
            s += sum(abs(a - b) for a, b in zip(got, dist))
            if prefer and not hard_only:
                s += 0.01 * sum(1 for c in prefer_free if c not in state)
            for a, b, kmed, basecnt, top3 in eras:
                cnt = Counter(basecnt)
                for n, j in state:
                    if a <= n <= b:
                        cnt[j] += 1
                order = sorted(cnt, key=lambda j: (-cnt[j], ck.COLS[j]))
                want = [ck.COLS.index(c) for c in top3]
                for k, j in enumerate(want):  # each stated column ahead of the next one
                    nxt = want[k + 1] if k + 1 < len(want) else \
                        next((x for x in order if x not in want), None)
                    if nxt is not None and cnt[j] <= cnt[nxt]:
                        s += 1 + 0.2 * (cnt[nxt] - cnt[j])
                med = ck.median([per[n] for n in range(a, b + 1) if n in per])
                if med is not None and med != kmed:
                    s += 1 + abs(med - kmed)
            for i, rows in cells_in.items():
                for a, b, want in rows:
                    got_n = sum(1 for n, j in state if j == i and a <= n <= b)
                    s += abs(got_n - want)
            for n, cols in (need_any or {}).items():
                if not any((n, j) in state for j in cols):
                    s += 1
            return s

        state = set(on)
        for c in free:
            if c in prefer and self.rng.random() < 0.6:
                state.add(c)
        cur = obj(state)
        best, best_state = cur, set(state)
        quarter = max(1, steps // 4)
        for k in range(steps):
            if k % 1000 == 0 and obj(best_state, True) == 0:
                break
            if k % quarter == 0:
                state, cur = set(best_state), best  # restart warm from the best
            t = 1.5 * (0.01 / 1.5) ** ((k % quarter) / quarter)
            c = self.rng.choice(free)
            new_state = set(state)
            r = self.rng.random()
            if r < 0.4:
                new_state ^= {c}
            else:
                # move a cell within its column or within its entry
                if r < 0.7:
                    d = self.rng.choice(free)
                else:
                    same_entry = [x for x in free if x[0] == c[0]]
                    d = self.rng.choice(same_entry)
                if (c in state) == (d in state):
                    continue
                new_state ^= {c, d}
            new = obj(new_state)
            if new <= cur or self.rng.random() < math.exp((cur - new) / t):
                state, cur = new_state, new
                if cur < best:
                    best, best_state = cur, set(state)
        return best_state, obj(best_state, True)

    # --- further costs ---------------------------------------------------------------------
    def cost_allowed_values(self, nr, i):
        col = ck.COLS[i]
        for a, b, vals in self.R.get("cost_value_sets", {}).get(col, []):
            if a <= nr <= b:
                return sorted(vals)
        _, _, lo, _, hi, _ = self.R["costs"][col]
        small_max = self.R.get("cost_small_max", 9999)
        (big_lo, big_hi), big_nrs = self.R.get("cost_big", ((0, 0), []))
        top = hi if nr in big_nrs else min(hi, max(small_max, lo))
        return list(range(lo, top + 1))

    def fit_costs(self, steps, init=True):
        prof = self.R["costs"]
        allowed = self.R.get("cost_allowed", {})
        holders = {}
        for c in ck.COSTS[1:]:
            for n in (prof[c][5] or []):
                holders[(n, ck.COLS.index(c))] = prof[c][4]
        holders.update({(n, ck.COLS.index(c)): v
                        for (n, c), v in self.R.get("cost_fixed_cells", {}).items()})
        nrs = [nr for nr in self.free_cost if nr not in self.kuiw_only]
        idx = list(range(1, 8))
        forbidden = {(nr, ck.COLS.index(c)) for c, ok in allowed.items() for nr in nrs
                     if nr not in ok}
        forbidden |= {(n, ck.COLS.index(c)) for n, c in self.R.get("cost_forbidden_cells", [])}
        required = {c: v for c, v in holders.items() if c[0] in self.free_cost}
        required_cells = set(required) | {(n, ck.COLS.index(c))
                                          for n, c in self.R.get("cost_required_cells", [])}
        small_max = self.R.get("cost_small_max", 9999)
        (big_lo, big_hi), big_nrs = self.R.get("cost_big", ((0, 0), []))
        if init:
            for nr in self.free_cost:
                for i in idx:
                    self.E[nr - 1].v[i] = 0
            state, bad = self.fit_incidence(
                nrs, idx, prof, self.R["cost_dist"], 1, required_cells, forbidden, set(),
                3 * steps, range(0, 8),
                need_any={n: [i for i in idx if prof[ck.COLS[i]][4] >= big_lo
                              and ck.COLS[i] in self.R.get("cost_big_cols", ck.COSTS)]
                          for n in big_nrs if n in self.free_cost},
                cells_in=self.R.get("cost_cells_in"))
            print(f"   cost cells chosen, mismatch {bad:.2f}")
            for nr, i in state:
                if nr in self.free_cost:
                    self.E[nr - 1].v[i] = 1
            for (nr, i), v in required.items():
                self.E[nr - 1].v[i] = v
            for i in idx:
                fixed_vals = [e.v[i] for e in self.ents if e.v[i] and
                              (e.nr not in self.free_cost or (e.nr, i) in required)]
                cells = [nr for nr in self.free_cost
                         if self.E[nr - 1].v[i] and (nr, i) not in required]
                kuiw = {nr: self.E[nr - 1].v[0] for nr in cells}
                big = set(big_nrs)

                def key(nr, i=i):
                    vals = self.cost_allowed_values(nr, i)
                    return (vals[0], nr in big, kuiw[nr])

                def draw(i, nr, a, b, excl, vals):
                    return self.draw_cost(vals, a, b, excl)

                self.place_column(i, prof[ck.COLS[i]], cells, fixed_vals,
                                  self.cost_allowed_values, key, draw)
            # one big cost for each entry that needs one
            for nr in big_nrs:
                e = self.E[nr - 1]
                if nr in self.free_cost and not any(e.v[i] >= big_lo for i in idx):
                    cand = [i for i in idx if e.v[i] and (nr, i) not in required
                            and prof[ck.COLS[i]][4] >= big_lo]
                    pref = [i for i in cand if ck.COLS[i] in self.R.get("cost_big_cols", ())]
                    if cand:
                        e.v[self.rng.choice(pref or cand)] = self.rng.randint(big_lo, big_hi)
        cells = [(nr, i) for nr in self.free_cost for i in idx
                 if self.E[nr - 1].v[i] and (nr, i) not in required]
        bycol = {}
        for nr, i in cells:
            bycol.setdefault(i, []).append(nr)

        def propose():
            nr, i = self.rng.choice(cells)
            e = self.E[nr - 1]
            old = e.v[i]
            _, _, lo, med, hi, _ = prof[ck.COLS[i]]
            r = self.rng.random()
            if r < 0.45:
                # trade with another cell of the column: the column's profile holds
                nr2 = self.rng.choice(bycol[i])
                e2 = self.E[nr2 - 1]
                if nr2 == nr or e2.v[i] == old or \
                        e2.v[i] not in self.cost_allowed_values(nr, i) or \
                        old not in self.cost_allowed_values(nr2, i):
                    return None
                e.v[i], e2.v[i] = e2.v[i], old
                return [(nr, i, old), (nr2, i, e.v[i])]
            vals = self.cost_allowed_values(nr, i)
            # a new value on the same side of the median, the smallest and largest kept
            if old == med or old == hi:
                return None
            if old == lo and sum(1 for n in bycol[i] if self.E[n - 1].v[i] == lo) < 2:
                return None
            if r < 0.7:
                new = self.draw_cost(vals, lo, med, False) if old < med else \
                    self.draw_cost(vals, med, hi, True)
            else:
                new = old + self.rng.choice([-1, 1]) * self.rng.choice([1, 1, 2, 5])
            if new == old or new not in vals or \
                    not (lo <= new < med if old < med else med < new < hi):
                return None
            e.v[i] = new
            return [(nr, i, old)]

        return self.anneal("costs", propose, steps)

    # --- bonuses ---------------------------------------------------------------------------
    def fit_bonuses(self, steps, init=True):
        prof = self.R["bonuses"]
        holders = {}
        for c, p in prof.items():
            for n in (p[5] or []):
                holders[(n, ck.COLS.index(c))] = p[4]
        holders.update({(n, ck.COLS.index(c)): v
                        for (n, c), v in self.R.get("bonus_fixed_cells", {}).items()})
        zero_cols = {ck.COLS.index(c) for c, p in prof.items() if p[0] == len(p[5] or [])
                     or c in self.R.get("bonus_fixed_columns", ())}
        sum_targets = dict(self.R.get("largest_sums", [])) | dict(self.R.get("smallest_sums", []))
        idx = [i for i in range(8, 19) if i not in zero_cols]
        tiedb = {b for _, b in self.ties_bonus} | {b for _, b in self.ties_all}
        sample_max = self.R.get("bonus_sample_max", 100)
        common = self.R.get("commonest", (0, 0, 0, []))[3]
        cweights = {}
        vcounts = dict(self.R.get("bonus_value_counts", {}))
        if common:
            top, topcount, total, order = self.R["commonest"]
            vcounts.setdefault(top, topcount)
            cweights = {v: 1.0 for v in order}
            cweights[top] = max(1.0, 40.0 * topcount / max(total, 1))
            for v, n in vcounts.items():
                cweights[v] = max(1.0, 40.0 * n / max(total, 1))
        # the stated commonest values stay ahead of every other value
        floor_count = min(vcounts.values()) if vcounts else None
        served = {(nr, TAGS[t]) for nr in self.free_bonus for t in self.tags.get(nr, "")}

        def bonus_values(nr, i):
            return NICE

        def draw(i, nr, a, b, excl, vals):
            if a == b:
                return a
            if b > sample_max:
                b, excl = sample_max, False
            r = self.rng.random()
            if r < 0.55 and cweights:
                ok = [v for v in cweights if a <= v and (v < b or (v == b and not excl))]
                if ok:
                    return self.rng.choices(ok, [cweights[v] for v in ok])[0]
            return self.log_pick(vals, a, b, excl)

        if init:
            for nr in self.free_bonus:
                for i in range(8, 19):
                    self.E[nr - 1].v[i] = 0
            required = {c for c in holders if c[0] in self.free_bonus}
            only = self.R.get("bonus_only", {})
            required |= {(n, ck.COLS.index(c)) for n, c in only.items()}
            forbidden = {(n, i) for n, c in only.items() for i in idx if i != ck.COLS.index(c)}
            state, bad = self.fit_incidence(self.free_bonus, idx, prof, self.R["bonus_dist"], 1,
                                            required, forbidden, served, 3 * steps, range(8, 19),
                                            cells_in=self.R.get("bonus_cells_in"))
            print(f"   bonus cells chosen, mismatch {bad:.2f}")
            for nr, i in state:
                if nr in self.free_bonus:
                    self.E[nr - 1].v[i] = 1
            for (n, i), v in holders.items():
                if n in self.free_bonus or n in tiedb:
                    self.E[n - 1].v[i] = v
            small = {n for n, _ in self.R.get("smallest_sums", [])}
            for i in idx:
                if ck.COLS[i] not in prof:
                    continue
                fixed_vals = [e.v[i] for e in self.ents if e.v[i] and
                              (e.nr not in self.free_bonus or (e.nr, i) in holders)]
                cells = [nr for nr in self.free_bonus
                         if self.E[nr - 1].v[i] and (nr, i) not in holders]

                def key(nr, i=i):
                    # the columns a name serves take the larger values; the entries stated to
                    # have the smallest sums the smallest
                    return (-(nr in small), (nr, i) in served)

                self.place_column(i, prof[ck.COLS[i]], cells, fixed_vals, bonus_values, key, draw)
        cells = [(nr, i) for nr in self.free_bonus for i in idx
                 if self.E[nr - 1].v[i] and (nr, i) not in holders]
        bycol = {}
        for nr, i in cells:
            bycol.setdefault(i, []).append(nr)

        def side_ok(i, old, new):
            _, _, lo, med, hi, _ = prof[ck.COLS[i]]
            if old in (lo, med, hi) or new <= 0:
                return False
            return (old < med and lo <= new <= med) or (old > med and med <= new < hi)

        sum_meds = self.R.get("sum_medians")
        groups = [([e for e in self.ents if not e.main], sum_meds[0]),
                  ([e for e in self.ents if e.main], sum_meds[1])]
        for a, b, _, sp, sm, _, _ in ck.era_rows(ck.ERA_BONUSES, self.R):
            groups.append(([e for e in self.E[a - 1:b] if not e.main], sp))
            groups.append(([e for e in self.E[a - 1:b] if e.main], sm))
        smallest = dict(self.R.get("smallest_sums", []))
        largest = dict(self.R.get("largest_sums", []))
        small_top = max(smallest.values()) if smallest else None
        large_low = min(largest.values()) if largest else None

        def change(e, i, new):
            old = e.v[i]
            e.v[i] = new
            return [(e.nr, i, old)]

        def trade(e, i, want_larger):
            """e's cell i trades values with another cell of the column (profile kept)."""
            others = [n for n in bycol.get(i, []) if n != e.nr and
                      (self.E[n - 1].v[i] > e.v[i] if want_larger else self.E[n - 1].v[i] < e.v[i])]
            if not others:
                return None
            n2 = self.rng.choice(others)
            e2 = self.E[n2 - 1]
            old, old2 = e.v[i], e2.v[i]
            e.v[i], e2.v[i] = old2, old
            return [(e.nr, i, old), (n2, i, old2)]

        def median_move():
            grp, want = self.rng.choice(groups)
            ents = sorted(grp, key=ck.bonus_sum)
            n = len(ents)
            if not n:
                return None
            med = ck.median([ck.bonus_sum(x) for x in ents])
            diff = want - med
            if abs(diff) < 1e-9:
                return None
            mids = [ents[n // 2]] if n % 2 else [ents[n // 2 - 1], ents[n // 2]]
            e = self.rng.choice(mids)
            if len(mids) == 2:
                diff *= 2
            if e.nr not in self.free_bonus or e.nr in sum_targets:
                return None
            nz = [i for i in idx if e.v[i] and (e.nr, i) not in holders]
            if not nz:
                return None
            i = self.rng.choice(nz)
            new = round(e.v[i] + diff, 3)
            if self.rng.random() < 0.5 or not side_ok(i, e.v[i], new):
                return trade(e, i, diff > 0)
            return change(e, i, new)

        def sum_bound_move():
            """An entry on the wrong side of the stated smallest or largest sums moves back."""
            bad = []
            for nr in self.free_bonus:
                if nr in sum_targets:
                    continue
                s = ck.bonus_sum(self.E[nr - 1])
                if small_top is not None and s <= small_top + 1e-9:
                    bad.append((nr, True))
                if large_low is not None and s >= large_low - 1e-9:
                    bad.append((nr, False))
            if not bad:
                return None
            nr, up = self.rng.choice(bad)
            e = self.E[nr - 1]
            nz = [i for i in idx if e.v[i] and (nr, i) not in holders]
            if not nz:
                return None
            return trade(e, self.rng.choice(nz), up)

        def propose():
            r = self.rng.random()
            if r > 0.9 and sum_meds:
                return median_move()
            if r > 0.82:
                return sum_bound_move()
            if r < 0.1 and sum_targets:
                nr = self.rng.choice(list(sum_targets))
                if nr not in self.free_bonus:
                    return None
                e = self.E[nr - 1]
                nz = [i for i in idx if e.v[i] and (nr, i) not in holders]
                if not nz:
                    return None
                i = self.rng.choice(nz)
                new = round(e.v[i] + sum_targets[nr] - ck.bonus_sum(e), 3)
                if new <= 0 or new > 100:
                    return trade(e, i, new > e.v[i])
                return change(e, i, new)
            nr, i = self.rng.choice(cells)
            e = self.E[nr - 1]
            old = e.v[i]
            if r < 0.2:
                # two columns trade values: the values in use keep their counts
                nr2, j = self.rng.choice(cells)
                e2 = self.E[nr2 - 1]
                if j == i or e2.v[j] == old or not side_ok(i, old, e2.v[j]) or \
                        not side_ok(j, e2.v[j], old):
                    return None
                e.v[i], e2.v[j] = e2.v[j], old
                return [(nr, i, old), (nr2, j, e.v[i])]
            if r < 0.45:
                nr2 = self.rng.choice(bycol[i])
                e2 = self.E[nr2 - 1]
                if nr2 == nr or e2.v[i] == old:
                    return None
                e.v[i], e2.v[i] = e2.v[i], old
                return [(nr, i, old), (nr2, i, e.v[i])]
            _, _, lo, med, hi, _ = prof[ck.COLS[i]]
            if r < 0.6:
                new = round(old + self.rng.choice([-1, 1]) * self.rng.choice([0.001, 0.01, 0.1]), 3)
            elif old < med:
                new = draw(i, nr, lo, med, False, NICE)
            else:
                new = draw(i, nr, med, hi, True, NICE)
            if new == old or not side_ok(i, old, new):
                return None
            return change(e, i, new)

        def soft():
            s = 0.0
            if floor_count:
                allb = Counter(b for e in self.ents for b in e.v[8:] if b)
                for v, n in allb.items():
                    if v in vcounts:
                        s += 0.3 * abs(n - vcounts[v])
                    elif n >= floor_count:
                        s += 0.5 * (n - floor_count + 1)
            for nr in self.free_bonus:
                e = self.E[nr - 1]
                pref = [TAGS[t] for t in self.tags.get(nr, "")]
                if nr not in sum_targets:
                    sm = ck.bonus_sum(e)
                    if small_top is not None and sm <= small_top:
                        s += 0.5 + (small_top - sm)
                    if large_low is not None and sm >= large_low:
                        s += 0.5 + (sm - large_low)
                if not pref:
                    continue
                b = e.v[8:]
                top = max(range(11), key=lambda k: b[k])
                if top + 8 not in pref:
                    s += 0.01
            return s

        return self.anneal("bonuses", propose, steps, soft)


def main():
    args = sys.argv[1:]
    first, last = (int(x) for x in args[0].split("-"))
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 1
    steps = int(args[args.index("--steps") + 1]) if "--steps" in args else 20000
    only = args[args.index("--only") + 1].split(",") if "--only" in args else \
        ["kuiw", "costs", "bonuses"]
    R = next(r for r in ck.RANGES if r["nos"] == (first, last))
    entries = ck.read(TSV)
    names = read_names()
    tags = {}
    for e in entries[first - 1:last]:
        if e.nr in names:
            name, t = names[e.nr]
            e.name = e.name[:3] + name
            tags[e.nr] = t
        if e.nr in R.get("given_names", {}):
            e.name = R["given_names"][e.nr]
        if e.nr in R.get("telling", {}):
            e.name = R["telling"][e.nr][0] or e.name
            e.v[:] = list(R["telling"][e.nr][1])
    rng = random.Random(seed)
    fit = Fitter(entries, R, rng, tags)
    ok = True
    for sec in only:
        for attempt in range(4):
            fit.warm = attempt > 0
            t = time.time()
            score, rep = getattr(fit, "fit_" + sec)(steps, attempt == 0 and "--continue" not in args)
            print(f"   {sec} attempt {attempt + 1}: score {score:.3f}, {time.time() - t:.0f} s")
            if not rep.diffs:
                break
        hard = [t for t, _ in rep.diffs]
        print(f"{sec}: {len(hard)} difference(s), score {score:.3f}")
        for t in hard[:15]:
            print("   ", t)
        ok = ok and not hard
    for e in entries[first - 1:last]:
        for i in range(8, 19):
            e.v[i] = round(e.v[i], 4)
    # other ranges may have been refitted meanwhile: take only this range's rows
    current = ck.read(TSV)
    current[first - 1:last] = entries[first - 1:last]
    write_tsv(current)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
