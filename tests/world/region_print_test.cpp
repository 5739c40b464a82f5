#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "world/region_creation.h"
#include "world/region_descriptors.h"
#include "world/world.h"

namespace {

class RegionPrint : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        setWindow(1, 1, 80, 50);
        gotoXY(1, 1);
        GRANICASWIATA = 5;
        DANEPOLA& r = MAPA[5];
        setDescriptor(r.TEREN, Descriptor::TEREN, 2);
        setDescriptor(r.OPADY, Descriptor::OPADY, 5);
        setDescriptor(r.RZEKI, Descriptor::RZEKI, 6);
        setDescriptor(r.WODAPODZIEMNA, Descriptor::WODAPODZIEMNA, 5);
        setDescriptor(r.MORZE, Descriptor::MORZE, 3);
        setDescriptor(r.TEMPERATURA, Descriptor::TEMPERATURA, 4);
        r.OBSZARREGIONU = 1234;
        r.TERENLESNY = 700;
        r.OBSZARNIEDOSTEPNY = 42;
        r.OBSZARBUDOWY = 492;
    }
    void TearDown() override { resetGameState(); }
    ScriptedConsole console;
};

TEST_F(RegionPrint, ClimateBlockThenBonusesAndDepositsOnOneRunningLine) {
    DANEPOLA& r = MAPA[5];
    r.BONUSY[1] = 1;
    r.BONUSY[5] = 2;  // only a 1 counts as present
    r.BONUSY[33] = 1;
    r.ZASROPY = 500;
    r.BONUSY[34] = 1;
    r.ZASGAZU = 50498;
    r.BONUSY[36] = 1;  // an exhausted deposit is still listed
    r.BONUSY[49] = 1;
    WYPISZBONUSYPOLA(5, 1);
    EXPECT_EQ(console.row(1), " Klimat :");
    EXPECT_EQ(console.row(2), " teren : równiny  opady : średnie  rzeki/jeziora : dużo");
    EXPECT_EQ(console.row(3), " woda podziemna : średnio  ocean/morze : blisko");
    EXPECT_EQ(console.row(4), " temperatura : umiarkowanie");
    EXPECT_EQ(console.row(5), " obszar regionu : 1234  lasy : 700  ob.niedostepny : 42");
    EXPECT_EQ(console.row(6), " obszar gotowy do zabudowy : 492");
    EXPECT_EQ(console.row(7), " bonusy naturalne :");
    EXPECT_EQ(console.row(8), " jagody, ropa :   500.0, gaz : 50498.0, zelazo :     0.0, kadzidla");
    // No line break after the list: the caller's next text continues it.
    EXPECT_EQ(cursorRow(), 8);
    EXPECT_EQ(cursorColumn(), 67);
}

TEST_F(RegionPrint, WithoutTheClimateBlockOnlyTheBonuses) {
    MAPA[5].BONUSY[21] = 1;
    MAPA[5].BONUSY[47] = 1;
    WYPISZBONUSYPOLA(5, 0);
    EXPECT_EQ(console.row(1), " bonusy naturalne :");
    EXPECT_EQ(console.row(2), " ryby/owoce morza, cuda natury,");
    EXPECT_EQ(console.row(3), "");
}

TEST_F(RegionPrint, ARegionWithoutBonusesPrintsTheHeaderAndItsLineBreak) {
    WYPISZBONUSYPOLA(5, 0);
    EXPECT_EQ(console.row(1), " bonusy naturalne :");
    EXPECT_EQ(cursorRow(), 2);
    EXPECT_EQ(cursorColumn(), 1);
}

TEST_F(RegionPrint, EveryBonusInOrderWrappingAtTheWindowEdge) {
    DANEPOLA& r = MAPA[5];
    std::string expected;
    for (int k = 1; k <= 49; ++k) {
        r.BONUSY[k] = 1;
        expected += bonusText(k);
        if (k >= kFirstDepositBonus && k <= kLastDepositBonus) {
            r.*depositReserve(k) = 1000 + k;
            expected += " " + std::to_string(1000 + k) + ".0,";  // width 7
        }
    }
    EXPECT_EQ(bonusText(1), " jagody,");
    EXPECT_EQ(bonusText(49), " kadzidla");
    WYPISZBONUSYPOLA(5, 0);
    std::string shown;
    for (int y = 2; shown.size() < expected.size(); ++y) shown += screen().textAt(1, y, 80);
    EXPECT_EQ(shown.substr(0, expected.size()), expected);
}

TEST(BonusTexts, EveryTextStartsWithABlankAndOnlyTheLastHasNoComma) {
    for (int k = 1; k <= 49; ++k) {
        const std::string_view t = bonusText(k);
        ASSERT_FALSE(t.empty()) << k;
        EXPECT_EQ(t.front(), ' ') << k;
        if (k >= kFirstDepositBonus && k <= kLastDepositBonus) {
            EXPECT_TRUE(t.ends_with(" : ")) << k;
        } else if (k == 49) {
            EXPECT_NE(t.back(), ',');
        } else {
            EXPECT_EQ(t.back(), ',') << k;
        }
        for (char c : t) EXPECT_LT(static_cast<unsigned char>(c), 128) << k;  // no diacritics
    }
}

}  // namespace
