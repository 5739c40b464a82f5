/*
 * Checks the cp852 helpers: the _cp literal stores one byte per character, toUtf8 and fromUtf8
 * convert both ways, and glyphUtf8 gives every byte, control bytes included, a drawable character.
 */
#include <gtest/gtest.h>

#include "console/cp852.h"

TEST(Cp852, LiteralsBecomeSingleBytes) {
    constexpr std::string_view s = "Zapisuję łódź"_cp;
    EXPECT_EQ(s.size(), 13u);
    EXPECT_EQ(static_cast<unsigned char>(s[7]), 0xA9);  // ę
    EXPECT_EQ(static_cast<unsigned char>(s[9]), 0x88);  // ł
    EXPECT_EQ(cp852::toUtf8(s), "Zapisuję łódź");
}

// The euro sign has no cp852 byte, so only a, b and ś remain.
TEST(Cp852, TypedTextWithoutACp852FormIsDropped) {
    EXPECT_EQ(cp852::fromUtf8("a€bś"), std::string("ab") + "ś"_cp.data()[0]);
}

TEST(Cp852, ControlBytesAreDrawnAsGlyphs) {
    EXPECT_EQ(cp852::glyphUtf8(1), "☺");
    EXPECT_EQ(cp852::glyphUtf8(0xB1), "▒");
    EXPECT_EQ(cp852::glyphUtf8(0), " ");
}
