/*
 * Drives BUDUJ, the build panel for one map region, through ScriptedConsole, and checks both the
 * rows it draws and the game-state globals it changes. The fixture resets the game state and sets
 * up six regions, with region 2 a settled region of player 1 that has known climate names and
 * figures; tests adjust these globals before running. run sets the map window to rows 1 to 34,
 * queues typed lines and calls BUDUJ, which loops on its prompt until a command ends it. A false
 * result therefore means the panel stopped to wait for a line that was never queued.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/construction.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"

namespace {

// Rows of the panel for a region whose print has no bonus and a one-line menu, drawn in the
// browser's map window (rows 1 to 34).
constexpr int kTitleRow = 1;
constexpr int kNameRow = 2;
constexpr int kWaterRow = 3;
constexpr int kPollutionRow = 4;
constexpr int kGarbageRow = 5;
constexpr int kBonusListRow = 13;  // empty: no bonus, no deposit
constexpr int kForestsRow = 14;
constexpr int kBudgetRow = 16;
constexpr int kBarRow = 19;
constexpr int kMenuRow = 21;
constexpr int kPromptRow = 23;

// The prompt shown after the menu, compared whole, so its leading spaces and quotes count.
const char* const kPrompt = "   Co budujemy/likwidujemy(dodaj \"-\") panie ?";

// Region 2 of player 1 is the one on the panel: settled, named, with a plain climate.
class BuildPanel : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
        GRACZ[1].ZLOTO = 100;
        GRACZ[1].WYNALAZEKGLOWNY = 4;
        // The world has 6 regions, the range NEX searches and wraps around.
        GRANICASWIATA = 6;
        for (int n = 1; n <= 6; ++n) {
            // Every region gets a blank map character and a plain numbered name, so the NEX cases
            // can tell a region by "Kraina n".
            MAPA[n].CONAPOLU = ' ';
            MAPA[n].NAZWAREGIONU = "Kraina " + std::to_string(n);
        }
        DANEPOLA& r = MAPA[2];
        r.NRGRACZA = 1;
        r.OSADA = 1;
        r.CONAPOLU = 'D';
        r.NAZWAREGIONU = "Dolina Wisły"_cp;
        r.TEREN.NAZWA = "niziny"_cp;
        r.OPADY.NAZWA = "umiarkowane"_cp;
        r.RZEKI.NAZWA = "liczne"_cp;
        r.WODAPODZIEMNA.NAZWA = "płytka"_cp;
        r.MORZE.NAZWA = "blisko"_cp;
        r.TEMPERATURA.NAZWA = "umiarkowana"_cp;
        r.OBSZARREGIONU = 12;
        r.OBSZARBUDOWY = 7;
        r.TERENLESNY = 3;
        r.WODAPOLA = 1.0;
        r.LUDNOSCREGIONU = 100;
        r.ZANPOWIETRZA = 12.5;
        r.SMIECI = 7.6;
        // Young forests are counted by slot, not by amount: slots 1 and 1000 give the 2 shown on
        // the forests row, whatever they hold.
        r.MLODYLAS[1] = 4;
        r.MLODYLAS[1000] = 1;  // the last slot that counts
        r.MLODYLAS[1001] = 9;  // never planted, never counted
    }

    // Opens the panel on region n in the browser's map window with the typed lines; true when
    // it ended, false when it stopped at a prompt for want of a line.
    bool run(WORD n, std::initializer_list<std::string_view> lines) {
        // The panel draws inside the current window, so the browser's map window is set before
        // each run.
        setWindow(1, 1, 80, 34);
        for (std::string_view line : lines) con.pushLine(line);
        try {
            // ScriptedConsole throws ScriptExhausted when BUDUJ asks for one more line than was
            // queued.
            BUDUJ(n);
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }

    std::string row(int y) const { return con.row(y); }

    ScriptedConsole con;
};

TEST_F(BuildPanel, HeadShowsTheRegionsFiguresAndStoresItsHappiness) {
    MAPA[2].SZCZESCIE = -77;
    // With no lines the panel draws once and stops at its first prompt, which is enough to check
    // the head.
    EXPECT_FALSE(run(2, {}));
    EXPECT_EQ(row(kTitleRow), "               p a n e l    b u d o w y");
    EXPECT_EQ(row(kNameRow), "D  region : Dolina Wisły");
    // Water: 12 area units of 1.0; demand 0.02 per inhabitant.
    EXPECT_EQ(row(kWaterRow), "  Woda   : 12   woda zapotrzebowanie : 2");
    // Happiness: -12.5/500 for the air, -7.6/76 for garbage beyond no landfill, +0.0265 x 10
    // for the water left over.
    EXPECT_EQ(row(kPollutionRow), " zanieczyszczenie powietrza : 12.500 zadowolenie mieszkańców : 0.140");
    // The computed happiness replaces the -77 set above.
    EXPECT_NEAR(MAPA[2].SZCZESCIE, 0.14, 1e-12);
    EXPECT_EQ(row(kGarbageRow), " śmieci  :  7.600");
    EXPECT_EQ(row(6), " Klimat :");
    EXPECT_EQ(row(7), " teren : niziny  opady : umiarkowane  rzeki/jeziora : liczne");
    EXPECT_EQ(row(11), " obszar gotowy do zabudowy : 7");
    EXPECT_EQ(row(12), " bonusy naturalne :");
    EXPECT_EQ(row(kBonusListRow), "");
    EXPECT_EQ(row(kForestsRow), " lasy posadzone(młode) : 2");
    EXPECT_EQ(row(15), "");
    EXPECT_EQ(row(kBudgetRow), "  Budżet :   100.000");
    EXPECT_EQ(row(17), "");
    EXPECT_EQ(row(18), "");
    EXPECT_EQ(row(kBarRow), "KONiec    POKaż    REName    REP-zmień znacznik  HEL-pomoc   NEXt region");
    EXPECT_EQ(row(20), "");
    EXPECT_EQ(row(kMenuRow), "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),");
    EXPECT_EQ(row(22), "");
    EXPECT_EQ(row(kPromptRow), kPrompt);
    // Drawn on the owner's colour in light grey.
    EXPECT_EQ(backgroundAt(1, kTitleRow), 1);
    // Row 28, column 80, below the prompt, is also on the owner's colour, so the whole window is
    // cleared in it.
    EXPECT_EQ(backgroundAt(80, kPromptRow + 5), 1);
    EXPECT_EQ(foregroundAt(16, kTitleRow), 7);
}

TEST_F(BuildPanel, CapitalIsNamedBeforeItsMapCharacter) {
    // With region 2 as player 1's capital, the name row starts with STOLICA before the map
    // character.
    GRACZ[1].STOLICA = 2;
    MAPA[2].CONAPOLU = '*';
    EXPECT_FALSE(run(2, {}));
    EXPECT_EQ(row(kNameRow), "  STOLICA  *  region : Dolina Wisły");
}

TEST_F(BuildPanel, UnsettledRegionOffersOnlyTheSettlement) {
    // Region 3 is owned but unsettled; its one young-forest slot counts as 1 although it holds 2.
    MAPA[3].NRGRACZA = 1;
    MAPA[3].MLODYLAS[5] = 2;
    GRACZ[1].WYNALAZEKGLOWNY = 40;
    EXPECT_FALSE(run(3, {}));
    EXPECT_EQ(row(kNameRow), "   region : Kraina 3");
    EXPECT_EQ(row(kForestsRow), " lasy posadzone(młode) : 1");
    EXPECT_EQ(row(kMenuRow), "OSAda (25,0)");
    EXPECT_EQ(row(kMenuRow + 1), "");
    EXPECT_EQ(row(kMenuRow + 2), "");
    EXPECT_EQ(row(kMenuRow + 3), kPrompt);
}

TEST_F(BuildPanel, SettlingShowsTheFullMenuOnTheNextPass) {
    MAPA[3].NRGRACZA = 1;
    GRACZ[1].STOLICA = 2;
    // Settling costs 25 gold, taking 100 to 75, and the same run draws the panel again with the
    // full menu before stopping at the next prompt.
    EXPECT_FALSE(run(3, {"osa"}));
    EXPECT_EQ(MAPA[3].OSADA, 1);
    EXPECT_EQ(row(kNameRow), "+  region : Kraina 3");
    EXPECT_EQ(row(kBudgetRow), "  Budżet :    75.000");
    EXPECT_EQ(row(kMenuRow), "WYPal las(10,0)TOTem(5,0),SPIchlerz(42,1),");
}

TEST_F(BuildPanel, EmptyLineBlankQAndKonEndThePanelAndTheMapIsDrawnAgain) {
    // Each ending input must leave no keys queued and the map redrawn in the window; every pass
    // starts from the same fixture state.
    for (std::string_view typed : {"", " ", "q", "Q", "kon", "KON", "Kon"}) {
        SCOPED_TRACE(std::string("typed \"") + std::string(typed) + "\"");
        MAPA[1].NRGRACZA = 2;
        MAPA[1].CONAPOLU = '*';
        EXPECT_TRUE(run(2, {typed}));
        EXPECT_EQ(con.pendingKeys(), 0u);
        // The map window on black, each region its character on its owner's colour.
        EXPECT_EQ(row(1), "*D");
        // Region 1 is on player 2's colour, region 2 on player 1's, and region 3, owned by no one,
        // on black.
        EXPECT_EQ(backgroundAt(1, 1), 2);
        EXPECT_EQ(backgroundAt(2, 1), 1);
        EXPECT_EQ(backgroundAt(3, 1), 0);
        EXPECT_EQ(row(kPromptRow), "");
    }
}

TEST_F(BuildPanel, LinesThatNameNoCommandChangeNothing) {
    GRACZ[1].WYNALAZEKGLOWNY = 30;
    GRACZ[1].ZLOTO = 1000;
    EXPECT_FALSE(run(2, {}));  // the first pass stores the happiness
    DANEPOLA region;
    DANEGRACZA player;
    // Byte copies of the region and the player let the loop check that no field at all changed.
    std::memcpy(&region, &MAPA[2], sizeof region);
    std::memcpy(&player, &GRACZ[1], sizeof player);
    // Commands are matched only after cutting the line to four characters and upper-casing it, so
    // extra leading or trailing characters, wrong suffixes and unknown words all miss.
    for (std::string_view typed : {"k", "KONIEC", "POKA", " spi", "spi ", "spix", "tot+", " tot", "DRO-", "OSA-",
                                   "WYP-", "NEXT", "nn", "r", "hel-"}) {
        SCOPED_TRACE(std::string("typed \"") + std::string(typed) + "\"");
        EXPECT_FALSE(run(2, {typed}));
        EXPECT_EQ(con.pendingKeys(), 0u);
        EXPECT_EQ(std::memcmp(&region, &MAPA[2], sizeof region), 0);
        EXPECT_EQ(std::memcmp(&player, &GRACZ[1], sizeof player), 0);
        EXPECT_EQ(row(kTitleRow), "               p a n e l    b u d o w y");
    }
}

TEST_F(BuildPanel, TypedCommandIsCutToFourCharactersAndUpperCased) {
    GRACZ[1].WYNALAZEKGLOWNY = 30;
    EXPECT_FALSE(run(2, {"tot"}));
    // A totem costs 5 gold: building then demolishing leaves 95 of 100, so the demolition refunds
    // nothing.
    EXPECT_EQ(MAPA[2].TOTEMY, 1);
    EXPECT_FALSE(run(2, {"ToT-xyz"}));  // cut to "TOT-"
    EXPECT_EQ(MAPA[2].TOTEMY, 0);
    EXPECT_EQ(GRACZ[1].ZLOTO, 95);
}

TEST_F(BuildPanel, MixedCaseBuildsAndAFurtherCharacterAfterTheMinusStillDemolishes) {
    EXPECT_FALSE(run(2, {"Spi"}));
    // A granary costs 42 gold and one unit of building area, taking gold from 100 to 58 and area
    // from 7 to 6. "spi--" is cut to "SPI-", which frees the area and returns no gold.
    EXPECT_EQ(MAPA[2].SPICHLERZE, 1);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 6);
    EXPECT_EQ(GRACZ[1].ZLOTO, 58);
    EXPECT_EQ(row(kBudgetRow), "  Budżet :    58.000");
    EXPECT_FALSE(run(2, {"spi--"}));
    EXPECT_EQ(MAPA[2].SPICHLERZE, 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, 7);
    EXPECT_EQ(GRACZ[1].ZLOTO, 58);
}

TEST_F(BuildPanel, PAndPokInAnyCaseOpenTheListing) {
    MAPA[2].TOTEMY = 3;
    for (std::string_view typed : {"p", "P", "pok", "POK", "Pok"}) {
        SCOPED_TRACE(std::string("typed \"") + std::string(typed) + "\"");
        // The listing waits for Enter after its last line; the Enter typed then closes it.
        EXPECT_FALSE(run(2, {typed}));
        // The listing draws in a window starting at row 14, so its rows are counted from there.
        EXPECT_EQ(row(14 + 2), " totemy : 3");
        EXPECT_EQ(row(14 + 3), "    <enter>    --- powrót ---");
        // Its window stays in force: the next pass is drawn from row 14.
        EXPECT_FALSE(run(2, {typed, ""}));
        EXPECT_EQ(row(14), "               p a n e l    b u d o w y");
    }
}

// ---- NEX ----

struct NextCase {
    const char* name;
    std::vector<int> settled;  // player 1's settled regions
    int from;
    int shown;  // the region on the panel after "n"
};

class BuildPanelNext : public BuildPanel, public ::testing::WithParamInterface<NextCase> {};

TEST_P(BuildPanelNext, GoesToTheNextSettledRegionOfThePlayer) {
    const NextCase& c = GetParam();
    // Region 2 is unsettled here, so player 1's settled set is exactly the listed one, and region
    // 4 is settled but belongs to player 2.
    MAPA[2].OSADA = 0;
    for (int n = 1; n <= 6; ++n) MAPA[n].NRGRACZA = n == 4 ? 2 : 1;
    MAPA[4].OSADA = 1;  // another player's settled region is passed over
    for (int n : c.settled) MAPA[n].OSADA = 1;
    EXPECT_FALSE(run(static_cast<WORD>(c.from), {"n"}));
    EXPECT_EQ(row(kNameRow), "   region : Kraina " + std::to_string(c.shown));
}

// From 6 with {3, 6}, the search wraps past 6, skips the unsettled 1 and 2, and stops at 3. From 5
// with none settled, the panel stays on 5.
INSTANTIATE_TEST_SUITE_P(Cases, BuildPanelNext,
                         ::testing::Values(NextCase{"ToTheNext", {1, 5, 6}, 1, 5},
                                           NextCase{"WrapsFromTheLast", {3, 6}, 6, 3},
                                           NextCase{"WrapsPastTheWorldsEnd", {1, 3}, 5, 1},
                                           NextCase{"FromAnUnsettledRegion", {1, 5}, 2, 5},
                                           NextCase{"OnlyOneStays", {3}, 3, 3},
                                           NextCase{"NoneLeavesTheRegion", {}, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildPanel, NextInUpperCaseAndInFull) {
    MAPA[5].NRGRACZA = 1;
    MAPA[5].OSADA = 1;
    EXPECT_FALSE(run(2, {"N"}));
    EXPECT_EQ(row(kNameRow), "   region : Kraina 5");
    // From region 5, the next settled region of player 1 is 2, reached by wrapping past 6.
    EXPECT_FALSE(run(5, {"nex"}));
    EXPECT_EQ(row(kNameRow), "D  region : Dolina Wisły");
}

// ---- REN and REP ----

TEST_F(BuildPanel, RenameTakesAtMostTwentySixCharacters) {
    EXPECT_FALSE(run(2, {"ren"}));
    EXPECT_EQ(row(kPromptRow + 2), " Podaj nową nazwę dla regionu :");
    // Queuing only "ren" stops at the name prompt. The second run answers it, and the answer is
    // cut to 26 characters, ending at "Nadwiślańska".
    EXPECT_FALSE(run(2, {"ren", "Wielka Nizina Nadwiślańska Północna"_cp}));
    EXPECT_EQ(MAPA[2].NAZWAREGIONU.view(), "Wielka Nizina Nadwiślańska"_cp);
    EXPECT_EQ(row(kNameRow), "D  region : Wielka Nizina Nadwiślańska");
}

TEST_F(BuildPanel, RenameWithAnEmptyAnswerKeepsTheName) {
    EXPECT_FALSE(run(2, {"REN", ""}));
    EXPECT_EQ(MAPA[2].NAZWAREGIONU.view(), "Dolina Wisły"_cp);
}

TEST_F(BuildPanel, ControlCharactersNeverReachANameOrAMapCharacter) {
    // Keys are queued one by one so that bytes 1, 9 and 7 can be typed inside the answers; none of
    // them may reach the stored name or map character.
    setWindow(1, 1, 80, 34);
    con.pushLine("ren");
    con.pushKeys("Ab");
    con.pushKey(1);
    con.pushKey(9);
    con.pushKeys("c\r");
    con.pushLine("rep");
    con.pushKey(7);
    con.pushKeys("x\r");
    // No closing command is queued, so the panel ends by running out of script after both answers
    // are stored.
    EXPECT_THROW(BUDUJ(2), ScriptExhausted);
    EXPECT_EQ(MAPA[2].NAZWAREGIONU.view(), "Abc");
    EXPECT_EQ(MAPA[2].CONAPOLU, 'x');
}

TEST_F(BuildPanel, RemarkTakesTheFirstCharacterOfTheAnswer) {
    EXPECT_FALSE(run(2, {"rep"}));
    EXPECT_EQ(row(kPromptRow + 2), " Podaj nowe oznaczenie regionu na mapie (1 znak) :");
    // Only the first character of "*x" is taken; a blank answer sets a blank map character, and an
    // empty answer after that leaves it blank.
    EXPECT_FALSE(run(2, {"rep", "*x"}));
    EXPECT_EQ(MAPA[2].CONAPOLU, '*');
    EXPECT_EQ(row(kNameRow), "*  region : Dolina Wisły");
    EXPECT_FALSE(run(2, {"REP", " "}));
    EXPECT_EQ(MAPA[2].CONAPOLU, ' ');
    EXPECT_FALSE(run(2, {"REP", ""}));
    EXPECT_EQ(MAPA[2].CONAPOLU, ' ');
}

// ---- HEL, and the window the next pass is drawn in ----

TEST_F(BuildPanel, AfterTheHelpThePanelIsDrawnInTheWindowItLeft) {
    // The q is taken by the help, not by the panel, since the run still stops at a prompt
    // afterwards.
    EXPECT_FALSE(run(2, {"h", "q"}));
    // The help's inner window starts at column 2, row 2; its frame stays grey.
    EXPECT_EQ(screenText(17, 2, 24), "p a n e l    b u d o w y");
    EXPECT_EQ(backgroundAt(1, 2), 7);
    EXPECT_EQ(backgroundAt(2, 2), 1);
    // The prompt appears one row lower and one column to the right, because the help left a window
    // whose origin is 2,2.
    EXPECT_EQ(screenText(2, kPromptRow + 1, 78), kPrompt);
}

// ---- A computer player ----

TEST_F(BuildPanel, ComputerDrawsNothingAndReadsNothing) {
    // With CCK at 2 the panel must neither draw nor read: the dots stay on screen, the run ends
    // with no lines, and the happiness keeps its -5.
    GRACZ[1].CCK = 2;
    fillScreen('.', 3);
    const double happiness = MAPA[2].SZCZESCIE = -5;
    EXPECT_TRUE(run(2, {}));
    EXPECT_EQ(row(1), std::string(80, '.'));
    EXPECT_EQ(row(34), std::string(80, '.'));
    EXPECT_EQ(MAPA[2].SZCZESCIE, happiness);
}

}  // namespace
