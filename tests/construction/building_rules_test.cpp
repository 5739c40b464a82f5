// The build-and-demolish rule over every counted kind, from a transcription of the rows of the
// building tables: gold, land, main inventions, region condition, counter limit, jobs, messages.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "console/scripted_platform.h"
#include "construction/building_kinds.h"
#include "construction/building_rules.h"
#include "construction/construction.h"
#include "shell/game_state.h"

namespace {

// Names the extra region test a row's build needs besides gold, land, inventions and the counter
// limit. setCondition shows how each one is made to hold or fail.
enum class Cond { None, Bonus, TwoBonuses, Deposit, Electrified, Rivers, Sea, Forest, ShipSlot, PortSlot };

// Workforce groups in this order: agriculture, industry, army, administration, culture,
// religion, science.
constexpr INT64 DANEPOLA::*kGroups[7] = {
    &DANEPOLA::LUDNOSCROLNICTWO, &DANEPOLA::LUDNOSCPRZEMYSL,    &DANEPOLA::LUDNOSCWOJSKO,
    &DANEPOLA::LUDNOSCBIUROKRACJA, &DANEPOLA::LUDNOSCKULTURA, &DANEPOLA::LUDNOSCRELIGIA,
    &DANEPOLA::LUDNOSCNAUKA};

// Holds one row per counted kind, in the order buildingKinds returns them. The parametrised
// KindRule tests read every field except demolishAbove, whose non-standard values KindExceptions
// checks separately.
struct Row {
    // The build command. Its demolition command is the same key followed by "-".
    const char* key;
    // Member pointer to the region's WORD counter for this kind. A build raises it by one and a
    // demolition lowers it by one.
    WORD DANEPOLA::*counter;
    // Whole-gold cost, taken from the player on a build and never returned on demolition.
    int gold;
    bool strict;  // the treasury must exceed the cost
    // Free building land the build uses up and the demolition gives back. Zero means the bound
    // test skips the land check.
    int land;
    char inv;     // '>' more than n, 'g' at least n, '-' no test, 'r' more than 12 and less than 20
    // The bound for '>' and 'g' rows. For 'r' the window 13 to 19 is fixed in passingInventions
    // and the blacksmith test; for '-' it is 0.
    int n;
    Cond cond;
    // Bonus slot numbers of the region. For Bonus, setCondition toggles the first, and any other
    // listed slot can stand in for it. For TwoBonuses, two of the list must be set.
    std::vector<int> bonuses;
    // The deposit field that must be non-zero for Deposit rows; nullptr for every other row.
    double DANEPOLA::*deposit;
    // Jobs added per build to the seven groups of kGroups, in that order. A demolition removes the
    // same amounts but stops at zero.
    std::array<INT64, 7> jobs;
    int demolishAbove;  // -1 standard, -2 the waste-store capacity, else W > n as well
    // Message on screen row 1 after a human build. The cursor moves down only when this is
    // non-empty.
    const char* built;  // UTF-8; "" writes nothing
    // Written on the row after the build message, or on row 1 when the build wrote nothing.
    const char* demolished;
};

// clang-format off
const Row kRows[] = {
    {"SPI", &DANEPOLA::SPICHLERZE, 42, false, 1, '>', 3, Cond::None, {}, nullptr, {1, 0, 0, 1, 0, 0, 0}, -1, " Zbudowano nowy spichlerz !!!", "  1 Spichlerz zlikwidowano ..."},
    {"KUN", &DANEPOLA::KUZNIE, 45, false, 1, 'g', 20, Cond::None, {}, nullptr, {0, 2, 0, 0, 0, 0, 0}, -1, " Zbudowano nową kuźnię !!!", "  1 Kuźnię zlikwidowano ..."},
    {"FEB", &DANEPOLA::FEBYDLA, 25, false, 2, '>', 10, Cond::Bonus, {31}, nullptr, {15, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę bydła !!!", "  1 Fermę bydła zlikwidowano ..."},
    {"CHL", &DANEPOLA::CHLEWY, 26, false, 1, '>', 10, Cond::Bonus, {32}, nullptr, {8, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy chlew !!!", "  1 Chlew zlikwidowano ..."},
    {"FEK", &DANEPOLA::FEKOZ, 20, false, 1, '>', 10, Cond::Bonus, {27}, nullptr, {5, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę kóz !!!", "  1 Fermę kóz zlikwidowano ..."},
    {"FEO", &DANEPOLA::FEOWIEC, 40, false, 1, '>', 10, Cond::Bonus, {22}, nullptr, {12, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę owiec !!!", "  1 Fermę owiec zlikwidowano ..."},
    {"FEL", &DANEPOLA::FELAM, 50, false, 1, '>', 10, Cond::Bonus, {24}, nullptr, {4, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę lam !!!", "  1 Fermę lam zlikwidowano ..."},
    {"FEW", &DANEPOLA::FEWIELBLADOW, 70, false, 1, '>', 10, Cond::Bonus, {25}, nullptr, {4, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę wielbłądów !!!", "  1 Fermę wielbłądów zlikwidowano ..."},
    {"FES", &DANEPOLA::FEOSLOW, 50, false, 1, '>', 10, Cond::Bonus, {26}, nullptr, {4, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę osłów !!!", "  1 Fermę osłów zlikwidowano ..."},
    {"FET", &DANEPOLA::FESTRUSI, 50, false, 1, '>', 10, Cond::Bonus, {30}, nullptr, {4, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę strusi !!!", "  1 Fermę strusi zlikwidowano ..."},
    {"FER", &DANEPOLA::FERENIFEROW, 60, false, 2, '>', 10, Cond::Bonus, {23}, nullptr, {5, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę reniferów !!!", "  1 Fermę reniferów zlikwidowano ..."},
    {"RYB", &DANEPOLA::PRZYSTANRYBACKA, 50, false, 1, '>', 5, Cond::Bonus, {21}, nullptr, {4, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową przystań rybacką !!!", "  1 Przystań zlikwidowano ..."},
    {"SKG", &DANEPOLA::SKUPGRZYBOW, 30, false, 1, '>', 3, Cond::Bonus, {2}, nullptr, {3, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy skup grzybów !!!", "  1 Skup grzybów zlikwidowano ..."},
    {"SKJ", &DANEPOLA::SKUPJAGOD, 20, false, 1, '>', 3, Cond::Bonus, {1}, nullptr, {3, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy skup jagód !!!", "  1 Skup jagód zlikwidowano ..."},
    {"CHM", &DANEPOLA::MYSLIWI, 40, false, 0, '>', 3, Cond::Bonus, {20, 17}, nullptr, {1, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową chatę myśliwego !!!", "  1 chatę  zlikwidowano ..."},
    {"CHT", &DANEPOLA::TRAPERZY, 35, false, 0, '>', 3, Cond::Bonus, {48}, nullptr, {0, 1, 0, 0, 0, 0, 0}, -1, " Zbudowano nową chatę trapera !!!", "  1 chatę  zlikwidowano ..."},
    {"DST", &DANEPOLA::STOLARZE, 50, false, 0, '>', 5, Cond::Bonus, {16}, nullptr, {0, 1, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy dom stolarza !!!", "  1 dom stolarza zlikwidowano ..."},
    {"SKK", &DANEPOLA::SKUPKADZIDEL, 50, false, 0, '>', 3, Cond::Bonus, {49}, nullptr, {0, 3, 0, 0, 0, 0, 0}, -1, " Zbudowano skup kadzideł !!!", "  1 skup  zlikwidowano ..."},
    {"DOA", &DANEPOLA::DOMYARTYSTY, 50, false, 0, '>', 5, Cond::Bonus, {29, 19, 44}, nullptr, {0, 0, 0, 0, 1, 0, 0}, -1, " Zbudowano nowy dom artysty !!!", "  1 dom  zlikwidowano ..."},
    {"SKB", &DANEPOLA::SKUPBARWNIKOW, 50, false, 0, '>', 3, Cond::Bonus, {10}, nullptr, {0, 3, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy skup barwnikow !!!", "  1 skup barwników  zlikwidowano ..."},
    {"SKP", &DANEPOLA::SKUPPRZYPRAW, 50, false, 0, '>', 3, Cond::Bonus, {14}, nullptr, {3, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano skup przypraw !!!", "  1 skup  zlikwidowano ..."},
    {"SKE", &DANEPOLA::SKUPJEDWABNIKOW, 60, false, 0, '>', 3, Cond::Bonus, {15}, nullptr, {0, 3, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy skup !!!", "  1 skup zlikwidowano ..."},
    {"PUN", &DANEPOLA::PKTWIDOKOWE, 120, false, 0, '>', 50, Cond::Bonus, {47}, nullptr, {0, 1, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy punkt widokowy !!!", "  1 pkt  zlikwidowano ..."},
    {"STA", &DANEPOLA::STADLINY, 100, false, 2, '>', 5, Cond::Bonus, {28}, nullptr, {10, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową stadlinę !!!", "  1 stadlinę  zlikwidowano ..."},
    {"PLT", &DANEPOLA::PLATYTONIU, 60, false, 2, '>', 11, Cond::Bonus, {11}, nullptr, {10, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację tytoniu !!!", "  1 plantację zlikwidowano ..."},
    {"PLO", &DANEPOLA::PLAOLIWEK, 45, false, 2, '>', 11, Cond::Bonus, {8}, nullptr, {8, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację oliwek !!!", "  1 plantację zlikwidowano ..."},
    {"PLK", &DANEPOLA::PLAKAWY, 75, false, 2, '>', 11, Cond::Bonus, {3}, nullptr, {12, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację kawy !!!", "  1 plantację zlikwidowano ..."},
    {"PLA", &DANEPOLA::PLAKAKAO, 85, false, 2, '>', 11, Cond::Bonus, {4}, nullptr, {10, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację kakao !!!", "  1 plantację zlikwidowano ..."},
    {"PLC", &DANEPOLA::PLACYTRUSOW, 60, false, 2, '>', 11, Cond::Bonus, {6}, nullptr, {6, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację cytrusów !!!", "  1 plantację zlikwidowano ..."},
    {"PLB", &DANEPOLA::PLABAWELNY, 55, false, 2, '>', 11, Cond::Bonus, {7}, nullptr, {15, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację bawełny !!!", "  1 plantację zlikwidowano ..."},
    {"PLN", &DANEPOLA::PLABANANOW, 70, false, 2, '>', 11, Cond::Bonus, {5}, nullptr, {10, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację bananów !!!", "  1 plantację zlikwidowano ..."},
    {"PLH", &DANEPOLA::PLAHERBATY, 75, false, 2, '>', 11, Cond::Bonus, {13}, nullptr, {12, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację herbaty !!!", "  1 plantację zlikwidowano ..."},
    {"PLR", &DANEPOLA::PLATRZCINY, 65, false, 2, '>', 11, Cond::Bonus, {12}, nullptr, {10, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację trzciny !!!", "  1 plantację zlikwidowano ..."},
    {"PLU", &DANEPOLA::PLAKAUCZUKU, 90, false, 2, '>', 11, Cond::Bonus, {18}, nullptr, {0, 10, 0, 0, 0, 0, 0}, -1, " Zbudowano nową plantację kauczuku !!!", "  1 plantację zlikwidowano ..."},
    {"WIN", &DANEPOLA::WINNICE, 100, false, 2, '>', 11, Cond::Bonus, {9}, nullptr, {5, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową winnicę !!!", "  1 winnicę zlikwidowano ..."},
    {"SAD", &DANEPOLA::SADY, 32, false, 2, '>', 11, Cond::None, {}, nullptr, {6, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy sad !!!", "  1 sad zlikwidowano ..."},
    {"FED", &DANEPOLA::FEDROBIU, 32, false, 1, '>', 15, Cond::None, {}, nullptr, {5, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową fermę drobiu !!!", "  1 fermę zlikwidowano ..."},
    {"KOA", &DANEPOLA::KOWALE, 30, false, 0, 'r', 12, Cond::Bonus, {36, 37, 38, 39, 40}, nullptr, {0, 1, 0, 0, 0, 0, 0}, -1, "", ""},
    {"JUB", &DANEPOLA::JUBILERZY, 75, false, 0, '>', 50, Cond::TwoBonuses, {41, 42, 43, 44, 19, 29}, nullptr, {0, 1, 0, 0, 0, 0, 0}, -1, "", ""},
    {"DRZ", &DANEPOLA::FABWDRZEWNEGO, 44, false, 2, '>', 20, Cond::None, {}, nullptr, {0, 10, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.w.drzewnego !!!", "  1 f.w.d. zlikwidowano ..."},
    {"PAP", &DANEPOLA::FABPAPIERU, 50, false, 1, '>', 62, Cond::None, {}, nullptr, {0, 6, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.papieru !!!", "  1 f.papieru zlikwidowano ..."},
    {"WKN", &DANEPOLA::FABWLOKIENNICZE, 175, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 100, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.włókienniczą !!!", "  1 f.w.  zlikwidowano ..."},
    {"MEB", &DANEPOLA::FABMEB, 140, false, 2, '>', 50, Cond::None, {}, nullptr, {0, 30, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.mebli !!!", "  1 f.mebli  zlikwidowano ..."},
    {"ODZ", &DANEPOLA::FABODZ, 100, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 80, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.odzieży !!!", "  1 f.odzieży  zlikwidowano ..."},
    {"BRO", &DANEPOLA::BROWARY, 80, false, 1, '>', 33, Cond::None, {}, nullptr, {0, 15, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy browar !!!", "  1 browar  zlikwidowano ..."},
    {"GOL", &DANEPOLA::GOZELNIE, 100, false, 1, '>', 33, Cond::None, {}, nullptr, {0, 12, 0, 0, 0, 0, 0}, -1, " Zbudowano nową gożelnie !!!", "  1 gożelnię  zlikwidowano ..."},
    {"RAF", &DANEPOLA::RAFINERIE, 205, false, 2, '>', 100, Cond::None, {}, nullptr, {0, 50, 0, 0, 0, 0, 0}, -1, " Zbudowano nową rafinerię !!!", "  1 rafinerię zlikwidowano ..."},
    {"RAK", &DANEPOLA::ZAKRAK, 500, false, 3, '>', 132, Cond::None, {}, nullptr, {0, 60, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.rakiet !!!", "  1 f.rakiet zlikwidowano ..."},
    {"AGD", &DANEPOLA::FABAGD, 130, false, 1, '>', 62, Cond::None, {}, nullptr, {0, 20, 0, 0, 0, 0, 0}, 62, "", ""},
    {"SAM", &DANEPOLA::FABSAM, 200, false, 2, '>', 100, Cond::None, {}, nullptr, {0, 45, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.samochodów !!!", "  1 f.samochodów zlikwidowano ..."},
    {"CHE", &DANEPOLA::FABCHEMICZNE, 230, false, 2, '>', 88, Cond::None, {}, nullptr, {0, 35, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.chemii !!!", "  1 f.chemii zlikwidowano ..."},
    {"MAS", &DANEPOLA::FABMASZYN, 250, false, 2, '>', 62, Cond::None, {}, nullptr, {0, 45, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.maszyn !!!", "  1 f.maszyn zlikwidowano ..."},
    {"LOT", &DANEPOLA::LOTNISKA, 220, false, 3, '>', 100, Cond::None, {}, nullptr, {0, 25, 0, 0, 0, 0, 0}, -1, " Zbudowano nowe lotnisko !!!", "  1 lotnisko zlikwidowano ..."},
    {"POL", &DANEPOLA::PORTYLOTNICZE, 330, false, 5, '>', 132, Cond::None, {}, nullptr, {0, 100, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy port lotniczy !!!", "  1 port lotniczy  zlikwidowano ..."},
    {"SLT", &DANEPOLA::ZAKLOT, 300, false, 2, '>', 100, Cond::None, {}, nullptr, {0, 80, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.samolotów !!!", "  1 f.samolotów  zlikwidowano ..."},
    {"AVI", &DANEPOLA::FABAV, 210, false, 1, '>', 132, Cond::None, {}, nullptr, {0, 50, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.AVI !!!", "  1 f.avi.  zlikwidowano ..."},
    {"KMP", &DANEPOLA::FABKOMP, 320, false, 1, '>', 165, Cond::None, {}, nullptr, {0, 50, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.komputerów !!!", "  1 f.k.  zlikwidowano ..."},
    {"PCS", &DANEPOLA::FABPROCESOROW, 330, false, 1, '>', 165, Cond::None, {}, nullptr, {0, 100, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.proc. !!!", "  1 f.pr.  zlikwidowano ..."},
    {"FCT", &DANEPOLA::FABFARMACEUTYCZNE, 300, false, 1, '>', 62, Cond::None, {}, nullptr, {0, 30, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.f. !!!", "  1 f.far.  zlikwidowano ..."},
    {"GUM", &DANEPOLA::FABGUM, 170, false, 2, '>', 100, Cond::None, {}, nullptr, {0, 60, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.gumy !!!", "  1 f.gumy  zlikwidowano ..."},
    {"GAZ", &DANEPOLA::GAZOWNIE, 115, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 30, 0, 0, 0, 0, 0}, -1, " Zbudowano nową gazownie !!!", "  1 gazownie  zlikwidowano ..."},
    {"BRA", &DANEPOLA::BIORAFINERIE, 300, false, 2, '>', 165, Cond::None, {}, nullptr, {0, 50, 0, 0, 0, 0, 0}, -1, " Zbudowano nową bio-rafinerie !!!", "  1 bio rafinerie  zlikwidowano ..."},
    {"TAB", &DANEPOLA::FABTABORU, 200, false, 1, '>', 62, Cond::None, {}, nullptr, {0, 60, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.taboru kolejowego !!!", "  1 fab.tab.  zlikwidowano ..."},
    {"FSE", &DANEPOLA::FABSAME, 250, false, 1, '>', 93, Cond::Electrified, {}, nullptr, {0, 45, 0, 0, 0, 0, 0}, -1, " Zbudowano nową f.s.el. !!!", "  1 f.s.e.  zlikwidowano ..."},
    {"SZK", &DANEPOLA::SZKOLY, 40, false, 0, '>', 20, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 0, 10}, -1, "", ""},
    {"KAP", &DANEPOLA::KAPLICE, 60, false, 0, 'g', 39, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 1, 0}, 20, "", ""},
    {"KCI", &DANEPOLA::KOSCIOLY, 115, false, 0, 'g', 39, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 5, 0}, 20, "", ""},
    {"KAT", &DANEPOLA::KATEDRY, 200, false, 1, 'g', 39, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 30, 0}, 20, "", ""},
    {"KLA", &DANEPOLA::KLASZTORY, 80, false, 1, 'g', 39, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 100, 0}, 20, "", ""},
    {"TEA", &DANEPOLA::TEATRY, 100, false, 1, 'g', 22, Cond::None, {}, nullptr, {0, 0, 0, 0, 12, 0, 0}, 5, "", ""},
    {"SDN", &DANEPOLA::STADIONY, 170, false, 2, '>', 20, Cond::None, {}, nullptr, {0, 0, 0, 0, 50, 0, 0}, -1, " Zbudowano nowy stadion !!!", "  1 stadion  zlikwidowano ..."},
    {"NIK", &DANEPOLA::POMNIKI, 40, false, 0, '>', 20, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 0, 0}, -1, "", ""},
    {"WES", &DANEPOLA::WMIASTECZKA, 140, false, 2, '>', 62, Cond::None, {}, nullptr, {0, 30, 0, 0, 15, 0, 0}, -1, " Zbudowano nowe w.miasteczko !!!", "  1 w.miasteczko  zlikwidowano ..."},
    {"BIB", &DANEPOLA::BIBLIOTEKI, 100, false, 0, 'g', 29, Cond::None, {}, nullptr, {0, 0, 0, 2, 0, 0, 0}, -1, "", ""},
    {"PAR", &DANEPOLA::PARKI, 40, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 1, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy park !!!", "  1 park  zlikwidowano ..."},
    {"UNI", &DANEPOLA::UNIWERSYTETY, 100, false, 2, '>', 20, Cond::None, {}, nullptr, {0, 0, 0, 0, 5, 0, 40}, -1, " Zbudowano nowe uniwerek !!!", "  1 un.  zlikwidowano ..."},
    {"SZP", &DANEPOLA::SZPITALE, 120, false, 1, '>', 33, Cond::None, {}, nullptr, {0, 0, 0, 5, 0, 0, 11}, -1, " Zbudowano nowy szpital !!!", "  1 szpital  zlikwidowano ..."},
    {"KSZ", &DANEPOLA::KOSZARY, 75, false, 1, '>', 20, Cond::None, {}, nullptr, {0, 0, 40, 0, 0, 0, 0}, -1, " Zbudowano nowe koszary  !!!", "  1 koszary  zlikwidowano ..."},
    {"FOR", &DANEPOLA::FORTY, 55, false, 1, '>', 5, Cond::None, {}, nullptr, {0, 0, 25, 0, 0, 0, 0}, -1, " Zbudowano nowy fort  !!!", "  1 fort  zlikwidowano ..."},
    {"AKW", &DANEPOLA::AKWEDUKTY, 60, false, 1, '>', 20, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy akwedukt !!!", "  1 akwedukt zlikwidowano ..."},
    {"REC", &DANEPOLA::RECYKLING, 220, false, 1, '>', 100, Cond::None, {}, nullptr, {0, 10, 0, 0, 0, 0, 0}, -1, " Zbudowano nową z.recyklingu !!!", "  1 z.recyklingu zlikwidowano ..."},
    {"WYS", &DANEPOLA::WYSYPISKA, 30, false, 3, '>', 10, Cond::None, {}, nullptr, {0, 5, 0, 0, 0, 0, 0}, -1, " Zbudowano nowe wysypisko śmieci !!!", "  1 wysypisko zlikwidowano ..."},
    {"NWY", &DANEPOLA::NWYSYPISKA, 300, false, 4, '>', 165, Cond::None, {}, nullptr, {0, 15, 0, 0, 0, 0, 0}, -1, " Zbudowano nowe n.wysypisko śmieci !!!", "  1 n.wysypisko zlikwidowano ..."},
    {"OCZ", &DANEPOLA::OCZYSZCZALNIE, 200, false, 1, '>', 100, Cond::None, {}, nullptr, {0, 10, 0, 0, 0, 0, 0}, -1, " Zbudowano nową oczyszczalnie !!!", "  1 oczyszczalnie  zlikwidowano ..."},
    {"MAG", &DANEPOLA::MAGPALIWA, 200, false, 2, '>', 50, Cond::None, {}, nullptr, {0, 12, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy magazyn !!!", "  1 magazyn  zlikwidowano ..."},
    {"MAO", &DANEPOLA::MAGODPADOW, 400, false, 3, '>', 165, Cond::None, {}, nullptr, {0, 20, 0, 0, 0, 0, 0}, -2, " Zbudowano m.o. !!!", "  1 m.o.  zlikwidowano ..."},
    {"ELW", &DANEPOLA::ELWEG, 125, false, 1, '>', 88, Cond::None, {}, nullptr, {0, 15, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.węglową !!!", "  1 el.węglową  zlikwidowano ..."},
    {"ELO", &DANEPOLA::ELWOD, 150, false, 1, '>', 98, Cond::Rivers, {}, nullptr, {0, 15, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.wodną !!!", "  1 el.wodną  zlikwidowano ..."},
    {"ELG", &DANEPOLA::ELGAZ, 175, false, 1, '>', 100, Cond::None, {}, nullptr, {0, 10, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.gazową !!!", "  1 el.gazową  zlikwidowano ..."},
    {"ELP", &DANEPOLA::ELPALIW, 185, false, 1, '>', 100, Cond::None, {}, nullptr, {0, 10, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.paliwową !!!", "  1 el.paliwową  zlikwidowano ..."},
    {"ELA", &DANEPOLA::ELATO, 330, false, 2, '>', 165, Cond::None, {}, nullptr, {0, 25, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.atomową !!!", "  1 el.atomową  zlikwidowano ..."},
    {"ELI", &DANEPOLA::ELWIA, 100, false, 1, '>', 100, Cond::None, {}, nullptr, {0, 1, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.wiatrową !!!", "  1 el.wiatrową  zlikwidowano ..."},
    {"ELS", &DANEPOLA::ELSLO, 250, false, 2, '>', 128, Cond::None, {}, nullptr, {0, 5, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.słoneczną !!!", "  1 el.słoneczną  zlikwidowano ..."},
    {"ELY", &DANEPOLA::ELPLYWOWE, 285, false, 1, '>', 132, Cond::Sea, {}, nullptr, {0, 5, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.pływów !!!", "  1 el.pływów  zlikwidowano ..."},
    {"ELM", &DANEPOLA::ELWIATROWEMORSKIE, 300, false, 1, '>', 165, Cond::Sea, {}, nullptr, {0, 5, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.w.m. !!!", "  1 el.w.m.  zlikwidowano ..."},
    {"NEL", &DANEPOLA::ELATO2, 620, false, 2, '>', 200, Cond::None, {}, nullptr, {0, 25, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.atomową 2 generacji !!!", "  1 el.at.2  zlikwidowano ..."},
    {"ELJ", &DANEPOLA::ELJADROWE, 1000, false, 4, '>', 250, Cond::None, {}, nullptr, {0, 45, 0, 0, 0, 0, 0}, -1, " Zbudowano nową el.jądrową !!!", "  1 el.jądrową  zlikwidowano ..."},
    {"GEN", &DANEPOLA::GENERATORY, 35, true, 0, '>', 100, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 0, 0}, -1, "", ""},
    {"BAN", &DANEPOLA::BANKI, 110, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 1, 0, 3, 0, 0, 0}, -1, " Zbudowano nowy bank !!!", "  1 bank  zlikwidowano ..."},
    {"KAR", &DANEPOLA::KARCZMY, 40, true, 0, '>', 33, Cond::None, {}, nullptr, {0, 2, 0, 0, 3, 0, 0}, -1, "", ""},
    {"RYN", &DANEPOLA::RYNKI, 50, false, 1, '>', 5, Cond::None, {}, nullptr, {0, 1, 0, 1, 0, 0, 0}, -1, " Zbudowano nowy rynek !!!", "  1 rynek  zlikwidowano ..."},
    {"ZAM", &DANEPOLA::ZAMKI, 200, false, 2, '>', 33, Cond::None, {}, nullptr, {0, 0, 100, 0, 0, 0, 0}, -1, " Zbudowano nowy zamek !!!", "  1 zamek  zlikwidowano ..."},
    {"HOT", &DANEPOLA::HOTELE, 100, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 5, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy hotel !!!", "  1 hotel  zlikwidowano ..."},
    {"MUZ", &DANEPOLA::MUZEA, 65, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 5, 0, 0, 5, 0, 0}, -1, " Zbudowano nowe muzeum !!!", "  1 muzeum  zlikwidowano ..."},
    {"KMS", &DANEPOLA::KOMISARIATY, 100, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 0, 25, 5, 0, 0, 0}, -1, " Zbudowano nowy komisariat !!!", "  1 komisariat  zlikwidowano ..."},
    {"GMS", &DANEPOLA::GSADU, 150, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 0, 0, 25, 0, 0, 5}, -1, " Zbudowano nowy sąd !!!", "  1 sąd  zlikwidowano ..."},
    {"REM", &DANEPOLA::REMIZY, 80, false, 1, '>', 33, Cond::None, {}, nullptr, {0, 0, 20, 2, 0, 0, 0}, -1, " Zbudowano nową remizę !!!", "  1 remizę  zlikwidowano ..."},
    {"LCZ", &DANEPOLA::LESNICZOWKI, 60, false, 1, '>', 13, Cond::Forest, {}, nullptr, {0, 3, 1, 1, 0, 0, 0}, -1, " Zbudowano nową leśniczówkę !!!", "  1 lesniczowke  zlikwidowano ..."},
    {"HUT", &DANEPOLA::HUTY, 115, false, 1, '>', 50, Cond::None, {}, nullptr, {0, 30, 0, 0, 0, 0, 0}, -1, " Zbudowano nową hutę !!!", "  1 Hutę zlikwidowano ..."},
    {"FAR", &DANEPOLA::FARMY, 30, false, 2, '>', 15, Cond::None, {}, nullptr, {10, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nową farmę !!!", "  1 Farma zlikwidowana..."},
    {"TOT", &DANEPOLA::TOTEMY, 5, false, 0, '-', 0, Cond::None, {}, nullptr, {0, 0, 0, 0, 0, 1, 0}, -1, " Zbudowano nowy Totem !!!", "  1 Totem zlikwidowany..."},
    {"TAR", &DANEPOLA::TARTAKI, 50, false, 1, '>', 5, Cond::None, {}, nullptr, {0, 20, 0, 0, 0, 0, 0}, -1, " Zbudowano nowy tartak !!!", "  1 tartak zlikwidowany..."},
    {"GOS", &DANEPOLA::GOSPODARSTWA, 20, false, 1, '>', 10, Cond::None, {}, nullptr, {5, 0, 0, 0, 0, 0, 0}, -1, " Zbudowano nowe gospodarstwo !!!", "  1 gospodarstwo zlikwidowano..."},
    {"STO", &DANEPOLA::STOCZNIE, 150, false, 2, '>', 5, Cond::ShipSlot, {}, nullptr, {0, 300, 0, 0, 0, 0, 0}, -1, " Zbudowano nową stocznie !!!", "  1 Stocznia zlikwidowana..."},
    {"POR", &DANEPOLA::PORTY, 110, false, 2, '>', 5, Cond::PortSlot, {}, nullptr, {0, 100, 0, 20, 0, 0, 0}, -1, " Zbudowano nowy port !!!", "  1 Port zlikwidowany..."},
    {"KOW", &DANEPOLA::KOPWEGLA, 75, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASWEGLA, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOP", &DANEPOLA::KOPZELAZA, 85, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASZELAZA, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOM", &DANEPOLA::KOPMIEDZI, 90, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASMIEDZI, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOO", &DANEPOLA::KOPOLOWIU, 55, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASOLOWIU, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOC", &DANEPOLA::KOPCYNY, 45, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASCYNY, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOL", &DANEPOLA::KOPPLATYNY, 130, false, 1, '>', 12, Cond::Deposit, {}, &DANEPOLA::ZASPLATYNY, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOZ", &DANEPOLA::KOPZLOTA, 120, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASZLOTA, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOD", &DANEPOLA::KOPKAMIENI, 100, false, 1, '>', 12, Cond::Deposit, {}, &DANEPOLA::ZASKAMIENIE, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOY", &DANEPOLA::KOPCYNKU, 65, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASCYNKU, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOS", &DANEPOLA::KOPSREBRA, 75, false, 1, '-', 0, Cond::Deposit, {}, &DANEPOLA::ZASSREBRA, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"MZZ", &DANEPOLA::KOPMZZ, 120, false, 1, '>', 12, Cond::Deposit, {}, &DANEPOLA::ZASMZZ, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOG", &DANEPOLA::KOPGAZU, 150, false, 1, '>', 12, Cond::Deposit, {}, &DANEPOLA::ZASGAZU, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOR", &DANEPOLA::KOPROPY, 175, false, 1, '>', 12, Cond::Deposit, {}, &DANEPOLA::ZASROPY, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
    {"KOU", &DANEPOLA::KOPURANU, 160, false, 1, '>', 12, Cond::Deposit, {}, &DANEPOLA::ZASURANU, {0, 50, 0, 0, 0, 0, 0}, -1, "", ""},
};
// clang-format on

constexpr WORD kRegion = 7;

// Each test instance is named by its key, e.g. .../SPI, so keys must be unique and valid as
// identifiers.
std::string nameOf(const ::testing::TestParamInfo<Row>& info) { return info.param.key; }

// Each parametrised test starts from a reset game. Region 7 belongs to player 2 and holds a
// settlement, the screen is empty and the cursor is on row 1, which is where the message checks
// look.
class KindRule : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        resetGameState();
        console_ = std::make_unique<ScriptedConsole>();
        GRANICASWIATA = 20;
        LICZBAGRACZY = 2;
        // player() indexes GRACZ with I, set here to the same 2 that the region's NRGRACZA names.
        I = 2;
        MAPA[kRegion].NRGRACZA = 2;
        MAPA[kRegion].OSADA = 1;
        MAPA[kRegion].MORZE.KOD = 4;
        // Sets up an 80-by-50 window, cleared, with the cursor on row 1. console_->row(1) and
        // cursorRow() then show exactly what the command under test wrote.
        setWindow(1, 1, 80, 50);
        clearWindow();
        gotoXY(1, 1);
    }
    // Drops the console before the reset so no later test sees this one's screen or state.
    void TearDown() override {
        console_.reset();
        resetGameState();
    }

    DANEPOLA& region() { return MAPA[kRegion]; }
    DANEGRACZA& player() { return GRACZ[I]; }
    // The current parameter, one Row of kRows.
    const Row& row() { return GetParam(); }

    // The least count of main inventions that opens the row.
    static WORD passingInventions(const Row& r) {
        // Returns the least passing count for each test kind. SPI ('>' 3) needs 4 and KUN ('g' 20)
        // needs 20; 'r' opens at 13, and '-' needs none.
        switch (r.inv) {
            case '>': return static_cast<WORD>(r.n + 1);
            case 'g': return static_cast<WORD>(r.n);
            case 'r': return 13;
            default: return 0;
        }
    }
    // Makes the row's region condition hold or fail without touching anything else. For Cond::None
    // there is nothing to change.
    void setCondition(const Row& r, bool holds) {
        DANEPOLA& m = region();
        switch (r.cond) {
            case Cond::None: break;
            // Only the first listed bonus is toggled, so when the condition fails no slot of the
            // list is set.
            case Cond::Bonus: m.BONUSY[r.bonuses[0]] = holds ? 1 : 0; break;
            // The first bonus stays set either way, so a failing condition leaves exactly one of
            // the two needed.
            case Cond::TwoBonuses:
                m.BONUSY[r.bonuses[0]] = 1;
                m.BONUSY[r.bonuses[1]] = holds ? 1 : 0;
                break;
            case Cond::Deposit: m.*r.deposit = holds ? 0.5 : 0; break;
            case Cond::Electrified: m.ELEKTRYFIKACJA = holds ? 1 : 0; break;
            // Only these code values are used: 5 and 2 pass, 4 and 3 fail. SetUp leaves the sea
            // code at 4.
            case Cond::Rivers: m.RZEKI.KOD = holds ? 5 : 4; break;
            case Cond::Sea: m.MORZE.KOD = holds ? 2 : 3; break;
            // A forest of 50 allows exactly one lodge, by the one-per-started-fifty rule tested
            // below.
            case Cond::Forest: m.TERENLESNY = holds ? 50 : 0; break;
            // Gives one free slot, which the build consumes; the slot checks after a build expect
            // this.
            case Cond::ShipSlot: m.MAXSTOCZNIE = holds ? 1 : 0; break;
            case Cond::PortSlot: m.MAXPORTY = holds ? 1 : 0; break;
        }
    }
    // Just enough of everything for one build of the row.
    void justEnough(const Row& r) {
        // Strict rows (GEN, KAR) need more gold than the cost, so 0.01 is added. Every other row
        // gets exactly the cost, e.g. 42 for SPI.
        player().ZLOTO = r.strict ? r.gold + 0.01 : r.gold;
        player().WYNALAZEKGLOWNY = passingInventions(r);
        // Exactly the land needed, so a successful build leaves OBSZARBUDOWY at 0.
        region().OBSZARBUDOWY = static_cast<WORD>(r.land);
        setCondition(r, true);
    }

    // A refused command leaves every byte of the region and the player and the screen as they were.
    void expectRefused(const std::string& command) {
        // Whole-record copies compared with memcmp catch a write to any field, not just the fields
        // a test names.
        const DANEPOLA regionBefore = region();
        const DANEGRACZA playerBefore = player();
        EXPECT_EQ(applyKindCommand(kRegion, command), KindCommand::Refused) << command;
        EXPECT_EQ(std::memcmp(&regionBefore, &region(), sizeof(DANEPOLA)), 0) << command;
        EXPECT_EQ(std::memcmp(&playerBefore, &player(), sizeof(DANEGRACZA)), 0) << command;
        // No message line and the cursor still on row 1: a refusal prints nothing.
        EXPECT_EQ(console_->row(1), "");
        EXPECT_EQ(cursorRow(), 1);
    }

    // Scripted console from which the tests read screen rows and pending keys. The fixture owns it
    // and releases it in TearDown.
    std::unique_ptr<ScriptedConsole> console_;
};

// Builds with exactly the minimum and checks every effect. It then demolishes and checks that only
// the gold stays spent.
TEST_P(KindRule, ExactlyEnoughBuildsAndTheDemolitionGivesEverythingButTheGoldBack) {
    const Row& r = row();
    justEnough(r);
    const DANEPOLA regionBefore = region();
    const double goldBefore = player().ZLOTO;

    ASSERT_EQ(applyKindCommand(kRegion, r.key), KindCommand::Done);
    EXPECT_EQ(region().*r.counter, 1);
    // Gold drops by exactly the whole cost; strict rows are left holding 0.01.
    EXPECT_EQ(player().ZLOTO, goldBefore - r.gold);
    EXPECT_EQ(region().OBSZARBUDOWY, 0);
    // Each group must equal the row's jobs exactly, so the groups start at 0 here.
    for (int g = 0; g < 7; ++g) EXPECT_EQ(region().*kGroups[g], r.jobs[g]) << "group " << g;
    // For ShipSlot and PortSlot rows the one free slot is now used up. Every other row must leave
    // both slot fields at 0.
    EXPECT_EQ(region().MAXSTOCZNIE, 0);
    EXPECT_EQ(region().MAXPORTY, 0);
    EXPECT_EQ(console_->row(1), r.built);
    // A build that prints nothing leaves the cursor on row 1.
    EXPECT_EQ(cursorRow(), *r.built ? 2 : 1);

    const DANEGRACZA playerAfterBuild = player();
    ASSERT_EQ(applyKindCommand(kRegion, std::string(r.key) + "-"), KindCommand::Done);
    // The region must return byte for byte to its pre-build state, with counter, land, jobs and
    // any harbour slot restored.
    EXPECT_EQ(std::memcmp(&regionBefore, &region(), sizeof(DANEPOLA)), 0) << "the region is as before the build";
    EXPECT_EQ(std::memcmp(&playerAfterBuild, &player(), sizeof(DANEGRACZA)), 0) << "no gold comes back";
    // The demolition message goes on the row after the build message, or on row 1 when the build
    // printed nothing.
    const int messageRow = *r.built ? 2 : 1;
    EXPECT_EQ(console_->row(messageRow), r.demolished);
    EXPECT_EQ(cursorRow(), messageRow + (*r.demolished ? 1 : 0));
}

// Starts from just enough each time and pushes one test at a time one step short; each must refuse
// with nothing changed. justEnough restores everything before the next test.
TEST_P(KindRule, EachTestOfTheBuildRefusesAtItsBound) {
    const Row& r = row();
    justEnough(r);
    // One step short of the gold rule: exactly the cost for strict rows, and 0.01 below it for the
    // others.
    player().ZLOTO = r.strict ? r.gold : r.gold - 0.01;
    expectRefused(r.key);

    justEnough(r);
    // Rows that take no land skip this step, because a WORD land of 0 has no value one below it.
    if (r.land > 0) {
        region().OBSZARBUDOWY = static_cast<WORD>(r.land - 1);
        expectRefused(r.key);
        justEnough(r);
    }
    // '-' has no bound to undercut, and the blacksmith test checks both ends of the 'r' window.
    if (r.inv == '>' || r.inv == 'g') {
        player().WYNALAZEKGLOWNY = static_cast<WORD>(passingInventions(r) - 1);
        expectRefused(r.key);
        justEnough(r);
    }
    if (r.cond != Cond::None) {
        setCondition(r, false);
        expectRefused(r.key);
        justEnough(r);
    }
    // Every other test is met here, so only the counter limit at the WORD maximum can cause this
    // refusal.
    region().*r.counter = 65535;
    expectRefused(r.key);
}

// The same build and demolition with CCK at 2. The counter changes as it does for a human, but
// neither message is written and the cursor stays on row 1.
TEST_P(KindRule, AComputerBuildsAndDemolishesTheSameWithoutALine) {
    const Row& r = row();
    justEnough(r);
    player().CCK = 2;
    ASSERT_EQ(applyKindCommand(kRegion, r.key), KindCommand::Done);
    EXPECT_EQ(region().*r.counter, 1);
    ASSERT_EQ(applyKindCommand(kRegion, std::string(r.key) + "-"), KindCommand::Done);
    EXPECT_EQ(region().*r.counter, 0);
    EXPECT_EQ(console_->row(1), "");
    EXPECT_EQ(cursorRow(), 1);
}

TEST_P(KindRule, NoDemolitionWithoutABuildingAndNoMatchForAnyOtherSpelling) {
    const Row& r = row();
    justEnough(r);
    // 300 inventions pass every build bound and every demolition bound, so this refusal can only
    // come from the zero counter.
    player().WYNALAZEKGLOWNY = 300;
    expectRefused(std::string(r.key) + "-");
    std::string lower = r.key;
    // Keys are all capital letters, so this arithmetic lowers each one.
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    // Tries lower case, a blank before or after, a "+" or doubled "-" suffix and a two-letter
    // prefix. None is a kind command, and none may build.
    for (const std::string& other : {lower, " " + std::string(r.key), std::string(r.key) + " ",
                                     std::string(r.key) + "+", std::string(r.key) + "--",
                                     std::string(r.key).substr(0, 2)}) {
        EXPECT_EQ(applyKindCommand(kRegion, other), KindCommand::NotAKind) << other;
        EXPECT_EQ(region().*r.counter, 0);
    }
}

// Typed in lower case on a human's panel, every key builds: the panel upper-cases a to z.
TEST_P(KindRule, TypedInLowerCaseOnThePanelItBuilds) {
    const Row& r = row();
    justEnough(r);
    std::string lower = r.key;
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    // The lower-case key is queued first and "kon" after it. A pendingKeys() of 0 shows that BUDUJ
    // read both.
    console_->pushLine(lower);
    console_->pushLine("kon");
    BUDUJ(kRegion);
    EXPECT_EQ(region().*r.counter, 1) << lower;
    EXPECT_EQ(console_->pendingKeys(), 0u);
}

// One instance per row of kRows, named by key.
INSTANTIATE_TEST_SUITE_P(EveryCountedKind, KindRule, ::testing::ValuesIn(kRows), nameOf);

// ---- The table itself ----

TEST(BuildingKindTable, HoldsTheKindsInChainOrderWithTheirCounters) {
    // kRows must list the kinds in the table's own order with the same counters. findBuildingKind
    // must return the address of that table element.
    const auto kinds = buildingKinds();
    ASSERT_EQ(std::size(kRows), kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        EXPECT_EQ(kinds[k].key, kRows[k].key) << "row " << k;
        EXPECT_TRUE(kinds[k].counter == kRows[k].counter) << kRows[k].key;
        EXPECT_EQ(findBuildingKind(kRows[k].key), &kinds[k]);
    }
    // Lookup is on the exact key: a demolition suffix is not stripped, and OSA is not a counted
    // kind.
    EXPECT_EQ(findBuildingKind("SPI-"), nullptr);
    EXPECT_EQ(findBuildingKind("OSA"), nullptr);
}

// Turns each member pointer into a byte offset within a static, zero-initialised probe record.
// Every offset must lie inside DANEPOLA and no two may be equal, so a build of one kind cannot
// move another kind's counter.
TEST(BuildingKindTable, EveryCounterIsADistinctWordOfTheRegionRecord) {
    static DANEPOLA probe;
    std::vector<std::ptrdiff_t> offsets;
    for (const BuildingKind& k : buildingKinds()) {
        const WORD* field = &(probe.*k.counter);
        const std::ptrdiff_t at = reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(&probe);
        EXPECT_GE(at, 0);
        EXPECT_LE(at + static_cast<std::ptrdiff_t>(sizeof(WORD)), static_cast<std::ptrdiff_t>(sizeof(DANEPOLA)));
        for (std::ptrdiff_t seen : offsets) EXPECT_NE(seen, at) << k.key << " shares a counter";
        offsets.push_back(at);
    }
    // Fixes at compile time that the counter is a WORD member of DANEPOLA, which the offset
    // arithmetic above relies on.
    static_assert(std::is_same_v<decltype(BuildingKind::counter), WORD DANEPOLA::*>);
}

// ---- Departures from the standard rule ----

class KindExceptions : public ::testing::Test {
protected:
    // Player 1 owns region 7 with 10000 gold and 100 land, far more than any single build here
    // needs. Each test therefore varies only the rule it is about.
    void SetUp() override {
        resetGameState();
        console_ = std::make_unique<ScriptedConsole>();
        GRANICASWIATA = 20;
        LICZBAGRACZY = 2;
        I = 1;
        MAPA[kRegion].NRGRACZA = 1;
        MAPA[kRegion].OSADA = 1;
        MAPA[kRegion].OBSZARBUDOWY = 100;
        GRACZ[1].ZLOTO = 10000;
        GRACZ[1].CCK = 1;
    }
    void TearDown() override {
        console_.reset();
        resetGameState();
    }
    DANEPOLA& region() { return MAPA[kRegion]; }
    std::unique_ptr<ScriptedConsole> console_;
};

// These demolitions refuse at exactly the bound and succeed one above it, matching the kinds'
// demolishAbove values. The bound is 62 for AGD, 20 for KAP, KCI, KAT and KLA, and 5 for TEA. A
// success removes the jobs from a group of 1000 and returns the land.
TEST_F(KindExceptions, DemolitionsThatAlsoNeedMainInventions) {
    struct Case {
        const char* key;
        WORD DANEPOLA::*counter;
        int bound;
        INT64 DANEPOLA::*group;
        INT64 jobs;
        int land;
    };
    const Case cases[] = {
        {"AGD-", &DANEPOLA::FABAGD, 62, &DANEPOLA::LUDNOSCPRZEMYSL, 20, 1},
        {"KAP-", &DANEPOLA::KAPLICE, 20, &DANEPOLA::LUDNOSCRELIGIA, 1, 0},
        {"KCI-", &DANEPOLA::KOSCIOLY, 20, &DANEPOLA::LUDNOSCRELIGIA, 5, 0},
        {"KAT-", &DANEPOLA::KATEDRY, 20, &DANEPOLA::LUDNOSCRELIGIA, 30, 1},
        {"KLA-", &DANEPOLA::KLASZTORY, 20, &DANEPOLA::LUDNOSCRELIGIA, 100, 1},
        {"TEA-", &DANEPOLA::TEATRY, 5, &DANEPOLA::LUDNOSCKULTURA, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        region().*c.counter = 1;
        region().*c.group = 1000;
        GRACZ[1].WYNALAZEKGLOWNY = static_cast<WORD>(c.bound);
        EXPECT_EQ(applyKindCommand(kRegion, c.key), KindCommand::Refused);
        EXPECT_EQ(region().*c.counter, 1);
        GRACZ[1].WYNALAZEKGLOWNY = static_cast<WORD>(c.bound + 1);
        EXPECT_EQ(applyKindCommand(kRegion, c.key), KindCommand::Done);
        EXPECT_EQ(region().*c.counter, 0);
        EXPECT_EQ(region().*c.group, 1000 - c.jobs);
        EXPECT_EQ(region().OBSZARBUDOWY, 100 + c.land);
        // Resets land and the group so each case measures only its own change.
        region().OBSZARBUDOWY = 100;
        region().*c.group = 0;
    }
    // No demolition gives gold back.
    EXPECT_EQ(GRACZ[1].ZLOTO, 10000);
}

// A waste store may come down only if the stores left behind hold the waste at 1000 each. With 3
// stores and 2000 waste, 2 × 1000 covers it, but 2001 does not. A single store can go only when
// the waste is 0, and a waste of 1 << 63 refuses.
TEST_F(KindExceptions, AWasteStoreComesDownOnlyWhenTheOthersHoldTheWaste) {
    struct Case {
        WORD stores;
        QWORD waste;
        bool done;
    };
    const Case cases[] = {
        {1, 0, true},          {1, 1, false},
        {3, 2000, true},       {3, 2001, false},
        {65535, 65534000ULL, true}, {65535, 65534001ULL, false},
        {65535, 1ULL << 63, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stores << " stores, waste " << c.waste);
        region().MAGODPADOW = c.stores;
        region().ODPADYMAGAZYNY = c.waste;
        region().LUDNOSCPRZEMYSL = 20;
        region().OBSZARBUDOWY = 10;
        // A successful demolition returns 3 land and removes 20 industry jobs. The stored waste is
        // left as it was in every case.
        EXPECT_EQ(applyKindCommand(kRegion, "MAO-"), c.done ? KindCommand::Done : KindCommand::Refused);
        EXPECT_EQ(region().MAGODPADOW, c.done ? c.stores - 1 : c.stores);
        EXPECT_EQ(region().OBSZARBUDOWY, c.done ? 13 : 10);
        EXPECT_EQ(region().LUDNOSCPRZEMYSL, c.done ? 0 : 20);
        EXPECT_EQ(region().ODPADYMAGAZYNY, c.waste);
    }
}

// With each of the five ore bonuses alone, the build refuses at 12 and 20 inventions and succeeds
// at 13 and 19.
TEST_F(KindExceptions, TheBlacksmithOpensAtThirteenAndClosesAtTwentyOnAnyMetalOre) {
    for (BYTE ore : {36, 37, 38, 39, 40}) {
        region().BONUSY[ore] = 1;
        for (auto [inventions, built] : std::initializer_list<std::pair<int, bool>>{{12, false}, {13, true}, {19, true}, {20, false}}) {
            SCOPED_TRACE(testing::Message() << "ore " << int(ore) << ", inventions " << inventions);
            GRACZ[1].WYNALAZEKGLOWNY = static_cast<WORD>(inventions);
            // Resets the counter so each try starts from no blacksmith and the counter limit never
            // interferes.
            region().KOWALE = 0;
            EXPECT_EQ(applyKindCommand(kRegion, "KOA"), built ? KindCommand::Done : KindCommand::Refused);
            EXPECT_EQ(region().KOWALE, built ? 1 : 0);
        }
        // A blacksmith already standing comes down at any count.
        region().KOWALE = 1;
        GRACZ[1].WYNALAZEKGLOWNY = 250;
        EXPECT_EQ(applyKindCommand(kRegion, "KOA-"), KindCommand::Done);
        region().BONUSY[ore] = 0;
    }
    GRACZ[1].WYNALAZEKGLOWNY = 15;
    region().BONUSY[35] = region().BONUSY[41] = 1;  // coal and gold are no metal ore for him
    EXPECT_EQ(applyKindCommand(kRegion, "KOA"), KindCommand::Refused);
}

// At 51 inventions the '>' 50 test passes, so only the bonus count decides. Any single jewel
// refuses, even with an ore and a rare-earth bonus set, and each of the 30 ordered pairs builds.
TEST_F(KindExceptions, TheJewellerNeedsTwoOfTheSixJewelBonuses) {
    GRACZ[1].WYNALAZEKGLOWNY = 51;
    const BYTE jewels[] = {41, 42, 43, 44, 19, 29};
    for (BYTE one : jewels) {
        SCOPED_TRACE(int(one));
        region().BONUSY[one] = 1;
        region().BONUSY[36] = region().BONUSY[45] = 1;  // ores and rare earths do not count
        EXPECT_EQ(applyKindCommand(kRegion, "JUB"), KindCommand::Refused);
        for (BYTE two : jewels) {
            if (two == one) continue;
            region().BONUSY[two] = 1;
            region().JUBILERZY = 0;
            EXPECT_EQ(applyKindCommand(kRegion, "JUB"), KindCommand::Done) << int(two);
            region().BONUSY[two] = 0;
        }
        region().BONUSY[one] = 0;
    }
}

// Six inventions pass both '>' 3 and '>' 5. Each listed bonus alone is enough, and with none set
// the build refuses. The counters end at the number of successful builds, 2 and 3.
TEST_F(KindExceptions, HutsAndTheArtistsHouseTakeAnyOneOfTheirBonuses) {
    GRACZ[1].WYNALAZEKGLOWNY = 6;
    for (BYTE slot : {20, 17}) {
        region().BONUSY[slot] = 1;
        EXPECT_EQ(applyKindCommand(kRegion, "CHM"), KindCommand::Done) << int(slot);
        region().BONUSY[slot] = 0;
    }
    EXPECT_EQ(applyKindCommand(kRegion, "CHM"), KindCommand::Refused);
    for (BYTE slot : {29, 19, 44}) {
        region().BONUSY[slot] = 1;
        EXPECT_EQ(applyKindCommand(kRegion, "DOA"), KindCommand::Done) << int(slot);
        region().BONUSY[slot] = 0;
    }
    EXPECT_EQ(applyKindCommand(kRegion, "DOA"), KindCommand::Refused);
    EXPECT_EQ(region().MYSLIWI, 2);
    EXPECT_EQ(region().DOMYARTYSTY, 3);
}

// Allows one lodge per 50 units of forest, rounded up: 0 gives 0, 1 gives 1, 50 gives 1, 51 gives
// 2 and 101 gives 3. Up to 10 builds are tried and the loop stops at the first refusal, so the
// final count is the limit.
TEST_F(KindExceptions, ForestersLodgesOnePerStartedFiftyUnitsOfForest) {
    GRACZ[1].WYNALAZEKGLOWNY = 14;
    for (auto [forest, lodges] : std::initializer_list<std::pair<int, int>>{{0, 0}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}}) {
        SCOPED_TRACE(forest);
        region().TERENLESNY = static_cast<WORD>(forest);
        region().LESNICZOWKI = 0;
        for (int tries = 0; tries < 10 && applyKindCommand(kRegion, "LCZ") == KindCommand::Done; ++tries) {
        }
        EXPECT_EQ(region().LESNICZOWKI, lodges);
    }
    // Lodges stay when the forest shrinks, and come down without looking at it.
    region().TERENLESNY = 0;
    // After the 101 case three lodges stand, and one comes down with no forest at all, leaving 2.
    EXPECT_EQ(applyKindCommand(kRegion, "LCZ-"), KindCommand::Done);
    EXPECT_EQ(region().LESNICZOWKI, 2);
}

// Each build uses the region's one free shipyard or port slot, so a second build refuses.
// Demolition gives the slot back and the shipyard can be built again.
TEST_F(KindExceptions, TheLastShipyardPlaceIsTakenAndGivenBack) {
    GRACZ[1].WYNALAZEKGLOWNY = 6;
    region().MAXSTOCZNIE = 1;
    region().MAXPORTY = 1;
    EXPECT_EQ(applyKindCommand(kRegion, "STO"), KindCommand::Done);
    EXPECT_EQ(applyKindCommand(kRegion, "STO"), KindCommand::Refused);
    EXPECT_EQ(region().MAXSTOCZNIE, 0);
    EXPECT_EQ(applyKindCommand(kRegion, "POR"), KindCommand::Done);
    EXPECT_EQ(applyKindCommand(kRegion, "POR"), KindCommand::Refused);
    EXPECT_EQ(applyKindCommand(kRegion, "STO-"), KindCommand::Done);
    EXPECT_EQ(applyKindCommand(kRegion, "POR-"), KindCommand::Done);
    EXPECT_EQ(region().MAXSTOCZNIE, 1);
    EXPECT_EQ(region().MAXPORTY, 1);
    EXPECT_EQ(applyKindCommand(kRegion, "STO"), KindCommand::Done);
}

// Both slot counts start one below their limits. Each demolition gives a slot back but stops at
// 255 and 65535 instead of wrapping, while the buildings still come down.
TEST_F(KindExceptions, AHarbourPlaceGivenBackStopsAtItsFieldsLimit) {
    region().STOCZNIE = 2;
    region().PORTY = 2;
    region().MAXSTOCZNIE = 254;
    region().MAXPORTY = 65534;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(applyKindCommand(kRegion, "STO-"), KindCommand::Done);
        EXPECT_EQ(applyKindCommand(kRegion, "POR-"), KindCommand::Done);
        EXPECT_EQ(region().MAXSTOCZNIE, 255) << "demolition " << k;
        EXPECT_EQ(region().MAXPORTY, 65535) << "demolition " << k;
    }
    EXPECT_EQ(region().STOCZNIE, 0);
    EXPECT_EQ(region().PORTY, 0);
}

// Demolitions lower each job group by the kind's jobs but not below 0, and never raise a group
// that is already negative.
TEST_F(KindExceptions, ADemolitionTakesAGroupDownOnlyToZero) {
    // A capital's granaries carry no jobs.
    region().SPICHLERZE = 5;
    // SPI's 1 agriculture and 1 administration jobs would take both groups below 0, so they stay
    // at 0.
    EXPECT_EQ(applyKindCommand(kRegion, "SPI-"), KindCommand::Done);
    EXPECT_EQ(region().LUDNOSCBIUROKRACJA, 0);
    EXPECT_EQ(region().LUDNOSCROLNICTWO, 0);
    // A group short of the jobs falls to 0; one already below 0 stays where it is.
    region().FABWLOKIENNICZE = 1;
    region().LUDNOSCPRZEMYSL = 60;
    // WKN removes 100 industry jobs from 60, ending at 0 rather than −40.
    EXPECT_EQ(applyKindCommand(kRegion, "WKN-"), KindCommand::Done);
    EXPECT_EQ(region().LUDNOSCPRZEMYSL, 0);
    region().UNIWERSYTETY = 1;
    region().LUDNOSCKULTURA = -3;
    region().LUDNOSCNAUKA = 45;
    // UNI removes 5 culture and 40 science jobs: culture at −3 stays put, and science goes from 45
    // to 5.
    EXPECT_EQ(applyKindCommand(kRegion, "UNI-"), KindCommand::Done);
    EXPECT_EQ(region().LUDNOSCKULTURA, -3);
    EXPECT_EQ(region().LUDNOSCNAUKA, 5);
}

// POL returns 5 land. 65534 + 5 stops at 65535, and a second demolition leaves it there.
TEST_F(KindExceptions, LandGivenBackStopsAtTheFieldsLimit) {
    region().OBSZARBUDOWY = 65534;
    region().PORTYLOTNICZE = 2;
    EXPECT_EQ(applyKindCommand(kRegion, "POL-"), KindCommand::Done);
    EXPECT_EQ(region().OBSZARBUDOWY, 65535);
    EXPECT_EQ(applyKindCommand(kRegion, "POL-"), KindCommand::Done);
    EXPECT_EQ(region().OBSZARBUDOWY, 65535);
    EXPECT_EQ(region().PORTYLOTNICZE, 0);
}

// Builds add jobs, but each group stops at the INT64 maximum.
TEST_F(KindExceptions, ABuildLiftsAWorkforceGroupOnlyUpToItsLimit) {
    constexpr INT64 kMax = std::numeric_limits<INT64>::max();
    GRACZ[1].WYNALAZEKGLOWNY = 21;
    // A university adds 5 culture and 40 science jobs: one group just fits, the other stops.
    region().LUDNOSCKULTURA = kMax - 5;
    region().LUDNOSCNAUKA = kMax - 39;
    // Culture reaches the maximum exactly (max − 5 + 5), while science would pass it by one (max −
    // 39 + 40) and stops there. Both stay at the maximum on the second build, which still counts.
    EXPECT_EQ(applyKindCommand(kRegion, "UNI"), KindCommand::Done);
    EXPECT_EQ(region().LUDNOSCKULTURA, kMax);
    EXPECT_EQ(region().LUDNOSCNAUKA, kMax);
    EXPECT_EQ(applyKindCommand(kRegion, "UNI"), KindCommand::Done);
    EXPECT_EQ(region().LUDNOSCKULTURA, kMax);
    EXPECT_EQ(region().LUDNOSCNAUKA, kMax);
    EXPECT_EQ(region().UNIWERSYTETY, 2);
}

// applyKindCommand claims none of these: an empty command, OSA, POS, WYP and DRO (including
// "POS-"), the words KON and NEX, and keys with extra characters.
TEST_F(KindExceptions, CommandsOfOtherCasesAreNoKind) {
    for (const char* command : {"", "OSA", "POS", "POS-", "WYP", "DRO", "KON", "NEX", "SPIX", "SPI-X"})
        EXPECT_EQ(applyKindCommand(kRegion, command), KindCommand::NotAKind) << command;
}

}  // namespace
