/*
 * Draws seven statistics screens from one NationStatistics record, one after another, each waiting
 * for Enter before the next. Player rows run from 1 to statisticsPlayerCount(). Each value is a
 * QWORDR: its ILE holds the per-player figure, and its RANKING is shown only in the current
 * player's row. Pages 1, 2 and 6 write back into the record (the posted-forest sum, the deposit
 * totals and SRELEH), so they take it by mutable reference. Page layouts come from tables of
 * member pointers that give the value and rank columns.
 */
#include "world/statistics_pages.h"

#include <array>
#include <span>
#include <string_view>

#include "economy/economy.h"
#include "shell/game_state.h"
#include "shell/screen_helpers.h"

// Only the current player's row shows a rank, read from RANKING[I]; every other row gets a dash.
void writeRankCell(int col, int row, const QWORDR& s, int player) {
    gotoXY(col, row);
    if (player == I) write(s.RANKING[I]);
    else write("-");
}

void writeValueAndRank(const QWORDR& s, int player, int row, int valueCol, int rankCol) {
    writeAt(valueCol, row, s.ILE[player]);
    writeRankCell(rankCol, row, s, player);
}

// When defined is false the value is ignored and a dash is written instead.
void writeQuotientOrDash(int col, int row, bool defined, long double value, int decimals) {
    if (defined) writeAt(col, row, realText(value, 3, decimals));
    else writeAt(col, row, "-");
}

// Whatever line the player types is read and discarded; Enter is what moves on.
void waitForEnter(int col, int row) {
    writeAt(col, row, "/enter/");
    readLine();
}

namespace {

using NS = NationStatistics;
using Stat = QWORDR NationStatistics::*;

// num / den (then times scale) where den is above 0; "-" otherwise.
void writeRatioOrDash(int col, int row, long double num, long double den, int decimals,
                      long double scale = 1.0L) {
    // Checking den first keeps a zero area, population or region count from being used as a
    // divisor. A player area of 250 in a world of 5000, with scale 100, prints 5.000.
    writeQuotientOrDash(col, row, den > 0, den > 0 ? num / den * scale : 0.0L, decimals);
}

void writePlayerLabel(int row, std::string_view label, int player) { writeAt(2, row, label, player); }

// ---- Page 1: territory, forests, garbage and air, population ----

void territoryBlock(const NS& st, int players) {
    writeLn("        T  e  r  y  t  o  r  i  u  m ");
    writeLn();
    writeLn("           teren       %       rank      ob.niedostępne    do budowy   rank"_cp);
    // The world row lands on row 4 and player p on row 4 + p.
    write(" Świat     "_cp, st.OBSZARSW);
    writeAt(24, 4, "------   -");
    writeAt(42, 4, st.OBNIEDOST);
    writeAt(60, 4, st.OBBUD);
    for (int p = 1; p <= players; ++p) {
        const int row = 4 + p;
        writePlayerLabel(row, "gracz ", p);
        writeAt(12, row, st.OBSZARGR.ILE[p]);
        writeRatioOrDash(24, row, st.OBSZARGR.ILE[p], st.OBSZARSW, 3, 100.0L);
        writeRankCell(32, row, st.OBSZARGR, p);
        writeAt(42, row, st.OBNIEDOSTGR.ILE[p]);
        writeValueAndRank(st.OBDOBUDOWY, p, row, 60, 72);
    }
}

void forestBlock(const NS& st, int players) {
    gotoXY(1, 12);
    writeLn("         L   a   s   y");
    writeLn();
    writeLn("           lasy    rank   lasy pos.  rank   łącznie %   tartaki  rank"_cp);
    write(" Świat     "_cp, st.PLUCAS);
    writeAt(20, 15, "-");
    writeAt(27, 15, st.LASYPOSL);
    writeAt(38, 15, "-");
    // LASYPOSL here is the sum that statisticsPage1 fills in just before this block; drawn on its
    // own, this column would use whatever the record held.
    writeRatioOrDash(45, 15, static_cast<long double>(st.PLUCAS) + st.LASYPOSL, st.OBSZARSW, 3,
                     100.0L);
    writeAt(57, 15, "-");
    writeAt(66, 15, "-");
    for (int p = 1; p <= players; ++p) {
        const int row = 15 + p;
        writePlayerLabel(row, "gracz ", p);
        writeValueAndRank(st.LASYL, p, row, 12, 20);
        writeValueAndRank(st.LASYPL, p, row, 27, 38);
        // A player with no area prints 0 where the other ratios would print a dash.
        if (st.OBSZARGR.ILE[p] > 0)
            writeRatioOrDash(45, row, static_cast<long double>(st.LASYL.ILE[p]) + st.LASYPL.ILE[p],
                             st.OBSZARGR.ILE[p], 3, 100.0L);
        else
            writeAt(45, row, "0");
        writeValueAndRank(st.TAR, p, row, 57, 66);
    }
}

void garbageAndAirBlock(const NS& st, int players) {
    gotoXY(1, 23);
    writeLn("       Ś  m  i  e  c  i       i       P  o  w  i  e  t  r  z  e"_cp);
    writeLn();
    writeLn("           śmieci            na/os.      śr.zan.pow.       na/region zam."_cp);
    write(" Świat     "_cp, st.SMIECISW);
    writeAt(30, 26, "-");
    // World air pollution is averaged first over every region, then over the settled regions only.
    writeRatioOrDash(42, 26, st.ZANPOWSW, GRANICASWIATA, 2);
    writeRatioOrDash(60, 26, st.ZANPOWSW, st.REGIONYZAMSW, 2);
    for (int p = 1; p <= players; ++p) {
        const int row = 26 + p;
        writePlayerLabel(row, "gracz ", p);
        writeAt(12, row, st.SMIECIGR.ILE[p]);
        // Player ratios divide by population and region count read from GRACZ, not from the
        // record.
        writeRatioOrDash(30, row, st.SMIECIGR.ILE[p], GRACZ[p].LUDNOSC, 2);
        writeRatioOrDash(42, row, st.ZANPOWGR.ILE[p], GRACZ[p].OBSZAR, 2);
        writeRatioOrDash(60, row, st.ZANPOWGR.ILE[p], st.REGIONYZAMGR.ILE[p], 2);
    }
}

void populationBlock(const NS& st, int players) {
    gotoXY(1, 34);
    writeLn("       O  g  ó  l  n  e"_cp);
    writeLn();
    writeLn("            ludność         g.zaludn.       śr.na reg.zam. "_cp);
    write(" Świat      "_cp, st.LUDNOSCSW);
    writeRatioOrDash(29, 37, st.LUDNOSCSW, st.OBSZARSW, 3);
    // The population per settled region of the average area.
    const long double worldSettledArea =
        GRANICASWIATA > 0 ? static_cast<long double>(st.OBSZARSW) / GRANICASWIATA * st.REGIONYZAMSW
                          : 0.0L;
    // Example: a world of 10000 area units in 50 regions with 20 settled gives 4000, so a
    // population of 80000 prints 20.000.
    writeRatioOrDash(45, 37, st.LUDNOSCSW, worldSettledArea, 3);
    for (int p = 1; p <= players; ++p) {
        const int row = 37 + p;
        const long double population = GRACZ[p].LUDNOSC;
        writePlayerLabel(row, "gracz ", p);
        writeAt(13, row, GRACZ[p].LUDNOSC);
        writeRatioOrDash(29, row, population, st.OBSZARGR.ILE[p], 3);
        // The same for one player: his area divided by his region count, times his settled
        // regions.
        const long double settledArea =
            GRACZ[p].OBSZAR > 0 ? static_cast<long double>(st.OBSZARGR.ILE[p]) / GRACZ[p].OBSZAR *
                                      st.REGIONYZAMGR.ILE[p]
                                : 0.0L;
        writeRatioOrDash(45, row, population, settledArea, 3);
    }
}

// ---- Page 2: mines and deposits ----

// One statistic of a player row: its value column and its rank column.
struct StatCell {
    Stat stat;
    int valueCol;
    int rankCol;
};

template <std::size_t N>
void cellsRow(const NS& st, const std::array<StatCell, N>& cells, int player, int row) {
    // Cells are written in array order, each at its own columns, so the arrays set the page
    // layout.
    for (const StatCell& c : cells) writeValueAndRank(st.*c.stat, player, row, c.valueCol, c.rankCol);
}

constexpr std::array<StatCell, 6> kMinesFirst{{
    {&NS::KOW, 12, 20}, {&NS::KOM, 24, 31}, {&NS::KOO, 35, 41},
    {&NS::KOC, 45, 51}, {&NS::KOY, 55, 61}, {&NS::KOP, 65, 73},
}};
constexpr std::array<StatCell, 4> kMinesSecond{{
    {&NS::KOS, 12, 20}, {&NS::KOZ, 24, 31}, {&NS::KOL, 35, 44}, {&NS::KOD, 48, 58},
}};
constexpr std::array<StatCell, 4> kMinesThird{{
    {&NS::KOR, 12, 20}, {&NS::KOG, 24, 31}, {&NS::KOU, 35, 44}, {&NS::MZZ, 48, 58},
}};

struct DepositRow {
    std::string_view label;
    Stat stat;
    // The world total for the row, summed on page 2.
    QWORD NS::*total;
};

const std::array<DepositRow, 14> kDepositRows{{
    {"węgiel"_cp, &NS::WEGS, &NS::WEGSWIAT},
    {"żelazo"_cp, &NS::ZELS, &NS::ZELSWIAT},
    {"miedź"_cp, &NS::MIES, &NS::MIESWIAT},
    {"ołów"_cp, &NS::OLOS, &NS::OLOSWIAT},
    {"cynk"_cp, &NS::CYNKS, &NS::CYNKSWIAT},
    {"cyna"_cp, &NS::CYNAS, &NS::CYNASWIAT},
    {"srebro"_cp, &NS::SRES, &NS::SRESWIAT},
    {"złoto"_cp, &NS::GOLS, &NS::GOLSWIAT},
    {"platyna"_cp, &NS::PLAS, &NS::PLASWIAT},
    {"m.z.rz."_cp, &NS::MZZS, &NS::MZZSWIAT},
    {"uran"_cp, &NS::URAS, &NS::URASWIAT},
    {"diamenty"_cp, &NS::DIAS, &NS::DIASWIAT},
    {"ropa"_cp, &NS::ROPS, &NS::ROPSWIAT},
    {"gaz"_cp, &NS::GAZS, &NS::GAZSWIAT},
}};
// The 14 deposit rows run from row 31 to row 44.
constexpr int kFirstDepositRow = 31;

// Each call adds every player's figure onto the totals already in the record, so drawing this page
// twice on one record counts the figures twice.
void depositsBlock(NS& st, int players) {
    gotoXY(1, 28);
    writeLn("              z a s o b y      s u r o w c ó w "_cp);
    for (int p = 1; p <= players; ++p) {
        for (const DepositRow& d : kDepositRows)
            st.*d.total = addSaturated(st.*d.total, (st.*d.stat).ILE[p]);
        // Player p heads column 10p, with its rank 8 columns further. Six players reach column 68,
        // just before the totals at 70.
        writeAt(10 * p, 30, "gracz ", p, " r ");
    }
    writeAt(70, 30, "łącznie"_cp);
    int row = kFirstDepositRow;
    // The totals are written before the labels, row by row in the same table order.
    for (const DepositRow& d : kDepositRows) writeAt(70, row++, st.*d.total);
    row = kFirstDepositRow;
    for (const DepositRow& d : kDepositRows) {
        writeAt(2, row, d.label);
        for (int p = 1; p <= players; ++p) writeValueAndRank(st.*d.stat, p, row, 10 * p, 10 * p + 8);
        ++row;
    }
}

// ---- Page 3: food, granaries and animal farms ----

struct FixedBlock {
    int headerRow;
    std::string_view header;
    std::array<StatCell, 4> cells;
    // The number of the four cells in use; cells past it are never read.
    int count;
};

// The headers sit on rows 3, 11, 20, 28 and 36, and player k goes on the header row plus k.
constexpr std::array<FixedBlock, 5> kFoodBlocks{{
    {3, "               żywność stolica      rank      żywność łącznie     rank"_cp,
     {{{&NS::ZYWNS, 16, 37}, {&NS::ZYWN, 47, 67}}}, 2},
    {11, "               spichl.stolica       rank      spichl.łącznie      rank"_cp,
     {{{&NS::SPIS, 16, 37}, {&NS::SPI, 47, 67}}}, 2},
    {20, "           farmy    r.    gosp.    r.    bydło    r.    świnie    r."_cp,
     {{{&NS::FARM, 12, 21}, {&NS::GOS, 27, 36}, {&NS::FEB, 42, 51}, {&NS::CHL, 57, 67}}}, 4},
    {28, "           owce     r.    kozy     r.    drób     r.    strusie   r."_cp,
     {{{&NS::FEO, 12, 21}, {&NS::FEK, 27, 36}, {&NS::FED, 42, 51}, {&NS::FET, 57, 67}}}, 4},
    {36, "           wielb.   r.    renif.   r.    osły     r.    lamy      r."_cp,
     {{{&NS::FEW, 12, 21}, {&NS::FER, 27, 36}, {&NS::FES, 42, 51}, {&NS::FEL, 57, 67}}}, 4},
}};

// ---- Pages 4 and 5: one grid of up to six statistics per block ----

struct GridBlock {
    std::string_view header;
    std::array<Stat, 6> stats;
    // The number of the six stats to draw. The last industry block uses 5, so its null sixth entry
    // is never read.
    int count;
};

constexpr std::array<GridBlock, 4> kPlantationBlocks{{
    {"         kakao    r  kawa     r  herbata  r  oliwki   r  banany   r  cytrusy  r",
     {&NS::PLA, &NS::PLK, &NS::PLH, &NS::PLO, &NS::PLN, &NS::PLC}, 6},
    {"         t.cukr.  r  bawełna  r  tytoń    r  kauczuk  r  myśliwi  r  traperzy r"_cp,
     {&NS::PLR, &NS::PLB, &NS::PLT, &NS::PLU, &NS::CHM, &NS::CHT}, 6},
    {"         p.ryb.   r  sady     r  winnice  r  browary  r  gożelnie r  stadliny r"_cp,
     {&NS::RYB, &NS::SAD, &NS::WIN, &NS::BRO, &NS::GOL, &NS::STA}, 6},
    {"         jagody   r  grzyby   r  przypr.  r  kadzidła r  jedwab   r  barwn.   r"_cp,
     {&NS::SKJ, &NS::SKG, &NS::SKP, &NS::SKK, &NS::SKE, &NS::SKB}, 6},
}};

constexpr std::array<GridBlock, 5> kIndustryBlocks{{
    {"         stocznie r  porty    r  huty     r  agd      r  a/v      r  maszyny  r",
     {&NS::STO, &NS::POR, &NS::HUT, &NS::AGD, &NS::AVI, &NS::MAS}, 6},
    {"         samoch.  r  s.elktr. r  samoloty r  rakiety  r  komput.  r  proces.  r",
     {&NS::SAM, &NS::FSE, &NS::SLT, &NS::RAK, &NS::KMP, &NS::PCS}, 6},
    {"         chemia   r  farmac.  r  w.drzew. r  stolarze r  f.mebli  r  papier   r",
     {&NS::CHE, &NS::FCT, &NS::DRZ, &NS::DST, &NS::MEB, &NS::PAP}, 6},
    {"         tabor    r  włokien. r  odzież   r  guma     r  jubiler. r  ozdoby   r"_cp,
     {&NS::TAB, &NS::WKN, &NS::ODZ, &NS::GUM, &NS::JUB, &NS::DOA}, 6},
    {"         kowale   r  kuźnie   r  gazownie r  rafin.   r  bio-raf. r"_cp,
     {&NS::KOA, &NS::KUN, &NS::GAZ, &NS::RAF, &NS::BRA, nullptr}, 5},
}};

// The row just before the first player of block b, so a grid page holds at most five blocks.
// Headers are placed by the running writeLn calls, not by these numbers.
constexpr std::array<int, 5> kGridBases{4, 14, 23, 32, 41};

// The shared body of pages 4 and 5: colours, wipe, title, then each block header followed by one
// row per player.
void gridPage(const NS& st, int background, int foreground, WORD wipeDelay,
              std::string_view title, std::span<const GridBlock> blocks, int promptCol,
              int promptRow) {
    const int players = statisticsPlayerCount();
    textBackground(background);
    textColor(foreground);
    CZYSCEKR(wipeDelay);
    gotoXY(1, 1);
    writeLn(title);
    writeLn();
    int b = 0;
    for (const GridBlock& block : blocks) {
        // Each later header follows two line ends after the last player row above it.
        if (b > 0) {
            writeLn();
            writeLn();
        }
        writeLn(block.header);
        for (int k = 1; k <= players; ++k) {
            const int row = kGridBases[b] + k;
            writePlayerLabel(row, "gr. ", k);
            // Stat j has its value at column 12j − 2 and its rank at 12j + 7, so j = 1 gives 10
            // and 19 and j = 6 gives 70 and 79.
            for (int j = 1; j <= block.count; ++j)
                writeValueAndRank(st.*block.stats[j - 1], k, row, 12 * j - 2, 12 * j + 7);
        }
        ++b;
    }
    waitForEnter(promptCol, promptRow);
}

// ---- Pages 6 and 7: one column per player, one row per statistic ----

struct ColumnRow {
    int row;
    std::string_view label;
    Stat stat;
};

}  // namespace

void statisticsPage1(NationStatistics& st) {
    const int players = statisticsPlayerCount();
    // This is the only page that sets a window; the later pages draw in this 80 by 50 window.
    setWindow(1, 1, 80, 50);
    textBackground(10);
    textColor(15);
    clearWindow();
    // This must come before forestBlock, which reads LASYPOSL.
    st.LASYPOSL = sumOverPlayers(st.LASYPL);
    territoryBlock(st, players);
    forestBlock(st, players);
    garbageAndAirBlock(st, players);
    populationBlock(st, players);
    waitForEnter(30, 49);
}

void statisticsPage2(NationStatistics& st) {
    const int players = statisticsPlayerCount();
    textBackground(8);
    textColor(11);
    CZYSCEKR(10);
    gotoXY(1, 1);
    writeLn("         G  ó  r  n  i  c  t  w  o     /ilość kopalni/"_cp);
    writeLn();
    writeLn("           węgiel  r.  miedź  r.  ołów  r.  cyna  r.  cynk  r.  żelazo  r."_cp);
    for (int p = 1; p <= players; ++p) {
        // For player 1, the mine rows start at 4, 12 and 21.
        writePlayerLabel(3 + p, "gracz ", p);
        cellsRow(st, kMinesFirst, p, 3 + p);
    }
    writeLn();
    writeLn();
    writeLn("           srebro  r.  złoto  r.  platyna  r.  diamenty  r."_cp);
    for (int p = 1; p <= players; ++p) {
        writePlayerLabel(11 + p, "gracz ", p);
        cellsRow(st, kMinesSecond, p, 11 + p);
    }
    writeLn();
    writeLn();
    writeLn("           ropa    r.  gaz    r.  uran     r.  m.z.r.    r. ");
    for (int p = 1; p <= players; ++p) {
        writePlayerLabel(20 + p, "gracz ", p);
        cellsRow(st, kMinesThird, p, 20 + p);
    }
    // The deposits follow below the mines on the same page, from row 28.
    depositsBlock(st, players);
    waitForEnter(30, 49);
}

void statisticsPage3(const NationStatistics& st) {
    const int players = statisticsPlayerCount();
    textBackground(1);
    textColor(7);
    CZYSCEKR(10);
    gotoXY(1, 1);
    writeLn("        R  o  l  n  i  c  t  w  o       /żywność/"_cp);
    writeLn();
    // Each block is placed by its own headerRow, so it does not depend on where the block before
    // it left the cursor.
    for (const FixedBlock& block : kFoodBlocks) {
        gotoXY(1, block.headerRow);
        writeLn(block.header);
        for (int k = 1; k <= players; ++k) {
            writePlayerLabel(block.headerRow + k, "gracz ", k);
            for (int j = 0; j < block.count; ++j) {
                const StatCell& c = block.cells[j];
                writeValueAndRank(st.*c.stat, k, block.headerRow + k, c.valueCol, c.rankCol);
            }
        }
    }
    waitForEnter(30, 49);
}

void statisticsPage4(const NationStatistics& st) {
    gridPage(st, 10, 15, 10, " c.d.        P  l  a  n  t  a  c  j  e          /i inne/ ",
             kPlantationBlocks, 30, 49);
}

void statisticsPage5(const NationStatistics& st) {
    gridPage(st, 2, 15, 12, "                   P   r   z   e   m   y   s   ł  "_cp,
             kIndustryBlocks, 56, 50);
}

void statisticsPage6(NationStatistics& st) {
    const int players = statisticsPlayerCount();
    // Player k sits at column 10k + 10 with its rank 8 further: player 1 at 20 and 28, player 6 at
    // 70 and 78.
    const auto valueCol = [](int k) { return 10 * k + 10; };
    textBackground(1);
    textColor(7);
    CZYSCEKR(10);
    gotoXY(1, 1);
    write("     E   l   e   k   t   r   o   w   n   i   e   /  pokrewne");
    for (int k = 1; k <= players; ++k) writeAt(valueCol(k), 3, "gracz ", k, " r");

    static const std::array<ColumnRow, 16> kRankedRows{{
        {4, "generatory", &NS::GEN},
        {5, "el.węglowe"_cp, &NS::ELW},
        {6, "el.paliwowe", &NS::ELP},
        {7, "el.gazowe", &NS::ELG},
        {8, "el.wiatrowe", &NS::ELI},
        {9, "el.wodne", &NS::ELO},
        {10, "el.słoneczne"_cp, &NS::ELS},
        {11, "el.pływów"_cp, &NS::ELY},
        {12, "el.wiat.morskie", &NS::ELM},
        {13, "el.atomowe", &NS::ELA},
        {14, "el.now.atomowe", &NS::NEL},
        {15, "el.synt.jądrowej"_cp, &NS::ELJ},
        {17, "mag.paliwa", &NS::MAG},
        {18, "paliwo w mag.", &NS::PALIWOMAG},
        {19, "mag.odpadów r."_cp, &NS::MAO},
        {20, "odpady w mag.", &NS::ODPADYMAG},
    }};
    // Rows 16 and 22 stay empty as gaps between the groups.
    for (const ColumnRow& r : kRankedRows) {
        writeAt(2, r.row, r.label);
        for (int k = 1; k <= players; ++k) writeValueAndRank(st.*r.stat, k, r.row, valueCol(k), valueCol(k) + 8);
    }

    writeAt(2, 21, "paliwo zap.");
    // The fuel forecast comes from PALIWOPROGNOZA, not from the record, and has no rank.
    for (int k = 1; k <= players; ++k) writeAt(valueCol(k), 21, PALIWOPROGNOZA(static_cast<BYTE>(k)));
    writeAt(2, 23, "regiony");
    for (int k = 1; k <= players; ++k) writeAt(valueCol(k), 23, GRACZ[k].OBSZAR);
    writeAt(2, 24, "r.zelektryfik.");
    for (int k = 1; k <= players; ++k) writeAt(valueCol(k), 24, st.OBZELE.ILE[k]);
    // 3 electrified regions out of 12 print 25.000; a player with no regions gets a dash.
    writeAt(2, 25, "% r. z elektr.");
    for (int k = 1; k <= players; ++k)
        writeRatioOrDash(valueCol(k), 25, st.OBZELE.ILE[k], GRACZ[k].OBSZAR, 3, 100.0L);
    writeAt(2, 26, "śr. % zasilenia "_cp);
    for (int k = 1; k <= players; ++k) {
        const QWORD electrified = st.OBZELE.ILE[k];
        // SRELEH is rewritten for every player, so afterwards it holds the last player's average.
        // 240 over 3 electrified regions prints 80.000. A player with none shows 0.000 rather than
        // a dash.
        st.SRELEH = electrified > 0 ? static_cast<long double>(st.SRELE[k]) / electrified : 0.0L;
        writeAt(valueCol(k), 26, realText(st.SRELEH, 3, 3));
    }
    waitForEnter(35, 50);
}

void statisticsPage7(const NationStatistics& st) {
    const int players = statisticsPlayerCount();
    // Player k sits at column 11k + 5: player 1 at 16, and player 6 at 71 with its rank at 79.
    const auto valueCol = [](int k) { return 11 * k + 5; };
    textColor(15);
    CZYSCEKR2(7, 5, 6);
    textBackground(5);
    gotoXY(1, 1);
    write("  Religia  /  Turystyka  /  Kultura  /  Nauka  /  Bezpieczeństwo  /  Inne"_cp);
    for (int k = 1; k <= players; ++k) writeAt(valueCol(k), 3, "gracz ", k, " r");

    static const std::array<ColumnRow, 25> kRows{{
        {4, "totemy", &NS::TOT},
        {5, "kaplice", &NS::KAP},
        {6, "kościoły"_cp, &NS::KCI},
        {7, "katedry", &NS::KAT},
        {8, "klasztory", &NS::KLA},
        {9, "szkoły"_cp, &NS::SZK},
        {10, "uniwersytety", &NS::UNI},
        {11, "biblioteki", &NS::BIB},
        {12, "pomniki", &NS::NIK},
        {13, "muzea", &NS::MUZ},
        {14, "teatry", &NS::TEA},
        {15, "parki", &NS::PAR},
        {16, "w.miasteczka", &NS::WES},
        {17, "rynki", &NS::RYN},
        {18, "karczmy", &NS::KAR},
        {19, "hotele", &NS::HOT},
        {20, "pkt.widokowe", &NS::PKT},
        {21, "banki", &NS::BAN},
        {22, "szpitale", &NS::SZP},
        {23, "komisariaty", &NS::KMS},
        {24, "remizy s.", &NS::REM},
        {25, "leśniczówki"_cp, &NS::LCZ},
        {26, "zamki", &NS::ZAM},
        {27, "forty", &NS::FORT},
        {28, "koszary", &NS::KSZ},
    }};
    for (const ColumnRow& r : kRows) {
        // Text takes the background of its row's stripe.
        textBackground(r.row % 2 == 0 ? 6 : 5);
        writeAt(2, r.row, r.label);
        for (int k = 1; k <= players; ++k) writeValueAndRank(st.*r.stat, k, r.row, valueCol(k), valueCol(k) + 8);
    }
    // The prompt is left on background 6.
    textBackground(6);
    waitForEnter(35, 50);
}

// The order matters: page 1 fills LASYPOSL and page 2 adds into the deposit totals of this same
// record, which is why both take it by mutable reference.
void showStatisticsPages(NationStatistics& st) {
    statisticsPage1(st);
    statisticsPage2(st);
    statisticsPage3(st);
    statisticsPage4(st);
    statisticsPage5(st);
    statisticsPage6(st);
    statisticsPage7(st);
}
