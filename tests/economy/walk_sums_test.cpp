// The world's forest and each nation's bonuses, as the stages of a walk read them while the
// region in hand changes under them (forest cut, a settlement dying out) and when the world
// grows within the walk.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "economy/walk_sums.h"
#include "economy/yearly.h"
#include "shell/game_state.h"

namespace {

struct Seen {
    int stage;
    WORD region;
    LONGWORD forest;
    QWORD bonusesOf1;
    QWORD bonusesOf2;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> gSeen;
std::function<void(int, WORD)> gEffect;

template <int N>
void stage(YearContext&, WORD c) {
    if (gEffect) gEffect(N, c);
    if (N == 19 || N == 20) gSeen.push_back({N, c, PLUCASWIATA(), BONUSYCIV(1), BONUSYCIV(2)});
}

constexpr YearStages kStages = {
    stage<2>,  stage<3>,  stage<4>,  stage<5>,  stage<6>,  stage<7>,  stage<8>,
    stage<9>,  stage<10>, stage<11>, stage<12>, stage<13>, stage<14>, stage<15>,
    stage<16>, stage<17>, stage<18>, stage<19>, stage<20>,
};

void region(WORD n, BYTE owner, WORD forest, int bonuses) {
    DANEPOLA& m = MAPA[n];
    m.NRGRACZA = owner;
    m.OSADA = 1;
    m.LUDNOSCREGIONU = 1000;
    m.TERENLESNY = forest;
    for (int k = 1; k <= bonuses; ++k) m.BONUSY[10 * k] = 1;
}

class WalkSumsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        gSeen.clear();
        gEffect = nullptr;
        LICZBAGRACZY = 2;
        I = 1;
        GRANICASWIATA = 3;
        region(1, 1, 100, 2);
        region(2, 2, 50, 3);
        region(3, 1, 30, 1);
    }
    void TearDown() override { gEffect = nullptr; }
    void walk() {
        YearContext y;
        walkRegions(y, kStages);
    }
    ScriptedConsole console{1};
};

// 2716 undiscovered regions of 618 each: 1 678 488.
TEST_F(WalkSumsTest, StagesSeeTheRegionInHandAsItNowStands) {
    EXPECT_EQ(PLUCASWIATA(), 1678668u);
    gEffect = [](int n, WORD c) {
        if (n == 12 && c == 1) MAPA[1].TERENLESNY = 60;  // sawmills cut 40
        if (n == 5 && c == 3) MAPA[3].OSADA = 0;         // the settlement dies out
        if (n == 18 && c == 3) MAPA[3].TERENLESNY = 35;
    };
    walk();
    const std::vector<Seen> expected = {
        {19, 1, 1678628, 3, 3},
        {20, 1, 1678628, 3, 3},
        {20, 2, 1678628, 3, 3},
        {19, 3, 1678633, 2, 3},
        {20, 3, 1678633, 2, 3},
    };
    EXPECT_EQ(gSeen, expected);
    // After the walk the world is added up afresh.
    EXPECT_EQ(PLUCASWIATA(), 1678633u);
    EXPECT_EQ(BONUSYCIV(1), 2u);
    EXPECT_EQ(BONUSYCIV(2), 3u);
}

TEST_F(WalkSumsTest, AWorldGrownWithinTheWalkIsAddedUpWhole) {
    gEffect = [](int n, WORD c) {
        if (n == 20 && c == 2) {
            region(4, 1, 7, 4);
            GRANICASWIATA = 4;
        }
    };
    walk();
    // 2715 undiscovered regions: 1 677 870.
    const std::vector<Seen> expected = {
        {19, 1, 1678668, 3, 3},
        {20, 1, 1678668, 3, 3},
        {20, 2, 1678057, 7, 3},
        {19, 3, 1678057, 7, 3},
        {20, 3, 1678057, 7, 3},
    };
    EXPECT_EQ(gSeen, expected);
}

// A second walk started inside a walk (no stage does so today) leaves both to add up the world.
TEST_F(WalkSumsTest, AWalkWithinAWalkReadsTheWorldAsItIs) {
    static bool inner = false;
    inner = false;
    gEffect = [](int n, WORD c) {
        if (n == 20 && c == 1 && !inner) {
            inner = true;
            YearContext y;
            walkRegions(y, kStages);
            MAPA[2].TERENLESNY = 10;
            MAPA[2].OSADA = 0;
        }
    };
    walk();
    ASSERT_EQ(gSeen.size(), 10u);
    EXPECT_EQ(gSeen.back(), (Seen{20, 3, 1678628, 3, 0}));
}

// The sums taken by hand: a region entered again after it changed in hand gives back its
// share as it then stood, not as it stood when the walk began.
TEST_F(WalkSumsTest, ARegionEnteredAgainGivesBackItsShareAsItLastStood) {
    const LONGWORD undiscovered = 2716u * 618u;
    WalkSums sums;
    sums.enter(1);
    MAPA[1].TERENLESNY = 70;
    MAPA[1].BONUSY[99] = 1;  // three bonuses now
    sums.leave();
    sums.enter(1);
    EXPECT_EQ(PLUCASWIATA(), undiscovered + 70 + 50 + 30);
    EXPECT_EQ(BONUSYCIV(1), 3u + 1u);
    MAPA[1].TERENLESNY = 5;
    MAPA[1].NRGRACZA = 2;  // the region changes hands with its bonuses
    sums.enter(3);         // entering the next region first gives back the one in hand
    EXPECT_EQ(PLUCASWIATA(), undiscovered + 5 + 50 + 30);
    EXPECT_EQ(BONUSYCIV(1), 1u);
    EXPECT_EQ(BONUSYCIV(2), 3u + 3u);
    MAPA[3].OSADA = 0;  // the settlement in hand dies out
    EXPECT_EQ(BONUSYCIV(1), 0u);
    sums.leave();
    sums.enter(2);
    EXPECT_EQ(PLUCASWIATA(), undiscovered + 5 + 50 + 30);
    EXPECT_EQ(BONUSYCIV(1), 0u);
    EXPECT_EQ(BONUSYCIV(2), 6u);
}

}  // namespace
