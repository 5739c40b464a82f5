// Air pollution of a populated own region in the year: each term on its own, the share of the
// nation's transport, the floor and the gates.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "economy/economy.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"

namespace {

class RegionPollution : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        GRANICASWIATA = 2719;  // the whole world discovered: its forest is what the regions hold
        LICZBAGRACZY = 2;
        I = 1;
        GRACZ[1].LUDNOSC = 4000;
        DANEPOLA& r = MAPA[3];
        r.NRGRACZA = 1;
        r.OSADA = 1;
        r.LUDNOSCREGIONU = 2000;  // half the nation: + 1 from the people
        r.ZANPOWIETRZA = 100;
    }
    void TearDown() override { resetGameState(); }
    double pollutionAfterStage() {
        garbageAndPollutionStage(y_, 3);
        return MAPA[3].ZANPOWIETRZA;
    }
    YearContext y_;
};

// The region of the fixture: 100 + 1 (people) - 0.4 (ecology 0), besides its garbage.
constexpr double kBaseline = 100.6;

// The garbage terms of the region's garbage as the stage left it.
double garbageTerms(const DANEPOLA& r) {
    const double capacity = 3000.0 * r.NWYSYPISKA + 1000.0 * r.WYSYPISKA;
    return 0.0035 * r.SMIECI + (r.SMIECI > capacity ? 0.02 * (r.SMIECI - capacity) : 0.0);
}

struct TermCase {
    const char* what;
    std::function<void(DANEPOLA&, DANEGRACZA&)> set;
    double change;
};

TEST_F(RegionPollution, EachTermOfTheYear) {
    const std::vector<TermCase> cases = {
        {"nothing more", [](DANEPOLA&, DANEGRACZA&) {}, 0},
        {"aircraft of a nation of 4 regions",
         [](DANEPOLA&, DANEGRACZA& g) {
             g.SAMOLOTY = 100;
             g.OBSZAR = 4;
         },
         400},
        {"aircraft of a nation without regions", [](DANEPOLA&, DANEGRACZA& g) { g.SAMOLOTY = 3; }, 60},
        // 20 x aircraft and regions + 1 stop at the top of their 64-bit range instead of wrapping
        // round to nothing (and a division by 0).
        {"20 x 2^62 aircraft stop at the top",
         [](DANEPOLA&, DANEGRACZA& g) {
             g.SAMOLOTY = QWORD{1} << 62;
             g.OBSZAR = 3;
         },
         18446744073709551615.0 / 4},
        {"20 x aircraft just past the top stop there",
         [](DANEPOLA&, DANEGRACZA& g) {
             g.SAMOLOTY = 18446744073709551615ull / 20 + 1;  // 20 x that would wrap round to 4
             g.OBSZAR = 3;
         },
         18446744073709551615.0 / 4},
        {"regions + 1 stop at the top",
         [](DANEPOLA&, DANEGRACZA& g) {
             g.SAMOLOTY = 1;
             g.OBSZAR = 18446744073709551615ull;
         },
         0},
        {"cars, half of them", [](DANEPOLA&, DANEGRACZA& g) { g.SAMOCHODY = 40; }, 10},
        {"steamships", [](DANEPOLA&, DANEGRACZA& g) { g.STATKIPAROWCE = 4; }, 6},
        {"modern ships", [](DANEPOLA&, DANEGRACZA& g) { g.STATKINOWOCZESNE = 5; }, 5},
        {"galleys and sailing ships",
         [](DANEPOLA&, DANEGRACZA& g) {
             g.STATKIGALERY = 1000;
             g.STATKIZAGLOWCE = 1000;
         },
         0},
        {"railway without trains", [](DANEPOLA& r, DANEGRACZA&) { r.KOLEJ = 1; }, 1},
        {"railway with trains",
         [](DANEPOLA& r, DANEGRACZA& g) {
             r.KOLEJ = 1;
             g.POCIAGI = 10;
         },
         7},
        {"trains without a railway", [](DANEPOLA&, DANEGRACZA& g) { g.POCIAGI = 10; }, 0},
        {"ecology", [](DANEPOLA&, DANEGRACZA& g) { g.EKOLOGIA = 1; }, -7.7},
        {"own forest, also part of the world's", [](DANEPOLA& r, DANEGRACZA&) { r.TERENLESNY = 10; },
         -27.58 - 0.01},
        {"coast", [](DANEPOLA& r, DANEGRACZA&) { r.MAXPORTY = 2; }, -4.58},
        {"open land", [](DANEPOLA& r, DANEGRACZA&) { r.OBSZARBUDOWY = 50; }, -22},
        {"parks", [](DANEPOLA& r, DANEGRACZA&) { r.PARKI = 3; }, -2.37},
        {"the world's forest", [](DANEPOLA&, DANEGRACZA&) { MAPA[2719].TERENLESNY = 1000; }, -1},
        {"young forests in slots 1, 1000 and 1001",
         [](DANEPOLA& r, DANEGRACZA&) {
             r.MLODYLAS[1] = 10;
             r.MLODYLAS[1000] = 5;
             r.MLODYLAS[1001] = 1;
         },
         -0.154 * 16},
    };
    for (const TermCase& k : cases) {
        SetUp();
        k.set(MAPA[3], GRACZ[1]);
        const double after = pollutionAfterStage();
        EXPECT_NEAR(after, kBaseline + garbageTerms(MAPA[3]) + k.change, 1e-9) << k.what;
    }
}

TEST_F(RegionPollution, GarbageBeyondTheLandfillsWeighsMore) {
    // 2 landfills and 1 modern landfill hold 5000.
    struct Case {
        double before;
        bool beyond;
    };
    for (const Case k : {Case{0, false}, Case{5000, false}, Case{7000, true}}) {
        SetUp();
        MAPA[3].SMIECI = k.before;
        MAPA[3].WYSYPISKA = 2;
        MAPA[3].NWYSYPISKA = 1;
        const double after = pollutionAfterStage();
        const double S = MAPA[3].SMIECI;  // updated by the region's garbage first
        EXPECT_GT(S, 0.0);
        EXPECT_EQ(S > 5000, k.beyond) << S;
        const double expected = kBaseline + 0.0035 * S + (k.beyond ? 0.02 * (S - 5000) : 0.0);
        EXPECT_NEAR(after, expected, 1e-9) << k.before;
    }
    // Without landfills all of it is beyond them.
    SetUp();
    MAPA[3].SMIECI = 1000;
    const double after = pollutionAfterStage();
    EXPECT_NEAR(after, kBaseline + 0.0235 * MAPA[3].SMIECI, 1e-9);
}

TEST_F(RegionPollution, ARegionBearsItsShareOfTheNationsTransport) {
    auto transport = [] {
        GRACZ[1].SAMOCHODY = 40;
        GRACZ[1].STATKIPAROWCE = 4;
        GRACZ[1].STATKINOWOCZESNE = 5;
        GRACZ[1].POCIAGI = 10;
        MAPA[3].KOLEJ = 1;
    };
    transport();
    const double half = pollutionAfterStage() - kBaseline - garbageTerms(MAPA[3]);
    SetUp();
    transport();
    GRACZ[1].LUDNOSC = 2000;  // the region holds the whole nation
    const double whole = pollutionAfterStage() - kBaseline - garbageTerms(MAPA[3]);
    EXPECT_NEAR(half, 10 + 6 + 5 + 1 + 6, 1e-9);
    EXPECT_NEAR(whole, 20 + 12 + 10 + 1 + 12, 1e-9);
}

TEST_F(RegionPollution, NeverBelowZero) {
    MAPA[3].TERENLESNY = 100;
    EXPECT_EQ(pollutionAfterStage(), 0.0);
}

TEST_F(RegionPollution, NothingChangesWithoutPeopleInTheRegionAndOnlyTheGarbageWithoutANation) {
    MAPA[3].LUDNOSCREGIONU = 0;
    MAPA[3].SMIECI = 30;
    EXPECT_EQ(pollutionAfterStage(), 100.0);
    EXPECT_EQ(MAPA[3].SMIECI, 30.0);
    SetUp();
    GRACZ[1].LUDNOSC = 0;
    EXPECT_EQ(pollutionAfterStage(), 100.0);
    EXPECT_GT(MAPA[3].SMIECI, 0.0);  // the region's garbage was updated all the same
}

}  // namespace
