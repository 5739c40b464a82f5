#include <gtest/gtest.h>

#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

class RegionHappiness : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        GRANICASWIATA = 20;
        LICZBAGRACZY = 2;
        I = 1;
    }
    void TearDown() override { resetGameState(); }

    // A settled region of player `owner` with `people` inhabitants and nothing else.
    static DANEPOLA& settled(WORD n, BYTE owner, INT64 people) {
        DANEPOLA& r = MAPA[n];
        r.NRGRACZA = owner;
        r.OSADA = 1;
        r.LUDNOSCREGIONU = people;
        return r;
    }
};

TEST_F(RegionHappiness, EveryGroupOfTermsOfAWellKeptRegion) {
    DANEPOLA& r = settled(10, 2, 1000);
    r.WODAPOLA = 1.0;
    r.OBSZARREGIONU = 1000;      // supply 1000
    r.ZANPOWIETRZA = 250;        // - 0.5
    r.SMIECI = 1500;
    r.WYSYPISKA = 1;             // 500 over the capacity of 1000: - 500 / 76
    r.DROGI = r.KANALIZACJA = r.ELEKTRYFIKACJA = 1;  // + 3 * 2.85
    r.KOLEJ = 1;                 // the railway is no amenity (but needs 25 water)
    r.TOTEMY = 5;                // 1
    r.POMNIKI = 2;               // 0.4
    r.TEATRY = 2;                // 1 + 2
    r.MUZEA = 7;                 // 2
    r.KARCZMY = 1;               // 0.54
    r.RYNKI = 2;                 // 2
    r.BIBLIOTEKI = 1;            // 0.18
    r.BONUSY[3] = r.BONUSY[7] = 1;  // + 5.5 * 2
    r.CVB = 80;                  // + 8 - 20
    DANEPOLA& other = settled(11, 2, 5);
    for (int k = 1; k <= 7; ++k) other.BONUSY[k] = 1;  // the nation's 9 bonuses: + 2
    MAPA[12].NRGRACZA = 2;
    MAPA[12].BONUSY[9] = 1;      // unsettled: not the nation's
    GRACZ[2].MINISTERKULTURY = 40;  // + 4
    GRACZ[2].MINISTERRELIGI = 15;   // + 3
    GRACZ[2].MEDYCYNA = 64;         // + 2
    GRACZ[2].RACJEDLAPODDANYCH = 0.2;  // + 15
    GRACZ[1].WYNALAZEKGLOWNY = 150;  // the viewer's inventions do not touch an electrified region
    GRACZ[1].OSTWYNALAZEK = 400;

    // Water: demand 20 + 25 for the railway + 1 for the landfill, so the balance is 954.
    const double expected = -0.5 - 500.0 / 76 + 8.55 + 9.12 + 11 + 0.0265 * 954 - 12 + 26;
    EXPECT_NEAR(SZCZESCIEREGION(10), expected, 1e-9);
}

TEST_F(RegionHappiness, UnelectrifiedRegionPaysForTheViewersInventions) {
    settled(5, 2, 10);           // demand round(0.2) = 0, supply 0
    GRACZ[2].RACJEDLAPODDANYCH = 0.1;  // + 7.5, the only term
    GRACZ[1].OSTWYNALAZEK = 300;

    GRACZ[1].WYNALAZEKGLOWNY = 88;
    EXPECT_NEAR(SZCZESCIEREGION(5), 7.5, 1e-12);
    GRACZ[1].WYNALAZEKGLOWNY = 89;
    EXPECT_NEAR(SZCZESCIEREGION(5), 7.5 - 190.8, 1e-9);

    // The owner's own inventions do not count; only the player on turn's.
    I = 2;
    GRACZ[2].WYNALAZEKGLOWNY = 0;
    EXPECT_NEAR(SZCZESCIEREGION(5), 7.5, 1e-12);
    GRACZ[2].WYNALAZEKGLOWNY = 100;
    GRACZ[2].OSTWYNALAZEK = 110;
    EXPECT_NEAR(SZCZESCIEREGION(5), 7.5 - 0.9 * 22, 1e-9);

    // An electrified region pays nothing for inventions: + CVB / 10 - (100 - CVB).
    I = 1;
    MAPA[5].ELEKTRYFIKACJA = 1;
    MAPA[5].CVB = 50;
    EXPECT_NEAR(SZCZESCIEREGION(5), 7.5 + 2.85 + 5 - 50, 1e-9);
    MAPA[5].CVB = 100;
    EXPECT_NEAR(SZCZESCIEREGION(5), 7.5 + 2.85 + 10, 1e-9);
}

TEST_F(RegionHappiness, BuildingTermsAccumulateOntoTheRunningSum) {
    // Each building term is added to the running total in extended precision, in the order
    // of the table; summing the buildings apart first rounds differently for this region.
    DANEPOLA& r = settled(13, 1, 1);
    r.ZANPOWIETRZA = 16377;
    r.DROGI = r.KANALIZACJA = r.KMIEJSKA = 1;
    r.PARKI = 8;
    r.MUZEA = 10;
    r.BROWARY = 13;
    r.WINNICE = 12;
    r.WODAPOLA = 1.0;
    r.OBSZARREGIONU = 165;  // supply meets the demand of these buildings
    ASSERT_EQ(WODAREGION(13), WODAREGIONZAP(13));

    double s = static_cast<double>(0.0L - 16377 / 500.0L);
    s = static_cast<double>(s + 2.85L * 3);
    long double sum = s;
    sum += 8 / 3.0L;
    sum += 8 * 1.0L;
    sum += 10 / 3.5L;
    sum += 13 / 2.2L;
    sum += 12 / 2.7L;
    s = static_cast<double>(sum);
    const INT64 water = static_cast<INT64>(WODAREGION(13)) - static_cast<INT64>(WODAREGIONZAP(13));
    s = static_cast<double>(s + 0.0265L * water);
    EXPECT_EQ(SZCZESCIEREGION(13), s);
}

TEST_F(RegionHappiness, GarbageCostsOnlyAboveTheLandfills) {
    DANEPOLA& r = settled(3, 1, 10);
    r.WYSYPISKA = 2;
    r.NWYSYPISKA = 1;            // capacity 5000
    const double clean = SZCZESCIEREGION(3);
    r.SMIECI = 5000;
    EXPECT_EQ(SZCZESCIEREGION(3), clean);
    r.SMIECI = 5001;
    EXPECT_NEAR(SZCZESCIEREGION(3), clean - 1.0 / 76, 1e-12);
    r.SMIECI = 5076 * 2;
    EXPECT_NEAR(SZCZESCIEREGION(3), clean - 5152.0 / 76, 1e-12);
}

TEST_F(RegionHappiness, BuildingsWithTwoTermsCountBoth) {
    settled(4, 1, 10);
    const struct { WORD DANEPOLA::*counter; WORD count; double gain; } cases[] = {
        {&DANEPOLA::PARKI, 3, 4.0},        {&DANEPOLA::SZKOLY, 3, 1.3},
        {&DANEPOLA::KOSCIOLY, 3, 3.0},     {&DANEPOLA::TEATRY, 2, 3.0},
        {&DANEPOLA::KOMISARIATY, 2, 1.0},  {&DANEPOLA::REMIZY, 2, 1.0},
        {&DANEPOLA::WMIASTECZKA, 5, 11.0}, {&DANEPOLA::BROWARY, 11, 5.0},
        {&DANEPOLA::WINNICE, 27, 10.0},    {&DANEPOLA::KLASZTORY, 4, 3.0},
        {&DANEPOLA::PKTWIDOKOWE, 25, 31.0}, {&DANEPOLA::GSADU, 10, 3.0},
    };
    for (const auto& c : cases) {
        // The water some of these buildings need moves the result too: count it apart.
        const double before = SZCZESCIEREGION(4);
        const LONGWORD demandBefore = WODAREGIONZAP(4);
        MAPA[4].*c.counter = c.count;
        const double water = 0.0265 * (static_cast<double>(demandBefore) - WODAREGIONZAP(4));
        EXPECT_NEAR(SZCZESCIEREGION(4) - before, c.gain + water, 1e-9) << "count " << c.count;
        MAPA[4].*c.counter = 0;
    }
}

// One row per term of the happiness: a change to a region of player 1 with ten inhabitants,
// and the gain it brings (the water some buildings need is counted apart).
TEST_F(RegionHappiness, EveryBuildingTermAndFlagCountsWithItsWeight) {
    struct Row {
        const char* term;
        void (*change)(DANEPOLA&);
        double gain;
    };
    const Row rows[] = {
        {"TOTEMY / 5", [](DANEPOLA& r) { r.TOTEMY = 10; }, 2.0},
        {"POMNIKI / 5", [](DANEPOLA& r) { r.POMNIKI = 15; }, 3.0},
        {"PARKI / 3 and x 1", [](DANEPOLA& r) { r.PARKI = 6; }, 2.0 + 6.0},
        {"WMIASTECZKA x 2.2", [](DANEPOLA& r) { r.WMIASTECZKA = 5; }, 11.0},
        {"SZKOLY x 0.1 and / 3", [](DANEPOLA& r) { r.SZKOLY = 6; }, 0.6 + 2.0},
        {"UNIWERSYTETY x 1", [](DANEPOLA& r) { r.UNIWERSYTETY = 4; }, 4.0},
        {"BIBLIOTEKI x 0.18", [](DANEPOLA& r) { r.BIBLIOTEKI = 5; }, 0.9},
        {"KOSCIOLY x 0.5 twice", [](DANEPOLA& r) { r.KOSCIOLY = 3; }, 3.0},
        {"SZPITALE x 1", [](DANEPOLA& r) { r.SZPITALE = 3; }, 3.0},
        {"GSADU x 0.3", [](DANEPOLA& r) { r.GSADU = 10; }, 3.0},
        {"KOMISARIATY x 0.5", [](DANEPOLA& r) { r.KOMISARIATY = 4; }, 2.0},
        {"REMIZY x 0.5", [](DANEPOLA& r) { r.REMIZY = 6; }, 3.0},
        {"KOMISARIATY + REMIZY x 0.5 on the sum", [](DANEPOLA& r) { r.KOMISARIATY = r.REMIZY = 3; }, 3.0},
        {"KAPLICE x 0.25", [](DANEPOLA& r) { r.KAPLICE = 8; }, 2.0},
        {"KATEDRY x 1", [](DANEPOLA& r) { r.KATEDRY = 3; }, 3.0},
        {"TEATRY x 0.5 and x 1", [](DANEPOLA& r) { r.TEATRY = 4; }, 2.0 + 4.0},
        {"MUZEA / 3.5", [](DANEPOLA& r) { r.MUZEA = 7; }, 2.0},
        {"PKTWIDOKOWE x 1.24", [](DANEPOLA& r) { r.PKTWIDOKOWE = 25; }, 31.0},
        {"STADIONY x 1", [](DANEPOLA& r) { r.STADIONY = 2; }, 2.0},
        {"KARCZMY x 0.54", [](DANEPOLA& r) { r.KARCZMY = 50; }, 27.0},
        {"RYNKI x 1", [](DANEPOLA& r) { r.RYNKI = 3; }, 3.0},
        {"HOTELE x 0.25", [](DANEPOLA& r) { r.HOTELE = 12; }, 3.0},
        {"BROWARY / 2.2", [](DANEPOLA& r) { r.BROWARY = 11; }, 5.0},
        {"GOZELNIE x 0.5", [](DANEPOLA& r) { r.GOZELNIE = 6; }, 3.0},
        {"WINNICE / 2.7", [](DANEPOLA& r) { r.WINNICE = 27; }, 10.0},
        {"KLASZTORY x 0.75", [](DANEPOLA& r) { r.KLASZTORY = 4; }, 3.0},
        {"KANALIZACJA x 2.85", [](DANEPOLA& r) { r.KANALIZACJA = 1; }, 2.85},
        {"KMIEJSKA x 2.85", [](DANEPOLA& r) { r.KMIEJSKA = 1; }, 2.85},
        {"AUTOSTRADY x 2.85", [](DANEPOLA& r) { r.AUTOSTRADY = 1; }, 2.85},
        {"DROGI x 2.85", [](DANEPOLA& r) { r.DROGI = 1; }, 2.85},
        {"METRO x 2.85", [](DANEPOLA& r) { r.METRO = 1; }, 2.85},
        {"ELEKTRYFIKACJA x 2.85, then CVB / 10", [](DANEPOLA& r) { r.ELEKTRYFIKACJA = 1; }, 2.85 + 10.0},
        {"KOLEJ: no amenity", [](DANEPOLA& r) { r.KOLEJ = 1; }, 0.0},
        {"ZANPOWIETRZA / 500", [](DANEPOLA& r) { r.ZANPOWIETRZA = 1000; }, -2.0},
        {"SMIECI above the landfill / 76", [](DANEPOLA& r) { r.SMIECI = 152; }, -2.0},
        {"a natural bonus x 5.5", [](DANEPOLA& r) { r.BONUSY[3] = 1; }, 5.5 + 1 / 4.5},
        {"MINISTERKULTURY / 10", [](DANEPOLA&) { GRACZ[1].MINISTERKULTURY = 30; }, 3.0},
        {"MINISTERRELIGI / 5", [](DANEPOLA&) { GRACZ[1].MINISTERRELIGI = 15; }, 3.0},
        {"MEDYCYNA x 0.03125", [](DANEPOLA&) { GRACZ[1].MEDYCYNA = 64; }, 2.0},
        {"RACJEDLAPODDANYCH x 75", [](DANEPOLA&) { GRACZ[1].RACJEDLAPODDANYCH = 0.04; }, 3.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.term);
        resetGameState();
        GRANICASWIATA = 20;
        LICZBAGRACZY = 2;
        I = 1;
        DANEPOLA& r = settled(4, 1, 10);
        r.CVB = 100;
        const double before = SZCZESCIEREGION(4);
        const LONGWORD demandBefore = WODAREGIONZAP(4);
        row.change(r);
        const double water = 0.0265 * (static_cast<double>(demandBefore) - WODAREGIONZAP(4));
        EXPECT_NEAR(SZCZESCIEREGION(4) - before, row.gain + water, 1e-9);
    }
}

TEST_F(RegionHappiness, NobodyLivingMeansZeroAndAnUnownedRegionHasNoNation) {
    DANEPOLA& empty = MAPA[7];
    empty.OSADA = 1;
    empty.NRGRACZA = 1;
    empty.PARKI = 50;
    empty.CVB = 100;
    empty.ELEKTRYFIKACJA = 1;
    GRACZ[1].RACJEDLAPODDANYCH = 0.35;
    EXPECT_EQ(SZCZESCIEREGION(7), 0.0);

    // An unowned region (never written by the game with people in it) takes no owner terms.
    DANEPOLA& r = settled(8, 0, 100);
    r.ZANPOWIETRZA = 500;        // - 1
    r.DROGI = 1;                 // + 2.85
    // demand 2, supply 0: - 0.053
    EXPECT_NEAR(SZCZESCIEREGION(8), -1 + 2.85 - 0.053, 1e-9);
}

class RegionHealth : public RegionHappiness {};

TEST_F(RegionHealth, StartsFromTheViewersMedicineAndRation) {
    DANEPOLA& r = settled(6, 2, 398);
    r.WODAPOLA = 1;
    r.OBSZARREGIONU = 1000;      // plenty of water
    r.SZPITALE = 3;              // + 133 * 3 / 399 = 1
    r.ZANPOWIETRZA = 1000;       // - 7
    r.KANALIZACJA = 1;           // + 14.2
    GRACZ[1].MEDYCYNA = 40;
    GRACZ[1].RACJEDLAPODDANYCH = 0.2;  // + 1.2
    GRACZ[2].MEDYCYNA = 900;
    GRACZ[2].RACJEDLAPODDANYCH = 0.05;
    EXPECT_NEAR(MEDYCYNAREGION(6), 40 + 1 - 7 + 14.2 + 1.2, 1e-9);
}

TEST_F(RegionHealth, WaterShortagePenaltiesAddUp) {
    GRACZ[1].MEDYCYNA = 20000;
    GRACZ[1].RACJEDLAPODDANYCH = 0.2;
    // Supply 0; demand 0.02 per inhabitant gives the deficit.
    const struct { INT64 people; double loss; } cases[] = {
        {0, 0},       {4950, 3},   {5000, 3},    {5050, 13},
        {50050, 63},  {550000, 1638}, {550050, 1638 + 11001},
    };
    for (const auto& c : cases) {
        settled(9, 1, c.people);
        EXPECT_NEAR(MEDYCYNAREGION(9), 20000 + 1.2 - c.loss, 1e-9) << "people " << c.people;
    }
}

TEST_F(RegionHealth, RationsAndTheFloorAtZero) {
    settled(2, 1, 0);
    GRACZ[1].MEDYCYNA = 100;
    GRACZ[1].RACJEDLAPODDANYCH = 0.05;
    EXPECT_NEAR(MEDYCYNAREGION(2), 100 - 55.7, 1e-9);
    GRACZ[1].RACJEDLAPODDANYCH = 0.35;
    EXPECT_NEAR(MEDYCYNAREGION(2), 102.1, 1e-9);
    MAPA[2].ZANPOWIETRZA = 100000;   // - 700
    EXPECT_EQ(MEDYCYNAREGION(2), 0.0);
}

}  // namespace
