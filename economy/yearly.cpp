// One year of a nation: the set-up with the year's fuel, the walk over the regions, then wear
// and rations, the year report, young forests, victory, the event report and the map.
#include "economy/yearly.h"

#include <array>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/fuel_accounting.h"
#include "economy/victory.h"
#include "economy/walk_sums.h"
#include "economy/young_forest.h"
#include "economy/year_stages.h"
#include "shell/event_report.h"
#include "shell/game_state.h"
#include "shell/screen_helpers.h"
#include "world/world_map.h"

const YearStages kYearStages = {
    decayUnsettledRegion,
    computerSettling,
    foodStage,
    populationStage,
    computerBuildingSettled,
    staffingRatioStage,
    electricitySupplyStage,
    foresterLodgesStage,
    farmsCraftsTradeStage,
    religionScienceCultureStage,
    woodIndustryStage,
    militaryStage,
    miningStage,
    shipyardStage,
    factoryStage,
    fuelProductionStage,
    chemistryCarsSmeltersStage,
    garbageAndPollutionStage,
    gridLossStage,
};

namespace {

// Stages and the construction panel may use the shared C themselves, so the walk keeps its own
// count and hands the region to each stage in C as well.
void runStage(RegionStage stage, YearContext& y, WORD c) {
    C = c;
    stage(y, c);
}

// Set-up steps 3 to 5: the year's fuel, taken from the stores of a living nation of the oil
// era, and the crisis line when the demand was not met.
void fuelOfTheYear(YearContext& y) {
    DANEGRACZA& g = GRACZ[I];
    const bool burnsFuel = g.WYNALAZEKGLOWNY >= 100 && g.KODZYCIA == 0;
    y.PROCENTPALIWA = burnsFuel ? PALIWOZAPGRACZ(static_cast<BYTE>(I)) : 1.0;
    g.ZAOPATRZENIEWPALIWO = static_cast<double>(static_cast<long double>(y.PROCENTPALIWA) * 100.0L);
    if (y.PROCENTPALIWA >= 1.0) return;
    const std::string percent = formatReal(static_cast<long double>(y.PROCENTPALIWA) * 100.0L, 3, 3);
    appendEventLine("rok " + ROKSTR.str() + " " + g.IMIE.str() + std::string(" kryzys paliwowy spełniono : "_cp) +
                    percent + " % zapotrzebowania.");
    if (g.CCK == 0 && burnsFuel) {
        WRITELND(" Kryzys paliwowy ...");
        write(" Spełniono : "_cp, percent, " % zapotrzebowania");
        write(y.PROCENTPALIWA < 0.5 ? "!!!" : ".");
    }
}

// The report a human reads after his year; a nation without land or capital, or one that died
// out, gets a single line instead.
void yearReport(YearContext& y) {
    const DANEGRACZA& g = GRACZ[I];
    if (g.CCK != 0) return;
    if (g.OBSZAR > 0 && g.KODZYCIA == 0 && g.STOLICA > 0) {
        writeLn();
        WRITELND("  Rok : " + ROKSTR.str());
        writeLn(" Urodziło się "_cp, y.URODZENI, " poddanych.");
        writeLn(" Zmarło : "_cp, y.ZMARLI, ".");
        writeLn(" poddani : ", g.LUDNOSC);
        writeLn();
        WRITELND("    Produkcja żywności w regionach :"_cp);
        writeLn(" regiony z deficytem produkcji : ", y.DEFICYTOWE);
        writeLn(" regiony z nadwyżką : "_cp, y.NADWYZKOWE);
        writeLn(" regiony samowystarczalne : ", y.WSAMRAZ);
        writeLn();
        writeLn(" Łącznie wyprodukowano : "_cp, y.ZEBRANAZYWNOSC, " żywności"_cp);
        writeLn(" Łączne zapotrzebowanie : "_cp, y.ZAPZYW);
        writeLn();
        // A capital that was not processed as a settled region leaves no weather draws.
        const long double weather =
            y.LZNIW > 0 ? static_cast<long double>(y.SREDNIAZNIW) / static_cast<long double>(y.LZNIW) : 0.0L;
        writeLn(" średnie warunki pogodowe : "_cp, realText(weather, 2, 3));
        y.WZROSTZLOTO = static_cast<double>(static_cast<long double>(g.ZLOTO) - y.ZLOTOSTARE);
        writeLn(" Dochód roczny : "_cp, realText(y.WZROSTZLOTO, 6, 3), " guldenów."_cp);
        return;
    }
    writeLn(g.KODZYCIA == 0 ? " Twój lud tuła się po Świecie..."_cp : " Twój naród wymarł..."_cp);
    writeLn("<enter>");
    readLine();
}

// What the pollution stage found in each region's young-forest slots, and in which walk.
struct FoundForests {
    std::uint64_t walk = 0;
    YoungForestBlocks blocks = 0;
};
std::array<FoundForests, kWorldRecords + 1> gFoundForests;
std::uint64_t gWalksBegun = 0;
std::uint64_t gWalkInHand = 0;  // 0 outside a walk: nothing found then is kept
std::uint64_t gLastWalk = 0;    // the walk that ended last

// The regions' young forests grow a year older; where the walk given (0: none) found them,
// only those blocks are read.
void growYoungForestsFoundIn(std::uint64_t walk) {
    const bool human = GRACZ[I].CCK == 0;
    const int last = GRANICASWIATA;
    for (int n = 1; n <= last; ++n) {
        C = static_cast<WORD>(n);
        DANEPOLA& r = MAPA[n];
        if (r.NRGRACZA != I) continue;
        const bool found = walk != 0 && n <= kWorldRecords && gFoundForests[n].walk == walk;
        const YoungForestBlocks blocks = found ? gFoundForests[n].blocks : kEveryYoungForestBlock;
        // C1 goes through every slot; it is set where a line is written and after the last.
        forEachYoungForest(
            r.MLODYLAS,
            [&](WORD slot, WORD& age) {
                if (age < 65535) ++age;
                if (age <= 100) return;
                C1 = slot;
                if (human) writeLn(" W ", r.NAZWAREGIONU, " młody las dorósł..."_cp);
                if (r.TERENLESNY < 65535) ++r.TERENLESNY;
                age = 0;
            },
            blocks);
        C1 = 1001;
    }
}

}  // namespace

void noteYoungForestBlocks(WORD region, YoungForestBlocks found) {
    if (gWalkInHand != 0 && region <= kWorldRecords) gFoundForests[region] = {gWalkInHand, found};
}

void walkRegions(YearContext& y, const YearStages& s) {
    const int last = GRANICASWIATA;
    WalkSums sums;
    gWalkInHand = ++gWalksBegun;
    for (int n = 1; n <= last; ++n) {
        const WORD c = static_cast<WORD>(n);
        sums.enter(c);
        C = c;
        y.PROCENTENRG = 1;
        if (MAPA[c].OSADA == 0) runStage(s.decay, y, c);
        if (MAPA[c].NRGRACZA == I && MAPA[c].OSADA == 0 && GRACZ[I].CCK > 0 && GRACZ[I].KODZYCIA == 0)
            runStage(s.settling, y, c);
        // One gate for the whole settled-region block: a region emptied or a nation dying out in
        // stage 5 still goes through the rest of it.
        if (MAPA[c].NRGRACZA == I && MAPA[c].OSADA > 0 && GRACZ[I].KODZYCIA == 0) {
            y.BONUSURODZEN = 10;
            y.BONUSZMARLI = 10;
            runStage(s.food, y, c);
            runStage(s.population, y, c);
            if (GRACZ[I].CCK > 0 && GRACZ[I].KODZYCIA == 0) runStage(s.settledBuilding, y, c);
            runStage(s.staffing, y, c);
            if (MAPA[c].ELEKTRYFIKACJA > 0) runStage(s.electricity, y, c);
            runStage(s.foresters, y, c);
            runStage(s.farmsCraftsTrade, y, c);
            runStage(s.religionScience, y, c);
            runStage(s.woodIndustry, y, c);
            runStage(s.military, y, c);
            runStage(s.mining, y, c);
            if (MAPA[c].STOCZNIE > 0) runStage(s.shipyards, y, c);
            runStage(s.factories, y, c);
            runStage(s.fuelProduction, y, c);
            runStage(s.chemistry, y, c);
        }
        if (MAPA[c].NRGRACZA == I && MAPA[c].LUDNOSCREGIONU > 0) runStage(s.garbagePollution, y, c);
        runStage(s.gridLoss, y, c);
        sums.leave();
    }
    gLastWalk = gWalkInHand;
    gWalkInHand = 0;
}

void growYoungForests() { growYoungForestsFoundIn(0); }

void runNationYear(const YearStages& stages) {
    DANEGRACZA& g = GRACZ[I];
    const bool human = g.CCK == 0;
    if (human) {
        setWindow(1, 1, 80, 50);
        textBackground(7);
        clearWindow();
        setWindow(2, 2, 79, 49);
        textBackground(I);
        clearWindow();
        writeLn();
    }
    YearContext y;
    y.ZLOTOSTARE = g.ZLOTO;
    fuelOfTheYear(y);

    walkRegions(y, stages);
    // Nothing between the walk and the forests' growth plants a young forest.
    const std::uint64_t walk = gLastWalk;

    wearFleetsAndGoods();
    tuneComputerRation(y);
    yearReport(y);
    growYoungForestsFoundIn(walk);
    victoryStep();
    if (human) {
        showEventReport();
        A = kReportLines;  // the printout's line cursor ends on the last line
        drawWorldMap();
    }
}

void COSIEWYDAZYLO() { runNationYear(kYearStages); }
