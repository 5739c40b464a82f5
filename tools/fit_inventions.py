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
import os
import random
import sys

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
        for nr in (self.free_cost if init else []):
            e = self.E[nr - 1]
            lo, hi = self.stretch_bounds(nr, e.main)
            e.v[0] = int(min(hi, max(lo, round(target[nr] * self.rng.uniform(0.8, 1.2)))))
        round_to = self.R.get("kuiw_round", 1)

        def propose():
            nr = self.rng.choice(self.free_cost)
            e = self.E[nr - 1]
            old = e.v[0]
            lo, hi = self.stretch_bounds(nr, e.main)
            r = self.rng.random()
            if r < 0.15:
                new = self.rng.choice([lo, hi])
            elif r < 0.35:
                near = [x.v[0] for x in self.E[max(0, nr - 4):nr + 3] if x.nr != nr]
                new = self.rng.choice(near)
            elif r < 0.5:
                new = old + self.rng.choice([-1, 1]) * round_to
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
                      steps, family, forced_zero_entries=(), need_any=None):
        """Chooses the non-zero cells of columns idx over entries nrs (the others stay as they
        are): column counts and their main counts from prof, the per-entry count distribution
        from dist. Returns a set of (nr, i)."""
        ents = self.ents
        on = {(e.nr, i) for e in ents for i in idx if e.v[i] != 0}
        free = [(nr, i) for nr in nrs for i in idx
                if (nr, i) not in required and (nr, i) not in forbidden
                and nr not in forced_zero_entries]
        on = {c for c in on if c not in free} | {c for c in required}
        main = {e.nr: e.main for e in ents}
        col_target = {i: prof[ck.COLS[i]][:2] for i in idx}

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
        on = {c for c in on if c[0] not in {b for _, b in ties}}

        def obj(state, hard_only=False):
            if ties:
                state = state | {(b, i) for a, b in ties for (n, i) in state if n == a}
            s = 0.0
            for i in idx:
                cnt = sum(1 for (n, j) in state if j == i)
                mc = sum(1 for (n, j) in state if j == i and main[n])
                s += abs(cnt - col_target[i][0]) + abs(mc - col_target[i][1])
            per = dict(base)
            for n, _ in state:
                per[n] += 1
            got = [0] * len(dist)
            for n, k in per.items():
                if 1 <= k - dist_offset + 1 <= len(dist):
                    got[k - dist_offset] += 1
                else:
                    s += 5
            s += sum(abs(a - b) for a, b in zip(got, dist))
            if prefer and not hard_only:
                s += 0.01 * sum(1 for c in free if c not in state and c in prefer)
            if family[0] == 8:
                for a, b, _, _, _, _, top3 in ck.era_rows(ck.ERA_BONUSES, self.R):
                    cnt = {}
                    for n, j in state:
                        if a <= n <= b:
                            cnt[j] = cnt.get(j, 0) + 1
                    for n in range(a, b + 1):
                        for j in family:
                            if j not in idx and self.E[n - 1].v[j]:
                                cnt[j] = cnt.get(j, 0) + 1
                    order = sorted(cnt, key=lambda j: (-cnt[j], ck.COLS[j]))
                    if [ck.COLS[j] for j in order[:3]] != top3:
                        s += 1
                    elif len(order) > 3 and cnt[order[3]] == cnt[order[2]]:
                        s += 1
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
        for k in range(steps):
            if obj(best_state, True) == 0 and k % 1000 == 0 and k > steps // 2:
                break
            if k % (steps // 4) == 0:
                state, cur = set(best_state), best  # restart warm from the best
            t = 1.5 * (0.01 / 1.5) ** ((k % (steps // 4)) / (steps // 4))
            c = self.rng.choice(free)
            d = self.rng.choice(free)
            new_state = set(state)
            r = self.rng.random()
            if r < 0.4:
                new_state ^= {c}
            else:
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
            state, bad = self.fit_incidence(nrs, idx, prof, self.R["cost_dist"], 1, required_cells,
                                            forbidden, set(), 3 * steps, range(0, 8),
                                            need_any={n: [i for i in idx if prof[ck.COLS[i]][4] >= big_lo
                                                          and ck.COLS[i] in self.R.get("cost_big_cols", ck.COSTS)]
                                                      for n in big_nrs if n in self.free_cost})
            print(f"   cost cells chosen, mismatch {bad:.2f}")
            for nr, i in state:
                if nr in self.free_cost:
                    self.E[nr - 1].v[i] = 1
            for (nr, i), v in required.items():
                self.E[nr - 1].v[i] = v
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

        value_sets = self.R.get("cost_value_sets", {})

        def sample(col, nr):
            _, _, lo, med, hi, _ = prof[col]
            for a, b, vals in value_sets.get(col, []):
                if a <= nr <= b:
                    return self.rng.choice(vals)
            if nr in big_nrs and hi >= big_lo and self.rng.random() < 0.3:
                return self.rng.randint(big_lo, min(hi, big_hi))
            hi = min(hi, small_max)
            r = self.rng.random()
            if r < 0.2 and hi >= 20:
                return self.rng.randint(20, min(hi - 1, 60))
            if r < 0.45:
                return self.rng.choice([lo, lo + 1 if lo + 1 <= hi else lo])
            if r < 0.7:
                return max(lo, min(hi, int(round(med))))
            return self.rng.randint(lo, max(lo, int(min(hi, med * 3 + 1))))

        def propose():
            nr, i = self.rng.choice(cells)
            e = self.E[nr - 1]
            old = e.v[i]
            if self.rng.random() < 0.2:
                nr2, i2 = self.rng.choice(cells)
                if i2 != i:
                    return None
                e2 = self.E[nr2 - 1]
                if (old > small_max and nr2 not in big_nrs) or \
                        (e2.v[i] > small_max and nr not in big_nrs):
                    return None
                e.v[i], e2.v[i] = e2.v[i], old
                return [(nr, i, old), (nr2, i, e.v[i])]
            new = sample(ck.COLS[i], nr)
            if new == old:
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
        if init:
            for nr in self.free_bonus:
                for i in range(8, 19):
                    self.E[nr - 1].v[i] = 0
            required = {c for c in holders if c[0] in self.free_bonus}
            only = self.R.get("bonus_only", {})
            required |= {(n, ck.COLS.index(c)) for n, c in only.items()}
            forbidden = {(n, i) for n, c in only.items() for i in idx if i != ck.COLS.index(c)}
            prefer = {(nr, TAGS[t]) for nr in self.free_bonus for t in self.tags.get(nr, "")}
            state, bad = self.fit_incidence(self.free_bonus, idx, prof, self.R["bonus_dist"], 1,
                                            required, forbidden, prefer, 3 * steps, range(8, 19))
            print(f"   bonus cells chosen, mismatch {bad:.2f}")
            for nr, i in state:
                if nr in self.free_bonus:
                    self.E[nr - 1].v[i] = self.rng.choice(PALETTE[:8])
            for (n, i), v in holders.items():
                if n in self.free_bonus or n in tiedb:
                    self.E[n - 1].v[i] = v
        cells = [(nr, i) for nr in self.free_bonus for i in idx
                 if self.E[nr - 1].v[i] and (nr, i) not in holders]
        bycol = {}
        for nr, i in cells:
            bycol.setdefault(i, []).append(nr)

        common = self.R.get("commonest", (0, 0, 0, []))[3]

        def sample(i):
            _, _, lo, med, hi, _ = prof[ck.COLS[i]]
            r = self.rng.random()
            if r < 0.15 and common:
                v = self.rng.choice(common)
            elif r < 0.5:
                v = self.rng.choice(PALETTE)
            elif r < 0.7:
                v = med
            elif r < 0.75:
                v = lo
            else:
                v = round(math.exp(self.rng.uniform(math.log(lo), math.log(hi))), 3)
                if v > 0.1:
                    v = round(v, 2)
                if v > 1:
                    v = round(v, 1)
            return min(max(v, lo), hi, self.R.get("bonus_sample_max", 100))

        sum_meds = self.R.get("sum_medians")
        groups = [([e for e in self.ents if not e.main], sum_meds[0]),
                  ([e for e in self.ents if e.main], sum_meds[1])]
        for a, b, _, sp, sm, _, _ in ck.era_rows(ck.ERA_BONUSES, self.R):
            groups.append(([e for e in self.E[a - 1:b] if not e.main], sp))
            groups.append(([e for e in self.E[a - 1:b] if e.main], sm))

        def median_move():
            grp, want = self.rng.choice(groups)
            ents = sorted(grp, key=ck.bonus_sum)
            n = len(ents)
            med = ck.median([ck.bonus_sum(e) for e in ents])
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
            if new <= 0:
                return None
            old = e.v[i]
            e.v[i] = new
            return [(e.nr, i, old)]

        def propose():
            r = self.rng.random()
            if r > 0.93 and sum_meds:
                return median_move()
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
                    return None
                old = e.v[i]
                e.v[i] = new
                return [(nr, i, old)]
            nr, i = self.rng.choice(cells)
            e = self.E[nr - 1]
            old = e.v[i]
            if r < 0.3:
                nr2 = self.rng.choice(bycol[i])
                e2 = self.E[nr2 - 1]
                e.v[i], e2.v[i] = e2.v[i], old
                return [(nr, i, old), (nr2, i, e.v[i])]
            if r < 0.45:
                new = round(old + self.rng.choice([-1, 1]) * self.rng.choice([0.001, 0.01, 0.1]), 3)
                if new <= 0:
                    return None
            else:
                new = sample(i)
            if new == old:
                return None
            e.v[i] = new
            return [(nr, i, old)]

        def soft():
            s = 0.0
            for nr in self.free_bonus:
                e = self.E[nr - 1]
                pref = [TAGS[t] for t in self.tags.get(nr, "")]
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
            score, rep = getattr(fit, "fit_" + sec)(steps, attempt == 0 and "--continue" not in args)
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
