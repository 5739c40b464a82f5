// Land works of a region (planting and removing young forest, clearing forest) and its early
// rural and harbour buildings. Planting and clearing follow steps of their own; the farm,
// totem, sawmill, farmstead, shipyard and port follow the common build and demolish rule, and
// the shipyard and port tell a human when the region has no place left for them.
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

// ---- Farm, totem, sawmill, farmstead, shipyard, port ----

enum class Slot { None, Shipyard, Port };

struct Jobs {
    INT64 DANEPOLA::*group;
    INT64 count;
};

struct LandKind {
    std::string_view key;
    WORD DANEPOLA::*counter;
    WORD gold;
    WORD land;
    int inventionsAbove;  // the build needs WYNALAZEKGLOWNY above it; -1: no test
    Slot slot;
    Jobs jobs[2];
    std::string_view built;
    std::string_view demolished;
    std::string_view noSlotLeft;
};

constexpr LandKind kKinds[] = {
    {"FAR", &DANEPOLA::FARMY,        30,  2, 15,          Slot::None,
     {{&DANEPOLA::LUDNOSCROLNICTWO, 10}, {}},
     " Zbudowano nową farmę !!!"_cp, "  1 Farma zlikwidowana..."_cp, ""},
    {"TOT", &DANEPOLA::TOTEMY,       5,   0, -1,          Slot::None,
     {{&DANEPOLA::LUDNOSCRELIGIA, 1}, {}},
     " Zbudowano nowy Totem !!!"_cp, "  1 Totem zlikwidowany..."_cp, ""},
    {"TAR", &DANEPOLA::TARTAKI,      50,  1, ERAKAMIENIA, Slot::None,
     {{&DANEPOLA::LUDNOSCPRZEMYSL, 20}, {}},
     " Zbudowano nowy tartak !!!"_cp, "  1 tartak zlikwidowany..."_cp, ""},
    {"GOS", &DANEPOLA::GOSPODARSTWA, 20,  1, 10,          Slot::None,
     {{&DANEPOLA::LUDNOSCROLNICTWO, 5}, {}},
     " Zbudowano nowe gospodarstwo !!!"_cp, "  1 gospodarstwo zlikwidowano..."_cp, ""},
    {"STO", &DANEPOLA::STOCZNIE,     150, 2, ERAKAMIENIA, Slot::Shipyard,
     {{&DANEPOLA::LUDNOSCPRZEMYSL, 300}, {}},
     " Zbudowano nową stocznie !!!"_cp, "  1 Stocznia zlikwidowana..."_cp,
     "  Maksymalna ilosc stoczni w tym regionie... "_cp},
    {"POR", &DANEPOLA::PORTY,        110, 2, ERAKAMIENIA, Slot::Port,
     {{&DANEPOLA::LUDNOSCPRZEMYSL, 100}, {&DANEPOLA::LUDNOSCBIUROKRACJA, 20}},
     " Zbudowano nowy port !!!"_cp, "  1 Port zlikwidowany..."_cp,
     "  Maksymalna ilość portów w tym regionie... "_cp},
};

unsigned freeSlots(const DANEPOLA& region, Slot slot) {
    switch (slot) {
    case Slot::Shipyard: return region.MAXSTOCZNIE;
    case Slot::Port: return region.MAXPORTY;
    case Slot::None: break;
    }
    return 1;
}

void takeSlot(DANEPOLA& region, Slot slot) {
    if (slot == Slot::Shipyard) --region.MAXSTOCZNIE;
    if (slot == Slot::Port) --region.MAXPORTY;
}

void giveSlotBack(DANEPOLA& region, Slot slot) {
    if (slot == Slot::Shipyard && region.MAXSTOCZNIE < std::numeric_limits<BYTE>::max()) ++region.MAXSTOCZNIE;
    if (slot == Slot::Port && region.MAXPORTY < std::numeric_limits<WORD>::max()) ++region.MAXPORTY;
}

bool buildKind(WORD NRM, const LandKind& kind) {
    DANEPOLA& region = MAPA[NRM];
    DANEGRACZA& nation = GRACZ[I];
    WORD& counter = region.*kind.counter;
    if (nation.ZLOTO < kind.gold) return false;
    if (kind.land > 0 && region.OBSZARBUDOWY < kind.land) return false;
    if (kind.inventionsAbove >= 0 && !(nation.WYNALAZEKGLOWNY > kind.inventionsAbove)) return false;
    if (freeSlots(region, kind.slot) == 0) return false;
    if (counter == std::numeric_limits<WORD>::max()) return false;

    ++counter;
    nation.ZLOTO -= kind.gold;
    region.OBSZARBUDOWY = static_cast<WORD>(region.OBSZARBUDOWY - kind.land);
    for (const Jobs& j : kind.jobs)
        if (j.group) region.*j.group += j.count;
    takeSlot(region, kind.slot);
    if (human()) writeLn(kind.built);
    return true;
}

void demolishKind(WORD NRM, const LandKind& kind) {
    DANEPOLA& region = MAPA[NRM];
    WORD& counter = region.*kind.counter;
    if (counter == 0) return;
    --counter;
    addSaturating(region.OBSZARBUDOWY, kind.land);
    // As with every demolition, no workforce group is taken below 0.
    for (const Jobs& j : kind.jobs)
        if (j.group) region.*j.group = region.*j.group > j.count ? region.*j.group - j.count : 0;
    giveSlotBack(region, kind.slot);
    if (human()) writeLn(kind.demolished);
}

// Shown after a shipyard or port build that did not happen, when the region has no place left.
void showNoSlotLeft(WORD NRM, const LandKind& kind) {
    if (kind.slot == Slot::None || freeSlots(MAPA[NRM], kind.slot) != 0 || !human()) return;
    textColor(15);
    writeLn();
    writeLn(kind.noSlotLeft);
    textColor(7);
    delayMs(225);
}

}  // namespace

bool applyLandWork(WORD NRM, std::string_view command) {
    if (command == "POS") {
        plantForest(NRM);
        return true;
    }
    if (command == "POS-") {
        removeYoungForest(NRM);
        return true;
    }
    if (command == "WYP") {
        clearForest(NRM);
        return true;
    }
    for (const LandKind& kind : kKinds) {
        if (command == kind.key) {
            if (!buildKind(NRM, kind)) showNoSlotLeft(NRM, kind);
            return true;
        }
        if (command.size() == kind.key.size() + 1 && command.substr(0, kind.key.size()) == kind.key &&
            command.back() == '-') {
            demolishKind(NRM, kind);
            return true;
        }
    }
    return false;
}
