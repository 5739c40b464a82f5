// The one-off works of a region: present or absent, built once, never pulled down. The
// settlement also founds the capital of a nation that has none.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "construction/construction_cases.h"
#include "inventions/invention_record.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

using R = const DANEPOLA&;

// One work besides the settlement. A work without its own invention test has none.
struct OneOffWork {
    std::string_view key;
    BYTE DANEPOLA::*flag;
    WORD gold;
    WORD land;
    bool (*inventionsAllow)(WORD W);
    bool (*regionAllows)(R r);
    INT64 administrationJobs;  // LUDNOSCBIUROKRACJA added by the build
};

constexpr OneOffWork kWorks[] = {
    {"DRO", &DANEPOLA::DROGI,          50,  0, [](WORD W) { return W > 10; },           [](R) { return true; },                       0},
    {"GIE", &DANEPOLA::GIELDA,         400, 1, [](WORD W) { return W > ERAWEGLA; },     [](R r) { return r.BANKI > 6; },               20},
    {"KOI", &DANEPOLA::KMIEJSKA,       185, 0, [](WORD W) { return W >= 90; },          [](R r) { return r.DROGI + r.KOLEJ > 0; },     0},
    {"AUT", &DANEPOLA::AUTOSTRADY,     300, 3, [](WORD W) { return W > ERAROPY; },      [](R r) { return r.DROGI == 1; },              0},
    {"KAN", &DANEPOLA::KANALIZACJA,    100, 1, [](WORD W) { return W >= WIEKISREDNIE; }, [](R) { return true; },                       0},
    {"ELE", &DANEPOLA::ELEKTRYFIKACJA, 225, 1, [](WORD W) { return W > ERAPRADU; },     [](R) { return true; },                       0},
    {"KLJ", &DANEPOLA::KOLEJ,          200, 2, [](WORD W) { return W > ERAPAROWA; },    [](R) { return true; },                       0},
    // The metro has no invention test of its own: the railway it needs has one.
    {"MET", &DANEPOLA::METRO,          300, 0, [](WORD) { return true; },               [](R r) { return r.KOLEJ == 1; },              0},
};

constexpr WORD kSettlementGold = 25;
constexpr INT64 kSettlers = 50;

void settle(WORD NRM) {
    DANEPOLA& region = MAPA[NRM];
    DANEGRACZA& nation = GRACZ[I];
    if (region.OSADA != 0 || nation.ZLOTO < kSettlementGold) return;

    region.OSADA = 1;
    if (nation.STOLICA == 0) {
        nation.STOLICA = NRM;
        region.LUDNOSCREGIONU = peopleWithoutHome(NRM);
    }
    nation.ZLOTO -= kSettlementGold;
    addSaturating(region.LUDNOSCREGIONU, kSettlers);
    addSaturating(nation.LUDNOSC, kSettlers);

    char& mark = region.CONAPOLU;
    if (mark == ' ') mark = '+';
    else if (mark >= 'a' && mark <= 'z') mark = static_cast<char>(mark - 'a' + 'A');
    // A region whose computer nation died out is marked anew; a human one's "&" stays.
    if (mark == '@') mark = '|';
}

void build(WORD NRM, const OneOffWork& work) {
    DANEPOLA& region = MAPA[NRM];
    DANEGRACZA& nation = GRACZ[I];
    if (region.*work.flag != 0) return;
    if (nation.ZLOTO < work.gold) return;
    if (work.land > 0 && region.OBSZARBUDOWY < work.land) return;
    if (!work.inventionsAllow(nation.WYNALAZEKGLOWNY) || !work.regionAllows(region)) return;

    region.*work.flag = 1;
    nation.ZLOTO -= work.gold;
    region.OBSZARBUDOWY = static_cast<WORD>(region.OBSZARBUDOWY - work.land);
    addSaturating(region.LUDNOSCBIUROKRACJA, work.administrationJobs);
}

}  // namespace

int oneOffWorkRow(std::string_view command) {
    if (command == "OSA") return 0;
    for (std::size_t k = 0; k < std::size(kWorks); ++k)
        if (command == kWorks[k].key) return static_cast<int>(k) + 1;
    return -1;
}

void buildOneOffWork(WORD NRM, int row) {
    if (row == 0) settle(NRM);
    else build(NRM, kWorks[row - 1]);
}

bool applyOneOffWork(WORD NRM, std::string_view command) {
    const int row = oneOffWorkRow(command);
    if (row < 0) return false;
    buildOneOffWork(NRM, row);
    return true;
}
