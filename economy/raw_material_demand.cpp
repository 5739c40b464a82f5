// The current player's yearly demand of raw materials, from the buildings of every region he
// owns, settled or not.
#include <array>

#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

// One raw material a building needs: the player's demand field it adds to and the amount per
// counted unit. A null field marks an unused place in a row, and addNeeds skips it.
struct Need {
    QWORD DANEGRACZA::*demand;
    QWORD amount;
};

// How a region's building count becomes the multiplier of a row's needs.
enum class Counts : BYTE {
    Powered,      // per building, only in an electrified region
    PerBuilding,  // per building
    Once,         // once for a region with at least one
};

struct DemandRow {
    WORD DANEPOLA::*counter;
    Counts counts;
    std::array<Need, 10> needs;  // unused places hold no field
};

using G = DANEGRACZA;

// Every row is tried for every region the player owns. A region can add to many rows, and each row
// adds to the demand fields it names.
constexpr DemandRow kRawMaterialDemand[] = {
    // Power stations.
    {&DANEPOLA::ELATO, Counts::Powered, {{{&G::URANZAP, 20}}}},
    {&DANEPOLA::ELATO2, Counts::Powered, {{{&G::MZZZAP, 5}}}},
    {&DANEPOLA::ELWEG, Counts::Powered, {{{&G::WEGIELZAP, 12}}}},
    {&DANEPOLA::ELGAZ, Counts::Powered, {{{&G::GAZZAP, 5}}}},
    {&DANEPOLA::ELJADROWE, Counts::Powered, {{{&G::MZZZAP, 5}, {&G::URANZAP, 2}}}},
    // Industry.
    {&DANEPOLA::HUTY, Counts::PerBuilding, {{{&G::WEGIELZAP, 3}}}},
    {&DANEPOLA::FABWDRZEWNEGO, Counts::PerBuilding, {{{&G::DREWNOZAP, 3}}}},
    {&DANEPOLA::RAFINERIE, Counts::PerBuilding, {{{&G::ROPAZAP, 20}}}},
    {&DANEPOLA::FABGUM, Counts::PerBuilding, {{{&G::WEGIELZAP, 4}, {&G::ROPAZAP, 1}, {&G::MZZZAP, 1}}}},
    {&DANEPOLA::FABCHEMICZNE, Counts::PerBuilding, {{{&G::ROPAZAP, 2}, {&G::OLOWZAP, 1}}}},
    {&DANEPOLA::FABSAM, Counts::PerBuilding, {{{&G::ZELAZOZAP, 3}, {&G::OLOWZAP, 1}, {&G::MIEDZZAP, 1}}}},
    {&DANEPOLA::FABSAME, Counts::PerBuilding, {{{&G::ZELAZOZAP, 3}, {&G::MIEDZZAP, 2}, {&G::MZZZAP, 2}}}},
    {&DANEPOLA::FABPAPIERU, Counts::PerBuilding, {{{&G::DREWNOZAP, 2}}}},
    {&DANEPOLA::FABMEB, Counts::PerBuilding, {{{&G::DREWNOZAP, 2}}}},
    {&DANEPOLA::FABMASZYN, Counts::PerBuilding, {{{&G::ZELAZOZAP, 1}, {&G::MIEDZZAP, 1}, {&G::OLOWZAP, 1}}}},
    {&DANEPOLA::FABAGD, Counts::PerBuilding, {{{&G::CYNAZAP, 1}, {&G::MIEDZZAP, 1}}}},
    // Fixed amounts, whatever the count.
    {&DANEPOLA::ZAKLOT, Counts::Once,
     {{{&G::ZELAZOZAP, 2}, {&G::MIEDZZAP, 1}, {&G::OLOWZAP, 1}, {&G::CYNKZAP, 1}, {&G::CYNAZAP, 1}, {&G::MZZZAP, 2}}}},
    {&DANEPOLA::FABAV, Counts::Once, {{{&G::MIEDZZAP, 1}, {&G::MZZZAP, 1}}}},
    {&DANEPOLA::FABKOMP, Counts::Once, {{{&G::ZLOTOZAP, 1}, {&G::MIEDZZAP, 1}, {&G::MZZZAP, 3}}}},
    {&DANEPOLA::FABPROCESOROW, Counts::Once, {{{&G::ZLOTOZAP, 1}, {&G::SREBROZAP, 1}, {&G::MZZZAP, 2}}}},
    {&DANEPOLA::FABTABORU, Counts::Once, {{{&G::ZELAZOZAP, 2}, {&G::MIEDZZAP, 1}, {&G::CYNKZAP, 1}, {&G::CYNAZAP, 1}}}},
    {&DANEPOLA::ZAKRAK, Counts::Once,
     {{{&G::ZELAZOZAP, 1}, {&G::MIEDZZAP, 1}, {&G::OLOWZAP, 1}, {&G::CYNKZAP, 1}, {&G::CYNAZAP, 1}, {&G::MZZZAP, 5},
       {&G::ZLOTOZAP, 1}, {&G::ROPAZAP, 1}, {&G::PLATYNAZAP, 1}, {&G::SREBROZAP, 1}}}},
    {&DANEPOLA::GAZOWNIE, Counts::Once, {{{&G::WEGIELZAP, 5}}}},
};

// Shipyards need what ships of the nation's age are built of: one row by main inventions.
struct ShipyardRow {
    // The lowest main-invention count at which this row applies. Rows run from the highest
    // threshold down, so the first row not above the player's count is chosen. For example, 45
    // inventions skips the 60 row and takes the 40 row: 3 iron and 2 wood per shipyard.
    WORD fromInventions;
    std::array<Need, 6> needs;
};
constexpr ShipyardRow kShipyardDemand[] = {
    {60, {{{&G::ZELAZOZAP, 5}, {&G::MIEDZZAP, 1}, {&G::CYNAZAP, 1}, {&G::CYNKZAP, 1}, {&G::MZZZAP, 1}, {&G::OLOWZAP, 1}}}},
    {40, {{{&G::ZELAZOZAP, 3}, {&G::DREWNOZAP, 2}}}},
    {20, {{{&G::ZELAZOZAP, 1}, {&G::DREWNOZAP, 5}}}},
    {0, {{{&G::DREWNOZAP, 5}}}},
};

// Adds amount times `times` to each named demand field of g, in 64 bits.
template <std::size_t N>
void addNeeds(DANEGRACZA& g, const std::array<Need, N>& needs, QWORD times) {
    for (const Need& need : needs)
        if (need.demand) g.*need.demand += need.amount * times;
}

}  // namespace

// All fifteen demand fields are zeroed first, since the walk below only adds to them. Without
// this, last year's figures would carry over.
void SUROWCEZAP() {
    DANEGRACZA& g = GRACZ[I];
    for (QWORD G::*demand : {&G::DREWNOZAP, &G::ZELAZOZAP, &G::WEGIELZAP, &G::MIEDZZAP, &G::OLOWZAP, &G::CYNAZAP,
                             &G::CYNKZAP, &G::MZZZAP, &G::URANZAP, &G::SREBROZAP, &G::ZLOTOZAP, &G::PLATYNAZAP,
                             &G::KAMIENIEZAP, &G::ROPAZAP, &G::GAZZAP})
        g.*demand = 0;

    // The shipyard row depends only on the player, so it is chosen once before the walk. The 0 row
    // ends the search for any count that is not negative.
    const ShipyardRow* shipyards = &kShipyardDemand[0];
    while (g.WYNALAZEKGLOWNY < shipyards->fromInventions) ++shipyards;

    for (int n = 1; n <= GRANICASWIATA; ++n) {
        const DANEPOLA& r = MAPA[n];
        if (r.NRGRACZA != I) continue;
        for (const DemandRow& row : kRawMaterialDemand) {
            const WORD count = r.*row.counter;
            // This skip is what gives Once rows their "at least one" rule; without it, a region
            // with none would still add the fixed amounts.
            if (count == 0) continue;
            switch (row.counts) {
            case Counts::Powered:
                // For example, 3 coal power stations in an electrified region add 36 coal. In a
                // region without electricity they add nothing.
                if (r.ELEKTRYFIKACJA > 0) addNeeds(g, row.needs, count);
                break;
            case Counts::PerBuilding: addNeeds(g, row.needs, count); break;
            // For example, 4 audio-video factories add 1 copper and 1 of MZZZAP, the same as a
            // single factory.
            case Counts::Once: addNeeds(g, row.needs, 1); break;
            }
        }
        // Shipyards are counted per building, using the row chosen for the player's age.
        if (r.STOCZNIE > 0) addNeeds(g, shipyards->needs, r.STOCZNIE);
    }
}
