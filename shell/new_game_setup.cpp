/*
 * Collects a new game's set-up from the keyboard into the shared game state: the number of
 * players, how many of them the computer plays, the human names, the computer levels and the
 * category. Humans fill GRACZ slots 1..LGL and computer players the slots after them. Later code
 * tells them apart by CCK, which is 0 for a human and the level 1..4 for a computer player.
 * Computer players get distinct names drawn at random from kDefaultComputerNames. The category
 * table also supplies categoryLabel.
 */
#include <array>

#include "console/console.h"
#include "shell/game_state.h"
#include "shell/quiz.h"

// Made-up old Polish names with a nickname; none is a real person's.
const std::array<std::string_view, kDefaultNameCount> kDefaultComputerNames = {
    "Bolko Zadziora"_cp, "Dobrawa Sowa"_cp,   "Wojmir Bystry"_cp,  "Ziemowit Kruk"_cp,
    "Mściwuj Śmiały"_cp, "Jarogniew Lis"_cp,  "Świętosław Żuk"_cp, "Przemko Dąb"_cp,
    "Goworek Mądry"_cp,  "Radosława Jeż"_cp,  "Bogumił Wilk"_cp,   "Sędzimir Sęp"_cp,
    "Lubomira Łoś"_cp,   "Czcibor Grom"_cp,   "Wszebor Ryś"_cp,    "Miłowit Kawka"_cp,
    "Dzierżko Bóbr"_cp,  "Mirogniew Sum"_cp,  "Jaśko Wróbel"_cp,   "Bożywoj Orzeł"_cp,
    "Siemko Borsuk"_cp,  "Zbysława Żmija"_cp, "Tomko Kozioł"_cp,
};

namespace {

struct CategoryText {
    std::string_view menuLine;
    std::string_view label;
};

// Index 0 is an empty entry, so a category number 1..9 indexes the table directly.
constexpr std::array<CategoryText, 10> kCategories = {{
    {"", ""},
    {"1\\ Zantorelvicus"_cp, "Zantorelvicus"_cp},
    {"2\\ Uczeni i wynalazcy"_cp, "Uczeni i wynalazcy"_cp},
    {"3\\ Przywódcy polityczni i wojskowi"_cp, "Przywódcy polityczni i wojskowi"_cp},
    {"4\\ Filozofowie świeccy"_cp, "Filozofowie świeccy"_cp},
    {"5\\ Przywódcy religijni"_cp, "Przywódcy religijni"_cp},
    {"6\\ Artyści i pisarze"_cp, "Artyści i pisarze"_cp},
    {"7\\ Odkrywcy"_cp, "Odkrywcy"_cp},
    {"8\\ Przedsiębiorcy"_cp, "Przedsiębiorcy"_cp},
    {"9\\ Velkar Świata"_cp, "Velkar Świata"_cp},
}};

bool digitBetween(char c, char low, char high) { return c >= low && c <= high; }

}  // namespace

std::string_view categoryLabel(BYTE kategoria) {
    return kategoria >= 1 && kategoria <= 9 ? kCategories[kategoria].label : std::string_view();
}

void GRACZE() {
    setWindow(1, 1, 80, 40);
    textBackground(1);
    textColor(8);
    clearWindow();

    char QCHAR;
    do {
        writeLn("Podaj ilość graczy (2-6)"_cp);
        QCHAR = readChar();
    } while (!digitBetween(QCHAR, '2', '6'));
    const BYTE LG = static_cast<BYTE>(QCHAR - '0');

    // The inner loop accepts a digit 0..5, and the outer one repeats while it exceeds LG - 1, so
    // at least one human always remains; with LG = 3, an answer of '4' is refused.
    do {
        writeLn("Podaj ilość graczy komputerowych (0-"_cp, LG - 1, ")");
        do QCHAR = readChar();
        while (!digitBetween(QCHAR, '0', '5'));
        LGK = static_cast<WORD>(QCHAR - '0');
    } while (LGK > LG - 1);

    const BYTE LGL = static_cast<BYTE>(LG - LGK);
    // CCK 0 marks a human; the computer slots get their level below.
    for (int p = 1; p <= LGL; ++p) GRACZ[p].CCK = 0;

    for (int p = 1; p <= LGL; ++p) {
        write("Podaj imie gracza nr ", p, " ");
        readShortString(GRACZ[p].IMIE);
    }

    for (int p = 1; p <= LGK; ++p) {
        do {
            write("Podaj poziom gracza komputerowego nr ", p, " (1..4) ");
            QCHAR = readChar();
        } while (!digitBetween(QCHAR, '1', '4'));
        GRACZ[LGL + p].CCK = static_cast<BYTE>(QCHAR - '0');
    }

    LICZBAGRACZY = static_cast<BYTE>(LGL + LGK);

    randomizeFromClock();
    std::array<bool, kDefaultNameCount> TIMION{};
    // Names are filled from the last slot down. TIMION marks names already given, and a name equal
    // to the first human's is skipped. With at most five computer players and 23 names, a free
    // name always remains for the retry loop.
    for (int p = LICZBAGRACZY; p >= LGL + 1; --p) {
        std::uint32_t q;
        do q = randomBelow(kDefaultNameCount);
        while (TIMION[q] || kDefaultComputerNames[q] == GRACZ[1].IMIE.view());
        GRACZ[p].IMIE = kDefaultComputerNames[q];
        TIMION[q] = true;
    }

    writeLn();
    writeLn("Wybierz kategorie :");
    for (int k = 1; k <= 9; ++k) writeLn(kCategories[k].menuLine);
    writeLn();
    do QCHAR = readChar();
    while (!digitBetween(QCHAR, '1', '9'));
    // The loop above lets only '1'..'9' through, so the label lookup stays inside the table.
    KATEGORIA = static_cast<BYTE>(QCHAR - '0');
    KATEGORIANAZWA = kCategories[KATEGORIA].label;
}
