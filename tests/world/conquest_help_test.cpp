/*
 * Tests the help screen HELLP and the introduction WPROWADZENIE through a ScriptedConsole fed with
 * pushLine. When the pushed lines run out the console throws ScriptExhausted, so a test can stop a
 * screen at its next prompt and inspect what is drawn. The expected text is kept as _cp literals.
 * rowsOf lays those lines out into the 80-column rows the console fills, and expectRows compares
 * each row's text, after cp852::toUtf8, and its colours cell by cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

// Attributes keep the background in bits 4 to 6 and the foreground in the low four bits.
int background(const Cell& c) { return (c.attr >> 4) & 7; }
int foreground(const Cell& c) { return c.attr & 15; }

// ---- Every line of the help screen and of the introduction, at its row and column ----

// The help screen, line by line.
const std::vector<std::string_view> kHelpLines = {
        "      P o m o c     w    g r z e     V e l k a r y ."_cp,
        ""_cp,
        "1) Warunki zwycięstwa : populacja 1000000000,regiony>500,"_cp,
        "   wynalazek główny>287."_cp,
        "2) Handel żywnością możliwy tylko żywnością zgromadzoną w spichlerzach"_cp,
        "   w stolicy.Region produkuje żywność,którą zużywa.Nadwyżki umieszcza"_cp,
        "   w swoich spichlerzach,resztę przesyła do stolicy.Stolica jeśli ma miejsce"_cp,
        "   to przyjmuje żywność do swoich spichlerzy."_cp,
        "3) Jeśli region wyprodukuje w danym roku za mało żywności to pobiera ją"_cp,
        "   z własnych spichlerzy,następnie jeśli potrzeba ze spichlerzy stolicy."_cp,
        "4) Paliwo w grze to paliwa płynne ogólnie pojęte.Nie podlegają handlowi."_cp,
        "   Można handlować surowcami,z których wytwarza się paliwo.Należy zadbać"_cp,
        "   o odpowiednią ilość paliwa zgromadzoną w magazynach."_cp,
        "5) Nowe budynki,które można budować pojawiają się wraz z odkrywaniem"_cp,
        "   nowych technologii."_cp,
        "6) Wojna - podbija się zawsze ostatnie pole należące do danego gracza(aut.)."_cp,
        "7) Nadwyżki energii elektrycznej są przesyłane do następnego regionu"_cp,
        "   są jednak straty związane z przesyłem."_cp,
        "8) Przerwać grę można naciskając >k<,gra zakończy się utomatycznie"_cp,
        "   (może to potrwać kilka (max.4) tur!).Grę można przerwać też w czasie"_cp,
        "   wyboru postaci wciskając >0<."_cp,
        "9) Zapis gry jest możliwy tylko po przerwaniu gry przez >k<."_cp,
        ""_cp,
        ""_cp,
        ""_cp,
        "  <1>- Wprowadzenie do gry velkary."_cp,
        "  <2>- Jak budować obiekty."_cp,
        "  <3>- Opis oznaczeń na mapie."_cp,
        "  <Q>- Wyjście"_cp,
        ""_cp,
        "  Wybierz i naciśnij Enter"_cp,
};

// The introduction, its three pages.
const std::vector<std::string_view> kIntroductionPage1 = {
        "   Gra \"Velkary\" jest tekstową grą cywilizacyjną.Polega na rozbudowaniu"_cp,
        "państwa do osiągnięcia warunków zwycięstwa."_cp,
        "   W początkowej fazie gry (w zależności od wybranej ilości tur),co 4"_cp,
        "lata,wybiera się liderów.Są to 3 postacie,które dają bonusy do rozwoju kraju."_cp,
        "Bonusy w formie punktów :"_cp,
        "              UiW    - uczeni i wynalazcy"_cp,
        "              PPiW   - przywódcy polityczni i wojskowi"_cp,
        "              Odkr   - odkrywcy"_cp,
        "              PR     - przywódcy religijni"_cp,
        "              FS     - filozofowie świeccy"_cp,
        "              Prz    - przedsiębiorcy"_cp,
        "              AiP    - artyści i pisarze"_cp,
        "Każdy naród w grze rowija się na podtawie tradycji i umiejętności"_cp,
        "pokrewnych. Są to :"_cp,
        "              nauka"_cp,
        "              rolnictwo"_cp,
        "              wojskowość"_cp,
        "              religia"_cp,
        "              filozofia"_cp,
        "              gospodarka"_cp,
        "              kultura"_cp,
        "              medycyna"_cp,
        "              ekologia"_cp,
        "Bonusy punktów można wymieniać między sobą a także wzmacniać rozwój"_cp,
        "poszczególnych umiejętnośći i tradycji narodu."_cp,
        "Umiejętności i tradycji cywilizacji nie można wymieniać.Rosną one także"_cp,
        "wraz z wynajdowaniem nowych technologi/teorii naukowych ([5] w menu głównym)."_cp,
        "   Budynki i struktury tworzone w poszczególnych regionach wpływają również"_cp,
        "zarówno na pkt bonusowe jak i stałe umiejętności narodu."_cp,
        "Oczywiście zarówno pkt jak i umiejętności można kupować za pieniądze."_cp,
        "   Aby zakońcyć grę musisz korzystać z wymiany pkt i kasy na umiejętności"_cp,
        "([4] w menu głównym). Np.zwiększając rolnictwo spowodujesz wzrost produkcji"_cp,
        "żywności.Zwiększając wojsko spowodujesz wzrost siły i jakości swoich armii."_cp,
        "Wzrost kultury spowoduje wzrost zadowolenia mieszkańców całego kraju..."_cp,
        "   Po wyczerpaniu tur na wybór liderów gra jest kontynuowana."_cp,
        "pkt są generowane (w małej ilości) automatycznie + pkt za wpływy z obiektów."_cp,
};

// Sixteen lines, a count that the Introduction test asserts along with the other pages' counts.
const std::vector<std::string_view> kIntroductionPage2 = {
        "   Wojna [3] w menu głównym.Prowadzenie wojen wymaga posiadania"_cp,
        "pkt PPiW,które są zużywane z każdym atakiem."_cp,
        "   Wyprawa [1] w menu głównym.Wysłanie wyprawy wymaga posiadania"_cp,
        "co najmniej 3 pkt Odkr.Odkrywaj nowe lądy aby zdobywać przestrzeń życiową(!)"_cp,
        "i niezbędne surowce.Odkrywanie nowych lądów zabezpiecza też przed atakiem"_cp,
        "wroga na zamieszkane regiony(atakowane jest zawsze ostatnie pole gracza)."_cp,
        "   Giełda [6] w menu głównym- sprzedaż lub wymiana surowców.Handel żywnością"_cp,
        "zgromadzoną w spichlerzach w stolicy.Buduj tam spichlerze jeśli chcesz zarabiać"_cp,
        "na jej sprzedaży lub kupować ją dla potrzeb całego kraju."_cp,
        "   Budowanie [2] w menu głównym umożliwia budowanie w poszczególnych"_cp,
        "regionach.Opis tej opcji sporządzony oddzielnie."_cp,
        "  Opcja [s]-pokaż świat umożliwia pokazania gdzie na mapie występuje jakiś"_cp,
        "surowiec lub problemy z wodą,prądem itp."_cp,
        "Każde uruchomienie tej opcji aktualizuje tzw.kod regionu,który jest "_cp,
        "wyśietlany podczas wyboru z mapy regionu do budowy.Daje to pogląd na"_cp,
        "ewentulne problemy w regionie."_cp,
};

// Page 3 is shown after one blank row, which expectIntroductionPage adds in front of these lines.
const std::vector<std::string_view> kIntroductionPage3 = {
        "   Każdy region produkuje żwność.Jej ilość jest zależna od naturalnych"_cp,
        "warunków panujących w regionie np.występowanie zwierzyny łownej,"_cp,
        "jak i obiektów,które powodują jej przyrost np.farma,przystań rybcka itp."_cp,
        "Ludność w regionie zużywa zgromadzoną żywność. Jeśli wyprodukuje jej nadmiar"_cp,
        "to składuje ją w spichlerzach w danym regionie.Jeśli spichlerze są pełne to"_cp,
        "żywność jej przetransportowana do stolicy jeśli jest tam miejsce w spichlerzach."_cp,
        "I odwrotnie jeśli zabraknie żywności w spichlerzach w regionie żywność pobierana"_cp,
        "ze spichlerzy w stolicy.Regiony bliżej stolicy pierwsze korzystają z jej zasobów."_cp,
        "   Paliwo.Wraz z wynalezieniem odpowiedniej technologii niezbędne staje się"_cp,
        "zaopatrzenie kraju w paliwo.Paliwo magazynowane jest w magazynach (\"mag\")."_cp,
        "W przeciwieństwie do żywności nie ma znaczenia gdzie jest zamagazynowane."_cp,
        "Jest dystrybutowane na cały kraj..."_cp,
        "   Energia elektryczna.Podobnie jak z paliwem należy zadbać o elektryczność"_cp,
        "w regionach.Po zbudowaniu sieci elektrycznej w regionie (\"ele\") ludność"_cp,
        "i przemysł będzie oczekiwał dostaw prądu.Energia jest pobierana z elektrowni"_cp,
        "w danym regionie.Jej nadmiar (ze stratami) jest przekazywany do następnego"_cp,
        "na mapie zamieszkanego i zelektryfikowanego regionu gracza.Uwaga ostatni region"_cp,
        "nie przekazuje energi pierwszemu na mapie regionowi.Przepływ prądu przebiega"_cp,
        "od 1 regionu do ostatniego i tylko w tym kierunku."_cp,
        "   Odpady radioaktywne są składowane (w \"mao\") i pobierane (do nowoczesnych"_cp,
        "elektrowni jądrowych \"nel\") na zasadach jak żywność."_cp,
};

// The rows that lines written one after the other fill from `top` on in a window 80 columns
// wide: a line wraps every 80 characters, and a line of exactly 80 leaves an empty row behind
// it, since its line break comes after the wrap.
std::vector<std::string> rowsOf(const std::vector<std::string_view>& lines, std::string_view last) {
    std::vector<std::string> rows;
    auto add = [&rows](std::string_view text, bool lineBreak) {
        // With a line break, a line takes size / 80 + 1 rows: 79 characters take 1, exactly 80
        // take 2 with the second empty, and an empty line takes 1. The final prompt has no break,
        // so it takes the rounded-up count, at least 1, and 80 characters stay on one row.
        const std::size_t count = lineBreak ? text.size() / 80 + 1 : std::max<std::size_t>(1, (text.size() + 79) / 80);
        for (std::size_t k = 0; k < count; ++k) {
            // When k * 80 equals the size, as on the row after an exact 80, the row starts empty.
            // Every row is padded to 80 blanks to match the 80 cells textAt reads.
            std::string row(text.substr(std::min(k * 80, text.size()), 80));
            row.resize(80, ' ');
            rows.push_back(row);
        }
    };
    for (std::string_view l : lines) add(l, true);
    if (!last.empty()) add(last, false);
    return rows;
}

// The window's rows 1..height hold exactly these rows (and blanks below them), every
// character in this colour on black.
void expectRows(const std::vector<std::string>& rows, int height, int colour) {
    // Rows past the end of the list must be blank, so stray text lower in the window also fails.
    for (int y = 1; y <= height; ++y) {
        const std::string want = y <= static_cast<int>(rows.size()) ? rows[y - 1] : std::string(80, ' ');
        EXPECT_EQ(cp852::toUtf8(screen().textAt(1, y, 80)), cp852::toUtf8(want)) << "row " << y;
        for (int x = 1; x <= 80; ++x) {
            const Cell& c = screen().at(x, y);
            // Every cell must be on black, but the foreground is checked only where a character is
            // drawn, since blanks may keep any colour. One failure per row is reported to keep the
            // output short.
            if (background(c) != 0 || (c.ch != ' ' && foreground(c) != colour)) {
                ADD_FAILURE() << "row " << y << " column " << x << ": colour " << foreground(c) << " on "
                              << background(c);
                break;
            }
        }
    }
}

// SetUp resets the game state and the screen model, and TearDown calls resetGameState again after
// each case.
class ConquestHelp : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
    }
    void TearDown() override { resetGameState(); }

    // The whole help screen, waiting for the choice; `typed`: the choice typed and read.
    void expectHelpScreen(std::string_view typed = {}) {
        std::vector<std::string_view> lines = kHelpLines;
        if (!typed.empty()) lines.push_back(typed);
        // The help fills a 45-row window in colour 12 on black.
        expectRows(rowsOf(lines, ""), 45, 12);
        EXPECT_EQ(cursorRow(), static_cast<int>(lines.size()) + 1);
        EXPECT_EQ(cursorColumn(), 1);
    }

    // Page 1, 2 or 3 of the introduction, whole, waiting for the answer after its prompt.
    void expectIntroductionPage(int page) {
        SCOPED_TRACE(page);
        std::vector<std::string_view> lines;
        if (page == 3) lines.push_back("");
        const std::vector<std::string_view>& text =
            page == 1 ? kIntroductionPage1 : page == 2 ? kIntroductionPage2 : kIntroductionPage3;
        lines.insert(lines.end(), text.begin(), text.end());
        lines.push_back("");
        const std::string prompt = std::string(" <enter> dalej   <q> wyjście       ["_cp) + std::to_string(page) + "/3]";
        const std::vector<std::string> rows = rowsOf(lines, prompt);
        // Pages are checked over all 50 rows in colour 7.
        expectRows(rows, 50, 7);
        // The prompt ends without a line break: the answer is typed after it.
        EXPECT_EQ(cursorRow(), static_cast<int>(rows.size()));
        EXPECT_EQ(cursorColumn(), static_cast<int>(prompt.size()) + 1);
    }

    ScriptedConsole console;
};

// Although the colours were set to 14 on 3 beforehand, the help draws in 12 on black down to row
// 45 and leaves row 46 with attribute 7. "q" and "Quit" each end HELLP after a single read, and
// quitting leaves foreground 7.
TEST_F(ConquestHelp, HelpScreenInLightRedAndQuitSetsGrey) {
    textColor(14);
    textBackground(3);
    // With nothing pushed, the help is drawn and its first read throws.
    EXPECT_THROW(HELLP(), ScriptExhausted);
    expectHelpScreen();
    EXPECT_EQ(background(console.cell(80, 45)), 0);
    EXPECT_EQ(background(console.cell(80, 46)), 0);  // untouched, below the window
    EXPECT_EQ(console.cell(80, 46).attr, 7);

    console.pushLine("q");
    HELLP();
    EXPECT_EQ(screen().attribute() & 15, 7);
    console.pushLine("Quit");
    HELLP();
    EXPECT_EQ(console.pendingKeys(), 0u);
}

// Each answer redraws the help, which then waits again and runs out of script. Calling SetUp by
// hand gives every answer a fresh screen.
TEST_F(ConquestHelp, AnyOtherAnswerDrawsTheHelpAgain) {
    for (const char* answer : {"", "4", "x", "0"}) {
        SetUp();
        console.pushLine(answer);
        EXPECT_THROW(HELLP(), ScriptExhausted) << "answer '" << answer << "'";
        expectHelpScreen();
    }
}

// Choice 3 puts the legend under the echoed answer: nine rows from row 34 in colour 12 and a
// prompt on row 44. After Enter the help is drawn afresh, so row 34 is blank again.
TEST_F(ConquestHelp, MapLegendUnderTheMenuThenTheHelpAfresh) {
    console.pushLine("3");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    EXPECT_EQ(console.row(31), "  Wybierz i naciśnij Enter");
    EXPECT_EQ(console.row(32), "3");
    EXPECT_EQ(console.row(33), "");
    const char* const legend[] = {
        " *       Stolica",
        " d       region z dobrymi ziemiami i warunkami dla rolnictwa",
        " b       region z bardzo dobrymi ziemiami i warunkami dla rolnictwa",
        " w       region z wybitnymi ziemiami i warunkami dla rolnictwa",
        " D,B,W   regiony jak wyżej tylko zamieszkane(z osadą)",
        " +       region zamieszkany (z osadą)",
        " @       region,gracza-komputerowego którego mieszkańcy wymarli",
        " &       region gracza-człowieka,którego mieszkańcy wymarli",
        " |       region który wcześniej wymarł z nową osadą",
    };
    for (int k = 0; k < 9; ++k) EXPECT_EQ(console.row(34 + k), legend[k]) << k;
    EXPECT_EQ(console.row(43), "");
    EXPECT_EQ(console.row(44), "   <enter>");
    EXPECT_EQ(foreground(console.cell(2, 34)), 12);

    console.pushLine("3");
    console.pushLine("");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    expectHelpScreen();
    EXPECT_EQ(console.row(34), "");
}

// Choice 2 opens the construction help, with background 7 at the screen's corner cells and
// background 1 just inside them, and "1" and "x" keep it open. In the second call "Q" returns to
// the help and "q" ends HELLP, leaving the redrawn help with "q" echoed.
TEST_F(ConquestHelp, ConstructionHelpReturnsOnQAndTheHelpIsDrawnAgain) {
    console.pushLine("2");
    console.pushLine("1");
    console.pushLine("x");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    EXPECT_EQ(background(console.cell(1, 1)), 7);
    EXPECT_EQ(background(console.cell(2, 2)), 1);
    EXPECT_EQ(background(console.cell(79, 49)), 1);
    EXPECT_EQ(background(console.cell(80, 50)), 7);

    console.pushLine("2");
    console.pushLine("Q");
    console.pushLine("q");
    HELLP();
    EXPECT_EQ(console.pendingKeys(), 0u);
    expectHelpScreen("q");
}

// "q" inside the introduction goes back to the help, which is drawn again and waits.
TEST_F(ConquestHelp, IntroductionFromTheMenuReturnsToTheHelp) {
    console.pushLine("1");
    console.pushLine("q");
    EXPECT_THROW(HELLP(), ScriptExhausted);
    expectHelpScreen();
}

// Reuses ConquestHelp's fixture and its page checks for the introduction on its own.
class Introduction : public ConquestHelp {};

// The sizes are asserted so that an edit to the page tables fails here first. Every call starts at
// page 1, and any answer but q moves on: "" gives page 2, "x" then "n" give page 3, and three more
// "" go round to page 1. The window and colours set first do not change the full-screen layout in
// colour 7 on black.
TEST_F(Introduction, PagesCycleOnEveryAnswerButQ) {
    ASSERT_EQ(kIntroductionPage1.size(), 36u);
    ASSERT_EQ(kIntroductionPage2.size(), 16u);
    ASSERT_EQ(kIntroductionPage3.size(), 21u);
    textBackground(5);
    clearWindow();              // a screen left in another colour, down to its last row
    setWindow(20, 10, 60, 20);  // the pages take the whole screen, whatever window they are called in
    textColor(2);
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    expectIntroductionPage(1);

    console.pushLine("");
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    expectIntroductionPage(2);

    console.pushLine("x");
    console.pushLine("n");
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    expectIntroductionPage(3);

    console.pushLine("");
    console.pushLine("");
    console.pushLine("");
    EXPECT_THROW(WPROWADZENIE(), ScriptExhausted);
    expectIntroductionPage(1);
}

// For page p, p - 1 Enters lead to it and q or Q leaves. No key is left over, and the page's
// prompt row (38, 18 or 27) still shows its number, so the last page stays on the screen.
TEST_F(Introduction, QOnAnyPageLeaves) {
    for (int page = 1; page <= 3; ++page) {
        SetUp();
        for (int k = 1; k < page; ++k) console.pushLine("");
        console.pushLine(page == 2 ? "Q" : "q");
        WPROWADZENIE();
        EXPECT_EQ(console.pendingKeys(), 0u) << page;
        EXPECT_NE(console.row(page == 1 ? 38 : page == 2 ? 18 : 27).find(std::to_string(page) + "/3"),
                  std::string::npos) << page;
    }
}

}  // namespace
