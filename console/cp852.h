// Code page 852 inside the game: every text is one byte per character.
// Source literals are UTF-8 and become CP852 at compile time through "..."_cp;
// a character without a CP852 form stops the build.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "console/cp852_table.h"

namespace cp852 {

// CP852 byte of a code point, or -1 when the code page has none.
constexpr int byteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (int b = 0x80; b < 0x100; ++b)
        if (kGlyph[b] == cp) return b;
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns 0xFFFFFFFF on a malformed sequence.
constexpr char32_t decodeUtf8(const char* s, std::size_t n, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + extra >= n + (extra ? 0 : 1)) { ++i; return 0xFFFFFFFF; }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) { i += k; return 0xFFFFFFFF; }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

template <std::size_t N>
struct Utf8Literal {
    char s[N]{};
    constexpr Utf8Literal(const char (&a)[N]) {
        for (std::size_t k = 0; k < N; ++k) s[k] = a[k];
    }
    constexpr std::size_t codePoints() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < N - 1;) { decodeUtf8(s, N - 1, i); ++count; }
        return count;
    }
};

template <std::size_t M>
struct Text {
    char bytes[M == 0 ? 1 : M]{};
    constexpr std::string_view view() const { return {bytes, M}; }
};

void noCp852Form();  // deliberately not constexpr: reaching it at compile time fails the build

template <Utf8Literal L>
constexpr auto convert() {
    constexpr std::size_t M = L.codePoints();
    Text<M> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i < sizeof(L.s) - 1;) {
        int b = byteOf(decodeUtf8(L.s, sizeof(L.s) - 1, i));
        if (b < 0) noCp852Form();
        out.bytes[o++] = static_cast<char>(b);
    }
    return out;
}

template <Utf8Literal L>
struct Holder {
    static constexpr auto value = convert<L>();
};

// Run-time conversions for the terminal and for tests.
std::string fromUtf8(std::string_view utf8);  // characters without a CP852 form are dropped
std::string toUtf8(std::string_view cp852);   // every byte as its glyph (controls included)
std::string glyphUtf8(unsigned char byte);    // one byte's glyph

}  // namespace cp852

// "Zapisuję"_cp is a std::string_view of CP852 bytes with static storage.
template <cp852::Utf8Literal L>
constexpr std::string_view operator""_cp() {
    return cp852::Holder<L>::value.view();
}
