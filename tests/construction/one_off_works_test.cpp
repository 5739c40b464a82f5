#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "construction/construction_cases.h"
#include "shell/game_state.h"

namespace {

// Region 2 of player 1 is worked on; region 3 is another of his, region 4 another player's.
class OneOffWorks : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        I = 1;
        GRANICASWIATA = 5;
        for (int n = 1; n <= 5; ++n) MAPA[n].CONAPOLU = ' ';
        MAPA[2].NRGRACZA = 1;
        MAPA[3].NRGRACZA = 1;
        MAPA[4].NRGRACZA = 2;
        setWindow(1, 1, 80, 34);
        gotoXY(1, 10);
    }

    void snapshot() {
        std::memcpy(&region_, &MAPA[2], sizeof region_);
        std::memcpy(&player_, &GRACZ[1], sizeof player_);
    }
    bool unchanged() const {
        return std::memcmp(&region_, &MAPA[2], sizeof region_) == 0 &&
               std::memcmp(&player_, &GRACZ[1], sizeof player_) == 0;
    }

    ScriptedConsole con;
    DANEPOLA region_;
    DANEGRACZA player_;
};

// ---- The settlement ----

TEST_F(OneOffWorks, SettlementWithACapitalAddsFiftySettlers) {
    GRACZ[1].STOLICA = 3;
    GRACZ[1].ZLOTO = 25;
    GRACZ[1].LUDNOSC = 1000;
    MAPA[2].LUDNOSCREGIONU = 7;
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_EQ(MAPA[2].OSADA, 1);
    EXPECT_EQ(GRACZ[1].ZLOTO, 0);
    EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, 57);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1050);
    EXPECT_EQ(GRACZ[1].STOLICA, 3);
    EXPECT_EQ(MAPA[2].CONAPOLU, '+');
    // No message, and the cursor stays.
    EXPECT_EQ(con.row(10), "");
    EXPECT_EQ(cursorRow(), 10);
}

TEST_F(OneOffWorks, SettlementRefusedShortOfGoldOrWhenSettled) {
    GRACZ[1].ZLOTO = 24.99;
    GRACZ[1].LUDNOSC = 1000;
    snapshot();
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_TRUE(unchanged());

    GRACZ[1].ZLOTO = 1000;
    MAPA[2].OSADA = 1;
    snapshot();
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_TRUE(unchanged());
}

TEST_F(OneOffWorks, SettlementWithoutACapitalFoundsItWithTheNationsPeople) {
    GRACZ[1].ZLOTO = 30;
    GRACZ[1].LUDNOSC = 1000;
    MAPA[2].LUDNOSCREGIONU = 7;
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_EQ(GRACZ[1].STOLICA, 2);
    EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, 1050);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1050);
    EXPECT_EQ(GRACZ[1].ZLOTO, 5);
}

// People already living in the nation's other settled regions are not counted again in the
// new capital; other nations' and unsettled regions' people do not matter.
TEST_F(OneOffWorks, NewCapitalTakesOnlyThePeopleNotCountedElsewhere) {
    GRACZ[1].ZLOTO = 25;
    GRACZ[1].LUDNOSC = 1000;
    MAPA[3].OSADA = 1;
    MAPA[3].LUDNOSCREGIONU = 300;
    MAPA[4].OSADA = 1;
    MAPA[4].LUDNOSCREGIONU = 5000;
    MAPA[5].NRGRACZA = 1;
    MAPA[5].LUDNOSCREGIONU = 40;
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_EQ(GRACZ[1].STOLICA, 2);
    EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, 750);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1050);
}

// The world's last region is one of the nation's like any other.
TEST_F(OneOffWorks, TheWorldsLastRegionsPeopleAreNotCountedAgain) {
    GRACZ[1].ZLOTO = 25;
    GRACZ[1].LUDNOSC = 1000;
    MAPA[5].NRGRACZA = 1;
    MAPA[5].OSADA = 1;
    MAPA[5].LUDNOSCREGIONU = 200;
    ASSERT_EQ(GRANICASWIATA, 5);
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, 850);
    EXPECT_EQ(GRACZ[1].LUDNOSC, 1050);
}

TEST_F(OneOffWorks, NewCapitalNeverStartsBelowItsSettlers) {
    struct Case {
        INT64 nation;  // LUDNOSC, with 300 people counted in another settled region
        INT64 capital;
    };
    const Case cases[] = {{100, 50}, {300, 50}, {301, 51}};
    for (const Case& c : cases) {
        SetUp();
        GRACZ[1].ZLOTO = 25;
        GRACZ[1].LUDNOSC = c.nation;
        MAPA[3].OSADA = 1;
        MAPA[3].LUDNOSCREGIONU = 300;
        EXPECT_TRUE(applyOneOffWork(2, "OSA"));
        EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, c.capital) << c.nation;
        EXPECT_EQ(GRACZ[1].LUDNOSC, c.nation + 50);
    }
}

TEST_F(OneOffWorks, SettlementMarksTheMap) {
    const struct {
        char before, after;
    } kMarks[] = {{' ', '+'}, {'d', 'D'}, {'b', 'B'}, {'w', 'W'}, {'D', 'D'}, {'x', 'X'}, {'a', 'A'},
                  {'z', 'Z'}, {'{', '{'}, {'*', '*'}, {'@', '|'}, {'&', '&'}, {'|', '|'}, {'\x88', '\x88'}};
    for (const auto& m : kMarks) {
        SCOPED_TRACE(std::string("mark ") + m.before);
        MAPA[2].OSADA = 0;
        MAPA[2].CONAPOLU = m.before;
        GRACZ[1].ZLOTO = 25;
        GRACZ[1].STOLICA = 3;
        EXPECT_TRUE(applyOneOffWork(2, "OSA"));
        EXPECT_EQ(MAPA[2].CONAPOLU, m.after);
    }
}

// ---- The eight works ----

struct WorkCase {
    const char* key;
    BYTE DANEPOLA::*flag;
    double gold;
    WORD land;
    WORD inventionsEnough;  // the fewest main inventions that build it
    bool inventionTest;
    void (*allow)(DANEPOLA&);   // makes the other conditions hold
    void (*forbid)(DANEPOLA&);  // breaks them again (nullptr: there are none)
    INT64 administration;
};

void nothing(DANEPOLA&) {}
void sevenBanks(DANEPOLA& r) { r.BANKI = 7; }
void sixBanks(DANEPOLA& r) { r.BANKI = 6; }
void roads(DANEPOLA& r) { r.DROGI = 1; }
void noRoads(DANEPOLA& r) { r.DROGI = 0; }
void railway(DANEPOLA& r) { r.KOLEJ = 1; }
void noRailway(DANEPOLA& r) { r.KOLEJ = 0; }

const WorkCase kWorkCases[] = {
    {"DRO", &DANEPOLA::DROGI, 50, 0, 11, true, nothing, nullptr, 0},
    {"GIE", &DANEPOLA::GIELDA, 400, 1, 51, true, sevenBanks, sixBanks, 20},
    {"KOI", &DANEPOLA::KMIEJSKA, 185, 0, 90, true, roads, noRoads, 0},
    {"AUT", &DANEPOLA::AUTOSTRADY, 300, 3, 101, true, roads, noRoads, 0},
    {"KAN", &DANEPOLA::KANALIZACJA, 100, 1, 33, true, nothing, nullptr, 0},
    {"ELE", &DANEPOLA::ELEKTRYFIKACJA, 225, 1, 89, true, nothing, nullptr, 0},
    {"KLJ", &DANEPOLA::KOLEJ, 200, 2, 63, true, nothing, nullptr, 0},
    {"MET", &DANEPOLA::METRO, 300, 0, 0, false, railway, noRailway, 0},
};

class OneOffWork : public OneOffWorks, public ::testing::WithParamInterface<WorkCase> {
protected:
    // Everything just enough; 9 units of land where the work takes none, to see it untouched.
    void justEnough() {
        const WorkCase& c = GetParam();
        GRACZ[1].ZLOTO = c.gold;
        GRACZ[1].WYNALAZEKGLOWNY = c.inventionsEnough;
        MAPA[2].OBSZARBUDOWY = c.land > 0 ? c.land : 9;
        MAPA[2].LUDNOSCBIUROKRACJA = 4;
        c.allow(MAPA[2]);
    }
    void expectRefused() {
        snapshot();
        EXPECT_TRUE(applyOneOffWork(2, GetParam().key));
        EXPECT_TRUE(unchanged());
    }
};

TEST_P(OneOffWork, BuiltOnceWithJustEnough) {
    const WorkCase& c = GetParam();
    justEnough();
    EXPECT_TRUE(applyOneOffWork(2, c.key));
    EXPECT_EQ(MAPA[2].*c.flag, 1);
    EXPECT_EQ(GRACZ[1].ZLOTO, 0);
    EXPECT_EQ(MAPA[2].OBSZARBUDOWY, c.land > 0 ? 0 : 9);
    EXPECT_EQ(MAPA[2].LUDNOSCBIUROKRACJA, 4 + c.administration);
    EXPECT_EQ(con.row(10), "");  // no message
    GRACZ[1].ZLOTO = c.gold;
    MAPA[2].OBSZARBUDOWY = c.land > 0 ? c.land : 9;
    expectRefused();  // a work already present
}

TEST_P(OneOffWork, RefusedShortOfGold) {
    justEnough();
    GRACZ[1].ZLOTO -= 0.01;
    expectRefused();
}

TEST_P(OneOffWork, RefusedShortOfLand) {
    if (GetParam().land == 0) {
        justEnough();
        MAPA[2].OBSZARBUDOWY = 0;
        EXPECT_TRUE(applyOneOffWork(2, GetParam().key));
        EXPECT_EQ(MAPA[2].*GetParam().flag, 1);  // no land needed
        return;
    }
    justEnough();
    --MAPA[2].OBSZARBUDOWY;
    expectRefused();
}

TEST_P(OneOffWork, RefusedWithOneInventionTooFew) {
    justEnough();
    if (!GetParam().inventionTest) {
        GRACZ[1].WYNALAZEKGLOWNY = 0;  // no invention test of its own: built all the same
        EXPECT_TRUE(applyOneOffWork(2, GetParam().key));
        EXPECT_EQ(MAPA[2].*GetParam().flag, 1);
        return;
    }
    --GRACZ[1].WYNALAZEKGLOWNY;
    expectRefused();
}

// The works with a further condition of their own.
class ConditionedWork : public OneOffWork {};

TEST_P(ConditionedWork, RefusedWhenItsConditionFails) {
    justEnough();
    GetParam().forbid(MAPA[2]);
    expectRefused();
}

std::vector<WorkCase> conditionedWorks() {
    std::vector<WorkCase> cases;
    for (const WorkCase& c : kWorkCases)
        if (c.forbid) cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Works, ConditionedWork, ::testing::ValuesIn(conditionedWorks()),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_P(OneOffWork, HasNoDemolition) {
    justEnough();
    MAPA[2].*GetParam().flag = 1;
    snapshot();
    EXPECT_FALSE(applyOneOffWork(2, std::string(GetParam().key) + "-"));
    EXPECT_TRUE(unchanged());
}

INSTANTIATE_TEST_SUITE_P(Works, OneOffWork, ::testing::ValuesIn(kWorkCases),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(OneOffWorks, CityTransportWithARailwayAndNoRoads) {
    GRACZ[1].ZLOTO = 185;
    GRACZ[1].WYNALAZEKGLOWNY = 90;
    MAPA[2].KOLEJ = 1;
    EXPECT_TRUE(applyOneOffWork(2, "KOI"));
    EXPECT_EQ(MAPA[2].KMIEJSKA, 1);
}

TEST_F(OneOffWorks, OtherCommandsAreNotOneOffWorks) {
    GRACZ[1].ZLOTO = 1000;
    GRACZ[1].WYNALAZEKGLOWNY = 200;
    snapshot();
    for (const char* command : {"OSA-", "osa", "OSAD", " OSA", "DR", "SPI", "KON", ""})
        EXPECT_FALSE(applyOneOffWork(2, command)) << command;
    EXPECT_TRUE(unchanged());
}

}  // namespace

namespace {

// ---- Counts a load lets in, summed over a whole world ----

constexpr INT64 kJustBelowTheBound = (INT64{1} << 53) - 1;  // the largest count a load accepts
constexpr INT64 kTop = std::numeric_limits<INT64>::max();

// The people of 1599 other settled regions, each just below what a load accepts, pass INT64
// together (a wrapped count would come out below 0): the count stops at its top, so the new
// capital gets only its settlers.
TEST_F(OneOffWorks, PeopleCountedInAWorldOfRegionsStopAtTheTop) {
    GRANICASWIATA = 1600;
    for (int n = 1; n <= 1600; ++n) {
        MAPA[n].NRGRACZA = 1;
        MAPA[n].OSADA = n == 2 ? 0 : 1;
        MAPA[n].LUDNOSCREGIONU = n == 2 ? 0 : kJustBelowTheBound;
    }
    GRACZ[1].ZLOTO = 25;
    GRACZ[1].LUDNOSC = kJustBelowTheBound;
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_EQ(GRACZ[1].STOLICA, 2);
    EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, 50);
    EXPECT_EQ(GRACZ[1].LUDNOSC, kJustBelowTheBound + 50);
}

// Counts that play has already carried to the top stay there.
TEST_F(OneOffWorks, SettlersAndJobsAtTheTopStayThere) {
    GRACZ[1].ZLOTO = 1000;
    GRACZ[1].STOLICA = 3;
    MAPA[3].OSADA = 1;
    GRACZ[1].LUDNOSC = kTop;
    MAPA[2].LUDNOSCREGIONU = kTop - 10;
    EXPECT_TRUE(applyOneOffWork(2, "OSA"));
    EXPECT_EQ(MAPA[2].LUDNOSCREGIONU, kTop);
    EXPECT_EQ(GRACZ[1].LUDNOSC, kTop);

    GRACZ[1].WYNALAZEKGLOWNY = 1000;
    MAPA[2].BANKI = 7;
    MAPA[2].OBSZARBUDOWY = 5;
    MAPA[2].LUDNOSCBIUROKRACJA = kTop - 19;
    EXPECT_TRUE(applyOneOffWork(2, "GIE"));
    EXPECT_EQ(MAPA[2].GIELDA, 1);
    EXPECT_EQ(MAPA[2].LUDNOSCBIUROKRACJA, kTop);
}

}  // namespace
