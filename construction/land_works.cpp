// Land works of a region: planting and removing young forest and clearing forest, which follow
// steps of their own; and the lines by which the shipyard and the port (counted kinds built by
// the common rule) tell a human that the region has no place left for them.
#include <limits>
#include <string_view>

#include "console/console.h"
#include "construction/construction_cases.h"
#include "inventions/invention_record.h"
#include "shell/game_state.h"

namespace {

bool human() { return GRACZ[I].CCK == 0; }

// ---- Young forest ----

constexpr WORD kForestSlots = 1000;
constexpr WORD kPlantingGold = 65;
constexpr WORD kClearingGold = 10;
constexpr long double kPlantingSoil = 100.0L;

void plantForest(WORD NRM) {
    DANEPOLA& region = MAPA[NRM];
    DANEGRACZA& nation = GRACZ[I];
    if (!(nation.ZLOTO >= kPlantingGold && region.OBSZARBUDOWY >= 1 && nation.WYNALAZEKGLOWNY > ERAKAMIENIA))
        return;
    WORD slot = 0;
    for (WORD k = 1; k <= kForestSlots && slot == 0; ++k)
        if (region.MLODYLAS[k] == 0) slot = k;
    const bool soilGood = region.WARUNKIGLEBOWE > kPlantingSoil;
    if (slot != 0 && soilGood) {
        nation.ZLOTO -= kPlantingGold;
        --region.OBSZARBUDOWY;
        region.MLODYLAS[slot] = 1;
        if (human()) writeLn(" Posadzono las !!!"_cp);
        return;
    }
    if (!human()) return;
    if (!soilGood) {
        writeLn(" Warunki klimatyczne zbyt niekorzystne !"_cp);
        delayMs(167);
        if (DZWIEK == 1) {
            toneOn(40);
            delayMs(25);
            toneOn(75);
            delayMs(20);
            toneOff();
        }
    }
    if (slot == 0) {
        writeLn(" Nie można posadzić więcej lasu..."_cp);
        delayMs(200);
    }
}

// The forest removed is the lowest slot whose young forest is at least as old as the next
// slot's (slot 1001, never planted, follows slot 1000).
void removeYoungForest(WORD NRM) {
    DANEPOLA& region = MAPA[NRM];
    WORD chosen = 0;
    for (WORD k = 1; k <= kForestSlots && chosen == 0; ++k)
        if (region.MLODYLAS[k] > 0 && region.MLODYLAS[k + 1] <= region.MLODYLAS[k]) chosen = k;
    if (chosen == 0) {
        if (human()) {
            writeLn(" Nie ma młodego lasu do likwidacji..."_cp);
            delayMs(150);
        }
        return;
    }
    if (human()) {
        writeLn(" 1 pole : Młody las - zlikwidowano..."_cp);
        delayMs(100);
    }
    region.MLODYLAS[chosen] = 0;
    addSaturating(region.OBSZARBUDOWY, 1);
}

void clearForest(WORD NRM) {
    DANEPOLA& region = MAPA[NRM];
    DANEGRACZA& nation = GRACZ[I];
    if (!(region.TERENLESNY > 0 && nation.ZLOTO >= kClearingGold)) return;
    nation.ZLOTO -= kClearingGold;
    constexpr QWORD kWood = 4;
    nation.DREWNO = nation.DREWNO > std::numeric_limits<QWORD>::max() - kWood
                        ? std::numeric_limits<QWORD>::max()
                        : nation.DREWNO + kWood;
    addSaturating(region.OBSZARBUDOWY, 1);
    --region.TERENLESNY;
    if (human()) writeLn(" Wykarczowano 1 las..."_cp);
}

// ---- The harbours' limit lines ----

// Shown after a shipyard or port build that did not happen, when the region has no place left.
void showNoPlaceLeft(std::string_view line) {
    if (!human()) return;
    textColor(15);
    writeLn();
    writeLn(line);
    textColor(7);
    delayMs(225);
}

}  // namespace

LandWork landWorkOf(std::string_view command) {
    if (command == "POS") return LandWork::PlantForest;
    if (command == "POS-") return LandWork::RemoveYoungForest;
    if (command == "WYP") return LandWork::ClearForest;
    return LandWork::None;
}

void doLandWork(WORD NRM, LandWork work) {
    switch (work) {
        case LandWork::None: return;
        case LandWork::PlantForest: plantForest(NRM); return;
        case LandWork::RemoveYoungForest: removeYoungForest(NRM); return;
        case LandWork::ClearForest: clearForest(NRM); return;
    }
}

bool applyLandWork(WORD NRM, std::string_view command) {
    const LandWork work = landWorkOf(command);
    doLandWork(NRM, work);
    return work != LandWork::None;
}

void showHarbourLimit(WORD NRM, std::string_view command) {
    if (command == "STO" && MAPA[NRM].MAXSTOCZNIE == 0)
        showNoPlaceLeft("  Maksymalna ilosc stoczni w tym regionie... "_cp);
    else if (command == "POR" && MAPA[NRM].MAXPORTY == 0)
        showNoPlaceLeft("  Maksymalna ilość portów w tym regionie... "_cp);
}
