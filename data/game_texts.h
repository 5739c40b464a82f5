// Texts of our own: the contact notes, the authors' credit and two farewell lines.
#pragma once
#include <string_view>

#include "console/cp852.h"

// Remarks go through the project's README; no person's name or mail address.
inline constexpr std::string_view kContactAddress = "plik README.md projektu"_cp;

// Between-round filler: a blank, then the address.
inline constexpr std::string_view kContactLine = " Uwagi i pomysły: zob. plik README.md projektu"_cp;

// Help screen, lines 19 and 21.
inline constexpr std::string_view kHelpCreditLine = "  Autorzy: zespół twórców gry Zantorelvicus."_cp;
inline constexpr std::string_view kHelpContactLine = "  Uwagi i pomysły: zob. plik README.md projektu."_cp;

// Farewell, draws 2 and 4; they end like the other farewell lines.
inline constexpr std::string_view kFarewellJokeLine =
    " Wielcy ludzie wracają do podręczników historii... Naciśnij Enter..."_cp;
inline constexpr std::string_view kFarewellContactLine =
    " Uwagi i pomysły: zob. plik README.md projektu. Naciśnij Enter..."_cp;
