/*
 * Drives a human purchase through the inventions screen with the fixture's visit, which feeds the
 * listed answers as lines and returns true once the screen is left; a refusal stops while waiting
 * for Enter. The buyer is player 1, Ala, and the reports show year 12. After each purchase the
 * tests check the balance paid, the bonuses given (raised for the first buyers), the buyer's place
 * in TBADANKUPIONYCH[number][player], the report line in COSIESTALO and the screen at the pause.
 * They also cover how a main invention moves the window, which refusal message each case gets, and
 * how an answer picks a slot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.h"
#include "inventions/invention_catalogue.h"
#include "inventions/invention_window.h"
#include "shell/game_state.h"
#include "tests/inventions/invention_screen.h"
#include "tests/shell/screen_text.h"

namespace {

// The prompt as drawn. It appears on row 35 after one leading space.
const std::string kPrompt = "Jaki wynalazek wybierasz ? (1-15,1-9,q,w,e,r,t,y,   Enter,0 - wyjście";

std::string utf8(std::string_view cp852) { return cp852::toUtf8(cp852); }

class InventionPurchase : public InventionScreenTest {
protected:
    // Every slot k marked bought, named "+  Slot k", so that a refusal names the slot chosen.
    void boughtWindow() {
        DANEGRACZA& g = GRACZ[1];
        g.FIRSTTIMEW = 1;
        for (int k = 1; k <= 15; ++k) {
            g.TWYNALAZKOW[k] = TWYNALAZEK{};
            g.TWYNALAZKOW[k].NAZWAW = "+  Slot " + std::to_string(k);
            g.TWYNALAZKOW[k].KUIW = 2;
        }
    }
};

}  // namespace

TEST_F(InventionPurchase, FirstBuyerGetsRaisedBonusesPaysAndIsReported) {
    DANEGRACZA& g = GRACZ[1];
    g.NAUKA = 10;
    g.MINISTERWOJNY = 1;
    EXPECT_TRUE(visit({"1", ""}));

    EXPECT_EQ(TBADANKUPIONYCH[1][1], 1);
    EXPECT_EQ(g.NAUKA, 6.0);
    // No. 1's bonuses 0.1, 0.03, 0.04 and 0.05, raised by a fifth.
    EXPECT_NEAR(g.MINISTERWOJNY, 1.12, 1e-12);
    EXPECT_NEAR(g.MINISTERGOSPODARKI, 0.036, 1e-12);
    EXPECT_NEAR(g.MINISTERKULTURY, 0.048, 1e-12);
    EXPECT_NEAR(g.MEDYCYNA, 0.06, 1e-12);
    // The targets with no bonus from no. 1, and the balances it costs nothing from, must all stay
    // at zero.
    EXPECT_EQ(g.MINISTERNAUKI + g.ROLNICTWO + g.MINISTERFILOZOFI + g.MINISTERRELIGI + g.EKOLOGIA + g.ZLOTO +
                  g.ODKRYCIA,
              0.0);
    // The bonus stored in the slot is raised as well, not just the amount paid out.
    EXPECT_NEAR(g.TWYNALAZKOW[1].BWOJSKO, 0.12, 1e-12);
    EXPECT_EQ(g.TWYNALAZKOW[1].NAZWAW.view(), "+  Budowa schronienia z gałęzi"_cp);
    // No. 1 is not main, so neither the main count nor the window's start moves.
    EXPECT_EQ(g.WYNALAZEKGLOWNY, 0);
    EXPECT_EQ(g.OSTWYNALAZEK, 0);

    EXPECT_EQ(COSIESTALOLINIA, 1);
    EXPECT_EQ(NRRAPORTU, 1u);
    EXPECT_EQ(utf8(COSIESTALO[1].view()), "rok 12 Ala wynalazł : +  Budowa schronienia z gałęzi");

    // The pause after the purchase: the panel line, the bought name redrawn in light grey, the
    // costs left as drawn, the strip with the new balance.
    ASSERT_EQ(con.pauses.size(), 1u);
    const PausingConsole::Pause& p = con.pauses[0];
    EXPECT_EQ(p.ms, 300u);
    EXPECT_EQ(p.cursorX, 16);  // column 15, row 5 of the panel
    EXPECT_EQ(p.cursorY, 39);
    EXPECT_EQ(p.rows[35 - 1], " " + kPrompt);
    EXPECT_EQ(p.rows[36 - 1], " 1");
    EXPECT_EQ(p.rows[37 - 1], "    Budowa schronienia z gałęzi    kupione !!!  jako : 1");
    EXPECT_EQ(p.rows[2 - 1].substr(0, 8), "1> +  Bu");
    EXPECT_EQ(p.rows[32 - 1].substr(0, 18), "  pkt UiW  : 6.000");
    EXPECT_EQ(foregroundAt(4, 2), 7);
    EXPECT_EQ(foregroundAt(41, 2), 15);
    EXPECT_TRUE(con.tones().empty());
}

// Six players buy no. 1 in turn. The raise falls with the place: 1.2, 1.15 and 1.1 for the first
// three, then none, so a bonus of 0.1 becomes 0.12, 0.115, 0.11, 0.1, 0.1 and 0.1. BMEDYCYNA
// (0.05) is raised the same way, hence half the value. NAUKA of exactly 4 pays the cost down to 0.
TEST_F(InventionPurchase, SixBuyersOfOneInventionGetPlacesOneToSixAndFallingBonuses) {
    DZWIEK = 1;
    LICZBAGRACZY = 6;
    GRACZ[5].IMIE = "Ela";
    GRACZ[6].IMIE = "Jan";
    // Players buy no. 1 in the order 3, 1, 4, 2, 6, 5.
    const int order[] = {3, 1, 4, 2, 6, 5};
    const double raised[] = {0.12, 0.115, 0.11, 0.1, 0.1, 0.1};
    // The tune the sound plays has a nonzero fourth step only for the first buyer.
    const std::vector<unsigned> firstTune = {80, 130, 0, 100, 130, 150, 0};
    const std::vector<unsigned> laterTune = {80, 130, 0, 0, 130, 150, 0};
    for (int place = 1; place <= 6; ++place) {
        I = static_cast<WORD>(order[place - 1]);
        GRACZ[I].NAUKA = 4;
        con.pauses.clear();
        con.clearTones();
        EXPECT_TRUE(visit({"1", ""}));
        EXPECT_EQ(TBADANKUPIONYCH[1][I], place);
        EXPECT_NEAR(GRACZ[I].MINISTERWOJNY, raised[place - 1], 1e-12) << place;
        EXPECT_NEAR(GRACZ[I].TWYNALAZKOW[1].BMEDYCYNA, raised[place - 1] / 2, 1e-12) << place;
        EXPECT_EQ(GRACZ[I].NAUKA, 0.0);
        // The tune's five pauses, then the one after the purchase.
        ASSERT_EQ(con.pauses.size(), 6u);
        std::vector<unsigned> lengths;
        for (const auto& pause : con.pauses) lengths.push_back(pause.ms);
        EXPECT_EQ(lengths, (std::vector<unsigned>{40, 100, 35, 50, 70, 300}));
        EXPECT_EQ(con.pauses.back().rows[37 - 1],
                  "    Budowa schronienia z gałęzi    kupione !!!  jako : " + std::to_string(place));
        EXPECT_EQ(con.toneSteps(), place == 1 ? firstTune : laterTune) << place;
    }
    EXPECT_EQ(TBADANKUPIONYCH[1][3], 1);  // the first keeps his place
    EXPECT_EQ(TBADANKUPIONYCH[2][3], 0);
    EXPECT_EQ(NRRAPORTU, 6u);
    // Report 4 is the fourth buyer, player 2, and report 6 the sixth, player 5.
    EXPECT_EQ(utf8(COSIESTALO[4].view()), "rok 12 Olek wynalazł : +  Budowa schronienia z gałęzi");
    EXPECT_EQ(utf8(COSIESTALO[6].view()), "rok 12 Ela wynalazł : +  Budowa schronienia z gałęzi");
}

TEST_F(InventionPurchase, EveryBonusReachesItsTargetAndEveryCostLeavesItsBalance) {
    // Where each bonus goes and where each cost is paid from, each with a value of its own.
    struct Bonus {
        double TWYNALAZEK::*bonus;
        double DANEGRACZA::*target;
        double value;
    };
    const Bonus bonuses[] = {
        {&TWYNALAZEK::BNAUKA, &DANEGRACZA::MINISTERNAUKI, 10},
        {&TWYNALAZEK::BWOJSKO, &DANEGRACZA::MINISTERWOJNY, 20},
        {&TWYNALAZEK::BFILOZOFIA, &DANEGRACZA::MINISTERFILOZOFI, 30},
        {&TWYNALAZEK::BKULTURA, &DANEGRACZA::MINISTERKULTURY, 40},
        {&TWYNALAZEK::BRELIGIA, &DANEGRACZA::MINISTERRELIGI, 50},
        {&TWYNALAZEK::BROZWOJ, &DANEGRACZA::MINISTERGOSPODARKI, 60},
        {&TWYNALAZEK::BROLNICTWO, &DANEGRACZA::ROLNICTWO, 70},
        {&TWYNALAZEK::BMEDYCYNA, &DANEGRACZA::MEDYCYNA, 80},
        {&TWYNALAZEK::BODKRYCIA, &DANEGRACZA::ODKRYCIA, 90},
        {&TWYNALAZEK::BZLOTO, &DANEGRACZA::ZLOTO, 100},
        {&TWYNALAZEK::BEKOLOGIA, &DANEGRACZA::EKOLOGIA, 110},
    };
    struct Cost {
        WORD TWYNALAZEK::*cost;
        double DANEGRACZA::*balance;
        WORD value;
    };
    const Cost costs[] = {
        {&TWYNALAZEK::KZLOTO, &DANEGRACZA::ZLOTO, 1}, {&TWYNALAZEK::KODKR, &DANEGRACZA::ODKRYCIA, 2},
        {&TWYNALAZEK::KUIW, &DANEGRACZA::NAUKA, 3},   {&TWYNALAZEK::KPPIW, &DANEGRACZA::WOJSKO, 4},
        {&TWYNALAZEK::KPR, &DANEGRACZA::RELIGIA, 5},  {&TWYNALAZEK::KFS, &DANEGRACZA::FILOZOFIA, 6},
        {&TWYNALAZEK::KPRZ, &DANEGRACZA::ROZWOJ, 7},  {&TWYNALAZEK::KAIP, &DANEGRACZA::KULTURA, 8},
    };
    double DANEGRACZA::*const fields[] = {
        &DANEGRACZA::MINISTERNAUKI, &DANEGRACZA::MINISTERWOJNY, &DANEGRACZA::MINISTERFILOZOFI,
        &DANEGRACZA::MINISTERKULTURY, &DANEGRACZA::MINISTERRELIGI, &DANEGRACZA::MINISTERGOSPODARKI,
        &DANEGRACZA::ROLNICTWO, &DANEGRACZA::MEDYCYNA, &DANEGRACZA::EKOLOGIA, &DANEGRACZA::NAUKA,
        &DANEGRACZA::FILOZOFIA, &DANEGRACZA::WOJSKO, &DANEGRACZA::RELIGIA, &DANEGRACZA::ODKRYCIA,
        &DANEGRACZA::ROZWOJ, &DANEGRACZA::KULTURA, &DANEGRACZA::ZLOTO,
    };
    // The first buyer gets the bonuses raised by a fifth; the fourth gets them as they stand.
    for (int earlierBuyers : {0, 3}) {
        SCOPED_TRACE(earlierBuyers);
        // Re-run to reset the state between the two rounds.
        SetUp();
        DANEGRACZA& g = GRACZ[1];
        // Players 2 to 4 take places 1 to 3 first, so player 1 becomes the fourth buyer.
        for (int p = 1; p <= earlierBuyers; ++p) TBADANKUPIONYCH[1][p + 1] = static_cast<BYTE>(p);
        // The expected values are worked in long double, which EXPECT_DOUBLE_EQ then compares
        // within a few units in the last place.
        const long double factor = earlierBuyers == 0 ? 1.2L : 1.0L;
        g.FIRSTTIMEW = 1;
        TWYNALAZEK& w = g.TWYNALAZKOW[1];
        w.NAZWAW = "   Próba"_cp;
        for (const Bonus& b : bonuses) w.*b.bonus = b.value;
        for (const Cost& c : costs) w.*c.cost = c.value;
        // Every field starts apart from the others.
        for (std::size_t k = 0; k < std::size(fields); ++k) g.*fields[k] = 1000.0 * (k + 1);
        const DANEGRACZA before = g;

        EXPECT_TRUE(visit({"1", ""}));
        EXPECT_EQ(TBADANKUPIONYCH[1][1], earlierBuyers + 1);
        for (std::size_t k = 0; k < std::size(fields); ++k) {
            long double want = before.*fields[k];
            for (const Bonus& b : bonuses)
                if (b.target == fields[k]) want += b.value * factor;
            for (const Cost& c : costs)
                if (c.balance == fields[k]) want -= c.value;
            EXPECT_DOUBLE_EQ(g.*fields[k], static_cast<double>(want)) << "field " << k;
        }
        // The slot keeps its bonuses raised by the same factor, and its costs unchanged.
        for (const Bonus& b : bonuses) EXPECT_DOUBLE_EQ(w.*b.bonus, static_cast<double>(b.value * factor)) << b.value;
        for (const Cost& c : costs) EXPECT_EQ(w.*c.cost, c.value);
    }
}

// Buying slot 3, the main no. 3, costs 3 KUIW and 1 KFS, as the balances show afterwards. The
// window then holds nos. 4 to 18 straight away, each cut to 35 characters.
TEST_F(InventionPurchase, MainInventionMovesTheWindowAtOnce) {
    DANEGRACZA& g = GRACZ[1];
    g.NAUKA = 100;
    g.FILOZOFIA = 1;
    visit({});  // the first visit fills the window with nos. 1 to 15
    // Slot 4 holds a name of the full 35 characters, to be replaced by a shorter one.
    g.TWYNALAZKOW[4].NAZWAW = std::string(35, 'X');
    con.pauses.clear();
    EXPECT_TRUE(visit({"3", ""}));

    EXPECT_EQ(g.WYNALAZEKGLOWNY, 1);
    EXPECT_EQ(g.OSTWYNALAZEK, 3);
    EXPECT_EQ(g.FIRSTTIMEW, 1);
    EXPECT_EQ(TBADANKUPIONYCH[3][1], 1);
    EXPECT_EQ(g.NAUKA, 97.0);
    EXPECT_EQ(g.FILOZOFIA, 0.0);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(g.TWYNALAZKOW[k].NAZWAW.view(), kCatalogue[3 + k].NAZWAW.substr(0, 35)) << k;
    EXPECT_EQ(utf8(COSIESTALO[1].view()), "rok 12 Ala wynalazł : +* Życie w gromadzie");
    // At the pause the rows already show nos. 4 to 18, no trace of the longer name.
    ASSERT_EQ(con.pauses.size(), 1u);
    const auto& rows = con.pauses[0].rows;
    // Row 2k (the zero-based index 2k - 1) shows slot k: a three-character prefix, then the full
    // name.
    for (int k = 1; k <= 15; ++k) {
        std::string expected = rows[2 * k - 1].substr(0, 3) + utf8(kCatalogue[3 + k].NAZWAW);
        EXPECT_EQ(rows[2 * k - 1].substr(0, expected.size()), expected) << k;
        EXPECT_EQ(screenText(1, 2 * k, 39), expected) << k;
    }
}

// Starting after no. 37, the window holds nos. 38 to 52, so "y", slot 15, is no. 52. Buying it
// moves the window fifteen on and leaves nos. 38 to 51 unbought.
TEST_F(InventionPurchase, MainInventionInTheLastSlotMovesTheWindowByFifteen) {
    DANEGRACZA& g = GRACZ[1];
    g.OSTWYNALAZEK = 37;
    g.NAUKA = 10000;
    g.FILOZOFIA = g.WOJSKO = g.RELIGIA = g.ODKRYCIA = g.ROZWOJ = g.KULTURA = g.ZLOTO = 1000;
    EXPECT_TRUE(visit({"y", ""}));
    EXPECT_EQ(g.OSTWYNALAZEK, 52);
    EXPECT_EQ(g.WYNALAZEKGLOWNY, 1);
    EXPECT_EQ(TBADANKUPIONYCH[52][1], 1);
    for (int n = 38; n <= 51; ++n) EXPECT_EQ(TBADANKUPIONYCH[n][1], 0) << n;
}

// Each case must refuse, show the chosen answer, the slot's name and the message, and leave player
// 1 byte for byte unchanged with no report. The cases show the order of the checks: an
// already-bought entry is refused as bought even when unaffordable, and one behind an unbought
// main is refused for that even when unaffordable. A negative treasury refuses even an entry that
// costs no gold.
TEST_F(InventionPurchase, EachRefusalShowsItsMessageAndChangesNothing) {
    struct Case {
        const char* what;
        const char* answer;
        double science;  // NAUKA
        double treasury;
        bool markSlot1Bought;
        std::string name;
        std::string message;
        // Set before the filling visit, so the window opens with the entry after it. With 76, slot
        // 1 is the main no. 77 and slot 2 is no. 78.
        WORD last = 0;  // OSTWYNALAZEK: the window starts after it
    };
    const Case cases[] = {
        {"too little science", "1", 3.99, 0, false, "   Budowa schronienia z gałęzi", "  Nie stać Ciebie..."},
        {"a negative treasury blocks even a free cost", "1", 100, -0.01, false, "   Budowa schronienia z gałęzi",
         "  Nie stać Ciebie..."},
        {"bought and unaffordable", "1", 0, 0, true, "+  Budowa schronienia z gałęzi",
         "  Ten wynalazek już zakupiony..."},
        {"behind the unbought main no. 3", "4", 100, 100, false, utf8(kCatalogue[4].NAZWAW),
         "  Musisz najpierw kupić wynalazki z * !!!"},
        {"behind no. 3 and unaffordable", "4", 0, 0, false, utf8(kCatalogue[4].NAZWAW),
         "  Musisz najpierw kupić wynalazki z * !!!"},
        {"behind the unbought main no. 77 in slot 1", "2", 100, 100, false, utf8(kCatalogue[78].NAZWAW),
         "  Musisz najpierw kupić wynalazki z * !!!", 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case stopped while waiting for Enter, so its leftover input is dropped and
        // the state reset.
        con.clearKeys();
        SetUp();
        DANEGRACZA& g = GRACZ[1];
        g.OSTWYNALAZEK = c.last;
        visit({});
        // The balances are set after the filling visit, which could otherwise change them.
        g.NAUKA = c.science;
        g.ZLOTO = c.treasury;
        g.FILOZOFIA = g.WOJSKO = g.RELIGIA = g.ODKRYCIA = g.ROZWOJ = g.KULTURA = 100;
        if (c.markSlot1Bought) g.TWYNALAZKOW[1].NAZWAW[1] = '+';
        const DANEGRACZA before = g;
        EXPECT_FALSE(visit({c.answer}));  // waits for Enter after the message
        EXPECT_EQ(con.row(36), std::string(" ") + c.answer);
        EXPECT_EQ(con.row(37), " " + c.name);
        EXPECT_EQ(con.row(38), " " + c.message);
        EXPECT_EQ(con.row(39), "    naciśnij Enter...");
        EXPECT_EQ(std::memcmp(&g, &before, sizeof g), 0);
        EXPECT_EQ(NRRAPORTU, 0u);
    }
}

// With no purchases yet, slot 5 is no. 5, behind the unbought main no. 3, so it is refused. After
// Enter, the answer and name rows are blanked under a fresh prompt. Slot 2, no. 2, stands before
// no. 3 and can be bought.
TEST_F(InventionPurchase, RefusedChoiceLeadsToANewChoiceOnAClearedPanel) {
    DANEGRACZA& g = GRACZ[1];
    g.NAUKA = 50;
    EXPECT_FALSE(visit({"5", ""}));  // refused, Enter, then the new prompt waits
    EXPECT_EQ(con.row(35), " " + kPrompt);
    EXPECT_EQ(con.row(36), "");
    EXPECT_EQ(con.row(37), "");
    EXPECT_EQ(NRRAPORTU, 0u);
    EXPECT_TRUE(visit({"5", "", "2", ""}));
    EXPECT_EQ(TBADANKUPIONYCH[5][1], 0);
    EXPECT_EQ(TBADANKUPIONYCH[2][1], 1);
    EXPECT_EQ(NRRAPORTU, 1u);
}

// Every slot is marked bought, so a recognised answer shows the already-bought message for its
// slot instead of buying. A letter from q to y (either case) picks slots 10 to 15 by its first
// character, whatever follows, as "q5" shows. Digits are read from the first two characters, so
// "123" picks 12. Anything else, including "16", "01" and " 1", leaves the screen, as do the empty
// answer and "0".
TEST_F(InventionPurchase, AnswersChooseSlotsByTheirFirstTwoCharacters) {
    struct Case {
        const char* answer;
        int slot;  // 0: the screen is left
    };
    const Case cases[] = {
        {"", 0},   {" ", 0},  {"0", 0},   {"1", 1},   {"9", 9},   {"10", 10}, {"q", 10},  {"Q", 10},
        {"q5", 10}, {"11", 11}, {"w", 11}, {"W", 11},  {"12", 12}, {"e", 12},  {"E", 12},  {"123", 12},
        {"13", 13}, {"r", 13}, {"R", 13},  {"14", 14}, {"t", 14},  {"T", 14},  {"15", 15}, {"y", 15},
        {"Y", 15},  {"16", 0}, {"01", 0},  {" 1", 0},  {"1x", 0},  {"x", 0},   {"-1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("answer '") + c.answer + "'");
        con.clearKeys();
        boughtWindow();
        const bool left = visit({c.answer});
        if (c.slot == 0) {
            EXPECT_TRUE(left);
        } else {
            EXPECT_FALSE(left);
            EXPECT_EQ(con.row(37), " +  Slot " + std::to_string(c.slot));
            EXPECT_EQ(con.row(38), "   Ten wynalazek już zakupiony...");
        }
    }
}
