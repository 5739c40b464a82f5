"""The published profile of the invention catalogue's entries 880-1067, for tools/check_inventions.py.

Readings chosen here:
- A KUIW floor "from no. N on" starts exactly at N: entry N - 1 lies below it.
- The medians of the stretches of forty entries are taken over all their entries, main and plain;
  the last stretch ends at no. 1066.
- "Uneven" KUIW values are those that are not multiples of 10.
- Names are compared for equality behind their marks, blanks at the ends and letter case ignored.
"""

FIRST, LAST = 880, 1067
CUT = 35

MAINS = [880, 884, 887, 889, 890, 891, 892, 898, 901, 903, 912, 914, 916, 917, 921, 927, 928, 929,
         930, 940, 942, 943, 944, 946, 948, 949, 953, 954, 955, 956, 957, 958, 959, 960, 961, 962,
         964, 965, 972, 973, 975, 977, 978, 985, 986, 990, 991, 992, 999, 1000, 1004, 1006, 1008,
         1010, 1013, 1019, 1023, 1024, 1026, 1027, 1029, 1030, 1032, 1039, 1047, 1048, 1055, 1058,
         1065, 1067]

# The twelve entries with a cost besides KUIW: KUIW KZLOTO KPPIW KPR KAIP KPRZ KODKR KFS
COST_ROWS = {
    913: [1800, 0, 40, 0, 0, 0, 0, 0],
    914: [2100, 0, 30, 0, 0, 0, 0, 0],
    919: [2000, 0, 0, 0, 20, 20, 0, 0],
    929: [2000, 0, 45, 0, 0, 0, 0, 0],
    942: [2040, 0, 0, 0, 0, 40, 0, 0],
    950: [5000, 9999, 50, 0, 0, 0, 0, 0],
    983: [900, 0, 0, 0, 1, 10, 0, 0],
    1002: [2780, 0, 0, 0, 0, 10, 0, 0],
    1024: [4000, 0, 40, 0, 0, 0, 0, 0],
    1063: [2400, 0, 0, 0, 0, 30, 0, 0],
    1065: [5000, 9999, 40, 0, 0, 0, 0, 0],
    1067: [9999, 9999, 50, 50, 50, 50, 50, 50],
}

# Full text lengths (marks included) of the names that fill the field or are cut to it.
FULL_LENGTHS = {918: 36, 942: 36, 945: 37, 1013: 36,
                883: 35, 885: 35, 903: 35, 909: 35, 928: 35, 989: 35, 1014: 35}

# Entries whose names hold an abbreviation's full stop or a short form in parentheses.
DOTTED = (1003, 1015, 1021)
DOT_NO_BLANK = (1015, 1021)
PARENS = (892, 958, 964, 973, 996, 1034)


def stored(e):
    return e.name[:CUT]


def kuiw_6(ck):
    def check(rep, allents, ents):
        ks = {e.nr: e.v[0] for e in ents}
        # stretches of forty entries, over all their entries
        for (a, b), want in (((880, 919), 1844), ((920, 959), 2000), ((960, 999), 2265),
                             ((1000, 1039), 2500), ((1040, 1066), 2444)):
            rep.eq(f"KUIW {a}-{b} median", ck.median([ks[n] for n in range(a, b + 1)]), want, 10)
        for floor_from, floor in ((906, 900), (984, 1800), (1036, 2000), (1056, 2200)):
            low = min(ks[n] for n in range(floor_from, LAST + 1))
            rep.eq(f"KUIW from no. {floor_from} on at least {floor}", low >= floor, True)
            rep.eq(f"KUIW of no. {floor_from - 1} below {floor}", ks[floor_from - 1] < floor, True)
        rep.eq("entries costing less than 1500", sorted(n for n, k in ks.items() if k < 1500),
               [905, 983])
        rep.eq("entries costing less than 900", sorted(n for n, k in ks.items() if k < 900), [905])
        rep.eq("neighbours of no. 905", (ks[904], ks[906]), (1500, 2100))
        rep.eq("entries costing 5000", sorted(n for n, k in ks.items() if k == 5000),
               [950, 991, 1030, 1065])
        rep.eq("entries costing more than 5000", sorted(n for n, k in ks.items() if k > 5000), [1067])
        rep.eq("entries before no. 880 costing more than 5000",
               [e.nr for e in allents[:FIRST - 1] if e.v[0] > 5000], [])
        ck.span(rep, "neighbours of the peaks nos. 950, 991, 1030 and 1065, 2000 to 3200",
                [ks[n + d] for n in (950, 991, 1030, 1065) for d in (-1, 1)], 2000, 3200)
        # the lead of main entries over the plain ones near them
        above, equal, below, skipped = [], [], [], []
        for i, e in enumerate(ents):
            if not e.main:
                continue
            near = [x.v[0] for x in ents[max(0, i - 3):i + 4] if not x.main]
            if not near:
                skipped.append(e.nr)
                continue
            m = ck.median(near)
            (above if e.v[0] > m else equal if e.v[0] == m else below).append(e.nr)
        rep.eq("main entries with no plain entry within three places", skipped,
               [956, 957, 958, 959])
        rep.eq("main entries costing the median of the plain ones near them", equal, [912, 960])
        rep.eq("main entries cheaper than the plain ones near them", len(below), 17, 1)
        rep.eq("no. 1055 cheaper than the plain ones near it", 1055 in below, True)
        rep.eq("entries costing 3000 or more", sum(1 for k in ks.values() if k >= 3000), 42, 1)
        rep.eq("main entries costing 3000 or more",
               sum(1 for e in ents if e.main and e.v[0] >= 3000), 25, 1)
        vals = list(ks.values())
        rep.eq("KUIW in whole hundreds", sum(1 for k in vals if k % 100 == 0), 132, 1)
        rep.eq("KUIW in whole tens, not hundreds",
               sum(1 for k in vals if k % 10 == 0 and k % 100), 31, 1)
        rep.eq("KUIW not in whole tens", sum(1 for k in vals if k % 10), 25, 1)
        for k in (1511, 1888, 1999, 2222, 2333, 2444, 2888, 3333):
            rep.eq(f"an entry costs KUIW {k}", k in vals, True)
        counts = {}
        for k in vals:
            counts[k] = counts.get(k, 0) + 1
        for k, want in ((2000, 31), (2300, 14), (3000, 14), (2100, 7), (2500, 7)):
            rep.eq(f"entries costing KUIW {k}", counts.get(k, 0), want, 1)
        others = sorted(k for k, c in counts.items() if c >= 7 and k not in (2000, 2300, 3000, 2100, 2500))
        rep.eq("other KUIW values held by seven entries or more", others, [])
    return check


def costs_6(ck):
    def check(rep, allents, ents):
        for n, want in COST_ROWS.items():
            rep.eq(f"no. {n} costs", list(allents[n - 1].costs), want)
        nines = sorted((e.nr, ck.COSTS[k]) for e in allents for k in range(8) if e.costs[k] == 9999)
        rep.eq("costs of 9999 in the catalogue", nines,
               [(950, "KZLOTO"), (1065, "KZLOTO"), (1067, "KUIW"), (1067, "KZLOTO")])
        for col in ("KPR", "KODKR", "KFS"):
            rep.eq(f"entries costing {col}", ck.entries_where(ents, lambda e: e.cost(col)), [1067])
    return check


def bonuses_6(ck):
    def check(rep, allents, ents):
        rep.eq("entries with BODKRYCIA", ck.entries_where(ents, lambda e: e.cost("BODKRYCIA")),
               [884, 950, 991, 1001, 1066])
        rep.eq("main entries without BNAUKA",
               ck.entries_where(ents, lambda e: e.main and not e.cost("BNAUKA")), [914, 916, 948])
        per_p = [ck.nonzero_bonus_count(e) for e in ents if not e.main]
        per_m = [ck.nonzero_bonus_count(e) for e in ents if e.main]
        rep.eq("non-zero bonuses per plain entry, median", ck.median(per_p), 5, 1)
        rep.eq("non-zero bonuses per main entry, median", ck.median(per_m), 6, 1)
        med = [e.cost("BMEDYCYNA") for e in ents if e.cost("BMEDYCYNA")]
        rep.eq("BMEDYCYNA of at most 1.1", sum(1 for v in med if v <= 1.1), 89, 1)
        rep.eq("BMEDYCYNA of 2.2 to 45", sum(1 for v in med if 2.2 <= v <= 45), 42, 1)
        ck.span(rep, "large BMEDYCYNA, 2.2 to 45", [v for v in med if v > 1.1], 2.2, 45)
        rep.eq("BMEDYCYNA between 1.1 and 2.2", [v for v in med if 1.1 < v < 2.2], [])
        large = [e for e in ents if e.cost("BMEDYCYNA") >= 2.2]
        led = sum(1 for e in large if e.cost("BMEDYCYNA") == max(e.bonuses))
        rep.eq("large BMEDYCYNA as a rule the entry's largest bonus", led * 2 > len(large), True)
        ten = {}
        for e in ents:
            for col, b in zip(ck.BONUSES, e.bonuses):
                if b >= 10:
                    ten[col] = ten.get(col, 0) + 1
        rep.eq("bonuses of 10 or more per column", ten,
               {"BMEDYCYNA": 23, "BNAUKA": 22, "BROZWOJ": 9, "BKULTURA": 7, "BWOJSKO": 6,
                "BROLNICTWO": 2, "BFILOZOFIA": 2, "BRELIGIA": 1, "BEKOLOGIA": 1})
        rep.eq("BROLNICTWO of 10 or more", ck.entries_where(ents, lambda e: e.cost("BROLNICTWO") >= 10),
               [945, 1067])
        rep.eq("BEKOLOGIA above 6", ck.entries_where(ents, lambda e: e.cost("BEKOLOGIA") > 6), [1067])
        rep.eq("BRELIGIA of 10 or more", ck.entries_where(ents, lambda e: e.cost("BRELIGIA") >= 10),
               [1067])
    return check


def names_6(ck):
    def check(rep, allents, ents):
        for e in ents:
            marks = " * " if e.main else "   "
            if e.nr == LAST:
                marks = " *  "
            rep.eq(f"no. {e.nr} marks", e.name[:len(marks)], marks)
            if e.nr != LAST:
                rep.eq(f"no. {e.nr} name proper opens with a blank", e.name[3:4] == " ", False)
            rep.eq(f"no. {e.nr} stored name ends in a blank", stored(e).endswith(" "), False)
            if "." in e.name:
                ok = all(e.name[i - 1].isalpha() for i, ch in enumerate(e.name) if ch == ".")
                rep.eq(f"no. {e.nr} full stops end abbreviations", ok, True)
        rep.eq("no. 945 as stored", stored(allents[944]), "   Organizmy modyfikowane genetyczn")
        rep.eq("names filling the field",
               [e.nr for e in ents if len(stored(e)) == CUT], sorted(FULL_LENGTHS))
        rep.eq("names cut to the field", [e.nr for e in ents if len(e.name) > CUT],
               [918, 942, 945, 1013])
        rep.eq("names with an abbreviation's full stop, several", len(DOTTED) >= 3, True)
        rep.eq("names with a short form in parentheses, several", len(PARENS) >= 3, True)
        for n in DOT_NO_BLANK:
            name = allents[n - 1].name
            ok = any(ch == "." and i + 1 < len(name) and name[i + 1].isalpha()
                     for i, ch in enumerate(name))
            rep.eq(f"no. {n} full stop with no blank after it", ok, True)
        for n in PARENS:
            name = allents[n - 1].name
            rep.eq(f"no. {n} short form in parentheses",
                   name.count("(") == 1 and name.endswith(")") and name.index("(") < name.index(")"),
                   True)

        def key(e):
            return stored(e)[3:].strip().casefold()
        mine = {}
        for e in ents:
            if key(e) in mine:
                rep.eq(f"nos. {mine[key(e)]} and {e.nr} names", "equal", "different")
            mine[key(e)] = e.nr
        for e in allents:
            if not (FIRST <= e.nr <= LAST) and not e.placeholder() and key(e) in mine:
                rep.eq(f"nos. {e.nr} and {mine[key(e)]} names", "equal", "different")
    return check


def profile(ck):
    """The range's figures as a dict in the form of check_inventions.R1 and R2 (ck is the
    checker module, for its helper functions)."""
    return dict(
        nos=(FIRST, LAST),
        mains=MAINS,
        name_len=(6, 35),
        name_chars={".": DOTTED, "(": PARENS, ")": PARENS, "-": (1061,)},
        trailing_blank=[],
        name_exact_len=dict(FULL_LENGTHS),
        costs={
            "KUIW": (188, 70, 430, 2200, 9999, [1067]),
            "KZLOTO": (3, 2, 9999, 9999, 9999, [950, 1065, 1067]),
            "KPPIW": (7, 5, 30, 40, 50, [950, 1067]),
            "KPR": (1, 1, 50, 50, 50, [1067]),
            "KAIP": (3, 1, 1, 20, 50, [1067]),
            "KPRZ": (6, 2, 10, 25, 50, [1067]),
            "KODKR": (1, 1, 50, 50, 50, [1067]),
            "KFS": (1, 1, 50, 50, 50, [1067]),
        },
        bonuses={
            "BNAUKA": (178, 67, 0.01, 0.3, 50, [950, 1065]),
            "BWOJSKO": (99, 39, 0.01, 0.11, 45, [998]),
            "BROLNICTWO": (58, 26, 0.02, 0.2, 59, [945]),
            "BROZWOJ": (188, 70, 0.004, 1.07, 20, [950, 991]),
            "BFILOZOFIA": (96, 41, 0.03, 0.12, 10, [1030, 1067]),
            "BRELIGIA": (18, 7, 0.03, 0.15, 10, [1067]),
            "BKULTURA": (184, 67, 0.04, 0.8, 12, [950]),
            "BZLOTO": (0, 0, 0, 0, 0, []),
            "BODKRYCIA": (5, 2, 0.2, 0.6, 6, [950]),
            "BMEDYCYNA": (131, 48, 0.01, 0.13, 45, [951, 978]),
            "BEKOLOGIA": (26, 8, 0.1, 0.45, 10, [1067]),
        },
        stretches=[((880, 957), (430, 1800, 5000), (1600, 2130, 3400)),
                   ((958, 1067), (900, 2300, 3677), (1800, 3000, 9999))],
        kuiw_medians=(2002.5, 2380), kuiw_first_last=(2500, 9999), dearer=(47, 35),
        kuiw_named=[(430, [905], "the only value below 900"), (900, [983], "the next cheapest"),
                    (9999, [1067], "the dearest")],
        further_entries=12, further_total=22,
        cost_dist=[176, 7, 4, 0, 0, 0, 0, 1],
        kuiw_only=[n for n in range(FIRST, LAST + 1) if n not in COST_ROWS],
        bonus_dist=[0, 5, 17, 39, 43, 56, 15, 7, 6],
        sum_medians=(5.22, 11.25),
        largest_sums=[(950, 102.5), (1067, 90), (1030, 74), (945, 65.76)],
        smallest_sums=[(939, 0.7), (921, 0.71), (899, 0.72)],
        commonest=(0.1, 189, 983, [0.1, 0.2, 1, 0.4]),
        telling={
            880: (" * Układ scalony",
                  [2500, 0, 0, 0, 0, 0, 0, 0, 3, 0.1, 0, 8, 0.2, 0, 0.4, 0, 0, 0.1, 0]),
            945: ("   Organizmy modyfikowane genetycznie",
                  [3333, 0, 0, 0, 0, 0, 0, 0, 1.2, 0, 59, 4.6, 0.5, 0, 0.3, 0, 0, 0.16, 0]),
            950: ("   Stacja kosmiczna",
                  [5000, 9999, 50, 0, 0, 0, 0, 0, 50, 0.2, 0.3, 20, 5, 0, 12, 0, 6, 5, 4]),
            957: (None, [2333, 0, 0, 0, 0, 0, 0, 0, 10, 0.1, 0, 12, 0.14, 0, 1.1, 0, 0, 0.1, 0]),
            983: ("   Karteczki samoprzylepne",
                  [900, 0, 0, 0, 1, 10, 0, 0, 0.2, 0, 0.06, 0.11, 0.1, 0, 1, 0, 0, 0.1, 0]),
            1055: (" * Opatrunek hemostatyczny",
                   [2000, 0, 0, 0, 0, 0, 0, 0, 0.03, 0.1, 0, 0.12, 0, 0, 0.1, 0, 0, 14, 0]),
            1065: (None, [5000, 9999, 40, 0, 0, 0, 0, 0, 50, 0, 0, 5, 4, 0, 1, 0, 0, 0, 0]),
            1067: (" *  Wynalazek przyszłości",
                   [9999, 9999, 50, 50, 50, 50, 50, 50, 10, 10, 10, 10, 10, 10, 10, 0, 0, 10, 10]),
        },
        extra_names=[names_6(ck)],
        # the era row 806-957 begins in the range before and is checked here once it is written
        extra_kuiw=[kuiw_6(ck), lambda rep, allents, ents: ck.era_across(rep, allents, 806, 957, "kuiw")],
        extra_costs=[costs_6(ck), lambda rep, allents, ents: ck.era_across(rep, allents, 806, 957, "costs")],
        extra_bonuses=[bonuses_6(ck),
                       lambda rep, allents, ents: ck.era_across(rep, allents, 806, 957, "bonuses")],
    )
