/*
 * Tests three yearly stages for one region: the forester lodges, the income from farms, crafts and
 * trade, and the wood industry. Each test sets fields of region 1 and nation 1 through the
 * fixture's two references. It then runs one stage with the fixture's YearContext y and a region
 * number, and compares balances, young-forest slots, wood and console text with hand-worked
 * values. Random draws come from a queued DrawScript and can be logged, so a test can check how
 * many draws a stage takes. Tests that loop over cases call SetUp again for each case, so every
 * case starts from the same world and sets only what it names.
 */
#include <gtest/gtest.h>

#include "tests/economy/year_stage_world.h"
#include "tests/world/random_script.h"

namespace {

// The two references are bound once, when the fixture object is built, so later calls to SetUp
// inside a test still reach region 1 and nation 1.
class YearForestry : public YearStageWorld {
protected:
    DANEPOLA& dolina = MAPA[1];
    DANEGRACZA& nation = GRACZ[1];
};

// ---- Forester lodges ----

TEST_F(YearForestry, EachLodgeDrawsBelowTwelveForWoodOrAYoungForest) {
    // Four lodges take four draws below 12. Slots 1 and 2 of the young forests are already taken,
    // so plantings go into slots 3 and 4 at age 1. Land 26 and soil 90.5 pass the planting limits
    // shown in the next test.
    dolina.LESNICZOWKI = 4;
    dolina.OBSZARBUDOWY = 26;
    dolina.WARUNKIGLEBOWE = 90.5;
    dolina.MLODYLAS[1] = 7;
    dolina.MLODYLAS[2] = 1;
    // Each of the two values 8 plants a forest, as the next test shows for 8 on good land. One of
    // 5 and 11 gives the single unit of wood that the nation gains.
    DrawScript().below(12, 5).below(12, 8).below(12, 11).below(12, 8).queue();
    startDrawLog();
    foresterLodgesStage(y, 1);
    const std::vector<DrawRecord> draws = takeDrawLog();
    EXPECT_EQ(draws, std::vector<DrawRecord>(4, DrawRecord{DrawRecord::Below32, 12}));
    // Besides the log check, this checks against the default seed that the stage took exactly the
    // scripted draws.
    EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
    EXPECT_EQ(nation.DREWNO, 1u);
    // The first empty slots, at age 1.
    EXPECT_EQ(dolina.MLODYLAS[1], 7);
    EXPECT_EQ(dolina.MLODYLAS[2], 1);
    EXPECT_EQ(dolina.MLODYLAS[3], 1);
    EXPECT_EQ(dolina.MLODYLAS[4], 1);
    EXPECT_EQ(dolina.MLODYLAS[5], 0);
}

TEST_F(YearForestry, AForestIsPlantedOnlyWithLandToSpareAndGoodSoil) {
    struct Case {
        WORD land;
        double soil;
        WORD planted;
    };
    // Land must be above 25 and soil above 90: 26 with 91 plants, while 25 or 90 do not. Planting
    // leaves the building land unchanged and gives no wood.
    for (const Case& c : {Case{26, 91, 1}, Case{25, 91, 0}, Case{26, 90, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.land);
        // Rebuilds the world so that each case starts fresh. The references still point at region
        // 1.
        SetUp();
        dolina.LESNICZOWKI = 1;
        dolina.OBSZARBUDOWY = c.land;
        dolina.WARUNKIGLEBOWE = c.soil;
        DrawScript().below(12, 8).queue();
        foresterLodgesStage(y, 1);
        EXPECT_EQ(dolina.MLODYLAS[1], c.planted);
        EXPECT_EQ(nation.DREWNO, 0u);
        EXPECT_EQ(dolina.OBSZARBUDOWY, c.land);
    }
}

TEST_F(YearForestry, WithAllThousandSlotsTakenNothingIsPlanted) {
    dolina.LESNICZOWKI = 1;
    dolina.OBSZARBUDOWY = 100;
    dolina.WARUNKIGLEBOWE = 100;
    // With all 1000 slots at age 3, a planting draw finds no free slot. Slot 1000 keeps its age
    // and nothing is written past it.
    for (int slot = 1; slot <= 1000; ++slot) dolina.MLODYLAS[slot] = 3;
    DrawScript().below(12, 8).queue();
    foresterLodgesStage(y, 1);
    EXPECT_EQ(dolina.MLODYLAS[1001], 0);
    EXPECT_EQ(dolina.MLODYLAS[1000], 3);
}

// A region with no lodges takes no draw, so the log stays empty.
TEST_F(YearForestry, ARegionWithoutLodgesDrawsNothing) {
    startDrawLog();
    foresterLodgesStage(y, 1);
    EXPECT_TRUE(takeDrawLog().empty());
}

// ---- Income and development ----

class YearIncome : public YearForestry {
protected:
    // The year's fractions P, E and F that the income lines scale by. Every expected gain below is
    // worked out with these values.
    void SetUp() override {
        YearForestry::SetUp();
        y.PROCENT = 0.5;
        y.PROCENTENRG = 0.25;
        y.PROCENTPALIWA = 0.75;
    }
};

// What one region adds to the nation and to its own air. A human player (line 4: 5 gold)
// with a region that is neither electrified nor peopled; every case sets what it names.
TEST_F(YearIncome, EveryLineRaisesItsTarget) {
    // Each case names an income line, sets that line's inputs, and lists the gain to gold,
    // development, war, science, medicine and the region's pollution.
    struct Case {
        const char* what;
        void (*set)(DANEPOLA&, DANEGRACZA&);
        double gold, development, war, science, medicine, pollution;
    };
    const Case cases[] = {
        {"nothing: a human's 5", [](DANEPOLA&, DANEGRACZA&) {}, 5, 0, 0, 0, 0, 0},
        {"1: people and the economy level",
         [](DANEPOLA& r, DANEGRACZA& n) { r.LUDNOSCREGIONU = 1'000'000; n.MINISTERGOSPODARKI = 50; },
         5 + 25, 0, 0, 0, 0, 0},
        // 2, 14 and 15 (electrification x E)
        {"2: electrified", [](DANEPOLA& r, DANEGRACZA&) { r.ELEKTRYFIKACJA = 1; },
         5 + 2.0 / 7 + 1.25 + 0.25, 0.0525, 0, 0, 0, 0},
        {"3: a computer of level 3 instead of 4", [](DANEPOLA&, DANEGRACZA& n) { n.CCK = 3; }, 4.5, 0, 0, 0, 0, 0},
        {"3: a computer of level 1", [](DANEPOLA&, DANEGRACZA& n) { n.CCK = 1; }, 1.5, 0, 0, 0, 0, 0},
        {"3: electrified, a computer of level 3",
         [](DANEPOLA& r, DANEGRACZA& n) { n.CCK = 3; r.ELEKTRYFIKACJA = 1; },
         4.5 + 5.0 / 7 + 1.25 + 0.25, 0.0525, 0, 0, 0, 0},
        {"5: shipyards", [](DANEPOLA& r, DANEGRACZA&) { r.STOCZNIE = 2; }, 5 + 0.43125, 0, 0, 0, 0, 0},
        {"6: refineries", [](DANEPOLA& r, DANEGRACZA&) { r.RAFINERIE = 2; }, 5 + 0.125, 0, 0, 0, 0, 0},
        {"7: airfields", [](DANEPOLA& r, DANEGRACZA&) { r.LOTNISKA = 2; }, 5 + 0.3, 0, 0, 0, 0, 0},
        // 7, 14, 15, 20 (no ships) and 21
        {"7: ports", [](DANEPOLA& r, DANEGRACZA&) { r.PORTY = 2; }, 5 + 0.7 + 1.7, 0.357, 0, 0, 0, 12},
        {"7: airports", [](DANEPOLA& r, DANEGRACZA&) { r.PORTYLOTNICZE = 2; }, 5 + 0.45, 0, 0, 0, 0, 0},
        {"7: steelworks", [](DANEPOLA& r, DANEGRACZA&) { r.HUTY = 2; }, 5 + 1.5, 0, 0, 0, 0, 0},
        {"7: car factories", [](DANEPOLA& r, DANEGRACZA&) { r.FABSAM = 2; }, 5 + 0.375, 0, 0, 0, 0, 0},
        {"7: electric car factories", [](DANEPOLA& r, DANEGRACZA&) { r.FABSAME = 2; }, 5 + 0.525, 0, 0, 0, 0, 0},
        {"7: aircraft works", [](DANEPOLA& r, DANEGRACZA&) { r.ZAKLOT = 2; }, 5 + 0.5625, 0, 0, 0, 0, 0},
        {"7: rocket works", [](DANEPOLA& r, DANEGRACZA&) { r.ZAKRAK = 2; }, 5 + 0.75, 0, 0, 0, 0, 0},
        {"7: clothing factories", [](DANEPOLA& r, DANEGRACZA&) { r.FABODZ = 2; }, 5 + 0.2, 0, 0, 0, 0, 10},
        {"7: furniture factories", [](DANEPOLA& r, DANEGRACZA&) { r.FABMEB = 2; }, 5 + 0.3, 0, 0, 0, 0, 0},
        {"7: textile mills", [](DANEPOLA& r, DANEGRACZA&) { r.FABWLOKIENNICZE = 2; }, 5 + 1.1, 0, 0, 0, 0, 12},
        {"8: jewellers", [](DANEPOLA& r, DANEGRACZA&) { r.JUBILERZY = 2; }, 5 + 1, 0, 0, 0, 0, 0},
        // 8 and 11
        {"8: smiths", [](DANEPOLA& r, DANEGRACZA&) { r.KOWALE = 2; }, 5 + 0.03 + 1, 0, 0, 0, 0, 1},
        {"8: hunters", [](DANEPOLA& r, DANEGRACZA&) { r.MYSLIWI = 2; }, 5 + 0.01 + 0.5, 0, 0, 0, 0, 0},
        {"8: trappers", [](DANEPOLA& r, DANEGRACZA&) { r.TRAPERZY = 2; }, 5 + 0.05 + 2.2, 0, 0, 0, 0, 0},
        {"8: artists' houses", [](DANEPOLA& r, DANEGRACZA&) { r.DOMYARTYSTY = 2; }, 5 + 0.04 + 1, 0, 0, 0, 0, 0},
        {"8: incense", [](DANEPOLA& r, DANEGRACZA&) { r.SKUPKADZIDEL = 2; }, 5 + 0.045 + 5, 0, 0, 0, 0, 0},
        // 8, 14 and 15
        {"8: spices", [](DANEPOLA& r, DANEGRACZA&) { r.SKUPPRZYPRAW = 2; }, 5 + 0.5 + 0.6, 0.126, 0, 0, 0, 0},
        {"9: sawmills among exotic trees",
         [](DANEPOLA& r, DANEGRACZA&) { r.TARTAKI = 2; r.BONUSY[16] = 1; }, 5 + 1, 0, 0, 0, 0, 0},
        {"9: sawmills without them", [](DANEPOLA& r, DANEGRACZA&) { r.TARTAKI = 2; }, 5, 0, 0, 0, 0, 0},
        {"9: furniture among exotic trees",
         [](DANEPOLA& r, DANEGRACZA&) { r.FABMEB = 2; r.BONUSY[16] = 1; }, 5 + 0.3 + 1, 0, 0, 0, 0, 0},
        // 9, 14, 15, 16 and the smoke
        {"9, 16: joiners among exotic trees in a forest",
         [](DANEPOLA& r, DANEGRACZA&) { r.STOLARZE = 2; r.BONUSY[16] = 1; r.TERENLESNY = 4; },
         5 + 0.2 + 0.24 + 0.6, 0.0504, 0, 0, 0, 0.6},
        {"16: joiners among exotic trees, forest of 3",
         [](DANEPOLA& r, DANEGRACZA&) { r.STOLARZE = 2; r.BONUSY[16] = 1; r.TERENLESNY = 3; },
         5 + 0.2 + 0.24, 0.0504, 0, 0, 0, 0.6},
        {"14: joiners", [](DANEPOLA& r, DANEGRACZA&) { r.STOLARZE = 2; r.TERENLESNY = 4; },
         5 + 0.24, 0.0504, 0, 0, 0, 0.6},
        {"10: rubber works", [](DANEPOLA& r, DANEGRACZA&) { r.FABGUM = 2; }, 5 + 0.375, 0, 0, 0, 0, 0},
        // 10, 17, 18, 19 and the smoke
        {"10: pharmaceutical works", [](DANEPOLA& r, DANEGRACZA&) { r.FABFARMACEUTYCZNE = 2; },
         5 + 4, 0.8, 0, 1, 0.0019, 20},
        // 10, 12, 13 and the smoke
        {"10: stud farms", [](DANEPOLA& r, DANEGRACZA&) { r.STADLINY = 2; }, 5 + 0.1, 0, 0.36, 0, 0, 0.8},
        {"10: stadiums", [](DANEPOLA& r, DANEGRACZA&) { r.STADIONY = 2; }, 5 + 0.023, 0, 0, 0, 0, 0},
        {"11: silkworms", [](DANEPOLA& r, DANEGRACZA&) { r.SKUPJEDWABNIKOW = 2; }, 5 + 3, 0, 0, 0, 0, 0},
        {"11: dyes", [](DANEPOLA& r, DANEGRACZA&) { r.SKUPBARWNIKOW = 2; }, 5 + 1, 0, 0, 0, 0, 0},
        {"11': hunters in the atomic era",
         [](DANEPOLA& r, DANEGRACZA& n) { r.MYSLIWI = 2; n.WYNALAZEKGLOWNY = 165; }, 5 + 0.01 + 0.15, 0, 0, 0, 0, 0},
        {"11': trappers", [](DANEPOLA& r, DANEGRACZA& n) { r.TRAPERZY = 2; n.WYNALAZEKGLOWNY = 165; },
         5 + 0.05 + 0.3, 0, 0, 0, 0, 0},
        {"11': smiths", [](DANEPOLA& r, DANEGRACZA& n) { r.KOWALE = 2; n.WYNALAZEKGLOWNY = 165; },
         5 + 0.03 + 0.2, 0, 0, 0, 0, 1},
        {"11': artists' houses", [](DANEPOLA& r, DANEGRACZA& n) { r.DOMYARTYSTY = 2; n.WYNALAZEKGLOWNY = 165; },
         5 + 0.04 + 0.5, 0, 0, 0, 0, 0},
        {"11': silkworms", [](DANEPOLA& r, DANEGRACZA& n) { r.SKUPJEDWABNIKOW = 2; n.WYNALAZEKGLOWNY = 165; },
         5 + 0.15, 0, 0, 0, 0, 0},
        {"11': dyes", [](DANEPOLA& r, DANEGRACZA& n) { r.SKUPBARWNIKOW = 2; n.WYNALAZEKGLOWNY = 165; },
         5 + 0.2, 0, 0, 0, 0, 0},
        {"11': incense", [](DANEPOLA& r, DANEGRACZA& n) { r.SKUPKADZIDEL = 2; n.WYNALAZEKGLOWNY = 165; },
         5 + 0.045 + 0.5, 0, 0, 0, 0, 0},
        {"12, 13: stud farms at 85", [](DANEPOLA& r, DANEGRACZA& n) { r.STADLINY = 2; n.WYNALAZEKGLOWNY = 85; },
         5 + 0.1, 0, 0.36, 0, 0, 0.8},
        {"13: stud farms at 86", [](DANEPOLA& r, DANEGRACZA& n) { r.STADLINY = 2; n.WYNALAZEKGLOWNY = 86; },
         5 + 0.1, 0, 0.18, 0, 0, 0.8},
        {"13: stud farms at 159", [](DANEPOLA& r, DANEGRACZA& n) { r.STADLINY = 2; n.WYNALAZEKGLOWNY = 159; },
         5 + 0.1, 0, 0.18, 0, 0, 0.8},
        {"stud farms at 160", [](DANEPOLA& r, DANEGRACZA& n) { r.STADLINY = 2; n.WYNALAZEKGLOWNY = 160; },
         5 + 0.1, 0, 0, 0, 0, 0.8},
        // 14 and 15
        {"14: tobacco", [](DANEPOLA& r, DANEGRACZA&) { r.PLATYTONIU = 2; }, 5 + 2, 0.42, 0, 0, 0, 3},
        {"14: olives", [](DANEPOLA& r, DANEGRACZA&) { r.PLAOLIWEK = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: cotton", [](DANEPOLA& r, DANEGRACZA&) { r.PLABAWELNY = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: citrus", [](DANEPOLA& r, DANEGRACZA&) { r.PLACYTRUSOW = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: bananas", [](DANEPOLA& r, DANEGRACZA&) { r.PLABANANOW = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: tea", [](DANEPOLA& r, DANEGRACZA&) { r.PLAHERBATY = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: sugar cane", [](DANEPOLA& r, DANEGRACZA&) { r.PLATRZCINY = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: rubber trees", [](DANEPOLA& r, DANEGRACZA&) { r.PLAKAUCZUKU = 2; }, 5 + 4, 0.84, 0, 0, 0, 0},
        {"14: vineyards", [](DANEPOLA& r, DANEGRACZA&) { r.WINNICE = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: coffee", [](DANEPOLA& r, DANEGRACZA&) { r.PLAKAWY = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14: cocoa", [](DANEPOLA& r, DANEGRACZA&) { r.PLAKAKAO = 2; }, 5 + 2, 0.42, 0, 0, 0, 0},
        {"14 only: berries", [](DANEPOLA& r, DANEGRACZA&) { r.SKUPJAGOD = 2; }, 5 + 0.2, 0, 0, 0, 0, 0},
        {"14 only: mushrooms", [](DANEPOLA& r, DANEGRACZA&) { r.SKUPGRZYBOW = 2; }, 5 + 0.3, 0, 0, 0, 0, 0},
        {"14: roads", [](DANEPOLA& r, DANEGRACZA&) { r.DROGI = 1; }, 5 + 0.12, 0.0252, 0, 0, 0, 0},
        {"14: railway", [](DANEPOLA& r, DANEGRACZA&) { r.KOLEJ = 1; }, 5 + 1.1, 0.231, 0, 0, 0, 0},
        // 14, 15, 17 and the smoke
        {"14: forges", [](DANEPOLA& r, DANEGRACZA&) { r.KUZNIE = 2; }, 5 + 2.02, 0.4242 + 1, 0, 0, 0, 6},
        {"14: reindeer farms", [](DANEPOLA& r, DANEGRACZA&) { r.FERENIFEROW = 2; }, 5 + 0.036, 0.00756, 0, 0, 0, 8},
        {"19: hospitals", [](DANEPOLA& r, DANEGRACZA&) { r.SZPITALE = 2; }, 5, 0, 0, 0, 0.00118, 0},
        // 7, 14, 15, 20 and 21
        {"20: a port and the fleets",
         [](DANEPOLA& r, DANEGRACZA& n) {
             r.PORTY = 1;
             n.STATKIGALERY = 10;
             n.STATKIZAGLOWCE = 6;
             n.STATKIPAROWCE = 4;
             n.STATKINOWOCZESNE = 10;
         },
         5 + 0.35 + 0.85, 0.1785 + 0.9 + 0.6, 0, 0, 0, 6},
        {"20: fleets without a port", [](DANEPOLA&, DANEGRACZA& n) { n.STATKIGALERY = 10; }, 5, 0, 0, 0, 0, 0},
        {"smoke: donkeys", [](DANEPOLA& r, DANEGRACZA&) { r.FEOSLOW = 2; }, 5, 0, 0, 0, 0, 14},
        {"smoke: camels", [](DANEPOLA& r, DANEGRACZA&) { r.FEWIELBLADOW = 2; }, 5, 0, 0, 0, 0, 12},
        {"smoke: goats", [](DANEPOLA& r, DANEGRACZA&) { r.FEKOZ = 2; }, 5, 0, 0, 0, 0, 12},
        {"smoke: sheep", [](DANEPOLA& r, DANEGRACZA&) { r.FEOWIEC = 2; }, 5, 0, 0, 0, 0, 12},
        {"smoke: ostriches", [](DANEPOLA& r, DANEGRACZA&) { r.FESTRUSI = 2; }, 5, 0, 0, 0, 0, 6},
        {"smoke: llamas", [](DANEPOLA& r, DANEGRACZA&) { r.FELAM = 2; }, 5, 0, 0, 0, 0, 8},
        {"smoke: cattle", [](DANEPOLA& r, DANEGRACZA&) { r.FEBYDLA = 2; }, 5, 0, 0, 0, 0, 16},
        {"smoke: poultry", [](DANEPOLA& r, DANEGRACZA&) { r.FEDROBIU = 2; }, 5, 0, 0, 0, 0, 16},
        {"smoke: pigsties", [](DANEPOLA& r, DANEGRACZA&) { r.CHLEWY = 2; }, 5, 0, 0, 0, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Every tracked balance starts at 100, so each difference below is exactly what the stage
        // added.
        const double before = 100;
        nation.ZLOTO = nation.ROZWOJ = nation.WOJSKO = nation.NAUKA = nation.MEDYCYNA = before;
        dolina.ZANPOWIETRZA = before;
        c.set(dolina, nation);
        farmsCraftsTradeStage(y, 1);
        EXPECT_NEAR(nation.ZLOTO - before, c.gold, 1e-9);
        EXPECT_NEAR(nation.ROZWOJ - before, c.development, 1e-9);
        EXPECT_NEAR(nation.WOJSKO - before, c.war, 1e-9);
        EXPECT_NEAR(nation.NAUKA - before, c.science, 1e-9);
        // Medicine gains are around a thousandth, so the tolerance is tighter.
        EXPECT_NEAR(nation.MEDYCYNA - before, c.medicine, 1e-12);
        EXPECT_NEAR(dolina.ZANPOWIETRZA - before, c.pollution, 1e-9);
        // No income line changes wood or prints any text.
        EXPECT_EQ(nation.DREWNO, 0u);
        EXPECT_EQ(shown(), "");
    }
}

// Income lines are added term by term onto their balance in extended precision, constants
// included, and each line's result is kept as a 64-bit real. Each case reckons that sum apart
// from the game, and the one a weaker reckoning gives (a constant or a partial sum held in 64
// bits, or the terms added as one amount); its inputs are chosen so that the two differ in
// the last bit. The year's fractions are P 0.5, E 0.25 and F 0.75.
TEST_F(YearIncome, TermsAddUpInExtendedPrecisionToTheLastBit) {
    using Sum = double (*)(const DANEPOLA&, const DANEGRACZA&);
    // A case runs one stage and compares one balance, chosen by a member pointer, bit for bit
    // against the extended sum. The weaker sum only has to differ from it, so the case can tell
    // the two apart.
    struct Case {
        const char* what;
        void (*stage)(YearContext&, WORD);
        void (*set)(DANEPOLA&, DANEGRACZA&);
        double DANEGRACZA::*balance;
        double about;  // the sum worked out by hand, to a few digits
        Sum extended;  // what the balance holds after the stage
        Sum weaker;    // the same with the weakness the case names
    };
    const Case cases[] = {
        // 8 + 4633 x 0.0001 x 0.373 x 0.5, then a human's 5: 13.08640545
        {"line 1, against 64-bit steps", farmsCraftsTradeStage,
         [](DANEPOLA& r, DANEGRACZA& n) {
             n.ZLOTO = 8;
             r.LUDNOSCREGIONU = 4633;
             n.MINISTERGOSPODARKI = 37.3;
         },
         &DANEGRACZA::ZLOTO, 13.08640545,
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             // 8 + 4633 x 0.0001 x 0.373 x 0.5 = 8.08640545. That partial balance is stored as a
             // 64-bit real before the human's 5 is added.
             const double z = static_cast<double>(n.ZLOTO + r.LUDNOSCREGIONU * 0.0001L *
                                                                (n.MINISTERGOSPODARKI / 100.0L) * 0.5L);
             return static_cast<double>(z + 5.0L);
         },
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             // The same formula with every constant and every step held in 64 bits.
             const double z = n.ZLOTO + r.LUDNOSCREGIONU * 0.0001 * (n.MINISTERGOSPODARKI / 100.0) * 0.5;
             return z + 5.0;
         }},
        // ZLOTO + ecology x 0.3 + 0.5, one term after the other: 0.564
        {"a paper mill, against 64-bit steps", woodIndustryStage,
         [](DANEPOLA& r, DANEGRACZA& n) {
             // 0.01 + 0.18 x 0.3 + 0.5 = 0.564. The one paper mill has the two units of wood it
             // needs.
             n.ZLOTO = 0.01;
             n.EKOLOGIA = 0.18;
             n.DREWNO = 2;
             r.FABPAPIERU = 1;
         },
         &DANEGRACZA::ZLOTO, 0.564,
         [](const DANEPOLA&, const DANEGRACZA& n) { return static_cast<double>(n.ZLOTO + n.EKOLOGIA * 0.3L + 0.5L); },
         [](const DANEPOLA&, const DANEGRACZA& n) {
             const double z = n.ZLOTO + n.EKOLOGIA * 0.3;
             return z + 0.5;
         }},
        {"a paper mill, against its terms added as one amount", woodIndustryStage,
         [](DANEPOLA& r, DANEGRACZA& n) {
             // The balance is large, so adding 0.5 to the 0.3 x ecology term first rounds
             // differently from adding each term to the balance in turn.
             n.ZLOTO = 1875.187115047421;
             n.EKOLOGIA = 0.69642475222546352;
             n.DREWNO = 2;
             r.FABPAPIERU = 1;
         },
         &DANEGRACZA::ZLOTO, 1875.1871150474 + 0.2089274256677 + 0.5,
         [](const DANEPOLA&, const DANEGRACZA& n) { return static_cast<double>(n.ZLOTO + n.EKOLOGIA * 0.3L + 0.5L); },
         [](const DANEPOLA&, const DANEGRACZA& n) {
             // Both terms are summed before they reach the balance, which is the grouping the case
             // rules out.
             return static_cast<double>(n.ZLOTO + (n.EKOLOGIA * 0.3L + 0.5L));
         }},
        // A human's 5, the crafts' 43 x 0.05 x 0.5, then line 11's 43 x 1.1: 53.375. With 1.1 in
        // 64 bits the trappers' count times it is a 64-bit product too.
        {"line 11, against 1.1 in 64 bits", farmsCraftsTradeStage,
         [](DANEPOLA& r, DANEGRACZA&) { r.TRAPERZY = 43; },
         &DANEGRACZA::ZLOTO, 53.375,
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             // 5 + 43 x 0.05 x 0.5 = 6.075, then + 43 x 1.1 = 53.375. Each step's result is stored
             // as a 64-bit real.
             double z = static_cast<double>(n.ZLOTO + 5.0L);
             z = static_cast<double>(z + r.TRAPERZY * 0.05L * 0.5L);
             return static_cast<double>(z + r.TRAPERZY * 1.1L);
         },
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             double z = static_cast<double>(n.ZLOTO + 5.0L);
             z = static_cast<double>(z + r.TRAPERZY * 0.05L * 0.5L);
             // The trappers' product is rounded to 64 bits before it is widened; this is the
             // weakness the case names.
             const double product = r.TRAPERZY * 1.1;
             return static_cast<double>(z + static_cast<long double>(product));
         }},
        // 0.21 x 19 tobacco plantations: 3.99
        {"line 15, against 0.21 in 64 bits", farmsCraftsTradeStage,
         [](DANEPOLA& r, DANEGRACZA&) { r.PLATYTONIU = 19; },
         &DANEGRACZA::ROZWOJ, 3.99,
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             // 19 x 0.21 = 3.99, with 0.21 kept as an extended constant.
             return static_cast<double>(n.ROZWOJ + 0.21L * static_cast<long double>(r.PLATYTONIU));
         },
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             // Here 0.21 is rounded to 64 bits before the multiply.
             return static_cast<double>(n.ROZWOJ + static_cast<long double>(0.21) * r.PLATYTONIU);
         }},
        // A port's 0.21 x 0.85, then one galley's 0.045: 0.2235
        {"line 20, against 0.045 in 64 bits", farmsCraftsTradeStage,
         [](DANEPOLA& r, DANEGRACZA& n) {
             r.PORTY = 1;
             n.STATKIGALERY = 1;
         },
         &DANEGRACZA::ROZWOJ, 0.2235,
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             // 0.21 x 0.85 = 0.1785 is stored first, then one galley's 0.045 is added, giving
             // 0.2235.
             const double d = static_cast<double>(n.ROZWOJ + 0.21L * (r.PORTY * 0.85L));
             return static_cast<double>(d + n.STATKIGALERY * 0.045L);
         },
         [](const DANEPOLA& r, const DANEGRACZA& n) {
             const double d = static_cast<double>(n.ROZWOJ + 0.21L * (r.PORTY * 0.85L));
             return static_cast<double>(d + n.STATKIGALERY * static_cast<long double>(0.045));
         }},
    };
    // Both expected sums are computed after the inputs are set and before the stage runs, because
    // the stage overwrites the balance they read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set(dolina, nation);
        const double extended = c.extended(dolina, nation);
        const double weaker = c.weaker(dolina, nation);
        ASSERT_NEAR(extended, c.about, 1e-9);
        ASSERT_NE(extended, weaker);  // else the case tells nothing apart
        c.stage(y, 1);
        // Exact equality: the balance must match the extended sum down to the last bit.
        EXPECT_EQ(nation.*c.balance, extended);
    }
}

TEST_F(YearIncome, AnUnstaffedElectrifiedRegionStillEarnsItsFixedLines) {
    y.PROCENT = 0.2;
    y.PROCENTENRG = 1;
    dolina.ELEKTRYFIKACJA = 1;
    dolina.LUDNOSCREGIONU = 500;
    nation.MINISTERGOSPODARKI = 100;
    farmsCraftsTradeStage(y, 1);
    // 500 x 0.0001 x 1 x 0.2, then 2/7 + 5, then 5, then the power in the land sum.
    EXPECT_NEAR(nation.ZLOTO, 0.01 + 2.0 / 7 + 5 + 5 + 1, 1e-12);
    EXPECT_NEAR(nation.ROZWOJ, 0.21, 1e-12);
}

// ---- Wood crafts ----

TEST_F(YearForestry, SawmillsClearTheForestIntoLandAndWood) {
    struct Case {
        const char* what;
        WORD sawmills, forest;
        WORD forestAfter, landAfter;
        QWORD wood;
        double development;
        const char* told;
    };
    // Each sawmill cuts one forest unit into one unit of building land and 20 wood, and adds 0.05
    // development, so 3 mills give 60 wood and 0.15. A forest left below 30 prints the shrinking
    // notice, and a cut to exactly 0 adds the cleared line. With more mills than forest, only what
    // remains is cut: 2 mills on forest 1 give 20 wood, no development and a single cleared
    // notice.
    const Case cases[] = {
        {"forest to spare", 3, 40, 37, 103, 60, 0.15, ""},
        {"30 left", 3, 33, 30, 103, 60, 0.15, ""},
        {"below 30", 3, 32, 29, 103, 60, 0.15, "  Lasy w regionie : Dolina kurczą się...\n"},
        {"cut down exactly", 3, 3, 0, 103, 60, 0.15,
         "  Lasy w regionie : Dolina kurczą się...\n wykarczowane !!!\n"},
        {"more mills than forest", 2, 1, 0, 101, 20, 0, "  Lasy w regionie : Dolina wykarczowane...\n"},
        {"no forest", 2, 0, 0, 100, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        y.PROCENT = 0.5;
        dolina.TARTAKI = c.sawmills;
        dolina.TERENLESNY = c.forest;
        dolina.OBSZARBUDOWY = 100;
        woodIndustryStage(y, 1);
        EXPECT_EQ(dolina.TERENLESNY, c.forestAfter);
        EXPECT_EQ(dolina.OBSZARBUDOWY, c.landAfter);
        EXPECT_EQ(nation.DREWNO, c.wood);
        EXPECT_NEAR(nation.ROZWOJ, c.development, 1e-12);
        // Pollution is 0.5 per sawmill whenever there is any forest, counting every mill even when
        // fewer forest units remain than mills.
        EXPECT_DOUBLE_EQ(dolina.ZANPOWIETRZA, c.forest > 0 ? c.sawmills * 0.5 : 0);
        EXPECT_EQ(shown(), c.told);
    }
}

TEST_F(YearForestry, BuildingLandFromSawmillsStopsAtItsLimit) {
    dolina.TARTAKI = 3;
    dolina.TERENLESNY = 40;
    // 65534 + 3 is held at 65535, the top of a WORD, while the forest still falls by 3.
    dolina.OBSZARBUDOWY = 65534;
    woodIndustryStage(y, 1);
    EXPECT_EQ(dolina.OBSZARBUDOWY, 65535);
    EXPECT_EQ(dolina.TERENLESNY, 37);

    // The second half starts from a fresh world: 30 mills clear all 20 forest units, and the land
    // is again held at 65535.
    SetUp();
    dolina.TARTAKI = 30;
    dolina.TERENLESNY = 20;
    dolina.OBSZARBUDOWY = 65530;
    woodIndustryStage(y, 1);
    EXPECT_EQ(dolina.OBSZARBUDOWY, 65535);
    EXPECT_EQ(dolina.TERENLESNY, 0);
}

TEST_F(YearForestry, AComputerPlayersSawmillsAreSilent) {
    I = 2;
    MAPA[3].TARTAKI = 2;
    MAPA[3].TERENLESNY = 1;
    woodIndustryStage(y, 3);
    EXPECT_EQ(MAPA[3].TERENLESNY, 0);
    EXPECT_EQ(GRACZ[2].DREWNO, 20u);
    EXPECT_EQ(shown(), "");
}

// Sawmill first (the forest falls to 21), then the paper mill, then two furniture factories.
TEST_F(YearForestry, PaperAndFurnitureTurnWoodIntoMoney) {
    // Wood: 4, plus 20 from the sawmill, minus 2 per mill run, leaves 18. Gold: paper earns 10 x
    // 0.3 + 0.5 + 2 because forest 21 is above 20, and each furniture factory earns 0.8 + 3 + 3.
    y.PROCENT = 0.5;
    dolina.TARTAKI = 1;
    dolina.TERENLESNY = 22;
    dolina.FABPAPIERU = 1;
    dolina.FABMEB = 2;
    dolina.BONUSY[16] = 1;
    nation.DREWNO = 4;
    nation.EKOLOGIA = 10;
    woodIndustryStage(y, 1);
    EXPECT_EQ(nation.DREWNO, 4u + 20 - 2 - 2 - 2);
    EXPECT_NEAR(nation.ZLOTO, (3 + 0.5 + 2) + 2 * (0.8 + 3 + 3), 1e-12);
    EXPECT_NEAR(nation.ROZWOJ, 0.05 + 0.5 + 2 * 0.8, 1e-12);
    EXPECT_NEAR(dolina.ZANPOWIETRZA, 0.5 + 16 + 2 * 8.3, 1e-12);
    EXPECT_NEAR(dolina.SMIECI, -3, 1e-12);  // floored later by the garbage count
}

TEST_F(YearForestry, MillsWithoutTwoUnitsOfWoodDoNothing) {
    dolina.FABPAPIERU = 2;
    dolina.FABMEB = 1;
    dolina.TERENLESNY = 50;
    // With three units of wood, the first paper mill takes 2 and leaves 1. That is too little for
    // the second paper mill or the furniture factory, so only one mill's gold (10 x 0.3 + 0.5 =
    // 3.5) and pollution 16 are added.
    nation.DREWNO = 3;
    nation.EKOLOGIA = 10;
    woodIndustryStage(y, 1);
    EXPECT_EQ(nation.DREWNO, 1u);
    EXPECT_NEAR(nation.ZLOTO, 3.5, 1e-12);  // no sawmill: no bonus for the forest
    EXPECT_NEAR(nation.ROZWOJ, 1, 1e-12);
    EXPECT_NEAR(dolina.ZANPOWIETRZA, 16, 1e-12);
    EXPECT_NEAR(dolina.SMIECI, -3, 1e-12);
}

// Paper and furniture each take 2 wood and earn only their base 0.5 and 0.8. Without sawmills the
// forest of 50 gives no bonus and is not cut.
TEST_F(YearForestry, WithoutSawmillsTheForestBringsNoBonus) {
    dolina.FABPAPIERU = 1;
    dolina.FABMEB = 1;
    dolina.TERENLESNY = 50;
    nation.DREWNO = 4;
    woodIndustryStage(y, 1);
    EXPECT_EQ(nation.DREWNO, 0u);
    EXPECT_NEAR(nation.ZLOTO, 0.5 + 0.8, 1e-12);
    EXPECT_EQ(dolina.TERENLESNY, 50);
}

TEST_F(YearForestry, WoodBonusesNeedSawmillsAndEnoughForest) {
    struct Case {
        WORD forestAfterSawmill;
        double paperGold, furnitureGold;
    };
    // Paper: 0.5 (+2 above 20); furniture: 0.8 (+3 above 9).
    for (const Case& c : {Case{21, 2.5, 3.8}, Case{20, 0.5, 3.8}, Case{10, 0.5, 3.8}, Case{9, 0.5, 0.8}}) {
        SCOPED_TRACE(c.forestAfterSawmill);
        SetUp();
        dolina.TARTAKI = 1;
        dolina.TERENLESNY = c.forestAfterSawmill + 1;
        dolina.FABPAPIERU = 1;
        nation.DREWNO = 2;
        woodIndustryStage(y, 1);
        EXPECT_NEAR(nation.ZLOTO, c.paperGold, 1e-12);

        // A fresh world for the furniture half, so the paper mill's gold does not mix in.
        SetUp();
        dolina.TARTAKI = 1;
        dolina.TERENLESNY = c.forestAfterSawmill + 1;
        dolina.FABMEB = 1;
        nation.DREWNO = 2;
        woodIndustryStage(y, 1);
        EXPECT_NEAR(nation.ZLOTO, c.furnitureGold, 1e-12);
    }
}

}  // namespace
