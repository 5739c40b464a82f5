#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "tests/world/random_script.h"
#include "world/region_creation.h"
#include "world/world.h"

namespace {

// The draws of one expedition: the name "Warala ", then a temperate region (plains, temperate,
// near the sea, many rivers, medium rain) of area 1234 with 42 inaccessible units and a forest
// of 100, whose natural bonuses are spices, fish and wonders of nature, and fur animals when
// asked. Its soil is 269 + soilExtra with groundwater 5, 194 + soilExtra with groundwater 1.
// With groundwater 5 a forest draw of 1192 or more (up to 1233) takes all 1192 units of
// building land.
void scriptExpedition(DrawScript& s, int groundwater, std::uint32_t soilExtra, bool furAnimals,
                      std::uint32_t forest = 100) {
    s.below(8, 0).below(30, 2).below(30, 16);
    s.below(90, groundwater == 5 ? 59 : 0);
    s.below(130, 29).below(112, 49).below(91, 74).below(82, 14).below(130, 69);
    s.below(1000, 234).below(101, 40).below(1234, forest);
    s.below64(soilExtra).below(4, 2);
    s.below(10, 9);                          // game: miss
    s.below(10, 6).below(10, 0);             // spices; silkworms: miss
    s.below(6, 5);                           // fish from rivers
    s.below(10, 9).below(8, 7).below(7, 6);  // sheep or reindeer, llamas, camels: miss
    s.below(7, 6).below(6, 5).below(6, 5).below(6, 5);  // goats, horses, cattle, pigs: miss
    for (int k = 33; k <= 46; ++k) s.below(50, 49);     // no deposits
    s.below(60, 0);                                     // wonders of nature
    s.below(20, furAnimals ? 0 : 19);
}

class Expedition : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
        LICZBAGRACZY = 3;
        GRANICASWIATA = 3;
        ROKSTR = "5"_cp;
        GRACZ[1].IMIE = "Ala"_cp;
        GRACZ[2].IMIE = "Komputer"_cp;
        GRACZ[2].CCK = 2;
        for (int n = 1; n <= 3; ++n) {
            GRACZ[n].OBSZAR = 1;
            GRACZ[n].STOLICA = static_cast<WORD>(n);
            GRACZ[n].LUDNOSC = 150;
            GRACZ[n].ODKRYCIA = 3.5;
            MAPA[n].NRGRACZA = static_cast<BYTE>(n);
            MAPA[n].CONAPOLU = '*';
        }
    }
    void TearDown() override { resetGameState(); }

    // The turn loop calls the expedition with its menu panel current.
    void expedition(int player) {
        I = static_cast<WORD>(player);
        setWindow(1, 35, 80, 50);
        textBackground(player);
        clearWindow();
        WYPRAWA();
    }
    int backgroundAt(int x, int y) const { return (console.cell(x, y).attr >> 4) & 7; }
    std::string screenText() const {
        std::string all;
        for (int y = 1; y <= 50; ++y) all += console.row(y) + "\n";
        return all;
    }

    ScriptedConsole console;
};

TEST_F(Expedition, TooFewPointsOrAFullWorldDoNothing) {
    struct Case {
        double points;
        WORD regions;
    };
    for (const Case& c : {Case{3.0, 3}, Case{2.9, 3}, Case{0.0, 3}, Case{10.0, 2719}}) {
        SetUp();
        GRACZ[2].ODKRYCIA = c.points;
        GRANICASWIATA = c.regions;
        III = 7;
        B = 7;
        C1 = 7;
        expedition(2);
        EXPECT_EQ(GRACZ[2].ODKRYCIA, c.points);
        EXPECT_EQ(GRANICASWIATA, c.regions);
        EXPECT_EQ(GRACZ[2].OBSZAR, 1u);
        EXPECT_EQ(III, 7);
        EXPECT_EQ(C1, 7);
        EXPECT_EQ(console.row(35), "");
        EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
        seedRandom(ScriptedConsole::kDefaultSeed);
    }
}

TEST_F(Expedition, AComputerWithoutCapitalFoundsItInARichRegion) {
    GRACZ[2].STOLICA = 0;
    GRACZ[2].LUDNOSC = 40;
    GRACZ[2].POLAZWYKLE = 3;
    DrawScript s;
    scriptExpedition(s, 5, 0, true);  // four bonuses, soil 269
    s.queue();
    expedition(2);
    EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));

    const DANEPOLA& r = MAPA[4];
    EXPECT_EQ(GRANICASWIATA, 4);
    EXPECT_EQ(GRACZ[2].ODKRYCIA, 0.5);
    EXPECT_EQ(GRACZ[2].OBSZAR, 2u);
    EXPECT_EQ(r.NRGRACZA, 2);
    EXPECT_EQ(r.NAZWAREGIONU.view(), "Warala "_cp);
    EXPECT_EQ(r.WARUNKIGLEBOWE, 269.0);
    EXPECT_EQ(GRACZ[2].STOLICA, 4);
    EXPECT_EQ(r.CONAPOLU, '*');
    EXPECT_EQ(r.OSADA, 1);
    EXPECT_EQ(r.LUDNOSCREGIONU, 165);
    EXPECT_EQ(GRACZ[2].LUDNOSC, 165);
    EXPECT_EQ(r.SPICHLERZE, 1);
    EXPECT_EQ(r.OBSZARBUDOWY, 1234 - 42 - 100 - 1);  // the granary takes one unit
    EXPECT_EQ(GRACZ[2].POLAZWYKLE, 3u);
    EXPECT_EQ(NRRAPORTU, 1u);
    EXPECT_EQ(COSIESTALO[1].view(), "rok 5 Komputer ustanowiono nową stolicę : Warala "_cp);
    EXPECT_EQ(CALYSWIATODKRYTY, 0);
    EXPECT_EQ(III, 1);
    EXPECT_EQ(B, 1);
    EXPECT_EQ(C1, 0);

    EXPECT_EQ(console.row(35), "Gracz Komputer wysyła ekspedycję...");
    EXPECT_EQ(console.row(36), " Klimat :");
    EXPECT_NE(screenText().find(" przyprawy, ryby/owoce morza, cuda natury, zwierzeta futerkowe,"),
              std::string::npos);
    EXPECT_NE(screenText().find("   <enter>"), std::string::npos);
    EXPECT_EQ(console.row(41), "  Obszar gracza : Komputer powiększa się...");
    EXPECT_EQ(console.cell(4, 1).ch, '*');
    EXPECT_EQ(backgroundAt(4, 1), 2);
}

TEST_F(Expedition, AComputerCapitalNeedsMoreThanThreeBonusesAndSoilAbove210) {
    struct Case {
        int groundwater;
        std::uint32_t soilExtra;
        bool furAnimals;  // the fourth bonus
        bool capital;
        CHAR mark;
        int granaries;
        int land;  // building land left
        std::uint32_t forest = 100;
    };
    const Case cases[] = {
        {5, 0, false, false, 'd', 0, 1234 - 42 - 100},  // three bonuses
        {1, 16, true, false, ' ', 0, 1234 - 42 - 5},    // soil exactly 210; little groundwater thins the forest
        {1, 17, true, true, '*', 1, 1234 - 42 - 5 - 1},  // soil 211
        // The forest takes all the building land: no room for a granary, and the land stays 0.
        {5, 0, true, true, '*', 0, 0, 1233},
    };
    for (const Case& c : cases) {
        SetUp();
        GRACZ[2].STOLICA = 0;
        DrawScript s;
        scriptExpedition(s, c.groundwater, c.soilExtra, c.furAnimals, c.forest);
        s.queue();
        expedition(2);
        const DANEPOLA& r = MAPA[4];
        SCOPED_TRACE(r.WARUNKIGLEBOWE);
        SCOPED_TRACE(c.forest);
        EXPECT_EQ(GRACZ[2].STOLICA, c.capital ? 4 : 0);
        EXPECT_EQ(r.CONAPOLU, c.mark);
        EXPECT_EQ(r.OSADA, c.capital ? 1 : 0);
        EXPECT_EQ(r.SPICHLERZE, c.granaries);
        EXPECT_EQ(r.OBSZARBUDOWY, c.land);
        EXPECT_EQ(NRRAPORTU, c.capital ? 1u : 0u);
        EXPECT_EQ(GRACZ[2].LUDNOSC, c.capital ? 275 : 150);
        EXPECT_EQ(GRACZ[2].POLAZWYKLE, c.mark == ' ' ? 1u : 0u);
    }
}

TEST_F(Expedition, TheMapMarkFollowsTheSoil) {
    struct Case {
        int groundwater;
        std::uint32_t soilExtra;
        double soil;
        CHAR mark;
    };
    const Case cases[] = {
        {1, 0, 194.0, ' '},
        {5, 0, 269.0, 'd'},
        {5, 41, 310.0, 'd'},
        {5, 42, 311.0, 'b'},
    };
    for (const Case& c : cases) {
        SetUp();
        DrawScript s;
        scriptExpedition(s, c.groundwater, c.soilExtra, true);
        s.queue();
        expedition(2);  // a computer with a capital
        EXPECT_EQ(MAPA[4].WARUNKIGLEBOWE, c.soil);
        EXPECT_EQ(MAPA[4].CONAPOLU, c.mark) << c.soil;
        EXPECT_EQ(console.cell(4, 1).ch, c.mark) << c.soil;
        EXPECT_EQ(backgroundAt(4, 1), 2);
        EXPECT_EQ(GRACZ[2].POLAZWYKLE, c.mark == ' ' ? 1u : 0u);
        EXPECT_EQ(NRRAPORTU, 0u);
    }
}

TEST(SoilMark, ThresholdsAreStrict) {
    const std::pair<double, CHAR> cases[] = {{0.0, ' '},   {260.0, ' '}, {260.5, 'd'}, {261.0, 'd'},
                                             {310.0, 'd'}, {311.0, 'b'}, {370.0, 'b'}, {371.0, 'w'},
                                             {447.0, 'w'}};
    for (auto [soil, mark] : cases) EXPECT_EQ(soilMark(soil), mark) << soil;
}

TEST_F(Expedition, AHumanWithoutCapitalIsAskedUntilHeAnswersYes) {
    GRACZ[1].STOLICA = 0;
    GRACZ[1].LUDNOSC = 10;
    DZWIEK = 1;
    DrawScript s;
    scriptExpedition(s, 5, 0, true);  // rich enough, but a human is asked
    s.queue();
    console.pushLine("x");
    console.pushLine("");
    console.pushLine("Tak");
    expedition(1);
    EXPECT_EQ(console.pendingKeys(), 0u);

    const DANEPOLA& r = MAPA[4];
    EXPECT_EQ(GRACZ[1].STOLICA, 4);
    EXPECT_EQ(r.CONAPOLU, '*');
    EXPECT_EQ(r.OSADA, 1);
    EXPECT_EQ(r.LUDNOSCREGIONU, 135);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 135);
    EXPECT_EQ(r.SPICHLERZE, 0);
    EXPECT_EQ(r.OBSZARBUDOWY, 1234 - 42 - 100);
    EXPECT_EQ(COSIESTALO[1].view(), "rok 5 Ala ustanowiono nową stolicę : Warala "_cp);
    EXPECT_EQ(NRRAPORTU, 1u);
    EXPECT_EQ(console.tones(), (std::vector<ToneEvent>{{0, 322, true}, {77, 0, false}}));
    EXPECT_NE(screenText().find(" Czy chcesz ustanowić tutaj stolicę ? (t/n)"), std::string::npos);
    EXPECT_EQ(screenText().find("<enter>"), std::string::npos);
    EXPECT_EQ(console.cell(4, 1).ch, '*');
    EXPECT_EQ(backgroundAt(4, 1), 1);
}

TEST_F(Expedition, AHumanWhoAnswersNoKeepsAnOrdinaryRegion) {
    GRACZ[1].STOLICA = 0;
    DZWIEK = 1;
    DrawScript s;
    scriptExpedition(s, 5, 0, true);
    s.queue();
    console.pushLine("n");
    expedition(1);
    EXPECT_EQ(console.pendingKeys(), 0u);
    EXPECT_EQ(GRACZ[1].STOLICA, 0);
    EXPECT_EQ(MAPA[4].CONAPOLU, 'd');
    EXPECT_EQ(MAPA[4].OSADA, 0);
    EXPECT_EQ(MAPA[4].LUDNOSCREGIONU, 0);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 150);
    EXPECT_EQ(NRRAPORTU, 0u);
    EXPECT_TRUE(console.tones().empty());
    EXPECT_EQ(console.cell(4, 1).ch, 'd');
}

// A nation without a capital may already hold settled regions (one it conquered): the new
// capital takes in only the people none of them holds, and the 125 newcomers, so the nation's
// count stays the people of its regions. Other nations' and unsettled regions' people do not
// count; a nation that counts fewer than its regions hold brings only the newcomers.
TEST_F(Expedition, ANewCapitalTakesInOnlyThePeopleNoSettledRegionHolds) {
    struct Case {
        int player;    // 1 the human who answers t, 2 the computer in a rich region
        INT64 nation;  // LUDNOSC, with 300 people in a settled region of its own (no. 6)
        INT64 capital;
    };
    for (const Case& c : {Case{1, 1000, 825}, Case{2, 1000, 825}, Case{1, 300, 125}, Case{2, 200, 125}}) {
        SetUp();
        GRANICASWIATA = 6;
        DANEGRACZA& g = GRACZ[c.player];
        g.STOLICA = 0;
        g.LUDNOSC = c.nation;
        g.OBSZAR = 3;
        MAPA[c.player].LUDNOSCREGIONU = 0;
        MAPA[6].NRGRACZA = static_cast<BYTE>(c.player);
        MAPA[6].OSADA = 1;
        MAPA[6].LUDNOSCREGIONU = 300;
        MAPA[4].NRGRACZA = static_cast<BYTE>(c.player);  // unsettled, its people not the nation's home
        MAPA[4].LUDNOSCREGIONU = 40;
        MAPA[5].NRGRACZA = 3;  // another nation's
        MAPA[5].OSADA = 1;
        MAPA[5].LUDNOSCREGIONU = 5000;
        DrawScript s;
        scriptExpedition(s, 5, 0, true);
        s.queue();
        if (c.player == 1) console.pushLine("t");
        expedition(c.player);
        const DANEPOLA& r = MAPA[7];
        EXPECT_EQ(g.STOLICA, 7) << c.player << " " << c.nation;
        EXPECT_EQ(r.OSADA, 1);
        EXPECT_EQ(r.LUDNOSCREGIONU, c.capital) << c.player << " " << c.nation;
        EXPECT_EQ(g.LUDNOSC, c.nation + 125) << c.player << " " << c.nation;
        EXPECT_EQ(MAPA[6].LUDNOSCREGIONU, 300);
    }
}

TEST_F(Expedition, AHumanWithACapitalConfirmsWithEnter) {
    DrawScript s;
    scriptExpedition(s, 1, 0, false);
    s.queue();
    console.pushLine("");
    expedition(1);
    EXPECT_EQ(console.pendingKeys(), 0u);
    EXPECT_EQ(GRACZ[1].STOLICA, 1);
    EXPECT_EQ(MAPA[4].CONAPOLU, ' ');
    EXPECT_EQ(GRACZ[1].POLAZWYKLE, 1u);
    EXPECT_NE(screenText().find("   <enter>"), std::string::npos);
    EXPECT_EQ(screenText().find("Czy chcesz"), std::string::npos);
}

TEST_F(Expedition, NewRegionsLandInTheirMapCells) {
    struct Case {
        WORD before;
        int column, row;
    };
    for (const Case& c : {Case{80, 1, 2}, Case{159, 80, 2}, Case{2718, 79, 34}}) {
        SetUp();
        GRACZ[3].CCK = 1;
        GRANICASWIATA = c.before;
        expedition(3);
        const WORD R = static_cast<WORD>(c.before + 1);
        EXPECT_EQ(GRANICASWIATA, R);
        EXPECT_EQ(MAPA[R].NRGRACZA, 3);
        EXPECT_EQ(console.cell(c.column, c.row).ch, MAPA[R].CONAPOLU) << R;
        EXPECT_EQ(backgroundAt(c.column, c.row), 3) << R;
        EXPECT_EQ(CALYSWIATODKRYTY, R == 2719 ? 1 : 0);
    }
    // The world is full: the next expedition is refused.
    GRACZ[3].ODKRYCIA = 10.0;
    expedition(3);
    EXPECT_EQ(GRANICASWIATA, 2719);
    EXPECT_EQ(GRACZ[3].ODKRYCIA, 10.0);
    EXPECT_EQ(CALYSWIATODKRYTY, 1);
}

}  // namespace
