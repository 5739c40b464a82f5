"""The published profile of the invention catalogue's entries 678-879, for tools/check_inventions.py.

Readings chosen here:
- "From no. N on no entry costs less than X": N is where the floor begins, so the entry just
  before it (nos. 767, 803, 818) still costs less than X.
- The peaks named are the only entries of the range costing 3500 or more.
- The commonest KUIW values are counted exactly; every other value occurs fewer than 8 times.
- The stated examples of bonus values (0.002, 0.085, 3.333, 5.78) each occur in the range.
- No. 729's catalogue text (36 characters with its marks) is kept whole in the data; the game
  stores its first 35.
"""

FIRST, LAST = 678, 879
MAINS = [678, 679, 683, 685, 689, 693, 698, 700, 703, 711, 712, 720, 721, 725, 731, 735, 740, 742,
         749, 750, 755, 758, 762, 763, 764, 771, 773, 774, 777, 783, 784, 786, 793, 796, 805, 807,
         809, 814, 817, 819, 822, 828, 831, 832, 838, 839, 847, 854, 855, 866, 872, 873, 875, 876]
FURTHER = [680, 684, 698, 705, 708, 724, 726, 748, 752, 757, 760, 762, 767, 769, 771, 775, 797,
           800, 838, 856, 857, 879]
CUT_NAME = "   Automatyczna krajalnica do chleb"
ENTRY_879 = [1500, 0, 0, 0, 50, 0, 0, 0, 0.35, 0, 0, 0.3, 0.02, 0, 6, 0, 0, 0, 0]


def kuiw_5(ck):
    def check(rep, allents, ents):
        ks = {e.nr: e.v[0] for e in ents}
        for (a, b), want in (((732, 768), 450), ((769, 805), 1000), ((806, 842), 1236),
                             ((843, 879), 1621)):
            got = ck.median([ks[n] for n in range(a, b + 1) if not allents[n - 1].main])
            rep.eq(f"KUIW {a}-{b} plain median", got, want, 10)
        for start, floor in ((768, 500), (804, 900), (819, 1000)):
            below = [n for n in ks if ks[n] < floor]
            rep.eq(f"678-879 last entry costing less than {floor}", max(below, default=0),
                   start - 1, 1)
        ck.span(rep, "nos. 660-677 cost 300 to 1000", [e.v[0] for e in allents[659:677]], 300, 1000)
        ck.span(rep, "nos. 880-899 cost 1500 to 3000", [e.v[0] for e in allents[879:899]], 1500, 3000)
        rep.eq("678-879 entries costing 3500 or more",
               sorted((n, k) for n, k in ks.items() if k >= 3500),
               [(683, 3500), (685, 5000), (797, 5000), (833, 3500), (873, 5000)])
        near = [ks[n] for n in sorted({n for peak in (683, 685) for n in range(peak - 3, peak + 4)})
                if not allents[n - 1].main]
        ck.span(rep, "plain entries near nos. 683 and 685, 300 to 600", near, 300, 600)
        rep.eq("678-879 cheapest entries", sorted(n for n, k in ks.items() if k == min(ks.values())),
               [752])
        rep.eq("678-879 KUIW of no. 752", ks[752], 200, 10)
        counts = {}
        for k in ks.values():
            counts[k] = counts.get(k, 0) + 1
        want = {1000: 16, 500: 14, 300: 9, 2000: 9, 600: 8, 1500: 8}
        for v, n in want.items():
            rep.eq(f"678-879 entries costing KUIW {v}", counts.get(v, 0), n, 1)
        rep.eq("678-879 other KUIW values held by 8 entries or more",
               sorted(v for v, n in counts.items() if n >= 8 and v not in want), [])
        rep.eq("678-879 KUIW in whole hundreds", sum(1 for k in ks.values() if k % 100 == 0), 111, 1)
        rep.eq("678-879 KUIW in whole tens, not hundreds",
               sum(1 for k in ks.values() if k % 10 == 0 and k % 100), 57, 1)
        rep.eq("678-879 KUIW values with repeated digits present",
               sorted(v for v in (555, 999, 1111, 1222, 1555, 1666, 1777, 1888, 2111, 2222)
                      if v not in counts), [])
    return check


def costs_5(ck):
    def check(rep, allents, ents):
        rep.eq("678-879 entries with further costs",
               [e.nr for e in ents if any(e.costs[1:])], FURTHER)
        rep.eq("678-879 KZLOTO", {e.nr: e.cost("KZLOTO") for e in ents if e.cost("KZLOTO")},
               {762: 10, 797: 1000})
        big = sorted((e.nr, col, e.cost(col)) for e in ents for col in ck.COSTS[2:]
                     if e.cost(col) > 20)
        rep.eq("678-879 further costs above 20 besides the treasury", big,
               [(771, "KPPIW", 42), (797, "KPPIW", 50), (838, "KPR", 40), (856, "KPPIW", 40),
                (879, "KAIP", 50)])
    return check


def bonuses_5(ck):
    def check(rep, allents, ents):
        rep.eq("678-879 negative bonuses", [e.nr for e in ents if any(b < 0 for b in e.bonuses)], [])
        rep.eq("678-879 main entries without BNAUKA",
               [e.nr for e in ents if e.main and not e.cost("BNAUKA")], [703, 855])
        rep.eq("678-879 main entries without BROZWOJ",
               [e.nr for e in ents if e.main and not e.cost("BROZWOJ")], [])
        big = {col: sum(1 for e in ents if e.cost(col) >= 10) for col in ck.BONUSES}
        rep.eq("678-879 bonuses of 10 or more per column", big,
               {"BNAUKA": 18, "BWOJSKO": 11, "BROLNICTWO": 2, "BROZWOJ": 6, "BFILOZOFIA": 3,
                "BRELIGIA": 0, "BKULTURA": 0, "BZLOTO": 0, "BODKRYCIA": 0, "BMEDYCYNA": 18,
                "BEKOLOGIA": 2})
        rep.eq("no. 683 BNAUKA and BFILOZOFIA of 10 or more",
               (allents[682].cost("BNAUKA") >= 10, allents[682].cost("BFILOZOFIA") >= 10),
               (True, True))
        allb = {}
        for e in ents:
            for b in e.bonuses:
                if b:
                    allb[b] = allb.get(b, 0) + 1
        for v, n in ((0.2, 103), (1, 100), (2, 52)):
            rep.eq(f"678-879 bonuses of {v}", allb.get(v, 0), n, 1)
        rep.eq("678-879 stated bonus values present",
               [v for v in (0.002, 0.085, 3.333, 5.78) if not any(ck.same(v, b) for b in allb)], [])
        single = {e.nr: [ck.BONUSES[k] for k in range(11) if e.bonuses[k]] for e in ents
                  if ck.nonzero_bonus_count(e) == 1}
        rep.eq("678-879 entries with a single bonus", single,
               {748: ["BKULTURA"], 754: ["BROZWOJ"]})
    return check


def names_5(ck):
    def check(rep, allents, ents):
        longer = {e.nr: len(e.name) for e in ents if len(e.name) > 35}
        rep.eq("678-879 names longer than 35 characters", longer, {729: 36})
        rep.eq("no. 729 name as stored", allents[728].name[:35], CUT_NAME)
        rep.eq("678-879 names shorter than 7 characters present",
               any(len(e.name) == 6 for e in ents), True)
        mine = {}
        for e in ents:
            mine.setdefault(e.name[:35], []).append(e.nr)
        for e in allents:
            key = e.name[:35]
            if key in mine and e.nr not in mine[key]:
                rep.eq(f"no. {e.nr} name", "equal to no. " + str(mine[key][0]), "a name of its own")
        for n, ns in mine.items():
            if len(ns) > 1:
                rep.eq(f"nos. {ns} names", "equal", "distinct")
        rep.eq("no. 860 double quotes", allents[859].name.count('"'), 2)
        rep.eq("no. 879 values", allents[878].v, ENTRY_879)
    return check


def profile(ck):
    """The range's figures as a dict in the form of check_inventions.R1 and R2 (ck is the
    checker module, for its helper functions)."""
    return dict(
        nos=(FIRST, LAST),
        mains=MAINS,
        name_len=(6, 35), name_exact_len={729: 36},
        name_chars={".": (691, 698, 788, 838), "-": (765, 778, 804, 838, 845, 864),
                    "(": (734,), ")": (734,), "/": (790,), '"': (860,), "5": (845,), "2": (845,)},
        trailing_blank=[691],
        costs={
            "KUIW": (202, 54, 200, 1000, 5000, [685, 797, 873]),
            "KZLOTO": (2, 1, 10, 505, 1000, [797]),
            "KPPIW": (10, 3, 2, 10, 50, [797]),
            "KPR": (1, 1, 40, 40, 40, [838]),
            "KAIP": (8, 0, 1, 2, 50, [879]),
            "KPRZ": (9, 0, 1, 2, 20, [800]),
            "KODKR": (0, 0, 0, 0, 0, []),
            "KFS": (0, 0, 0, 0, 0, []),
        },
        bonuses={
            "BNAUKA": (177, 52, 0.01, 0.4, 50, [685]),
            "BWOJSKO": (132, 39, 0.01, 0.2, 100, [797]),
            "BROLNICTWO": (66, 17, 0.002, 0.1, 32, [785]),
            "BROZWOJ": (198, 54, 0.01, 0.975, 20, [797]),
            "BFILOZOFIA": (115, 34, 0.01, 0.12, 45, [685]),
            "BRELIGIA": (20, 4, 0.02, 0.2, 1, [683, 802]),
            "BKULTURA": (186, 49, 0.02, 0.7, 6, [879]),
            "BZLOTO": (0, 0, 0, 0, 0, []),
            "BODKRYCIA": (9, 4, 0.1, 0.2, 5, [774, 873]),
            "BMEDYCYNA": (134, 40, 0.01, 0.13, 50, [787]),
            "BEKOLOGIA": (15, 4, 0.04, 0.6, 12, [770, 865]),
        },
        stretches=[((678, 731), (210, 430, 800), (376, 670, 5000)),
                   ((732, 805), (200, 600, 5000), (500, 1000, 2000)),
                   ((806, 879), (900, 1500, 3500), (1300, 1890, 5000))],
        kuiw_medians=(900, 1300), kuiw_first_last=(1000, 1500), dearer=(45, 33),
        kuiw_named=[(3500, [683, 833], "peaks"), (5000, [685, 797, 873], "peaks")],
        further_entries=22, further_total=30,
        cost_dist=[180, 14, 8, 0, 0, 0, 0, 0],
        bonus_dist=[2, 6, 17, 35, 53, 51, 28, 10, 0],
        kuiw_only=[n for n in range(FIRST, LAST + 1) if n not in FURTHER],
        four_decimals={},
        sum_medians=(3.76, 9),
        largest_sums=[(797, 166.1), (685, 115), (785, 75.12)],
        smallest_sums=[(754, 0.2), (729, 0.5), (772, 0.502)],
        commonest=(0.1, 214, 1052, [0.1, 0.2, 1, 2]),
        telling={
            678: (" * Stal nierdzewna",
                  [1000, 0, 0, 0, 0, 0, 0, 0, 0.1, 0.1, 0.1, 1.2, 0, 0, 0.33, 0, 0, 0.18, 0.7]),
            685: (" * Teoria kwantowa",
                  [5000, 0, 0, 0, 0, 0, 0, 0, 50, 3, 0, 15, 45, 0, 1, 0, 0, 1, 0]),
            729: (CUT_NAME + "a",
                  [300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1, 0.1, 0, 0, 0.3, 0, 0, 0, 0]),
            731: (" * Telewizja kolorowa",
                  [500, 0, 0, 0, 0, 0, 0, 0, 0.1, 0, 0, 1.2, 0.2, 0, 1.3, 0, 0, 0, 0]),
            797: ("   Bomba atomowa",
                  [5000, 1000, 50, 0, 0, 0, 0, 0, 33, 100, 0, 20, 10, 0, 3, 0, 0, 0.1, 0]),
            805: (" * Opona radialna",
                  [1010, 0, 0, 0, 0, 0, 0, 0, 0.1, 0.2, 0.08, 0.2, 0, 0, 0.2, 0, 0, 0.1, 0]),
            876: (" * Sztuczna sieć neuronowa",
                  [1890, 0, 0, 0, 0, 0, 0, 0, 2.3, 0, 0, 2, 5, 0, 0.2, 0, 0, 0, 0]),
        },
        extra_kuiw=[kuiw_5(ck)], extra_costs=[costs_5(ck)],
        extra_bonuses=[bonuses_5(ck)], extra_names=[names_5(ck)],
    )
