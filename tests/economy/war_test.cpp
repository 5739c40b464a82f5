/*
 * Runs the war routine WOJNA through whole battles on a small three-nation map. Each test checks
 * what the battle leaves behind: the text in the menu panel, the colours and the map cell, the
 * draws and their bounds, the tones and waits, the chronicle lines, and the owners, people, armies
 * and capitals. The War fixture rebuilds the same start before each battle. Its war helper queues
 * a human's answer and both rolls, then opens the menu panel as the window before calling WOJNA.
 * Tests that loop over cases call SetUp again themselves, because every battle changes global game
 * state. CursorWatch extends the scripted console to record the cursor at each tone and wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"
#include "tests/world/random_script.h"

namespace {

// Mark given to region 9 in AComputerPassesOverBlankRegionsOnlyInItsTries; a computer counts a
// region with this mark as marked, not blank.
constexpr CHAR kShaded = static_cast<CHAR>(177);

// Start of every test: three nations, a world of 200 regions, and Ala (player 1) on turn. Ala
// holds only her capital, region 1. Bolek holds his capital 5 and region 81. Celina holds nothing.
// Both armies stand at 10.
class War : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 3;
        GRANICASWIATA = 200;
        // The year text that opens every chronicle line, as in "rok 12 Ala podbił pole gracza
        // Bolek".
        ROKSTR = "12"_cp;
        I = 1;
        GRACZ[1].IMIE = "Ala"_cp;
        GRACZ[2].IMIE = "Bolek"_cp;
        GRACZ[3].IMIE = "Celina"_cp;
        // Ala holds her capital 1; Bolek his capital 5 and the settled region 81.
        capital(1, 1, 1400);
        capital(2, 5, 1000);
        region(81, 2, '+', 400);
        MAPA[81].NAZWAREGIONU = "Dolina"_cp;
        MAPA[81].OBRONNOSC = 7.0;  // 2 points for the defender
        // capital() set Bolek's area and people to those of region 5 alone, so his totals are
        // raised here to cover region 81 as well: 1000 + 400.
        GRACZ[2].OBSZAR = 2;
        GRACZ[2].LUDNOSC = 1400;
        GRACZ[1].WOJSKO = 10;
        GRACZ[2].WOJSKO = 10;
    }
    // Global game state outlives the fixture, so it is reset for whatever test runs next.
    void TearDown() override { resetGameState(); }

    // Sets only owner, map mark, settlement flag and people. Other fields keep what resetGameState
    // or an earlier assignment left, and the nation's totals are not touched.
    static void region(WORD n, BYTE owner, CHAR mark, INT64 people, BYTE settled = 1) {
        MAPA[n].NRGRACZA = owner;
        MAPA[n].CONAPOLU = mark;
        MAPA[n].OSADA = settled;
        MAPA[n].LUDNOSCREGIONU = people;
    }
    // Also overwrites the player's area with 1 and his people with the capital's, so a caller
    // giving him more regions must set OBSZAR and LUDNOSC after this.
    static void capital(BYTE player, WORD n, INT64 people) {
        region(n, player, '*', people);
        GRACZ[player].STOLICA = n;
        GRACZ[player].OBSZAR = 1;
        GRACZ[player].LUDNOSC = people;
    }

    // The turn loop calls the war with its menu panel in force. The rolls: the defender's first.
    void war(std::uint32_t defenderRoll, std::uint32_t attackerRoll, const char* answer = "2") {
        // Only a human (CCK 0) is asked whom to attack, and "2" names Bolek. A computer attacker
        // picks its target by draws, which those tests queue themselves before calling war.
        if (GRACZ[I].CCK == 0) console.pushLine(answer);
        // The queued values come back from the two below64 draws in order, whatever bound WOJNA
        // asks for, so each test sets the rolls exactly.
        DrawScript().below64(defenderRoll).below64(attackerRoll).queue();
        // The battle is drawn in rows 35 to 50. Clearing first removes what an earlier battle in
        // the same test wrote there.
        setWindow(1, 35, 80, 50);
        clearWindow();
        WOJNA();
    }
    std::vector<std::string> report() const {
        std::vector<std::string> lines;
        for (int k = 1; k <= COSIESTALOLINIA; ++k) lines.push_back(cp852::toUtf8(COSIESTALO[k].view()));
        return lines;
    }

    // Feeds the typed lines to WOJNA and keeps the screen, tones and waits it produces.
    ScriptedConsole console;
};

TEST_F(War, EqualNationsTheAttackerBeatsTenPointsAndTheDefensiveness) {
    // From here each draw's kind and bound are logged, so the bounds WOJNA asks for are checked
    // apart from the values queued.
    startDrawLog();
    war(0, 13);  // 13 against 10 + 2
    // Both bounds are 15 because both war levels are 0 at the start;
    // RollsAreDrawnBelowTheWarLevelsKeptToAValidBound shows how the level moves the bound.
    const std::vector<DrawRecord> rolls = {{DrawRecord::Below64, 15}, {DrawRecord::Below64, 15}};
    EXPECT_EQ(takeDrawLog(), rolls);
    // Both queued values were used, so no later draw can receive a leftover roll.
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);

    EXPECT_EQ(console.row(35), "------------------------------------");
    EXPECT_EQ(console.row(36), " Którego gracza chcesz zaatakować ?");
    EXPECT_EQ(console.row(37), "  1    2    3");
    // The typed answer is echoed right after the cancel hint, hence "anuluj2".
    EXPECT_EQ(console.row(38), "  1,7 :  anuluj2");
    EXPECT_EQ(console.row(39), "");
    EXPECT_EQ(console.row(40), " Gracz : Ala atakuje gracza : Bolek");
    EXPECT_EQ(console.row(41), " 13   12");  // written over " cel : 81", which leaves nothing behind
    EXPECT_EQ(console.row(42), "  obronność regionu : 7.000");
    EXPECT_EQ(console.row(43), " Atakujący Ala wygrywa !!!");
    // Column 31 is where Bolek's name starts on row 40. On row 37 the numbers 1, 2 and 3 are each
    // in their own player's colour.
    EXPECT_EQ(foregroundAt(31, 40), 2);  // the defender's name in his colour
    EXPECT_EQ(foregroundAt(3, 37), 1);
    EXPECT_EQ(foregroundAt(8, 37), 2);
    EXPECT_EQ(foregroundAt(13, 37), 3);

    EXPECT_EQ(report(), std::vector<std::string>{"rok 12 Ala podbił pole gracza Bolek"});
    // After the win, region 81 and one unit of area pass to Ala, her army falls from 10 to 5, and
    // her war level becomes 0.15.
    EXPECT_EQ(MAPA[81].NRGRACZA, 1);
    EXPECT_EQ(GRACZ[1].OBSZAR, 2u);
    EXPECT_EQ(GRACZ[2].OBSZAR, 1u);
    EXPECT_EQ(GRACZ[1].WOJSKO, 5.0);
    EXPECT_DOUBLE_EQ(GRACZ[1].MINISTERWOJNY, 0.15);
    // 400 people: a quarter to Ala, three quarters flee to Bolek's capital.
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1500);
    EXPECT_EQ(GRACZ[2].LUDNOSC, 1300);
    EXPECT_EQ(MAPA[81].LUDNOSCREGIONU, 100);
    EXPECT_EQ(MAPA[5].LUDNOSCREGIONU, 1300);
    // Region 81 is the first cell of the map's second row, now in Ala's colour.
    EXPECT_EQ(screen().at(1, 2).ch, '+');
    EXPECT_EQ(backgroundAt(1, 2), 1);
    EXPECT_EQ(foregroundAt(1, 2), 7);
    // The menu panel is the window again when the war ends.
    EXPECT_EQ(screen().winX1(), 1);
    EXPECT_EQ(screen().winY1(), 35);
    EXPECT_EQ(screen().winX2(), 80);
    EXPECT_EQ(screen().winY2(), 50);
}

// Ala's army of 4 loses the army comparison as well. Totals of 12 and 12 are equal, and an equal
// total keeps the region with the defender.
TEST_F(War, ATieGoesToTheDefender) {
    GRACZ[1].WOJSKO = 4;
    war(0, 12);
    EXPECT_EQ(console.row(41), " 12   12");
    EXPECT_EQ(console.row(43), " Gracz Bolek obronił swoje terytorium !");
    EXPECT_EQ(report(), std::vector<std::string>{"rok 12 gracz Bolek obronił terytorium zaatakowane przez Ala"});
    EXPECT_EQ(MAPA[81].NRGRACZA, 2);
    // The losing attacker's army falls from 4 to 1.
    EXPECT_EQ(GRACZ[1].WOJSKO, 1.0);
    EXPECT_DOUBLE_EQ(GRACZ[2].MINISTERWOJNY, 0.1);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1400);  // she holds a region: no losses
    EXPECT_EQ(GRACZ[2].OBSZAR, 2u);
}

// Defensiveness 0 and both rolls 0 leave only the comparison points on row 41. By default Bolek
// takes all 10. Each case puts Ala strictly ahead in one comparison, moving that comparison's
// points to her. War level and army are worth 2 each; NAPEDPPIW, the four ministers and people are
// worth 1 each.
TEST_F(War, EachComparisonWonStrictlyGivesTheAttackerItsPoints) {
    struct Case {
        void (*lead)();
        int attack;
    } const cases[] = {
        {[] { GRACZ[1].NAPEDPPIW = 1; }, 1},
        {[] { GRACZ[1].MINISTERWOJNY = 0.5; }, 2},  // bound round(15.2) = 15
        {[] { GRACZ[1].WOJSKO = 10.5; }, 2},
        {[] { GRACZ[1].MINISTERRELIGI = 1; }, 1},
        {[] { GRACZ[1].MINISTERKULTURY = 1; }, 1},
        {[] { GRACZ[1].MINISTERFILOZOFI = 1; }, 1},
        {[] { GRACZ[1].MINISTERGOSPODARKI = 1; }, 1},
        {[] { GRACZ[1].LUDNOSC = 1401; }, 1},
        {[] { GRACZ[2].LUDNOSC = 0; GRACZ[1].NAPEDPPIW = -1; }, 1},  // only population: attacker leads
    };
    for (const Case& c : cases) {
        // Called again for each case, since the previous battle changed armies, war levels and
        // owners.
        SetUp();
        MAPA[81].OBRONNOSC = 0;
        c.lead();
        war(0, 0);
        EXPECT_EQ(console.row(41), " " + std::to_string(c.attack) + "   " + std::to_string(10 - c.attack));
    }
}

// The points are the defensiveness divided by 3.5, rounded half to even. So 8.75 gives 2.5, which
// rounds to 2, and 12.25 gives 3.5, which rounds to 4.
TEST_F(War, DefensivenessRoundsHalvesToEven) {
    struct Case {
        double defensiveness;
        int points;
    } const cases[] = {{8.75, 2}, {12.25, 4}, {5.25, 2}, {5.26, 2}, {1.74, 0}, {1.76, 1}};
    for (const Case& c : cases) {
        SetUp();
        MAPA[81].OBRONNOSC = c.defensiveness;  // 2.5, 3.5, 1.5, 1.50.., 0.49.., 0.50..
        war(0, 0);
        EXPECT_EQ(console.row(41), " 0   " + std::to_string(10 + c.points)) << c.defensiveness;
    }
}

// With KODZYCIA 1 the defender's total is his roll alone, 14, and he loses to Ala's 20.
TEST_F(War, ADiedOutNationDefendsWithItsRollAlone) {
    GRACZ[2].KODZYCIA = 1;
    MAPA[81].OBRONNOSC = 35;
    war(14, 0);
    EXPECT_EQ(console.row(41), " 20   14");
    EXPECT_EQ(MAPA[81].NRGRACZA, 1);
    // With KODZYCIA 2 Bolek defends in full: roll 0, 10 points, and 10 for defensiveness 35 (35 /
    // 3.5), giving 20.
    SetUp();
    GRACZ[2].KODZYCIA = 2;  // a nation wiped out by war gets no such treatment
    MAPA[81].OBRONNOSC = 35;
    war(0, 14);
    EXPECT_EQ(console.row(41), " 14   20");
}

// Each bound is 15 + 0.4 × that player's war level, rounded half to even and then kept between 1
// and 65535. For example, level 50 gives 15 + 20 = 35.
TEST_F(War, RollsAreDrawnBelowTheWarLevelsKeptToAValidBound) {
    struct Case {
        double defender, attacker;
        std::int64_t defenderBound, attackerBound;
    } const cases[] = {
        {25, 50, 25, 35},
        {1.25, 3.75, 16, 16},       // 15.5 and 16.5: halves to even
        {-100, 200000, 1, 65535},   // -25 and 80015
    };
    for (const Case& c : cases) {
        SetUp();
        GRACZ[2].MINISTERWOJNY = c.defender;
        GRACZ[1].MINISTERWOJNY = c.attacker;
        startDrawLog();
        war(0, 0);
        const std::vector<DrawRecord> rolls = {{DrawRecord::Below64, c.defenderBound},
                                               {DrawRecord::Below64, c.attackerBound}};
        EXPECT_EQ(takeDrawLog(), rolls);
    }
}

// The old capital keeps a quarter of its 1000 people, and those 250 go to Ala with it. Half, 500,
// move to region 30, Bolek's lowest-numbered settled region, which ends with 550. Region 40 is
// passed over. Bolek's 1110 fall by 500 to 610.
TEST_F(War, ACapturedCapitalSendsHalfItsPeopleToTheLowestSettledRegion) {
    // Bolek's capital is now 81 with 1000 people; he also holds 10 (unsettled) and 30, 40.
    capital(2, 81, 1000);
    MAPA[5] = DANEPOLA{};
    region(10, 2, 'd', 0, 0);
    region(30, 2, '+', 50);
    region(40, 2, '+', 60);
    MAPA[30].NAZWAREGIONU = "Zielony Gaj"_cp;
    GRACZ[2].OBSZAR = 4;
    GRACZ[2].LUDNOSC = 1110;
    GRACZ[2].CCK = 2;
    // Three free building places before the war; the granary takes one, leaving the 2 checked
    // below.
    MAPA[30].OBSZARBUDOWY = 3;
    war(0, 14);
    EXPECT_EQ(MAPA[30].LUDNOSCREGIONU, 550);
    EXPECT_EQ(GRACZ[2].LUDNOSC, 610);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1650);
    EXPECT_EQ(MAPA[81].LUDNOSCREGIONU, 250);
    EXPECT_EQ(GRACZ[2].STOLICA, 30);
    EXPECT_EQ(MAPA[30].CONAPOLU, '*');
    EXPECT_EQ(MAPA[30].SPICHLERZE, 1);  // a computer's new capital gets a granary
    EXPECT_EQ(MAPA[30].OBSZARBUDOWY, 2);
    EXPECT_EQ(report(), (std::vector<std::string>{"rok 12 Ala podbił pole gracza Bolek",
                                                  "rok 12 Bolek ustanowiono nową stolicę : Zielony Gaj"}));
    EXPECT_EQ(screen().at(1, 2).ch, '*');  // the old capital's mark stays
    EXPECT_EQ(backgroundAt(1, 2), 1);
}

TEST_F(War, ACapturedCapitalWithoutSettledRegionsSettlesTheLowestOther) {
    capital(2, 81, 1000);
    MAPA[5] = DANEPOLA{};
    region(20, 2, 'w', 0, 0);
    region(10, 2, 'd', 7, 0);
    GRACZ[2].OBSZAR = 3;
    war(0, 14);
    // Neither remaining region is settled, so the lowest-numbered one, 10, is settled and made the
    // capital, while 20 stays unsettled.
    EXPECT_EQ(MAPA[10].OSADA, 1);
    EXPECT_EQ(MAPA[10].LUDNOSCREGIONU, 607);
    EXPECT_EQ(MAPA[20].OSADA, 0);
    EXPECT_EQ(GRACZ[2].LUDNOSC, 600);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1600);
    EXPECT_EQ(MAPA[81].LUDNOSCREGIONU, 200);
    EXPECT_EQ(GRACZ[2].STOLICA, 10);
    EXPECT_EQ(MAPA[10].CONAPOLU, '*');
    EXPECT_EQ(MAPA[10].SPICHLERZE, 0);  // a human's new capital gets none
}

TEST_F(War, TheNewCapitalTakesHalfTheCapturedPeopleAndOnlyAComputersGetsAGranary) {
    // Bolek loses his capital 81 of 1000 people; his lowest settled region, with 50 people and free
    // building land, becomes the new one and takes half of them. Region 1 (Ala's first capital,
    // taken by Bolek in a long game) is as good a refuge as any other.
    struct Case {
        const char* who;
        BYTE level;
        WORD refuge;
        WORD granaries, land;
    } const cases[] = {
        {"a human", 0, 30, 0, 3},
        {"a computer", 2, 30, 1, 2},
        {"a computer whose lowest settled region is region 1", 2, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        SetUp();
        // For the last case Ala's capital is moved to region 2 and region 1 is emptied, so region
        // 1 can be Bolek's refuge below.
        if (c.refuge == 1) {
            capital(1, 2, 1400);
            MAPA[1] = DANEPOLA{};
        }
        capital(2, 81, 1000);
        MAPA[5] = DANEPOLA{};
        region(c.refuge, 2, '+', 50);
        region(40, 2, '+', 60);  // a higher settled region gets nothing
        MAPA[c.refuge].OBSZARBUDOWY = 3;
        GRACZ[2].OBSZAR = 3;
        GRACZ[2].LUDNOSC = 1110;
        GRACZ[2].CCK = c.level;
        war(0, 14);
        EXPECT_EQ(GRACZ[2].STOLICA, c.refuge);
        EXPECT_EQ(MAPA[c.refuge].CONAPOLU, '*');
        EXPECT_EQ(MAPA[c.refuge].LUDNOSCREGIONU, 550);
        EXPECT_EQ(MAPA[40].LUDNOSCREGIONU, 60);
        EXPECT_EQ(MAPA[81].LUDNOSCREGIONU, 250);
        EXPECT_EQ(GRACZ[2].LUDNOSC, 610);
        EXPECT_EQ(GRACZ[1].LUDNOSC, 1650);
        EXPECT_EQ(MAPA[c.refuge].SPICHLERZE, c.granaries);
        EXPECT_EQ(MAPA[c.refuge].OBSZARBUDOWY, c.land);
    }
}

TEST_F(War, TakingTheLastRegionLeavesNoCapitalAndWipesOutASmallNation) {
    // The defender keeps his people less half the capital's: wiped out below 10.
    struct Case {
        INT64 people;
        BYTE fate;
        INT64 left, taken, stayed;
    } const cases[] = {
        {8, 2, 0, 2, 2},
        {19, 2, 0, 5, 5},    // 19 - round(9.5) = 9; a quarter: round(4.75)
        {20, 0, 10, 5, 5},   // exactly 10 live on
    };
    for (const Case& c : cases) {
        SetUp();
        // Emptying region 5 leaves region 81 as Bolek's capital and only region, so losing it
        // leaves him with none.
        capital(2, 81, c.people);
        MAPA[5] = DANEPOLA{};
        war(0, 14);
        EXPECT_EQ(GRACZ[2].OBSZAR, 0u) << c.people;
        EXPECT_EQ(GRACZ[2].STOLICA, 0) << c.people;
        EXPECT_EQ(GRACZ[2].KODZYCIA, c.fate) << c.people;
        EXPECT_EQ(GRACZ[2].LUDNOSC, c.left) << c.people;
        EXPECT_EQ(GRACZ[1].LUDNOSC, 1400 + c.taken) << c.people;
        EXPECT_EQ(MAPA[81].LUDNOSCREGIONU, c.stayed) << c.people;
        std::vector<std::string> lines = {"rok 12 Ala podbił pole gracza Bolek"};
        // The wipe-out line follows the conquest line, and it appears only for a nation whose
        // KODZYCIA became 2.
        if (c.fate == 2) lines.push_back("rok 12 Naród gracza Bolek został wybity...");
        EXPECT_EQ(report(), lines) << c.people;
    }
}

// Bolek is already wiped out, with no people and no capital. The conquest is still logged, but no
// second wipe-out line follows.
TEST_F(War, ANationAlreadyWipedOutIsNotWipedOutAgain) {
    GRACZ[2].KODZYCIA = 2;
    GRACZ[2].LUDNOSC = 0;
    GRACZ[2].STOLICA = 0;
    MAPA[5].LUDNOSCREGIONU = 0;
    MAPA[81].LUDNOSCREGIONU = 0;
    war(0, 14);
    EXPECT_EQ(MAPA[81].NRGRACZA, 1);
    EXPECT_EQ(report(), std::vector<std::string>{"rok 12 Ala podbił pole gracza Bolek"});
}

TEST_F(War, ADefenderWithoutCapitalLosesTheLeavingPeopleToo) {
    GRACZ[2].STOLICA = 0;
    // Region 5 gets a plain mark to go with Bolek having no capital.
    MAPA[5].CONAPOLU = '+';
    war(0, 14);
    // 400 people: 100 to Ala with the region, 300 with nowhere to go.
    EXPECT_EQ(GRACZ[2].LUDNOSC, 1000);
    EXPECT_EQ(MAPA[5].LUDNOSCREGIONU, 1000);
    EXPECT_EQ(MAPA[81].LUDNOSCREGIONU, 100);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1500);
    GRACZ[2].LUDNOSC = 50;  // never below 0
    // Region 5 now holds 1000 people and has no defensiveness. Bolek loses them all against a
    // total of only 50, so his total stops at 0.
    MAPA[5].NRGRACZA = 2;
    MAPA[5].OBRONNOSC = 0;
    war(0, 14);
    EXPECT_EQ(GRACZ[2].LUDNOSC, 0);
}

TEST_F(War, AnAttackerWithoutCapitalMakesItsFirstConquestTheCapitalCountingItsPeopleOnce) {
    // Ala has lost everything but 100 people.
    MAPA[1] = DANEPOLA{};
    GRACZ[1].STOLICA = 0;
    GRACZ[1].OBSZAR = 0;
    GRACZ[1].LUDNOSC = 100;
    war(0, 14);
    EXPECT_EQ(GRACZ[1].STOLICA, 81);
    EXPECT_EQ(MAPA[81].CONAPOLU, '*');
    EXPECT_EQ(GRACZ[1].LUDNOSC, 200);  // 100 of her own and the region's 100 who stayed
    EXPECT_EQ(MAPA[81].LUDNOSCREGIONU, 200);
    EXPECT_EQ(MAPA[81].SPICHLERZE, 0);  // a human gets no granary
    EXPECT_EQ(report(), (std::vector<std::string>{"rok 12 Ala podbił pole gracza Bolek",
                                                  "rok 12 Ala ustanowiono nową stolicę : Dolina"}));
    EXPECT_EQ(screen().at(1, 2).ch, '*');
}

TEST_F(War, AFirstCapitalInAnUnsettledRegionTakesTheWholeNation) {
    MAPA[1] = DANEPOLA{};
    GRACZ[1].STOLICA = 0;
    GRACZ[1].OBSZAR = 0;
    GRACZ[1].LUDNOSC = 100;
    GRACZ[1].CCK = 1;
    region(150, 2, 'w', 0, 0);
    MAPA[150].OBSZARBUDOWY = 4;
    GRACZ[2].OBSZAR = 3;
    DrawScript().below(3, 1).queue();  // Bolek; region 150 is his highest marked one
    war(0, 14);
    // An unsettled region yields no people. Bolek keeps his 1400, and Ala's 100 settle region 150
    // as her capital and are counted there once.
    EXPECT_EQ(MAPA[150].OSADA, 1);
    EXPECT_EQ(MAPA[150].LUDNOSCREGIONU, 100);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 100);
    EXPECT_EQ(GRACZ[2].LUDNOSC, 1400);
    EXPECT_EQ(MAPA[150].SPICHLERZE, 1);
    EXPECT_EQ(MAPA[150].OBSZARBUDOWY, 3);
}

TEST_F(War, NoGranaryGiftForACapitalWithTheLastGranaryPlace) {
    MAPA[1] = DANEPOLA{};
    GRACZ[1].STOLICA = 0;
    GRACZ[1].OBSZAR = 0;
    GRACZ[1].CCK = 1;
    // Free building land is there, so only the granary count stops the gift.
    MAPA[81].OBSZARBUDOWY = 4;
    MAPA[81].SPICHLERZE = 65535;
    DrawScript().below(3, 1).queue();
    war(0, 14);
    EXPECT_EQ(GRACZ[1].STOLICA, 81);
    // The granary count is already at 65535, so none is added and no building place is used.
    EXPECT_EQ(MAPA[81].SPICHLERZE, 65535);
    EXPECT_EQ(MAPA[81].OBSZARBUDOWY, 4);
}

// A losing attacker with no region keeps four fifths of her people, rounded. Her army is set back
// to 10 before each battle because losing lowers it. The chronicle is emptied before the last
// battle, so only its two lines are compared, with the wipe-out written before the defence.
TEST_F(War, AnAttackerWithoutRegionsWhoLosesKeepsFourFifthsAndIsWipedOutBelow15) {
    MAPA[1] = DANEPOLA{};
    GRACZ[1].STOLICA = 0;
    GRACZ[1].OBSZAR = 0;
    GRACZ[1].LUDNOSC = 100;
    war(14, 0);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 80);
    EXPECT_EQ(GRACZ[1].KODZYCIA, 0);
    GRACZ[1].LUDNOSC = 19;  // 19 - round(3.8) = 15 live on
    GRACZ[1].WOJSKO = 10;
    war(14, 0);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 15);
    EXPECT_EQ(GRACZ[1].KODZYCIA, 0);
    GRACZ[1].LUDNOSC = 18;  // 18 - round(3.6) = 14
    GRACZ[1].WOJSKO = 10;
    COSIESTALOLINIA = 0;
    war(14, 0);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 0);
    EXPECT_EQ(GRACZ[1].KODZYCIA, 2);
    EXPECT_EQ(report(), (std::vector<std::string>{"rok 12 Dzielny naród gracza Ala został wybity...",
                                                  "rok 12 gracz Bolek obronił terytorium zaatakowane przez Ala"}));
}

// Each case types three answers that are refused (not a number, 0 and 8) and then one that
// cancels: 7, Ala's own 1, or Celina's 3. A cancelled war draws nothing, sounds nothing, waits for
// nothing and changes nothing.
TEST_F(War, AHumanIsAskedUntilANumberFrom1To7AndCancelsWith7OrHisOwn) {
    for (const char* cancel : {"7", "1", "3"}) {  // 3: Celina holds no region
        SetUp();
        console.pushLine("abc");
        console.pushLine("0");
        console.pushLine("8");
        console.pushLine(cancel);
        setWindow(1, 35, 80, 50);
        startDrawLog();
        WOJNA();
        EXPECT_EQ(console.pendingKeys(), 0u);
        EXPECT_TRUE(takeDrawLog().empty());
        EXPECT_TRUE(console.tones().empty());
        EXPECT_EQ(console.totalDelayMs(), 0u);
        EXPECT_EQ(console.row(36), " Którego gracza chcesz zaatakować ?");
        EXPECT_EQ(console.row(38), std::string("  1,7 :  anuluj") + cancel);
        EXPECT_EQ(console.row(39), "");
        EXPECT_EQ(MAPA[81].NRGRACZA, 2);
        EXPECT_EQ(GRACZ[1].WOJSKO, 10.0);
        EXPECT_EQ(COSIESTALOLINIA, 0);
    }
}

// A computer attacker is not asked, so the banner fills rows 35 and 36. The draw below 3 picks
// Bolek. Row 41 shows Ala's roll 0 against Bolek's 14 + 10 + 2.
TEST_F(War, TheHeadAndTheSoundsOfABattle) {
    GRACZ[1].CCK = 2;
    DZWIEK = 1;
    DrawScript().below(3, 1).queue();
    war(14, 0);
    EXPECT_EQ(console.row(35), "! ! ! ! ! # ! # ! # ! # ! # ! # ! ! ! ! ! # ! ! ! ! !");
    EXPECT_EQ(foregroundAt(1, 35), 8);
    EXPECT_EQ(console.row(36), "            W   O   J   N   A");
    EXPECT_EQ(foregroundAt(13, 36), 0);
    EXPECT_EQ(console.row(37), "");
    EXPECT_EQ(console.row(38), " Gracz : Ala atakuje gracza : Bolek");
    EXPECT_EQ(console.row(39), " cel : 81");
    EXPECT_EQ(console.row(41), " 0   26");
    // Each event gives a time in milliseconds and a pitch, or a switch-off with pitch 0: four
    // notes starting at 0, 130, 285 and 390 ms, silence at 500 ms, and another switch-off at 1042
    // ms.
    const std::vector<ToneEvent> tones = {{0, 75, true}, {130, 100, true}, {285, 50, true}, {390, 75, true},
                                          {500, 0, false}, {1042, 0, false}};
    EXPECT_EQ(console.tones(), tones);
    // The 632 ms of waits during the sound (130 + 155 + 105 + 110 + 132), then 150 + 260 + 400
    // after the totals.
    EXPECT_EQ(console.totalDelayMs(), 1442u);
    DZWIEK = 0;
    console.clearTones();
    GRACZ[1].WOJSKO = 10;
    // Without sound, a single 555 ms wait stands where the notes were, followed by the same 810
    // ms. WOJNA is called directly here, so the window is set by hand.
    DrawScript().below(3, 1).below64(14).below64(0).queue();
    const std::uint64_t before = console.totalDelayMs();
    setWindow(1, 35, 80, 50);
    WOJNA();
    EXPECT_EQ(console.totalDelayMs() - before, 555u + 810u);
}

TEST_F(War, TheTargetLineTotalsAndOutcomeAreWrittenInLightGrey) {
    // A computer attacker: no question, so the lines stand from row 38. Every character written
    // after the banner is in colour 7 but the defender's name on the target line, in his colour 2;
    // the outcome names either player in colour 7.
    struct Case {
        std::uint32_t defenderRoll, attackerRoll;
        const char* outcome;
    };
    const Case cases[] = {
        {14, 0, " Gracz Bolek obronił swoje terytorium !"},
        {0, 13, " Atakujący Ala wygrywa !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        GRACZ[1].CCK = 2;
        GRACZ[1].WOJSKO = 10;
        GRACZ[2].MINISTERWOJNY = 0;  // as the first battle found it
        DrawScript().below(3, 1).queue();
        war(c.defenderRoll, c.attackerRoll);
        struct Line {
            int row;
            std::string text;
        };
        const Line lines[] = {
            {38, " Gracz : Ala atakuje gracza : Bolek"},
            {39, " cel : 81"},
            {41, " " + std::to_string(c.attackerRoll) + "   " + std::to_string(12 + c.defenderRoll)},
            {42, "  obronność regionu : 7.000"},
            {43, c.outcome},
        };
        for (const Line& l : lines) {
            EXPECT_EQ(console.row(l.row), l.text);
            // One digit per character written, its text colour.
            const int length = static_cast<int>(cp852::fromUtf8(l.text).size());
            std::string want, seen;
            for (int x = 1; x <= length; ++x) {
                // On row 38, column 31 onward is Bolek's name, in his colour 2.
                want += l.row == 38 && x >= 31 ? '2' : '7';
                seen += static_cast<char>('0' + foregroundAt(x, l.row));
            }
            EXPECT_EQ(seen, want) << "row " << l.row;
        }
    }
}

// Where the cursor stands, and how it looks, at every tone and wait of a battle.
class CursorWatch : public ScriptedConsole {
public:
    // One record per tone or wait: the cursor's shape and absolute position at that moment.
    struct Seen {
        unsigned what;  // the tone's pitch or the wait's length
        CursorShape shape;
        int x, y;
        bool operator==(const Seen&) const = default;
    };
    // Records before passing the call on, so the cursor is seen as it stands when the note starts.
    void toneOn(unsigned hertz) override {
        note(hertz);
        ScriptedConsole::toneOn(hertz);
    }
    void delay(unsigned ms) override {
        note(ms);
        ScriptedConsole::delay(ms);
    }
    std::vector<Seen> seen;

private:
    // Absolute coordinates, so the map cell above the window and the panel rows compare on the
    // same scale.
    void note(unsigned what) {
        seen.push_back({what, screen().cursorShape(), screen().absoluteCursorX(), screen().absoluteCursorY()});
    }
};

TEST_F(War, TheBlockCursorMarksTheTargetDuringTheSounds) {
    using S = CursorWatch::Seen;
    constexpr CursorShape kBlock = CursorShape::Block, kHidden = CursorShape::Hidden;
    GRACZ[1].CCK = 2;
    // With sound, the nine entries alternate pitch and wait (75/130, 100/155, 50/105, 75/110, then
    // 132), all with the block cursor on region 81's cell (1, 2). Without sound there is one 555
    // ms wait there. Both end with three waits, the cursor hidden on row 44.
    for (BYTE sound : {1, 0}) {
        SCOPED_TRACE(int(sound));
        DZWIEK = sound;
        GRACZ[1].WOJSKO = 10;
        CursorWatch watch;
        DrawScript().below(3, 1).below64(14).below64(0).queue();
        setWindow(1, 35, 80, 50);
        clearWindow();
        WOJNA();
        // Region 81: column 1 of the map's second row. After the totals the cursor is hidden.
        const std::vector<S> expected =
            sound == 1 ? std::vector<S>{{75, kBlock, 1, 2},  {130, kBlock, 1, 2}, {100, kBlock, 1, 2},
                                        {155, kBlock, 1, 2}, {50, kBlock, 1, 2},  {105, kBlock, 1, 2},
                                        {75, kBlock, 1, 2},  {110, kBlock, 1, 2}, {132, kBlock, 1, 2},
                                        {150, kHidden, 1, 44}, {260, kHidden, 1, 44}, {400, kHidden, 1, 44}}
                       : std::vector<S>{{555, kBlock, 1, 2}, {150, kHidden, 1, 44}, {260, kHidden, 1, 44},
                                        {400, kHidden, 1, 44}};
        EXPECT_EQ(watch.seen, expected);
    }
    DZWIEK = 0;
}

TEST_F(War, AComputerPassesOverBlankRegionsOnlyInItsTries) {
    GRACZ[1].CCK = 1;  // three tries
    MAPA[5] = DANEPOLA{};
    MAPA[81] = DANEPOLA{};
    region(5, 2, ' ', 10);
    region(9, 2, kShaded, 10);  // a mark the construction panel lets a human give a region
    region(12, 3, '+', 10);
    region(150, 3, ' ', 10);
    struct Case {
        const char* what;
        std::vector<std::uint32_t> players;  // the draws below 3: 0 herself, 1 Bolek, 2 Celina
        BYTE level;
        CHAR mark9;
        const char* target;
    } const cases[] = {
        {"Celina's blank 150 is passed over", {0, 2}, 1, kShaded, " cel : 12"},
        {"Bolek's shaded 9 is a marked region", {0, 1}, 1, kShaded, " cel : 9"},
        {"three tries at blank regions: the highest of any mark", {1, 1, 1}, 1, ' ', " cel : 9"},
        {"six tries for level 4", {1, 1, 1, 1, 1, 1}, 4, ' ', " cel : 9"},
    };
    // Level 1 gives three tries and level 4 gives six. A try spent on Ala herself, or on a player
    // whose regions are all blank, draws again. A marked region is preferred over a blank one, and
    // only when the tries run out is a blank region taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GRACZ[1].CCK = c.level;
        GRACZ[1].WOJSKO = 10;
        MAPA[9].CONAPOLU = c.mark9;
        MAPA[9].NRGRACZA = 2;
        DrawScript script;
        std::vector<DrawRecord> draws;
        // Each try draws a player below 3, logged as a 32-bit draw with bound 3; the two battle
        // rolls come after all the tries.
        for (std::uint32_t p : c.players) {
            script.below(3, p);
            draws.push_back({DrawRecord::Below32, 3});
        }
        script.queue();
        draws.push_back({DrawRecord::Below64, 15});
        draws.push_back({DrawRecord::Below64, 15});
        startDrawLog();
        war(14, 0);  // the defender holds his region
        EXPECT_EQ(takeDrawLog(), draws);
        EXPECT_EQ(console.row(39), c.target);
    }
}

TEST_F(War, TargetCellsOnTheMap) {
    struct Case {
        WORD region;
        int x, y;
    } const cases[] = {{80, 80, 1}, {81, 1, 2}, {160, 80, 2}, {161, 1, 3}, {200, 40, 3}, {7, 7, 1}, {1234, 34, 16}};
    for (const Case& c : cases) {
        SetUp();
        // Region n is drawn at column (n − 1) mod 80 + 1 and row (n − 1) / 80 + 1. For 1234, 1233
        // = 15 × 80 + 33, giving column 34 and row 16. The world is widened so that region lies
        // inside it.
        GRANICASWIATA = 1300;
        MAPA[81] = DANEPOLA{};
        region(c.region, 2, 'b', 0, 0);
        // The target is unsettled with no defensiveness: Bolek has 10 points and roll 0 against
        // Ala's roll 14.
        war(0, 14);
        EXPECT_EQ(screen().at(c.x, c.y).ch, 'b') << c.region;
        EXPECT_EQ(backgroundAt(c.x, c.y), 1) << c.region;
        // The totals over " cel : N": nothing of N is left behind them.
        EXPECT_EQ(console.row(41), " 14   10") << c.region;
    }
}

}  // namespace
