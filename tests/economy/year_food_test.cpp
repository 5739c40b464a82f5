#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstdint>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "economy/year_food.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"
#include "tests/world/random_script.h"

namespace {

const DrawRecord kWeatherDraw{DrawRecord::Below32, 10};

class FoodStage : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        GRANICASWIATA = 6;
        LICZBAGRACZY = 2;
        I = 1;
        ROKSTR = "7"_cp;
        GRACZ[1].IMIE = "Ala"_cp;
        GRACZ[1].OBSZAR = 5;
        GRACZ[1].RACJEDLAPODDANYCH = 0.2;
    }
    void TearDown() override { resetGameState(); }

    static DANEPOLA& settled(WORD n, BYTE owner, INT64 people) {
        DANEPOLA& r = MAPA[n];
        r.NRGRACZA = owner;
        r.OSADA = 1;
        r.LUDNOSCREGIONU = people;
        return r;
    }

    // Runs the stage for region C with the weather `weather` (1..10) and checks that the
    // weather was the stage's one draw, below 10.
    void runWithWeather(WORD C, std::uint32_t weather) {
        DrawScript script;
        script.below(10, weather - 1);
        script.queue();
        startDrawLog();
        foodStage(year, C);
        EXPECT_EQ(takeDrawLog(), std::vector<DrawRecord>{kWeatherDraw});
        EXPECT_EQ(A, weather);
    }

    // A region of 1000 people that finds 347 food in the wild (765 gatherers at bonuses worth
    // 3.9 each, / 8.6) and so reaps 350 in weather 1; at a ration of 0.05 it eats 50.
    DANEPOLA& surplusOf300(WORD n) {
        DANEPOLA& r = settled(n, 1, 1000);
        r.LUDNOSCROLNICTWO = 470;  // weighted workforce 235
        for (int bonus : {17, 31, 21, 22, 24, 25}) r.BONUSY[bonus] = 1;
        GRACZ[1].RACJEDLAPODDANYCH = 0.05;
        return r;
    }

    ScriptedConsole console;
    YearContext year;
};

// ---- The parts of the harvest ----

TEST_F(FoodStage, EachFarmingTermHasItsWeightAndSoilFactor) {
    struct Term {
        WORD DANEPOLA::*counter;
        long double weight;
        long double soilDivisor;  // 0: no soil factor
    };
    const Term terms[] = {
        {&DANEPOLA::GOSPODARSTWA, 1.2L, 100},  {&DANEPOLA::FARMY, 1.55L, 90},
        {&DANEPOLA::FEKOZ, 1, 0},              {&DANEPOLA::FEOWIEC, 1.2L, 0},
        {&DANEPOLA::FERENIFEROW, 1.35L, 0},    {&DANEPOLA::FEDROBIU, 0.8L, 0},
        {&DANEPOLA::STADLINY, 0.21L, 0},       {&DANEPOLA::CHLEWY, 1.2L, 0},
        {&DANEPOLA::FEBYDLA, 1.65L, 0},        {&DANEPOLA::FESTRUSI, 0.7L, 0},
        {&DANEPOLA::FEOSLOW, 0.9L, 0},         {&DANEPOLA::FELAM, 0.52L, 0},
        {&DANEPOLA::MYSLIWI, 0.6L, 0},         {&DANEPOLA::TRAPERZY, 0.075L, 0},
        {&DANEPOLA::FEWIELBLADOW, 0.34L, 0},   {&DANEPOLA::SADY, 0.85L, 200},
        {&DANEPOLA::SKUPGRZYBOW, 0.09L, 0},    {&DANEPOLA::SKUPPRZYPRAW, 0.03L, 0},
        {&DANEPOLA::SKUPJAGOD, 0.1L, 0},       {&DANEPOLA::PRZYSTANRYBACKA, 1.5L, 0},
        {&DANEPOLA::PORTY, 0.35L, 0},          {&DANEPOLA::PLABANANOW, 1.2L, 0},
        {&DANEPOLA::PLACYTRUSOW, 1.1L, 0},     {&DANEPOLA::PLATRZCINY, 1.6L, 0},
        {&DANEPOLA::WINNICE, 0.08L, 0},        {&DANEPOLA::PLAKAKAO, 1, 0},
        {&DANEPOLA::PLAOLIWEK, 1.4L, 0},
    };
    for (const Term& t : terms) {
        DANEPOLA r{};
        r.WARUNKIGLEBOWE = 180;
        r.*t.counter = 1000;  // with nobody living there the people add 0.51
        long double food = 1000 * t.weight;
        if (t.soilDivisor != 0) food *= 180 / t.soilDivisor;
        EXPECT_EQ(farmingFood(r), static_cast<QWORD>(std::llround(food + 0.51L))) << 1000 * t.weight;
    }
}

TEST_F(FoodStage, PeopleAloneFarmTheirOwnFood) {
    DANEPOLA r{};
    r.WARUNKIGLEBOWE = 100;
    r.LUDNOSCREGIONU = 1000;
    EXPECT_EQ(farmingFood(r), 7u);  // 6.5 + 0.51
    r.LUDNOSCREGIONU = 0;
    EXPECT_EQ(farmingFood(r), 1u);
}

TEST_F(FoodStage, EachNaturalBonusFeedsTheGatherers) {
    struct Wild {
        int bonus;
        double perGatherer;
    };
    // Cattle stand in two rows of the table and give 0.7 + 0.55.
    const Wild rows[] = {{17, 0.6}, {20, 0.5}, {1, 0.2},  {2, 0.3},  {5, 0.4},   {6, 0.4},  {4, 0.11},
                         {3, 0.05}, {8, 0.2},  {9, 0.25}, {12, 0.34}, {13, 0.03}, {21, 0.55}, {22, 0.5},
                         {24, 0.5}, {25, 0.5}, {26, 0.5}, {27, 0.5}, {28, 0.5},  {29, 0.6}, {30, 0.4},
                         {31, 1.25}, {48, 0.35}, {14, 0.04}};
    for (const Wild& w : rows) {
        DANEPOLA r{};
        r.BONUSY[w.bonus] = 1;
        EXPECT_NEAR(naturalFood(r, 1000), 1000 * w.perGatherer, 1e-9) << "bonus " << w.bonus;
    }
    // Bonuses that are not food give nothing.
    DANEPOLA none{};
    for (int bonus : {7, 10, 11, 15, 16, 18, 19, 23, 32, 33, 36, 46, 47, 49}) none.BONUSY[bonus] = 1;
    EXPECT_EQ(naturalFood(none, 1000), 0.0);
}

TEST_F(FoodStage, GatherersAreThePeopleNotAtWorkButAtLeastFive) {
    struct Case {
        INT64 people;
        INT64 workforce[7];  // farming, industry, culture, religion, science, army, administration
        double gatherers;
    };
    const Case cases[] = {
        {100, {10, 0, 0, 0, 0, 0, 0}, 95},    // 0.5 each
        {100, {0, 10, 0, 0, 0, 0, 0}, 94},    // 0.6
        {100, {0, 0, 10, 0, 0, 0, 0}, 91},    // 0.9
        {100, {0, 0, 0, 10, 0, 0, 0}, 95},    // 0.5
        {100, {0, 0, 0, 0, 10, 0, 0}, 92},    // 0.8
        {100, {0, 0, 0, 0, 0, 4, 0}, 97},     // 0.75
        {100, {0, 0, 0, 0, 0, 0, 10}, 91},    // 0.9
        {100, {5, 0, 0, 0, 0, 0, 0}, 98},     // 2.5 rounds to even
        {100, {190, 0, 0, 0, 0, 0, 0}, 5},    // exactly 5 idle
        {100, {191, 0, 0, 0, 0, 0, 0}, 5},    // 4.5 idle: the floor
        {0, {0, 0, 0, 0, 0, 0, 0}, 5},
    };
    for (const Case& c : cases) {
        DANEPOLA r{};
        r.LUDNOSCREGIONU = c.people;
        r.LUDNOSCROLNICTWO = c.workforce[0];
        r.LUDNOSCPRZEMYSL = c.workforce[1];
        r.LUDNOSCKULTURA = c.workforce[2];
        r.LUDNOSCRELIGIA = c.workforce[3];
        r.LUDNOSCNAUKA = c.workforce[4];
        r.LUDNOSCWOJSKO = c.workforce[5];
        r.LUDNOSCBIUROKRACJA = c.workforce[6];
        EXPECT_EQ(foodGatherers(r), c.gatherers) << c.people << " " << c.workforce[0];
    }
}

// ---- The harvest of a region through the stage ----

TEST_F(FoodStage, HarvestBeforeAndAfterBonusAndWeather) {
    // Soil 100, 1000 people: farmsteads 0, people 7.01, 2 farms 3.444, 3 cattle farms 4.95.
    // The wild: 1000 gatherers on game give 600 / 8.6.
    struct Case {
        WORD inventions;
        double agriculture;
        INT64 farmHands;
        std::uint32_t weather;
        QWORD harvest;
    };
    const Case cases[] = {
        {5, 0, 0, 1, 86},      // 15 + 70 = 85; 85 / 115 + 85
        {5, 0, 0, 10, 92},     // 85 * 10 / 115 + 85 = 92.39
        {5, 76, 0, 10, 101},   // 15 + round(7.5) = 23; + 70 = 93; 93 * 10 / 115 + 93 = 101.09
        {5, 76, 2000, 10, 13}, // farm hands twice the people: round(11.5) = 12; 5 gatherers find 0
        {5, 76, 500, 10, 82},  // fewer farm hands than people: 23; 750 gatherers find 52; 81.52
        {4, 76, 0, 10, 76},    // no farming yet: 70 from the wild, 76.09
        {11, 0, 0, 1, 39},     // the wild divided by 2.9: 15 + 24 = 39; 39.34
        {10, 0, 0, 1, 86},     // not yet divided
    };
    for (const Case& c : cases) {
        resetGameState();
        GRANICASWIATA = 6;
        I = 1;
        GRACZ[1].RACJEDLAPODDANYCH = 0.2;
        GRACZ[1].WYNALAZEKGLOWNY = c.inventions;
        GRACZ[1].ROLNICTWO = c.agriculture;
        DANEPOLA& r = settled(3, 1, 1000);
        r.WARUNKIGLEBOWE = 100;
        r.FARMY = 2;
        r.FEBYDLA = 3;
        r.BONUSY[17] = 1;
        r.LUDNOSCROLNICTWO = c.farmHands;
        year = YearContext{};
        runWithWeather(3, c.weather);
        EXPECT_EQ(year.ZEBRANAZYWNOSC, c.harvest) << c.inventions << " " << c.agriculture << " " << c.farmHands;
        EXPECT_EQ(year.ZAPZYW, 200u);
        EXPECT_EQ(year.DEFICYTOWE, 1);
    }
}

TEST_F(FoodStage, WeatherIsTalliedForTheYearReport) {
    settled(1, 1, 0);
    settled(2, 1, 0);
    runWithWeather(1, 3);
    runWithWeather(2, 10);
    EXPECT_EQ(year.LZNIW, 2);
    EXPECT_EQ(year.SREDNIAZNIW, 13);
}

TEST_F(FoodStage, ModifiersFromTheBalanceAndTheRation) {
    struct Case {
        double ration;
        INT64 people;          // a region with nothing else: no food, demand people x ration
        QWORD granary;         // covers part or all of the demand
        int births, deaths;    // the modifiers left
        WORD even, surplus, deficit;
    };
    const Case cases[] = {
        {0.2, 0, 0, 10, 10, 1, 0, 0},      // nothing produced, nothing eaten
        {0.05, 0, 0, 7, 12, 1, 0, 0},      // the ration: births - 3, deaths + 2
        {0.1, 0, 0, 8, 10, 1, 0, 0},
        {0.15, 0, 0, 9, 10, 1, 0, 0},
        {0.25, 0, 0, 11, 10, 1, 0, 0},
        {0.3, 0, 0, 12, 10, 1, 0, 0},      // births + 2
        {0.35, 0, 0, 12, 10, 1, 0, 0},
        // Between the steps of the ration, where each threshold lies.
        {0.055, 0, 0, 7, 12, 1, 0, 0},
        {0.065, 0, 0, 8, 10, 1, 0, 0},
        {0.115, 0, 0, 9, 10, 1, 0, 0},
        {0.165, 0, 0, 10, 10, 1, 0, 0},
        {0.215, 0, 0, 11, 10, 1, 0, 0},
        {0.265, 0, 0, 12, 10, 1, 0, 0},
        // Short and covered by the granary: only the deficit counts.
        {0.2, 1000, 200, 9, 11, 0, 0, 1},
        {0.05, 1000, 50, 6, 13, 0, 0, 1},
        // Short and uncovered: famine, + 2 and one for each ration step it is below.
        {0.2, 1000, 199, 9, 13, 0, 0, 1},   // a stored 0.2 is not below 0.2
        {0.15, 1000, 0, 8, 15, 0, 0, 1},    // a stored 0.15 is just below 0.15
        {0.1, 1000, 0, 7, 16, 0, 0, 1},
        {0.05, 1000, 0, 6, 19, 0, 0, 1},    // 6 more than without the famine
        {0.35, 1000, 0, 11, 13, 0, 0, 1},
        {0.065, 1000, 0, 7, 16, 0, 0, 1},   // famine steps between the ration's
        {0.145, 1000, 0, 8, 15, 0, 0, 1},
        {0.195, 1000, 0, 9, 14, 0, 0, 1},
    };
    for (const Case& c : cases) {
        GRACZ[1].RACJEDLAPODDANYCH = c.ration;
        DANEPOLA& r = settled(2, 1, c.people);
        r.ZYWNOSCSPICHLERZE = c.granary;
        year = YearContext{};
        year.BONUSURODZEN = 3;  // the stage starts both modifiers afresh at 10
        year.BONUSZMARLI = 99;
        runWithWeather(2, 5);
        EXPECT_EQ(year.BONUSURODZEN, c.births) << c.ration << " " << c.people << " " << c.granary;
        EXPECT_EQ(year.BONUSZMARLI, c.deaths) << c.ration << " " << c.people << " " << c.granary;
        EXPECT_EQ(year.WSAMRAZ, c.even);
        EXPECT_EQ(year.NADWYZKOWE, c.surplus);
        EXPECT_EQ(year.DEFICYTOWE, c.deficit);
        EXPECT_EQ(year.ZAPZYW, static_cast<QWORD>(std::llround(c.people * c.ration)));
    }
}

// Reals become food counts: nearest, halves to even, nothing below 0, the top of the range
// beyond it, and exact whole numbers from 2^63 on.
TEST(FoodCount, RealsRoundToAnUnsigned64BitCount) {
    struct Case {
        long double real;
        QWORD count;
    } const cases[] = {
        {-3.0L, 0},
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {9223372036854775807.0L, 9223372036854775807ull},
        {9223372036854775808.0L, 9223372036854775808ull},
        {10000000000000000000.0L, 10000000000000000000ull},
        {18446744073709551616.0L, 18446744073709551615ull},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundToQword(c.real), c.count) << static_cast<double>(c.real);
}

// ---- Surplus ----

TEST_F(FoodStage, SurplusGoesToTheOwnGranaryThenTheCapital) {
    struct Case {
        WORD inventions;
        WORD granaries;
        QWORD stored;
        WORD capital;
        QWORD capitalStored;    // the capital (region 2) has one granary
        QWORD storedAfter, capitalAfter, leftInRegion;
    };
    const Case cases[] = {
        {4, 2, 0, 2, 500, 300, 500, 0},         // all fits at home
        {4, 2, 1700, 2, 500, 2000, 500, 0},     // exactly fits
        {4, 2, 2000, 2, 500, 2000, 800, 300},   // full already: all goes on
        {4, 2, 1900, 2, 500, 2000, 700, 200},   // 200 go on to the capital
        {3, 2, 1900, 2, 500, 2000, 500, 200},   // before the 4th invention they stay unstored
        {4, 2, 1900, 2, 900, 2000, 1000, 200},  // the capital keeps what fits
        {4, 2, 1900, 0, 500, 2000, 500, 200},   // no capital
        {4, 1, 1500, 2, 500, 1500, 500, 300},   // over capacity already: nothing stored or sent
        {4, 2, 1900, 2, 1000, 2000, 1000, 200}, // a full capital takes nothing more
        {4, 2, 1900, 2, 5000, 2000, 5000, 200}, // an over-full capital keeps all it holds
    };
    for (const Case& c : cases) {
        GRACZ[1].WYNALAZEKGLOWNY = c.inventions;
        GRACZ[1].STOLICA = c.capital;
        DANEPOLA& capital = settled(2, 1, 0);
        capital.SPICHLERZE = 1;
        capital.ZYWNOSCSPICHLERZE = c.capitalStored;
        DANEPOLA& r = surplusOf300(4);
        r.SPICHLERZE = c.granaries;
        r.ZYWNOSCSPICHLERZE = c.stored;
        year = YearContext{};
        runWithWeather(4, 1);
        ASSERT_EQ(year.ZEBRANAZYWNOSC, 350u);
        ASSERT_EQ(year.ZAPZYW, 50u);
        EXPECT_EQ(r.ZYWNOSCSPICHLERZE, c.storedAfter) << c.inventions << " " << c.stored;
        EXPECT_EQ(capital.ZYWNOSCSPICHLERZE, c.capitalAfter) << c.inventions << " " << c.stored;
        EXPECT_EQ(r.ZYWNOSCWREGIONIE, c.leftInRegion) << c.inventions << " " << c.stored;
        EXPECT_EQ(year.NADWYZKOWE, 1);
    }
}

// A surplus region is not short of food, whatever it eats: no famine on top of the ration's own
// modifiers (ration 0.05: births 10 + 1 - 3, deaths 10 + 2).
TEST_F(FoodStage, SurplusRegionSuffersNoFamine) {
    surplusOf300(4).SPICHLERZE = 1;
    runWithWeather(4, 1);
    EXPECT_EQ(year.NADWYZKOWE, 1);
    EXPECT_EQ(year.BONUSURODZEN, 8);
    EXPECT_EQ(year.BONUSZMARLI, 12);
}

// ---- Shortfall ----

// Regions: 1 own (30 stored), 2 the capital (200), 3 the region in hand (100), 4 own (1000),
// 5 another nation's (1000). Region 3's 1000 people eat 350 at a ration of 0.35 and grow nothing.
class FoodShortfall : public FoodStage {
protected:
    void SetUp() override {
        FoodStage::SetUp();
        GRACZ[1].RACJEDLAPODDANYCH = 0.35;
        GRACZ[1].STOLICA = 2;
        settled(1, 1, 0).ZYWNOSCSPICHLERZE = 30;
        settled(2, 1, 0).ZYWNOSCSPICHLERZE = 200;
        settled(3, 1, 1000).ZYWNOSCSPICHLERZE = 100;
        settled(4, 1, 0).ZYWNOSCSPICHLERZE = 1000;
        settled(5, 2, 0).ZYWNOSCSPICHLERZE = 1000;
    }
    std::vector<QWORD> granaries() const {
        std::vector<QWORD> g;
        for (int n = 1; n <= 5; ++n) g.push_back(MAPA[n].ZYWNOSCSPICHLERZE);
        return g;
    }
};

TEST_F(FoodShortfall, OwnGranaryThenCapitalThenTheOtherRegionsInOrder) {
    runWithWeather(3, 4);
    // 350: 100 at home, 200 from the capital, 30 from region 1, 20 from region 4.
    EXPECT_EQ(granaries(), (std::vector<QWORD>{0, 0, 0, 980, 1000}));
    EXPECT_EQ(MAPA[3].ZYWNOSCWREGIONIE, 0u);
    EXPECT_EQ(year.DEFICYTOWE, 1);
    EXPECT_EQ(year.BONUSZMARLI, 11);  // short, but fed: no famine
}

TEST_F(FoodShortfall, OwnGranaryAloneMayCoverIt) {
    MAPA[3].ZYWNOSCSPICHLERZE = 400;
    runWithWeather(3, 4);
    EXPECT_EQ(granaries(), (std::vector<QWORD>{30, 200, 50, 1000, 1000}));
    EXPECT_EQ(year.BONUSZMARLI, 11);  // the deficit only; the demand was met
    EXPECT_EQ(year.BONUSURODZEN, 11);  // 10 - 1 for the deficit + 2 for the ration
}

TEST_F(FoodShortfall, FamineOnlyWhereAllStoresFallShort) {
    MAPA[4].ZYWNOSCSPICHLERZE = 19;
    runWithWeather(3, 4);
    EXPECT_EQ(granaries(), (std::vector<QWORD>{0, 0, 0, 0, 1000}));
    EXPECT_EQ(year.BONUSZMARLI, 13);  // 1 for the deficit, 2 for the famine
}

TEST_F(FoodShortfall, TheScanReachesTheLastRegionOfTheWorld) {
    MAPA[4].ZYWNOSCSPICHLERZE = 19;
    settled(6, 1, 0).ZYWNOSCSPICHLERZE = 1;
    runWithWeather(3, 4);
    EXPECT_EQ(MAPA[6].ZYWNOSCSPICHLERZE, 0u);
    EXPECT_EQ(year.BONUSZMARLI, 11);  // just fed
}

TEST_F(FoodShortfall, ACapitalOfAnotherNationGivesNothing) {
    MAPA[2].NRGRACZA = 2;
    runWithWeather(3, 4);
    // 250 left after home: region 1 gives 30, region 4 220.
    EXPECT_EQ(granaries(), (std::vector<QWORD>{0, 200, 0, 780, 1000}));
}

// The region in hand is the capital: its granary counts once, not again as the capital's.
TEST_F(FoodShortfall, TheCapitalsOwnGranaryCountsOnce) {
    GRACZ[1].STOLICA = 3;
    MAPA[1].ZYWNOSCSPICHLERZE = 0;
    runWithWeather(3, 4);
    // 250 left after home come from the next regions: 200 from region 2, 50 from region 4.
    EXPECT_EQ(granaries(), (std::vector<QWORD>{0, 0, 0, 950, 1000}));
}

// The capital's granary is empty, so the scan of the regions meets the region in hand first:
// its granary is not counted a second time there.
TEST_F(FoodShortfall, TheScanDoesNotCountTheOwnGranaryAgain) {
    MAPA[1].NRGRACZA = 0;
    MAPA[2].ZYWNOSCSPICHLERZE = 0;
    MAPA[3].ZYWNOSCSPICHLERZE = 200;
    runWithWeather(3, 4);
    // 150 left after home, all from region 4.
    EXPECT_EQ(granaries(), (std::vector<QWORD>{30, 0, 0, 850, 1000}));
    EXPECT_EQ(year.BONUSZMARLI, 11);
}

}  // namespace
