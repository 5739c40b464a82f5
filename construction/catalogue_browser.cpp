// The catalogue browser: twenty pages of seven entries, paged with Enter or found by abbreviation.
#include <string>

#include "console/console.h"
#include "construction/building_catalogue.h"

namespace {

constexpr int kPages = 20;
constexpr WORD kLinesPerPage = 35;

std::string upperLetters(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void showPage(int page) {
    clearWindow();
    ShortString<255> line;
    for (WORD n = page * kLinesPerPage + 1; n <= (page + 1) * kLinesPerPage; ++n) {
        OPISBUDYNKOW(n, line);
        writeLn(line);
        // Every fifth line ends a five-line entry, so a blank separates the seven entries of a
        // page.
        if (n % 5 == 0) writeLn();
    }
    writeLn();
    textColor(6);
    gotoXY(35, 44);
    writeLn("str: ", page);
    textColor(8);
    writeLn("p.m. -potrzebny wolny obszar do budowy  limit -ile można wybudować(?-no limit)"_cp);
    textColor(15);
    writeLn("  /exi/,/q/- wyjście    /enter/- dalej    /wpisz skrót budowli by wyszukać/"_cp);
}

// The page of the first header whose abbreviation (columns 32 to 34) matches, or -1.
int pageOfAbbreviation(const std::string& wanted) {
    // Headers sit on every fifth line from 1; header 36 gives 36 / 35 = page 1.
    for (WORD header = 1; header <= kCatalogueLines; header += 5) {
        const std::string_view line = catalogueLine(header);
        // Columns 32 to 34 are indexes 31 to 33; a shorter line yields a shorter or empty
        // abbreviation.
        const std::string abbreviation = upperLetters(std::string(line.substr(std::min<std::size_t>(31, line.size()), 3)));
        if (abbreviation == wanted) return header / kLinesPerPage;
    }
    return -1;
}

}  // namespace

void OPISBUDYNKOW(WORD NRLINI, ShortString<255>& LSTR) { LSTR = catalogueLine(NRLINI); }

void OPISBUDYNKOWMAIN() {
    setWindow(2, 2, 79, 49);
    textBackground(1);
    clearWindow();
    textColor(14);
    int page = 0;
    for (;;) {
        showPage(page);
        // Only three letters are kept, so "exit" also matches EXI.
        std::string answer = readLine().substr(0, 3);
        textColor(14);
        // An empty answer pages on and skips the search below.
        if (answer.empty()) page = (page + 1) % kPages;
        answer = upperLetters(answer);
        if (answer == "EXI" || (!answer.empty() && answer[0] == 'Q')) return;
        if (!answer.empty()) {
            const int found = pageOfAbbreviation(answer);
            // An unknown abbreviation keeps the current page, which is drawn again.
            if (found >= 0) page = found;
        }
    }
}
