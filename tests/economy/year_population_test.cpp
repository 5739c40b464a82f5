#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"

namespace {

// Queues real draws: each the smallest the generator can give at or above the value.
void queueReals(std::initializer_list<long double> values) {
    for (long double v : values) scriptRandomOutputs({static_cast<std::uint32_t>(std::ceil(v * 4294967296.0L))});
}

std::vector<DrawRecord> realDraws(std::size_t n) { return std::vector<DrawRecord>(n, {DrawRecord::Real, 0}); }

// Player 1, "Ala", in year 7; no ration, no medicine and no happiness, so that births and deaths
// are the bare draws unless a test gives them more.
class PopulationStage : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        GRANICASWIATA = 6;
        LICZBAGRACZY = 2;
        I = 1;
        ROKSTR = "7"_cp;
        GRACZ[1].IMIE = "Ala"_cp;
        GRACZ[1].OBSZAR = 1;
        GRACZ[1].LUDNOSC = 5000;
        GRACZ[2].IMIE = "Borys"_cp;
        setWindow(1, 1, 80, 50);
    }
    void TearDown() override { resetGameState(); }

    // A settled region whose water supply equals its people's demand of 2 %.
    static DANEPOLA& settled(WORD n, BYTE owner, INT64 people) {
        DANEPOLA& r = MAPA[n];
        r.NRGRACZA = owner;
        r.OSADA = 1;
        r.CONAPOLU = ' ';
        r.LUDNOSCREGIONU = people;
        r.WODAPOLA = 1;
        r.OBSZARREGIONU = static_cast<WORD>(std::llround(people * 0.02));
        return r;
    }

    // Runs the stage with the modifiers the food stage would have left.
    void run(WORD C, BYTE births, BYTE deaths) {
        year.BONUSURODZEN = births;
        year.BONUSZMARLI = deaths;
        populationStage(year, C);
    }

    ScriptedConsole console;
    YearContext year;
};

// ---- Births and deaths ----

TEST_F(PopulationStage, BirthAndDeathBandsOfHumanAndComputerNations) {
    // Births 10 after the religion step: the band is 10/219 + MODU + 0.0733 .. 10/194 + MODU +
    // 0.1423; deaths 10: 0.164746 .. 0.252593. Each band is pinned by a draw just outside each
    // end and one just inside.
    struct Case {
        BYTE level;
        long double belowLow, aboveHigh, taken;
        QWORD births;
    };
    const Case cases[] = {
        {0, 0.12729L, 0.20219L, 0.20217L, 202},  // MODU 1/120
        {1, 0.12896L, 0.20385L, 0.20384L, 204},  // MODU 0.01
        {4, 0.15896L, 0.23385L, 0.23384L, 234},  // MODU 0.04
    };
    for (const Case& c : cases) {
        GRACZ[1].CCK = c.level;
        GRACZ[1].LUDNOSC = 5000;
        settled(3, 1, 1000);
        year = YearContext{};
        queueReals({c.belowLow, c.aboveHigh, c.taken, 0.16474L, 0.25260L, 0.16476L});
        startDrawLog();
        run(3, 11, 10);
        EXPECT_EQ(takeDrawLog(), realDraws(6)) << int(c.level);
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
        EXPECT_EQ(year.URODZENI, c.births) << int(c.level);
        EXPECT_EQ(year.ZMARLI, 165u);  // 164.76
        EXPECT_EQ(MAPA[3].LUDNOSCREGIONU, static_cast<INT64>(1000 + c.births - 165));
        EXPECT_EQ(GRACZ[1].LUDNOSC, static_cast<INT64>(5000 + c.births - 165));
    }
}

TEST_F(PopulationStage, DeathBandTakesADrawJustBelowItsTopEnd) {
    // The top end is the death modifier / 108 + 0.16: a draw just above it is drawn again and
    // one just below it is taken. 34 is the highest modifier a year reaches (19 from food, 15
    // from water). Births take 0.15 first.
    struct Case {
        BYTE deaths;
        long double above, taken;
    };
    const Case cases[] = {
        {0, 0.16001L, 0.15999L},   // 0.16
        {10, 0.25260L, 0.25259L},  // 0.2525926
        {34, 0.47482L, 0.47481L},  // 0.4748148
    };
    for (const Case& c : cases) {
        settled(3, 1, 100000);
        GRACZ[1].LUDNOSC = 100000;
        year = YearContext{};
        queueReals({0.15L, c.above, c.taken});
        startDrawLog();
        run(3, 11, c.deaths);
        EXPECT_EQ(takeDrawLog(), realDraws(3)) << int(c.deaths);
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u) << int(c.deaths);
        EXPECT_EQ(year.ZMARLI, static_cast<QWORD>(std::llround(100000 * c.taken))) << int(c.deaths);
        EXPECT_EQ(MAPA[3].LUDNOSCREGIONU, 100000 + 15000 - std::llround(100000 * c.taken)) << int(c.deaths);
    }
}

TEST_F(PopulationStage, HealthAndHappinessScaleBirthsAndDeaths) {
    // Ration 0.2: health is medicine + 1.2, happiness 15 + medicine / 32 + culture / 10 less the
    // garbage / 76. Births draw 0.15 and deaths 0.2 of 1000 people: 150 and 200 before the factors.
    struct Case {
        double medicine, culture, garbage;
        double health, happiness;  // what the region's formulas give, checked first
        QWORD births, deaths;
        double ration = 0.2;
        INT64 people = 1000;
    };
    const Case cases[] = {
        {48.8, 0, 0, 50, 16.525, 218, 184},       // 150 * (1 + 0.4 + 0.05297); 200 * (1 - 0.1 + 0.02203)
        {398.8, 0, 0, 400, 27.4625, 276, 87},     // health 0.751 for births, 0.6 for deaths
        {318.8, 0, 0, 320, 24.9625, 275, 79},     // deaths: 0.64 is not above 0.65 and stays
        {48.8, 3000, 0, 50, 316.525, 323, 220},   // happiness 0.751 for births, 0.2 for deaths
        {48.8, 0, 8855.9, 50, -100, 210, 200},    // unhappy: no births from it, deaths + 0.1 - 0.1
        {48.8, 0, 39216, 50, -499.475, 210, 280}, // deaths + 0.499475
        {48.8, 0, 47615.9, 50, -610, 210, 304},   // below -0.6: deaths + 0.62
        // Ration 0.25, so that the happiness can be exactly 0: 18.75 + 2 - garbage / 76.
        {64, 0, 1577, 65.5, 0, 229, 174, 0.25},   // exactly 0: 200 - 26.2, no term either way
        {64, 0, 1349, 65.5, 3, 230, 175, 0.25},   // just above 0: 200 - 26.2 + 200 x 3 / 750
        // Barely above 0, H = 20.75 - 1576.92 / 76 = 0.00105263, and enough people that the
        // two sides of 0 round apart: 4500000 and 6000000 drawn, births 4500000 x (1.524 +
        // H / 312) = 6858015.18 (6858000 were H taken as not above 0), deaths 6000000 x
        // (0.869 + H / 750) = 5214008.42 (with H / 1000: 5214006.32).
        {64, 0, 1576.92, 65.5, 0.00105263157894737, 6858015, 5214008, 0.25, 30000000},
    };
    for (const Case& c : cases) {
        GRACZ[1].RACJEDLAPODDANYCH = c.ration;
        GRACZ[1].MEDYCYNA = c.medicine;
        GRACZ[1].MINISTERKULTURY = c.culture;
        DANEPOLA& r = settled(3, 1, c.people);
        // The same water on a tenth of the land, so that the biggest region still fits.
        r.WODAPOLA = 10;
        r.OBSZARREGIONU = static_cast<WORD>(c.people / 500);
        r.SMIECI = c.garbage;
        ASSERT_NEAR(MEDYCYNAREGION(3), c.health, 1e-9);
        ASSERT_NEAR(SZCZESCIEREGION(3), c.happiness, 1e-9);
        if (c.happiness == 0) {
            ASSERT_EQ(SZCZESCIEREGION(3), 0.0);
        }
        year = YearContext{};
        queueReals({0.15L, 0.2L});
        run(3, 11, 10);
        EXPECT_EQ(year.URODZENI, c.births) << c.medicine << " " << c.culture << " " << c.garbage;
        EXPECT_EQ(year.ZMARLI, c.deaths) << c.medicine << " " << c.culture << " " << c.garbage;
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    }
}

TEST_F(PopulationStage, ModifiersFromTerritoryReligionAndWater) {
    // The water supply S against the demand Q of 2 % of the people, compared as signed numbers.
    struct Case {
        QWORD territory;
        double religion, science;
        INT64 people;
        WORD supply;
        int births, deaths;
    };
    const Case cases[] = {
        {1, 0, 0, 1000, 20, 9, 10},       // religion not above science: births - 1
        {1, 2, 1, 1000, 20, 11, 10},
        {0, 0, 0, 1000, 20, 0, 15},       // no territory
        {0, 2, 1, 1000, 20, 1, 15},
        {1, 0, 0, 1000, 19, 8, 11},       // short of water
        {1, 0, 0, 1000, 10, 8, 11},       // half the demand is not more than the supply
        {1, 0, 0, 1000, 9, 7, 16},        // less than half: births - 1, deaths + 5
        {1, 0, 0, 1000, 0, 7, 16},        // Q - 100 and below are negative: no more steps
        {1, 0, 0, 500000, 10000, 9, 10},  // Q = 10000
        {1, 0, 0, 500000, 9000, 8, 13},   // below Q, Q - 100, Q - 500
        {1, 0, 0, 500000, 5500, 6, 17},   // down to below Q - 4000
        {1, 0, 0, 500000, 3000, 5, 24},   // below Q - 6000, and half of Q
        {1, 0, 0, 500000, 2999, 5, 25},   // below Q - 7000 too
        {1, 0, 0, 500000, 0, 5, 25},
    };
    for (const Case& c : cases) {
        GRACZ[1].OBSZAR = c.territory;
        GRACZ[1].MINISTERRELIGI = c.religion;
        GRACZ[1].MINISTERNAUKI = c.science;
        settled(3, 1, c.people).OBSZARREGIONU = c.supply;
        ASSERT_EQ(WODAREGIONZAP(3), static_cast<LONGWORD>(c.people / 50));
        year = YearContext{};
        run(3, 10, 10);
        EXPECT_EQ(year.BONUSURODZEN, c.births) << c.territory << " " << c.people << " " << c.supply;
        EXPECT_EQ(year.BONUSZMARLI, c.deaths) << c.territory << " " << c.people << " " << c.supply;
    }
}

// Every step of water shortage, at its boundary: Q = 10000, S = Q - t and Q - t - 1 for each
// threshold t of the deaths; the births count below Q, Q - 1000, Q - 2000 and half of Q.
TEST_F(PopulationStage, WaterShortageStepsAtTheirBoundaries) {
    const INT64 deathSteps[] = {0, 100, 500, 1000, 2000, 3000, 4000, 5000, 6000, 7000};
    const INT64 birthSteps[] = {0, 1000, 2000};
    for (INT64 t : deathSteps) {
        for (INT64 supply : {10000 - t, 10000 - t - 1}) {
            int deaths = 10, births = 9;  // births after the religion step
            for (INT64 u : deathSteps)
                if (supply < 10000 - u) ++deaths;
            for (INT64 u : birthSteps)
                if (supply < 10000 - u) --births;
            if (supply < 5000) {
                deaths += 5;
                --births;
            }
            settled(3, 1, 500000).OBSZARREGIONU = static_cast<WORD>(supply);
            year = YearContext{};
            run(3, 10, 10);
            EXPECT_EQ(year.BONUSZMARLI, deaths) << supply;
            EXPECT_EQ(year.BONUSURODZEN, births) << supply;
        }
    }
}

TEST_F(PopulationStage, DeathModifierStopsAtItsTop) {
    GRACZ[1].CCK = 1;  // at such a modifier the region dies out; a computer reads no line then
    settled(3, 1, 500000).OBSZARREGIONU = 0;  // + 15
    run(3, 10, 250);
    EXPECT_EQ(year.BONUSZMARLI, 255);
}

// A death modifier far above what a year gives leaves the capped band [0.936, 0.93] inverted,
// or [0.995, 0.93]; it is widened to 0.05 above its low end, so that a draw can fall in it.
TEST_F(PopulationStage, InvertedDeathBandIsWidenedUpwards) {
    struct Case {
        BYTE deaths;
        long double below, above, taken;
    };
    const Case cases[] = {
        {101, 0.93590L, 0.98594L, 0.98592L},  // 0.935932 .. 0.985932
        {108, 0.99525L, 1.0L, 0.99527L},      // 0.995254 .. 1.045254: nothing above it to reject
        {109, 0.79999L, 0.93001L, 0.92999L},  // the low end 1.004 is capped to 0.8: 0.8 .. 0.93
        {109, 0.79999L, 0.93001L, 0.80001L},  // ... and a draw just above 0.8 is taken
    };
    for (const Case& c : cases) {
        settled(3, 1, 100000);
        year = YearContext{};
        queueReals({0.15L, c.below});
        if (c.above < 1) queueReals({c.above});
        queueReals({c.taken});
        startDrawLog();
        run(3, 11, c.deaths);
        EXPECT_EQ(takeDrawLog(), realDraws(c.above < 1 ? 4 : 3)) << int(c.deaths);
        EXPECT_EQ(year.ZMARLI, static_cast<QWORD>(std::llround(100000 * c.taken))) << int(c.deaths);
    }
}

// ---- The dwindling capital ----

// The capital, region 2, has 40 people; the nation's regions 1 (below it), 3, 4 and 5 have
// 1000, 1000, 200 and 50; region 6 of another nation has 1000. Births draw 0.15 and deaths 0.2.
class DwindlingCapital : public PopulationStage {
protected:
    void SetUp() override {
        PopulationStage::SetUp();
        GRACZ[1].OBSZAR = 5;
        GRACZ[1].STOLICA = 2;
        GRACZ[1].LUDNOSC = 2290;
        settled(1, 1, 1000);
        settled(2, 1, 40).CONAPOLU = '*';
        settled(3, 1, 1000);
        settled(4, 1, 200);
        settled(5, 1, 50);
        settled(6, 2, 1000);
    }
    std::vector<INT64> people() const {
        std::vector<INT64> p;
        for (int n = 1; n <= 6; ++n) p.push_back(MAPA[n].LUDNOSCREGIONU);
        return p;
    }
};

TEST_F(DwindlingCapital, RegionsFromTheCapitalOnSendTwoPercentAndOne) {
    queueReals({0.15L, 0.2L});
    run(2, 10, 10);
    // 21 from region 3, 5 from region 4; then 6 births and 8 deaths of the 40.
    EXPECT_EQ(people(), (std::vector<INT64>{1000, 64, 979, 195, 50, 1000}));
    EXPECT_EQ(year.PATRIOCI, 26u);
    EXPECT_EQ(year.URODZENI, 6u);
    EXPECT_EQ(year.ZMARLI, 8u);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 2288);  // the moves leave the nation as it was
    EXPECT_EQ(screenText(1, 1, 80), " Do stolicy przybyło : 26 z różnych regionów");
    EXPECT_EQ(screenText(1, 2, 80), " aby wesprzeć wymierający region...");
    EXPECT_EQ(screenText(1, 3, 80), "");
}

// Each region sends round(people x 0.02 + 1), halves to even.
TEST_F(DwindlingCapital, TheShareIsRoundedHalvesToEven) {
    MAPA[3].LUDNOSCREGIONU = 1075;  // 22.5: 22
    MAPA[4].LUDNOSCREGIONU = 230;   // 5.6: 6
    MAPA[5].LUDNOSCREGIONU = 51;    // 2.02: 2
    run(2, 10, 10);
    EXPECT_EQ(year.PATRIOCI, 30u);
    EXPECT_EQ(people()[2], 1053);
    EXPECT_EQ(people()[3], 224);
    EXPECT_EQ(people()[4], 49);
}

TEST_F(DwindlingCapital, AComputerCapitalIsSupportedSilently) {
    GRACZ[1].CCK = 3;
    run(2, 10, 10);
    EXPECT_EQ(people()[2], 979);
    EXPECT_EQ(year.PATRIOCI, 26u);
    EXPECT_EQ(screenText(1, 1, 80), "");
}

TEST_F(DwindlingCapital, OnlyACapitalBelow51InANationOfSeveralRegions) {
    struct Case {
        WORD capital;
        INT64 capitalPeople;
        QWORD territory;
    };
    for (const Case& c : {Case{2, 51, 5}, Case{2, 40, 1}, Case{1, 40, 5}}) {
        GRACZ[1].STOLICA = c.capital;
        GRACZ[1].OBSZAR = c.territory;
        MAPA[2].LUDNOSCREGIONU = c.capitalPeople;
        year = YearContext{};
        run(2, 10, 10);
        EXPECT_EQ(people()[2], 1000) << c.capital << " " << c.capitalPeople << " " << c.territory;
        EXPECT_EQ(year.PATRIOCI, 0u);
    }
    EXPECT_EQ(screenText(1, 1, 80), "");

    MAPA[2].LUDNOSCREGIONU = 50;
    GRACZ[1].STOLICA = 2;
    run(2, 10, 10);
    EXPECT_EQ(people()[2], 979);
}

// The people sent to the capital are news for the capital's step only: the next region of the
// year reports nothing.
TEST_F(DwindlingCapital, TheNextRegionDoesNotReportThemAgain) {
    run(2, 10, 10);
    ASSERT_EQ(screenText(1, 1, 80), " Do stolicy przybyło : 26 z różnych regionów");
    clearWindow();
    run(3, 10, 10);
    EXPECT_EQ(year.PATRIOCI, 0u);
    for (int y = 1; y <= 50; ++y) EXPECT_EQ(screenText(1, y, 80), "") << y;
}

// ---- Extinction ----

// A region of 12 people: births 30 after the religion step take 0.25 (3) or 0.3 (4); deaths 40
// take 0.5 (6). No water is needed, none is there.
class Extinction : public PopulationStage {
protected:
    void SetUp() override {
        PopulationStage::SetUp();
        GRACZ[1].OBSZAR = 2;
        GRACZ[1].STOLICA = 1;
        GRACZ[1].LUDNOSC = 1012;
        settled(1, 1, 1000).CONAPOLU = '*';
        settled(3, 1, 12).NAZWAREGIONU = "Wrzosowa Dolina"_cp;
    }
    void runTwelve(WORD C, long double birthDraw) {
        queueReals({birthDraw, 0.5L});
        run(C, 31, 40);
        EXPECT_EQ(year.ZMARLI, 6u);
    }
};

TEST_F(Extinction, TwelvePeopleWithThreeBirthsAndSixDeathsDieOut) {
    console.pushLine("");
    runTwelve(3, 0.25L);
    EXPECT_EQ(year.URODZENI, 3u);
    const DANEPOLA& r = MAPA[3];
    EXPECT_EQ(r.OSADA, 0);
    EXPECT_EQ(r.CONAPOLU, '&');
    EXPECT_EQ(r.LUDNOSCREGIONU, 0);
    EXPECT_EQ(r.NRGRACZA, 1);  // the region stays the nation's
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1000);
    EXPECT_EQ(GRACZ[1].STOLICA, 1);
    EXPECT_EQ(GRACZ[1].KODZYCIA, 0);
    EXPECT_EQ(COSIESTALOLINIA, 0);
    EXPECT_EQ(screenText(1, 1, 80), "  Wrzosowa Dolina");
    EXPECT_EQ(screenText(1, 2, 80), " Jeden z regionów wyginął,osada zniszczona.../enter/");
    EXPECT_EQ(screenText(1, 3, 80), "");
    EXPECT_EQ(console.pendingKeys(), 0u);  // the line was read
}

TEST_F(Extinction, WithFourBirthsTheyLiveOnWithTen) {
    runTwelve(3, 0.3L);
    EXPECT_EQ(year.URODZENI, 4u);
    EXPECT_EQ(MAPA[3].LUDNOSCREGIONU, 10);
    EXPECT_EQ(MAPA[3].OSADA, 1);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1010);
    EXPECT_EQ(screenText(1, 1, 80), "");
}

TEST_F(Extinction, AComputersRegionDiesOutSilentlyAsAt) {
    GRACZ[1].CCK = 1;
    runTwelve(3, 0.25L);  // no line is queued: reading one would end the script
    EXPECT_EQ(MAPA[3].CONAPOLU, '@');
    EXPECT_EQ(MAPA[3].OSADA, 0);
    EXPECT_EQ(screenText(1, 1, 80), "");
}

TEST_F(Extinction, TheLastPeopleOfANationDieOfHunger) {
    // The capital is the region dying; region 2 is settled with 5 people: the nation's 17 fall
    // to 5, so it dies out and no new capital is sought.
    struct Case {
        BYTE level;
        const char* name;
        CHAR mark;
    };
    for (const Case& c : {Case{0, "Ala", '&'}, Case{2, "Borys", '@'}}) {
        resetGameState();
        setWindow(1, 1, 80, 50);
        clearWindow();
        GRANICASWIATA = 6;
        I = 1;
        ROKSTR = "7"_cp;
        GRACZ[1].IMIE = std::string_view(c.name);
        GRACZ[1].CCK = c.level;
        GRACZ[1].OBSZAR = 2;
        GRACZ[1].STOLICA = 1;
        GRACZ[1].LUDNOSC = 17;
        settled(1, 1, 12).NAZWAREGIONU = "Stary Gród"_cp;
        settled(2, 1, 5);
        year = YearContext{};
        if (c.level == 0) console.pushLine("");
        runTwelve(1, 0.25L);
        EXPECT_EQ(GRACZ[1].KODZYCIA, 1);
        EXPECT_EQ(GRACZ[1].LUDNOSC, 0);
        EXPECT_EQ(GRACZ[1].STOLICA, 0);
        EXPECT_EQ(MAPA[1].CONAPOLU, c.mark);
        EXPECT_EQ(MAPA[2].CONAPOLU, ' ');
        EXPECT_EQ(COSIESTALOLINIA, 1);
        EXPECT_EQ(NRRAPORTU, 1u);
        EXPECT_EQ(cp852::toUtf8(COSIESTALO[1].view()), "rok 7 naród gracza " + std::string(c.name) + " wymarł z głodu...");
        if (c.level == 0) {
            EXPECT_EQ(screenText(1, 1, 80), "  Stary Gród");
            EXPECT_EQ(screenText(1, 2, 80), " Jeden z regionów wyginął,osada zniszczona.../enter/");
            EXPECT_EQ(screenText(1, 3, 80), " Twój naród wymarł...");
            EXPECT_EQ(console.pendingKeys(), 0u);
        } else {
            EXPECT_EQ(screenText(1, 1, 80), "");
        }
    }
}

TEST_F(Extinction, ANationOfTenLivesOn) {
    // Region 1, the capital of 12, dies out; region 2 is settled.
    struct Case {
        INT64 nation;
        INT64 left;
        BYTE dead;
        WORD capital;
    };
    for (const Case& c : {Case{22, 10, 0, 2}, Case{21, 0, 1, 0}, Case{12, 0, 1, 0}, Case{5, 0, 1, 0}}) {
        GRACZ[1].CCK = 3;
        GRACZ[1].KODZYCIA = 0;
        GRACZ[1].STOLICA = 1;
        GRACZ[1].LUDNOSC = c.nation;
        settled(1, 1, 12);
        settled(2, 1, 5).CONAPOLU = ' ';
        year = YearContext{};
        runTwelve(1, 0.25L);
        EXPECT_EQ(GRACZ[1].LUDNOSC, c.left) << c.nation;
        EXPECT_EQ(GRACZ[1].KODZYCIA, c.dead) << c.nation;
        EXPECT_EQ(GRACZ[1].STOLICA, c.capital) << c.nation;
    }
}

TEST_F(Extinction, ADeadCapitalIsSucceededByTheNextSettledRegion) {
    // Region 3, the capital, dies out; the nation keeps 88 people elsewhere. Other regions hold
    // 50 people, too few to support a dwindling capital.
    struct Case {
        std::vector<int> ownSettled;  // besides region 3
        WORD expected;
    };
    const Case cases[] = {
        {{1, 5}, 5},   // the first after the dead one
        {{1, 6}, 6},   // the last region of the world is after it too
        {{1, 2}, 1},   // none after it: the first from the start
        {{}, 0},       // none at all: no capital
    };
    for (const Case& c : cases) {
        resetGameState();
        setWindow(1, 1, 80, 50);
        clearWindow();
        GRANICASWIATA = 6;
        I = 1;
        ROKSTR = "7"_cp;
        GRACZ[1].IMIE = "Ala"_cp;
        GRACZ[1].OBSZAR = 4;
        GRACZ[1].STOLICA = 3;
        GRACZ[1].LUDNOSC = 100;
        settled(3, 1, 12).CONAPOLU = '*';
        MAPA[4].NRGRACZA = 1;                  // own but unsettled
        settled(6, 2, 50);                     // another nation's
        for (int n : c.ownSettled) settled(static_cast<WORD>(n), 1, 50).NAZWAREGIONU = "Nowa Wola"_cp;
        year = YearContext{};
        console.pushLine("");
        runTwelve(3, 0.25L);
        EXPECT_EQ(GRACZ[1].STOLICA, c.expected);
        EXPECT_EQ(GRACZ[1].KODZYCIA, 0);
        EXPECT_EQ(GRACZ[1].LUDNOSC, 88);
        EXPECT_EQ(MAPA[3].CONAPOLU, '&');
        for (int n = 1; n <= 6; ++n) {
            if (n == 3) continue;
            EXPECT_EQ(MAPA[n].CONAPOLU == '*', n == c.expected) << n;
        }
        if (c.expected > 0) {
            ASSERT_EQ(COSIESTALOLINIA, 1);
            EXPECT_EQ(cp852::toUtf8(COSIESTALO[1].view()), "rok 7 Ala ustanowiono nową stolicę : Nowa Wola");
        } else {
            EXPECT_EQ(COSIESTALOLINIA, 0);
        }
        EXPECT_EQ(screenText(1, 3, 80), "");  // the nation lives on
    }
}

TEST_F(Extinction, AComputersNewCapitalGetsAGranaryWhereThereIsRoom) {
    struct Case {
        BYTE level;
        WORD land, granaries;
        WORD landAfter, granariesAfter;
    };
    const Case cases[] = {
        {2, 5, 0, 4, 1},
        {1, 5, 0, 4, 1},
        {2, 1, 7, 0, 8},
        {2, 0, 0, 0, 0},            // no land left
        {2, 5, 65534, 4, 65535},
        {2, 5, 65535, 5, 65535},    // the count is full: no granary, no land taken
        {0, 5, 0, 5, 0},            // a human's capital gets none
    };
    for (const Case& c : cases) {
        GRACZ[1].CCK = c.level;
        GRACZ[1].STOLICA = 3;
        GRACZ[1].LUDNOSC = 100;
        settled(3, 1, 12);
        DANEPOLA& next = settled(5, 1, 50);
        next.OBSZARBUDOWY = c.land;
        next.SPICHLERZE = c.granaries;
        year = YearContext{};
        if (c.level == 0) console.pushLine("");
        runTwelve(3, 0.25L);
        ASSERT_EQ(GRACZ[1].STOLICA, 5);
        EXPECT_EQ(next.OBSZARBUDOWY, c.landAfter) << int(c.level) << " " << c.land << " " << c.granaries;
        EXPECT_EQ(next.SPICHLERZE, c.granariesAfter) << int(c.level) << " " << c.land << " " << c.granaries;
    }
}

// ---- Staffing ratio ----

// A region of 80 with 20 births and 40 deaths: the nation's count falls by the same 20, but
// never below the 60 who live on in the region. A count behind its regions (as a saved game of
// an earlier version may hold) is raised to them instead of passing below 0 or below the 10 of
// a living nation.
TEST_F(PopulationStage, TheNationCountsAtLeastThePeopleOfTheRegion) {
    struct Case {
        INT64 before, after;
    };
    for (const Case& c : {Case{80, 60}, Case{1080, 1060}, Case{81, 61}, Case{79, 60}, Case{30, 60}, Case{5, 60}}) {
        SetUp();
        year = YearContext{};
        GRACZ[1].STOLICA = 2;
        GRACZ[1].LUDNOSC = c.before;
        settled(2, 1, 80).CONAPOLU = '*';
        queueReals({0.25L, 0.5L});
        run(2, 31, 40);
        EXPECT_EQ(year.URODZENI, 20u);
        EXPECT_EQ(year.ZMARLI, 40u);
        EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, 60);
        EXPECT_EQ(GRACZ[1].LUDNOSC, c.after) << c.before;
        EXPECT_EQ(GRACZ[1].KODZYCIA, 0);
    }
}

TEST_F(PopulationStage, StaffingRatioIsPeopleOverJobsAtMostOne) {
    INT64 DANEPOLA::*const groups[] = {&DANEPOLA::LUDNOSCROLNICTWO, &DANEPOLA::LUDNOSCNAUKA,
                                       &DANEPOLA::LUDNOSCKULTURA,   &DANEPOLA::LUDNOSCRELIGIA,
                                       &DANEPOLA::LUDNOSCPRZEMYSL,  &DANEPOLA::LUDNOSCWOJSKO,
                                       &DANEPOLA::LUDNOSCBIUROKRACJA};
    for (INT64 DANEPOLA::*group : groups) {
        DANEPOLA& r = MAPA[2];
        r = DANEPOLA{};
        r.LUDNOSCREGIONU = 250;
        r.*group = 1000;
        year.PROCENT = 7;
        staffingRatioStage(year, 2);
        EXPECT_DOUBLE_EQ(year.PROCENT, 0.25);
    }
    struct Case {
        INT64 people, farmJobs, armyJobs;
        double ratio;
    };
    const Case cases[] = {
        {0, 0, 0, 0.2},         // no jobs at all
        {500, 0, 0, 0.2},
        {0, 10, 0, 0.0},        // nobody to fill them
        {300, 200, 200, 0.75},
        {400, 200, 200, 1.0},
        {1500, 600, 400, 1.0},  // more people than jobs
    };
    for (const Case& c : cases) {
        DANEPOLA& r = MAPA[2];
        r = DANEPOLA{};
        r.LUDNOSCREGIONU = c.people;
        r.LUDNOSCROLNICTWO = c.farmJobs;
        r.LUDNOSCWOJSKO = c.armyJobs;
        year.PROCENT = 7;
        staffingRatioStage(year, 2);
        EXPECT_DOUBLE_EQ(year.PROCENT, c.ratio) << c.people << " " << c.farmJobs << " " << c.armyJobs;
    }
}

// ---- Counts a load lets in, and what play makes of them ----

constexpr INT64 kJustBelowTheBound = (INT64{1} << 53) - 1;  // the largest count a load accepts
constexpr INT64 kPeopleTop = std::numeric_limits<INT64>::max();

// Every region of a full world holds just under what a load accepts, and each year adds nine
// tenths to it: the nation's count passes INT64 after about a thousand regions and stops at its
// top; each region's own count stays exact.
TEST_F(PopulationStage, ANationsCountOverAWholeWorldStopsAtTheTop) {
    GRANICASWIATA = 2719;
    GRACZ[1].LUDNOSC = kJustBelowTheBound;
    for (WORD n = 1; n <= 2719; ++n) {
        settled(n, 1, kJustBelowTheBound);
        queueReals({0.99L, 0.08L});
        run(n, 180, 0);
        ASSERT_GT(MAPA[n].LUDNOSCREGIONU, kJustBelowTheBound) << n;
        ASSERT_GT(GRACZ[1].LUDNOSC, kJustBelowTheBound) << n;
    }
    EXPECT_EQ(GRACZ[1].LUDNOSC, kPeopleTop);
    EXPECT_EQ(year.URODZENI, std::numeric_limits<QWORD>::max());
}

// A region that play has carried to the top: its births would pass it, and its count stays there.
TEST_F(PopulationStage, ARegionAtTheTopStaysThere) {
    GRACZ[1].LUDNOSC = kPeopleTop - 5;
    settled(2, 1, kPeopleTop - 5);
    queueReals({0.99L, 0.08L});
    run(2, 180, 0);
    EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, kPeopleTop);
    EXPECT_EQ(GRACZ[1].LUDNOSC, kPeopleTop);
    EXPECT_EQ(MAPA[2].OSADA, 1);
}

// Jobs at the top of INT64 in two groups, as building leaves a group that would pass it: their
// sum stops at the top (wrapped, it would come out below 0 and read as no jobs), and half as
// many people fill half of them.
TEST_F(PopulationStage, StaffingRatioOfJobsAtTheTop) {
    DANEPOLA& r = MAPA[2];
    r.LUDNOSCROLNICTWO = kPeopleTop;
    r.LUDNOSCPRZEMYSL = kPeopleTop;
    r.LUDNOSCREGIONU = kPeopleTop / 2;
    staffingRatioStage(year, 2);
    EXPECT_DOUBLE_EQ(year.PROCENT, 0.5);
}

}  // namespace
