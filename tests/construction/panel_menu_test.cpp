#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/panel_menu.h"
#include "shell/game_state.h"

namespace {

// A settled region of player 1 without bonuses, deposits or slots, unless a case adds them.
struct MenuCase {
    const char* name;
    WORD W;
    void (*setUp)(DANEPOLA& r);
    const char* expected;  // UTF-8
};

void plain(DANEPOLA&) {}

void cattleCoalAndAPort(DANEPOLA& r) {
    r.BONUSY[31] = 1;
    r.ZASWEGLA = 10;
    r.MAXPORTY = 1;
}

void ironAndHorses(DANEPOLA& r) {
    r.BONUSY[36] = 1;
    r.BONUSY[28] = 1;
}

void uraniumMineStanding(DANEPOLA& r) { r.KOPURANU = 1; }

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
    c.setUp(MAPA[2]);
    EXPECT_EQ(cp852::toUtf8(panelMenuText(2)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, PanelMenu, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelMenu, UnsettledRegionHasOnlyTheSettlementWhateverItHolds) {
    GRACZ[1].WYNALAZEKGLOWNY = 250;
    MAPA[2].OSADA = 0;
    MAPA[2].KOPURANU = 3;
    MAPA[2].BONUSY[31] = 1;
    EXPECT_EQ(cp852::toUtf8(panelMenuText(2)), "OSAda (25,0)");
}

TEST_F(PanelMenu, AtTheTopEveryEraLabelIsShownAndTheWasteStoreLabelRunsOn) {
    GRACZ[1].WYNALAZEKGLOWNY = 251;
    const std::string menu = cp852::toUtf8(panelMenuText(2));
    EXPECT_NE(menu.find("MAgazyn Odpadów radioaktywnych(400,3,KoSZary(75,1),"), std::string::npos);
    EXPECT_NE(menu.find("N.ELektrownia jądrowa(620,2),ELektrownia syntezy Jądrowej(1000,4),GENerator(35,0),"),
              std::string::npos);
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
    MAPA[2].TERENLESNY = 0;
    EXPECT_FALSE(shown());
    GRACZ[1].WYNALAZEKGLOWNY = 33;
    MAPA[2].TERENLESNY = 500;
    EXPECT_FALSE(shown());
    GRACZ[1].WYNALAZEKGLOWNY = 0;
    MAPA[2].LESNICZOWKI = 1;
    EXPECT_TRUE(shown());
}

}  // namespace
