"""The published profile of the invention catalogue's entries 285-482, for tools/check_inventions.py.

Readings chosen here:
- The list of entries costing KUIW alone is not published for this range, only their count
  (88, 26 of them main); the count is checked.
- "Several uneven values with repeated digits (444, 555, 666, 777, 888)": each of the five
  occurs at least once.
- "Bonuses such as 0.001, 0.085, 15.256, 33.333": each of the four occurs.
- The equal pair 346 / 530 is compared once no. 530 is written; no. 346 is named
  "Turbina wodna" (the name chosen for both).
"""

LO, HI = 285, 482
MAINS = [285, 286, 287, 292, 294, 295, 298, 299, 303, 311, 317, 322, 333, 337, 341, 342, 343, 347,
         349, 350, 351, 356, 357, 363, 365, 368, 369, 375, 378, 380, 381, 387, 393, 395, 397, 402,
         411, 419, 427, 432, 433, 440, 449, 451, 456, 459, 468, 474, 475]


def _names(ck):
    def names_3(rep, allents, ents):
        for e in ents:
            want = " * " if e.main else "   "
            if e.name[:3] != want or e.name[3:4] in ("", " "):
                rep.eq(f"no. {e.nr} name marks", repr(e.name[:4]), repr(want + "x"))
        over = [e.nr for e in ents if len(e.name) > 35]
        rep.eq("285-482 names cut to 35 characters", over, [304, 364])
        for n in (304, 364):
            rep.eq(f"no. {n} catalogue text length", len(allents[n - 1].name), 36)
        # no name of the range equals another name of the catalogue, but for 346 and 530
        seen = {}
        for e in allents:
            if not e.placeholder():
                seen.setdefault(e.name[:35][3:], []).append(e.nr)
        for e in ents:
            if e.placeholder():
                continue
            others = [n for n in seen[e.name[:35][3:]] if n != e.nr]
            want = [530] if e.nr == 346 and not allents[529].placeholder() else []
            rep.eq(f"no. {e.nr} name also borne by", others, want)
    return names_3


def _kuiw(ck):
    def kuiw_3(rep, allents, ents):
        med = ck.median
        ks = [e.v[0] for e in ents]
        want = [826, 832, 685, 530, 477.5, 520, 517.5, 437, 470, 419]
        for k, w in enumerate(want):
            a = LO + 20 * k
            b = min(a + 19, HI)
            rep.eq(f"KUIW {a}-{b} median", med([e.v[0] for e in allents[a - 1:b]]), w, 10)
        rep.eq("plain entries after no. 329 costing 1000 or more",
               [e.nr for e in ents if not e.main and e.nr > 329 and e.v[0] >= 1000], [])
        rep.eq("plain entries after no. 346 costing 900 or more",
               [e.nr for e in ents if not e.main and e.nr > 346 and e.v[0] >= 900], [])
        c, above, _ = ck.dearer(allents[419:HI])
        rep.eq("KUIW 420-482 dearer main entries", (above, c), (10, 11))
        rep.eq("285-482 main entries costing 1000",
               sum(1 for e in ents if e.main and e.v[0] == 1000), 8, 1)
        top = sorted(ents, key=lambda e: -e.v[0])
        ck.ranked(rep, "285-482 dearest entries", [(e.nr, e.v[0]) for e in top],
                  [(343, 2500), (329, 1300)])
        rep.eq("285-482 entries costing 1000 or more", sum(1 for k in ks if k >= 1000), 18, 1)
        rep.eq("285-482 entries costing 300 or less", sum(1 for k in ks if k <= 300), 15, 1)
        rep.eq("285-482 KUIW in whole hundreds", sum(1 for k in ks if k % 100 == 0), 78, 1)
        rep.eq("285-482 KUIW in whole tens, not hundreds",
               sum(1 for k in ks if k % 10 == 0 and k % 100), 57, 1)
        rep.eq("285-482 other KUIW", sum(1 for k in ks if k % 10), 63, 1)
        for v in (444, 555, 666, 777, 888):
            rep.eq(f"285-482 KUIW {v} occurs", v in ks, True)
        for v, n in ((500, 16), (1000, 11), (400, 9), (700, 9)):
            rep.eq(f"285-482 entries costing KUIW {v}", ks.count(v), n, 1)
        rest = sorted((ks.count(v) for v in set(ks) - {500, 1000, 400, 700}), reverse=True)
        rep.eq("285-482 next commonest KUIW is rarer than 400 and 700",
               rest[0] < 9 if rest else True, True)
        rep.eq("no. 346 KUIW", allents[345].v[0], 900, 10)
    return kuiw_3


def _costs(ck):
    def costs_3(rep, allents, ents):
        rep.eq("285-482 entries with KZLOTO",
               ck.entries_where(ents, lambda e: e.cost("KZLOTO")), [286, 303, 312, 342, 394])
        rep.eq("285-340 entries with further costs",
               sum(1 for e in allents[LO - 1:340] if any(e.costs[1:])), 44, 1)
        rep.eq("441-482 entries with further costs",
               sum(1 for e in allents[440:HI] if any(e.costs[1:])), 13, 1)
        rep.eq("285-482 entries with four cost columns",
               ck.entries_where(ents, lambda e: ck.nonzero_cost_count(e) == 4),
               [286, 291, 300, 303, 312, 415, 429])
        alone = [e for e in ents if not any(e.costs[1:])]
        rep.eq("285-482 entries costing KUIW alone", len(alone), 88, 1)
        rep.eq("285-482 main entries costing KUIW alone", sum(1 for e in alone if e.main), 26, 1)
        rep.eq("285-482 costs of 9999", sum(1 for e in ents for c in e.costs if c == 9999), 0, 1)
    return costs_3


def _bonuses(ck):
    def bonuses_3(rep, allents, ents):
        rep.eq("285-482 main entries without BROZWOJ",
               ck.entries_where(ents, lambda e: e.main and not e.cost("BROZWOJ")), [298])
        single = ck.entries_where(ents, lambda e: ck.nonzero_bonus_count(e) == 1)
        rep.eq("285-482 entries with a single bonus", single, [298, 322, 467])
        rep.eq("285-482 entries with nine bonuses",
               ck.entries_where(ents, lambda e: ck.nonzero_bonus_count(e) == 9), [361])
        allb = [b for e in ents for b in e.bonuses if b]
        rep.eq("285-482 bonuses below 1", sum(1 for b in allb if b < 1), 641, 1)
        rep.eq("285-482 bonuses of 5 or more", sum(1 for b in allb if b >= 5), 38, 1)
        rep.eq("285-482 bonuses of 10 or more", sum(1 for b in allb if b >= 10), 12, 1)
        rep.eq("285-482 bonuses of 0.2", allb.count(0.2), 79, 1)
        rep.eq("285-482 bonuses of 1", allb.count(1), 43, 1)
        per = {}
        for e in ents:
            for col, b in zip(ck.BONUSES, e.bonuses):
                if b >= 10:
                    per[col] = per.get(col, 0) + 1
        rep.eq("285-482 bonuses of 10 or more by column", per,
               {"BWOJSKO": 3, "BROLNICTWO": 3, "BODKRYCIA": 2, "BMEDYCYNA": 2, "BNAUKA": 1,
                "BROZWOJ": 1})
        for v in (0.001, 0.085, 15.256, 33.333):
            rep.eq(f"285-482 a bonus of {v}", any(ck.same(b, v) for b in allb), True)
    return bonuses_3


def profile(ck):
    """The range's figures as a dict in the form of check_inventions.R1 and R2 (ck is the
    checker module, for its helper functions)."""
    zero = (0, 0, 0, 0, 0, [])
    return dict(
        nos=(LO, HI),
        mains=MAINS,
        name_len=(8, 35),
        name_chars={".": (303,), '"': (307,)},
        trailing_blank=[375, 441],
        name_exact_len={303: 35, 342: 35, 304: 36, 364: 36},
        costs={
            "KUIW": (198, 49, 200, 562.5, 2500, [343]),
            "KZLOTO": (5, 3, 2, 10, 28, [303]),
            "KPPIW": (24, 6, 1, 3, 24, [320]),
            "KPR": zero,
            "KAIP": (35, 4, 1, 1, 10, [340]),
            "KPRZ": (88, 18, 1, 2, 16, [286]),
            "KODKR": zero,
            "KFS": zero,
        },
        bonuses={
            "BNAUKA": (133, 41, 0.001, 0.2, 10, [329]),
            "BWOJSKO": (139, 33, 0.01, 0.2, 12, [470]),
            "BROLNICTWO": (77, 22, 0.01, 0.12, 14.5, [412]),
            "BROZWOJ": (183, 48, 0.01, 0.6, 10.3, [303]),
            "BFILOZOFIA": (52, 8, 0.01, 0.1, 1, [329, 374, 378]),
            "BRELIGIA": (11, 1, 0.01, 0.1, 0.22, [452]),
            "BKULTURA": (153, 32, 0.02, 0.25, 4, [377]),
            "BZLOTO": zero,
            "BODKRYCIA": (43, 9, 0.01, 0.4, 33.333, [300]),
            "BMEDYCYNA": (74, 17, 0.01, 0.1, 12, [477]),
            "BEKOLOGIA": (15, 4, 0.1, 0.4, 7.3, [480]),
        },
        stretches=[((285, 368), (250, 700, 1300), (350, 800, 2500)),
                   ((369, 419), (250, 477, 745), (450, 630, 1000)),
                   ((420, 482), (200, 427.5, 800), (400, 630, 1200))],
        kuiw_medians=(530, 700), kuiw_first_last=(800, 425), dearer=(39, 22),
        further_entries=110, further_total=152,
        cost_dist=[88, 75, 28, 7, 0, 0, 0, 0],
        bonus_dist=[3, 22, 42, 37, 38, 28, 24, 3, 1],
        four_decimals={(301, "BKULTURA"): 0.1231},
        sum_medians=(2.75, 2.85),
        largest_sums=[(300, 39.013), (310, 22.536), (412, 15.37)],
        smallest_sums=[(458, 0.3)],
        commonest=(0.1, 266, 880, [0.1, 0.2, 1]),
        telling={
            285: (" * Siewnik", [800, 0, 0, 0, 0, 12, 0, 0, 0.085, 0, 10, 1.1, 0, 0, 0.08, 0, 0, 0, 0]),
            300: ("   Chronometr morski",
                  [1000, 0, 2, 0, 3, 5, 0, 0, 0.37, 2, 0, 3.1, 0, 0, 0.21, 0, 33.333, 0, 0]),
            303: (" * Sil.parowy z osobn.kondensatorem",
                  [1000, 28, 2, 0, 0, 12, 0, 0, 0.1, 0.1, 0.4, 10.3, 0, 0, 0.1, 0, 1.3, 0, 0]),
            304: ("   Przędzarka napędzana kołem wodny",
                  [789, 0, 0, 0, 1, 14, 0, 0, 0, 0, 0, 4.35, 0, 0, 0.1, 0, 0, 0, 0]),
            368: (" * Elektromagnetyzm", [1000, 0, 0, 0, 0, 1, 0, 0, 0.3, 0.4, 0, 1.2, 0, 0, 0, 0, 0, 0, 0]),
            419: (" * Samochód elektryczny", [500, 0, 0, 0, 0, 9, 0, 0, 0, 0.1, 0, 1, 0, 0, 1.1, 0, 0, 0, 5]),
            482: ("   Zszywacz",
                  [425, 0, 0, 0, 1, 1, 0, 0, 0.04, 0.01, 0.03, 0.2, 0, 0, 0.34, 0, 0, 0, 0]),
        },
        given_values={343: [2500, 0, 0, 0, 0, 0, 0, 0, 0, 0.2, 0, 2.8, 0, 0, 0, 0, 0.17, 0, 0]},
        given_names={346: "   Turbina wodna"},
        extra_names=[_names(ck)], extra_kuiw=[_kuiw(ck)], extra_costs=[_costs(ck)],
        extra_bonuses=[_bonuses(ck)],
    )
