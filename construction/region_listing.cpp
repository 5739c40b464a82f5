// The listing of everything that stands in a region (the panel's command POK).
#include <array>
#include <span>
#include <string_view>

#include "console/console.h"
#include "construction/construction.h"
#include "shell/game_state.h"

namespace {

// One line of the listing: the text, the counter, and for the stores the amount held after it.
struct ListingLine {
    // The label written before the count; it is printed exactly as given, including its spacing
    // and punctuation.
    std::string_view text;
    // Pointer to the region's count for this kind of building. A count of 0 hides the whole line,
    // so a region shows only what actually stands there.
    WORD DANEPOLA::*counter;
    // Left null for most lines. When it is set, the line also shows this second amount after "  :
    // ", for example the food held in granaries or the fuel held in fuel stores.
    QWORD DANEPOLA::*store = nullptr;
};

using Group = std::span<const ListingLine>;

// Each group is a unit of paging: POK may pause for Enter between groups but never inside one, so
// a group's lines always appear on the same page.
constexpr ListingLine kGroup1[] = {{" totemy : "_cp, &DANEPOLA::TOTEMY}};
constexpr ListingLine kGroup2[] = {{" pomniki : "_cp, &DANEPOLA::POMNIKI}};
// This group sits at index 2 of kGroups, and POK writes the landfill capacity line right after it,
// so the capacity appears directly under the landfill counts.
constexpr ListingLine kGroup3[] = {
    {" wysypiska śmieci   : "_cp, &DANEPOLA::WYSYPISKA},
    {" n.wysypiska śmieci : "_cp, &DANEPOLA::NWYSYPISKA},
};
// The granary line carries ZYWNOSCSPICHLERZE. That is the same food field that the commodity
// exchange buys into and sells from for a capital.
constexpr ListingLine kGroup4[] = {
    {" tartaki : "_cp, &DANEPOLA::TARTAKI},
    {" spichlerze : "_cp, &DANEPOLA::SPICHLERZE, &DANEPOLA::ZYWNOSCSPICHLERZE},
    {" skupy jagód : "_cp, &DANEPOLA::SKUPJAGOD},
    {" skupy grzybów : "_cp, &DANEPOLA::SKUPGRZYBOW},
};
constexpr ListingLine kGroup5[] = {
    {" skupy kadzideł : "_cp, &DANEPOLA::SKUPKADZIDEL},
    {" skupy barwnikow : "_cp, &DANEPOLA::SKUPBARWNIKOW},
    {" skupy jedwabników : "_cp, &DANEPOLA::SKUPJEDWABNIKOW},
    {" skupy przypraw : "_cp, &DANEPOLA::SKUPPRZYPRAW},
};
// Two lines here carry stores: fuel stores show the fuel they hold and waste stores show the waste
// they hold.
constexpr ListingLine kGroup6[] = {
    {" przystanie rybackie : "_cp, &DANEPOLA::PRZYSTANRYBACKA},
    {" akwedukty : "_cp, &DANEPOLA::AKWEDUKTY},
    {" oczyszczalnie ścieków : "_cp, &DANEPOLA::OCZYSZCZALNIE},
    {" zakłady recyklingu : "_cp, &DANEPOLA::RECYKLING},
    {" magazyny paliwa : "_cp, &DANEPOLA::MAGPALIWA, &DANEPOLA::PALIWOMAGAZYNY},
    {" magazyny odpadów radioaktywnych : "_cp, &DANEPOLA::MAGODPADOW, &DANEPOLA::ODPADYMAGAZYNY},
};
constexpr ListingLine kGroup7[] = {
    {" kop.węgla : "_cp, &DANEPOLA::KOPWEGLA},
    {" kop.miedzi : "_cp, &DANEPOLA::KOPMIEDZI},
    {" kop.żelaza : "_cp, &DANEPOLA::KOPZELAZA},
    {" kop.uranu : "_cp, &DANEPOLA::KOPURANU},
    {" kop.cynku : "_cp, &DANEPOLA::KOPCYNKU},
    {" kop.zlota : "_cp, &DANEPOLA::KOPZLOTA},
    {" kop.cyny : "_cp, &DANEPOLA::KOPCYNY},
    {" kop.srebra : "_cp, &DANEPOLA::KOPSREBRA},
    {" kop.kamieni szlachetnych : "_cp, &DANEPOLA::KOPKAMIENI},
    {" kop.platyny : "_cp, &DANEPOLA::KOPPLATYNY},
    {" kop.minerałów ziem rzadkich : "_cp, &DANEPOLA::KOPMZZ},
    {"kop.ołowiu : "_cp, &DANEPOLA::KOPOLOWIU},
};
constexpr ListingLine kGroup8[] = {
    {" kop.ropy : "_cp, &DANEPOLA::KOPROPY},
    {" kop.gazu : "_cp, &DANEPOLA::KOPGAZU},
    {" stocznie :"_cp, &DANEPOLA::STOCZNIE},
    {" huty : "_cp, &DANEPOLA::HUTY},
    {" domy kowala : "_cp, &DANEPOLA::KOWALE},
    {" domy stolarza : "_cp, &DANEPOLA::STOLARZE},
    {" domy myśliwego : "_cp, &DANEPOLA::MYSLIWI},
    {" chaty trapera : "_cp, &DANEPOLA::TRAPERZY},
    {" domy artysty : "_cp, &DANEPOLA::DOMYARTYSTY},
    {" jubilerzy : "_cp, &DANEPOLA::JUBILERZY},
};
constexpr ListingLine kGroup9[] = {
    {" kuźnie : "_cp, &DANEPOLA::KUZNIE},
    {" stadliny koni : "_cp, &DANEPOLA::STADLINY},
    {" farmy : "_cp, &DANEPOLA::FARMY},
    {" gospodarstwa : "_cp, &DANEPOLA::GOSPODARSTWA},
    {" fermy bydła : "_cp, &DANEPOLA::FEBYDLA},
    {" chlewy : "_cp, &DANEPOLA::CHLEWY},
    {" fermy drobiu : "_cp, &DANEPOLA::FEDROBIU},
    {" fermy osłów : "_cp, &DANEPOLA::FEOSLOW},
    {" fermy lam : "_cp, &DANEPOLA::FELAM},
    {" fermy wielbladow : "_cp, &DANEPOLA::FEWIELBLADOW},
    {" fermy strusi : "_cp, &DANEPOLA::FESTRUSI},
    {" fermy kóz : "_cp, &DANEPOLA::FEKOZ},
    {" fermy owiec : "_cp, &DANEPOLA::FEOWIEC},
    {" fermy reniferów : "_cp, &DANEPOLA::FERENIFEROW},
};
constexpr ListingLine kGroup10[] = {
    {" sady : "_cp, &DANEPOLA::SADY},
    {" plantacje bananów : "_cp, &DANEPOLA::PLABANANOW},
    {" plantacje kakao : "_cp, &DANEPOLA::PLAKAKAO},
    {" plantacje kawy : "_cp, &DANEPOLA::PLAKAWY},
    {" plantacje herbaty : "_cp, &DANEPOLA::PLAHERBATY},
    {" plantacje kauczuku : "_cp, &DANEPOLA::PLAKAUCZUKU},
    {" plantacje trzciny cukrowej : "_cp, &DANEPOLA::PLATRZCINY},
    {" plantacje bawelny : "_cp, &DANEPOLA::PLABAWELNY},
    {" plantacje cytrusów : "_cp, &DANEPOLA::PLACYTRUSOW},
    {" plantacje tytoniu : "_cp, &DANEPOLA::PLATYTONIU},
    {" plantacje oliwek : "_cp, &DANEPOLA::PLAOLIWEK},
};
constexpr ListingLine kGroup11[] = {
    {" winnice : "_cp, &DANEPOLA::WINNICE},
    {" browary : "_cp, &DANEPOLA::BROWARY},
    {" gorzelnie : "_cp, &DANEPOLA::GOZELNIE},
};
constexpr ListingLine kGroup12[] = {
    {" teatry : "_cp, &DANEPOLA::TEATRY},
    {" muzea : "_cp, &DANEPOLA::MUZEA},
    {" biblioteki : "_cp, &DANEPOLA::BIBLIOTEKI},
};
constexpr ListingLine kGroup13[] = {
    {" szkoły : "_cp, &DANEPOLA::SZKOLY},
    {" uniwersytety : "_cp, &DANEPOLA::UNIWERSYTETY},
    {" szpitale : "_cp, &DANEPOLA::SZPITALE},
    {" kościoły : "_cp, &DANEPOLA::KOSCIOLY},
    {" kaplice : "_cp, &DANEPOLA::KAPLICE},
    {" katedry : "_cp, &DANEPOLA::KATEDRY},
    {" klasztory : "_cp, &DANEPOLA::KLASZTORY},
    {" rafinerie : "_cp, &DANEPOLA::RAFINERIE},
    {" bio rafinerie : "_cp, &DANEPOLA::BIORAFINERIE},
};
constexpr ListingLine kGroup14[] = {
    {" rynki : "_cp, &DANEPOLA::RYNKI},
    {" banki : "_cp, &DANEPOLA::BANKI},
    {" gmachy sądu : "_cp, &DANEPOLA::GSADU},
    {" komisariaty : "_cp, &DANEPOLA::KOMISARIATY},
    {" remizy strażackie : "_cp, &DANEPOLA::REMIZY},
};
constexpr ListingLine kGroup15[] = {
    {" punkty widokowe : "_cp, &DANEPOLA::PKTWIDOKOWE},
    {" hotele : "_cp, &DANEPOLA::HOTELE},
    {" karczmy : "_cp, &DANEPOLA::KARCZMY},
    {" wesołe miasteczka : "_cp, &DANEPOLA::WMIASTECZKA},
    {" parki "_cp, &DANEPOLA::PARKI},
    {" stadiony : "_cp, &DANEPOLA::STADIONY},
    {" koszary : "_cp, &DANEPOLA::KOSZARY},
    {" forty : "_cp, &DANEPOLA::FORTY},
    {" zamki : "_cp, &DANEPOLA::ZAMKI},
    {" porty : "_cp, &DANEPOLA::PORTY},
};
constexpr ListingLine kGroup16[] = {
    {" leśniczówki : "_cp, &DANEPOLA::LESNICZOWKI},
    {" gazownie : "_cp, &DANEPOLA::GAZOWNIE},
    {" zakłady rakietowe : "_cp, &DANEPOLA::ZAKRAK},
    {" fabryki mebli : "_cp, &DANEPOLA::FABMEB},
    {" fabryki papieru : "_cp, &DANEPOLA::FABPAPIERU},
    {" fabryki węgla drzewnego : "_cp, &DANEPOLA::FABWDRZEWNEGO},
};
constexpr ListingLine kGroup17[] = {
    {" lotniska : "_cp, &DANEPOLA::LOTNISKA},
    {" porty lotnicze : "_cp, &DANEPOLA::PORTYLOTNICZE},
    {" fabryki samolotów : "_cp, &DANEPOLA::ZAKLOT},
};
constexpr ListingLine kGroup18[] = {
    {" fabryki włókiennicze : "_cp, &DANEPOLA::FABWLOKIENNICZE},
    {" fabryki odzieżowe : "_cp, &DANEPOLA::FABODZ},
    {" fabryki taboru kolejowego : "_cp, &DANEPOLA::FABTABORU},
    {" fabryki samochodów : "_cp, &DANEPOLA::FABSAM},
    {" fabryki samochodów elektrycznych : "_cp, &DANEPOLA::FABSAME},
    {" fabryki chemiczne : "_cp, &DANEPOLA::FABCHEMICZNE},
    {" fabryki farmaceutyczne : "_cp, &DANEPOLA::FABFARMACEUTYCZNE},
    {" fabryki gumy : "_cp, &DANEPOLA::FABGUM},
};
constexpr ListingLine kGroup19[] = {
    {" fabryki maszyn : "_cp, &DANEPOLA::FABMASZYN},
    {" fabryki AGD : "_cp, &DANEPOLA::FABAGD},
    {" fabryki sprzętu audio/video : "_cp, &DANEPOLA::FABAV},
    {" fabryki komputerów : "_cp, &DANEPOLA::FABKOMP},
    {" fabryki procesorów : "_cp, &DANEPOLA::FABPROCESOROW},
};
constexpr ListingLine kGroup20[] = {
    {" generatory "_cp, &DANEPOLA::GENERATORY},
    {" el.węglowe : "_cp, &DANEPOLA::ELWEG},
    {" el.paliwowe : "_cp, &DANEPOLA::ELPALIW},
    {" el.gazowe : "_cp, &DANEPOLA::ELGAZ},
    {" el.wiatrowe : "_cp, &DANEPOLA::ELWIA},
    {" el.wiatrowe morskie : "_cp, &DANEPOLA::ELWIATROWEMORSKIE},
    {" el.słoneczne : "_cp, &DANEPOLA::ELSLO},
    {" el.wodne : "_cp, &DANEPOLA::ELWOD},
    {" el.atomowe : "_cp, &DANEPOLA::ELATO},
    {" el.pływów : "_cp, &DANEPOLA::ELPLYWOWE},
    {" el.nowoczesne atomowe : "_cp, &DANEPOLA::ELATO2},
    {" el.syntezy jądrowej : "_cp, &DANEPOLA::ELJADROWE},
};

// The order of this array is the order of the listing. Each span takes its length from its array,
// so adding or removing a line needs no count changed here.
constexpr std::array<Group, 20> kGroups = {
    kGroup1,  kGroup2,  kGroup3,  kGroup4,  kGroup5,  kGroup6,  kGroup7,  kGroup8,  kGroup9,  kGroup10,
    kGroup11, kGroup12, kGroup13, kGroup14, kGroup15, kGroup16, kGroup17, kGroup18, kGroup19, kGroup20,
};

// Writes the lines that come before the groups: the settlement line is always written, then the
// young-forest count, then one line for each infrastructure flag that is set. A flag that is not
// set writes nothing at all.
void writeHeadLines(const DANEPOLA& region) {
    writeLn(region.OSADA > 0 ? " Osada"_cp : " brak Osady"_cp);
    WORD youngForests = 0;
    // Counts the slots that hold anything, not the total they hold: slots holding 2 and 5 give 2.
    // Slots 1 through 1000 are read and slot 0 is not.
    for (int slot = 1; slot <= 1000; ++slot)
        if (region.MLODYLAS[slot] > 0) ++youngForests;
    writeLn(" młode lasy : "_cp, youngForests);
    // Pairs each BYTE flag with its fixed text; any positive value counts as present.
    const std::pair<BYTE DANEPOLA::*, std::string_view> works[] = {
        {&DANEPOLA::KANALIZACJA, " kanalizacja : tak"_cp},
        {&DANEPOLA::ELEKTRYFIKACJA, " elektryfikacja : tak"_cp},
        {&DANEPOLA::KOLEJ, " kolej : tak"_cp},
        {&DANEPOLA::DROGI, " drogi : tak"_cp},
        {&DANEPOLA::KMIEJSKA, " komunikacja miejska : tak"_cp},
        {&DANEPOLA::METRO, " metro : tak"_cp},
        {&DANEPOLA::AUTOSTRADY, " autostrady : tak"_cp},
        {&DANEPOLA::GIELDA, " giełda : tak"_cp},
    };
    for (const auto& [flag, text] : works)
        if (region.*flag > 0) writeLn(text);
}

// Returns early when there are no landfills of either kind. Otherwise capacity is 1000 per
// ordinary landfill plus 3000 per new one, shown against the garbage held: 2 and 1 landfills give
// 5000.
void writeLandfillCapacity(const DANEPOLA& region) {
    if (region.WYSYPISKA + region.NWYSYPISKA == 0) return;
    // The ULL literals make the multiplication and the sum 64-bit before anything is stored.
    const QWORD capacity = 1000ULL * region.WYSYPISKA + 3000ULL * region.NWYSYPISKA;
    writeLn("  pojemność wysypisk : "_cp, capacity, " / ", realText(region.SMIECI, 6, 3));
}

// Pauses only after the cursor has passed row 32 of the window. After Enter it clears the window,
// so the next group starts at the top of a fresh page.
void pageCheck() {
    if (cursorRow() <= 32) return;
    writeLn();
    write("               <enter>       ----   dalej   ----");
    readLine();
    clearWindow();
}

}  // namespace

// Shows what stands in region NRM in rows 14 to 50 on a black background, then waits for Enter. It
// only reads the region and changes nothing in it.
void POK(WORD NRM) {
    const DANEPOLA& region = MAPA[NRM];
    setWindow(1, 14, 80, 50);
    textBackground(0);
    clearWindow();
    writeHeadLines(region);
    // An index is used instead of a range loop because the landfill line and the last-group test
    // both depend on the group's position.
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        for (const ListingLine& line : kGroups[g]) {
            const WORD count = region.*line.counter;
            // An empty group writes nothing, but the page check after it still runs.
            if (count == 0) continue;
            if (line.store)
                writeLn(line.text, count, "  : ", region.*line.store);
            else
                writeLn(line.text, count);
        }
        // Index 2 is kGroup3, the landfills.
        if (g == 2) writeLandfillCapacity(region);
        // No pause after the last group, so the return prompt follows it on the same page.
        if (g + 1 < kGroups.size()) pageCheck();
    }
    // Waits for Enter before returning to the panel.
    write("    <enter>    --- powrót ---"_cp);
    readLine();
}
