/*
 * Checks WYPISZBONUSYPOLA, which writes a region's description to the console, and bonusText,
 * which gives each natural bonus its printed name. A second argument of 1 starts the output with a
 * climate block built from the region's six descriptors and its areas; 0 starts it at the bonus
 * header. The bonuses then follow on one running line: each entry of BONUSY equal to 1 is named in
 * order, and each deposit is followed by its reserve. The fixture fills region 5 and opens the
 * full 80 by 50 window with the cursor at the top left, so the output starts on row 1.
 */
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
        screen().reset();
        setWindow(1, 1, 80, 50);
        gotoXY(1, 1);
        GRANICASWIATA = 5;
        DANEPOLA& r = MAPA[5];
        // The codes are chosen so that each line shows a distinct text: TEREN 2 prints "równiny",
        // OPADY 5 "średnie", RZEKI 6 "dużo", WODAPODZIEMNA 5 "średnio", MORZE 3 "blisko" and
        // TEMPERATURA 4 "umiarkowanie".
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
    // Each reserve takes seven cells with one decimal and is followed by a comma: 500 prints as "
    // 500.0," and 50498 fills the width as "50498.0,". Bonus 49, the last, gets no comma.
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
    // The line holds 66 characters: " jagody," takes 8, ropa with its reserve 16, gaz 15, zelazo
    // 18 and " kadzidla" 9, so the cursor stands in column 67.
    EXPECT_EQ(cursorColumn(), 67);
}

TEST_F(RegionPrint, WithoutTheClimateBlockOnlyTheBonuses) {
    MAPA[5].BONUSY[21] = 1;
    MAPA[5].BONUSY[47] = 1;
    WYPISZBONUSYPOLA(5, 0);
    EXPECT_EQ(console.row(1), " bonusy naturalne :");
    EXPECT_EQ(console.row(2), " ryby/owoce morza, cuda natury,");
    // Without the climate block the header is on row 1 and the list on row 2. The list ends with
    // its last entry's comma, and row 3 stays blank.
    EXPECT_EQ(console.row(3), "");
}

TEST_F(RegionPrint, ARegionWithoutBonusesPrintsTheHeaderAndItsLineBreak) {
    WYPISZBONUSYPOLA(5, 0);
    EXPECT_EQ(console.row(1), " bonusy naturalne :");
    // With nothing to list, the header's own line break still moves the cursor to the start of row
    // 2. A printed list instead leaves the cursor on its own line.
    EXPECT_EQ(cursorRow(), 2);
    EXPECT_EQ(cursorColumn(), 1);
}

// Every natural bonus in order, as the game names them; a deposit is followed by its reserve.
TEST_F(RegionPrint, EveryBonusInOrderWrappingAtTheWindowEdge) {
    struct Entry {
        int k;
        const char* text;
        // Points to the DANEPOLA field that holds this deposit's reserve, or is null for a bonus
        // that has no reserve.
        double DANEPOLA::*reserve;
    };
    const Entry entries[] = {
        {1, " jagody,", nullptr},
        {2, " grzyby,", nullptr},
        {3, " kawa,", nullptr},
        {4, " kakao,", nullptr},
        {5, " banany,", nullptr},
        {6, " cytrusy,", nullptr},
        {7, " bawelna,", nullptr},
        {8, " oliwki,", nullptr},
        {9, " winogrona,", nullptr},
        {10, " barwniki,", nullptr},
        {11, " tyton,", nullptr},
        {12, " trzcina cukrowa,", nullptr},
        {13, " herbata,", nullptr},
        {14, " przyprawy,", nullptr},
        {15, " jedwabniki,", nullptr},
        {16, " drzewa egzotyczne,", nullptr},
        {17, " zwierzyna lowna,", nullptr},
        {18, " kauczuk,", nullptr},
        {19, " bursztyn,", nullptr},
        {20, " foki/morsy,", nullptr},
        {21, " ryby/owoce morza,", nullptr},
        {22, " owce,", nullptr},
        {23, " renifery,", nullptr},
        {24, " lamy,", nullptr},
        {25, " wielblady,", nullptr},
        {26, " osly,", nullptr},
        {27, " kozy,", nullptr},
        {28, " konie,", nullptr},
        {29, " slonie,", nullptr},
        {30, " strusie,", nullptr},
        {31, " bydlo,", nullptr},
        {32, " swinie,", nullptr},
        {33, " ropa : ", &DANEPOLA::ZASROPY},
        {34, " gaz : ", &DANEPOLA::ZASGAZU},
        {35, " wegiel : ", &DANEPOLA::ZASWEGLA},
        {36, " zelazo : ", &DANEPOLA::ZASZELAZA},
        {37, " miedz : ", &DANEPOLA::ZASMIEDZI},
        {38, " olow : ", &DANEPOLA::ZASOLOWIU},
        {39, " cynk : ", &DANEPOLA::ZASCYNKU},
        {40, " cyna : ", &DANEPOLA::ZASCYNY},
        {41, " zloto : ", &DANEPOLA::ZASZLOTA},
        {42, " srebro : ", &DANEPOLA::ZASSREBRA},
        {43, " platyna : ", &DANEPOLA::ZASPLATYNY},
        {44, " kamienie szlachetne : ", &DANEPOLA::ZASKAMIENIE},
        {45, " mineraly ziem rzadkich : ", &DANEPOLA::ZASMZZ},
        {46, " uran : ", &DANEPOLA::ZASURANU},
        {47, " cuda natury,", nullptr},
        {48, " zwierzeta futerkowe,", nullptr},
        {49, " kadzidla", nullptr},
    };
    DANEPOLA& r = MAPA[5];
    std::string expected;
    int k = 0;
    for (const Entry& e : entries) {
        // The entries must be numbered 1 to 49 without gaps, so the order of the table is the
        // order of printing.
        ASSERT_EQ(e.k, ++k);
        r.BONUSY[e.k] = 1;
        expected += e.text;
        if (e.reserve != nullptr) {
            // Each field its own reserve, so that a deposit showing another's reserve fails.
            r.*e.reserve = 100.0 * e.k + 0.5;
            // For example, k = 33 stores 3300.5 in ZASROPY and expects " ropa : " followed by "
            // 3300.5,".
            expected += " " + std::to_string(100 * e.k) + ".5,";  // width 7, one decimal
        }
    }
    WYPISZBONUSYPOLA(5, 0);
    EXPECT_EQ(console.row(1), " bonusy naturalne :");
    // The list runs on from row 2 and wraps at column 80; the cursor stays after its end.
    const int rows = static_cast<int>(expected.size() + 79) / 80;
    // rows is the expected length rounded up to whole 80-column rows, e.g. 81 characters need 2.
    // Padding with blanks matches the empty cells after the end of the list.
    expected.resize(static_cast<std::size_t>(rows) * 80, ' ');
    for (int y = 0; y < rows; ++y)
        EXPECT_EQ(screen().textAt(1, 2 + y, 80), expected.substr(static_cast<std::size_t>(y) * 80, 80)) << "row " << 2 + y;
    EXPECT_EQ(console.row(2 + rows), "");
}

TEST(BonusTexts, EveryTextStartsWithABlankAndOnlyTheLastHasNoComma) {
    EXPECT_TRUE(bonusText(0).empty());  // outside 1..49: no bonus
    EXPECT_TRUE(bonusText(50).empty());
    for (int k = 1; k <= 49; ++k) {
        const std::string_view t = bonusText(k);
        ASSERT_FALSE(t.empty()) << k;
        EXPECT_EQ(t.front(), ' ') << k;
        // A deposit's text ends in " : " because its reserve follows it; every other text ends in
        // a comma, except that of bonus 49.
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
