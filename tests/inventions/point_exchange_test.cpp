/*
 * Tests HANDLUJPKT, which moves points from one of eight balances into another balance or into one
 * of eight levels, together with its helpers exchangeRate and parseAmount. PointExchange types
 * lines as player 1 and checks the screen, the refused answers and the amounts moved.
 * ComputerExchange plays player 2 with CCK set and scripts every random draw, checking the draws
 * taken with their bounds and the balances that result. A rate is the pair's base times a year
 * factor. On a computer pass a source is drawn below 9, where 0 ends the call, and then, depending
 * on the source, a target and an amount are drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "inventions/inventions.h"
#include "inventions/point_exchange.h"
#include "shell/game_state.h"
#include "tests/shell/screen_text.h"
#include "tests/world/random_script.h"

namespace {

// Two players, with player 1 (I = 1) as the one who types.
class PointExchange : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        ROK = 5;  // factor 0.6
        GRACZ[1].IMIE = "Ala";
    }
    // The exchange with the given typed lines (UTF-8); true when it ended, false when it
    // waited for more input than was given.
    bool exchange(std::initializer_list<std::string_view> lines) {
        // Lines are converted from UTF-8 to code page 852 before being queued, so Polish letters
        // reach the code as they would from the keyboard.
        for (std::string_view l : lines) con.pushLine(cp852::fromUtf8(l));
        try {
            // ScriptExhausted is thrown when the exchange asks for more input than was queued,
            // which is how a test sees that it stopped at a prompt.
            HANDLUJPKT();
        } catch (const ScriptExhausted&) {
            return false;
        }
        return true;
    }
    ScriptedConsole con;
};

// Relative closeness for rates worked out by hand as exact decimals.
::testing::AssertionResult closeTo(double got, long double want) {
    // The tolerance is relative, 1e-14 of the expected value, so small rates such as 0.021 × 0.085
    // are held to the same number of digits as large ones.
    if (std::fabs(static_cast<long double>(got) - want) <= 1e-14L * std::fabs(want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not " << static_cast<double>(want);
}

}  // namespace

// The factor for a band's last year is the same as for its first; it changes only one year later,
// so 10 gives 0.6 and 11 gives 0.45.
TEST_F(PointExchange, YearFactorFallsInBandsPassedStrictly) {
    struct Band {
        // LONGWORD so that the last band can test a year of 4000000000.
        LONGWORD year;
        long double factor;  // 0.6, then x 0.75 for each of 10..100, x 0.95 for each of 150..5000
    };
    const Band bands[] = {
        {0, 0.6L},           {10, 0.6L},          {11, 0.45L},         {25, 0.45L},
        {26, 0.3375L},       {50, 0.3375L},       {51, 0.253125L},     {75, 0.253125L},
        {76, 0.18984375L},   {100, 0.18984375L},  {101, 0.1423828125L}, {150, 0.1423828125L},
        {151, 0.135263671875L}, {200, 0.135263671875L}, {201, 0.12850048828125L},
        {250, 0.12850048828125L}, {251, 0.1220754638671875L}, {500, 0.1220754638671875L},
        {501, 0.115971690673828125L}, {750, 0.115971690673828125L}, {751, 0.11017310614013671875L},
        {1000, 0.11017310614013671875L}, {1001, 0.1046644508331298828125L},
        {1500, 0.1046644508331298828125L}, {1501, 0.099431228291473388671875L},
        {2000, 0.099431228291473388671875L}, {2001, 0.09445966687689971923828125L},
        {3000, 0.09445966687689971923828125L}, {3001, 0.0897366835330547332763671875L},
        {5000, 0.0897366835330547332763671875L}, {5001, 0.08524984935640199661254882812L},
        {4000000000u, 0.08524984935640199661254882812L},
    };
    for (const Band& b : bands) {
        ROK = b.year;
        // Three pairs with the bases 0.2, 0.1 and 0.021 check that the factor multiplies every
        // base alike.
        EXPECT_TRUE(closeTo(exchangeRate('5', '1'), 0.2L * b.factor)) << b.year;
        EXPECT_TRUE(closeTo(exchangeRate('1', '2'), 0.1L * b.factor)) << b.year;
        EXPECT_TRUE(closeTo(exchangeRate('8', 'i'), 0.021L * b.factor)) << b.year;
    }
    ROK = 10;
    // 0.125 × 0.6 × 1000 comes out as exactly 75.0 in double.
    EXPECT_EQ(exchangeRate('8', '1') * 1000, 75.0);
    // To the bit: each step of the year scales in extended precision, and only the result is
    // rounded to a double.
    ROK = 201;
    // Hexadecimal literals pin the exact bits of the rate, and an error of one bit fails the test.
    EXPECT_EQ(exchangeRate('1', '2'), 0x1.a51205bc01a38p-7);
    ROK = 11;
    EXPECT_EQ(exchangeRate('8', '1'), 0x1.cccccccccccccp-5);
    // In the first ten years 0.1 x 0.6 comes out one bit higher than with 0.6 as a double.
    ROK = 7;
    // Here 0.1 is a double widened to long double and multiplied by 0.6L. The ASSERT_NE confirms
    // that this differs from widening 0.6 from a double, so the check that follows can tell the
    // two apart.
    const double extended = static_cast<double>(0.1 * 0.6L);
    ASSERT_NE(extended, static_cast<double>(0.1 * static_cast<long double>(0.6)));
    EXPECT_EQ(exchangeRate('1', '2'), extended);
}

// Checks every source 1 to 8 against every key in the table except itself. The default base is
// 0.1. Explorers (5) get 0.2 for every target, the treasury (8) gets 0.125 for balances, 0.021 for
// culture and 0.016 for the other levels, and a balance going into its own level gets 0.2.
TEST_F(PointExchange, BaseRatesByPair) {
    const std::string_view balances = "12345678";
    const std::string_view targets = "12345678qwertyui";
    // The own level of each category balance; explorers and the treasury have none.
    const auto ownLevel = [](char s) { return std::string_view("yure-ti-").at(s - '1'); };
    // Year 0 lies in the first band, so every expected rate is 0.6 × base.
    ROK = 0;
    for (char s : balances)
        for (char t : targets) {
            if (s == t) continue;
            long double base = 0.1L;
            if (s == '5') base = 0.2L;
            else if (s == '8') base = t <= '8' ? 0.125L : t == 'i' ? 0.021L : 0.016L;
            else if (t == ownLevel(s)) base = 0.2L;
            EXPECT_TRUE(closeTo(exchangeRate(s, t), 0.6L * base)) << s << " -> " << t;
        }
}

// Distinct values in all sixteen fields catch a field shown on the wrong row. The treasury's
// five-digit value checks that wide numbers are written in full.
TEST_F(PointExchange, ScreenShowsEveryBalanceAndLevelAndTheSourcePrompt) {
    DANEGRACZA& g = GRACZ[1];
    g.NAUKA = 1;
    g.FILOZOFIA = 2;
    g.WOJSKO = 3;
    g.RELIGIA = 4;
    g.ODKRYCIA = 5;
    g.ROZWOJ = 6;
    g.KULTURA = 7;
    g.ZLOTO = 12345.5;
    g.ROLNICTWO = 0.25;
    g.MEDYCYNA = 0.5;
    g.MINISTERRELIGI = 1.5;
    g.MINISTERWOJNY = 2.5;
    g.MINISTERGOSPODARKI = 3.5;
    g.MINISTERNAUKI = 4.5;
    g.MINISTERFILOZOFI = 5.5;
    g.MINISTERKULTURY = 6.5;
    EXPECT_FALSE(exchange({}));
    const char* rows[] = {
        " 1> pkt UiW  : 1.000",       " 2> pkt FS   : 2.000",        " 3> pkt PPiW : 3.000",
        " 4> pkt PR   : 4.000",       " 5> pkt Odkr : 5.000",        " 6> pkt Prz  : 6.000",
        " 7> pkt Aip  : 7.000",       " 8> kasa     : 12345.500",    "",
        " q> rolnictwo   : 0.250",    " w> medycyna    : 0.500",     " e> religijność : 1.500",
        " r> wojskowość  : 2.500",    " t> gospodarka  : 3.500",     " y> nauka       : 4.500",
        " u> filozofia   : 5.500",    " i> kultura     : 6.500",
    };
    // Row 1 stays empty, rows 2 to 18 hold the table with a blank row 10 between balances and
    // levels, and the prompt sits on row 20 with the cursor waiting at column 42.
    EXPECT_EQ(con.row(1), "");
    for (int k = 0; k < 17; ++k) EXPECT_EQ(con.row(2 + k), rows[k]) << 2 + k;
    EXPECT_EQ(con.row(20), " Co chcesz wymienić ? <1-8>  0-wyjście");
    EXPECT_EQ(backgroundAt(2, 2), 1);
    EXPECT_EQ(backgroundAt(1, 20), 1);
    // Column 1 of the prompt row keeps the blue while the magenta panel starts at column 2 and
    // reaches column 79.
    EXPECT_EQ(backgroundAt(2, 20), 5);
    EXPECT_EQ(backgroundAt(79, 30), 5);
    EXPECT_EQ(backgroundAt(80, 45), 1);
    EXPECT_EQ(screen().absoluteCursorY(), 20);
    EXPECT_EQ(screen().absoluteCursorX(), 42);
}

// Worked gains at 0.6: 1000 treasury × 0.125 = 75; 100 treasury into culture × 0.021 = 1.26; 50
// science into its own level × 0.2 = 6. The source typed as "15" is read as 1, and 10 × 0.1 gives
// 0.6 into philosophy.
TEST_F(PointExchange, TransfersIntoBalancesAndLevels) {
    struct Case {
        const char* source;
        const char* target;
        const char* amount;
        double DANEGRACZA::*from;
        double DANEGRACZA::*to;
        double gained;
    };
    const Case cases[] = {
        {"8", "3", "1000", &DANEGRACZA::ZLOTO, &DANEGRACZA::WOJSKO, 75},
        {"8", "7", "100", &DANEGRACZA::ZLOTO, &DANEGRACZA::KULTURA, 7.5},
        {"8", "i", "100", &DANEGRACZA::ZLOTO, &DANEGRACZA::MINISTERKULTURY, 1.26},
        {"8", "e", "100", &DANEGRACZA::ZLOTO, &DANEGRACZA::MINISTERRELIGI, 0.96},
        {"1", "y", "50", &DANEGRACZA::NAUKA, &DANEGRACZA::MINISTERNAUKI, 6},
        {"1", "q", "50", &DANEGRACZA::NAUKA, &DANEGRACZA::ROLNICTWO, 3},
        {"15", "u", "10", &DANEGRACZA::NAUKA, &DANEGRACZA::MINISTERFILOZOFI, 0.6},
        {"2", "u", "10", &DANEGRACZA::FILOZOFIA, &DANEGRACZA::MINISTERFILOZOFI, 1.2},
        {"3", "r", "10", &DANEGRACZA::WOJSKO, &DANEGRACZA::MINISTERWOJNY, 1.2},
        {"4", "e", "10", &DANEGRACZA::RELIGIA, &DANEGRACZA::MINISTERRELIGI, 1.2},
        {"5", "w", "10", &DANEGRACZA::ODKRYCIA, &DANEGRACZA::MEDYCYNA, 1.2},
        {"5", "q", "10", &DANEGRACZA::ODKRYCIA, &DANEGRACZA::ROLNICTWO, 1.2},
        {"6", "t", "10", &DANEGRACZA::ROZWOJ, &DANEGRACZA::MINISTERGOSPODARKI, 1.2},
        {"6", "1", "10", &DANEGRACZA::ROZWOJ, &DANEGRACZA::NAUKA, 0.6},
        {"7", "i", "10", &DANEGRACZA::KULTURA, &DANEGRACZA::MINISTERKULTURY, 1.2},
        {"7", "8", "2.5", &DANEGRACZA::KULTURA, &DANEGRACZA::ZLOTO, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        // Each case starts from a fresh state, and clearKeys drops any keys left over from the
        // case before.
        SetUp();
        con.clearKeys();
        DANEGRACZA& g = GRACZ[1];
        g.NAUKA = g.FILOZOFIA = g.WOJSKO = g.RELIGIA = g.ODKRYCIA = g.ROZWOJ = g.KULTURA = 100;
        g.ZLOTO = 1000;
        // The target starts at 1, so the check below expects 1 plus the gain. For the 7 → 8 case
        // this overwrites the 1000 just given to the treasury.
        g.*c.to = 1;
        const double fromBefore = g.*c.from;
        // Source, target and amount, then "0" at the next source prompt ends the call, which is
        // why exchange() returns true.
        EXPECT_TRUE(exchange({c.source, c.target, c.amount, "0"}));
        EXPECT_NEAR(g.*c.to, 1 + c.gained, 1e-12);
        // The source loses exactly the typed amount, with no rate applied.
        EXPECT_EQ(g.*c.from, fromBefore - std::stod(c.amount));
        // The second pass drew the screen with the new values.
        EXPECT_EQ(screenText(2, 9, 25), "8> kasa     : " + formatReal(g.ZLOTO, 5, 3));
        EXPECT_EQ(screenText(2, 2, 25), "1> pkt UiW  : " + formatReal(g.NAUKA, 5, 3));
    }
}

TEST_F(PointExchange, EnterOrZeroAtTheSourceLeavesAndZeroAtTheTargetLeaves) {
    GRACZ[1].NAUKA = 100;
    // Two keys left unread ("1" and its Enter) show the call ended before reading them.
    EXPECT_TRUE(exchange({"", "1"}));
    EXPECT_EQ(con.pendingKeys(), 2u);  // "1" and its Enter left unread
    con.clearKeys();
    EXPECT_TRUE(exchange({"0", "1"}));
    EXPECT_EQ(con.pendingKeys(), 2u);
    con.clearKeys();
    // A 0 at the target ends the whole call rather than going back to the source prompt, so the
    // trailing "1" is never read.
    EXPECT_TRUE(exchange({"1", "0", "1"}));
    EXPECT_EQ(con.pendingKeys(), 2u);
    con.clearKeys();
    // Enter at the target: the source is asked again.
    EXPECT_TRUE(exchange({"1", "", "0"}));
    EXPECT_EQ(con.pendingKeys(), 0u);
    EXPECT_EQ(GRACZ[1].NAUKA, 100.0);
}

// In the first call the source " 1", "9" and "a" are refused and "1" is taken, then the targets
// "1", "Q", "9" and "z" are refused and "2" is taken, so "1,5" is refused at the amount prompt and
// the call waits there.
TEST_F(PointExchange, RefusedAnswersAreAskedAgainWithoutAMessage) {
    DANEGRACZA& g = GRACZ[1];
    g.NAUKA = 100;
    // Source: a blank first, 9, a letter; target: the source itself, an upper-case level,
    // 9, a letter outside the levels; amounts: a comma, a word, an exponent, nan, inf,
    // negative, above the balance, a number glued to a word; empty and blank lines skipped.
    EXPECT_FALSE(exchange({" 1", "9", "a", "1", "1", "Q", "9", "z", "2", "1,5"}));
    EXPECT_EQ(con.row(20), " Ile ?");
    EXPECT_EQ(con.row(21), "");
    // The cursor waits on row 20 at column 9, after " Ile ?".
    EXPECT_EQ(screen().absoluteCursorY(), 20);
    EXPECT_EQ(screen().absoluteCursorX(), 9);
    con.clearKeys();
    EXPECT_TRUE(exchange({" 1", "9", "a", "1", "1", "Q", "9", "z", "2", "1,5", "abc", "1e2", "nan", "inf", "-1", "100.01", "12.5x", ".5", "", "  ", "12.5 reszta",
                          "0"}));
    // Only "12.5 reszta" is taken: 100 − 12.5 = 87.5, and 12.5 × 0.1 × 0.6 = 0.75 goes into
    // philosophy.
    EXPECT_EQ(g.NAUKA, 87.5);
    EXPECT_NEAR(g.FILOZOFIA, 0.75, 1e-12);
}

TEST_F(PointExchange, TheWholeBalanceLeavesExactlyZero) {
    DANEGRACZA& g = GRACZ[1];
    // Explorers use the 0.2 base, so 0.3 × 0.2 × 0.6 = 0.036 goes to economy, and subtracting the
    // typed 0.3 from 0.3 leaves exactly zero.
    g.ODKRYCIA = 0.3;
    EXPECT_TRUE(exchange({"5", "t", "0.3", "0"}));
    EXPECT_EQ(g.ODKRYCIA, 0.0);
    EXPECT_NEAR(g.MINISTERGOSPODARKI, 0.036, 1e-12);
}

TEST_F(PointExchange, NegativeBalanceAcceptsZeroAndNothingElse) {
    DANEGRACZA& g = GRACZ[1];
    // With a negative balance, 3 and −1 are refused and 0 is taken, which moves nothing. The last
    // "0" at the source prompt ends the call with no keys left.
    g.NAUKA = -5;
    EXPECT_TRUE(exchange({"1", "2", "3", "-1", "0", "0"}));
    EXPECT_EQ(g.NAUKA, -5.0);
    EXPECT_EQ(g.FILOZOFIA, 0.0);
    EXPECT_EQ(con.pendingKeys(), 0u);
}

// A valid amount is an optional sign, then digits, then optionally a point followed by more
// digits. Anything after whitespace is ignored, and anything else glued to the number refuses it.
TEST(PointExchangeAmount, ParsesADecimalWithAPointAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"12", true, 12},        {"  12.25", true, 12.25}, {"+3", true, 3},      {"-0.5", true, -0.5},
        {"7 rest", true, 7},     {"7\tx", true, 7},        {"0", true, 0},       {"1,5", false, 0},
        {"1.", false, 0},        {".5", false, 0},         {"1e3", false, 0},    {"nan", false, 0},
        {"inf", false, 0},       {"-", false, 0},          {"", false, 0},       {"12a", false, 0},
        {"1.2.3", false, 0},     {"+-1", false, 0},
    };
    for (const Case& c : cases) {
        // v starts at −99, so a refused case shows that parseAmount writes 0 on failure instead of
        // leaving v alone.
        double v = -99;
        EXPECT_EQ(parseAmount(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    double v = 0;
    // A 400-digit number is refused even though it is made only of digits.
    EXPECT_FALSE(parseAmount(std::string(400, '9'), v));
}

namespace {

using Draws = std::vector<DrawRecord>;
// Expected draw records: below() for a draw with a 32-bit bound and below64() for a 64-bit one.
// The tests use the 64-bit kind for amounts and the 32-bit kind for sources and targets.
DrawRecord below(std::int64_t n) { return {DrawRecord::Below32, n}; }
DrawRecord below64(std::int64_t n) { return {DrawRecord::Below64, n}; }

// Player 2 with CCK 2. Each SetUp clears the scripted outputs and reseeds, so every case starts
// the generator from the same point.
class ComputerExchange : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 2;
        ROK = 5;  // factor 0.6
        GRACZ[2].IMIE = "Komputer";
        GRACZ[2].CCK = 2;
        clearScriptedRandomOutputs();
        seedRandom(ScriptedConsole::kDefaultSeed);
    }
    // Runs the exchange on the scripted draws; the draws taken, with their bounds.
    Draws run(DrawScript& s) {
        // run() checks that exactly the queued draws were taken, no more and no fewer, and returns
        // their kinds and bounds for comparison.
        s.queue();
        startDrawLog();
        HANDLUJPKT();
        Draws taken = takeDrawLog();
        EXPECT_TRUE(tookExactlyTheScriptedDraws(ScriptedConsole::kDefaultSeed));
        return taken;
    }
    ScriptedConsole con;
};

}  // namespace

TEST_F(ComputerExchange, SourceDrawOfZeroEndsAtOnce) {
    DANEGRACZA& g = GRACZ[2];
    g.NAUKA = 100000;
    // The copy allows a byte-for-byte check that a source draw of 0 changes nothing.
    const DANEGRACZA before = g;
    DrawScript s;
    s.below(9, 0);
    EXPECT_EQ(run(s), (Draws{below(9)}));
    EXPECT_EQ(std::memcmp(&g, &before, sizeof g), 0);
}

TEST_F(ComputerExchange, EachSourceDrawsItsTargetAndAmountInOrder) {
    struct Case {
        const char* what;
        char source;
        double DANEGRACZA::*from;
        double balance;
        bool wholeWorld;
        std::vector<std::uint32_t> targetDraws;  // each below the bound in `draws`
        std::uint32_t amount;
        Draws draws;  // between the source draw and the next pass's source draw of 0
        double DANEGRACZA::*to;
        double rate;
    };
    const Case cases[] = {
        {"science: a quarter for level 2", '1', &DANEGRACZA::NAUKA, 9000, false, {}, 1000,
         {below64(2250)}, &DANEGRACZA::MINISTERNAUKI, 0.12},
        {"philosophy: own level", '2', &DANEGRACZA::FILOZOFIA, 151, false, {1}, 70,
         {below(4), below64(76)}, &DANEGRACZA::MINISTERFILOZOFI, 0.12},
        {"philosophy: explorers", '2', &DANEGRACZA::FILOZOFIA, 151, false, {2}, 70,
         {below(4), below64(76)}, &DANEGRACZA::ODKRYCIA, 0.06},
        {"philosophy: science once the world is known", '2', &DANEGRACZA::FILOZOFIA, 151, true, {3}, 70,
         {below(4), below64(76)}, &DANEGRACZA::NAUKA, 0.06},
        {"military: half, halves to even", '3', &DANEGRACZA::WOJSKO, 501, false, {}, 200,
         {below64(250)}, &DANEGRACZA::MINISTERWOJNY, 0.12},
        {"religion: own level", '4', &DANEGRACZA::RELIGIA, 176, false, {1}, 100,
         {below(4), below64(126)}, &DANEGRACZA::MINISTERRELIGI, 0.12},
        {"religion: agriculture", '4', &DANEGRACZA::RELIGIA, 176, false, {2}, 100,
         {below(4), below64(126)}, &DANEGRACZA::ROLNICTWO, 0.06},
        {"religion: military", '4', &DANEGRACZA::RELIGIA, 176, false, {3}, 100,
         {below(4), below64(126)}, &DANEGRACZA::MINISTERWOJNY, 0.06},
        {"explorers: a quarter while the world is open", '5', &DANEGRACZA::ODKRYCIA, 91, false, {8}, 20,
         {below(12), below64(23)}, &DANEGRACZA::MINISTERNAUKI, 0.12},
        {"explorers: all but 50 once it is known", '5', &DANEGRACZA::ODKRYCIA, 91, true, {11}, 40,
         {below(12), below64(41)}, &DANEGRACZA::NAUKA, 0.12},
        {"explorers: medicine", '5', &DANEGRACZA::ODKRYCIA, 91, false, {3}, 20,
         {below(12), below64(23)}, &DANEGRACZA::MEDYCYNA, 0.12},
        {"explorers: economy", '5', &DANEGRACZA::ODKRYCIA, 91, false, {6}, 20,
         {below(12), below64(23)}, &DANEGRACZA::MINISTERGOSPODARKI, 0.12},
        {"entrepreneurs: own level", '6', &DANEGRACZA::ROZWOJ, 101, false, {2}, 99,
         {below(5), below64(100)}, &DANEGRACZA::MINISTERGOSPODARKI, 0.12},
        {"entrepreneurs: explorers", '6', &DANEGRACZA::ROZWOJ, 101, false, {3}, 99,
         {below(5), below64(100)}, &DANEGRACZA::ODKRYCIA, 0.06},
        {"entrepreneurs: no explorers' draw once the world is known", '6', &DANEGRACZA::ROZWOJ, 101, true, {},
         99, {below64(100)}, &DANEGRACZA::MINISTERGOSPODARKI, 0.12},
        {"culture: own level", '7', &DANEGRACZA::KULTURA, 251, false, {7}, 249,
         {below(9), below64(250)}, &DANEGRACZA::MINISTERKULTURY, 0.12},
        {"culture: science points", '7', &DANEGRACZA::KULTURA, 251, false, {8}, 249,
         {below(9), below64(250)}, &DANEGRACZA::MINISTERNAUKI, 0.06},
        {"culture: religion", '7', &DANEGRACZA::KULTURA, 251, false, {5}, 249,
         {below(9), below64(250)}, &DANEGRACZA::MINISTERRELIGI, 0.06},
        {"treasury: agriculture", '8', &DANEGRACZA::ZLOTO, 1251, false, {1}, 1000,
         {below(14), below64(1226)}, &DANEGRACZA::ROLNICTWO, 0.0096},
        {"treasury: culture", '8', &DANEGRACZA::ZLOTO, 1251, false, {9}, 1000,
         {below(14), below64(1226)}, &DANEGRACZA::MINISTERKULTURY, 0.0126},
        {"treasury: explorers", '8', &DANEGRACZA::ZLOTO, 1251, false, {10}, 1000,
         {below(14), below64(1226)}, &DANEGRACZA::ODKRYCIA, 0.075},
        {"treasury: science points", '8', &DANEGRACZA::ZLOTO, 1251, false, {13}, 1000,
         {below(14), below64(1226)}, &DANEGRACZA::NAUKA, 0.075},
        {"treasury: economy below 10000", '8', &DANEGRACZA::ZLOTO, 1251, false, {7}, 1000,
         {below(14), below64(1226)}, &DANEGRACZA::MINISTERGOSPODARKI, 0.0096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        DANEGRACZA& g = GRACZ[2];
        CALYSWIATODKRYTY = c.wholeWorld ? 1 : 0;
        g.*c.from = c.balance;
        // The target starts 1 above its reset value, so the gain checked below is measured from a
        // non-zero start.
        g.*c.to += 1;
        DrawScript s;
        // The source draw returns the source's digit, for example 2 for philosophy.
        s.below(9, static_cast<std::uint32_t>(c.source - '0'));
        Draws expected{below(9)};
        std::size_t t = 0;
        for (const DrawRecord& d : c.draws) {
            expected.push_back(d);
            // Every 64-bit draw in a case is its amount. The 32-bit draws take their results from
            // targetDraws in order, and at() throws if the case lists too few.
            if (d.kind == DrawRecord::Below64) s.below64(c.amount);
            else s.below(static_cast<std::uint32_t>(d.bound), c.targetDraws.at(t++));
        }
        s.below(9, 0);
        expected.push_back(below(9));
        EXPECT_EQ(run(s), expected);
        EXPECT_EQ(g.*c.from, c.balance - c.amount);
        EXPECT_NEAR(g.*c.to, 1 + c.rate * c.amount, 1e-9);
    }
}

// At exactly these values the source still costs one draw below 9, but no target or amount is
// drawn, no further pass is made, and the player is unchanged byte for byte.
TEST_F(ComputerExchange, BalancesAtTheirMinimumEndTheCallWithoutAFurtherDraw) {
    struct Case {
        char source;
        double DANEGRACZA::*balance;
        double minimum;
    };
    const Case cases[] = {
        {'1', &DANEGRACZA::NAUKA, 5000},    {'2', &DANEGRACZA::FILOZOFIA, 150}, {'3', &DANEGRACZA::WOJSKO, 500},
        {'4', &DANEGRACZA::RELIGIA, 175},   {'5', &DANEGRACZA::ODKRYCIA, 90},   {'6', &DANEGRACZA::ROZWOJ, 100},
        {'7', &DANEGRACZA::KULTURA, 250},   {'8', &DANEGRACZA::ZLOTO, 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SetUp();
        GRACZ[2].*c.balance = c.minimum;
        const DANEGRACZA before = GRACZ[2];
        DrawScript s;
        s.below(9, static_cast<std::uint32_t>(c.source - '0'));
        EXPECT_EQ(run(s), (Draws{below(9)}));
        EXPECT_EQ(std::memcmp(&GRACZ[2], &before, sizeof before), 0);
    }
    // Half a point above its minimum science goes to its own level: an amount below
    // 5000.5 / (2 + 2), rounded to 1250, at 0.2 x 0.6.
    SetUp();
    GRACZ[2].NAUKA = 5000.5;
    DrawScript s;
    s.below(9, 1).below64(7).below(9, 0);
    EXPECT_EQ(run(s), (Draws{below(9), below64(1250), below(9)}));
    // 5000.5 − 7 = 4993.5, and 7 × 0.12 = 0.84 goes into science's own level.
    EXPECT_EQ(GRACZ[2].NAUKA, 4993.5);
    EXPECT_NEAR(GRACZ[2].MINISTERNAUKI, 7 * 0.12, 1e-12);
}

// Above these balances the amount is fixed and no amount is drawn, for example 60000 from 260004
// science. The treasury moves all 65500. Only sources that draw a target at CCK 2 take a draw
// between the source and the next pass.
TEST_F(ComputerExchange, FixedAmountsAboveTheLimits) {
    struct Case {
        char source;
        double DANEGRACZA::*balance;
        double amount;
        double moved;
        std::vector<std::uint32_t> targetDraws;
        Draws draws;
        bool wholeWorld = false;
    };
    const Case cases[] = {
        {'1', &DANEGRACZA::NAUKA, 260004, 60000, {}, {}},
        {'2', &DANEGRACZA::FILOZOFIA, 130002, 60000, {0}, {below(4)}},
        {'3', &DANEGRACZA::WOJSKO, 130002, 60000, {}, {}},
        {'4', &DANEGRACZA::RELIGIA, 65051, 55000, {0}, {below(4)}},
        {'5', &DANEGRACZA::ODKRYCIA, 260001, 50000, {0}, {below(12)}},
        {'5', &DANEGRACZA::ODKRYCIA, 65051, 50000, {0}, {below(12)}, true},
        {'6', &DANEGRACZA::ROZWOJ, 65001, 60000, {0}, {below(5)}},
        {'7', &DANEGRACZA::KULTURA, 65001, 60000, {0}, {below(9)}},
        {'8', &DANEGRACZA::ZLOTO, 65500, 65500, {0}, {below(14)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SetUp();
        CALYSWIATODKRYTY = c.wholeWorld ? 1 : 0;
        GRACZ[2].*c.balance = c.amount;
        DrawScript s;
        s.below(9, static_cast<std::uint32_t>(c.source - '0'));
        Draws expected{below(9)};
        for (std::size_t k = 0; k < c.draws.size(); ++k) {
            s.below(static_cast<std::uint32_t>(c.draws[k].bound), c.targetDraws[k]);
            expected.push_back(c.draws[k]);
        }
        s.below(9, 0);
        expected.push_back(below(9));
        EXPECT_EQ(run(s), expected);
        EXPECT_EQ(GRACZ[2].*c.balance, c.amount - c.moved);
    }
    // Just below the treasury's limit the amount is drawn.
    SetUp();
    GRACZ[2].ZLOTO = 65499;
    DrawScript s;
    // The amount bound is 65499 − 25 = 65474, and an amount of 65473 leaves 26 in the treasury.
    s.below(9, 8).below(14, 0).below64(65473).below(9, 0);
    EXPECT_EQ(run(s), (Draws{below(9), below(14), below64(65474), below(9)}));
    EXPECT_EQ(GRACZ[2].ZLOTO, 26.0);
}

TEST_F(ComputerExchange, EveryInventionBoughtSendsAllScienceToMedicine) {
    DANEGRACZA& g = GRACZ[2];
    // With OSTWYNALAZEK at 1069 every invention counts as bought. Science then moves all 123.25 at
    // 0.06 into medicine (7.395) without an amount draw.
    g.OSTWYNALAZEK = 1069;
    g.NAUKA = 123.25;
    g.ZLOTO = 2000;
    DrawScript s;
    // Science: all of it, no minimum, no draw; then the treasury's science target turns into
    // agriculture.
    s.below(9, 1).below(9, 8).below(14, 8).below64(100).below(9, 0);
    // The treasury's bound is 2000 − 25 = 1975, and 100 × 0.016 × 0.6 = 0.96 goes into
    // agriculture.
    EXPECT_EQ(run(s), (Draws{below(9), below(9), below(14), below64(1975), below(9)}));
    EXPECT_EQ(g.NAUKA, 0.0);
    EXPECT_NEAR(g.MEDYCYNA, 0.06 * 123.25, 1e-12);
    EXPECT_NEAR(g.ROLNICTWO, 0.0096 * 100, 1e-12);
    EXPECT_EQ(g.MINISTERNAUKI, 0.0);
}

// The science and economy levels sit just above the limits at which a second target is drawn. Each
// amount is drawn before its redraw: 100 × 0.06 goes to medicine and 50 × 0.06 to agriculture.
TEST_F(ComputerExchange, HighLevelsRedrawTheirTargets) {
    DANEGRACZA& g = GRACZ[2];
    g.NAUKA = 9000;
    g.MINISTERNAUKI = 10001;
    g.ROZWOJ = 101;
    g.MINISTERGOSPODARKI = 8001;
    CALYSWIATODKRYTY = 1;
    DrawScript s;
    // Science: amount, then the redraw below 9 gives w. Entrepreneurs: amount, then the
    // redraw below 4 gives q.
    s.below(9, 1).below64(100).below(9, 4).below(9, 6).below64(50).below(4, 1).below(9, 0);
    EXPECT_EQ(run(s), (Draws{below(9), below64(2250), below(9), below(9), below64(100), below(4), below(9)}));
    EXPECT_NEAR(g.MEDYCYNA, 6, 1e-12);
    EXPECT_NEAR(g.ROLNICTWO, 3, 1e-12);
    EXPECT_EQ(g.NAUKA, 8900.0);
    EXPECT_EQ(g.ROZWOJ, 51.0);

    // Levels of exactly 10000 and 8000 draw no second target.
    SetUp();
    g.NAUKA = 9000;
    g.MINISTERNAUKI = 10000;
    g.ROZWOJ = 101;
    g.MINISTERGOSPODARKI = 8000;
    CALYSWIATODKRYTY = 1;
    DrawScript t;
    t.below(9, 1).below64(100).below(9, 6).below64(50).below(9, 0);
    EXPECT_EQ(run(t), (Draws{below(9), below64(2250), below(9), below64(100), below(9)}));
    EXPECT_GT(g.MINISTERNAUKI, 10000.0);
    EXPECT_GT(g.MINISTERGOSPODARKI, 8000.0);
}

TEST_F(ComputerExchange, EntrepreneursSentToExplorersKeepThatTargetWhateverTheEconomy) {
    DANEGRACZA& g = GRACZ[2];
    g.ROZWOJ = 101;
    g.MINISTERGOSPODARKI = 8001;
    DrawScript s;
    // Draw 4 below 5 sends the entrepreneurs' points to explorers. The economy above 8000 triggers
    // no redraw for that target, and 50 × 0.06 = 3.
    s.below(9, 6).below(5, 4).below64(50).below(9, 0);
    EXPECT_EQ(run(s), (Draws{below(9), below(5), below64(100), below(9)}));
    EXPECT_NEAR(g.ODKRYCIA, 3, 1e-12);
}

TEST_F(ComputerExchange, TargetWithoutAnAmountExchangesNothingAndGoesOn) {
    DANEGRACZA& g = GRACZ[2];
    // Science below its minimum draws no amount, so the target redraws are the only draws after
    // each source draw of 1.
    g.NAUKA = 4000;  // no amount for science
    g.MINISTERNAUKI = 10001;
    const DANEGRACZA before = g;
    DrawScript s;
    // The redraw sets q without an amount: nothing moves, and the next pass draws again; the
    // redraw of 8 keeps the pass without a target, which ends the call.
    s.below(9, 1).below(9, 2).below(9, 1).below(9, 8);
    EXPECT_EQ(run(s), (Draws{below(9), below(9), below(9), below(9)}));
    EXPECT_EQ(std::memcmp(&g, &before, sizeof g), 0);
}

TEST_F(ComputerExchange, LevelDecidesHowFarTheTargetDrawsReach) {
    // For each level the target bounds grow by one per level, giving religion level + 2, explorers
    // level + 10, culture level + 7 and treasury level + 12. The amount bounds stay the same as at
    // any level.
    for (BYTE level = 1; level <= 4; ++level) {
        SCOPED_TRACE(static_cast<int>(level));
        SetUp();
        GRACZ[2].CCK = level;
        GRACZ[2].RELIGIA = 176;
        GRACZ[2].ODKRYCIA = 91;
        GRACZ[2].KULTURA = 251;
        GRACZ[2].ZLOTO = 1251;
        DrawScript s;
        // The amounts are scripted to 0, so the balances stay as set and each source keeps the
        // same amount bound on every pass.
        s.below(9, 4).below(level + 2, 0).below64(0);
        s.below(9, 5).below(level + 10, 0).below64(0);
        s.below(9, 7).below(level + 7, 0).below64(0);
        s.below(9, 8).below(level + 12, 0).below64(0);
        s.below(9, 0);
        EXPECT_EQ(run(s), (Draws{below(9), below(level + 2), below64(126), below(9), below(level + 10), below64(23),
                                 below(9), below(level + 7), below64(250), below(9), below(level + 12),
                                 below64(1226), below(9)}));
    }
}

namespace {

// The sixteen fields by their keys, as the exchange's table names them.
double DANEGRACZA::*fieldOfKey(char key) {
    // Any key outside the first fifteen, 'i' among them, falls to the default and maps to
    // MINISTERKULTURY.
    switch (key) {
    case '1': return &DANEGRACZA::NAUKA;
    case '2': return &DANEGRACZA::FILOZOFIA;
    case '3': return &DANEGRACZA::WOJSKO;
    case '4': return &DANEGRACZA::RELIGIA;
    case '5': return &DANEGRACZA::ODKRYCIA;
    case '6': return &DANEGRACZA::ROZWOJ;
    case '7': return &DANEGRACZA::KULTURA;
    case '8': return &DANEGRACZA::ZLOTO;
    case 'q': return &DANEGRACZA::ROLNICTWO;
    case 'w': return &DANEGRACZA::MEDYCYNA;
    case 'e': return &DANEGRACZA::MINISTERRELIGI;
    case 'r': return &DANEGRACZA::MINISTERWOJNY;
    case 't': return &DANEGRACZA::MINISTERGOSPODARKI;
    case 'y': return &DANEGRACZA::MINISTERNAUKI;
    case 'u': return &DANEGRACZA::MINISTERFILOZOFI;
    default: return &DANEGRACZA::MINISTERKULTURY;
    }
}

}  // namespace

// At CCK 4, each value of the target draw is checked against the one field that must grow. For
// example, once the world is known, philosophy's draws 2 and 3 go into science instead of
// explorers, and the treasury's draw 10 goes into science instead of explorers.
TEST_F(ComputerExchange, TargetOfEveryDrawForTheHighestLevel) {
    struct Case {
        char source;
        std::uint32_t bound;  // of the target draw
        std::string_view targets;  // the target of draw 0, 1, 2, ...
        bool wholeWorld;
    };
    const Case cases[] = {
        {'2', 4, "uu55", false},
        {'2', 4, "uu11", true},
        {'4', 6, "eeqrr5", false},
        {'4', 6, "eeqrr5", true},
        {'5', 14, "qqwwrrtty11111", false},
        {'6', 5, "ttt55", false},
        {'7', 11, "iiqqweriy15", false},
        {'7', 11, "iiqqweriy1i", true},
        {'8', 16, "qqwwrrtty" "i5" "11111", false},
        {'8', 16, "qqwwrrtty" "i1" "11111", true},
    };
    for (const Case& c : cases) {
        // The target string must have one key for each possible draw value below the bound.
        ASSERT_EQ(c.targets.size(), c.bound);
        for (std::uint32_t draw = 0; draw < c.bound; ++draw) {
            const char expected = c.targets.at(draw);
            SCOPED_TRACE(std::string(1, c.source) + " draw " + std::to_string(draw) + (c.wholeWorld ? " known" : ""));
            SetUp();
            DANEGRACZA& g = GRACZ[2];
            g.CCK = 4;
            CALYSWIATODKRYTY = c.wholeWorld ? 1 : 0;
            // A balance of 10000 leaves room for the scripted amount of 10 for every source tested
            // here.
            g.*fieldOfKey(c.source) = 10000;
            const DANEGRACZA before = g;
            DrawScript s;
            s.below(9, static_cast<std::uint32_t>(c.source - '0')).below(c.bound, draw).below64(10).below(9, 0);
            run(s);
            for (char key : std::string_view("12345678qwertyui")) {
                const double was = before.*fieldOfKey(key);
                const double now = g.*fieldOfKey(key);
                // The source loses exactly 10, the expected target grows, and every other field
                // stays unchanged.
                if (key == c.source) EXPECT_EQ(now, was - 10);
                else if (key == expected) EXPECT_GT(now, was) << key;
                else EXPECT_EQ(now, was) << key;
            }
        }
    }
}

TEST_F(ComputerExchange, RedrawsOfScienceAndEconomyTargets) {
    // Science with MINISTERNAUKI above 10000: the redraw below 9.
    const std::string_view scienceTargets = "yqqqwwwiy";
    for (std::uint32_t draw = 0; draw < 9; ++draw) {
        SCOPED_TRACE("science redraw " + std::to_string(draw));
        SetUp();
        DANEGRACZA& g = GRACZ[2];
        g.NAUKA = 8000;
        // Half a point above 10000 is enough to trigger the redraw.
        g.MINISTERNAUKI = 10000.5;
        const DANEGRACZA before = g;
        DrawScript s;
        s.below(9, 1).below64(10).below(9, draw).below(9, 0);
        run(s);
        EXPECT_GT(g.*fieldOfKey(scienceTargets[draw]), before.*fieldOfKey(scienceTargets[draw]));
    }
    // Entrepreneurs with MINISTERGOSPODARKI above 8000 and the world known: the redraw below 4.
    const std::string_view economyTargets = "tqqq";
    for (std::uint32_t draw = 0; draw < 4; ++draw) {
        SCOPED_TRACE("economy redraw " + std::to_string(draw));
        SetUp();
        DANEGRACZA& g = GRACZ[2];
        CALYSWIATODKRYTY = 1;
        g.ROZWOJ = 1000;
        g.MINISTERGOSPODARKI = 8000.5;
        const DANEGRACZA before = g;
        DrawScript s;
        s.below(9, 6).below64(10).below(4, draw).below(9, 0);
        run(s);
        EXPECT_GT(g.*fieldOfKey(economyTargets[draw]), before.*fieldOfKey(economyTargets[draw]));
    }
    // Treasury draw 7: economy below 10000, medicine from exactly 10000.
    for (double economy : {9999.5, 10000.0}) {
        SetUp();
        DANEGRACZA& g = GRACZ[2];
        g.ZLOTO = 2000;
        g.MINISTERGOSPODARKI = economy;
        DrawScript s;
        s.below(9, 8).below(14, 7).below64(100).below(9, 0);
        run(s);
        if (economy < 10000) EXPECT_NEAR(g.MINISTERGOSPODARKI, economy + 0.96, 1e-9);
        else EXPECT_NEAR(g.MEDYCYNA, 0.96, 1e-12);
    }
}

TEST_F(ComputerExchange, AmountsAtTheLimitsAreStillDrawn) {
    struct Case {
        char source;
        double balance;
        std::int64_t bound;
        std::uint32_t targetBound;  // 0: no target draw
        bool wholeWorld = false;
    };
    // At these balances the amount is still drawn, with the bound capped at 65000: for example
    // philosophy 130000 / 2 and religion 65050 − 50. Entrepreneurs and culture at 65000 draw below
    // 64999. Two more points of philosophy, at 130002, switch to the fixed 60000.
    const Case cases[] = {
        {'2', 130000, 65000, 4}, {'3', 130000, 65000, 0}, {'4', 65050, 65000, 4},
        {'5', 260000, 65000, 12}, {'5', 65050, 65000, 12, true}, {'6', 65000, 64999, 5}, {'7', 65000, 64999, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SetUp();
        CALYSWIATODKRYTY = c.wholeWorld ? 1 : 0;
        GRACZ[2].*fieldOfKey(c.source) = c.balance;
        DrawScript s;
        s.below(9, static_cast<std::uint32_t>(c.source - '0'));
        Draws expected{below(9)};
        if (c.targetBound) {
            s.below(c.targetBound, 0);
            expected.push_back(below(c.targetBound));
        }
        // The amount of 7 is scripted whatever the bound, so each balance ends 7 lower.
        s.below64(7).below(9, 0);
        expected.push_back(below64(c.bound));
        expected.push_back(below(9));
        EXPECT_EQ(run(s), expected);
        EXPECT_EQ(GRACZ[2].*fieldOfKey(c.source), c.balance - 7);
    }
    // Science: a quarter of 260000 for level 2 is exactly the limit.
    SetUp();
    // 260000 / (2 + 2) = 65000 is still drawn, while 260004 moves the fixed 60000.
    GRACZ[2].NAUKA = 260000;
    DrawScript s;
    s.below(9, 1).below64(7).below(9, 0);
    EXPECT_EQ(run(s), (Draws{below(9), below64(65000), below(9)}));
}
