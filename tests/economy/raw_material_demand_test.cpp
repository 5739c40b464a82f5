#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

// The fifteen demands in one fixed order, for comparing whole sets at once.
enum Raw { Wood, Iron, Coal, Copper, Lead, Tin, Zinc, RareEarth, Uranium, Silver, Gold, Platinum, Gems, Oil, Gas };
using Demand = std::array<QWORD, 15>;

Demand demandOf(const DANEGRACZA& g) {
    return {g.DREWNOZAP, g.ZELAZOZAP, g.WEGIELZAP, g.MIEDZZAP, g.OLOWZAP, g.CYNAZAP, g.CYNKZAP, g.MZZZAP,
            g.URANZAP, g.SREBROZAP, g.ZLOTOZAP, g.PLATYNAZAP, g.KAMIENIEZAP, g.ROPAZAP, g.GAZZAP};
}

Demand only(std::initializer_list<std::pair<Raw, QWORD>> amounts) {
    Demand d{};
    for (auto [raw, amount] : amounts) d[raw] += amount;
    return d;
}

class RawMaterialDemand : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        GRANICASWIATA = 30;
        I = 1;
    }
    void TearDown() override { resetGameState(); }
};

TEST_F(RawMaterialDemand, APlayerWithoutRegionsGetsFifteenZerosWhateverWasThere) {
    DANEGRACZA& g = GRACZ[1];
    g.DREWNOZAP = g.ZELAZOZAP = g.WEGIELZAP = g.MIEDZZAP = g.OLOWZAP = g.CYNAZAP = g.CYNKZAP = g.MZZZAP = 9;
    g.URANZAP = g.SREBROZAP = g.ZLOTOZAP = g.PLATYNAZAP = g.KAMIENIEZAP = g.ROPAZAP = g.GAZZAP = 9;
    MAPA[3].NRGRACZA = 2;  // another player's steelworks
    MAPA[3].HUTY = 10;
    SUROWCEZAP();
    EXPECT_EQ(demandOf(g), Demand{});
}

// Three of each kind in one electrified region of the player.
TEST_F(RawMaterialDemand, EachBuildingAddsItsRawMaterials) {
    struct Case {
        const char* name;
        void (*set)(DANEPOLA&);
        Demand demand;
    };
#define THREE(f) #f, [](DANEPOLA& r) { r.f = 3; }
    const Case cases[] = {
        {THREE(ELATO), only({{Uranium, 60}})},
        {THREE(ELATO2), only({{RareEarth, 15}})},
        {THREE(ELWEG), only({{Coal, 36}})},
        {THREE(ELGAZ), only({{Gas, 15}})},
        {THREE(ELJADROWE), only({{RareEarth, 15}, {Uranium, 6}})},
        {THREE(HUTY), only({{Coal, 9}})},
        {THREE(FABWDRZEWNEGO), only({{Wood, 9}})},
        {THREE(RAFINERIE), only({{Oil, 60}})},
        {THREE(FABGUM), only({{Coal, 12}, {Oil, 3}, {RareEarth, 3}})},
        {THREE(FABCHEMICZNE), only({{Oil, 6}, {Lead, 3}})},
        {THREE(FABSAM), only({{Iron, 9}, {Lead, 3}, {Copper, 3}})},
        {THREE(FABSAME), only({{Iron, 9}, {Copper, 6}, {RareEarth, 6}})},
        {THREE(FABPAPIERU), only({{Wood, 6}})},
        {THREE(FABMEB), only({{Wood, 6}})},
        {THREE(FABMASZYN), only({{Iron, 3}, {Copper, 3}, {Lead, 3}})},
        {THREE(FABAGD), only({{Tin, 3}, {Copper, 3}})},
        // Fixed amounts: three add the same as one.
        {THREE(ZAKLOT), only({{Iron, 2}, {Copper, 1}, {Lead, 1}, {Zinc, 1}, {Tin, 1}, {RareEarth, 2}})},
        {THREE(FABAV), only({{Copper, 1}, {RareEarth, 1}})},
        {THREE(FABKOMP), only({{Gold, 1}, {Copper, 1}, {RareEarth, 3}})},
        {THREE(FABPROCESOROW), only({{Gold, 1}, {Silver, 1}, {RareEarth, 2}})},
        {THREE(FABTABORU), only({{Iron, 2}, {Copper, 1}, {Zinc, 1}, {Tin, 1}})},
        {THREE(ZAKRAK), only({{Iron, 1}, {Copper, 1}, {Lead, 1}, {Zinc, 1}, {Tin, 1}, {RareEarth, 5}, {Gold, 1},
                              {Oil, 1}, {Platinum, 1}, {Silver, 1}})},
        {THREE(GAZOWNIE), only({{Coal, 5}})},
        {THREE(STOCZNIE), only({{Wood, 15}})},  // below 20 main inventions
        // Buildings that need nothing from the exchange.
        {THREE(KOPWEGLA), Demand{}},
        {THREE(FABGUMY), Demand{}},
        {THREE(ELWIA), Demand{}},
        {THREE(FABELE), Demand{}},
    };
#undef THREE
    for (const Case& c : cases) {
        resetGameState();
        GRANICASWIATA = 30;
        I = 1;
        MAPA[4].NRGRACZA = 1;
        MAPA[4].ELEKTRYFIKACJA = 1;
        c.set(MAPA[4]);
        SUROWCEZAP();
        EXPECT_EQ(demandOf(GRACZ[1]), c.demand) << c.name;
    }
}

TEST_F(RawMaterialDemand, PowerStationsCountOnlyInElectrifiedRegions) {
    MAPA[4].NRGRACZA = 1;
    MAPA[4].ELATO = MAPA[4].ELATO2 = MAPA[4].ELWEG = MAPA[4].ELGAZ = MAPA[4].ELJADROWE = 1;
    SUROWCEZAP();
    EXPECT_EQ(demandOf(GRACZ[1]), Demand{});
    MAPA[4].ELEKTRYFIKACJA = 1;
    SUROWCEZAP();
    EXPECT_EQ(demandOf(GRACZ[1]), only({{Uranium, 22}, {RareEarth, 10}, {Coal, 12}, {Gas, 5}}));
}

TEST_F(RawMaterialDemand, ShipyardsByTheCurrentPlayersMainInventions) {
    struct Case {
        WORD inventions;
        Demand demand;  // for two shipyards
    } const cases[] = {
        {0, only({{Wood, 10}})},
        {19, only({{Wood, 10}})},
        {20, only({{Iron, 2}, {Wood, 10}})},
        {39, only({{Iron, 2}, {Wood, 10}})},
        {40, only({{Iron, 6}, {Wood, 4}})},
        {59, only({{Iron, 6}, {Wood, 4}})},
        {60, only({{Iron, 10}, {Copper, 2}, {Tin, 2}, {Zinc, 2}, {RareEarth, 2}, {Lead, 2}})},
        {65535, only({{Iron, 10}, {Copper, 2}, {Tin, 2}, {Zinc, 2}, {RareEarth, 2}, {Lead, 2}})},
    };
    MAPA[4].NRGRACZA = 1;
    MAPA[4].STOCZNIE = 2;
    GRACZ[2].WYNALAZEKGLOWNY = 100;  // another player's count plays no part
    for (const Case& c : cases) {
        GRACZ[1].WYNALAZEKGLOWNY = c.inventions;
        SUROWCEZAP();
        EXPECT_EQ(demandOf(GRACZ[1]), c.demand) << c.inventions;
    }
}

TEST_F(RawMaterialDemand, EveryOwnRegionCountsSettledOrNotAndFixedAmountsPerRegion) {
    for (WORD n : {2, 9, 30}) {
        MAPA[n].NRGRACZA = 1;
        MAPA[n].ZAKLOT = 1;
        MAPA[n].HUTY = 2;
    }
    MAPA[9].OSADA = 1;     // only one of them settled
    MAPA[31].NRGRACZA = 1;  // beyond the world in play
    MAPA[31].HUTY = 50;
    MAPA[12].NRGRACZA = 2;
    MAPA[12].ZAKLOT = 1;
    SUROWCEZAP();
    EXPECT_EQ(demandOf(GRACZ[1]),
              only({{Iron, 6}, {Copper, 3}, {Lead, 3}, {Zinc, 3}, {Tin, 3}, {RareEarth, 6}, {Coal, 18}}));
}

TEST_F(RawMaterialDemand, GemsAreNeverInDemand) {
    GRACZ[1].KAMIENIEZAP = 77;
    MAPA[4].NRGRACZA = 1;
    MAPA[4].KOPKAMIENI = 5;
    MAPA[4].JUBILERZY = 5;
    SUROWCEZAP();
    EXPECT_EQ(GRACZ[1].KAMIENIEZAP, 0u);
}

TEST_F(RawMaterialDemand, OnlyTheCurrentPlayersRecordChanges) {
    MAPA[4].NRGRACZA = 2;
    MAPA[4].HUTY = 4;
    GRACZ[1].WEGIELZAP = 3;
    I = 2;
    SUROWCEZAP();
    EXPECT_EQ(GRACZ[2].WEGIELZAP, 12u);
    EXPECT_EQ(GRACZ[1].WEGIELZAP, 3u);
}

}  // namespace
