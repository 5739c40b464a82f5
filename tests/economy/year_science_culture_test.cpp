/*
 * Checks the religion, science and culture stage of the year for player 1's region 1, "Dolina",
 * one income rule at a time. Each test sets a few buildings, runs the stage through runWith with
 * its random draws scripted, and compares the nation's totals, the draw log and the screen. A
 * region discovers when its draw below 999 falls under its chance value, and a discovery then
 * takes a second draw below 4 that picks its kind and its text. Tests with several cases call
 * SetUp again for each case.
 */
#include <gtest/gtest.h>

#include "tests/economy/year_stage_world.h"
#include "tests/world/random_script.h"

namespace {

class YearScience : public YearStageWorld {
protected:
    // These references into the global arrays stay bound to the same elements when SetUp runs
    // again, so every case of a loop reuses them.
    DANEPOLA& dolina = MAPA[1];
    DANEGRACZA& nation = GRACZ[1];

    // The stage with its discovery draw (and the kind draw when one is given) scripted.
    void runWith(std::uint32_t chanceDraw, int kindDraw = -1) {
        // Draw 998 is the highest below 999, so passing it stops any region whose chance value is
        // under 998 from discovering. The kind draw is scripted only when a discovery will take
        // it, because the stage must take exactly the scripted draws.
        DrawScript s;
        s.below(999, chanceDraw);
        if (kindDraw >= 0) s.below(4, static_cast<std::uint32_t>(kindDraw));
        s.queue();
        startDrawLog();
        religionScienceCultureStage(y, 1);
        draws = takeDrawLog();
        EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
        // Reseeding gives the next case of a loop the same random state.
        seedRandom(ScriptedConsole::kDefaultSeed);
    }
    std::vector<DrawRecord> draws;
    const DrawRecord chance{DrawRecord::Below32, 999};
    const DrawRecord kind{DrawRecord::Below32, 4};
};

TEST_F(YearScience, TemplesRaiseReligionAndTheClergyTeachUntilTheSixtySecondInvention) {
    struct Case {
        WORD inventions;
        double clergyScience;
    };
    // With 61 inventions the clergy still add 1.55 science, and from the 62nd on they add none.
    // Religion and its minister come out the same in both cases.
    for (const Case& c : {Case{61, 1.55}, Case{62, 0}}) {
        SCOPED_TRACE(c.inventions);
        SetUp();
        nation.WYNALAZEKGLOWNY = c.inventions;
        dolina.TOTEMY = 10;
        dolina.KAPLICE = 2;
        dolina.KOSCIOLY = 3;
        dolina.KATEDRY = 1;
        dolina.KLASZTORY = 2;
        runWith(998);
        EXPECT_NEAR(nation.MINISTERRELIGI, 0.01 + 0.01 + 0.03 + 0.085 + 0.04, 1e-12);
        EXPECT_NEAR(nation.RELIGIA, 0.2 + 0.2 + 0.6 + 0.6 + 1.2, 1e-12);
        // 2 x 0.55 + 0.21 + 3 x 0.08
        EXPECT_NEAR(nation.NAUKA, c.clergyScience, 1e-12);
        // Temples earn no gold.
        EXPECT_EQ(nation.ZLOTO, 0.0);
    }
}

TEST_F(YearScience, SchoolsUniversitiesHospitalsAndLibrariesRaiseScience) {
    dolina.SZKOLY = 2;
    dolina.UNIWERSYTETY = 1;
    dolina.BIBLIOTEKI = 3;
    dolina.SZPITALE = 4;
    runWith(998);
    // Each school adds 0.0001 to the minister, so 2 schools give 0.0002.
    EXPECT_NEAR(nation.MINISTERNAUKI, 0.0002 + 0.0009 + 0.000294, 1e-15);
    EXPECT_NEAR(nation.NAUKA, 0.13 + 0.26 + 0.08 + 0.15, 1e-12);
    // s = 2 / 5 + 1 + 3 / 12 = 1.65, which is far below the draw of 998, so only the chance draw
    // is taken.
    EXPECT_EQ(draws, (std::vector<DrawRecord>{chance}));
}

// The chance value s = schools / 5 + universities + libraries / 12 against a draw below 999.
TEST_F(YearScience, ARegionDiscoversWhenTheDrawFallsBelowItsChanceValue) {
    struct Case {
        const char* what;
        WORD schools, universities, libraries;
        std::uint32_t draw;
        bool discovers;
    };
    const Case cases[] = {
        {"nothing to discover with", 0, 0, 0, 0, false},
        {"4 schools: s = 0.8, draw 0", 4, 0, 0, 0, true},
        {"4 schools: s = 0.8, draw 1", 4, 0, 0, 1, false},
        {"5 schools: s = 1, draw 1", 5, 0, 0, 1, false},
        {"6 schools: s = 1.2, draw 1", 6, 0, 0, 1, true},
        {"6 schools: s = 1.2, draw 2", 6, 0, 0, 2, false},
        {"12 libraries and a university: s = 2, draw 1", 0, 1, 12, 1, true},
        {"12 libraries and a university: s = 2, draw 2", 0, 1, 12, 2, false},
        {"999 universities: every draw", 0, 999, 0, 998, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dolina.SZKOLY = c.schools;
        dolina.UNIWERSYTETY = c.universities;
        dolina.BIBLIOTEKI = c.libraries;
        // The kind draw is scripted only for a discovering case. The draw must be strictly below
        // s, so 5 schools (s = 1) with draw 1 do not discover.
        runWith(c.draw, c.discovers ? 0 : -1);
        EXPECT_EQ(draws, (c.discovers ? std::vector<DrawRecord>{chance, kind} : std::vector<DrawRecord>{chance}));
        // Only a discovery writes to the screen here.
        EXPECT_EQ(shown().empty(), !c.discovers);
    }
}

TEST_F(YearScience, EachKindOfDiscoveryHasItsWeightAndItsText) {
    struct Case {
        int kind;
        double science;  // k x 2 + 1 + s + (kind + 1) x 9.5, s = 1
        const char* told;
    };
    const Case cases[] = {
        {0, 1 + 2 + 9.5, " w regionie : Dolina społeczność naukowa dokonała ciekawego odkrycia..."},
        {1, 2 + 2 + 19, " w regionie : Dolina społeczność naukowa dokonała znacznego odkrycia..."},
        {2, 3 + 2 + 28.5, " w regionie : Dolina społeczność naukowa dokonała poważnego odkrycia !!!"},
        {3, 6 + 2 + 38, " w regionie : Dolina społeczność naukowa dokonała przełomowego odkrycia !!!  :)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        // 5 schools give s = 1, so the scripted draw of 0 always discovers.
        dolina.SZKOLY = 5;
        nation.MINISTERNAUKI = 2 - 0.0005;  // 2 once this year's schools are counted
        runWith(0, c.kind);
        EXPECT_NEAR(nation.MINISTERNAUKI, 2, 1e-12);
        // The 5 schools still add 0.065 each on top of the discovery's weight.
        EXPECT_NEAR(nation.NAUKA, 5 * 0.065 + c.science, 1e-9);
        EXPECT_EQ(draws, (std::vector<DrawRecord>{chance, kind}));
        // The text starts on row 1 of the blank screen and leaves the cursor on row 2.
        EXPECT_EQ(console.row(1), c.told);
        EXPECT_EQ(console.row(2), "");
        EXPECT_EQ(cursorRow(), 2);
    }
}

TEST_F(YearScience, AComputersDiscoveryIsSilent) {
    // Player 2 is a computer (CCK 2), so its discovery changes science but prints nothing.
    I = 2;
    MAPA[3].UNIWERSYTETY = 1;
    // The stage is run directly for region 3 because runWith always stages region 1, so the draw
    // log goes unchecked here.
    DrawScript().below(999, 0).below(4, 1).queue();
    religionScienceCultureStage(y, 3);
    // A lone university gives 0.26 science and 0.0009 for the minister, and the kind-1 discovery
    // adds 1 + 1 + 19.
    EXPECT_NEAR(GRACZ[2].NAUKA, 0.26 + 0.0009 + 1 + 1 + 19, 1e-9);
    EXPECT_EQ(shown(), "");
}

TEST_F(YearScience, AirfieldsAndAirportsEarnAndTheNationsAircraftWithThem) {
    y.PROCENT = 0.5;
    nation.SAMOLOTY = 100;
    dolina.LOTNISKA = 2;
    dolina.PORTYLOTNICZE = 1;
    runWith(998);
    EXPECT_NEAR(nation.ZLOTO, 1.5 + 0.6 + 5, 1e-12);
    EXPECT_NEAR(nation.ROZWOJ, 2 + 2, 1e-12);
    // ROZWOJ grows by LOTNISKA + PORTYLOTNICZE x 2 = 2 + 1 x 2 = 4.
    EXPECT_NEAR(dolina.ZANPOWIETRZA, 4 + 4.5, 1e-12);

    // Without an airfield or airport, the 100 aircraft earn nothing and add no development.
    SetUp();
    nation.SAMOLOTY = 100;
    runWith(998);
    EXPECT_EQ(nation.ZLOTO, 0.0);
    EXPECT_EQ(nation.ROZWOJ, 0.0);
}

// ROZWOJ + LOTNISKA + PORTYLOTNICZE x 2 in extended precision: with 64-bit steps the result is
// 8.1751429746571418, one bit lower.
TEST_F(YearScience, AviationDevelopmentIsSummedInExtendedPrecision) {
    nation.ROZWOJ = 1.1751429746571429;
    dolina.LOTNISKA = 3;
    dolina.PORTYLOTNICZE = 2;
    runWith(998);
    // The comparison is exact, since any tolerance would hide the one-bit difference.
    EXPECT_EQ(nation.ROZWOJ, 8.1751429746571436);
}

TEST_F(YearScience, MarketsAndInnsEarnFromTouristsOnlyWhereThereAreHotels) {
    struct Case {
        WORD hotels;
        double gold;
    };
    // 2 parks, 3 viewpoints, 5 markets, 5 inns: 0.2 + 0.6, and with hotels
    // h x 0.2 + h x 3 x 0.153 + 1 + 0.6 + 2.
    for (const Case& c : {Case{0, 0.8}, Case{2, 0.8 + 0.4 + 0.918 + 3.6}}) {
        SCOPED_TRACE(c.hotels);
        SetUp();
        dolina.WMIASTECZKA = 2;
        dolina.PKTWIDOKOWE = 3;
        dolina.RYNKI = 5;
        dolina.KARCZMY = 5;
        // With 0 hotels every tourist income is off, and only the 0.8 from parks and viewpoints is
        // left.
        dolina.HOTELE = c.hotels;
        runWith(998);
        EXPECT_NEAR(nation.ZLOTO, c.gold, 1e-12);
    }
}

TEST_F(YearScience, FinanceAndCulture) {
    dolina.GIELDA = 1;
    dolina.BANKI = 2;
    dolina.LUDNOSCREGIONU = 1'000'000;
    dolina.MUZEA = 2;
    dolina.TEATRY = 3;
    dolina.POMNIKI = 4;
    runWith(998);
    // One exchange, two banks and a million people earn 14.6 gold, and museums, theatres and
    // monuments add 1.2 culture.
    EXPECT_NEAR(nation.ZLOTO, 2.6 + 2 + 10, 1e-12);
    EXPECT_NEAR(nation.KULTURA, 1 + 0.2, 1e-12);

    SetUp();
    dolina.BANKI = 2;
    dolina.LUDNOSCREGIONU = 1'000'000;
    runWith(998);
    EXPECT_NEAR(nation.ZLOTO, 2, 1e-12);  // the people pay through the exchange only
}

}  // namespace
