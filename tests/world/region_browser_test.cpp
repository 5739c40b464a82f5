#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "tests/world/watching_console.h"
#include "world/region_browser.h"

namespace {

std::vector<int> built;  // regions handed to the construction panel

void fakeBuild(WORD n) {
    built.push_back(n);
    // The real panel leaves the map drawn; this one leaves a trace on the screen instead.
    setWindow(1, 1, 80, 50);
    gotoXY(1, 40);
    write("BUDOWA");
}

class RegionBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
        built.clear();
        LICZBAGRACZY = 2;
        I = 1;
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
    }

    void makeWorld(int regions) {
        GRANICASWIATA = static_cast<WORD>(regions);
        for (int n = 1; n <= regions; ++n) {
            MAPA[n].NAZWAREGIONU = "Kraina " + std::to_string(n);
            MAPA[n].CONAPOLU = ' ';
        }
    }

    // Keys: letters as typed; '<', '>', '^' and 'v' stand for the arrow keys.
    void pushKeys(const std::string& keys) {
        for (char c : keys) {
            switch (c) {
            case '^': con.pushScan(72); break;
            case 'v': con.pushScan(80); break;
            case '<': con.pushScan(75); break;
            case '>': con.pushScan(77); break;
            default: con.pushKey(static_cast<unsigned char>(c)); break;
            }
        }
    }

    // Plays the keys and stops at the next key asked for, where the panel shows the region
    // under the cursor and the cursor stands on its cell.
    int regionAfter(const std::string& keys) {
        pushKeys(keys);
        EXPECT_THROW(browseRegions(fakeBuild), ScriptExhausted);
        const std::string head = con.row(36);
        const auto at = head.find(",pole nr: ");
        if (at == std::string::npos) return -1;
        const int shown = std::stoi(head.substr(at + 10));
        const int cursor = (screen().absoluteCursorY() - 1) * 80 + screen().absoluteCursorX();
        EXPECT_EQ(shown, cursor) << "panel and cursor disagree";
        EXPECT_EQ(screen().cursorShape(), CursorShape::Block);
        return shown;
    }

    static std::string times(int n, const std::string& keys) {
        std::string all;
        for (int k = 0; k < n; ++k) all += keys;
        return all;
    }

    WatchingConsole con;
};

struct MoveCase {
    int regions;
    std::string keys;
    int region;
};

TEST_F(RegionBrowser, CursorMovesAndWraps) {
    const MoveCase cases[] = {
        // Two regions: everything off them falls back to region 1.
        {2, "", 1},
        {2, ">", 2},
        {2, ">>", 1},
        {2, "<", 2},
        {2, "^", 1},
        {2, "v", 1},
        {2, "\t", 1},
        {2, "x", 1},
        // A hundred regions.
        {100, times(19, ">") + "v", 100},
        {100, times(29, ">") + "v", 1},
        {100, times(9, ">") + "^", 90},
        {100, "xx" + times(9, ">") + "^", 1},
        {100, "v^", 1},
        {100, "<", 100},
        {100, "x", 21},
        {100, "xxx", 61},
        {100, "xxxx", 81},
        {100, "xxxxx", 1},
        // 160 and 161 regions: Left from region 1 goes to the last one.
        {160, "<", 160},
        {161, "<", 161},
        {161, "<<", 160},
        {161, "<>", 1},
        {160, times(79, ">"), 80},
        {160, times(80, ">"), 81},
        {160, times(80, ">") + "<", 80},
        {161, "v<", 80},
        {161, "vv", 161},
        {161, "^", 161},
        {161, "^^", 81},
        {160, "^", 81},
        {161, ">^", 1},
        {160, times(15, "\t"), 76},
        {160, times(16, "\t"), 81},
        {160, times(16, "\t") + "\t", 86},
        // The upper-case letters act like the arrows.
        {161, "M", 2},
        {161, "K", 161},
        {161, "P", 81},
        {161, "H", 161},
        // A full world: Up from row 1 goes to row 34; Down from there wraps to region 1.
        {2719, "^", 2641},
        {2719, "<", 2719},
        {2719, "<>", 1},
        {2719, "^v", 1},
        {2719, "^" + times(4, "x"), 1},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.regions) + " regions, keys \"" + c.keys + "\"");
        resetGameState();
        I = 1;
        makeWorld(c.regions);
        con.clearKeys();
        EXPECT_EQ(regionAfter(c.keys), c.region);
    }
}

TEST_F(RegionBrowser, CapitalJump) {
    makeWorld(161);
    GRACZ[1].STOLICA = 80;
    EXPECT_EQ(regionAfter("s"), 80);
    EXPECT_EQ(screen().absoluteCursorX(), 80);
    EXPECT_EQ(screen().absoluteCursorY(), 1);
    GRACZ[1].STOLICA = 160;
    EXPECT_EQ(regionAfter("S"), 160);
    EXPECT_EQ(screen().absoluteCursorX(), 80);
    EXPECT_EQ(screen().absoluteCursorY(), 2);
    // Delete arrives as #0 and the scan code 83, an "S".
    EXPECT_EQ(regionAfter(">" + std::string(1, '\0') + "S"), 160);
    GRACZ[1].STOLICA = 0;
    EXPECT_EQ(regionAfter(">s"), 2);
}

TEST_F(RegionBrowser, SettledRegionJumpWraps) {
    makeWorld(100);
    for (int n : {5, 30, 60}) MAPA[n].NRGRACZA = 1;
    MAPA[5].OSADA = 1;
    MAPA[30].OSADA = 1;
    MAPA[40].OSADA = 1;  // nobody's
    MAPA[40].NRGRACZA = 0;
    MAPA[50].OSADA = 1;  // another player's
    MAPA[50].NRGRACZA = 2;
    GRACZ[1].STOLICA = 5;
    EXPECT_EQ(regionAfter("e"), 5);
    EXPECT_EQ(regionAfter("ee"), 30);
    EXPECT_EQ(regionAfter("eeE"), 5);
    EXPECT_TRUE(con.tones().empty());

    // With one settled region the jump stays on it; with sound on it clicks.
    MAPA[30].OSADA = 0;
    DZWIEK = 1;
    EXPECT_EQ(regionAfter("ee"), 5);
    const std::vector<ToneEvent> clicks = {{0, 77, true}, {20, 0, false}, {20, 77, true}, {40, 0, false}};
    EXPECT_EQ(con.tones(), clicks);
}

TEST_F(RegionBrowser, SettledRegionJumpEndsWithoutSettledRegionOrCapital) {
    makeWorld(100);
    MAPA[7].NRGRACZA = 1;
    GRACZ[1].STOLICA = 7;  // a capital but no settled region
    EXPECT_EQ(regionAfter(">e"), 2);
    MAPA[7].OSADA = 1;
    GRACZ[1].STOLICA = 0;  // a settled region but no capital
    EXPECT_EQ(regionAfter(">e"), 2);
}

TEST_F(RegionBrowser, SpaceOpensConstructionOnOwnRegionsOnly) {
    makeWorld(3);
    MAPA[2].NRGRACZA = 1;
    MAPA[3].NRGRACZA = 2;
    regionAfter(" > > ");
    EXPECT_EQ(built, std::vector<int>{2});
    // The same pass ends and the next draws the panel again for the same region.
    EXPECT_EQ(regionAfter("> "), 2);
    EXPECT_EQ(built, (std::vector<int>{2, 2}));
}

TEST_F(RegionBrowser, PanelShowsTheRegionUnderTheCursor) {
    makeWorld(2);
    MAPA[2].NRGRACZA = 2;
    MAPA[2].NAZWAREGIONU = "Wyżyna"_cp;
    GRACZ[2].STOLICA = 2;
    MAPA[2].LUDNOSCREGIONU = 12345;
    MAPA[2].OPISDODATKOWY = "abcdefghijklmnopqrst";
    MAPA[2].ZANPOWIETRZA = 3.14159;
    MAPA[2].ELEKTRYFIKACJA = 1;
    MAPA[2].CVB = 87.5;
    MAPA[2].BONUSY[1] = 1;
    MAPA[2].BONUSY[2] = 1;
    EXPECT_EQ(regionAfter(">"), 2);
    EXPECT_EQ(con.rows(35, 50),
              "-----------------------------------------------------------------------------\n"
              " gracz : 2  ,pole nr: 2     Wyżyna\n"
              "  STOLICA\n"
              " bonusy naturalne :\n"
              " jagody, grzyby,\n"
              " ludnosc regionu : 12345 mieszkancow\n"
              "       1234567u8dwmrszgcyop\n"
              " kod :[abcdefghijklmnopqrst]\n"
              " zan.powietrza : 3.142\n"
              " zap.energetyczne zeszły rok spełnione w : 87.500 %\n"
              "\n"
              "\n"
              "  ->  <-     <space> buduj   [tab],[x],[e]-skacz    [s] stolica     [q] - quit\n"
              "\n"
              "\n"
              "\n");
    // The panel is on the owner's colour.
    EXPECT_EQ(con.cell(40, 36).attr & 0x70, 0x20);
    EXPECT_EQ(con.cell(80, 50).attr & 0x70, 0x20);
}

TEST_F(RegionBrowser, PanelOfAnUnownedRegionWithoutElectricityOrLayerCodes) {
    makeWorld(2);
    EXPECT_EQ(regionAfter(">"), 2);
    EXPECT_EQ(con.rows(35, 46),
              "-----------------------------------------------------------------------------\n"
              " gracz : 0  ,pole nr: 2     Kraina 2\n"
              " bonusy naturalne :\n"
              "\n"
              " ludnosc regionu : 0 mieszkancow\n"
              "       1234567u8dwmrszgcyop\n"
              " kod :[]\n"
              " zan.powietrza : 0.000\n"
              "\n"
              "\n"
              "  ->  <-     <space> buduj   [tab],[x],[e]-skacz    [s] stolica     [q] - quit\n"
              "\n");
    EXPECT_EQ(con.cell(40, 36).attr & 0x70, 0x00);
}

TEST_F(RegionBrowser, EnterKeepsThePanelAndOtherKeysRedrawItInPlace) {
    makeWorld(100);
    EXPECT_EQ(regionAfter(">\r!"), 2);
    // Asked for: the first key, then after Right, Enter and "!".
    ASSERT_EQ(con.markSeen.size(), 5u);  // Right comes as two keys
    EXPECT_FALSE(con.markSeen[2]);        // after Right: drawn again
    EXPECT_TRUE(con.markSeen[3]);         // after Enter: not
    EXPECT_FALSE(con.markSeen[4]);        // after "!": drawn again, same region
}

TEST_F(RegionBrowser, QuitClearsThePanelInThePlayersColour) {
    for (const std::string& quit : std::vector<std::string>{"q", "Q", std::string(1, '\0') + "Q"}) {
        SetUp();
        makeWorld(100);
        pushKeys(">>" + quit);
        browseRegions(fakeBuild);
        for (int y = 35; y <= 50; ++y) EXPECT_EQ(con.row(y), "") << y;
        EXPECT_EQ(con.cell(1, 35).attr & 0x70, 0x10);
        EXPECT_EQ(screen().winY1(), 35);
        EXPECT_EQ(screen().winY2(), 50);
    }
    EXPECT_TRUE(built.empty());
}

TEST_F(RegionBrowser, CursorStartsAtRegionOneOnEveryVisit) {
    makeWorld(100);
    pushKeys(">>>q");
    browseRegions(fakeBuild);
    EXPECT_EQ(regionAfter(""), 1);
}

}  // namespace
