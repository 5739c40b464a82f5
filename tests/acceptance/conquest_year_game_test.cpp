// A category-9 game of two human and two computer players through its conquest years, with
// the nations' real year between the turns.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/acceptance/game_script.h"

namespace {

struct Figures {
    LONGWORD year;
    double treasury, military, science, fuelSupply;
    INT64 people;
    QWORD regions;
    BYTE alive;
};

Figures figuresOf(int p) {
    const DANEGRACZA& g = GRACZ[p];
    return {ROK, g.ZLOTO, g.WOJSKO, g.NAUKA, g.ZAOPATRZENIEWPALIWO, g.LUDNOSC, g.OBSZAR, g.KODZYCIA};
}

TEST(ConquestYearGame, TwoHumansAndTwoComputersPlayFourYears) {
    GameScript g(20261214);
    g.traceScreens();
    g.key('1').lines({"4", "2", "Ala", "Olek", "2", "4", "9", "5", "n", "n"}).enter();
    g.picks(2 * 3);
    // Every nation's figures at each human turn: the four nations have had their year by the
    // time the second human's turn of that year comes.
    std::vector<std::vector<Figures>> seen;  // one entry per human turn
    std::vector<std::string> reports(8);     // what each human read before his turn panel
    for (int turn = 1; turn <= 8; ++turn) {
        // Every line read before the turn panel (the year report, or the notice of a nation
        // without a capital, and the event report) gets Enter; at the panel the turn ends.
        g.step([&, turn](GameScript& s) {
            if (!s.screenShows("[0]/[spacja]- dalej")) {
                for (const std::string& r : s.screenRows()) reports[turn - 1] += r + "\n";
                s.pushLine("");
                s.repeatStep();
                return;
            }
            std::vector<Figures> all;
            for (int p = 1; p <= 4; ++p) all.push_back(figuresOf(p));
            seen.push_back(all);
            s.pushKey('0');
        });
    }
    g.picks(2 * 2);
    g.thenEnterForever();

    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(ROK, 4u);
    EXPECT_TRUE(g.screenShows("Do Widzenia."));
    ASSERT_EQ(seen.size(), 8u);
    ASSERT_EQ(LICZBAGRACZY, 4);
    EXPECT_EQ(GRACZ[3].CCK, 2);
    EXPECT_EQ(GRACZ[4].CCK, 4);

    for (std::size_t t = 0; t < 8; ++t) {
        const LONGWORD year = static_cast<LONGWORD>(t / 2 + 1);
        EXPECT_EQ(seen[t][0].year, year);
        // The year report of the human whose turn it is, with his year; a nation that has lost
        // its capital in a war reads the wanderers' notice instead.
        const bool report = reports[t].find("  Rok : " + std::to_string(year)) != std::string::npos;
        const bool wandering = reports[t].find(" Twój lud tuła się po Świecie...") != std::string::npos;
        EXPECT_TRUE(report || (t >= 2 && wandering)) << "turn " << t << "\n" << reports[t];
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(seen[t][p].alive, 0) << "turn " << t << " player " << p + 1;
            if (t < 2) {
                EXPECT_GE(seen[t][p].regions, 1u);
            }
        }
    }
    // From one year to the next every nation's figures change (the balances grow by the
    // rates, and are spent on inventions and wars), and every nation that has had its year is
    // supplied with fuel in full (no nation is in the oil era yet).
    for (std::size_t t = 2; t < 8; ++t)
        for (int p = 0; p < 4; ++p) {
            EXPECT_TRUE(seen[t][p].military != seen[t - 2][p].military ||
                        seen[t][p].science != seen[t - 2][p].science)
                << "turn " << t << " player " << p + 1;
            EXPECT_EQ(seen[t][p].fuelSupply, 100.0) << "turn " << t << " player " << p + 1;
        }
    // The computers' turns and years asked for nothing: the eight human turns are all.
    EXPECT_GE(g.extraEnters(), 1);
}

}  // namespace
