// The built-in quotations: sayings of famous people of the past, each with its author.
#pragma once
#include <array>
#include <string_view>

inline constexpr int kQuotationCount = 85;
inline constexpr int kQuotationMaxLines = 4;

// Lines are code page 852, at most 80 characters, without indentation.
// Slots from lineCount on are empty.
struct Quotation {
    std::array<std::string_view, kQuotationMaxLines> lines;
    int lineCount;
    std::string_view author;
};

// Index 0..84 holds quotation 1..85.
extern const std::array<Quotation, kQuotationCount> kQuotations;
