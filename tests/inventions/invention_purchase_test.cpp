#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "inventions/invention_catalogue.h"
#include "inventions/invention_window.h"
#include "shell/game_state.h"
#include "tests/inventions/invention_screen.h"
#include "tests/shell/screen_text.h"

namespace {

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
    EXPECT_EQ(g.MINISTERNAUKI + g.ROLNICTWO + g.MINISTERFILOZOFI + g.MINISTERRELIGI + g.EKOLOGIA + g.ZLOTO +
                  g.ODKRYCIA,
              0.0);
    EXPECT_NEAR(g.TWYNALAZKOW[1].BWOJSKO, 0.12, 1e-12);
    EXPECT_EQ(g.TWYNALAZKOW[1].NAZWAW.view(), "+  Budowa schronienia z gałęzi"_cp);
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
    EXPECT_EQ(p.rows[35 - 1], " " + kPrompt);
    EXPECT_EQ(p.rows[36 - 1], " 1");
    EXPECT_EQ(p.rows[37 - 1], "    Budowa schronienia z gałęzi    kupione !!!  jako : 1");
    EXPECT_EQ(p.rows[2 - 1].substr(0, 8), "1> +  Bu");
    EXPECT_EQ(p.rows[32 - 1].substr(0, 18), "  pkt UiW  : 6.000");
    EXPECT_EQ(foregroundAt(4, 2), 7);
    EXPECT_EQ(foregroundAt(41, 2), 15);
    EXPECT_TRUE(con.tones().empty());
}

TEST_F(InventionPurchase, FourBuyersOfOneInventionGetPlacesOneToFourAndFallingBonuses) {
    DZWIEK = 1;
    // Players buy no. 1 in the order 3, 1, 4, 2.
    const int order[] = {3, 1, 4, 2};
    const double raised[] = {0.12, 0.115, 0.11, 0.1};
    const std::vector<unsigned> firstTune = {80, 130, 0, 100, 130, 150, 0};
    const std::vector<unsigned> laterTune = {80, 130, 0, 0, 130, 150, 0};
    for (int place = 1; place <= 4; ++place) {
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
    EXPECT_EQ(NRRAPORTU, 4u);
    EXPECT_EQ(utf8(COSIESTALO[4].view()), "rok 12 Olek wynalazł : +  Budowa schronienia z gałęzi");
}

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
    for (int k = 1; k <= 15; ++k) {
        std::string expected = rows[2 * k - 1].substr(0, 3) + utf8(kCatalogue[3 + k].NAZWAW);
        EXPECT_EQ(rows[2 * k - 1].substr(0, expected.size()), expected) << k;
        EXPECT_EQ(screenText(1, 2 * k, 39), expected) << k;
    }
}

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

TEST_F(InventionPurchase, EachRefusalShowsItsMessageAndChangesNothing) {
    struct Case {
        const char* what;
        const char* answer;
        double science;  // NAUKA
        double treasury;
        bool markSlot1Bought;
        std::string name;
        std::string message;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        con.clearKeys();
        SetUp();
        DANEGRACZA& g = GRACZ[1];
        visit({});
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
