// The nation statistics of the state panel: every nation's buildings, land, deposits and stores
// summed over its regions, the world totals, and the current player's place in each statistic.
// Gathered afresh at every opening of the statistics; nothing here is kept in the game state.
#pragma once
#include <array>
#include <cstddef>

#include "console/fixed_array.h"
#include "console/types.h"
#include "world/region_record.h"

// One statistic compared across the players: each player's value and place (1 = best).
// Only the current player's place is ever computed; the others keep the last place.
struct QWORDR {
    FixedArray<QWORD, 1, 6> ILE;
    FixedArray<BYTE, 1, 6> RANKING;
};

struct NationStatistics {
    // Land, over all of the owner's regions, settled or not.
    QWORDR OBSZARGR, OBDOBUDOWY, LASYL, OBNIEDOSTGR, SMIECIGR;
    // Settled regions, not buildings.
    QWORDR REGIONYZAMGR, LASYPL, ZANPOWGR;
    // Forestry.
    QWORDR LCZ, TAR;
    // Mines.
    QWORDR KOW, KOP, KOM, KOO, KOC, KOY, KOS, KOZ, KOL, KOD, KOR, KOG, KOU, MZZ;
    // Farming and animal farms.
    QWORDR FARM, GOS, FEB, FEO, CHL, FES, FED, FET, FEL, FEW, FER, FEK, STA;
    // Granaries and food; SPIS and ZYWNS are the capital's own figures.
    QWORDR SPI, ZYWN, SPIS, ZYWNS;
    // Plantations.
    QWORDR PLA, PLK, PLC, PLN, PLT, PLR, PLB, PLH, PLO, PLU;
    // Food crafts and gathering.
    QWORDR CHM, CHT, WIN, BRO, GOL, RYB, SAD, SKG, SKJ, SKE, SKP, SKK, SKB;
    // Industry.
    QWORDR STO, POR, AVI, AGD, CHE, SAM, SLT, RAK, FSE, HUT, RAF, MAS, TAB, DST, KOA, KUN, MEB,
        PAP, ODZ, WKN, DRZ, PCS, KMP, FCT, JUB, GUM, DOA, GAZ, BRA;
    // Deposits, the remaining reserves rounded.
    QWORDR GAZS, ROPS, DIAS, MZZS, GOLS, SRES, MIES, OLOS, WEGS, URAS, CYNKS, CYNAS, PLAS, ZELS;
    // Power.
    QWORDR GEN, ELW, ELO, ELM, ELI, ELY, ELS, ELA, NEL, ELJ, ELP, ELG;
    // Stores.
    QWORDR MAG, PALIWOMAG, MAO, ODPADYMAG;
    // Electrified settled regions.
    QWORDR OBZELE;
    // Religion.
    QWORDR TOT, KAT, KCI, KLA, KAP;
    // Education.
    QWORDR UNI, SZK, BIB;
    // Culture and leisure.
    QWORDR MUZ, TEA, NIK, PAR, WES, PKT;
    // Trade and services.
    QWORDR RYN, KAR, BAN, HOT, SZP, KMS, REM;
    // Military.
    QWORDR KSZ, FORT, ZAM;

    // World totals of the gathering.
    QWORD OBSZARSW, PLUCAS, OBNIEDOST, OBBUD, SMIECISW;
    double ZANPOWSW;
    QWORD REGIONYZAMSW, LUDNOSCSW;
    // Formed by the pages that show them (the young forests on page 1, the deposits on page 2).
    QWORD LASYPOSL;
    QWORD WEGSWIAT, ZELSWIAT, MIESWIAT, OLOSWIAT, CYNASWIAT, CYNKSWIAT, ROPSWIAT, GAZSWIAT,
        MZZSWIAT, URASWIAT, SRESWIAT, PLASWIAT, GOLSWIAT, DIASWIAT;
    // Per player: the sum of the supply percentages of the electrified settled regions.
    FixedArray<double, 1, 6> SRELE;
    // The average supply of the player column being drawn on page 6.
    double SRELEH;
};

// Which of the owner's regions a statistic reads.
enum class StatisticScope : BYTE {
    AllRegions,          // every region of the owner, settled or not
    SettledRegions,      // OSADA > 0
    SettledCapital,      // the owner's capital when settled; its value is set, not added
    ElectrifiedSettled,  // OSADA > 0 and ELEKTRYFIKACJA > 0
};

using RegionMeasure = QWORD (*)(const DANEPOLA&);

struct StatisticRow {
    QWORDR NationStatistics::*stat;
    StatisticScope scope;
    RegionMeasure measure;
    bool ranked;
};

inline constexpr std::size_t kStatisticCount = 148;
extern const std::array<StatisticRow, kStatisticCount> kStatisticRows;

// Rounds a stored real to the nearest whole number, halves to even; a negative value (or
// one that is not a number) counts as 0, and one beyond the range of a QWORD as its maximum.
QWORD roundToQword(double v);
// Unsigned addition that stops at the largest QWORD instead of wrapping.
QWORD addSaturated(QWORD a, QWORD b);
// The number of players whose figures the statistics hold (LICZBAGRACZY, at most 6).
int statisticsPlayerCount();
// Sum of a statistic over the players in play.
QWORD sumOverPlayers(const QWORDR& s);

// Gathers every statistic and the world totals from the player and world tables; every
// place starts at the last one, LICZBAGRACZY.
void gatherNationStatistics(NationStatistics& st);
// The current player's place in one statistic: 1 plus the number of other players whose
// value is equal or greater. Only RANKING[current] changes.
void rankStatistic(QWORDR& s, int current, int players);
// Places the current player I in every ranked statistic.
void rankCurrentPlayer(NationStatistics& st);
