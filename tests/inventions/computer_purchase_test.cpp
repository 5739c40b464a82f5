#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "inventions/invention_catalogue.h"
#include "inventions/inventions.h"
#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "tests/shell/sample_game.h"
#include "tests/shell/scoped_temp_dir.h"
#include "tests/shell/screen_text.h"
#include "tests/inventions/invention_screen.h"
#include "tests/world/random_script.h"
#include "world/turn_loop.h"

namespace {

std::string utf8(std::string_view cp852) { return cp852::toUtf8(cp852); }

// Draws of slot numbers, each below 16.
void scriptSlots(std::initializer_list<std::uint32_t> slots) {
    DrawScript s;
    for (std::uint32_t k : slots) s.below(16, k);
    s.queue();
}

std::vector<DrawRecord> slotDraws(std::size_t count) {
    return std::vector<DrawRecord>(count, DrawRecord{DrawRecord::Below32, 16});
}

void makeRich(DANEGRACZA& g) {
    g.NAUKA = 20000;
    g.FILOZOFIA = g.WOJSKO = g.RELIGIA = g.ODKRYCIA = g.ROZWOJ = g.KULTURA = 100;
    g.ZLOTO = 20000;
}

class ComputerPurchase : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 2;
        ROK = 7;
        ROKSTR = "7";
        DZWIEK = 1;
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Komputer";
        GRACZ[2].CCK = 2;
    }
    ScriptedConsole con;
};

}  // namespace

TEST_F(ComputerPurchase, DrawsSlotsUntilZeroBuyingWhatIsAllowedSilently) {
    DANEGRACZA& g = GRACZ[2];
    g.NAUKA = 10;
    g.FILOZOFIA = 1;
    fillScreen('.', 2);
    const std::string before = screen().dump();
    // Slot 5 (behind the unbought main no. 3) is refused, 1 bought, 1 again refused as bought,
    // 3 bought (the main no. 3 moves the window), then 0.
    scriptSlots({5, 1, 1, 3, 0});
    startDrawLog();
    WYNAJDUJ();
    EXPECT_EQ(takeDrawLog(), slotDraws(5));
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    EXPECT_EQ(TBADANKUPIONYCH[1][2], 1);
    EXPECT_EQ(TBADANKUPIONYCH[3][2], 1);
    EXPECT_EQ(TBADANKUPIONYCH[5][2], 0);
    EXPECT_EQ(g.NAUKA, 3.0);
    EXPECT_EQ(g.OSTWYNALAZEK, 3);
    EXPECT_EQ(g.WYNALAZEKGLOWNY, 1);
    EXPECT_EQ(g.TWYNALAZKOW[1].NAZWAW.view(), kCatalogue[4].NAZWAW.substr(0, 35));
    EXPECT_EQ(NRRAPORTU, 2u);
    EXPECT_EQ(utf8(COSIESTALO[1].view()), "rok 7 Komputer wynalazł : +  Budowa schronienia z gałęzi");
    EXPECT_EQ(utf8(COSIESTALO[2].view()), "rok 7 Komputer wynalazł : +* Życie w gromadzie");
    EXPECT_EQ(screen().dump(), before);
    EXPECT_TRUE(con.tones().empty());
    EXPECT_EQ(con.totalDelayMs(), 0u);
}

TEST_F(ComputerPurchase, FirstDrawOfZeroBuysNothing) {
    makeRich(GRACZ[2]);
    scriptSlots({0});
    startDrawLog();
    WYNAJDUJ();
    EXPECT_EQ(takeDrawLog(), slotDraws(1));
    EXPECT_EQ(NRRAPORTU, 0u);
    EXPECT_EQ(GRACZ[2].NAUKA, 20000.0);
    EXPECT_EQ(GRACZ[2].FIRSTTIMEW, 1);
}

TEST_F(ComputerPurchase, NothingIsBoughtPastTheCatalogue) {
    DANEGRACZA& g = GRACZ[2];
    makeRich(g);
    g.OSTWYNALAZEK = 1065;
    g.WYNALAZEKGLOWNY = 288;
    // Slot 14 lies past the end and is passed over; slot 2 is no. 1067; after it every slot
    // is past the end.
    scriptSlots({14, 2, 1, 5, 0});
    startDrawLog();
    WYNAJDUJ();
    EXPECT_EQ(takeDrawLog(), slotDraws(5));
    EXPECT_EQ(TBADANKUPIONYCH[1067][2], 1);
    EXPECT_EQ(TBADANKUPIONYCH[1066][2], 0);
    for (int n = 1068; n <= 2000; ++n) ASSERT_EQ(TBADANKUPIONYCH[n][2], 0) << n;
    EXPECT_EQ(g.OSTWYNALAZEK, 1067);
    EXPECT_EQ(g.WYNALAZEKGLOWNY, 289);
    EXPECT_EQ(NRRAPORTU, 1u);
    EXPECT_EQ(g.NAUKA, 20000.0 - 9999 * 1.0);
    const TWYNALAZEK empty{};
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(std::memcmp(&g.TWYNALAZKOW[k], &empty, sizeof empty), 0) << k;
}

namespace {

void noService() {}

// The turn menu with the real inventions screen and every other service doing nothing.
const TurnServices kInventionsOnly = {noService, noService, noService, noService, WYNAJDUJ,
                                      noService, noService, noService, noService, noService};

}  // namespace

// Once no. 1067, the last invention, is bought, the window holds nothing more: key 5 shows the
// notice instead of the screen, and a computer stops drawing for a visit.
TEST(EndOfCatalogue, TheLastInventionBoughtTurnsTheScreenIntoTheNotice) {
    PausingConsole con;
    resetGameState();
    LICZBAGRACZY = 2;
    GRANICASWIATA = 2;
    ROKSTR = "900";
    DZWIEK = 0;
    GRACZ[1].IMIE = "Ala";
    GRACZ[2].IMIE = "Komputer";
    for (WORD p = 1; p <= 2; ++p) {
        MAPA[p].CONAPOLU = '*';
        makeRich(GRACZ[p]);
        GRACZ[p].OSTWYNALAZEK = 1065;
        GRACZ[p].WYNALAZEKGLOWNY = 288;
    }

    // The human: key 5 opens the screen, slot 2 buys no. 1067, Enter leaves; key 5 again.
    I = 1;
    con.pushKeys("5");
    con.pushLine("2");
    con.pushLine("");
    con.pushKeys("50");
    playTurn(kInventionsOnly);
    EXPECT_EQ(TBADANKUPIONYCH[1067][1], 1);
    EXPECT_EQ(GRACZ[1].OSTWYNALAZEK, 1067);
    EXPECT_EQ(NRRAPORTU, 1u);
    ASSERT_EQ(con.pauses.size(), 2u);  // after the purchase, then the notice
    EXPECT_EQ(con.pauses[0].ms, 300u);
    EXPECT_EQ(con.pauses[1].ms, 333u);
    EXPECT_EQ(con.pauses[1].rows[42 - 1], "[h]- pomoc       [e]- paliwo");
    EXPECT_EQ(con.pauses[1].rows[43 - 1], " Wszystko wynalezione :)");
    EXPECT_EQ(con.pauses[1].rows[1 - 1], "**");  // the map, not the invention table

    // The computer of the highest level: a visit that buys no. 1067, then a turn without the
    // visit's draw.
    I = 2;
    GRACZ[2].CCK = 4;
    GRANICASWIATA = 2719;  // the whole world known: no expedition draws
    DrawScript s;
    // War, point exchange, inventions (slot 2, then 0), commodity exchange.
    s.below(11, 10).below(7, 6).below(7, 0).below(16, 2).below(16, 0).below(7, 6);
    // War, point exchange, commodity exchange.
    s.below(11, 10).below(7, 6).below(7, 6);
    s.queue();
    startDrawLog();
    playTurn(kInventionsOnly);
    EXPECT_EQ(TBADANKUPIONYCH[1067][2], 2);
    EXPECT_EQ(GRACZ[2].OSTWYNALAZEK, 1067);
    playTurn(kInventionsOnly);
    EXPECT_TRUE(s.matchesDrawLog(takeDrawLog()));
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
}

TEST_F(ComputerPurchase, HumanChoiceOfASlotPastTheCatalogueAsksAgain) {
    DANEGRACZA& g = GRACZ[1];
    I = 1;
    makeRich(g);
    g.OSTWYNALAZEK = 1065;
    con.pushLine("q");
    con.pushLine("");
    WYNAJDUJ();
    EXPECT_EQ(NRRAPORTU, 0u);
    EXPECT_EQ(g.NAUKA, 20000.0);
}

TEST(ComputerPurchaseGame, SaveAndLoadBetweenTurnsKeepTheWindowAndThePlaces) {
    ScopedTempDir dir;
    ScriptedConsole con;
    setUpSampleGame();  // players 1 and 2 human, player 3 a computer
    DZWIEK = 0;
    for (int p = 1; p <= 3; ++p) makeRich(GRACZ[p]);

    // Turn 1: the human Ala buys no. 1 first; the computer then buys no. 1 and the main no. 3.
    I = 1;
    con.pushLine("1");
    con.pushLine("");
    WYNAJDUJ();
    I = 3;
    scriptSlots({1, 3, 0});
    WYNAJDUJ();
    EXPECT_EQ(TBADANKUPIONYCH[1][3], 2);
    EXPECT_EQ(TBADANKUPIONYCH[3][3], 1);
    EXPECT_NEAR(GRACZ[3].MINISTERWOJNY, 0.115 + 0.3 * 1.2, 1e-12);

    // Turn 2: the computer buys no. 4 (slot 1) and no. 6 (slot 3).
    scriptSlots({1, 3, 0});
    WYNAJDUJ();
    EXPECT_EQ(TBADANKUPIONYCH[4][3], 1);
    EXPECT_EQ(TBADANKUPIONYCH[6][3], 1);

    int error = 0;
    ASSERT_TRUE(saveToSlot(4, error)) << error;
    const DANEGRACZA computerBefore = GRACZ[3];
    const auto placesBefore = TBADANKUPIONYCH;
    resetGameState();
    ASSERT_EQ(loadFromSlot(4, error), LoadFailure::None);
    EXPECT_EQ(std::memcmp(&GRACZ[3], &computerBefore, sizeof computerBefore), 0);
    EXPECT_EQ(std::memcmp(&TBADANKUPIONYCH, &placesBefore, sizeof placesBefore), 0);

    // Turn 3 after the load: the window stands as saved (slot 3 bought, slot 1 bought); the
    // computer buys slot 2 (no. 5), then the human Bolesław buys no. 5 as second.
    I = 3;
    EXPECT_EQ(GRACZ[3].FIRSTTIMEW, 1);
    scriptSlots({3, 2, 0});
    startDrawLog();
    WYNAJDUJ();
    EXPECT_EQ(takeDrawLog(), slotDraws(3));
    EXPECT_EQ(TBADANKUPIONYCH[5][3], 1);
    EXPECT_EQ(GRACZ[3].OSTWYNALAZEK, 3);
    EXPECT_EQ(GRACZ[3].TWYNALAZKOW[2].NAZWAW.first(), '+');
    I = 2;
    GRACZ[2].OSTWYNALAZEK = 3;
    GRACZ[2].FIRSTTIMEW = 0;
    con.pushLine("2");
    con.pushLine("");
    WYNAJDUJ();
    EXPECT_EQ(TBADANKUPIONYCH[5][2], 2);
    EXPECT_EQ(TBADANKUPIONYCH[1][1], 1);
}
