#!/usr/bin/env python3
"""Fits the values of the invention catalogue's entries 483-677, constructively.

The range's KUIW figures pin down nearly the whole multiset of its values (the commonest
values, the whole tens and hundreds, the medians of each kind and stretch), so the KUIW step
lays out that multiset by hand, per stretch and kind, and only searches where each value
goes, by swaps that keep every multiset figure. The further costs are few and listed; they
are placed directly. The bonuses: the large ones are placed by hand on the inventions that
serve their field, the non-zero cells are chosen to give every column and per-entry count,
and a search over the small values (and swaps between cells) then meets the medians, the
commonest values and the bonus sums; tools/fit_inventions.py's search is the fallback.
Each step starts from the seed, so a whole run reproduces the committed data.

Usage: tools/fit_range_4.py [--seed N] [--steps N] [--only kuiw,costs,bonuses]
Then run tools/make_inventions.py to regenerate the table.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_inventions as ck  # noqa: E402
import fit_inventions as fi  # noqa: E402

FIRST, LAST = 483, 677

# KUIW values left to place, per stretch and kind (the given entries hold the rest)
KUIW_SETS = {
    ("s1", True): [490, 520, 600, 600, 666, 700, 720, 750, 777, 800, 800, 900, 1000, 1000, 1000,
                   1000, 1100, 1111, 1200],
    ("s2", True): [400, 444, 500, 600, 600, 650, 700, 700, 750, 800, 800, 800, 850, 900, 900, 900,
                   950] + [1000] * 8 + [1200, 1300, 1400, 1500, 1600],
    ("s1", False): [250, 300, 300, 300, 333, 350, 360, 375, 380, 400, 400, 400, 410, 420, 425, 430,
                    440, 450, 450, 300] + [500] * 7 + [520, 525, 550, 600, 600, 600, 600, 650, 720,
                                                       750, 800, 880],
    ("s2", False): [300] * 6 + [400] * 7 +
                   [250, 265, 270, 275, 280, 295, 315, 320, 325, 335, 340, 345, 350, 350, 360, 365,
                    375, 385, 385, 390, 395, 410, 415, 425, 420, 425, 430, 435, 260, 280, 350, 370] +
                   [440, 455] + [500] * 7 + [600] * 10 + [800] * 4 +
                   [465, 470, 475, 535, 490, 520, 550, 575, 580, 625, 650, 650, 680, 730, 690, 725,
                    750, 750, 900, 550, 545, 470, 525],
}
# placed by name: the two great discoveries among the plain entries
KUIW_PINNED = {598: 1000, 606: 1000}
# a light pull: trifles cheap, great plain steps dear
KUIW_CHEAP = (573, 603, 630, 612, 629)
KUIW_DEAR = (674, 527, 519, 522, 580, 584)

# Further costs, column letters: Z KZLOTO, P KPPIW, A KAIP, R KPRZ. The cells of each entry,
# chosen by what the invention is; values pinned by the description are given, the others
# come from COST_VALUES, the larger ones to the entries listed first.
COST_CELLS = {
    484: "R", 485: "ZPR", 487: "PR", 488: "A", 490: "R", 493: "R", 494: "AR", 495: "R", 496: "P",
    502: "P", 506: "P", 510: "AR", 512: "PR", 515: "R", 517: "AR", 518: "A", 521: "R", 522: "A",
    525: "P", 526: "PAR", 527: "AR", 530: "R", 531: "A", 532: "P", 533: "R", 535: "RA", 536: "R",
    537: "PR", 541: "AR", 543: "R", 544: "R", 546: "A", 547: "R", 548: "R", 554: "R", 556: "PR",
    561: "R", 562: "P", 591: "A", 610: "PR", 613: "R", 615: "AR", 616: "R", 619: "A", 627: "RA",
    644: "AR",
}
COST_PINNED = {(485, "Z"): 20, (485, "P"): 40, (485, "R"): 25, (556, "P"): 40, (556, "R"): 35,
               (506, "P"): 45, (502, "P"): 40, (554, "R"): 33, (547, "R"): 25, (496, "P"): 20,
               (591, "A"): 10}
COST_VALUES = {
    "P": (12, 10, 8, 6, 5, 4, 2, 2),
    "A": (6, 5, 4, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1),
    "R": (18, 15, 15, 12, 12, 10, 10, 10, 8, 8, 7, 6, 6, 5, 5, 4, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1,
          1, 1),
}
# who gets the larger values first
COST_ORDER = {
    "P": (532, 562, 525, 537, 487, 512, 526, 610),
    "A": (615, 488, 526, 541, 494, 527, 510, 517, 535, 546, 518, 522, 531, 619, 627, 644),
    "R": (556, 537, 543, 493, 533, 544, 490, 536, 561, 526, 515, 484, 527, 610, 613, 541, 512,
          487, 494, 510, 517, 535, 521, 530, 548, 495, 615, 616, 627, 644),
}
LETTER = {"Z": "KZLOTO", "P": "KPPIW", "A": "KAIP", "R": "KPRZ"}

# Bonuses set whole: the nine-bonus entries, the entries with the stated bonus sums and the
# single-bonus entries (tag letters as in data/invention_names.tsv).
BONUS_WHOLE = {
    502: dict(n=1, w=1.5, r=0.1, g=2.5, f=0.3, c=0.1, k=4, m=0.3, e=0.2),
    527: dict(n=0.5, w=0.2, r=0.2, g=3.5, f=0.1, c=0.05, k=0.3, m=0.1, e=4.2),
    547: dict(n=2, w=2.9, r=1.5, g=10, k=2.54, m=1),
    532: dict(w=19),
    557: dict(w=3),
    603: dict(g=0.1, k=0.05),
    573: dict(g=0.002, k=0.2),
}
# The large bonuses (3 and more), each on an invention that serves its field.
BONUS_LARGE = {
    "w": {638: 10, 596: 9, 525: 8.5, 506: 7.6, 577: 7, 562: 6, 576: 6.5, 496: 4.5, 660: 4,
          653: 3, 652: 3},
    "m": {536: 11.1, 593: 11, 607: 10, 561: 10, 519: 8, 611: 7, 581: 6, 531: 5, 550: 3, 585: 4,
          592: 4, 586: 3, 627: 3.5, 644: 4, 663: 4.5},
    "r": {572: 10, 655: 10, 574: 4.5, 504: 4.3},
    "n": {580: 10, 598: 10, 584: 10, 484: 8, 538: 7, 656: 7, 606: 6, 579: 4, 589: 3, 513: 3,
          658: 3.5, 654: 3, 664: 3},
    "g": {523: 9, 516: 7, 568: 6.7, 537: 6.5, 500: 6, 521: 5.5, 554: 5, 676: 6.2, 511: 4, 566: 4},
    "e": {524: 6.1, 497: 4, 528: 3},
    "o": {624: 7, 639: 4},
    "k": {526: 3.5, 490: 3, 503: 3.2, 615: 3.4},
}


def stretch(nr):
    return "s1" if nr <= 545 else "s2"


def fit_kuiw(fit, rng, steps):
    R = fit.R
    pinned = dict(KUIW_PINNED)
    pinned.update({n: lo for n, (lo, hi) in R["kuiw_bounds"].items() if lo == hi})
    groups = {}
    for e in fit.ents:
        if e.nr in fit.fixed_all:
            continue
        if e.nr in pinned:
            e.v[0] = pinned[e.nr]
            continue
        groups.setdefault((stretch(e.nr), e.main), []).append(e.nr)
    for key, nrs in groups.items():
        vals = list(KUIW_SETS[key])
        assert len(vals) == len(nrs), (key, len(vals), len(nrs))
        rng.shuffle(vals)
        for nr, v in zip(nrs, vals):
            fit.E[nr - 1].v[0] = v
    keys = list(groups)

    def propose():
        g = groups[rng.choice(keys)]
        a, b = rng.sample(g, 2)
        ea, eb = fit.E[a - 1], fit.E[b - 1]
        if ea.v[0] == eb.v[0]:
            return None
        ea.v[0], eb.v[0] = eb.v[0], ea.v[0]
        return [(a, 0, eb.v[0]), (b, 0, ea.v[0])]

    def soft():
        return 0.0002 * (sum(fit.E[n - 1].v[0] for n in KUIW_CHEAP) -
                         sum(fit.E[n - 1].v[0] for n in KUIW_DEAR))

    return fit.anneal("kuiw", propose, steps, soft, t0=1.0)


def fit_costs(fit, rng, steps):
    for e in fit.ents:
        if e.nr not in fit.fixed_all:
            e.v[1:8] = [0] * 7
    for col, order in COST_ORDER.items():
        cells = [n for n in order if (n, col) not in COST_PINNED]
        assert sorted(cells) == sorted(n for n, c in COST_CELLS.items()
                                       if col in c and (n, col) not in COST_PINNED), col
        assert len(cells) == len(COST_VALUES[col]), (col, len(cells))
        for n, v in zip(cells, COST_VALUES[col]):
            fit.E[n - 1].v[ck.COLS.index(LETTER[col])] = v
    for (n, col), v in COST_PINNED.items():
        fit.E[n - 1].v[ck.COLS.index(LETTER[col])] = v
    return fit.score("costs")


def place_bonus_cells(fit, rng):
    """Chooses which bonus cells of the free entries are non-zero, so that the count of every
    column (and of its main entries) and the count of non-zero columns per entry come out as
    stated: entries by falling degree, each taking its required cells, then the columns its
    name serves, then the columns with the most left to place. Returns the shortfall."""
    R = fit.R
    prof = R["bonuses"]
    idx = [i for i in range(8, 19) if prof[ck.COLS[i]][0]]
    fixed = {(n, ck.COLS.index(c)): v for (n, c), v in R["bonus_fixed_cells"].items()}
    free = [e for e in fit.ents if e.nr in fit.free_bonus]
    need = {}
    for main in (True, False):
        for i in idx:
            cnt, mains = prof[ck.COLS[i]][:2]
            want = mains if main else cnt - mains
            have = sum(1 for e in fit.ents if e.main == main and e.nr not in fit.free_bonus and e.v[i])
            need[(main, i)] = want - have
    dist = list(R["bonus_dist"])
    for e in fit.ents:
        if e.nr not in fit.free_bonus:
            dist[ck.nonzero_bonus_count(e) - 1] -= 1
    degrees = [k + 1 for k, c in enumerate(dist) for _ in range(c)]
    # split the degrees between main and plain entries to match the cells each kind needs
    mains = [e for e in free if e.main]
    main_cells = sum(v for (m, _), v in need.items() if m)
    best = None
    for _ in range(2000):
        rng.shuffle(degrees)
        d = degrees[:len(mains)]
        gap = abs(sum(d) - main_cells)
        if best is None or gap < best[0]:
            best = (gap, list(degrees))
        if gap == 0:
            break
    degrees = best[1]
    req = {}
    for (n, i) in fixed:
        req.setdefault(n, set()).add(i)
    for n, c in R.get("bonus_only", {}).items():
        req.setdefault(n, set()).add(ck.COLS.index(c))
    for group, ds in ((mains, degrees[:len(mains)]), ([e for e in free if not e.main],
                                                      degrees[len(mains):])):
        # entries with many required cells get the larger degrees
        order = sorted(group, key=lambda e: (-len(req.get(e.nr, ())), rng.random()))
        ds = sorted(ds, reverse=True)
        pairs = list(zip(order, ds))
        pairs = [(e, max(d, len(req.get(e.nr, ())))) for e, d in pairs]
        pairs.sort(key=lambda p: -p[1])
        for e, d in pairs:
            e.v[8:] = [0.0] * 11
            chosen = set(req.get(e.nr, ()))
            tags = [fi.TAGS[t] for t in fit.tags.get(e.nr, "") if fi.TAGS[t] in idx]
            for i in tags:
                if len(chosen) < d and need[(e.main, i)] > 0 and i not in chosen:
                    chosen.add(i)
            rest = sorted((i for i in idx if i not in chosen),
                          key=lambda i: (-need[(e.main, i)], rng.random()))
            for i in rest:
                if len(chosen) >= d:
                    break
                chosen.add(i)
            for i in chosen:
                need[(e.main, i)] -= 1
                e.v[i] = fixed.get((e.nr, i), rng.choice(fi.PALETTE[:8]))
    return sum(abs(v) for v in need.values())


# Values the search may give a free bonus cell (below 3: the larger ones are placed above).
BONUS_PALETTE = [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1, 0.11, 0.12, 0.15, 0.2, 0.25,
                 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.67, 0.7, 0.8, 0.9, 1, 1.2, 1.5, 1.8, 2,
                 2.5, 0.105, 0.015, 0.025, 0.045, 0.075, 0.125, 0.134, 1.699, 0.002, 0.135, 0.035]


def three_decimals(v):
    return abs(round(v, 2) - v) > 1e-9


def value_objective(fit, detail=None):
    """The bonus figures that the values (not the cells) decide, as one weighted number;
    `detail`, a list, collects the parts that miss."""
    R = fit.R
    ents = fit.ents
    s = 0.0
    allv = []
    for col, (cnt, mains, lo, med, hi, holders) in R["bonuses"].items():
        if not cnt:
            continue
        i = ck.COLS.index(col)
        xs = [e.v[i] for e in ents if e.v[i]]
        allv += xs
        s += abs(min(xs) - lo) / max(lo, 0.01) + (min(xs) != lo)
        m = ck.median(xs)
        s += 3 * abs(m - med) / max(med, 0.01) + 3 * (not ck.same(m, med))
    c = {}
    for v in allv:
        c[v] = c.get(v, 0) + 1
    for v, n in ((0.1, 270), (0.2, 77), (1, 56), (2, 34), (0.3, 30)):
        s += abs(c.get(v, 0) - n)
    s += sum(n - 29 for v, n in c.items() if v not in (0.1, 0.2, 1, 2, 0.3) and n >= 30)
    s += abs(sum(1 for v in allv if v < 1) - 707)
    three = [v for v in allv if three_decimals(v)]
    s += abs(len(three) - 17)
    s += sum(1 for v in (0.002, 0.134, 1.699) if not any(ck.same(v, x) for x in three))
    groups = [([e for e in ents if not e.main], R["sum_medians"][0]),
              ([e for e in ents if e.main], R["sum_medians"][1]),
              ([e for e in fit.E[545:677] if not e.main], 2.42),
              ([e for e in fit.E[545:677] if e.main], 3.66)]
    for grp, want in groups:
        m = ck.median([ck.bonus_sum(e) for e in grp])
        s += 3 * abs(m - want) + 3 * (not ck.same(m, want))
    top = {n for n, _ in R["largest_sums"]}
    low = {n for n, _ in R["smallest_sums"]}
    for e in ents:
        b = ck.bonus_sum(e)
        if e.nr not in top and b >= 19:
            s += 1 + b - 19
        if e.nr not in low and b <= 0.202:
            s += 1 + 0.202 - b
    return s


def fit_values(fit, rng, steps):
    R = fit.R
    prof = R["bonuses"]
    fixed = {(n, ck.COLS.index(c)) for (n, c) in R["bonus_fixed_cells"]}
    cells = [(e.nr, i) for e in fit.ents if e.nr in fit.free_bonus for i in range(8, 19)
             if e.v[i] and (e.nr, i) not in fixed]
    allowed = {}
    for i in range(8, 19):
        cnt, _, lo, med, hi, _ = prof[ck.COLS[i]]
        allowed[i] = [v for v in BONUS_PALETTE if lo <= v < min(hi, 3)]
    for nr, i in cells:
        fit.E[nr - 1].v[i] = rng.choice(allowed[i][:12] + [0.1] * 6)
    tags = {nr: {fi.TAGS[t] for t in fit.tags.get(nr, "")} for nr in fit.free_bonus}

    def soft():
        # the larger values of each entry go to the columns its name serves
        t = 0.0
        for e in fit.ents:
            pref = tags.get(e.nr)
            if pref:
                top = max(range(8, 19), key=lambda k: e.v[k])
                if top not in pref:
                    t += 0.08
        return t

    cur = value_objective(fit) + soft()
    best, best_v = cur, {c: fit.E[c[0] - 1].v[c[1]] for c in cells}
    for k in range(steps):
        t = 1.0 * (0.002 / 1.0) ** (k / steps)
        r = rng.random()
        if r < 0.5:
            nr, i = rng.choice(cells)
            old = [(nr, i, fit.E[nr - 1].v[i])]
            fit.E[nr - 1].v[i] = rng.choice(allowed[i])
        else:
            (a, i), (b, j) = rng.sample(cells, 2)
            va, vb = fit.E[a - 1].v[i], fit.E[b - 1].v[j]
            if va == vb or vb not in allowed[i] or va not in allowed[j]:
                continue
            old = [(a, i, va), (b, j, vb)]
            fit.E[a - 1].v[i], fit.E[b - 1].v[j] = vb, va
        new = value_objective(fit) + soft()
        if new <= cur or rng.random() < pow(2.718281828, (cur - new) / t):
            cur = new
            if cur < best:
                best, best_v = cur, {c: fit.E[c[0] - 1].v[c[1]] for c in cells}
        else:
            for nr, i, v in old:
                fit.E[nr - 1].v[i] = v
        if k % 5000 == 0:
            print(f"   step {k}: {cur:.3f} (best {best:.3f})", flush=True)
    for (nr, i), v in best_v.items():
        fit.E[nr - 1].v[i] = v
    rep = ck.Report()
    ck.check_bonuses(rep, fit.E, fit.R)
    for t, _ in rep.diffs[:30]:
        print("   left:", t, flush=True)
    return best


def fit_bonuses(fit, rng, steps):
    for n, cells in BONUS_WHOLE.items():
        e = fit.E[n - 1]
        e.v[8:] = [0.0] * 11
        for t, v in cells.items():
            e.v[fi.TAGS[t]] = v
    for attempt in range(200):
        short = place_bonus_cells(fit, rng)
        rep = ck.Report()
        ck.check_bonuses(rep, fit.E, fit.R)
        bad = [t for t, _ in rep.diffs if "non-zero" in t or "most frequent" in t or "tied" in t
               or "single" in t or "nine" in t or "without BROZWOJ" in t]
        if not bad and short == 0:
            break
    print(f"   bonus cells placed after {attempt + 1} tries: {bad}, shortfall {short}", flush=True)
    fit_values(fit, rng, steps * 5)
    score, rep = fit.score("bonuses")
    if rep.diffs:
        score, rep = fit.fit_bonuses(steps, False)
    return score, rep


def steer(R):
    """The bonus placement above, handed to the general search as fixed cells."""
    cells = dict(R.get("bonus_fixed_cells", {}))
    for t, placed in BONUS_LARGE.items():
        for n, v in placed.items():
            cells[(n, ck.COLS[fi.TAGS[t]])] = v
    R["bonus_fixed_cells"] = cells
    R["fixed_bonuses"] = sorted(BONUS_WHOLE)
    R["bonus_only"] = {n: ck.COLS[fi.TAGS[next(iter(c))]] for n, c in BONUS_WHOLE.items()
                       if len(c) == 1}


def main():
    args = sys.argv[1:]
    seed = int(args[args.index("--seed") + 1]) if "--seed" in args else 4
    steps = int(args[args.index("--steps") + 1]) if "--steps" in args else 20000
    only = args[args.index("--only") + 1].split(",") if "--only" in args else \
        ["kuiw", "costs", "bonuses"]
    R = next(r for r in ck.RANGES if r["nos"] == (FIRST, LAST))
    entries = ck.read(fi.TSV)
    names = fi.read_names()
    tags = {}
    for e in entries[FIRST - 1:LAST]:
        if e.nr in names:
            name, t = names[e.nr]
            e.name = e.name[:3] + name
            tags[e.nr] = t
        if e.nr in R.get("given_names", {}):
            e.name = R["given_names"][e.nr]
        if e.nr in R.get("telling", {}):
            e.name = R["telling"][e.nr][0]
            e.v[:] = list(R["telling"][e.nr][1])
    rng = random.Random(seed)
    steer(R)
    fit = fi.Fitter(entries, R, rng, tags)
    ok = True
    for sec in only:
        rng.seed(seed)  # each step from the seed, so that any step can be rerun alone
        score, rep = globals()["fit_" + sec](fit, rng, steps)
        hard = [t for t, _ in rep.diffs]
        print(f"{sec}: {len(hard)} difference(s), score {score:.3f}")
        for t in hard[:20]:
            print("   ", t)
        ok = ok and not hard
    for e in entries[FIRST - 1:LAST]:
        for i in range(8, 19):
            e.v[i] = round(e.v[i], 4)
    current = ck.read(fi.TSV)
    current[FIRST - 1:LAST] = entries[FIRST - 1:LAST]
    fi.write_tsv(current)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
