/*
 * Checks the tables that turn a region descriptor kind and a code into its text, and the numbering
 * of regions on the map. Each kind has codes from 1 up to descriptorHighestCode, and any code
 * outside that range gives an empty text. setDescriptor writes a code and its text into the field
 * that descriptorOf picks, so the two always agree. Regions fill an 80-column grid one row at a
 * time, and regionColumn, regionRow and regionAtCell must undo each other.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "console/cp852.h"
#include "world/region_descriptors.h"
#include "world/world_map.h"

TEST(RegionDescriptors, KindsRunToTheirLastCode) {
    // Three kinds stop at code 7, so code 8 must already be empty for them; the other three reach
    // code 8.
    const Descriptor sevens[] = {Descriptor::TEREN, Descriptor::TEMPERATURA, Descriptor::MORZE};
    const Descriptor eights[] = {Descriptor::RZEKI, Descriptor::WODAPODZIEMNA, Descriptor::OPADY};
    for (Descriptor d : sevens) {
        EXPECT_EQ(descriptorHighestCode(d), 7);
        EXPECT_FALSE(descriptorText(d, 7).empty());
        EXPECT_TRUE(descriptorText(d, 8).empty());
    }
    for (Descriptor d : eights) {
        EXPECT_EQ(descriptorHighestCode(d), 8);
        EXPECT_FALSE(descriptorText(d, 8).empty());
    }
    // Each index from 0 to kDescriptorKinds - 1 is cast to a kind, so every kind is covered,
    // including any kind missing from the two lists above.
    for (int k = 0; k < kDescriptorKinds; ++k) {
        auto d = static_cast<Descriptor>(k);
        EXPECT_TRUE(descriptorText(d, 0).empty());
        EXPECT_TRUE(descriptorText(d, 9).empty());
        for (int code = 1; code <= descriptorHighestCode(d); ++code)
            EXPECT_LE(descriptorText(d, code).size(), 33u);  // fits POGODA.NAZWA
    }
}

TEST(RegionDescriptors, TextsThatFormulasRecogniseByName) {
    EXPECT_EQ(descriptorText(Descriptor::TEREN, 7), "lądolód"_cp);
    EXPECT_EQ(descriptorText(Descriptor::TEREN, 6), "góry wysokie"_cp);
    EXPECT_EQ(descriptorText(Descriptor::TEREN, 5), "góry"_cp);
    EXPECT_EQ(descriptorText(Descriptor::OPADY, 5), "średnie"_cp);
    EXPECT_EQ(descriptorText(Descriptor::RZEKI, 5), "średnio"_cp);
}

TEST(RegionDescriptors, SetDescriptorKeepsTextAndCodeTogether) {
    static DANEPOLA region{};
    // Code 4 of MORZE is the fourth text of its table, "średnio daleko"; code 8 of OPADY is the
    // last text of its table, "wybitnie duże".
    setDescriptor(descriptorOf(region, Descriptor::MORZE), Descriptor::MORZE, 4);
    EXPECT_EQ(region.MORZE.KOD, 4);
    EXPECT_EQ(region.MORZE.NAZWA.view(), "średnio daleko"_cp);
    setDescriptor(descriptorOf(region, Descriptor::OPADY), Descriptor::OPADY, 8);
    EXPECT_EQ(region.OPADY.NAZWA.view(), "wybitnie duże"_cp);
    // descriptorOf must return the region's own member, not a copy, or setDescriptor through it
    // would leave the region unchanged.
    EXPECT_EQ(&descriptorOf(region, Descriptor::WODAPODZIEMNA), &region.WODAPODZIEMNA);
}

TEST(WorldMapCells, RegionsFillTheMapRowByRow) {
    struct Case {
        int region, column, row;
    };
    // Region r lies at column (r - 1) % 80 + 1 and row (r - 1) / 80 + 1. For 2719 that gives 2718
    // % 80 + 1 = 79 and 2718 / 80 + 1 = 34; regions 80 and 81 check the step to the next row.
    const Case cases[] = {{1, 1, 1}, {80, 80, 1}, {81, 1, 2}, {160, 80, 2}, {2719, 79, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        EXPECT_EQ(regionColumn(c.region), c.column);
        EXPECT_EQ(regionRow(c.region), c.row);
        EXPECT_EQ(regionAtCell(c.column, c.row), c.region);
    }
    EXPECT_EQ(regionAtCell(80, 34), 2720);  // the one cell no region reaches
}

// Every text of every code, as the game writes them.
TEST(RegionDescriptors, EveryCodeHasItsText) {
    struct Row {
        Descriptor kind;
        std::vector<std::string_view> texts;  // codes 1, 2, ...
    };
    const Row rows[] = {
        {Descriptor::TEREN,
         {"depresje"_cp, "równiny"_cp, "pagórki"_cp, "wzgórza"_cp, "góry"_cp, "góry wysokie"_cp, "lądolód"_cp}},
        {Descriptor::TEMPERATURA,
         {"wybitnie zimno"_cp, "bardzo zimno"_cp, "zimno"_cp, "umiarkowanie"_cp, "ciepło"_cp, "bardzo ciepło"_cp,
          "wybitnie ciepło"_cp}},
        {Descriptor::MORZE,
         {"szeroki dostęp"_cp, "dostęp"_cp, "blisko"_cp, "średnio daleko"_cp, "daleko"_cp, "bardzo daleko"_cp,
          "wybitnie daleko"_cp}},
        {Descriptor::RZEKI,
         {"brak"_cp, "wybitnie mało"_cp, "bardzo mało"_cp, "mało"_cp, "średnio"_cp, "dużo"_cp, "bardzo dużo"_cp,
          "wybitnie dużo"_cp}},
        {Descriptor::WODAPODZIEMNA,
         {"brak"_cp, "wybitnie mało"_cp, "bardzo mało"_cp, "mało"_cp, "średnio"_cp, "dużo"_cp, "bardzo dużo"_cp,
          "wybitnie dużo"_cp}},
        {Descriptor::OPADY,
         {"brak"_cp, "wybitnie mało"_cp, "bardzo mało"_cp, "mało"_cp, "średnie"_cp, "duże"_cp, "bardzo duże"_cp,
          "wybitnie duże"_cp}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        // A wrong count ends the test here, before any text is compared. Codes are 1-based, so
        // code c is compared with texts[c - 1].
        ASSERT_EQ(descriptorHighestCode(row.kind), static_cast<int>(row.texts.size()));
        for (std::size_t code = 1; code <= row.texts.size(); ++code)
            EXPECT_EQ(descriptorText(row.kind, static_cast<int>(code)), row.texts[code - 1]) << code;
    }
}
