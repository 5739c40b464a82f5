#include <gtest/gtest.h>

#include "console/cp852.h"
#include "world/region_descriptors.h"
#include "world/world_map.h"

TEST(RegionDescriptors, KindsRunToTheirLastCode) {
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
    setDescriptor(descriptorOf(region, Descriptor::MORZE), Descriptor::MORZE, 4);
    EXPECT_EQ(region.MORZE.KOD, 4);
    EXPECT_EQ(region.MORZE.NAZWA.view(), "średnio daleko"_cp);
    setDescriptor(descriptorOf(region, Descriptor::OPADY), Descriptor::OPADY, 8);
    EXPECT_EQ(region.OPADY.NAZWA.view(), "wybitnie duże"_cp);
    EXPECT_EQ(&descriptorOf(region, Descriptor::WODAPODZIEMNA), &region.WODAPODZIEMNA);
}

TEST(WorldMapCells, RegionsFillTheMapRowByRow) {
    struct Case {
        int region, column, row;
    };
    const Case cases[] = {{1, 1, 1}, {80, 80, 1}, {81, 1, 2}, {160, 80, 2}, {2719, 79, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        EXPECT_EQ(regionColumn(c.region), c.column);
        EXPECT_EQ(regionRow(c.region), c.row);
        EXPECT_EQ(regionAtCell(c.column, c.row), c.region);
    }
    EXPECT_EQ(regionAtCell(80, 34), 2720);  // the one cell no region reaches
}
