// A nation's whole year through the scripted console: the screen set-up, the year's fuel and
// its crisis line, the year report, young forests, the event report and the map.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "economy/year_stages.h"
#include "economy/yearly.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"

namespace {

// Answers every line read with Enter and keeps the screen as it stood at each read.
class ReadingConsole : public ScriptedConsole {
public:
    unsigned char readKey() override {
        if (pendingKeys() == 0) {
            std::vector<std::string> rows;
            for (int y = 1; y <= 50; ++y) rows.push_back(screenText(1, y, 80));
            atReads.push_back(rows);
            pushLine("");
        }
        return ScriptedConsole::readKey();
    }
    // Row y (1-based) of the screen at read k, from column x.
    std::string at(std::size_t k, int y, int x = 2) const {
        const std::string& r = atReads.at(k).at(y - 1);
        std::size_t i = 0;
        for (int c = 1; c < x && i < r.size(); ++c) {
            ++i;
            while (i < r.size() && (static_cast<unsigned char>(r[i]) & 0xC0) == 0x80) ++i;
        }
        return i < r.size() ? r.substr(i) : std::string();
    }
    std::vector<std::vector<std::string>> atReads;
};

// The tallies a real year's food and population stages would leave, given once.
void talliesOfTheYear(YearContext& y, WORD) {
    y.URODZENI += 17;
    y.ZMARLI += 3;
    y.DEFICYTOWE += 2;
    y.NADWYZKOWE += 1;
    y.WSAMRAZ += 4;
    y.ZEBRANAZYWNOSC += 900;
    y.ZAPZYW += 1000;
    y.LZNIW += 3;
    y.SREDNIAZNIW += 7;
    GRACZ[I].ZLOTO += 2.5;
}

void noStage(YearContext&, WORD) {}

// A line typed with WRITELND takes 18 ms a character; a line written at once takes none.
std::uint64_t typingMs(std::initializer_list<std::string_view> utf8Lines) {
    std::uint64_t ms = 0;
    for (std::string_view line : utf8Lines) ms += 18 * cp852::fromUtf8(line).size();
    return ms;
}

// The game's stages with the region's production silent: these tests are about the frame
// (report, fuel, victory, printout), not about what the year makes of a region.
YearStages frameStages() {
    YearStages s = kYearStages;
    for (RegionStage YearStages::*stage :
         {&YearStages::food, &YearStages::population, &YearStages::staffing, &YearStages::electricity,
          &YearStages::foresters, &YearStages::farmsCraftsTrade, &YearStages::religionScience,
          &YearStages::woodIndustry, &YearStages::military, &YearStages::mining, &YearStages::shipyards,
          &YearStages::factories, &YearStages::fuelProduction, &YearStages::chemistry})
        s.*stage = noStage;
    return s;
}

class NationYear : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        ROK = 5;
        ROKSTR = "5";
        GRANICASWIATA = 3;
        DANEGRACZA& g = GRACZ[1];
        g.IMIE = "Ala";
        g.OBSZAR = 2;
        g.STOLICA = 1;
        g.LUDNOSC = 1234;
        g.ZLOTO = 10;
        MAPA[1].NRGRACZA = 1;
        MAPA[1].OSADA = 1;
        MAPA[1].CONAPOLU = '*';
        MAPA[2].NRGRACZA = 1;
        MAPA[2].CONAPOLU = 'd';
        MAPA[3].NRGRACZA = 2;
        MAPA[3].CONAPOLU = '*';
        COSIESTALO[1] = "rok 4 Olek zbudował port"_cp;
        COSIESTALO[3] = "rok 5 Olek kupił wynalazek"_cp;
        COSIESTALOLINIA = 3;
        NRRAPORTU = 3;
    }
    void TearDown() override { resetGameState(); }
    ReadingConsole console_;
};

TEST_F(NationYear, AHumansReportEventReportAndMap) {
    YearStages stages = frameStages();
    stages.food = talliesOfTheYear;
    setWindow(3, 3, 20, 20);  // whatever window the turn before left
    runNationYear(stages);
    ASSERT_EQ(console_.atReads.size(), 1u);  // only the event report waits
    const std::vector<std::string> expected = {
        "",
        "",
        "  Rok : 5",
        " Urodziło się 17 poddanych.",
        " Zmarło : 3.",
        " poddani : 1234",
        "",
        "    Produkcja żywności w regionach :",
        " regiony z deficytem produkcji : 2",
        " regiony z nadwyżką : 1",
        " regiony samowystarczalne : 4",
        "",
        " Łącznie wyprodukowano : 900 żywności",
        " Łączne zapotrzebowanie : 1000",
        "",
        " średnie warunki pogodowe : 2.333",
        " Dochód roczny :  2.500 guldenów.",
        "",
        "> rok 4 Olek zbudował port",
        "> rok 5 Olek kupił wynalazek",
        "",
        " <enter>",
        "",
    };
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(console_.at(0, static_cast<int>(k) + 2), expected[k]) << "window row " << k + 1;
    // The frame in colour 7 around the player's own colour.
    EXPECT_EQ(console_.atReads[0][0], "");
    EXPECT_EQ(console_.atReads[0][48], "");
    // Afterwards the map over the report; the shared cursors at their last values.
    EXPECT_EQ(console_.row(1).substr(0, 3), "*d*");
    EXPECT_EQ(backgroundAt(1, 1), 1);
    EXPECT_EQ(backgroundAt(2, 1), 1);
    EXPECT_EQ(backgroundAt(3, 1), 2);
    EXPECT_EQ(backgroundAt(4, 1), 0);
    EXPECT_EQ(backgroundAt(1, 40), 7);
    EXPECT_EQ(backgroundAt(40, 40), 1);
    EXPECT_EQ(backgroundAt(79, 49), 1);
    EXPECT_EQ(backgroundAt(80, 49), 7);
    EXPECT_EQ(backgroundAt(79, 50), 7);
    EXPECT_EQ(A, 20);
    EXPECT_EQ(C, 3);
    EXPECT_EQ(III, 3);
    EXPECT_EQ(GRACZ[1].ZAOPATRZENIEWPALIWO, 100.0);
}

TEST_F(NationYear, WeatherWithoutHarvestRegionsAndALoss) {
    // No stage counts a region; the treasury fell by 1234.5.
    YearStages stages = frameStages();
    stages.food = [](YearContext&, WORD) { GRACZ[I].ZLOTO -= 1234.5; };
    runNationYear(stages);
    ASSERT_EQ(console_.atReads.size(), 1u);
    EXPECT_EQ(console_.at(0, 17), " średnie warunki pogodowe : 0.000");
    EXPECT_EQ(console_.at(0, 18), " Dochód roczny : -1234.500 guldenów.");
}

TEST_F(NationYear, AHumanWithoutCapitalOrPeopleGetsOneLineInsteadOfTheReport) {
    struct Case {
        const char* what;
        QWORD regions;
        WORD capital;
        BYTE dead;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"no capital", 2, 0, 0, " Twój lud tuła się po Świecie..."},
        {"no land", 0, 1, 0, " Twój lud tuła się po Świecie..."},
        {"died out", 2, 1, 1, " Twój naród wymarł..."},
        {"wiped out in war", 0, 0, 2, " Twój naród wymarł..."},
    };
    for (const Case& k : cases) {
        SetUp();
        console_.atReads.clear();
        GRACZ[1].OBSZAR = k.regions;
        GRACZ[1].STOLICA = k.capital;
        GRACZ[1].KODZYCIA = k.dead;
        runNationYear(frameStages());
        ASSERT_EQ(console_.atReads.size(), 2u) << k.what;
        EXPECT_EQ(console_.at(0, 2), "") << k.what;
        EXPECT_EQ(console_.at(0, 3), k.line) << k.what;
        EXPECT_EQ(console_.at(0, 4), "<enter>") << k.what;
        EXPECT_EQ(console_.at(0, 5), "") << k.what;
        EXPECT_EQ(console_.at(1, 6), "") << k.what;  // the line read ends its own line
        EXPECT_EQ(console_.at(1, 7), "> rok 4 Olek zbudował port") << k.what;
    }
}

TEST_F(NationYear, ADeadComputerNationsYearShowsAndReadsNothing) {
    GRACZ[1].CCK = 2;
    GRACZ[1].KODZYCIA = 1;
    GRACZ[1].WYNALAZEKGLOWNY = 150;
    MAPA[2].PALIWOMAGAZYNY = 50;
    MAPA[2].ZANPOWIETRZA = 10;
    fillScreen('x', 3);
    const std::string before = screen().dump();
    runNationYear(frameStages());
    EXPECT_TRUE(console_.atReads.empty());
    EXPECT_EQ(screen().dump(), before);
    EXPECT_EQ(MAPA[2].PALIWOMAGAZYNY, 50u);  // no fuel burnt
    EXPECT_EQ(MAPA[2].ZANPOWIETRZA, 8.0);     // but its unsettled land decays
    EXPECT_EQ(NRRAPORTU, 3u);
}

TEST_F(NationYear, ALivingComputersYearShowsNothingButWearsAndTunesItsRation) {
    GRACZ[1].CCK = 3;
    GRACZ[1].RACJEDLAPODDANYCH = 0.2;
    GRACZ[1].SAMOCHODY = 10;
    YearStages stages = frameStages();
    stages.food = talliesOfTheYear;  // 900 food against a demand of 1000
    fillScreen('x', 3);
    const std::string before = screen().dump();
    runNationYear(stages);
    EXPECT_TRUE(console_.atReads.empty());
    EXPECT_EQ(screen().dump(), before);
    EXPECT_EQ(GRACZ[1].RACJEDLAPODDANYCH, 0.15);
    EXPECT_EQ(GRACZ[1].SAMOCHODY, 8u);
    EXPECT_EQ(GRACZ[1].ZAOPATRZENIEWPALIWO, 100.0);
}

TEST_F(NationYear, VictoryComesAfterTheReportAndBeforeTheEventReport) {
    GRACZ[2].SLONIE = 1;  // Olek won first
    GRACZ[1].LUDNOSC = 1'000'000'001;
    GRACZ[1].OBSZAR = 501;
    GRACZ[1].WYNALAZEKGLOWNY = 288;
    MAPA[2].PALIWOMAGAZYNY = 1'000'000;  // no fuel crisis
    runNationYear(frameStages());
    ASSERT_EQ(console_.atReads.size(), 2u);
    EXPECT_EQ(GRACZ[1].SLONIE, 2u);
    EXPECT_EQ(console_.at(0, 18), " Dochód roczny :  0.000 guldenów.");
    EXPECT_EQ(console_.at(0, 19), "");
    EXPECT_EQ(console_.at(0, 20), " gracz : Ala osiągnął warunki zwycięstwa !!!");
    EXPECT_EQ(console_.at(0, 21), "  G R A T U L A C J E !  Wygrałeś.");
    EXPECT_EQ(console_.at(1, 23), "");
    EXPECT_EQ(console_.at(1, 24), "> rok 4 Olek zbudował port");

    // The next year: the place, no wait.
    console_.atReads.clear();
    runNationYear(frameStages());
    ASSERT_EQ(console_.atReads.size(), 1u);
    EXPECT_EQ(console_.at(0, 19), " gracz Ala osiągnął warunki zwycięstwa jako 2");
    EXPECT_EQ(console_.at(0, 20), "");
    EXPECT_EQ(console_.at(0, 21), "> rok 4 Olek zbudował port");
}

TEST_F(NationYear, AComputerWinnerWaitsOnceWithoutAnyOtherOutput) {
    GRACZ[1].CCK = 1;
    GRACZ[1].LUDNOSC = 1'000'000'001;
    GRACZ[1].OBSZAR = 501;
    GRACZ[1].WYNALAZEKGLOWNY = 288;
    setWindow(1, 1, 80, 50);
    clearWindow();
    runNationYear(frameStages());
    ASSERT_EQ(console_.atReads.size(), 1u);
    EXPECT_EQ(GRACZ[1].SLONIE, 1u);
    EXPECT_EQ(console_.at(0, 1, 1), "");
    EXPECT_EQ(console_.at(0, 2, 1), " gracz : Ala osiągnął warunki zwycięstwa !!!");
    EXPECT_EQ(console_.at(0, 3, 1), "");
    EXPECT_TRUE(console_.tones().empty());
}

// ---- Fuel ----

class YearFuel : public NationYear {
protected:
    // Demand 10 (the year 226 alone gives 9.6, the people next to nothing); `stored` in the
    // unsettled region 2.
    void fuel(WORD inventions, QWORD stored) {
        ROK = 226;
        ROKSTR = "226";
        GRACZ[1].WYNALAZEKGLOWNY = inventions;
        MAPA[2].PALIWOMAGAZYNY = stored;
        ASSERT_EQ(PALIWOPROGNOZA(1), 10u);
    }
    void fullReport() {
        for (int k = 1; k <= 20; ++k) COSIESTALO[k] = "L" + std::to_string(k);
        COSIESTALOLINIA = 20;
        NRRAPORTU = 57;
    }
};

TEST_F(YearFuel, ACrisisIsLoggedScrollingAFullReportAndShownToAHuman) {
    fuel(100, 4);
    fullReport();
    runNationYear(frameStages());
    EXPECT_EQ(MAPA[2].PALIWOMAGAZYNY, 0u);
    EXPECT_DOUBLE_EQ(GRACZ[1].ZAOPATRZENIEWPALIWO, 40.0);
    EXPECT_EQ(NRRAPORTU, 58u);
    EXPECT_EQ(COSIESTALOLINIA, 20);
    EXPECT_EQ(COSIESTALO[1].str(), "L2");
    EXPECT_EQ(COSIESTALO[19].str(), "L20");
    EXPECT_EQ(cp852::toUtf8(COSIESTALO[20].view()), "rok 226 Ala kryzys paliwowy spełniono : 40.000 % zapotrzebowania.");
    ASSERT_EQ(console_.atReads.size(), 1u);
    EXPECT_EQ(console_.at(0, 3), " Kryzys paliwowy ...");
    EXPECT_EQ(console_.at(0, 4), " Spełniono : 40.000 % zapotrzebowania!!!");
    EXPECT_EQ(console_.at(0, 5), "  Rok : 226");
    // The crisis line is typed, 18 ms a character, as are the report's first two lines; the
    // share is written at once.
    EXPECT_EQ(console_.totalDelayMs(),
              typingMs({" Kryzys paliwowy ...", "  Rok : 226", "    Produkcja żywności w regionach :"}));
}

TEST_F(YearFuel, HalfTheDemandMetOrMoreEndsWithAFullStop) {
    struct Case {
        QWORD stored;
        double percent;
        const char* shown;
    } const cases[] = {
        {5, 50.0, " Spełniono : 50.000 % zapotrzebowania."},  // exactly half
        {6, 60.0, " Spełniono : 60.000 % zapotrzebowania."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetUp();
        console_.atReads.clear();
        fuel(100, c.stored);
        runNationYear(frameStages());
        EXPECT_DOUBLE_EQ(GRACZ[1].ZAOPATRZENIEWPALIWO, c.percent);
        EXPECT_EQ(console_.at(0, 4), c.shown);
        EXPECT_EQ(NRRAPORTU, 4u);
        EXPECT_EQ(COSIESTALOLINIA, 4);
    }
}

TEST_F(YearFuel, AComputersCrisisIsLoggedButNotShown) {
    fuel(120, 0);
    GRACZ[1].CCK = 1;
    fillScreen('x', 3);
    const std::string before = screen().dump();
    runNationYear(frameStages());
    EXPECT_EQ(screen().dump(), before);
    EXPECT_EQ(GRACZ[1].ZAOPATRZENIEWPALIWO, 0.0);
    EXPECT_EQ(cp852::toUtf8(COSIESTALO[4].view()), "rok 226 Ala kryzys paliwowy spełniono : 0.000 % zapotrzebowania.");
}

TEST_F(YearFuel, NoFuelIsBurntBeforeTheOilEraNorByADeadNation) {
    struct Case {
        WORD inventions;
        BYTE dead;
    };
    for (const Case k : {Case{99, 0}, Case{100, 1}}) {
        SetUp();
        console_.atReads.clear();
        fuel(k.inventions, 4);
        GRACZ[1].KODZYCIA = k.dead;
        runNationYear(frameStages());
        EXPECT_EQ(MAPA[2].PALIWOMAGAZYNY, 4u) << k.inventions;
        EXPECT_EQ(GRACZ[1].ZAOPATRZENIEWPALIWO, 100.0) << k.inventions;
        EXPECT_EQ(NRRAPORTU, 3u) << k.inventions;
        EXPECT_NE(console_.at(0, 3), " Kryzys paliwowy ...");
    }
}

TEST_F(YearFuel, AllTheDemandMetLogsNothing) {
    fuel(100, 10);
    runNationYear(frameStages());
    EXPECT_EQ(MAPA[2].PALIWOMAGAZYNY, 0u);
    EXPECT_EQ(GRACZ[1].ZAOPATRZENIEWPALIWO, 100.0);
    EXPECT_EQ(NRRAPORTU, 3u);
    EXPECT_EQ(console_.at(0, 3), "");
    EXPECT_EQ(console_.at(0, 4), "  Rok : 226");
    EXPECT_EQ(console_.totalDelayMs(), typingMs({"  Rok : 226", "    Produkcja żywności w regionach :"}));
}

// ---- Young forests ----

TEST_F(NationYear, YoungForestsOfOwnRegionsGrowAndMatureAfterAHundredYears) {
    MAPA[2].NAZWAREGIONU = "Puszcza";
    MAPA[2].TERENLESNY = 7;
    MAPA[2].MLODYLAS[1] = 100;
    MAPA[2].MLODYLAS[2] = 99;
    MAPA[2].MLODYLAS[1001] = 5;
    MAPA[1].NAZWAREGIONU = "Gaj";
    MAPA[1].TERENLESNY = 65535;
    MAPA[1].MLODYLAS[500] = 101;
    MAPA[1].MLODYLAS[501] = 65535;  // however it got there, it is past a hundred years
    MAPA[3].MLODYLAS[1] = 100;  // another nation's
    setWindow(1, 1, 80, 50);
    growYoungForests();
    EXPECT_EQ(MAPA[2].MLODYLAS[1], 0);
    EXPECT_EQ(MAPA[2].MLODYLAS[2], 100);
    EXPECT_EQ(MAPA[2].MLODYLAS[1001], 6);
    EXPECT_EQ(MAPA[2].TERENLESNY, 8);
    EXPECT_EQ(MAPA[1].MLODYLAS[500], 0);
    EXPECT_EQ(MAPA[1].MLODYLAS[501], 0);
    EXPECT_EQ(MAPA[1].TERENLESNY, 65535);
    EXPECT_EQ(MAPA[3].MLODYLAS[1], 100);
    EXPECT_EQ(console_.row(1), " W Gaj młody las dorósł...");
    EXPECT_EQ(console_.row(2), " W Gaj młody las dorósł...");
    EXPECT_EQ(console_.row(3), " W Puszcza młody las dorósł...");
    EXPECT_EQ(console_.row(4), "");
    EXPECT_EQ(C, 3);
    EXPECT_EQ(C1, 1001);
}

TEST_F(NationYear, AForestPlantedInAYearMaturesNinetyNineYearsLaterSilentlyForAComputer) {
    GRACZ[1].CCK = 1;
    fillScreen('x', 3);
    const std::string before = screen().dump();
    MAPA[2].MLODYLAS[7] = 1;  // planted in this year's walk
    for (int year = 0; year < 99; ++year) growYoungForests();
    EXPECT_EQ(MAPA[2].MLODYLAS[7], 100);
    growYoungForests();  // the end of the 99th year after
    EXPECT_EQ(MAPA[2].MLODYLAS[7], 0);
    EXPECT_EQ(MAPA[2].TERENLESNY, 1);
    EXPECT_EQ(screen().dump(), before);
}

// The growth after the walk reads only the blocks in which the walk's pollution stage found
// young forests; a forest planted while its region was in hand, in a region that stage passed
// by, or after the walk, grows all the same.
void plantInBlockFour(YearContext&, WORD c) {
    if (c == 1) MAPA[1].MLODYLAS[300] = 1;
}

YearStages forestStages() {
    YearStages s = frameStages();
    s.settling = noStage;
    s.settledBuilding = noStage;
    s.foresters = plantInBlockFour;
    return s;
}

TEST_F(NationYear, YoungForestsGrowInEveryBlockAfterTheWalkFoundThem) {
    GRACZ[1].CCK = 1;
    MAPA[1].LUDNOSCREGIONU = 100;  // populated: the pollution stage reads its slots
    for (WORD slot : {1, 700, 1001}) MAPA[1].MLODYLAS[slot] = 10;
    MAPA[2].MLODYLAS[960] = 20;  // not settled: the pollution stage passes it by
    runNationYear(forestStages());
    EXPECT_EQ(MAPA[1].MLODYLAS[1], 11);
    EXPECT_EQ(MAPA[1].MLODYLAS[700], 11);
    EXPECT_EQ(MAPA[1].MLODYLAS[1001], 11);
    EXPECT_EQ(MAPA[1].MLODYLAS[300], 2);
    EXPECT_EQ(MAPA[2].MLODYLAS[960], 21);

    // Planted between years: the growth on its own, and the next year whose walk found
    // nothing, read every block.
    MAPA[1].MLODYLAS[800] = 1;
    growYoungForests();
    EXPECT_EQ(MAPA[1].MLODYLAS[800], 2);
    MAPA[1].MLODYLAS[900] = 1;
    YearStages silent = forestStages();
    silent.garbagePollution = noStage;
    runNationYear(silent);
    EXPECT_EQ(MAPA[1].MLODYLAS[800], 3);
    EXPECT_EQ(MAPA[1].MLODYLAS[900], 2);
    EXPECT_EQ(MAPA[1].MLODYLAS[1], 13);
    EXPECT_EQ(MAPA[1].MLODYLAS[300], 2);  // set to 1 again by the second walk
}

}  // namespace
