// The construction panel's menu labels, verbatim, each with the condition under which it is
// shown. They are kept apart from the rules on purpose: a label's cost, land or condition does
// not always match what the build really asks ("KOmunIkacja miejska(185,1)" takes no land),
// and one label ("MAgazyn Odpadów ...(400,3,") lost its closing bracket; both are shown as is.
#include "construction/panel_menu.h"

#include <iterator>
#include <string_view>

#include "console/cp852.h"

#include "inventions/invention_record.h"
#include "shell/game_state.h"

namespace {

using R = const DANEPOLA&;

// One candidate piece of the panel's menu text. Labels are joined with nothing between them, so a
// label's own trailing comma is its only separator. Labels without one run straight into the next,
// as in "STAdlina koni(100,2)FARma(30,2)".
struct MenuEntry {
    std::string_view label;  // code page 852
    // A captureless lambda converts to this plain function pointer, which lets the table be
    // constexpr. It receives the region and the current player's WYNALAZEKGLOWNY value, read once
    // per call of panelMenuText.
    bool (*shown)(R r, WORD W);
};

// Each row is tested on its own, in table order, and that order is the order of the text. Most
// conditions only compare W with a number or a named constant. For example, GOSpodarstwo needs W >
// 10: at W = 11 it is listed, at W = 10 it is not. Mines, ports, shipyards and forester's lodges
// are also listed whenever the region already has one, whatever W is. The rows of DROgi, KoLeJ,
// ELEktryfikacja, KANalizacja, AUTostrady, METro, KOmunIkacja miejska and GIEłda disappear once
// their flag or count in the region is non-zero.
constexpr MenuEntry kMenu[] = {
    {"WYPal las(10,0)"_cp,                     [](R, WORD W) { return W > 1; }},
    {"TOTem(5,0),"_cp,                         [](R, WORD W) { return W > 2; }},
    {"SPIchlerz(42,1),"_cp,                    [](R, WORD W) { return W > 3; }},
    {"POSadź las(65,1),"_cp,                   [](R, WORD W) { return W > ERAKAMIENIA; }},
    {"TARtak(50,1),"_cp,                       [](R, WORD W) { return W > ERAKAMIENIA; }},
    {"GOSpodarstwo(20,1),"_cp,                 [](R, WORD W) { return W > 10; }},
    {"KOpalnia Węgla(75,1),"_cp,               [](R r, WORD W) { return (W > 1 && r.ZASWEGLA > 0) || r.KOPWEGLA > 0; }},
    {"KOPalnia żelaza(85,1),"_cp,              [](R r, WORD W) { return (W > 1 && r.ZASZELAZA > 0) || r.KOPZELAZA > 0; }},
    {"KOpalnia Miedzi(90,1),"_cp,              [](R r, WORD W) { return (W > 1 && r.ZASMIEDZI > 0) || r.KOPMIEDZI > 0; }},
    {"KOpalnia Ołowiu(55,1),"_cp,              [](R r, WORD W) { return (W > 1 && r.ZASOLOWIU > 0) || r.KOPOLOWIU > 0; }},
    {"KOpalnia Cyny(45,1),"_cp,                [](R r, WORD W) { return (W > 1 && r.ZASCYNY > 0) || r.KOPCYNY > 0; }},
    {"KOpalnia pLatyny(130,1),"_cp,            [](R r, WORD W) { return (W > 12 && r.ZASPLATYNY > 0) || r.KOPPLATYNY > 0; }},
    {"KOpalnia Złota(120,1),"_cp,              [](R r, WORD W) { return (W > 1 && r.ZASZLOTA > 0) || r.KOPZLOTA > 0; }},
    {"KOpalnia Diamentów(100,1),"_cp,          [](R r, WORD W) { return (W > 12 && r.ZASKAMIENIE > 0) || r.KOPKAMIENI > 0; }},
    {"KOpalnia cYnku(65,1),"_cp,               [](R r, WORD W) { return (W > 1 && r.ZASCYNKU > 0) || r.KOPCYNKU > 0; }},
    {"KOpalnia Srebra(75,1),"_cp,              [](R r, WORD W) { return (W > 1 && r.ZASSREBRA > 0) || r.KOPSREBRA > 0; }},
    {"kopalnia MZZ(120,1),"_cp,                [](R r, WORD W) { return (W > 12 && r.ZASMZZ > 0) || r.KOPMZZ > 0; }},
    {"KOpalnia Gazu(150,1),"_cp,               [](R r, WORD W) { return (W > 12 && r.ZASGAZU > 0) || r.KOPGAZU > 0; }},
    {"KOpalnia Ropy(175,1),"_cp,               [](R r, WORD W) { return (W > 12 && r.ZASROPY > 0) || r.KOPROPY > 0; }},
    {"KOpalnia Uranu(160,1),"_cp,              [](R r, WORD W) { return (W > 12 && r.ZASURANU > 0) || r.KOPURANU > 0; }},
    {"FErma Bydła(25,2),"_cp,                  [](R r, WORD W) { return W > 10 && r.BONUSY[31] > 0; }},
    {"CHLew(26,1),"_cp,                        [](R r, WORD W) { return W > 10 && r.BONUSY[32] > 0; }},
    {"FErma Kóz(20,1),"_cp,                    [](R r, WORD W) { return W > 10 && r.BONUSY[27] > 0; }},
    {"FErma Owiec(40,1),"_cp,                  [](R r, WORD W) { return W > 10 && r.BONUSY[22] > 0; }},
    {"FErma Lam(50,1),"_cp,                    [](R r, WORD W) { return W > 10 && r.BONUSY[24] > 0; }},
    {"FErma Wielbłądów(70,1),"_cp,             [](R r, WORD W) { return W > 10 && r.BONUSY[25] > 0; }},
    {"FErma oSłów(50,1),"_cp,                  [](R r, WORD W) { return W > 10 && r.BONUSY[26] > 0; }},
    {"FErma sTrusi(50,1),"_cp,                 [](R r, WORD W) { return W > 10 && r.BONUSY[30] > 0; }},
    {"FErma Reniferów(60,2),"_cp,              [](R r, WORD W) { return W > 10 && r.BONUSY[23] > 0; }},
    {"przystań RYBacka(50,1),"_cp,             [](R r, WORD W) { return W > ERAKAMIENIA && r.BONUSY[21] > 0; }},
    {"SKup Grzybów(30,1),"_cp,                 [](R r, WORD W) { return W > 3 && r.BONUSY[2] > 0; }},
    {"SKup Jagód(20,1),"_cp,                   [](R r, WORD W) { return W > 3 && r.BONUSY[1] > 0; }},
    {"CHata Myśliwego(40,0),"_cp,              [](R r, WORD W) { return W > 3 && (r.BONUSY[20] > 0 || r.BONUSY[17] > 0); }},
    {"CHata Trapera(35,0),"_cp,                [](R r, WORD W) { return W > 3 && r.BONUSY[48] > 0; }},
    {"Dom STolarza(50,0),"_cp,                 [](R r, WORD W) { return W > ERAKAMIENIA && r.BONUSY[16] > 0; }},
    {"SKup Kadzideł(50,0),"_cp,                [](R r, WORD W) { return W > 3 && r.BONUSY[49] > 0; }},
    {"DOm Artysty(50,0),"_cp,                  [](R r, WORD W) { return W > ERAKAMIENIA && (r.BONUSY[29] > 0 || r.BONUSY[19] > 0 || r.BONUSY[44] > 0); }},
    {"SKup Barwników(50,0),"_cp,               [](R r, WORD W) { return W > 3 && r.BONUSY[10] > 0; }},
    {"SKup Przypraw(50,0),"_cp,                [](R r, WORD W) { return W > 3 && r.BONUSY[14] > 0; }},
    {"SKup jEdwabników(60,0),"_cp,             [](R r, WORD W) { return W > 3 && r.BONUSY[15] > 0; }},
    {"PUNkt widokowy(120,0),"_cp,              [](R r, WORD W) { return W > ERAWEGLA && r.BONUSY[47] > 0; }},
    {"STAdlina koni(100,2)"_cp,                [](R r, WORD W) { return W > ERAKAMIENIA && r.BONUSY[28] > 0; }},
    {"FARma(30,2)"_cp,                         [](R, WORD W) { return W > 15; }},
    {"FErma Drobiu(32,1)"_cp,                  [](R, WORD W) { return W > 15; }},
    {"SAD owocowy(32,2)"_cp,                   [](R, WORD W) { return W > 11; }},
    {"SZKoła(40,0)"_cp,                        [](R, WORD W) { return W > ERAZELAZA; }},
    {"PLantacja Tytoniu(60,2),"_cp,            [](R r, WORD W) { return W > 11 && r.BONUSY[11] > 0; }},
    {"PLantacja Oliwek(45,2),"_cp,             [](R r, WORD W) { return W > 11 && r.BONUSY[8] > 0; }},
    {"PLantacja Kawy(75,2),"_cp,               [](R r, WORD W) { return W > 11 && r.BONUSY[3] > 0; }},
    {"PLAntacja kakao(85,2),"_cp,              [](R r, WORD W) { return W > 11 && r.BONUSY[4] > 0; }},
    {"PLantacja Cytrusów(60,2),"_cp,           [](R r, WORD W) { return W > 11 && r.BONUSY[6] > 0; }},
    {"PLantacja Bawełny(55,2),"_cp,            [](R r, WORD W) { return W > 11 && r.BONUSY[7] > 0; }},
    {"PLantacja baNanów(70,2),"_cp,            [](R r, WORD W) { return W > 11 && r.BONUSY[5] > 0; }},
    {"PLantacja Herbaty(75,2),"_cp,            [](R r, WORD W) { return W > 11 && r.BONUSY[13] > 0; }},
    {"PLantacja tRzciny cukrowej(65,2),"_cp,   [](R r, WORD W) { return W > 11 && r.BONUSY[12] > 0; }},
    {"PLantacja kaUczuku(90,2),"_cp,           [](R r, WORD W) { return W > 11 && r.BONUSY[18] > 0; }},
    {"WINnica(100,2),"_cp,                     [](R r, WORD W) { return W > 11 && r.BONUSY[9] > 0; }},
    {"DROgi(50,0),"_cp,                        [](R r, WORD W) { return W > 10 && r.DROGI == 0; }},
    {"KOwAl(30,0),"_cp,                        [](R r, WORD W) {
         // A window rather than a threshold: W must be above 12 and below ERAZELAZA. Outside that
         // range the row is hidden even in a region that already has smiths (KOWALE > 0). Inside
         // it, an existing smith or any of BONUSY[36] to BONUSY[40] being positive is enough.
         return W > 12 && W < ERAZELAZA &&
                (r.KOWALE > 0 || r.BONUSY[36] > 0 || r.BONUSY[37] > 0 || r.BONUSY[38] > 0 ||
                 r.BONUSY[39] > 0 || r.BONUSY[40] > 0);
     }},
    {"JUBiler(75,0),"_cp,                      [](R r, WORD W) {
         // The six BONUSY entries are added and the sum must exceed 1. Two entries of 1 give 2 and
         // show the row, a single entry of 2 does as well, but a single entry of 1 does not.
         return W > ERAWEGLA && r.BONUSY[41] + r.BONUSY[42] + r.BONUSY[43] + r.BONUSY[44] +
                                        r.BONUSY[19] + r.BONUSY[29] > 1;
     }},
    {"KUźNia(45,1),"_cp,                       [](R, WORD W) { return W >= ERAZELAZA; }},
    {"RAFineria(205,2),"_cp,                   [](R, WORD W) { return W > ERAROPY; }},
    {"AKWedukt(60,1),"_cp,                     [](R, WORD W) { return W > ERAZELAZA; }},
    {"f.węgla DRZewnego(44,2),"_cp,            [](R, WORD W) { return W > ERAZELAZA; }},
    {"f.PAPieru(50,1),"_cp,                    [](R, WORD W) { return W > ERAPAROWA; }},
    {"z.RECyklingu(220,1),"_cp,                [](R, WORD W) { return W > ERAROPY; }},
    {"f.RAKiet(500,3),"_cp,                    [](R, WORD W) { return W > ERAELEKTRONIKI; }},
    {"WYSypisko(30,3),"_cp,                    [](R, WORD W) { return W > 10; }},
    {"N.WYsypisko(300,4),"_cp,                 [](R, WORD W) { return W > ERAATOMU; }},
    {"KAPlica(60,0),"_cp,                      [](R, WORD W) { return W >= 39; }},
    {"KośCIół(115,0),"_cp,                     [](R, WORD W) { return W >= 39; }},
    {"KATedra(200,1),"_cp,                     [](R, WORD W) { return W > 39; }},
    {"KLAsztor(80,1),"_cp,                     [](R, WORD W) { return W >= 39; }},
    {"f.SAMochodów(200,2),"_cp,                [](R, WORD W) { return W > ERAROPY; }},
    {"f.CHEmiczna(230,2),"_cp,                 [](R, WORD W) { return W > ERAPRADU; }},
    {"f.MASzyn(250,2),"_cp,                    [](R, WORD W) { return W > ERAPAROWA; }},
    {"f.AGD(130,1),"_cp,                       [](R, WORD W) { return W > ERAPAROWA; }},
    {"LOTnisko(220,3),"_cp,                    [](R, WORD W) { return W > ERAROPY; }},
    {"POrt Lotniczy(330,5),"_cp,               [](R, WORD W) { return W > ERAELEKTRONIKI; }},
    {"f.SamoLoTów(300,2),"_cp,                 [](R, WORD W) { return W > ERAROPY; }},
    {"f.WłóKieNnicza(175,1),"_cp,              [](R, WORD W) { return W > ERAWEGLA; }},
    {"f.Audio/VIdeo(210,1),"_cp,               [](R, WORD W) { return W > ERAELEKTRONIKI; }},
    {"f.KoMPuterów(320,1),"_cp,                [](R, WORD W) { return W > ERAATOMU; }},
    {"f.PoCeSorów(330,1),"_cp,                 [](R, WORD W) { return W > ERAATOMU; }},
    {"f.FarmaCeuTyczna(300,1),"_cp,            [](R, WORD W) { return W > ERAPAROWA; }},
    {"TEAtr(100,1),"_cp,                       [](R, WORD W) { return W >= 22; }},
    {"StaDioN(170,2),"_cp,                     [](R, WORD W) { return W > ERAZELAZA; }},
    {"f.GUMy(170,2),"_cp,                      [](R, WORD W) { return W > ERAROPY; }},
    {"GAZownia(115,1),"_cp,                    [](R, WORD W) { return W > ERAWEGLA; }},
    {"f.MEBli(140,2),"_cp,                     [](R, WORD W) { return W > ERAWEGLA; }},
    {"f.ODZieżowa(100,1),"_cp,                 [](R, WORD W) { return W > ERAWEGLA; }},
    {"Bio RAfineria(300,2),"_cp,               [](R, WORD W) { return W > ERAATOMU; }},
    {"BROwar(80,1),"_cp,                       [](R, WORD W) { return W > WIEKISREDNIE; }},
    {"GOrzeLnia(100,1),"_cp,                   [](R, WORD W) { return W > WIEKISREDNIE; }},
    {"pomNIK(40,0),"_cp,                       [](R, WORD W) { return W > ERAZELAZA; }},
    {"WESołe miasteczko(140,2),"_cp,           [](R, WORD W) { return W > ERAPAROWA; }},
    {"BIBlioteka(100,0),"_cp,                  [](R, WORD W) { return W >= 29; }},
    {"PARk(40,1),"_cp,                         [](R, WORD W) { return W > ERAWEGLA; }},
    {"OCZyszczalnia ścieków(200,1),"_cp,       [](R, WORD W) { return W > ERAROPY; }},
    {"f.TABoru(200,1),"_cp,                    [](R, WORD W) { return W > ERAPAROWA; }},
    {"F.Sam.Elektr.(250,2)"_cp,                [](R r, WORD W) { return W > 93 && r.ELEKTRYFIKACJA > 0; }},
    {"KoLeJ(200,2),"_cp,                       [](R r, WORD W) { return W > ERAPAROWA && r.KOLEJ == 0; }},
    {"ELEktryfikacja(225,1),"_cp,              [](R r, WORD W) { return W > ERAPRADU && r.ELEKTRYFIKACJA == 0; }},
    {"KANalizacja(100,1),"_cp,                 [](R r, WORD W) { return W >= WIEKISREDNIE && r.KANALIZACJA == 0; }},
    {"AUTostrady(300,3),"_cp,                  [](R r, WORD W) { return W > ERAROPY && r.DROGI > 0 && r.AUTOSTRADY == 0; }},
    {"METro(300,0),"_cp,                       [](R r, WORD W) { return W > ERAPAROWA && r.KOLEJ > 0 && r.METRO == 0; }},
    {"KOmunIkacja miejska(185,1),"_cp,         [](R r, WORD W) { return W >= 90 && r.DROGI + r.KOLEJ > 0 && r.KMIEJSKA == 0; }},
    {"MAGazyn paliwa(200,2),"_cp,              [](R, WORD W) { return W > ERAWEGLA; }},
    {"MAgazyn Odpadów radioaktywnych(400,3,"_cp, [](R, WORD W) { return W > ERAATOMU; }},
    {"KoSZary(75,1),"_cp,                      [](R, WORD W) { return W > ERAZELAZA; }},
    {"FORt(55,1),"_cp,                         [](R, WORD W) { return W > ERAKAMIENIA; }},
    {"PORt(110,2),"_cp,                        [](R r, WORD W) { return (W > ERAKAMIENIA && r.MAXPORTY > 0) || r.PORTY > 0; }},
    {"STOcznia(150,2),"_cp,                    [](R r, WORD W) { return (W > ERAKAMIENIA && r.MAXSTOCZNIE > 0) || r.STOCZNIE > 0; }},
    {"UNIwersytet(100,2),"_cp,                 [](R, WORD W) { return W > ERAZELAZA; }},
    {"HUTa(115,1),"_cp,                        [](R, WORD W) { return W > ERAWEGLA; }},
    {"SZPital(120,1),"_cp,                     [](R, WORD W) { return W > WIEKISREDNIE; }},
    {"ELektrownia Węglowa(125,1),"_cp,         [](R, WORD W) { return W > ERAPRADU; }},
    {"ELektrownia wOdna(150,1),"_cp,           [](R r, WORD W) { return W > 98 && r.RZEKI.KOD > 4; }},
    {"ELektrownia Gazowa(175,1),"_cp,          [](R, WORD W) { return W > ERAROPY; }},
    {"ELektrownia Paliwowa(185,1),"_cp,        [](R, WORD W) { return W > ERAROPY; }},
    {"ELektrownia Atomowa(330,2),"_cp,         [](R, WORD W) { return W > ERAATOMU; }},
    {"ELektrownia wIatrowa(100,1),"_cp,        [](R, WORD W) { return W > ERAROPY; }},
    {"ELektrownia Słoneczna(250,2),"_cp,       [](R, WORD W) { return W > 128; }},
    {"ELektrownia płYwów(285,1),"_cp,          [](R r, WORD W) { return W > ERAELEKTRONIKI && r.MORZE.KOD < 3; }},
    {"ELektrownia wiatrowa Morska(300,1),"_cp, [](R r, WORD W) { return W > ERAATOMU && r.MORZE.KOD < 3; }},
    {"N.ELektrownia jądrowa(620,2),"_cp,       [](R, WORD W) { return W > ERANATOMU; }},
    {"ELektrownia syntezy Jądrowej(1000,4),"_cp, [](R, WORD W) { return W > ERASJ; }},
    {"GENerator(35,0),"_cp,                    [](R, WORD W) { return W > ERAROPY; }},
    {"BANk(110,1),"_cp,                        [](R, WORD W) { return W > ERAWEGLA; }},
    {"KARczma(40,0),"_cp,                      [](R, WORD W) { return W > WIEKISREDNIE; }},
    {"RYNek(50,1),"_cp,                        [](R, WORD W) { return W > ERAKAMIENIA; }},
    {"ZAMek(200,2),"_cp,                       [](R, WORD W) { return W > WIEKISREDNIE; }},
    {"HOTel(100,1),"_cp,                       [](R, WORD W) { return W > ERAWEGLA; }},
    {"GIEłda(400,1),"_cp,                      [](R r, WORD W) { return W > ERAWEGLA && r.BANKI > 6 && r.GIELDA == 0; }},
    {"MUZeum(65,1),"_cp,                       [](R, WORD W) { return W > ERAWEGLA; }},
    {"KoMiSariat(100,1),"_cp,                  [](R, WORD W) { return W > ERAWEGLA; }},
    {"GMach Sądu(150,1),"_cp,                  [](R, WORD W) { return W > ERAWEGLA; }},
    {"REMiza(80,1),"_cp,                       [](R, WORD W) { return W > WIEKISREDNIE; }},
    {"LeśniCZówka(60,1),"_cp,                  [](R r, WORD W) {
         // The limit is computed in long double, so no fraction is lost. With TERENLESNY = 120 the
         // limit is 2.4, so 0, 1 or 2 lodges pass and a third hides the row. With no forest the
         // limit is 0 and the row is hidden until a lodge exists. Once LESNICZOWKI > 0 the row is
         // shown whatever W is.
         return (W > WIEKISREDNIE &&
                 static_cast<long double>(r.LESNICZOWKI) < static_cast<long double>(r.TERENLESNY) / 50.0L) ||
                r.LESNICZOWKI > 0;
     }},
};
// Checked at compile time. Adding or removing a row stops the build until the count here is
// changed to match.
static_assert(std::size(kMenu) == 139, "the settled region's menu has 139 entries");

}  // namespace

// The menu text of region NRM for the current player GRACZ[I]. A region without a settlement gets
// the settlement's label alone. Otherwise the result joins, in table order, the label of every
// kMenu row whose condition holds.
std::string panelMenuText(WORD NRM) {
    const DANEPOLA& region = MAPA[NRM];
    // No other row is tested here, so W does not matter before a settlement exists.
    if (region.OSADA == 0) return std::string("OSAda (25,0)"_cp);
    // Read once, so every condition in the loop sees the same value.
    const WORD W = GRACZ[I].WYNALAZEKGLOWNY;
    std::string text;
    // Nothing is inserted between labels. When no condition holds, the text returned is empty.
    for (const MenuEntry& entry : kMenu)
        if (entry.shown(region, W)) text += entry.label;
    return text;
}
