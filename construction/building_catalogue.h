// The building catalogue and its browser, opened from the construction help.
#pragma once
#include <string_view>

#include "console/short_string.h"
#include "console/types.h"

inline constexpr WORD kCatalogueLines = 700;  // 140 entries of five lines

// Line NRLINI of the catalogue (1..700); 18 blanks for any other number.
std::string_view catalogueLine(WORD NRLINI);
// The same into a short string, as the browser reads it.
void OPISBUDYNKOW(WORD NRLINI, ShortString<255>& LSTR);
// The browser: pages of seven entries, Enter for the next, an abbreviation to jump, EXI or Q to leave.
void OPISBUDYNKOWMAIN();
