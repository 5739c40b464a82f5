// The build-and-demolish rule of the counted kinds: every test first, then every change; the
// message is written only for a human player. Refusals are silent.
#include "construction/building_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "console/console.h"
#include "construction/building_kinds.h"
#include "shell/game_state.h"

namespace {

// Between excludes both ends, so bound 10 and upper 20 let 11 to 19 through; a kind outside the
// switch refuses.
bool inventionsAllow(const InventionTest& t, WORD W) {
    switch (t.kind) {
        case InventionTest::None: return true;
        case InventionTest::Above: return W > t.bound;
        case InventionTest::AtLeast: return W >= t.bound;
        case InventionTest::Between: return W > t.bound && W < t.upper;
    }
    return false;
}

// A 0 in `bonuses` marks an unused slot and is skipped, so BONUSY[0] is never read through this
// table.
bool conditionHolds(const RegionCondition& c, const DANEPOLA& r) {
    switch (c.kind) {
        case RegionCondition::None: return true;
        case RegionCondition::AnyBonus:
            return std::any_of(c.bonuses.begin(), c.bonuses.end(),
                               [&](BYTE slot) { return slot != 0 && r.BONUSY[slot] > 0; });
        // Slots are summed before the test, so two listed bonuses at 1 each give 2 and pass, while
        // one bonus at 1 alone fails.
        case RegionCondition::BonusSumAbove1: {
            int sum = 0;
            for (BYTE slot : c.bonuses)
                if (slot != 0) sum += r.BONUSY[slot];
            return sum > 1;
        }
        case RegionCondition::Deposit: return r.*c.deposit > 0;
        case RegionCondition::Electrified: return r.ELEKTRYFIKACJA > 0;
        case RegionCondition::RiversAbove: return r.RZEKI.KOD > c.value;
        case RegionCondition::SeaBelow: return r.MORZE.KOD < c.value;
        case RegionCondition::ForestPerLodge:
            // Dividing as reals keeps the fraction: forest 25 with value 10 gives 2.5, so 2 lodges
            // pass and a third is refused.
            return static_cast<long double>(r.LESNICZOWKI) < static_cast<long double>(r.TERENLESNY) / c.value;
        case RegionCondition::ShipyardSlot: return r.MAXSTOCZNIE > 0;
        case RegionCondition::PortSlot: return r.MAXPORTY > 0;
    }
    return false;
}

// The land is only compared when the row asks for some. The counter must stay below the WORD
// maximum so the increment in build cannot wrap.
bool mayBuild(const BuildingKind& k, const DANEPOLA& r, const DANEGRACZA& p) {
    const bool goldEnough = k.goldTest == GoldTest::MoreThan ? p.ZLOTO > k.gold : p.ZLOTO >= k.gold;
    return goldEnough && (k.land == 0 || r.OBSZARBUDOWY >= k.land) &&
           inventionsAllow(k.inventions, p.WYNALAZEKGLOWNY) && conditionHolds(k.condition, r) &&
           r.*k.counter < std::numeric_limits<WORD>::max();
}

bool mayDemolish(const BuildingKind& k, const DANEPOLA& r, const DANEGRACZA& p) {
    const WORD standing = r.*k.counter;
    if (standing == 0) return false;
    switch (k.demolition.kind) {
        case DemolitionTest::Standard: return true;
        case DemolitionTest::InventionsAbove: return p.WYNALAZEKGLOWNY > k.demolition.value;
        // With 3 standing, value 10 and waste 20, the two left hold 2 × 10 = 20 ≥ 20, so the
        // demolition passes; with waste 21 it is refused.
        case DemolitionTest::WasteFits:
            // The stores left must hold all the waste; 64 bits, so no product wraps.
            return static_cast<QWORD>(standing - 1) * k.demolition.value >= r.ODPADYMAGAZYNY;
    }
    return false;
}

// Runs only after mayBuild, which already checked gold and land, so the subtractions here need no
// test of their own. Jobs added saturate at the INT64 maximum, and a shipyard or port build uses
// up one free place.
void build(const BuildingKind& k, DANEPOLA& r, DANEGRACZA& p) {
    ++(r.*k.counter);
    p.ZLOTO -= k.gold;
    r.OBSZARBUDOWY -= k.land;
    for (const JobEffect& e : k.effects) {
        if (e.group == nullptr) continue;
        INT64& g = r.*e.group;
        g = g > std::numeric_limits<INT64>::max() - e.jobs ? std::numeric_limits<INT64>::max() : g + e.jobs;
    }
    if (k.condition.kind == RegionCondition::ShipyardSlot) --r.MAXSTOCZNIE;
    if (k.condition.kind == RegionCondition::PortSlot) --r.MAXPORTY;
}

// No gold comes back on a demolition. Land and the freed shipyard or port places are raised only
// while below their field's maximum.
void demolish(const BuildingKind& k, DANEPOLA& r) {
    --(r.*k.counter);
    // Land given back never passes the field's limit.
    r.OBSZARBUDOWY = static_cast<WORD>(std::min<int>(r.OBSZARBUDOWY + k.land, std::numeric_limits<WORD>::max()));
    for (const JobEffect& e : k.effects) {
        if (e.group == nullptr) continue;
        // A building may stand without its jobs (the granaries given with a capital carry
        // none), so a group is lowered only down to 0.
        INT64& g = r.*e.group;
        g = g >= e.jobs ? g - e.jobs : std::min<INT64>(g, 0);
    }
    if (k.condition.kind == RegionCondition::ShipyardSlot && r.MAXSTOCZNIE < std::numeric_limits<BYTE>::max())
        ++r.MAXSTOCZNIE;
    if (k.condition.kind == RegionCondition::PortSlot && r.MAXPORTY < std::numeric_limits<WORD>::max())
        ++r.MAXPORTY;
}

}  // namespace

// `demolishing` is set before the lookup, so it is also written when nullptr comes back; "SPIX"
// gives false and nullptr.
const BuildingKind* kindOfCommand(std::string_view command, bool& demolishing) {
    demolishing = command.size() == 4 && command[3] == '-';
    if (command.size() != 3 && !demolishing) return nullptr;
    return findBuildingKind(command.substr(0, 3));
}

KindCommand applyKindCommand(WORD NRM, std::string_view command) {
    bool demolishing = false;
    const BuildingKind* kind = kindOfCommand(command, demolishing);
    if (kind == nullptr) return KindCommand::NotAKind;
    return applyKindCommand(NRM, *kind, demolishing);
}

// Region and player come from MAPA[NRM] and GRACZ[I]. Because each test runs before any change,
// Refused leaves both records untouched.
KindCommand applyKindCommand(WORD NRM, const BuildingKind& kind, bool demolishing) {
    DANEPOLA& region = MAPA[NRM];
    DANEGRACZA& player = GRACZ[I];
    if (demolishing) {
        if (!mayDemolish(kind, region, player)) return KindCommand::Refused;
        demolish(kind, region);
    } else {
        if (!mayBuild(kind, region, player)) return KindCommand::Refused;
        build(kind, region, player);
    }
    const std::string_view message = demolishing ? kind.demolished : kind.built;
    // The message is written only when CCK is 0 and the row has text, but Done is returned either
    // way.
    if (player.CCK == 0 && !message.empty()) writeLn(message);
    return KindCommand::Done;
}
