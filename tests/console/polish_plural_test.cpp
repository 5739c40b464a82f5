// Polish nouns after numbers, and the one text of ours that counts: the small-terminal message.
#include <gtest/gtest.h>

#include <string>

#include "console/polish_plural.h"
#include "console/terminal_platform.h"

namespace {

TEST(PolishPlural, FormFollowsTheLastDigitsAtEveryBoundary) {
    struct Case { unsigned long long n; const char* wiersz; const char* kolumna; };
    // Nominative, as in "jest 1 wiersz", "są 2 wiersze", "jest 5 wierszy".
    const Case cases[] = {
        {0, "wierszy", "kolumn"},     {1, "wiersz", "kolumna"},      {2, "wiersze", "kolumny"},
        {3, "wiersze", "kolumny"},    {4, "wiersze", "kolumny"},     {5, "wierszy", "kolumn"},
        {9, "wierszy", "kolumn"},     {10, "wierszy", "kolumn"},     {11, "wierszy", "kolumn"},
        {12, "wierszy", "kolumn"},    {13, "wierszy", "kolumn"},     {14, "wierszy", "kolumn"},
        {15, "wierszy", "kolumn"},    {20, "wierszy", "kolumn"},     {21, "wierszy", "kolumn"},
        {22, "wiersze", "kolumny"},   {24, "wiersze", "kolumny"},    {25, "wierszy", "kolumn"},
        {31, "wierszy", "kolumn"},    {32, "wiersze", "kolumny"},    {34, "wiersze", "kolumny"},
        {42, "wiersze", "kolumny"},   {100, "wierszy", "kolumn"},    {101, "wierszy", "kolumn"},
        {102, "wiersze", "kolumny"},  {104, "wiersze", "kolumny"},   {111, "wierszy", "kolumn"},
        {112, "wierszy", "kolumn"},   {114, "wierszy", "kolumn"},    {122, "wiersze", "kolumny"},
        {1001, "wierszy", "kolumn"},  {1012, "wierszy", "kolumn"},   {1022, "wiersze", "kolumny"},
        {18446744073709551614ull, "wierszy", "kolumn"},  // ...614: -naście
        {18446744073709551615ull, "wierszy", "kolumn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(polishPlural(c.n, std::string_view("wiersz"), "wiersze", "wierszy"), c.wiersz) << c.n;
        EXPECT_EQ(polishPlural(c.n, std::string_view("kolumna"), "kolumny", "kolumn"), c.kolumna) << c.n;
    }
    static_assert(polishPluralForm(1) == PluralForm::One);
    static_assert(polishPluralForm(23) == PluralForm::Few);
    static_assert(polishPluralForm(13) == PluralForm::Many);
    EXPECT_EQ(polishPlural(2, std::wstring_view(L"kolumnę"), L"kolumny", L"kolumn"), L"kolumny");
}

TEST(PolishPlural, SmallTerminalMessageCountsColumnsAndRowsInPolish) {
    const std::wstring head = L"Okno terminala jest za małe: potrzeba co najmniej 80 kolumn i 50 wierszy, a ma ";
    const std::wstring tail = L". Powiększ okno, a gra będzie kontynuowana.";
    struct Case { int columns, lines; const wchar_t* size; };
    const Case cases[] = {
        {80, 24, L"80 kolumn i 24 wiersze"},  {60, 24, L"60 kolumn i 24 wiersze"},
        {42, 1, L"42 kolumny i 1 wiersz"},    {1, 49, L"1 kolumnę i 49 wierszy"},
        {112, 12, L"112 kolumn i 12 wierszy"}, {22, 44, L"22 kolumny i 44 wiersze"},
        {200, 21, L"200 kolumn i 21 wierszy"}, {0, 0, L"0 kolumn i 0 wierszy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terminalTooSmallText(c.columns, c.lines), head + c.size + tail) << c.columns << "x" << c.lines;
}

}  // namespace
