/*
 * Tests panelMenuText, which builds the construction menu text for one region, by setting
 * GRACZ[1].WYNALAZEKGLOWNY and fields of MAPA[2] and comparing the cp852 result converted to
 * UTF-8. kCases pins the whole menu, in order, at chosen invention counts. kLabels records for
 * each label the lowest count that shows it, an optional highest, what the region must hold, what
 * hides it again and the counter that shows it regardless. The MenuLabel suite walks that table.
 * Separate tests cover alternatives, the jeweller's pair, the forester's lodge, unsettled regions
 * and the top count.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/panel_menu.h"
#include "shell/game_state.h"

namespace {

// A settled region of player 1 without bonuses, deposits or slots, unless a case adds them.
struct MenuCase {
    // Used as the generated test name, so it must be a valid gtest identifier.
    const char* name;
    // Copied into GRACZ[1].WYNALAZEKGLOWNY before the menu is built.
    WORD W;
    // Adjusts MAPA[2] after the fixture settled it; plain leaves it as is.
    void (*setUp)(DANEPOLA& r);
    // The whole menu, compared exactly, so label order and separators matter as well as content.
    const char* expected;  // UTF-8
};

void plain(DANEPOLA&) {}

// Bonus 31, a positive coal deposit and one port slot add the "FErma Bydła", "KOpalnia Węgla" and
// "PORt" labels to the 21-invention case.
void cattleCoalAndAPort(DANEPOLA& r) {
    r.BONUSY[31] = 1;
    r.ZASWEGLA = 10;
    r.MAXPORTY = 1;
}

// Bonuses 36 and 28 add "KOwAl" and "STAdlina koni" to the 13-invention case; neither shows with
// plain.
void ironAndHorses(DANEPOLA& r) {
    r.BONUSY[36] = 1;
    r.BONUSY[28] = 1;
}

// A standing uranium mine makes its label appear even at 0 inventions, where the menu is otherwise
// empty.
void uraniumMineStanding(DANEPOLA& r) { r.KOPURANU = 1; }

// Bonuses 41 and 19 form a jeweller's pair and 19 also unlocks "DOm Artysty". KOLEJ, DROGI,
// KANALIZACJA and ELEKTRYFIKACJA hide their own labels while KOLEJ, DROGI and ELEKTRYFIKACJA
// unlock "METro", "KOmunIkacja miejska" and "F.Sam.Elektr.". RZEKI.KOD 5 unlocks the water plant
// at 99.
void jewelsRailwayAndRoads(DANEPOLA& r) {
    r.BONUSY[41] = 1;
    r.BONUSY[19] = 1;
    r.KOLEJ = 1;
    r.DROGI = 1;
    r.KANALIZACJA = 1;
    r.ELEKTRYFIKACJA = 1;
    r.RZEKI.KOD = 5;
    r.MORZE.KOD = 3;
}

// Counts 0 and 1 give an empty menu, and 5 equals 4 because no label starts at 5; each case's text
// is the exact concatenation, so a label without a trailing comma runs straight into the next one.
const MenuCase kCases[] = {
    {"NoInventions", 0, plain, ""},
    {"OneInvention", 1, plain, ""},
    {"ACountedMineShowsWithoutInventions", 0, uraniumMineStanding, "KOpalnia Uranu(160,1),"},
    {"TwoInventions", 2, plain, "WYPal las(10,0)"},
    {"FourInventions", 4, plain, "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),"},
    {"StoneAgeIsStrictlyAbove", 5, plain, "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),"},
    {"SixInventions", 6, plain,
     "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),POSadź las(65,1),TARtak(50,1),FORt(55,1),RYNek(50,1),"},
    {"ThirteenWithIronAndHorses", 13, ironAndHorses,
     "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),POSadź las(65,1),TARtak(50,1),GOSpodarstwo(20,1),"
     "STAdlina koni(100,2)SAD owocowy(32,2)DROgi(50,0),KOwAl(30,0),WYSypisko(30,3),FORt(55,1),RYNek(50,1),"},
    {"TwentyOneWithCattleCoalAndAPort", 21, cattleCoalAndAPort,
     "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),POSadź las(65,1),TARtak(50,1),GOSpodarstwo(20,1),"
     "KOpalnia Węgla(75,1),FErma Bydła(25,2),FARma(30,2)FErma Drobiu(32,1)SAD owocowy(32,2)SZKoła(40,0)"
     "DROgi(50,0),KUźNia(45,1),AKWedukt(60,1),f.węgla DRZewnego(44,2),WYSypisko(30,3),StaDioN(170,2),"
     "pomNIK(40,0),KoSZary(75,1),FORt(55,1),PORt(110,2),UNIwersytet(100,2),RYNek(50,1),"},
    {"NinetyNineWithJewelsRailwayAndRoads", 99, jewelsRailwayAndRoads,
     "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),POSadź las(65,1),TARtak(50,1),GOSpodarstwo(20,1),"
     "DOm Artysty(50,0),FARma(30,2)FErma Drobiu(32,1)SAD owocowy(32,2)SZKoła(40,0)JUBiler(75,0),"
     "KUźNia(45,1),AKWedukt(60,1),f.węgla DRZewnego(44,2),f.PAPieru(50,1),WYSypisko(30,3),KAPlica(60,0),"
     "KośCIół(115,0),KATedra(200,1),KLAsztor(80,1),f.CHEmiczna(230,2),f.MASzyn(250,2),f.AGD(130,1),"
     "f.WłóKieNnicza(175,1),f.FarmaCeuTyczna(300,1),TEAtr(100,1),StaDioN(170,2),GAZownia(115,1),"
     "f.MEBli(140,2),f.ODZieżowa(100,1),BROwar(80,1),GOrzeLnia(100,1),pomNIK(40,0),"
     "WESołe miasteczko(140,2),BIBlioteka(100,0),PARk(40,1),f.TABoru(200,1),F.Sam.Elektr.(250,2)"
     "METro(300,0),KOmunIkacja miejska(185,1),MAGazyn paliwa(200,2),KoSZary(75,1),FORt(55,1),"
     "UNIwersytet(100,2),HUTa(115,1),SZPital(120,1),ELektrownia Węglowa(125,1),"
     "ELektrownia wOdna(150,1),BANk(110,1),KARczma(40,0),RYNek(50,1),ZAMek(200,2),HOTel(100,1),"
     "MUZeum(65,1),KoMiSariat(100,1),GMach Sądu(150,1),REMiza(80,1),"},
};

// Region 2 is settled and owned by player 1, with everything else as resetGameState leaves it;
// cases then change only what they need.
class PanelMenu : public ::testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        GRANICASWIATA = 3;
        MAPA[2].NRGRACZA = 1;
        MAPA[2].OSADA = 1;
    }
    ScriptedConsole con;
};

TEST_P(PanelMenu, ShowsTheLabelsWhoseConditionsHold) {
    const MenuCase& c = GetParam();
    GRACZ[1].WYNALAZEKGLOWNY = c.W;
    // setUp runs after the fixture, so it can add to the settled region but the invention count is
    // already set.
    c.setUp(MAPA[2]);
    EXPECT_EQ(cp852::toUtf8(panelMenuText(2)), c.expected);
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Levels, PanelMenu, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With OSADA 0 the menu offers only the settlement, even at 250 inventions with a mine standing
// and a bonus present.
TEST_F(PanelMenu, UnsettledRegionHasOnlyTheSettlementWhateverItHolds) {
    GRACZ[1].WYNALAZEKGLOWNY = 250;
    MAPA[2].OSADA = 0;
    MAPA[2].KOPURANU = 3;
    MAPA[2].BONUSY[31] = 1;
    EXPECT_EQ(cp852::toUtf8(panelMenuText(2)), "OSAda (25,0)");
}

// At 251 every era's label appears; the radioactive store label has no closing parenthesis, so the
// barracks label follows it directly.
TEST_F(PanelMenu, AtTheTopEveryEraLabelIsShownAndTheWasteStoreLabelRunsOn) {
    GRACZ[1].WYNALAZEKGLOWNY = 251;
    const std::string menu = cp852::toUtf8(panelMenuText(2));
    EXPECT_NE(menu.find("MAgazyn Odpadów radioaktywnych(400,3,KoSZary(75,1),"), std::string::npos);
    EXPECT_NE(menu.find("N.ELektrownia jądrowa(620,2),ELektrownia syntezy Jądrowej(1000,4),GENerator(35,0),"),
              std::string::npos);
    // The smith's label has an upper bound (19 in kLabels), so it is gone at 251.
    EXPECT_EQ(menu.find("KOwAl"), std::string::npos);
    EXPECT_EQ(menu.find("GIEłda"), std::string::npos);  // no banks
}

// The forester's lodge: above 33 inventions while the lodges are fewer than the forest / 50
// (as reals), or whenever one stands.
TEST_F(PanelMenu, ForestersLodgeAgainstTheForest) {
    const std::string label = "LeśniCZówka(60,1),";
    const auto shown = [&] { return cp852::toUtf8(panelMenuText(2)).find(label) != std::string::npos; };
    GRACZ[1].WYNALAZEKGLOWNY = 34;
    MAPA[2].TERENLESNY = 1;
    EXPECT_TRUE(shown());  // 0 < 0.02
    // With no forest, 0 < 0 fails and the lodge label disappears even above 33 inventions.
    MAPA[2].TERENLESNY = 0;
    EXPECT_FALSE(shown());
    // At 33 the invention bound alone hides it, however much forest there is.
    GRACZ[1].WYNALAZEKGLOWNY = 33;
    MAPA[2].TERENLESNY = 500;
    EXPECT_FALSE(shown());
    // A standing lodge shows the label with no inventions and no forest.
    GRACZ[1].WYNALAZEKGLOWNY = 0;
    MAPA[2].LESNICZOWKI = 1;
    EXPECT_TRUE(shown());
}

// Where a label names several bonuses (or a standing smithy), each one alone is enough.
TEST_F(PanelMenu, EachAlternativeAloneShowsItsLabel) {
    // Each row sets exactly one alternative in an otherwise fresh region, at the fewest inventions
    // that label needs.
    const struct {
        const char* label;
        WORD W;
        int bonus;  // 0: a standing smithy instead
    } kAlternatives[] = {
        {"KOwAl(30,0),", 13, 36},          {"KOwAl(30,0),", 13, 37},
        {"KOwAl(30,0),", 13, 38},          {"KOwAl(30,0),", 13, 39},
        {"KOwAl(30,0),", 13, 40},          {"KOwAl(30,0),", 13, 0},
        {"CHata Myśliwego(40,0),", 4, 20}, {"CHata Myśliwego(40,0),", 4, 17},
        {"DOm Artysty(50,0),", 6, 29},     {"DOm Artysty(50,0),", 6, 19},
        {"DOm Artysty(50,0),", 6, 44},
    };
    for (const auto& a : kAlternatives) {
        SCOPED_TRACE(std::string(a.label) + " " + std::to_string(a.bonus));
        // Resetting inside the loop clears the previous row's bonus or smithy, so each alternative
        // is seen alone.
        resetGameState();
        I = 1;
        MAPA[2].NRGRACZA = 1;
        MAPA[2].OSADA = 1;
        GRACZ[1].WYNALAZEKGLOWNY = a.W;
        // A zero bonus means the row tests a standing smithy (KOWALE) rather than a bonus.
        if (a.bonus != 0) MAPA[2].BONUSY[a.bonus] = 1;
        else MAPA[2].KOWALE = 1;
        EXPECT_NE(cp852::toUtf8(panelMenuText(2)).find(a.label), std::string::npos);
    }
}

// The jeweller wants two of six jewel bonuses, in any pair.
TEST_F(PanelMenu, JewellerWantsAnyTwoJewelBonuses) {
    // These six indices are all the bonuses the jeweller's label counts in this test.
    const int kJewels[] = {41, 42, 43, 44, 19, 29};
    // 51 is the jeweller's lowest count in kLabels, so only the bonuses decide.
    GRACZ[1].WYNALAZEKGLOWNY = 51;
    for (int a : kJewels) {
        for (int b : kJewels) {
            SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
            // MAPA[2] persists across iterations, so all six are cleared before each pair is set.
            for (int k : kJewels) MAPA[2].BONUSY[k] = 0;
            MAPA[2].BONUSY[a] = 1;
            MAPA[2].BONUSY[b] = 1;
            // When a equals b only one bonus is set, so the label must be missing; of the 36
            // ordered pairs, the 6 on the diagonal expect it hidden.
            EXPECT_EQ(cp852::toUtf8(panelMenuText(2)).find("JUBiler(75,0),") != std::string::npos, a != b);
        }
    }
}

// ---- Every label against its own condition ----

constexpr WORD kNoTop = 65535;

// One label: the fewest main inventions that show it (and the most, for the smith), what the
// region needs besides (a bonus, a deposit, or a change of its own), what hides it again, and
// the counter that shows it whatever the inventions.
struct LabelCase {
    // Searched as a substring of the converted menu, so a prefix of the full label is enough.
    const char* label;  // UTF-8
    // The label must show at this count and, with its needs met, be hidden one below it.
    WORD fewest;
    // kNoTop means no upper bound; otherwise the label must show here and be hidden one above.
    WORD most;
    // A BONUSY index the label requires, or 0 for none.
    int bonus;
    // A deposit the label requires; meetNeeds sets it to 1.
    double DANEPOLA::*deposit;
    // A counter that shows the label by itself, with no inventions; null when the label has none.
    WORD DANEPOLA::*standing;
    // Any further change the region needs before the label shows.
    void (*need)(DANEPOLA&);
    // Applied after the needs are met; it must hide the label again.
    void (*hide)(DANEPOLA&);
};

// Only KOwAl has an upper bound; the rows that set standing are the fourteen mines, port, shipyard
// and forester's lodge, the 17 that AStandingMineHarbourOrLodgeIsAlwaysOffered counts.
const LabelCase kLabels[] = {
    {"WYPal las(10,0)", 2, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"TOTem(5,0),", 3, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"SPIchlerz(42,1),", 4, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"POSadź las(65,1),", 6, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"TARtak(50,1),", 6, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"GOSpodarstwo(20,1),", 11, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KOpalnia Węgla(75,1),", 2, kNoTop, 0, &DANEPOLA::ZASWEGLA, &DANEPOLA::KOPWEGLA, nullptr, nullptr},
    {"KOPalnia żelaza(85,1),", 2, kNoTop, 0, &DANEPOLA::ZASZELAZA, &DANEPOLA::KOPZELAZA, nullptr, nullptr},
    {"KOpalnia Miedzi(90,1),", 2, kNoTop, 0, &DANEPOLA::ZASMIEDZI, &DANEPOLA::KOPMIEDZI, nullptr, nullptr},
    {"KOpalnia Ołowiu(55,1),", 2, kNoTop, 0, &DANEPOLA::ZASOLOWIU, &DANEPOLA::KOPOLOWIU, nullptr, nullptr},
    {"KOpalnia Cyny(45,1),", 2, kNoTop, 0, &DANEPOLA::ZASCYNY, &DANEPOLA::KOPCYNY, nullptr, nullptr},
    {"KOpalnia pLatyny(130,1),", 13, kNoTop, 0, &DANEPOLA::ZASPLATYNY, &DANEPOLA::KOPPLATYNY, nullptr, nullptr},
    {"KOpalnia Złota(120,1),", 2, kNoTop, 0, &DANEPOLA::ZASZLOTA, &DANEPOLA::KOPZLOTA, nullptr, nullptr},
    {"KOpalnia Diamentów(100,1),", 13, kNoTop, 0, &DANEPOLA::ZASKAMIENIE, &DANEPOLA::KOPKAMIENI, nullptr, nullptr},
    {"KOpalnia cYnku(65,1),", 2, kNoTop, 0, &DANEPOLA::ZASCYNKU, &DANEPOLA::KOPCYNKU, nullptr, nullptr},
    {"KOpalnia Srebra(75,1),", 2, kNoTop, 0, &DANEPOLA::ZASSREBRA, &DANEPOLA::KOPSREBRA, nullptr, nullptr},
    {"kopalnia MZZ(120,1),", 13, kNoTop, 0, &DANEPOLA::ZASMZZ, &DANEPOLA::KOPMZZ, nullptr, nullptr},
    {"KOpalnia Gazu(150,1),", 13, kNoTop, 0, &DANEPOLA::ZASGAZU, &DANEPOLA::KOPGAZU, nullptr, nullptr},
    {"KOpalnia Ropy(175,1),", 13, kNoTop, 0, &DANEPOLA::ZASROPY, &DANEPOLA::KOPROPY, nullptr, nullptr},
    {"KOpalnia Uranu(160,1),", 13, kNoTop, 0, &DANEPOLA::ZASURANU, &DANEPOLA::KOPURANU, nullptr, nullptr},
    {"FErma Bydła(25,2),", 11, kNoTop, 31, nullptr, nullptr, nullptr, nullptr},
    {"CHLew(26,1),", 11, kNoTop, 32, nullptr, nullptr, nullptr, nullptr},
    {"FErma Kóz(20,1),", 11, kNoTop, 27, nullptr, nullptr, nullptr, nullptr},
    {"FErma Owiec(40,1),", 11, kNoTop, 22, nullptr, nullptr, nullptr, nullptr},
    {"FErma Lam(50,1),", 11, kNoTop, 24, nullptr, nullptr, nullptr, nullptr},
    {"FErma Wielbłądów(70,1),", 11, kNoTop, 25, nullptr, nullptr, nullptr, nullptr},
    {"FErma oSłów(50,1),", 11, kNoTop, 26, nullptr, nullptr, nullptr, nullptr},
    {"FErma sTrusi(50,1),", 11, kNoTop, 30, nullptr, nullptr, nullptr, nullptr},
    {"FErma Reniferów(60,2),", 11, kNoTop, 23, nullptr, nullptr, nullptr, nullptr},
    {"przystań RYBacka(50,1),", 6, kNoTop, 21, nullptr, nullptr, nullptr, nullptr},
    {"SKup Grzybów(30,1),", 4, kNoTop, 2, nullptr, nullptr, nullptr, nullptr},
    {"SKup Jagód(20,1),", 4, kNoTop, 1, nullptr, nullptr, nullptr, nullptr},
    {"CHata Myśliwego(40,0),", 4, kNoTop, 20, nullptr, nullptr, nullptr, nullptr},
    {"CHata Trapera(35,0),", 4, kNoTop, 48, nullptr, nullptr, nullptr, nullptr},
    {"Dom STolarza(50,0),", 6, kNoTop, 16, nullptr, nullptr, nullptr, nullptr},
    {"SKup Kadzideł(50,0),", 4, kNoTop, 49, nullptr, nullptr, nullptr, nullptr},
    {"DOm Artysty(50,0),", 6, kNoTop, 29, nullptr, nullptr, nullptr, nullptr},
    {"SKup Barwników(50,0),", 4, kNoTop, 10, nullptr, nullptr, nullptr, nullptr},
    {"SKup Przypraw(50,0),", 4, kNoTop, 14, nullptr, nullptr, nullptr, nullptr},
    {"SKup jEdwabników(60,0),", 4, kNoTop, 15, nullptr, nullptr, nullptr, nullptr},
    {"PUNkt widokowy(120,0),", 51, kNoTop, 47, nullptr, nullptr, nullptr, nullptr},
    {"STAdlina koni(100,2)", 6, kNoTop, 28, nullptr, nullptr, nullptr, nullptr},
    {"FARma(30,2)", 16, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"FErma Drobiu(32,1)", 16, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"SAD owocowy(32,2)", 12, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"SZKoła(40,0)", 21, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja Tytoniu(60,2),", 12, kNoTop, 11, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja Oliwek(45,2),", 12, kNoTop, 8, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja Kawy(75,2),", 12, kNoTop, 3, nullptr, nullptr, nullptr, nullptr},
    {"PLAntacja kakao(85,2),", 12, kNoTop, 4, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja Cytrusów(60,2),", 12, kNoTop, 6, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja Bawełny(55,2),", 12, kNoTop, 7, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja baNanów(70,2),", 12, kNoTop, 5, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja Herbaty(75,2),", 12, kNoTop, 13, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja tRzciny cukrowej(65,2),", 12, kNoTop, 12, nullptr, nullptr, nullptr, nullptr},
    {"PLantacja kaUczuku(90,2),", 12, kNoTop, 18, nullptr, nullptr, nullptr, nullptr},
    {"WINnica(100,2),", 12, kNoTop, 9, nullptr, nullptr, nullptr, nullptr},
    {"DROgi(50,0),", 11, kNoTop, 0, nullptr, nullptr, nullptr, [](DANEPOLA& r) { r.DROGI = 1; }},
    {"KOwAl(30,0),", 13, 19, 36, nullptr, nullptr, nullptr, nullptr},
    {"JUBiler(75,0),", 51, kNoTop, 0, nullptr, nullptr, [](DANEPOLA& r) { r.BONUSY[41] = 1; r.BONUSY[42] = 1; }, [](DANEPOLA& r) { r.BONUSY[42] = 0; }},
    {"KUźNia(45,1),", 20, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"RAFineria(205,2),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"AKWedukt(60,1),", 21, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.węgla DRZewnego(44,2),", 21, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.PAPieru(50,1),", 63, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"z.RECyklingu(220,1),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.RAKiet(500,3),", 133, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"WYSypisko(30,3),", 11, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"N.WYsypisko(300,4),", 166, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KAPlica(60,0),", 39, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KośCIół(115,0),", 39, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KATedra(200,1),", 40, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KLAsztor(80,1),", 39, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.SAMochodów(200,2),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.CHEmiczna(230,2),", 89, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.MASzyn(250,2),", 63, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.AGD(130,1),", 63, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"LOTnisko(220,3),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"POrt Lotniczy(330,5),", 133, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.SamoLoTów(300,2),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.WłóKieNnicza(175,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.Audio/VIdeo(210,1),", 133, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.KoMPuterów(320,1),", 166, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.PoCeSorów(330,1),", 166, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.FarmaCeuTyczna(300,1),", 63, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"TEAtr(100,1),", 22, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"StaDioN(170,2),", 21, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.GUMy(170,2),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"GAZownia(115,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.MEBli(140,2),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.ODZieżowa(100,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"Bio RAfineria(300,2),", 166, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"BROwar(80,1),", 34, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"GOrzeLnia(100,1),", 34, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"pomNIK(40,0),", 21, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"WESołe miasteczko(140,2),", 63, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"BIBlioteka(100,0),", 29, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"PARk(40,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"OCZyszczalnia ścieków(200,1),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"f.TABoru(200,1),", 63, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"F.Sam.Elektr.(250,2)", 94, kNoTop, 0, nullptr, nullptr, [](DANEPOLA& r) { r.ELEKTRYFIKACJA = 1; }, nullptr},
    {"KoLeJ(200,2),", 63, kNoTop, 0, nullptr, nullptr, nullptr, [](DANEPOLA& r) { r.KOLEJ = 1; }},
    {"ELEktryfikacja(225,1),", 89, kNoTop, 0, nullptr, nullptr, nullptr, [](DANEPOLA& r) { r.ELEKTRYFIKACJA = 1; }},
    {"KANalizacja(100,1),", 33, kNoTop, 0, nullptr, nullptr, nullptr, [](DANEPOLA& r) { r.KANALIZACJA = 1; }},
    {"AUTostrady(300,3),", 101, kNoTop, 0, nullptr, nullptr, [](DANEPOLA& r) { r.DROGI = 1; }, [](DANEPOLA& r) { r.AUTOSTRADY = 1; }},
    {"METro(300,0),", 63, kNoTop, 0, nullptr, nullptr, [](DANEPOLA& r) { r.KOLEJ = 1; }, [](DANEPOLA& r) { r.METRO = 1; }},
    {"KOmunIkacja miejska(185,1),", 90, kNoTop, 0, nullptr, nullptr, [](DANEPOLA& r) { r.DROGI = 1; }, [](DANEPOLA& r) { r.KMIEJSKA = 1; }},
    {"MAGazyn paliwa(200,2),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"MAgazyn Odpadów radioaktywnych(400,3,", 166, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KoSZary(75,1),", 21, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"FORt(55,1),", 6, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"PORt(110,2),", 6, kNoTop, 0, nullptr, &DANEPOLA::PORTY, [](DANEPOLA& r) { r.MAXPORTY = 1; }, nullptr},
    {"STOcznia(150,2),", 6, kNoTop, 0, nullptr, &DANEPOLA::STOCZNIE, [](DANEPOLA& r) { r.MAXSTOCZNIE = 1; }, nullptr},
    {"UNIwersytet(100,2),", 21, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"HUTa(115,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"SZPital(120,1),", 34, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia Węglowa(125,1),", 89, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia wOdna(150,1),", 99, kNoTop, 0, nullptr, nullptr, [](DANEPOLA& r) { r.RZEKI.KOD = 5; }, [](DANEPOLA& r) { r.RZEKI.KOD = 4; }},
    {"ELektrownia Gazowa(175,1),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia Paliwowa(185,1),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia Atomowa(330,2),", 166, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia wIatrowa(100,1),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia Słoneczna(250,2),", 129, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia płYwów(285,1),", 133, kNoTop, 0, nullptr, nullptr, nullptr, [](DANEPOLA& r) { r.MORZE.KOD = 3; }},
    {"ELektrownia wiatrowa Morska(300,1),", 166, kNoTop, 0, nullptr, nullptr, nullptr, [](DANEPOLA& r) { r.MORZE.KOD = 3; }},
    {"N.ELektrownia jądrowa(620,2),", 201, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ELektrownia syntezy Jądrowej(1000,4),", 251, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"GENerator(35,0),", 101, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"BANk(110,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KARczma(40,0),", 34, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"RYNek(50,1),", 6, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"ZAMek(200,2),", 34, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"HOTel(100,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"GIEłda(400,1),", 51, kNoTop, 0, nullptr, nullptr, [](DANEPOLA& r) { r.BANKI = 7; }, [](DANEPOLA& r) { r.BANKI = 6; }},
    {"MUZeum(65,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"KoMiSariat(100,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"GMach Sądu(150,1),", 51, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"REMiza(80,1),", 34, kNoTop, 0, nullptr, nullptr, nullptr, nullptr},
    {"LeśniCZówka(60,1),", 34, kNoTop, 0, nullptr, &DANEPOLA::LESNICZOWKI, [](DANEPOLA& r) { r.TERENLESNY = 1; }, nullptr},
};

// Same settled region as PanelMenu; each instance reads its LabelCase through GetParam.
class MenuLabel : public ::testing::TestWithParam<LabelCase> {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        GRANICASWIATA = 3;
        MAPA[2].NRGRACZA = 1;
        MAPA[2].OSADA = 1;
    }
    // standing and hide are left out: neither is a precondition for the label.
    bool needsSomething() const {
        const LabelCase& c = GetParam();
        return c.bonus != 0 || c.deposit != nullptr || c.need != nullptr;
    }
    // Sets every requirement the row names; a bonus and a deposit are set to 1.
    void meetNeeds() {
        const LabelCase& c = GetParam();
        if (c.bonus != 0) MAPA[2].BONUSY[c.bonus] = 1;
        if (c.deposit != nullptr) MAPA[2].*c.deposit = 1;
        if (c.need != nullptr) c.need(MAPA[2]);
    }
    // Sets the invention count and rebuilds the menu, so repeated calls within one test see the
    // region's current state.
    bool shownAt(WORD W) {
        GRACZ[1].WYNALAZEKGLOWNY = W;
        return cp852::toUtf8(panelMenuText(2)).find(GetParam().label) != std::string::npos;
    }
    ScriptedConsole con;
};

// The needs are met first so that only the invention count varies.
TEST_P(MenuLabel, ShownFromItsInventionBound) {
    const LabelCase& c = GetParam();
    meetNeeds();
    EXPECT_TRUE(shownAt(c.fewest));
    // Guards the count below fewest, which would wrap around for an unsigned WORD at 0.
    if (c.fewest > 0) {
        EXPECT_FALSE(shownAt(c.fewest - 1));
    }
    if (c.most != kNoTop) {
        EXPECT_TRUE(shownAt(c.most));
        // For KOwAl this checks 19 shown and 20 hidden.
        EXPECT_FALSE(shownAt(c.most + 1));
    } else {
        // 300 is above every fewest in kLabels (the highest is 251), so an unbounded label must
        // still show there.
        EXPECT_TRUE(shownAt(300));
    }
}

// Runs on the fresh fixture, so at first no need is met.
TEST_P(MenuLabel, HiddenWithoutWhatTheRegionNeeds) {
    const LabelCase& c = GetParam();
    if (needsSomething()) {
        // With its bonus, deposit or extra change missing, the label must stay hidden even at its
        // bound.
        EXPECT_FALSE(shownAt(c.fewest));
    }
    if (c.hide != nullptr) {
        meetNeeds();
        // For example GIEłda needs BANKI 7 and hide drops it to 6, and the water plant needs
        // RZEKI.KOD 5 and hide sets 4; either change must hide the label.
        c.hide(MAPA[2]);
        EXPECT_FALSE(shownAt(c.fewest));
    }
    // A row that claims no need and no hide must show at its bound on the bare settled region.
    if (!needsSomething() && c.hide == nullptr) {
        EXPECT_TRUE(shownAt(c.fewest));  // nothing else asked
    }
}

// Runs at the invention count resetGameState leaves; each standing counter is set to 1 alone, must
// bring its label in and must take it away again when cleared.
TEST_F(PanelMenu, AStandingMineHarbourOrLodgeIsAlwaysOffered) {
    int standing = 0;
    for (const LabelCase& c : kLabels) {
        if (c.standing == nullptr) continue;
        SCOPED_TRACE(c.label);
        ++standing;
        MAPA[2].*c.standing = 1;
        EXPECT_NE(cp852::toUtf8(panelMenuText(2)).find(c.label), std::string::npos);
        MAPA[2].*c.standing = 0;
        EXPECT_EQ(cp852::toUtf8(panelMenuText(2)).find(c.label), std::string::npos);
    }
    // Counting the rows guards the table: a row that loses or gains a standing counter changes the
    // total.
    EXPECT_EQ(standing, 17);  // fourteen mines, port, shipyard, forester's lodge
}

// Keeps only ASCII letters before the first '(' (UTF-8 bytes of Polish letters fail both ranges)
// and appends the index, which keeps names unique even where two labels reduce to the same
// letters.
INSTANTIATE_TEST_SUITE_P(Labels, MenuLabel, ::testing::ValuesIn(kLabels), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.label; *p && *p != '('; ++p)
        if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) name += *p;
    return name + "_" + std::to_string(info.index);
});

}  // namespace
