// A short string: a length byte followed by N bytes of code page 852, as stored in records.
// Assignment and concatenation cut the result to N characters; bytes past the length keep
// whatever they held (a record copied whole keeps them too).
#pragma once
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
struct ShortString {
    static_assert(N >= 1 && N <= 255);
    unsigned char len;
    char chars[N];

    static constexpr std::size_t capacity() { return N; }
    std::size_t length() const { return len; }
    bool empty() const { return len == 0; }
    std::string_view view() const { return {chars, len}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }

    ShortString& operator=(std::string_view s) {
        std::size_t n = s.size() < N ? s.size() : N;
        if (n) std::memmove(chars, s.data(), n);
        len = static_cast<unsigned char>(n);
        return *this;
    }
    template <std::size_t M>
    ShortString& operator=(const ShortString<M>& other) {
        return *this = other.view();
    }
    ShortString& operator+=(std::string_view s) { return *this = str() + std::string(s); }
    ShortString& operator+=(char c) { return *this = str() + c; }

    // 1-based character access, as the game's texts count their characters.
    char& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return chars[i - 1];
    }
    char operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return chars[i - 1];
    }
    // First character, or 0 for an empty string.
    char first() const { return len ? chars[0] : '\0'; }

    friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
};

template <std::size_t N>
std::string operator+(const ShortString<N>& a, std::string_view b) {
    return a.str() + std::string(b);
}
template <std::size_t N>
std::string operator+(std::string_view a, const ShortString<N>& b) {
    return std::string(a) + b.str();
}
