/*
 * Fills a NationStatistics snapshot in one pass over the world. kStatisticRows pairs each
 * per-player statistic with a scope (which of the owner's regions it reads) and a measure (what
 * one region contributes), so the gathering loop applies every row alike. gatherNationStatistics
 * first resets every statistic and world total, then visits each region once: it adds the world
 * totals for every region, then applies each matching row for the owning player in play. Sums go
 * through addSaturated and real amounts through roundToQword, so values stop at the QWORD maximum
 * instead of wrapping.
 */
#include "world/nation_statistics.h"

#include <cmath>
#include <limits>

#include "shell/game_state.h"

namespace {

// A region's count or amount as it stands.
template <auto Field>
QWORD counter(const DANEPOLA& r) {
    return r.*Field;
}

// A region's real amount, rounded to a whole number.
template <auto Field>
QWORD rounded(const DANEPOLA& r) {
    // Real amounts such as reserves, waste and pollution go through roundToQword, so a small
    // negative residue counts as 0 rather than being cast to a huge unsigned value.
    return roundToQword(r.*Field);
}

// The measure for counting rows: each region that passes the row's scope adds 1, so REGIONYZAMGR
// counts settled regions and OBZELE counts electrified settled ones.
QWORD one(const DANEPOLA&) { return 1; }

// Planted forests still growing: occupied young-forest slots, whatever their age. The last
// slot of the record is never used.
QWORD youngForests(const DANEPOLA& r) {
    QWORD n = 0;
    // A slot counts as a forest when its value is positive; the value itself is not added, so ten
    // occupied slots give 10 whatever their ages.
    for (int slot = 1; slot <= 1000; ++slot)
        if (r.MLODYLAS[slot] > 0) ++n;
    return n;
}

using NS = NationStatistics;
using R = DANEPOLA;
// Short aliases so that each table row fits on one line; they name the scopes and the ranked flag
// of StatisticRow.
constexpr auto kAll = StatisticScope::AllRegions;
constexpr auto kSettled = StatisticScope::SettledRegions;
constexpr auto kCapital = StatisticScope::SettledCapital;
constexpr auto kElectrified = StatisticScope::ElectrifiedSettled;
// A ranked row starts every player in play at the last place during gathering; an unranked row
// keeps 0 in every place.
constexpr bool kRanked = true;
constexpr bool kUnranked = false;

}  // namespace

// The gathering loop applies the rows in this order for every region, and each row writes only its
// own field, so a field listed twice would be summed twice. SPI and SPIS read the same granary
// count: SPI adds it over all settled regions, while SPIS takes only the capital's value.
const std::array<StatisticRow, kStatisticCount> kStatisticRows{{
    // Land.
    {&NS::OBSZARGR, kAll, counter<&R::OBSZARREGIONU>, kRanked},
    {&NS::OBDOBUDOWY, kAll, counter<&R::OBSZARBUDOWY>, kRanked},
    {&NS::LASYL, kAll, counter<&R::TERENLESNY>, kRanked},
    {&NS::OBNIEDOSTGR, kAll, counter<&R::OBSZARNIEDOSTEPNY>, kRanked},
    {&NS::SMIECIGR, kAll, rounded<&R::SMIECI>, kRanked},
    // Settled regions, not buildings.
    {&NS::REGIONYZAMGR, kSettled, one, kUnranked},
    {&NS::LASYPL, kSettled, youngForests, kRanked},
    {&NS::ZANPOWGR, kSettled, rounded<&R::ZANPOWIETRZA>, kRanked},
    // Forestry.
    {&NS::LCZ, kSettled, counter<&R::LESNICZOWKI>, kRanked},
    {&NS::TAR, kSettled, counter<&R::TARTAKI>, kRanked},
    // Mines.
    {&NS::KOW, kSettled, counter<&R::KOPWEGLA>, kRanked},
    {&NS::KOP, kSettled, counter<&R::KOPZELAZA>, kRanked},
    {&NS::KOM, kSettled, counter<&R::KOPMIEDZI>, kRanked},
    {&NS::KOO, kSettled, counter<&R::KOPOLOWIU>, kRanked},
    {&NS::KOC, kSettled, counter<&R::KOPCYNY>, kRanked},
    {&NS::KOY, kSettled, counter<&R::KOPCYNKU>, kRanked},
    {&NS::KOS, kSettled, counter<&R::KOPSREBRA>, kRanked},
    {&NS::KOZ, kSettled, counter<&R::KOPZLOTA>, kRanked},
    {&NS::KOL, kSettled, counter<&R::KOPPLATYNY>, kRanked},
    {&NS::KOD, kSettled, counter<&R::KOPKAMIENI>, kRanked},
    {&NS::KOR, kSettled, counter<&R::KOPROPY>, kRanked},
    {&NS::KOG, kSettled, counter<&R::KOPGAZU>, kRanked},
    {&NS::KOU, kSettled, counter<&R::KOPURANU>, kRanked},
    {&NS::MZZ, kSettled, counter<&R::KOPMZZ>, kRanked},
    // Farming and animal farms.
    {&NS::FARM, kSettled, counter<&R::FARMY>, kRanked},
    {&NS::GOS, kSettled, counter<&R::GOSPODARSTWA>, kRanked},
    {&NS::FEB, kSettled, counter<&R::FEBYDLA>, kRanked},
    {&NS::FEO, kSettled, counter<&R::FEOWIEC>, kRanked},
    {&NS::CHL, kSettled, counter<&R::CHLEWY>, kRanked},
    {&NS::FES, kSettled, counter<&R::FEOSLOW>, kRanked},
    {&NS::FED, kSettled, counter<&R::FEDROBIU>, kRanked},
    {&NS::FET, kSettled, counter<&R::FESTRUSI>, kRanked},
    {&NS::FEL, kSettled, counter<&R::FELAM>, kRanked},
    {&NS::FEW, kSettled, counter<&R::FEWIELBLADOW>, kRanked},
    {&NS::FER, kSettled, counter<&R::FERENIFEROW>, kRanked},
    {&NS::FEK, kSettled, counter<&R::FEKOZ>, kRanked},
    {&NS::STA, kSettled, counter<&R::STADLINY>, kRanked},
    // Granaries and food.
    {&NS::SPI, kSettled, counter<&R::SPICHLERZE>, kRanked},
    {&NS::ZYWN, kSettled, counter<&R::ZYWNOSCSPICHLERZE>, kRanked},
    {&NS::SPIS, kCapital, counter<&R::SPICHLERZE>, kRanked},
    {&NS::ZYWNS, kCapital, counter<&R::ZYWNOSCSPICHLERZE>, kRanked},
    // Plantations.
    {&NS::PLA, kSettled, counter<&R::PLAKAKAO>, kRanked},
    {&NS::PLK, kSettled, counter<&R::PLAKAWY>, kRanked},
    {&NS::PLC, kSettled, counter<&R::PLACYTRUSOW>, kRanked},
    {&NS::PLN, kSettled, counter<&R::PLABANANOW>, kRanked},
    {&NS::PLT, kSettled, counter<&R::PLATYTONIU>, kRanked},
    {&NS::PLR, kSettled, counter<&R::PLATRZCINY>, kRanked},
    {&NS::PLB, kSettled, counter<&R::PLABAWELNY>, kRanked},
    {&NS::PLH, kSettled, counter<&R::PLAHERBATY>, kRanked},
    {&NS::PLO, kSettled, counter<&R::PLAOLIWEK>, kRanked},
    {&NS::PLU, kSettled, counter<&R::PLAKAUCZUKU>, kRanked},
    // Food crafts and gathering.
    {&NS::CHM, kSettled, counter<&R::MYSLIWI>, kRanked},
    {&NS::CHT, kSettled, counter<&R::TRAPERZY>, kRanked},
    {&NS::WIN, kSettled, counter<&R::WINNICE>, kRanked},
    {&NS::BRO, kSettled, counter<&R::BROWARY>, kRanked},
    {&NS::GOL, kSettled, counter<&R::GOZELNIE>, kRanked},
    {&NS::RYB, kSettled, counter<&R::PRZYSTANRYBACKA>, kRanked},
    {&NS::SAD, kSettled, counter<&R::SADY>, kRanked},
    {&NS::SKG, kSettled, counter<&R::SKUPGRZYBOW>, kRanked},
    {&NS::SKJ, kSettled, counter<&R::SKUPJAGOD>, kRanked},
    {&NS::SKE, kSettled, counter<&R::SKUPJEDWABNIKOW>, kRanked},
    {&NS::SKP, kSettled, counter<&R::SKUPPRZYPRAW>, kRanked},
    {&NS::SKK, kSettled, counter<&R::SKUPKADZIDEL>, kRanked},
    {&NS::SKB, kSettled, counter<&R::SKUPBARWNIKOW>, kRanked},
    // Industry.
    {&NS::STO, kSettled, counter<&R::STOCZNIE>, kRanked},
    {&NS::POR, kSettled, counter<&R::PORTY>, kRanked},
    {&NS::AVI, kSettled, counter<&R::FABAV>, kRanked},
    {&NS::AGD, kSettled, counter<&R::FABAGD>, kRanked},
    {&NS::CHE, kSettled, counter<&R::FABCHEMICZNE>, kRanked},
    {&NS::SAM, kSettled, counter<&R::FABSAM>, kRanked},
    {&NS::SLT, kSettled, counter<&R::ZAKLOT>, kRanked},
    {&NS::RAK, kSettled, counter<&R::ZAKRAK>, kRanked},
    {&NS::FSE, kSettled, counter<&R::FABSAME>, kRanked},
    {&NS::HUT, kSettled, counter<&R::HUTY>, kRanked},
    {&NS::RAF, kSettled, counter<&R::RAFINERIE>, kRanked},
    {&NS::MAS, kSettled, counter<&R::FABMASZYN>, kRanked},
    {&NS::TAB, kSettled, counter<&R::FABTABORU>, kRanked},
    {&NS::DST, kSettled, counter<&R::STOLARZE>, kRanked},
    {&NS::KOA, kSettled, counter<&R::KOWALE>, kRanked},
    {&NS::KUN, kSettled, counter<&R::KUZNIE>, kRanked},
    {&NS::MEB, kSettled, counter<&R::FABMEB>, kRanked},
    {&NS::PAP, kSettled, counter<&R::FABPAPIERU>, kRanked},
    {&NS::ODZ, kSettled, counter<&R::FABODZ>, kRanked},
    {&NS::WKN, kSettled, counter<&R::FABWLOKIENNICZE>, kRanked},
    {&NS::DRZ, kSettled, counter<&R::FABWDRZEWNEGO>, kRanked},
    {&NS::PCS, kSettled, counter<&R::FABPROCESOROW>, kRanked},
    {&NS::KMP, kSettled, counter<&R::FABKOMP>, kRanked},
    {&NS::FCT, kSettled, counter<&R::FABFARMACEUTYCZNE>, kRanked},
    {&NS::JUB, kSettled, counter<&R::JUBILERZY>, kRanked},
    {&NS::GUM, kSettled, counter<&R::FABGUM>, kRanked},
    {&NS::DOA, kSettled, counter<&R::DOMYARTYSTY>, kRanked},
    {&NS::GAZ, kSettled, counter<&R::GAZOWNIE>, kRanked},
    {&NS::BRA, kSettled, counter<&R::BIORAFINERIE>, kRanked},
    // Deposits.
    {&NS::GAZS, kSettled, rounded<&R::ZASGAZU>, kRanked},
    {&NS::ROPS, kSettled, rounded<&R::ZASROPY>, kRanked},
    {&NS::DIAS, kSettled, rounded<&R::ZASKAMIENIE>, kRanked},
    {&NS::MZZS, kSettled, rounded<&R::ZASMZZ>, kRanked},
    {&NS::GOLS, kSettled, rounded<&R::ZASZLOTA>, kRanked},
    {&NS::SRES, kSettled, rounded<&R::ZASSREBRA>, kRanked},
    {&NS::MIES, kSettled, rounded<&R::ZASMIEDZI>, kRanked},
    {&NS::OLOS, kSettled, rounded<&R::ZASOLOWIU>, kRanked},
    {&NS::WEGS, kSettled, rounded<&R::ZASWEGLA>, kRanked},
    {&NS::URAS, kSettled, rounded<&R::ZASURANU>, kRanked},
    {&NS::CYNKS, kSettled, rounded<&R::ZASCYNKU>, kRanked},
    {&NS::CYNAS, kSettled, rounded<&R::ZASCYNY>, kRanked},
    {&NS::PLAS, kSettled, rounded<&R::ZASPLATYNY>, kRanked},
    {&NS::ZELS, kSettled, rounded<&R::ZASZELAZA>, kRanked},
    // Power.
    {&NS::GEN, kSettled, counter<&R::GENERATORY>, kRanked},
    {&NS::ELW, kSettled, counter<&R::ELWEG>, kRanked},
    {&NS::ELO, kSettled, counter<&R::ELWOD>, kRanked},
    {&NS::ELM, kSettled, counter<&R::ELWIATROWEMORSKIE>, kRanked},
    {&NS::ELI, kSettled, counter<&R::ELWIA>, kRanked},
    {&NS::ELY, kSettled, counter<&R::ELPLYWOWE>, kRanked},
    {&NS::ELS, kSettled, counter<&R::ELSLO>, kRanked},
    {&NS::ELA, kSettled, counter<&R::ELATO>, kRanked},
    {&NS::NEL, kSettled, counter<&R::ELATO2>, kRanked},
    {&NS::ELJ, kSettled, counter<&R::ELJADROWE>, kRanked},
    {&NS::ELP, kSettled, counter<&R::ELPALIW>, kRanked},
    {&NS::ELG, kSettled, counter<&R::ELGAZ>, kRanked},
    // Stores.
    {&NS::MAG, kSettled, counter<&R::MAGPALIWA>, kRanked},
    {&NS::PALIWOMAG, kSettled, counter<&R::PALIWOMAGAZYNY>, kRanked},
    {&NS::MAO, kSettled, counter<&R::MAGODPADOW>, kRanked},
    {&NS::ODPADYMAG, kSettled, counter<&R::ODPADYMAGAZYNY>, kRanked},
    // Electrification.
    {&NS::OBZELE, kElectrified, one, kUnranked},
    // Religion.
    {&NS::TOT, kSettled, counter<&R::TOTEMY>, kRanked},
    {&NS::KAT, kSettled, counter<&R::KATEDRY>, kRanked},
    {&NS::KCI, kSettled, counter<&R::KOSCIOLY>, kRanked},
    {&NS::KLA, kSettled, counter<&R::KLASZTORY>, kRanked},
    {&NS::KAP, kSettled, counter<&R::KAPLICE>, kRanked},
    // Education.
    {&NS::UNI, kSettled, counter<&R::UNIWERSYTETY>, kRanked},
    {&NS::SZK, kSettled, counter<&R::SZKOLY>, kRanked},
    {&NS::BIB, kSettled, counter<&R::BIBLIOTEKI>, kRanked},
    // Culture and leisure.
    {&NS::MUZ, kSettled, counter<&R::MUZEA>, kRanked},
    {&NS::TEA, kSettled, counter<&R::TEATRY>, kRanked},
    {&NS::NIK, kSettled, counter<&R::POMNIKI>, kRanked},
    {&NS::PAR, kSettled, counter<&R::PARKI>, kRanked},
    {&NS::WES, kSettled, counter<&R::WMIASTECZKA>, kRanked},
    {&NS::PKT, kSettled, counter<&R::PKTWIDOKOWE>, kRanked},
    // Trade and services.
    {&NS::RYN, kSettled, counter<&R::RYNKI>, kRanked},
    {&NS::KAR, kSettled, counter<&R::KARCZMY>, kRanked},
    {&NS::BAN, kSettled, counter<&R::BANKI>, kRanked},
    {&NS::HOT, kSettled, counter<&R::HOTELE>, kRanked},
    {&NS::SZP, kSettled, counter<&R::SZPITALE>, kRanked},
    {&NS::KMS, kSettled, counter<&R::KOMISARIATY>, kRanked},
    {&NS::REM, kSettled, counter<&R::REMIZY>, kRanked},
    // Military.
    {&NS::KSZ, kSettled, counter<&R::KOSZARY>, kRanked},
    {&NS::FORT, kSettled, counter<&R::FORTY>, kRanked},
    {&NS::ZAM, kSettled, counter<&R::ZAMKI>, kRanked},
}};

QWORD roundToQword(double v) {
    constexpr long double kBeyond = 18446744073709551616.0L;  // 2^64
    const long double x = v;
    if (!(x > 0)) return 0;
    const long double r = std::nearbyint(x);  // default mode: to nearest, halves to even
    // Anything that rounds to 2^64 or above cannot be represented, so it is clamped to the maximum
    // instead of overflowing the cast.
    if (r >= kBeyond) return std::numeric_limits<QWORD>::max();
    return static_cast<QWORD>(r);
}

QWORD addSaturated(QWORD a, QWORD b) {
    // room is how far a can still grow. For example, a = max - 5 and b = 7 gives 7 > 5, so the
    // result is the maximum; b = 5 fits exactly and gives max.
    const QWORD room = std::numeric_limits<QWORD>::max() - a;
    return b > room ? std::numeric_limits<QWORD>::max() : a + b;
}

// Capped at 6 because ILE, RANKING and SRELE index only players 1..6.
int statisticsPlayerCount() { return LICZBAGRACZY < 6 ? LICZBAGRACZY : 6; }

QWORD sumOverPlayers(const QWORDR& s) {
    QWORD sum = 0;
    // Each addition saturates, so the sum stops at the maximum even when several players are each
    // near it.
    for (int p = 1; p <= statisticsPlayerCount(); ++p) sum = addSaturated(sum, s.ILE[p]);
    return sum;
}

namespace {

// SettledCapital tests only for a settled region here; whether the region is the owner's capital
// is checked in gatherNationStatistics.
bool regionCounts(StatisticScope scope, const DANEPOLA& r) {
    switch (scope) {
    case StatisticScope::AllRegions:
        return true;
    case StatisticScope::SettledRegions:
    case StatisticScope::SettledCapital:
        return r.OSADA > 0;
    case StatisticScope::ElectrifiedSettled:
        return r.OSADA > 0 && r.ELEKTRYFIKACJA > 0;
    }
    // Reached only for a value outside the enumerators, which then counts no region.
    return false;
}

}  // namespace

void gatherNationStatistics(NationStatistics& st) {
    const int players = statisticsPlayerCount();

    // LASYPOSL and the deposit world totals are reset here but never added to in this function.
    st.LASYPOSL = 0;
    st.PLUCAS = 0;
    st.OBSZARSW = 0;
    st.OBNIEDOST = 0;
    st.OBBUD = 0;
    st.SMIECISW = 0;
    st.ZANPOWSW = 0;
    st.REGIONYZAMSW = 0;
    st.LUDNOSCSW = 0;
    for (QWORD* total : {&st.WEGSWIAT, &st.ZELSWIAT, &st.MIESWIAT, &st.OLOSWIAT, &st.CYNASWIAT,
                         &st.CYNKSWIAT, &st.ROPSWIAT, &st.GAZSWIAT, &st.MZZSWIAT, &st.URASWIAT,
                         &st.SRESWIAT, &st.PLASWIAT, &st.GOLSWIAT, &st.DIASWIAT})
        *total = 0;
    st.SRELEH = 0;

    for (const StatisticRow& row : kStatisticRows) {
        QWORDR& s = st.*row.stat;
        // All six slots are cleared, even past the players in play, so a reused NationStatistics
        // keeps nothing from an earlier gathering. With 4 players, a ranked row gets RANKING
        // 4,4,4,4,0,0.
        for (int k = 1; k <= 6; ++k) {
            s.ILE[k] = 0;
            s.RANKING[k] = row.ranked && k <= players ? static_cast<BYTE>(players) : 0;
        }
    }
    for (int k = 1; k <= 6; ++k) st.SRELE[k] = 0;
    // Only positive populations are added, so a nation at zero or below adds nothing to the world
    // population.
    for (int k = 1; k <= players; ++k)
        if (GRACZ[k].LUDNOSC > 0)
            st.LUDNOSCSW = addSaturated(st.LUDNOSCSW, static_cast<QWORD>(GRACZ[k].LUDNOSC));

    // Regions 1..GRANICASWIATA are the ones in play; later records are not read.
    for (int r = 1; r <= GRANICASWIATA; ++r) {
        const DANEPOLA& region = MAPA[r];
        st.PLUCAS = addSaturated(st.PLUCAS, region.TERENLESNY);
        st.OBSZARSW = addSaturated(st.OBSZARSW, region.OBSZARREGIONU);
        st.OBNIEDOST = addSaturated(st.OBNIEDOST, region.OBSZARNIEDOSTEPNY);
        st.OBBUD = addSaturated(st.OBBUD, region.OBSZARBUDOWY);
        st.SMIECISW = addSaturated(st.SMIECISW, roundToQword(region.SMIECI));
        // ZANPOWSW is a double; the addition is done in long double and then stored back.
        st.ZANPOWSW = static_cast<long double>(st.ZANPOWSW) + region.ZANPOWIETRZA;
        // Counted for every settled region, whether or not its owner is in play, so this total can
        // exceed the sum of REGIONYZAMGR over the players.
        if (region.OSADA > 0) ++st.REGIONYZAMSW;

        // A region without a player in play belongs to no nation's figures.
        const int owner = region.NRGRACZA;
        // The world totals above are already taken, so an unowned region still counts toward them.
        if (owner < 1 || owner > players) continue;
        for (const StatisticRow& row : kStatisticRows) {
            if (!regionCounts(row.scope, region)) continue;
            QWORD& value = (st.*row.stat).ILE[owner];
            // A capital row replaces the value rather than adding to it. Only the region numbered
            // STOLICA matches, and it must be settled to reach here, so an unsettled capital or a
            // STOLICA of 0 leaves the value at 0.
            if (row.scope == StatisticScope::SettledCapital) {
                if (r == GRACZ[owner].STOLICA) value = row.measure(region);
            } else {
                // Every other row accumulates over the owner's matching regions; for example, two
                // settled regions with 3 and 4 schools give SZK.ILE[owner] = 7.
                value = addSaturated(value, row.measure(region));
            }
        }
        // SRELE sums the supply percentages CVB of the electrified settled regions, so two regions
        // at 80 and 60 give 140. It is a sum, not an average.
        if (region.OSADA > 0 && region.ELEKTRYFIKACJA > 0)
            st.SRELE[owner] = static_cast<long double>(st.SRELE[owner]) + region.CVB;
    }
}
