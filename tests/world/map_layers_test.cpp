/*
 * Tests the one-character codes the map layers show for each region: pure functions that band a
 * soil, bonus, population, happiness, air, water, power or deposit value into a character; the
 * key-to-layer lookup; and regionLayerCodes and computeLayerCodes, which build each region's
 * 25-character code string from MAPA. The band tests probe each boundary on both sides to pin
 * whether it is open or closed and which letters are skipped. The region tests set fields on
 * freshly reset global state and read the code at fixed positions of the string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "shell/game_state.h"
#include "world/map_layers.h"

namespace {

// A real input and the code expected for it; the soil and air tables share this shape.
struct RealCase {
    double value;
    char code;
};

TEST(MapLayerCodes, SoilBandsOpenBelowClosedAbove) {
    const RealCase cases[] = {
        {-5, '0'},  {0, '0'},     {20, '0'},  {20.5, '1'}, {50, '1'},  {50.01, '2'},
        {260, '8'}, {260.5, '9'}, {290, '9'}, {290.1, 'A'}, {320, 'A'}, {350, 'B'},
        {350.1, 'C'}, {380, 'C'}, {380.5, 'D'}, {1e6, 'D'},
    };
    for (const auto& c : cases) EXPECT_EQ(soilCode(c.value), c.code) << "soil " << c.value;
}

// Zero shows a blank, 1 to 9 show as digits, and 10 upward show as letters from 'A', so 18 gives
// 'I'. Any count of 19 or more shows 'J'.
TEST(MapLayerCodes, BonusCountDigitsThenLetters) {
    const struct { int count; char code; } cases[] = {
        {0, ' '}, {1, '1'}, {9, '9'}, {10, 'A'}, {18, 'I'}, {19, 'J'}, {100, 'J'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bonusCode(static_cast<BYTE>(c.count)), c.code) << "bonuses " << c.count;
}

// The letters skip 'T' and 's': 100000 gives 'S' and the next band 'U', 16000000 gives 'r' and the
// next band 't'. Non-positive values show a blank, and anything above 28000000 shows '#', up to
// the INT64 maximum.
TEST(MapLayerCodes, PopulationBandsSkipTandS) {
    const struct { INT64 population; char code; } cases[] = {
        {-7, ' '},        {0, ' '},         {1, '0'},         {50, '0'},        {51, '1'},
        {100, '1'},       {101, '2'},       {200, '2'},       {201, '3'},       {1000, 'A'},
        {1001, 'B'},      {10000, 'J'},     {10001, 'K'},     {100000, 'S'},    {100001, 'U'},
        {200000, 'U'},    {200001, 'V'},    {1000000, 'c'},   {1000001, 'd'},   {15000001, 'r'},
        {16000000, 'r'},  {16000001, 't'},  {23000000, 'z'},  {23000001, '%'},  {25000000, '^'},  {25000001, '*'},
        {28000000, '['},  {28000001, '#'},  {std::numeric_limits<INT64>::max(), '#'},
    };
    for (const auto& c : cases) EXPECT_EQ(populationCode(c.population), c.code) << "population " << c.population;
    // Samples the whole range in steps of 997 so that values from every band meet the check
    // against the skipped letters.
    for (INT64 p = 1; p <= 30000000; p += 997) {
        EXPECT_NE(populationCode(p), 'T') << p;
        EXPECT_NE(populationCode(p), 's') << p;
    }
}

// The zero band [0, 10) shows '0' only for a settled region and a blank otherwise. The other bands
// ignore settlement, so 15 unsettled still gives '1'. Values of -100 and below give '!', the
// negatives above that give '-', and 360 or more gives ')'.
TEST(MapLayerCodes, HappinessBandsAndTheSettlementOfTheZeroBand) {
    const struct { double value; bool settled; char code; } cases[] = {
        {-1000, true, '!'}, {-100, true, '!'},   {-99.99, true, '-'}, {-0.001, false, '-'},
        {0, true, '0'},     {0, false, ' '},     {9.99, true, '0'},   {9.99, false, ' '},
        {10, true, '1'},    {15, false, '1'},    {99.9, true, '9'},   {100, true, 'A'},
        {109.99, true, 'A'}, {110, true, 'B'},   {359.99, true, 'Z'}, {360, true, ')'},
        {1e9, false, ')'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(happinessCode(c.value, c.settled), c.code) << "happiness " << c.value << " settled " << c.settled;
}

// Exactly 0 shows a blank, while negatives and small positives share '0'. The letters skip 'w', so
// 2849 gives 'v' and 2850 gives 'x'; 3000 and above give '!'.
TEST(MapLayerCodes, AirPollutionBandsWithoutW) {
    const RealCase cases[] = {
        {0, ' '},     {-0.5, '0'},   {-1e6, '0'},  {0.001, '0'}, {9.99, '0'},  {10, '1'},
        {49.9, '1'},  {50, '2'},     {99.9, '2'},  {449.9, '9'}, {450, 'A'},   {1749, 'Z'},
        {1750, 'a'},  {2849, 'v'},   {2850, 'x'},  {2900, 'y'},  {2950, 'z'},  {2999.9, 'z'},
        {3000, '!'},  {1e9, '!'},
    };
    for (const auto& c : cases) EXPECT_EQ(airCode(c.value), c.code) << "pollution " << c.value;
    // Half-steps past 3000 cover every band, including the top one.
    for (double z = 0; z < 3100; z += 0.5) EXPECT_NE(airCode(z), 'w') << z;
}

// The code bands how far supply exceeds demand: 1000 or more gives 'A', 500 to 999 'B', 100 to 499
// 'C', 1 to 99 'D', equal 'E', and any shortfall '!'. An unsettled region shows a blank whatever
// the figures. For example, 1499 against 500 leaves 999, which gives 'B'.
TEST(MapLayerCodes, WaterBalanceComparedWithoutWrapAround) {
    constexpr LONGWORD kMax = std::numeric_limits<LONGWORD>::max();
    const struct { bool settled; LONGWORD supply, demand; char code; } cases[] = {
        {false, 5000, 0, ' '},     {false, 0, 5000, ' '},
        {true, 1500, 500, 'A'},    {true, 1499, 500, 'B'},   {true, 1000, 500, 'B'},
        {true, 999, 500, 'C'},     {true, 600, 500, 'C'},    {true, 599, 500, 'D'},
        {true, 501, 500, 'D'},     {true, 500, 500, 'E'},    {true, 0, 0, 'E'},
        {true, 499, 500, '!'},     {true, kMax, 0, 'A'},     {true, 0, kMax, '!'},
        // Demand + 1000 beyond 32 bits: a wrapped sum would call this a surplus.
        {true, 800, kMax - 295, '!'}, {true, kMax, kMax - 999, 'B'}, {true, kMax, kMax, 'E'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(waterCode(c.settled, c.supply, c.demand), c.code)
            << "supply " << c.supply << " demand " << c.demand << " settled " << c.settled;
}

// Electrified regions band by 5 from 0.1: 0.1 to 4.99 gives '1', 5 gives '2', 45 gives 'A', and
// both 55 to 60 and 60 to 65 give 'C', so 65 gives 'D'. Supply of 100 or more gives 'K', 0 gives
// '0', and a region that is not electrified shows a blank.
TEST(MapLayerCodes, PowerSupplyBandsWithSixtyToSixtyFiveAsC) {
    const struct { bool electrified; double supplied; char code; } cases[] = {
        {false, 50, ' '},  {false, 0, ' '},   {true, 0, '0'},    {true, 0.1, '1'},  {true, 4.99, '1'},
        {true, 5, '2'},    {true, 9.99, '2'}, {true, 10, '3'},   {true, 45, 'A'},   {true, 55, 'C'},
        {true, 59.99, 'C'}, {true, 60, 'C'},  {true, 64.99, 'C'}, {true, 65, 'D'},  {true, 70, 'E'},
        {true, 95, 'J'},   {true, 99.99, 'J'}, {true, 100, 'K'}, {true, 150, 'K'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(powerCode(c.electrified, c.supplied), c.code)
            << "supply " << c.supplied << " electrified " << c.electrified;
}

// Any positive reserve shows the mark passed in; 0 and negative zero show a blank.
TEST(MapLayerCodes, DepositShowsItsMarkWhileAnyReserveIsLeft) {
    EXPECT_EQ(depositCode(0.0, 'R'), ' ');
    EXPECT_EQ(depositCode(-0.0, 'R'), ' ');
    EXPECT_EQ(depositCode(0.05, 'R'), 'R');
    EXPECT_EQ(depositCode(1e9, '*'), '*');
}

// Letters match in either case. Digits 1 to 7 map to their own layer and '8' maps to layer 9. '0',
// '9', unlisted letters, control bytes and high bytes give 0.
TEST(MapLayerCodes, LayerKeysInEitherCase) {
    const struct { unsigned char key; int layer; } cases[] = {
        {'1', 1},  {'7', 7},  {'u', 8},  {'U', 8},  {'8', 9},  {'d', 10}, {'D', 10}, {'w', 11},
        {'m', 12}, {'r', 13}, {'S', 14}, {'z', 15}, {'G', 16}, {'c', 17}, {'y', 18}, {'O', 19},
        {'p', 20}, {'P', 20}, {'0', 0},  {'9', 0},  {'q', 0},  {'x', 0},  {0, 0},    {27, 0},
        {0xA5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(layerOfKey(c.key), c.layer) << "key " << int(c.key);
}

// Resets the global map and players around each test, because the region codes read MAPA and GRACZ
// directly.
class RegionLayerCodes : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }
};

// An unsettled region owned by player 1. Soil 265 gives '9', two set BONUSY give '2', air 460
// gives 'A' and electrified supply 62 gives 'C', and each reserve set here shows its mark in its
// own deposit position.
TEST_F(RegionLayerCodes, EveryPositionOfOneRegion) {
    GRANICASWIATA = 2;
    I = 1;
    DANEPOLA& r = MAPA[2];
    r.NRGRACZA = 1;
    r.WARUNKIGLEBOWE = 265;  // 9
    r.BONUSY[4] = 1;
    r.BONUSY[40] = 1;        // 2 bonuses
    r.ZANPOWIETRZA = 460;    // A
    r.ELEKTRYFIKACJA = 1;
    r.CVB = 62;              // C
    r.ZASURANU = 3;
    r.ZASKAMIENIE = 0.5;
    r.ZASROPY = 1;
    r.ZASPLATYNY = 7;
    // No settlement, no people: happiness 0 shows blank, water blank, population blank.
    EXPECT_EQ(regionLayerCodes(2), std::string("92  A C* $  R      p     "));

    // Deposits in their positions 8..20.
    DANEPOLA& all = MAPA[1];
    all.ZASURANU = all.ZASMZZ = all.ZASKAMIENIE = all.ZASWEGLA = all.ZASMIEDZI = all.ZASROPY = 1;
    all.ZASSREBRA = all.ZASZLOTA = all.ZASGAZU = all.ZASCYNY = all.ZASCYNKU = all.ZASOLOWIU = 1;
    all.ZASPLATYNY = 1;
    // With all thirteen reserves set, the characters from index 7 give each deposit's mark in a
    // fixed order, followed by five blanks, which makes 25 in all.
    EXPECT_EQ(regionLayerCodes(1).substr(7), std::string("*#$wmRszgcyop     "));
}

TEST_F(RegionLayerCodes, SettledRegionShowsPopulationHappinessAndWater) {
    GRANICASWIATA = 1;
    I = 1;
    DANEPOLA& r = MAPA[1];
    r.NRGRACZA = 1;
    r.OSADA = 1;
    r.LUDNOSCREGIONU = 50;   // demand round(0.02 * 50) = 1, supply 0: deficit
    GRACZ[1].RACJEDLAPODDANYCH = 0.2;  // happiness 15 - 0.0265 = 14.97..: 1
    const std::string codes = regionLayerCodes(1);
    // The first seven characters read soil (0 gives '0'), bonus count, population, happiness, air,
    // water and power.
    EXPECT_EQ(codes.substr(0, 7), std::string("0 01 ! "));

    r.WODAPOLA = 2.0;
    r.OBSZARREGIONU = 1000;  // supply 2000, surplus 1999: A
    EXPECT_EQ(regionLayerCodes(1)[5], 'A');
}

// computeLayerCodes stores the string in OPISDODATKOWY for regions 1 to GRANICASWIATA only, so
// region 4 stays empty. Region 2's gold reserve shows 'z' in its deposit position.
TEST_F(RegionLayerCodes, ComputedForTheRegionsInPlayOnly) {
    GRANICASWIATA = 3;
    I = 1;
    MAPA[2].ZASZLOTA = 4;
    computeLayerCodes();
    for (WORD n = 1; n <= 3; ++n) EXPECT_EQ(MAPA[n].OPISDODATKOWY.length(), 25u) << n;
    EXPECT_EQ(MAPA[2].OPISDODATKOWY[15], 'z');
    EXPECT_TRUE(MAPA[4].OPISDODATKOWY.empty());

    // A reserve used up shows blank at the next computation.
    MAPA[2].ZASZLOTA = 0;
    // A second computation overwrites the stored string, so the used-up reserve turns blank.
    computeLayerCodes();
    EXPECT_EQ(MAPA[2].OPISDODATKOWY[15], ' ');
}

}  // namespace
