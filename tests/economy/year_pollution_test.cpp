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

// The region of the fixture: 100 + 1 (people) - 0.4 (ecology 0).
constexpr double kBaseline = 100.6;

struct TermCase {
    const char* what;
    std::function<void(DANEPOLA&, DANEGRACZA&)> set;
    double change;
};

TEST_F(RegionPollution, EachTermOfTheYear) {
    const std::vector<TermCase> cases = {
        {"nothing more", [](DANEPOLA&, DANEGRACZA&) {}, 0},
        {"garbage without landfills", [](DANEPOLA& r, DANEGRACZA&) { r.SMIECI = 1000; }, 3.5 + 20},
        {"garbage within the landfills",
         [](DANEPOLA& r, DANEGRACZA&) {
             r.SMIECI = 5000;
             r.WYSYPISKA = 2;
             r.NWYSYPISKA = 1;
         },
         17.5},
        {"garbage beyond the landfills",
         [](DANEPOLA& r, DANEGRACZA&) {
             r.SMIECI = 6000;
             r.WYSYPISKA = 2;
             r.NWYSYPISKA = 1;
         },
         21 + 20},
        {"aircraft of a nation of 4 regions",
         [](DANEPOLA&, DANEGRACZA& g) {
             g.SAMOLOTY = 100;
             g.OBSZAR = 4;
         },
         400},
        {"aircraft of a nation without regions", [](DANEPOLA&, DANEGRACZA& g) { g.SAMOLOTY = 3; }, 60},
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
        EXPECT_NEAR(pollutionAfterStage(), kBaseline + k.change, 1e-9) << k.what;
    }
}

TEST_F(RegionPollution, ARegionBearsItsShareOfTheNationsTransport) {
    GRACZ[1].SAMOCHODY = 40;
    GRACZ[1].STATKIPAROWCE = 4;
    GRACZ[1].STATKINOWOCZESNE = 5;
    GRACZ[1].POCIAGI = 10;
    MAPA[3].KOLEJ = 1;
    const double half = pollutionAfterStage() - kBaseline;
    SetUp();
    GRACZ[1].SAMOCHODY = 40;
    GRACZ[1].STATKIPAROWCE = 4;
    GRACZ[1].STATKINOWOCZESNE = 5;
    GRACZ[1].POCIAGI = 10;
    MAPA[3].KOLEJ = 1;
    GRACZ[1].LUDNOSC = 2000;  // the region holds the whole nation
    const double whole = pollutionAfterStage() - kBaseline;
    EXPECT_NEAR(half, 10 + 6 + 5 + 1 + 6, 1e-9);
    EXPECT_NEAR(whole, 20 + 12 + 10 + 1 + 12, 1e-9);
}

TEST_F(RegionPollution, NeverBelowZero) {
    MAPA[3].TERENLESNY = 100;
    EXPECT_EQ(pollutionAfterStage(), 0.0);
}

TEST_F(RegionPollution, NothingChangesWithoutPeopleInTheRegionOrTheNation) {
    MAPA[3].LUDNOSCREGIONU = 0;
    EXPECT_EQ(pollutionAfterStage(), 100.0);
    SetUp();
    GRACZ[1].LUDNOSC = 0;
    EXPECT_EQ(pollutionAfterStage(), 100.0);
}

}  // namespace
