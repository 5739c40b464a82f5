/*
 * Run-time conversions between UTF-8 text and CP852 bytes. fromUtf8 decodes each UTF-8 sequence
 * with decodeUtf8 and keeps only the code points byteOf can map to a byte. toUtf8 and glyphUtf8
 * look each byte up in kGlyph and encode that code point with appendUtf8.
 */
#include "console/cp852.h"

namespace cp852 {

namespace {
// Encodes one code point as 1 to 4 UTF-8 bytes, with the count chosen by its size. For example,
// U+00F3 is below 0x800, so it becomes 0xC0|(0xF3>>6) = 0xC3, then 0x80|(0xF3&0x3F) = 0xB3.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // decodeUtf8 moves i forward by at least one byte, even on a malformed sequence, so the
        // loop always ends.
        int b = byteOf(decodeUtf8(utf8.data(), utf8.size(), i));
        if (b >= 0) out += static_cast<char>(b);
    }
    return out;
}

std::string glyphUtf8(unsigned char byte) {
    std::string out;
    appendUtf8(out, kGlyph[byte]);
    return out;
}

std::string toUtf8(std::string_view cp852) {
    std::string out;
    for (unsigned char c : cp852) appendUtf8(out, kGlyph[c]);
    return out;
}

}  // namespace cp852
