/*
 * Drives single turns through playTurn on a scripted console with every service replaced by a
 * fake. The tests check the panel under the map, what each menu key opens, the refusals with their
 * pauses, the end-of-game and sound keys, and the fuel screen. Each fake records its name in calls
 * and writes over the map, so a test can tell which screen ran and whether the loop redrew the map
 * afterwards. Computer players are steered through raw generator outputs made by drawGiving, and
 * the draw log shows which bounds the turn drew below and in what order. Every TurnLoop SetUp
 * resets the game state and the screen and builds a world of two players with one region each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "tests/world/watching_console.h"
#include "world/turn_loop.h"
#include "world/world.h"

namespace {

// The services the loop calls, replaced by fakes that log their calls and scribble on the map,
// so that a redraw of the map afterwards shows.
std::vector<std::string> calls;
// A negative value leaves ZLOTO untouched. Tests set it to decide whether a second point exchange
// follows the commodity exchange.
double treasuryAfterExchange = -1;  // the fake commodity exchange sets ZLOTO to it when >= 0

// This row lies in the map area above the panel, so only a redraw of the map clears the scribble.
constexpr int kScribbleRow = 20;

void scribble(const char* who) {
    calls.push_back(who);
    // The window is reset first because the loop may have left a smaller one. With the window at
    // 1,1, the row written is absolute row 20, which is the row mapScribbled reads.
    setWindow(1, 1, 80, 34);
    gotoXY(1, kScribbleRow);
    write("FAKE");
}

void fakeExpedition() { scribble("expedition"); }
void fakeBrowser() { scribble("browser"); }
void fakeWar() { scribble("war"); }
void fakePointExchange() { scribble("points"); }
void fakeInventions() { scribble("inventions"); }
void fakeCommodityExchange() {
    scribble("commodities");
    // This acts on GRACZ[I], the player whose turn is being played.
    if (treasuryAfterExchange >= 0) GRACZ[I].ZLOTO = treasuryAfterExchange;
}
void fakeOverview() { scribble("overview"); }
void fakePlayerData() {
    // The loop clears the panel before this screen.
    scribble(screen().rowUtf8(39).empty() ? "data after clear" : "data");
}
void fakeStatePanel() { scribble("state"); }
void fakeHelp() { scribble("help"); }

// The initialiser is positional, so its order must follow the fields of TurnServices. fatalWar
// below copies it and swaps out one entry.
const TurnServices kFakes = {
    fakeExpedition, fakeBrowser,  fakeWar,        fakePointExchange, fakeInventions,
    fakeCommodityExchange, fakeOverview, fakePlayerData, fakeStatePanel, fakeHelp,
};

// The raw generator output that makes randomBelow(n) give v.
std::uint32_t drawGiving(std::uint32_t v, std::uint32_t n) {
    // Rounds v·2^32/n up, giving the smallest x with x·n at least v·2^32. For v = 2 and n = 7 that
    // is 1227133514, and 1227133514·7 = 8589934598 lies between 2·2^32 and 3·2^32. v must be below
    // n, or the result does not fit in 32 bits.
    return static_cast<std::uint32_t>(((std::uint64_t{v} << 32) + n - 1) / n);
}

using Strings = std::vector<std::string>;

// 32-bit draws below these bounds, in this order.
std::vector<DrawRecord> drawsBelow(std::initializer_list<std::int64_t> bounds) {
    std::vector<DrawRecord> draws;
    // Builds, in order, the records that takeDrawLog returns for the computer turn's draws.
    for (std::int64_t n : bounds) draws.push_back({DrawRecord::Below32, n});
    return draws;
}

class TurnLoop : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        screen().reset();  // each case reads a screen of its own, also when a loop of cases calls SetUp again
        calls.clear();
        treasuryAfterExchange = -1;
        // Player 1 moves first. Each player owns the region with its own number, which is also its
        // capital, drawn as '*'. GRANICASWIATA matches these two regions, and the expedition test
        // expects it to grow to 3.
        LICZBAGRACZY = 2;
        I = 1;
        ROK = 12;
        ROKSTR = "12";
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
        GRANICASWIATA = 2;
        for (int p = 1; p <= 2; ++p) {
            MAPA[p].NRGRACZA = static_cast<BYTE>(p);
            MAPA[p].CONAPOLU = '*';
            GRACZ[p].STOLICA = static_cast<WORD>(p);
        }
    }

    // Plays the keys, then 0 to end the turn.
    void play(const std::string& keys) {
        // The trailing 0 ends the turn. Without it the script would run dry and playTurn would
        // throw ScriptExhausted.
        con.pushKeys(keys);
        con.pushKeys("0");
        playTurn(kFakes);
    }

    bool mapScribbled() const { return con.row(kScribbleRow) == "FAKE"; }

    WatchingConsole con;
};

TEST_F(TurnLoop, PanelShowsTheYearThePlayerAndTheMenu) {
    ROK = 1234;
    GRACZ[2].WYNALAZEKGLOWNY = 7;
    I = 2;
    OKNOMENUVELKARU();
    EXPECT_EQ(con.row(35), "-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.");
    EXPECT_EQ(con.row(36), "");
    EXPECT_EQ(con.row(37), "  rok : 1234           gracz : Olek               wyn.g.: 7");
    EXPECT_EQ(con.row(38), "");
    EXPECT_EQ(con.row(39), "[1]- wyprawa     [2]- budowanie   [3]- wojna    [4]- pkt/rozwoj");
    EXPECT_EQ(con.row(40), "[5]- wynalazki   [d]- dane        [k]- koniec   [0]/[spacja]- dalej");
    EXPECT_EQ(con.row(41), "[6]- gielda      [p]- panstwo     [u]- dzwiek   [s]- pokaz swiat");
    EXPECT_EQ(con.row(42), "[h]- pomoc");
    EXPECT_EQ(con.row(43), "");
    // The rule in dark grey on black, the rest light grey on the player's colour.
    EXPECT_EQ(con.cell(1, 35).attr, 0x08);
    EXPECT_EQ(con.cell(80, 35).attr, 0x08);
    EXPECT_EQ(con.cell(3, 37).attr, 0x27);
    EXPECT_EQ(con.cell(80, 50).attr & 0x70, 0x20);
    EXPECT_EQ(screen().cursorShape(), CursorShape::Hidden);
    // The cursor is hidden and left at column 18 of row 42, just after the padded "[h]- pomoc"
    // entry, which is where refusal messages are written later.
    EXPECT_EQ(screen().absoluteCursorY(), 42);
    EXPECT_EQ(screen().absoluteCursorX(), 18);
}

TEST_F(TurnLoop, FuelEntryFromExactlyOneHundredMainInventions) {
    GRACZ[1].WYNALAZEKGLOWNY = 99;
    OKNOMENUVELKARU();
    EXPECT_EQ(con.row(42), "[h]- pomoc");
    GRACZ[1].WYNALAZEKGLOWNY = 100;
    OKNOMENUVELKARU();
    // From 100 the fuel entry fills that slot and the cursor moves to the start of row 43, so
    // messages then go on the row below.
    EXPECT_EQ(con.row(42), "[h]- pomoc       [e]- paliwo");
    EXPECT_EQ(screen().absoluteCursorY(), 43);
    EXPECT_EQ(screen().absoluteCursorX(), 1);
}

TEST_F(TurnLoop, EnterAndZeroLeaveThePanelAndOtherUnknownKeysRedrawIt) {
    // Enter and a lone zero byte, then x, 7 and q, none of which names a menu entry. After q the
    // script is empty, so the next key read throws.
    con.pushKeys(std::string("\r") + '\0' + "x7q");
    EXPECT_THROW(playTurn(kFakes), ScriptExhausted);
    // Asked for: the first key, then after Enter, #0, x, 7 and q.
    ASSERT_EQ(con.markSeen.size(), 6u);
    EXPECT_TRUE(con.markSeen[1]);
    EXPECT_TRUE(con.markSeen[2]);
    EXPECT_FALSE(con.markSeen[3]);
    EXPECT_FALSE(con.markSeen[4]);
    EXPECT_FALSE(con.markSeen[5]);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(con.row(39), "[1]- wyprawa     [2]- budowanie   [3]- wojna    [4]- pkt/rozwoj");
}

TEST_F(TurnLoop, ScanCodeAfterZeroIsAKeyOfItsOwn) {
    // The scan code is taken as the key after its zero prefix. 72 opens help, and the turn then
    // ends on the pushed 0.
    con.pushScan(72);  // Up: "H", the help
    con.pushKeys("0");
    playTurn(kFakes);
    EXPECT_EQ(calls, Strings{"help"});

    calls.clear();
    // No 0 follows, because the end-of-game key ends the turn by itself.
    con.pushScan(75);  // Left: "K", the end of the game
    playTurn(kFakes);
    EXPECT_EQ(IC, '3');
    EXPECT_EQ(SAVEMOZLIWY, 1);
}

struct KeyCase {
    char key;
    const char* call;  // "" for none
    bool mapRedrawn;
};

TEST_F(TurnLoop, KeysOpenTheirScreensAndSomeRedrawTheMap) {
    // After 1, 2, 3 and s the fake's scribble stays, so the loop does not redraw the map after
    // those screens. Every other key brings the map back. Upper- and lower-case letters open the
    // same screen.
    const KeyCase cases[] = {
        {'1', "expedition", false}, {'2', "browser", false},      {'3', "war", false},
        {'4', "points", true},      {'5', "inventions", true},    {'6', "commodities", true},
        {'s', "overview", false},   {'S', "overview", false},     {'d', "data after clear", true},
        {'D', "data after clear", true}, {'p', "state", true},    {'P', "state", true},
        {'h', "help", true},        {'H', "help", true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key);
        // Each key starts from fresh state, because a screen may change the world or IC.
        SetUp();
        // Five military points is the least that lets '3' reach the war screen.
        GRACZ[1].WOJSKO = 5.0;
        play(std::string(1, c.key));
        EXPECT_EQ(calls, Strings{c.call});
        EXPECT_EQ(mapScribbled(), !c.mapRedrawn);
        if (c.mapRedrawn) {
            // The map again, each region on its owner's colour.
            EXPECT_EQ(con.row(1), "**");
            // The background bits carry the owner's colour: 1 for player 1's region and 2 for
            // player 2's.
            EXPECT_EQ(con.cell(1, 1).attr & 0x70, 0x10);
            EXPECT_EQ(con.cell(2, 1).attr & 0x70, 0x20);
        }
        // The panel is drawn again after every screen.
        EXPECT_EQ(con.row(39), "[1]- wyprawa     [2]- budowanie   [3]- wojna    [4]- pkt/rozwoj");
        // None of these keys is the end-of-game key, so IC never becomes '3'.
        EXPECT_NE(IC, '3');
    }
}

TEST_F(TurnLoop, WarNeedsFiveMilitaryPoints) {
    GRACZ[1].WOJSKO = 5.0;
    play("3");
    EXPECT_EQ(calls, Strings{"war"});
    EXPECT_TRUE(con.pauses.empty());

    calls.clear();
    // Just under five points, the war is refused with a 250 ms pause and the fake is never called.
    // Each pause records its length and the panel text at that moment.
    GRACZ[1].WOJSKO = 4.99;
    play("3");
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(con.pauses.size(), 1u);
    EXPECT_EQ(con.pauses[0].ms, 250u);
    // Without the fuel entry the refusal follows the last menu entry on its row.
    EXPECT_NE(con.pauses[0].panel.find("[h]- pomoc         Za mało pkt.wojskowych !\n"), std::string::npos);
}

TEST_F(TurnLoop, WithTheFuelEntryMessagesGoOnTheRowBelow) {
    GRACZ[1].WYNALAZEKGLOWNY = 100;
    play("3");
    ASSERT_EQ(con.pauses.size(), 1u);
    EXPECT_NE(con.pauses[0].panel.find("[h]- pomoc       [e]- paliwo\n  Za mało pkt.wojskowych !\n"),
              std::string::npos);
}

TEST_F(TurnLoop, FullWorldRefusesTheExpeditionWithTheWorldTune) {
    // At this GRANICASWIATA the expedition key is refused. With sound on, the refusal plays the
    // tune below and pauses.
    GRANICASWIATA = 2719;
    DZWIEK = 1;
    play("1");
    EXPECT_TRUE(calls.empty());
    const std::vector<ToneEvent> tune = {
        {0, 80, true}, {25, 100, true}, {65, 90, true}, {95, 140, true}, {135, 60, true}, {165, 0, false},
    };
    EXPECT_EQ(con.tones(), tune);
    ASSERT_GE(con.pauses.size(), 1u);
    EXPECT_NE(con.pauses[0].panel.find("[h]- pomoc\n  Cały świat odkryty !\n"), std::string::npos);

    // Without sound, a pause instead of the tune.
    con.clearTones();
    con.pauses.clear();
    DZWIEK = 0;
    play("1");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(con.tones().empty());
    ASSERT_EQ(con.pauses.size(), 1u);
    EXPECT_EQ(con.pauses[0].ms, 250u);
}

TEST_F(TurnLoop, AllInventionsBoughtIsRefused) {
    GRACZ[1].OSTWYNALAZEK = 1067;  // the last invention, a main one, bought
    play("5");
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(con.pauses.size(), 1u);
    EXPECT_EQ(con.pauses[0].ms, 333u);
    EXPECT_NE(con.pauses[0].panel.find("[h]- pomoc        Wszystko wynalezione :)\n"), std::string::npos);

    // One invention fewer bought, and the invention screen opens again.
    GRACZ[1].OSTWYNALAZEK = 1066;
    play("5");
    EXPECT_EQ(calls, Strings{"inventions"});
}

TEST_F(TurnLoop, SoundKeyTurnsSoundOffSilentlyAndOnWithATone) {
    DZWIEK = 1;
    // Switching sound off plays nothing and pauses for 300 ms. Switching it on plays a single tone
    // before its message.
    play("u");
    EXPECT_EQ(DZWIEK, 0);
    EXPECT_TRUE(con.tones().empty());
    ASSERT_EQ(con.pauses.size(), 1u);
    EXPECT_EQ(con.pauses[0].ms, 300u);
    EXPECT_NE(con.pauses[0].panel.find("  dźwięk wyłączono..."), std::string::npos);

    con.pauses.clear();
    play("U");
    EXPECT_EQ(DZWIEK, 1);
    const std::vector<ToneEvent> tone = {{300, 175, true}, {600, 0, false}};
    EXPECT_EQ(con.tones(), tone);
    ASSERT_EQ(con.pauses.size(), 1u);
    EXPECT_NE(con.pauses[0].panel.find("  dźwięk włączono..."), std::string::npos);
}

TEST_F(TurnLoop, EndOfGameKeyEndsTheTurnAndMarksTheGame) {
    for (char key : {'k', 'K'}) {
        IC = '1';
        SAVEMOZLIWY = 0;
        con.pauses.clear();
        con.pushKeys(std::string(1, key));
        playTurn(kFakes);  // nothing more is read
        EXPECT_EQ(IC, '3');
        EXPECT_EQ(SAVEMOZLIWY, 1);
        ASSERT_EQ(con.pauses.size(), 1u);
        // The end-of-game key works in either case: it sets IC to '3', allows saving, and pauses
        // 122 ms before returning.
        EXPECT_EQ(con.pauses[0].ms, 122u);
        EXPECT_NE(con.pauses[0].panel.find("  Gra zakończy się..."), std::string::npos);
    }
}

TEST_F(TurnLoop, ZeroAndSpaceEndTheTurnOnly) {
    for (char key : {'0', ' '}) {
        con.pushKeys(std::string(1, key));
        playTurn(kFakes);
        EXPECT_EQ(IC, '\0');
        EXPECT_EQ(SAVEMOZLIWY, 0);
        EXPECT_EQ(Z, key);
    }
    EXPECT_EQ(I, 1);
}

TEST_F(TurnLoop, FuelScreenFromOneHundredMainInventions) {
    GRACZ[1].WYNALAZEKGLOWNY = 100;
    GRACZ[1].ZAOPATRZENIEWPALIWO = 87.5;
    MAPA[1].PALIWOMAGAZYNY = 40;
    // Only the current nation's depots count, so 40 is shown and not 940.
    MAPA[2].PALIWOMAGAZYNY = 900;  // another nation's
    con.pushKeys("e");
    // The fuel screen waits for Enter. The empty script makes it throw, which leaves the screen in
    // place to inspect.
    EXPECT_THROW(playTurn(kFakes), ScriptExhausted);  // waits at <enter>
    EXPECT_EQ(con.row(43), "");
    EXPECT_EQ(con.row(44), "        Zaopatrzenie kraju w zeszłym roku : 87.500 %");
    EXPECT_EQ(con.row(45), " Prognoza zużycia paliwa : 1");
    EXPECT_EQ(con.row(46), " Paliwo w magazynach : 40");
    EXPECT_EQ(con.row(47), "<enter>");

    // Generators and fuel plants in an electrified region add their line.
    MAPA[1].ELEKTRYFIKACJA = 1;
    MAPA[1].GENERATORY = 3;
    MAPA[1].ELPALIW = 2;
    con.pushKeys("E");
    EXPECT_THROW(playTurn(kFakes), ScriptExhausted);
    EXPECT_EQ(con.row(46), "   +                     : 13");
    EXPECT_EQ(con.row(47), " Paliwo w magazynach : 40");
    EXPECT_EQ(con.row(48), "<enter>");
}

TEST_F(TurnLoop, FuelKeyBelowOneHundredMainInventionsDoesNothing) {
    GRACZ[1].WYNALAZEKGLOWNY = 99;
    con.pushKeys("e");
    EXPECT_THROW(playTurn(kFakes), ScriptExhausted);
    // Below 100, 'e' is ignored with no message. The throw comes from the next key read.
    EXPECT_EQ(con.row(42), "[h]- pomoc");
    EXPECT_EQ(con.row(43), "");
    EXPECT_TRUE(con.pauses.empty());
}

TEST_F(TurnLoop, DeadNationEndsTheTurnOnAnyKey) {
    // Player 1 is dead. The '1' ends the turn without an expedition or any growth of the world,
    // and it is the only key read.
    GRACZ[1].KODZYCIA = 1;
    con.pushKeys("1");
    playTurn(kFakes);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(GRANICASWIATA, 2);
    EXPECT_NE(IC, '3');
    EXPECT_EQ(con.pendingKeys(), 0u);

    // With KODZYCIA at 2 the end-of-game key still takes effect.
    GRACZ[1].KODZYCIA = 2;
    con.pushKeys("k");
    playTurn(kFakes);
    EXPECT_EQ(IC, '3');
    EXPECT_EQ(SAVEMOZLIWY, 1);
}

// ---- Computer players ----

class ComputerTurn : public TurnLoop {
protected:
    void SetUp() override {
        TurnLoop::SetUp();
        // A nonzero CCK means no key is read for player 1, and its value is the level the draws
        // are checked against.
        GRACZ[1].CCK = 1;
    }
};

TEST_F(ComputerTurn, OnePassWithoutKeysWhenNothingIsDrawn) {
    // An action happens when its draw is at most the level. 6 below 7 is above level 1, so nothing
    // happens.
    const std::uint32_t no = drawGiving(6, 7);
    scriptRandomOutputs({no, no, no});
    startDrawLog();
    playTurn(kFakes);
    // With WOJSKO and ODKRYCIA at zero there is no war draw and no expedition tries. The three
    // draws below 7 are, in order, the point exchange, the inventions and the commodity exchange.
    EXPECT_EQ(takeDrawLog(), drawsBelow({7, 7, 7}));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    // The turn ends as if 0 had been pressed, and the panel is still drawn for the computer
    // player.
    EXPECT_EQ(Z, '0');
    EXPECT_TRUE(con.markSeen.empty());  // no key asked for
    EXPECT_EQ(con.row(37), "  rok : 12           gracz : Ala               wyn.g.: 0");
}

TEST_F(ComputerTurn, ActionsComeInTheirOrderAndAWarBringsAnotherPass) {
    GRACZ[1].CCK = 2;
    GRACZ[1].WOJSKO = 6.0;
    GRACZ[1].ODKRYCIA = 3.0;  // too few for expeditions
    treasuryAfterExchange = 1500.0;
    // At level 2, a value of 2 passes each check and 3 fails it. The first pass runs war, points,
    // inventions and commodities, and the 1500 left after the exchange brings a second point
    // exchange. The war then brings a second pass in which every draw fails.
    scriptRandomOutputs({
        drawGiving(2, 11), drawGiving(2, 7), drawGiving(2, 7), drawGiving(2, 7),  // all happen
        drawGiving(3, 11), drawGiving(3, 7), drawGiving(3, 7), drawGiving(3, 7),  // none
    });
    startDrawLog();
    playTurn(kFakes);
    EXPECT_EQ(takeDrawLog(), drawsBelow({11, 7, 7, 7, 11, 7, 7, 7}));
    EXPECT_EQ(calls, (Strings{"war", "points", "inventions", "commodities", "points"}));
    EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
    EXPECT_EQ(Z, '0');
}

TEST_F(ComputerTurn, OddsGrowWithTheLevel) {
    for (BYTE level = 1; level <= 4; ++level) {
        SCOPED_TRACE(static_cast<int>(level));
        GRACZ[1].CCK = level;
        calls.clear();
        // At every level, a value equal to the level succeeds and level + 1 fails. So the point
        // and commodity exchanges happen and the inventions do not.
        scriptRandomOutputs({drawGiving(level, 7), drawGiving(level + 1, 7), drawGiving(level, 7)});
        playTurn(kFakes);
        EXPECT_EQ(calls, (Strings{"points", "commodities"}));
    }
}

TEST_F(ComputerTurn, NoWarDrawBelowFiveMilitaryPointsAndNoInventionDrawWhenAllAreBought) {
    GRACZ[1].WOJSKO = 4.99;
    GRACZ[1].OSTWYNALAZEK = 1067;
    const std::uint32_t yes = drawGiving(0, 7);
    // At 4.99 no war draw is made, and with every invention bought there is no invention draw
    // either, so the below-11 output is left over.
    scriptRandomOutputs({yes, yes, drawGiving(0, 11)});
    playTurn(kFakes);
    EXPECT_EQ(calls, (Strings{"points", "commodities"}));
    EXPECT_EQ(scriptedRandomOutputsLeft(), 1u);
    // Cleared so the leftover output does not reach the next test.
    clearScriptedRandomOutputs();
}

TEST_F(ComputerTurn, SecondPointExchangeOnlyAboveNineHundredNinetyNine) {
    const std::uint32_t no = drawGiving(6, 7);
    const std::uint32_t yes = drawGiving(0, 7);
    // The second point exchange follows the commodity exchange only when ZLOTO is then above 999.
    // Exactly 999 gives none, and 999.01 gives one.
    treasuryAfterExchange = 999.0;
    scriptRandomOutputs({no, no, yes});
    playTurn(kFakes);
    EXPECT_EQ(calls, Strings{"commodities"});

    calls.clear();
    treasuryAfterExchange = 999.01;
    scriptRandomOutputs({no, no, yes});
    playTurn(kFakes);
    EXPECT_EQ(calls, (Strings{"commodities", "points"}));
}

TEST_F(ComputerTurn, ExpeditionTriesFollowTheExplorerPoints) {
    struct Case {
        double points;
        int tries;
    };
    const std::uint32_t no = drawGiving(6, 7);
    const std::uint32_t send = drawGiving(1, 3);
    // At 5.0 no tries are made, even though expeditionTries(5.0) is 2. Above 5, the tries equal
    // expeditionTries of the points, one draw below 3 each: 7.5 gives 2 and 10.6 gives 4.
    for (const Case& c : {Case{5.0, 0}, Case{5.01, 2}, Case{7.5, 2}, Case{10.6, 4}}) {
        SCOPED_TRACE(c.points);
        calls.clear();
        clearScriptedRandomOutputs();
        GRACZ[1].ODKRYCIA = c.points;
        // Nine outputs are scripted, more than any case uses, so the number left shows how many
        // tries were drawn.
        scriptRandomOutputs({no, no, no, send, send, send, send, send, send});
        startDrawLog();
        playTurn(kFakes);
        std::vector<DrawRecord> expected = drawsBelow({7, 7, 7});
        for (int t = 0; t < c.tries; ++t) expected.push_back({DrawRecord::Below32, 3});
        EXPECT_EQ(takeDrawLog(), expected);
        EXPECT_EQ(calls, Strings(c.tries, "expedition"));
        EXPECT_EQ(scriptedRandomOutputsLeft(), 6u - c.tries);
    }
    clearScriptedRandomOutputs();
}

TEST_F(ComputerTurn, AZeroDrawSendsNoExpedition) {
    const std::uint32_t no = drawGiving(6, 7);
    GRACZ[1].ODKRYCIA = 9.0;  // three tries
    // Only the nonzero middle draw sends an expedition. The zero draws are used up but send
    // nothing.
    scriptRandomOutputs({no, no, no, drawGiving(0, 3), drawGiving(2, 3), drawGiving(0, 3)});
    playTurn(kFakes);
    EXPECT_EQ(calls, Strings{"expedition"});
}

TEST_F(ComputerTurn, NoExpeditionsOnAFullWorld) {
    const std::uint32_t no = drawGiving(6, 7);
    // On this world no expedition draw is made, however many points the player has, so the below-3
    // output is left.
    GRANICASWIATA = 2719;
    GRACZ[1].ODKRYCIA = 30.0;
    scriptRandomOutputs({no, no, no, drawGiving(1, 3)});
    playTurn(kFakes);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scriptedRandomOutputsLeft(), 1u);
    clearScriptedRandomOutputs();
}

TEST_F(ComputerTurn, ExpeditionTriesAreKeptWithinSixteenBits) {
    // Tries are the points divided by three, rounded half to even and capped at 65535, the largest
    // 16-bit value. For example, 196605 / 3 is exactly 65535.
    EXPECT_EQ(expeditionTries(5.0), 2);
    EXPECT_EQ(expeditionTries(4.5), 2);   // 1.5 rounds to the even 2
    EXPECT_EQ(expeditionTries(196603.5), 65534);  // 65534.5 rounds to the even 65534
    EXPECT_EQ(expeditionTries(196605.0), 65535);
    EXPECT_EQ(expeditionTries(196606.5), 65535);
    EXPECT_EQ(expeditionTries(1e12), 65535);
}

TEST_F(ComputerTurn, DeadNationMakesNoMoves) {
    GRACZ[1].KODZYCIA = 1;
    GRACZ[1].WOJSKO = 50;
    GRACZ[1].ODKRYCIA = 50;
    // A dead nation draws nothing, so all four outputs are still there afterwards.
    scriptRandomOutputs({0, 0, 0, 0});
    playTurn(kFakes);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scriptedRandomOutputsLeft(), 4u);
    clearScriptedRandomOutputs();
}

TEST_F(ComputerTurn, ANationWipedOutByItsWarStopsItsMoves) {
    GRACZ[1].WOJSKO = 10;
    scriptRandomOutputs({drawGiving(0, 11), 0, 0, 0});
    // The same fakes, except that the war kills the nation. The three outputs after the war's draw
    // stay unused, so nothing further is drawn and no second pass starts.
    const TurnServices fatalWar = [] {
        TurnServices s = kFakes;
        s.war = [] {
            calls.push_back("war");
            GRACZ[I].KODZYCIA = 2;
        };
        return s;
    }();
    playTurn(fatalWar);
    EXPECT_EQ(calls, Strings{"war"});
    EXPECT_EQ(scriptedRandomOutputsLeft(), 3u);
    clearScriptedRandomOutputs();
}

// ---- The game's own screens behind the keys ----

TEST_F(TurnLoop, KeysReachTheGamesOwnScreens) {
    // 3.5 explorer points leave 0.5 after one expedition, which adds region 3 and gives it to
    // player 1.
    GRACZ[1].ODKRYCIA = 3.5;
    con.pushKeys("1");
    con.pushLine("");  // the expedition's report
    con.pushKeys("2q");  // the region browser, left at once
    con.pushKeys("0");
    // Runs through RYSUJSWIAT rather than playTurn(kFakes), so the keys reach the game's own
    // expedition screen and region browser. The empty line answers the expedition report, and q
    // leaves the browser.
    RYSUJSWIAT();
    EXPECT_EQ(GRANICASWIATA, 3);
    EXPECT_EQ(MAPA[3].NRGRACZA, 1);
    EXPECT_EQ(GRACZ[1].ODKRYCIA, 0.5);
    EXPECT_EQ(con.pendingKeys(), 0u);
    EXPECT_EQ(con.row(39), "[1]- wyprawa     [2]- budowanie   [3]- wojna    [4]- pkt/rozwoj");
}

}  // namespace
