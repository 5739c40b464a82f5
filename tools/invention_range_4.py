"""The published profile of the invention catalogue's entries 483-677, for tools/check_inventions.py."""
from collections import Counter

FIRST, LAST = 483, 677

MAINS = [484, 488, 490, 493, 500, 502, 506, 511, 515, 516, 523, 525, 526, 528, 533, 536, 537, 538,
         543, 544, 545, 547, 551, 556, 560, 561, 563, 568, 572, 577, 580, 584, 587, 590, 596, 600,
         601, 607, 609, 611, 617, 624, 625, 628, 631, 635, 643, 645, 646, 651, 655, 662, 669, 677]

FURTHER = [484, 485, 487, 488, 490, 493, 494, 495, 496, 502, 506, 510, 512, 515, 517, 518, 521,
           522, 525, 526, 527, 530, 531, 532, 533, 535, 536, 537, 541, 543, 544, 546, 547, 548,
           554, 556, 561, 562, 591, 610, 613, 615, 616, 619, 627, 644]

# The names that abbreviate a word with a full stop, hold a "/" or a pair of parentheses: the
# first two with a full stop are given, the others are our choice of names.
DOTTED = (497, 509, 535, 545, 556, 564, 599, 602, 659, 670)
SLASHED = (539, 612)
PARENTHESISED = (505, 640)


def _three_decimals(x):
    # from the value as the data file writes it (at most four decimals)
    text = f"{x:.4f}".rstrip("0")
    return len(text.split(".")[1]) == 3


def kuiw_4(ck):
    def check(rep, allents, ents):
        tag = f"{FIRST}-{LAST}"
        ks = [e.v[0] for e in ents]
        rep.eq(f"{tag} main entries costing 1000 or more",
               sum(1 for e in ents if e.main and e.v[0] >= 1000), 24, 1)
        rep.eq(f"{tag} plain entries costing 1000 or more",
               ck.entries_where(ents, lambda e: not e.main and e.v[0] >= 1000), [485, 598, 606, 642])
        top = sorted(ents, key=lambda e: -e.v[0])
        ck.ranked(rep, f"{tag} dearest entries", [(e.nr, e.v[0]) for e in top],
                  [(642, 2500), (556, 2000), (635, 1777), (502, 1700)])
        rep.eq(f"{tag} fifth dearest below 1700", top[4].v[0] < 1700, True)
        rep.eq(f"{tag} KUIW in whole tens", sum(1 for k in ks if k % 10 == 0), 158, 1)
        rep.eq(f"{tag} KUIW in whole hundreds", sum(1 for k in ks if k % 100 == 0), 101, 1)
        count = Counter(ks)
        want = {600: 18, 500: 16, 1000: 16, 400: 11, 300: 10, 800: 10}
        for k, n in want.items():
            rep.eq(f"{tag} entries costing KUIW {k}", count[k], n, 1)
        for k, n in count.items():
            if k not in want and n >= 10:
                rep.eq(f"{tag} entries costing KUIW {k}", n, "fewer than 10")
        one_digit = sorted(k for k in count if k >= 100 and len(set(str(k))) == 1)
        rep.eq(f"{tag} KUIW values repeating one digit", one_digit, [333, 444, 555, 666, 777, 1111])
        not_above = [e.nr for i, e in enumerate(ents) if e.main and
                     e.v[0] <= ck.median([x.v[0] for x in ents[max(0, i - 3):i + 4] if not x.main])]
        rep.eq(f"{tag} main entries not above the near plain median", not_above, [600, 631, 646])
        rep.eq("KUIW of nos. 530, 558 and 597", [allents[n - 1].v[0] for n in (530, 558, 597)],
               [555, 499, 410])
        for (a, b), mains in (((483, 545), 21), ((546, 677), 33)):
            rep.eq(f"main entries {a}-{b}", sum(1 for e in allents[a - 1:b] if e.main), mains)
        # the era row 420-545 begins in the range before: checked once both are written
        ck.era_across(rep, allents, 420, 545, "kuiw")
    return check


def costs_4(ck):
    def check(rep, allents, ents):
        tag = f"{FIRST}-{LAST}"
        cells = sorted(((e.costs[k], e.nr, ck.COSTS[k]) for e in ents for k in range(1, 8)
                        if e.costs[k]), reverse=True)
        rep.eq(f"{tag} further costs of 20 or more", sorted(c for c in cells if c[0] >= 20), sorted([
            (45, 506, "KPPIW"), (40, 485, "KPPIW"), (40, 502, "KPPIW"), (40, 556, "KPPIW"),
            (35, 556, "KPRZ"), (33, 554, "KPRZ"), (25, 485, "KPRZ"), (25, 547, "KPRZ"),
            (20, 496, "KPPIW"), (20, 485, "KZLOTO")]))
        rep.eq(f"{tag} further costs of 1 or 2", sum(1 for c in cells if c[0] <= 2), 24, 1)
        rep.eq(f"{tag} main entries with further costs",
               sum(1 for e in ents if e.main and any(e.costs[1:])), 17, 1)
        rep.eq(f"{tag} entries with further costs before no. 563",
               sum(1 for e in ents if e.nr < 563 and any(e.costs[1:])), 38, 1)
        rep.eq(f"{tag} entries with four cost columns",
               ck.entries_where(ents, lambda e: ck.nonzero_cost_count(e) == 4), [485, 526])
        ck.era_across(rep, allents, 420, 545, "costs")
    return check


def bonuses_4(ck):
    def check(rep, allents, ents):
        tag = f"{FIRST}-{LAST}"
        tops = {"BWOJSKO": [19, 10, 9, 8.5, 7.6], "BMEDYCYNA": [12, 12, 11.1, 11, 10, 10],
                "BROLNICTWO": [10.6, 10, 10, 4.5, 4.3], "BNAUKA": [16, 10, 10, 10, 8],
                "BROZWOJ": [12, 10, 9, 7, 6.7], "BEKOLOGIA": [7.9, 6.1, 4.2, 4, 3],
                "BODKRYCIA": [12, 7, 4]}
        for col, want in tops.items():
            got = sorted((e.cost(col) for e in ents), reverse=True)[:len(want)]
            rep.eq(f"{tag} largest {col}", got, want)
        three = [b for e in ents for b in e.bonuses if b and _three_decimals(b)]
        rep.eq(f"{tag} bonuses with three decimals", len(three), 17, 1)
        for v in (0.002, 0.134, 1.699):
            rep.eq(f"{tag} a bonus of {v}", any(ck.same(v, x) for x in three), True)
        allb = Counter(b for e in ents for b in e.bonuses if b)
        for v, n in ((0.2, 77), (1, 56), (2, 34), (0.3, 30)):
            rep.eq(f"{tag} bonuses of {v}", allb[v], n, 1)
        bs = [b for e in ents for b in e.bonuses if b]
        rep.eq(f"{tag} bonuses below 1", sum(1 for b in bs if b < 1), 707, 1)
        for lim, n in ((3, 87), (5, 47), (10, 19)):
            rep.eq(f"{tag} bonuses of {lim} or more", sum(1 for b in bs if b >= lim), n, 1)
        rep.eq(f"{tag} main entries without BROZWOJ",
               ck.entries_where(ents, lambda e: e.main and not e.cost("BROZWOJ")), [])
        one = {e.nr: [ck.BONUSES[k] for k in range(11) if e.bonuses[k]] for e in ents
               if ck.nonzero_bonus_count(e) == 1}
        rep.eq(f"{tag} entries with a single bonus", sorted(one), [532, 557])
        rep.eq("no. 532 single bonus", one.get(532), ["BWOJSKO"])
        rep.eq(f"{tag} entries with nine bonuses",
               ck.entries_where(ents, lambda e: ck.nonzero_bonus_count(e) == 9), [502, 527])
        seen_all = Counter(tuple(e.v) for e in ents)
        seen_b = Counter(tuple(e.bonuses) for e in ents)
        rep.eq(f"{tag} entries sharing all their values", sum(n for n in seen_all.values() if n > 1), 0, 1)
        rep.eq(f"{tag} entries sharing all their bonuses", sum(n for n in seen_b.values() if n > 1), 0, 1)
        ck.era_across(rep, allents, 420, 545, "bonuses")
    return check


def names_4(ck):
    def check(rep, allents, ents):
        tag = f"{FIRST}-{LAST}"
        stored = [e.name[:35] for e in ents]
        rep.eq(f"{tag} longest name as stored", max(len(s) for s in stored), 35)
        rep.eq(f"{tag} names longer than the field",
               [e.nr for e in ents if len(e.name) > 35], [633, 634])
        rep.eq(f"{tag} names of exactly 35 characters as written",
               [e.nr for e in ents if len(e.name) == 35], [495, 509, 610, 613])
        for n in (633, 634):
            e = allents[n - 1]
            rep.eq(f"no. {n} loses a letter", e.name[35:].isalpha(), True)
        rep.eq("no. 633 name as stored", allents[632].name[:35], "   Wycieraczki do szyb samochodowyc")
        for ch, nos in ((".", DOTTED), ("/", SLASHED), ("(", PARENTHESISED), (")", PARENTHESISED)):
            rep.eq(f"{tag} names holding '{ch}'", len(nos), {".": 10, "/": 2}.get(ch, 2))
        for e in ents:
            if e.nr in PARENTHESISED:
                proper = e.name[3:]
                ok = proper.count("(") == 1 and proper.count(")") == 1 and \
                    proper.index("(") < proper.index(")")
                rep.eq(f"no. {e.nr} parentheses", ok, True)
            lead = e.name[3:4] == " "
            rep.eq(f"no. {e.nr} extra blank after the marks", lead, e.nr in (643, 645))
            if e.nr in (643, 645):
                rep.eq(f"no. {e.nr} one extra blank only", e.name[4:5] != " ", True)
            rep.eq(f"no. {e.nr} marks", e.name[:3], " * " if e.main else "   ")
        # equal names: nos. 558 and 597, and no. 530 with no. 346; no others in the catalogue
        rep.eq("nos. 558 and 597 names", allents[557].name, allents[596].name)
        rep.eq("no. 530 name", allents[529].name, "   Turbina wodna")
        pairs = {frozenset((558, 597)), frozenset((346, 530))}
        others = {}
        for e in allents:
            if not e.placeholder():
                others.setdefault(e.name[3:].strip().lower(), []).append(e.nr)
        for e in ents:
            same = [n for n in others.get(e.name[3:].strip().lower(), []) if n != e.nr]
            for n in same:
                if frozenset((n, e.nr)) not in pairs:
                    rep.eq(f"no. {e.nr} name", f"equal to no. {n}", "its own")
    return check


def profile(ck):
    """The range's figures as a dict in the form of check_inventions.R1 and R2 (ck is the
    checker module, for its helper functions)."""
    nos = range(FIRST, LAST + 1)
    return dict(
        nos=(FIRST, LAST),
        mains=MAINS,
        name_len=(7, 35),
        name_chars={".": DOTTED, "/": SLASHED, "(": PARENTHESISED, ")": PARENTHESISED},
        trailing_blank=[],
        name_exact_len={495: 35, 509: 35, 610: 35, 613: 35, 633: 36, 634: 36},
        costs={
            "KUIW": (195, 54, 200, 520, 2500, [642]),
            "KZLOTO": (1, 0, 20, 20, 20, [485]),
            "KPPIW": (13, 6, 2, 10, 45, [506]),
            "KPR": (0, 0, 0, 0, 0, []),
            "KAIP": (17, 2, 1, 2, 10, [591]),
            "KPRZ": (33, 13, 1, 6, 35, [556]),
            "KODKR": (0, 0, 0, 0, 0, []),
            "KFS": (0, 0, 0, 0, 0, []),
        },
        bonuses={
            "BNAUKA": (153, 45, 0.01, 0.11, 16, [642]),
            "BWOJSKO": (144, 43, 0.01, 0.105, 19, [532]),
            "BROLNICTWO": (93, 29, 0.01, 0.1, 10.6, [674]),
            "BROZWOJ": (189, 54, 0.002, 0.67, 12, [635]),
            "BFILOZOFIA": (65, 14, 0.01, 0.1, 20, [642]),
            "BRELIGIA": (13, 2, 0.02, 0.1, 0.9, [501]),
            "BKULTURA": (173, 49, 0.02, 0.55, 4, [502, 591, 597, 601, 635]),
            "BZLOTO": (0, 0, 0, 0, 0, []),
            "BODKRYCIA": (10, 2, 0.1, 0.6, 12, [635]),
            "BMEDYCYNA": (99, 22, 0.01, 0.1, 12, [515, 621]),
            "BEKOLOGIA": (17, 8, 0.1, 0.35, 7.9, [560]),
        },
        stretches=[((483, 545), (250, 500, 1000), (490, 800, 1700)),
                   ((546, 677), (200, 440, 2500), (400, 900, 2000))],
        kuiw_medians=(455, 900), kuiw_first_last=(578, 500), dearer=(51, 39),
        kuiw_named=[(200, [594, 636], "the cheapest")],
        further_entries=46, further_total=64,
        cost_dist=[149, 30, 14, 2, 0, 0, 0, 0],
        bonus_dist=[2, 13, 24, 40, 42, 44, 20, 8, 2],
        kuiw_only=[n for n in nos if n not in FURTHER],
        sum_medians=(2.5, 4.25),
        largest_sums=[(642, 43), (635, 37.6), (547, 19.94), (532, 19)],
        smallest_sums=[(603, 0.15), (573, 0.202)],
        commonest=(0.1, 270, 956, [0.1, 0.2, 1, 2, 0.3]),
        telling={
            483: ("   Margaryna", [578, 0, 0, 0, 0, 0, 0, 0, 0.04, 0.25, 2.8, 0.25, 0, 0, 0.2, 0, 0, 0, 0]),
            485: ("   Generator prądu", [1000, 20, 40, 0, 0, 25, 0, 0, 2, 2, 3, 5, 0.1, 0, 2, 0, 0, 0.1, 0]),
            545: (" * Ulepszony proces prod.aluminium",
                  [1000, 0, 0, 0, 0, 0, 0, 0, 0.4, 0.2, 0.12, 3, 0, 0, 0.134, 0, 0, 0.1, 0.1]),
            556: (" * System energ.na prąd zmienny",
                  [2000, 0, 40, 0, 0, 35, 0, 0, 0.2, 0.3, 0.6, 6, 0, 0, 1.2, 0, 0, 0, 0]),
            # written whole here; the game keeps its first 35 characters (checked above)
            633: ("   Wycieraczki do szyb samochodowych",
                  [240, 0, 0, 0, 0, 0, 0, 0, 0, 0.1, 0, 0.3, 0, 0, 0.78, 0, 0, 0.1, 0]),
            635: (" * Samolot silnikowy", [1777, 0, 0, 0, 0, 0, 0, 0, 1.5, 4, 3, 12, 1, 0, 4, 0, 12, 0.1, 0]),
            642: ("   Szczególna teoria względności", [2500, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 6, 20, 0, 1, 0, 0, 0, 0]),
            677: (" * Zamek błyskawiczny", [500, 0, 0, 0, 0, 0, 0, 0, 0.01, 0.2, 0, 0.9, 0, 0, 1.2, 0, 0, 0, 0]),
        },
        given_names={645: " *  Modulacja amplitudy"},
        extra_names=[names_4(ck)],
        extra_kuiw=[kuiw_4(ck)], extra_costs=[costs_4(ck)], extra_bonuses=[bonuses_4(ck)],
    )
