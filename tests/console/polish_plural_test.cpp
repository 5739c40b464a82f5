// Polish nouns after numbers, and the one text of ours that counts: the small-terminal message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(PolishPlural, NumbersAndOneLetterWordsKeepToTheNextWord) {
    struct Case { const wchar_t* word; bool keeps; };
    const Case cases[] = {
        {L"42", true},  {L"1", true},   {L"0", true},     {L"a", true},     {L"i", true},
        {L"w", true},   {L"z", true},   {L"ma", false},   {L"co", false},   {L"kolumn", false},
        {L"4a", false}, {L"42,", false}, {L"wierszy,", false}, {L"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(keepsWithNextWord(c.word), c.keeps) << std::wstring(c.word).size();
}

// The notice as a small terminal shows it, row by row; at each of these sizes a wrap at any
// blank used to end a row with a number or with "a" or "i".
TEST(PolishPlural, SmallTerminalMessageKeepsNumbersWithTheirNounsAndLoneLettersWithTheNextWord) {
    struct Case { int columns, lines; std::vector<std::wstring> rows; };
    const Case cases[] = {
        {42, 22, {L"Okno terminala jest za małe: potrzeba co", L"najmniej 80 kolumn i 50 wierszy, a ma",
                  L"42 kolumny i 22 wiersze. Powiększ okno,", L"a gra będzie kontynuowana."}},
        {31, 40, {L"Okno terminala jest za małe:", L"potrzeba co najmniej 80 kolumn", L"i 50 wierszy, a ma 31 kolumn",
                  L"i 40 wierszy. Powiększ okno,", L"a gra będzie kontynuowana."}},
        {60, 24, {L"Okno terminala jest za małe: potrzeba co najmniej 80 kolumn",
                  L"i 50 wierszy, a ma 60 kolumn i 24 wiersze. Powiększ okno,", L"a gra będzie kontynuowana."}},
        {24, 30, {L"Okno terminala jest za", L"małe: potrzeba co", L"najmniej 80 kolumn",
                  L"i 50 wierszy, a ma", L"24 kolumny", L"i 30 wierszy. Powiększ", L"okno, a gra będzie",
                  L"kontynuowana."}},
        // Too narrow for "i 50 wierszy,": the one-letter word goes alone rather than the number.
        {12, 50, {L"Okno", L"terminala", L"jest za", L"małe:", L"potrzeba co", L"najmniej", L"80 kolumn", L"i",
                  L"50 wierszy,", L"a ma", L"12 kolumn", L"i", L"50 wierszy.", L"Powiększ", L"okno, a gra",
                  L"będzie", L"kontynuowan", L"a."}},
        // Only as many rows as the terminal has.
        {42, 3, {L"Okno terminala jest za małe: potrzeba co", L"najmniej 80 kolumn i 50 wierszy, a ma",
                 L"42 kolumny i 3 wiersze. Powiększ okno,"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terminalTooSmallLines(c.columns, c.lines), c.rows) << c.columns << "x" << c.lines;
}

// A terminal of one column gets a character a row; one without rows gets none.
TEST(PolishPlural, SmallTerminalMessageOnTheNarrowestTerminals) {
    EXPECT_EQ(terminalTooSmallLines(1, 1), std::vector<std::wstring>{L"O"});
    EXPECT_EQ(terminalTooSmallLines(2, 3), (std::vector<std::wstring>{L"O", L"k", L"n"}));
    EXPECT_EQ(terminalTooSmallLines(0, 2), (std::vector<std::wstring>{L"O", L"k"}));
    EXPECT_TRUE(terminalTooSmallLines(80, 0).empty());
    EXPECT_TRUE(terminalTooSmallLines(0, 0).empty());
}

// Every size the notice can meet: the rows give back the text, fit the terminal, end on no
// number and no one-letter word, and each is as full as that allows.
TEST(PolishPlural, SmallTerminalMessageFillsEachRowWithoutSplittingAUnit) {
    const auto lastWord = [](const std::wstring& row) { return row.substr(row.rfind(L' ') + 1); };
    for (int columns = 15; columns < 80; ++columns) {
        for (int lines : {24, 42, 49}) {
            SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(lines));
            const std::vector<std::wstring> rows = terminalTooSmallLines(columns, lines);
            ASSERT_FALSE(rows.empty());
            std::wstring joined;
            for (const std::wstring& row : rows) {
                EXPECT_LE(row.size(), static_cast<std::size_t>(columns - 1));
                EXPECT_FALSE(row.empty() || row.front() == L' ' || row.back() == L' ');
                joined += (joined.empty() ? L"" : L" ") + row;
            }
            EXPECT_EQ(joined, terminalTooSmallText(columns, lines));
            for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
                const std::wstring last = lastWord(rows[r]);
                EXPECT_FALSE(last.size() == 1 || last.find_first_not_of(L"0123456789") == std::wstring::npos)
                    << "row " << r << " ends on \"" << std::string(last.begin(), last.end()) << "\"";
                // The next row's first unit, up to its first blank that may break, would not fit.
                std::size_t unitEnd = 0;
                const std::wstring& next = rows[r + 1];
                do {
                    unitEnd = next.find(L' ', unitEnd + 1);
                } while (unitEnd != std::wstring::npos &&
                         keepsWithNextWord(next.substr(next.rfind(L' ', unitEnd - 1) + 1,
                                                       unitEnd - next.rfind(L' ', unitEnd - 1) - 1)));
                const std::size_t unit = unitEnd == std::wstring::npos ? next.size() : unitEnd;
                EXPECT_GT(rows[r].size() + 1 + unit, static_cast<std::size_t>(columns - 1)) << "row " << r;
            }
        }
    }
}

}  // namespace
