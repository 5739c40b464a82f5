// The conquest help: a screen of short rules with a menu of the introduction, the
// construction help and the map legend. The texts are kept as data, one line per entry.
#include <span>
#include <string_view>

#include "console/console.h"
#include "construction/construction.h"
#include "world/world.h"

namespace {

// The main help page, written by HELLP one line per entry after clearing its window. Its closing
// lines offer the keys 1, 2, 3 and Q that HELLP dispatches on, although HELLP reads a single
// character rather than a whole line.
constexpr std::string_view kHelpScreen[] = {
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

// One line per map symbol, printed by OZNACZENIAMAPY under whatever the help page left in the
// window.
constexpr std::string_view kMapLegend[] = {
    " *       Stolica "_cp,
    " d       region z dobrymi ziemiami i warunkami dla rolnictwa"_cp,
    " b       region z bardzo dobrymi ziemiami i warunkami dla rolnictwa"_cp,
    " w       region z wybitnymi ziemiami i warunkami dla rolnictwa"_cp,
    " D,B,W   regiony jak wyżej tylko zamieszkane(z osadą)"_cp,
    " +       region zamieszkany (z osadą)"_cp,
    " @       region,gracza-komputerowego którego mieszkańcy wymarli"_cp,
    " &       region gracza-człowieka,którego mieszkańcy wymarli"_cp,
    " |       region który wcześniej wymarł z nową osadą"_cp,
};

// The first of three introduction pages shown by WPROWADZENIE; each entry is written with its own
// writeLn, so it becomes its own screen line.
constexpr std::string_view kIntroductionPage1[] = {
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

constexpr std::string_view kIntroductionPage2[] = {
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

// Shown after a blank line, unlike the other two pages.
constexpr std::string_view kIntroductionPage3[] = {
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

// Indexed by page number minus one, so introductionPage accepts only the numbers 1 to 3. The
// prompt mentions Enter, but any character other than q or Q goes on to the next page.
constexpr std::string_view kPagePrompt[] = {
    " <enter> dalej   <q> wyjście       [1/3]"_cp,
    " <enter> dalej   <q> wyjście       [2/3]"_cp,
    " <enter> dalej   <q> wyjście       [3/3]"_cp,
};

// Ends every entry with a line break, including empty entries, which thus produce blank lines.
void writeLines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) writeLn(line);
}

// Both cases quit, so this one check serves both the introduction pages and the help menu.
bool isQuit(char answer) { return answer == 'q' || answer == 'Q'; }

// One page of the introduction under a cleared window; gives the first character typed.
char introductionPage(std::span<const std::string_view> page, bool leadingEmptyLine, int number) {
    // Each page replaces the previous one instead of following below it; the window set by the
    // caller decides which area is cleared.
    clearWindow();
    if (leadingEmptyLine) writeLn();
    writeLines(page);
    // Separates the text from the prompt, which is written without a line break so the cursor
    // waits at the end of the prompt.
    writeLn();
    write(kPagePrompt[number - 1]);
    // Only one character is read; the caller decides from it whether to show the next page.
    return readChar();
}

}  // namespace

// Prints the map legend from the cursor's current position without clearing, then waits for a
// whole line. Enter therefore returns to the help loop, which clears and redraws its page.
void OZNACZENIAMAPY() {
    writeLn();
    writeLines(kMapLegend);
    writeLn();
    writeLn("   <enter>"_cp);
    // The text of the line is not used; only the wait matters.
    readLine();
}

// Pages through the introduction until q or Q is typed at one of its prompts; finishing the third
// page with any other character starts again at the first.
void WPROWADZENIE() {
    for (;;) {
        // The full 50-row window with light grey on black, set before each pass; HELLP later puts
        // its own 45-row window back.
        setWindow(1, 1, 80, 50);
        textBackground(0);
        textColor(7);
        char answer = introductionPage(kIntroductionPage1, false, 1);
        // A later page is shown only if the answer to the previous page was not a quit key, so a q
        // on page 1 skips pages 2 and 3 and returns at the check below.
        if (!isQuit(answer)) answer = introductionPage(kIntroductionPage2, false, 2);
        if (!isQuit(answer)) answer = introductionPage(kIntroductionPage3, true, 3);
        if (isQuit(answer)) return;
    }
}

// Runs the help menu: it draws the help page in light red and reads one character. That character
// opens the introduction, the construction help or the map legend, or returns on q or Q; any other
// character simply redraws the page.
void HELLP() {
    for (;;) {
        // Window, colours and clearing are set on every pass because WPROWADZENIE leaves a 50-row
        // window in grey and the submenus write over the page.
        setWindow(1, 1, 80, 45);
        textBackground(0);
        textColor(12);
        clearWindow();
        writeLines(kHelpScreen);
        const char choice = readChar();
        // After a submenu returns, the loop goes round again and redraws the help page rather than
        // leaving the submenu's text on screen.
        if (choice == '1') WPROWADZENIE();
        else if (choice == '2') POMOCBUDOWANIE();
        else if (choice == '3') OZNACZENIAMAPY();
        // Checked after the dispatch; q and Q match none of the submenu keys, so they only lead
        // here.
        if (isQuit(choice)) {
            // Puts back the light grey text colour before leaving; the window and background stay
            // as this loop set them.
            textColor(7);
            return;
        }
    }
}
