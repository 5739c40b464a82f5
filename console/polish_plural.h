// The Polish form of a noun after a number: "1 wiersz", "2 wiersze", "5 wierszy", "22 wiersze",
// "12 wierszy". The caller gives the three forms in the grammatical case its sentence needs.
#pragma once
#include <string_view>

enum class PluralForm { One, Few, Many };

// One for exactly 1; Few when the last digit is 2 to 4 except 12 to 14 (which end in -naście);
// Many for everything else, 0 and 11 included.
constexpr PluralForm polishPluralForm(unsigned long long n) {
    if (n == 1) return PluralForm::One;
    const unsigned long long lastDigit = n % 10, lastTwo = n % 100;
    if (lastDigit >= 2 && lastDigit <= 4 && !(lastTwo >= 12 && lastTwo <= 14)) return PluralForm::Few;
    return PluralForm::Many;
}

// The form of the three that fits n.
constexpr std::string_view polishPlural(unsigned long long n, std::string_view one, std::string_view few,
                                        std::string_view many) {
    const PluralForm form = polishPluralForm(n);
    return form == PluralForm::One ? one : form == PluralForm::Few ? few : many;
}
constexpr std::wstring_view polishPlural(unsigned long long n, std::wstring_view one, std::wstring_view few,
                                         std::wstring_view many) {
    const PluralForm form = polishPluralForm(n);
    return form == PluralForm::One ? one : form == PluralForm::Few ? few : many;
}

// Polish typesetting never ends a line with a number whose noun follows ("42 / kolumny") nor
// with a one-letter word ("a", "i", "w"): a blank after such a word is no place to break.
constexpr bool keepsWithNextWord(std::wstring_view word) {
    if (word.size() == 1) return true;
    if (word.empty()) return false;
    for (wchar_t c : word)
        if (c < L'0' || c > L'9') return false;
    return true;
}
