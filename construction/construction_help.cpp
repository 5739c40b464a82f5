// The construction help: a menu with one page on building and demolishing and the catalogue.
#include <string>
#include <string_view>

#include "console/console.h"
#include "construction/building_catalogue.h"
#include "construction/construction.h"

namespace {

// The lines of help page 1, written out in this order by one writeLn each; the empty entries give
// the blank lines between paragraphs.
constexpr std::string_view kInstructions[] = {
    "   W grze buduje się różne struktury w poszczególnych regionach z osobna."_cp,
    "Mają one wpływ na rozwój regionu,jak i całego kraju.Zbudowanie wymaga"_cp,
    "posiadania odpowiedniej ilość miejsca pod budowę oraz odpowiedniej ilości"_cp,
    "pieniędzy w budżecie.Obszar gotowy do zabudowy jest wypisany w panelu"_cp,
    "ekranu \"budowanie\".Obszar gotowy do zabudowy można zwiększyć np.wypalając"_cp,
    "las (\"wyp\") lub niszcząc jakąś wcześniej stworzoną strukturę (np.\"far-\")."_cp,
    "Nie można reaktywować obszarów niedostępnych.Zakładanie osad z dużą ilością"_cp,
    "obszarów niedostępnych jest więc mniej opłacalne."_cp,
    "   Niektóre stuktury jak np.osada (\"osa\") lub pomnik (\"nik\"), nie potrzebują"_cp,
    "wolnego miejsca pod budowę.Niektórych też nie można zniszczyć(np.osady-chyba,"_cp,
    "że zostanie zniszczona na skutek wymarcia lub wojny).Osada jest podstawową"_cp,
    "strukturą,która umożliwia budowanie innych obiektów."_cp,
    ""_cp,
    "Aby zbudować należy wpisać skrót budowli np:"_cp,
    "  ela    - spowoduje zbudowanie elektrowni atomowej"_cp,
    "  ela-   - spowoduje zlikwidownaie elektrowni atomowej"_cp,
    "  tar    - spowoduje zbudowanie tartaku"_cp,
    "  tar-   - spowoduje zlikwidowanie tartaku"_cp,
    ""_cp,
    "Nie ma znaczenia używanie wielkich czy małych liter np:"_cp,
    " OSA=oSa=osa=Osa=osA=oSA=OsA itd."_cp,
    ""_cp,
    "Oczywiście nie wszystkie budynki można zbudować od razu.Wymagają one"_cp,
    "posiadania odpowiedniej wiedzy.Niektóre jak np.skup przypraw(\"skp\")"_cp,
    "wymagają posiadania odpowiednich zasobów w danym regionie."_cp,
};

// The first character of the answer; nothing for an empty line.
char firstCharacter(const std::string& line) { return line.empty() ? '\0' : line[0]; }

}  // namespace

// The grey outer frame is drawn once, then every pass redraws the menu on a cleared blue inner
// window and reads one line. Only its first character counts, so "1abc" opens page 1 and "quit"
// leaves. Any answer other than 1, 2, q or Q simply starts the next pass.
void POMOCBUDOWANIE() {
    setWindow(1, 1, 80, 50);
    textBackground(7);
    clearWindow();
    for (;;) {
        setWindow(2, 2, 79, 49);
        textBackground(1);
        clearWindow();
        textColor(15);
        writeLn();
        writeLn();
        writeLn("    1> Jak budować/likwidować struktury w regionach."_cp);
        writeLn("    2> Opis budowli."_cp);
        writeLn("    q> Wyjście"_cp);
        write("       ");
        // firstCharacter turns an empty line into '\0'. A bare Enter therefore matches no branch,
        // and the menu is drawn again.
        char answer = firstCharacter(readLine());
        if (answer == '1') {
            clearWindow();
            for (std::string_view line : kInstructions) writeLn(line);
            gotoXY(15, 45);
            write("/enter/-powrót    /q/-wyjście"_cp);
            // The answer is replaced by the one typed on page 1, so the checks below act on it. At
            // that prompt q leaves the help, 2 goes on to the catalogue, and Enter returns to the
            // menu.
            answer = firstCharacter(readLine());
        }
        if (answer == '2') OPISBUDYNKOWMAIN();
        if (answer == 'q' || answer == 'Q') return;
    }
}
