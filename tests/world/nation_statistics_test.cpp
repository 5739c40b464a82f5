/*
 * Tests gatherNationStatistics, which walks regions 1 to GRANICASWIATA and fills a
 * NationStatistics record with per-player counts (ILE), RANKING entries, world totals and
 * electricity sums. kStatisticRows links each statistic member to a measure on one region, a
 * ranked flag and a scope, and the table tests check that 148 rows each read their own field. The
 * remaining tests pin down several rules. Land counts every owned region, buildings count settled
 * ones only, reals are rounded per region and clamped to QWORD, and sums saturate. Capital figures
 * come from the settled capital alone, owners outside the players count only in world totals, and
 * gathering again starts from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <set>

#include "shell/game_state.h"
#include "world/nation_statistics.h"

namespace {

// The value that saturated sums and out-of-range roundings stop at.
constexpr QWORD kMaxQword = std::numeric_limits<QWORD>::max();

// Gathering reads the global MAPA, GRACZ and player count, so these are reset around each test.
class NationStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }

    void players(int n, int current) {
        LICZBAGRACZY = static_cast<BYTE>(n);
        I = static_cast<WORD>(current);
    }
    // Appends a region to the world.
    DANEPOLA& addRegion(int owner, bool settled) {
        // Incrementing first makes the first region added after a reset MAPA[1]. Tests rely on
        // this when they name a capital as GRANICASWIATA + 1 before adding it.
        ++GRANICASWIATA;
        DANEPOLA& r = MAPA[GRANICASWIATA];
        r.NRGRACZA = static_cast<BYTE>(owner);
        r.OSADA = settled ? 1 : 0;
        return r;
    }
    // Gathers into a value-initialised record, so every call starts from zeros.
    NationStatistics gather() {
        NationStatistics st{};
        gatherNationStatistics(st);
        return st;
    }
};

// Each row's member pointer must name a different member of one sample record. The table has 148
// rows, and all but REGIONYZAMGR and OBZELE are ranked.
TEST_F(NationStatisticsTest, TheTableNamesEveryStatisticOnceAndRanksAllButTwo) {
    NationStatistics sample{};
    std::set<const QWORDR*> seen;
    std::size_t ranked = 0;
    for (const StatisticRow& row : kStatisticRows) {
        // insert returns false for an address already seen, which catches two rows for one
        // statistic.
        EXPECT_TRUE(seen.insert(&(sample.*row.stat)).second);
        ASSERT_NE(row.measure, nullptr);
        if (row.ranked) ++ranked;
    }
    EXPECT_EQ(seen.size(), 148u);
    EXPECT_EQ(ranked, 146u);
    for (const StatisticRow& row : kStatisticRows) {
        if (row.stat == &NationStatistics::REGIONYZAMGR || row.stat == &NationStatistics::OBZELE) {
            EXPECT_FALSE(row.ranked);
        }
    }
}

// Every building counter of the record holds a different number; two statistics reading the
// same field would show up as equal measures. Only the capital's granary figures repeat the
// national ones by design.
TEST_F(NationStatisticsTest, NoTwoStatisticsReadTheSameField) {
    // The offsets step by the field size, so these loops fill every WORD from WYSYPISKA to GSADU
    // with 100, 101, and so on, and every double from ZASROPY to ZASMZZ with 1001, 1002, and so
    // on. This assumes those fields lie back to back in DANEPOLA.
    DANEPOLA r{};
    auto* bytes = reinterpret_cast<unsigned char*>(&r);
    WORD counter = 100;
    for (std::size_t off = offsetof(DANEPOLA, WYSYPISKA); off <= offsetof(DANEPOLA, GSADU); off += sizeof(WORD)) {
        std::memcpy(bytes + off, &counter, sizeof counter);
        ++counter;
    }
    double reserve = 1001;
    for (std::size_t off = offsetof(DANEPOLA, ZASROPY); off <= offsetof(DANEPOLA, ZASMZZ); off += sizeof(double)) {
        std::memcpy(bytes + off, &reserve, sizeof reserve);
        ++reserve;
    }
    // The other measured fields each get a value of their own, from 5001 upward.
    r.OBSZARREGIONU = 5001;
    r.OBSZARBUDOWY = 5002;
    r.TERENLESNY = 5003;
    r.OBSZARNIEDOSTEPNY = 5004;
    r.SMIECI = 5005;
    r.ZANPOWIETRZA = 5006;
    r.ZYWNOSCSPICHLERZE = 5007;
    r.PALIWOMAGAZYNY = 5008;
    r.ODPADYMAGAZYNY = 5009;
    // A single occupied young-forest slot gives that statistic a measure of 1.
    r.MLODYLAS[1] = 1;

    std::map<QWORD, int> uses;
    for (const StatisticRow& row : kStatisticRows) {
        // The four skipped rows are the capital granary pair, which repeat the national figures,
        // and the two unranked rows.
        if (row.stat == &NationStatistics::SPIS || row.stat == &NationStatistics::ZYWNS ||
            row.stat == &NationStatistics::REGIONYZAMGR || row.stat == &NationStatistics::OBZELE)
            continue;
        ++uses[row.measure(r)];
    }
    for (const auto& [value, count] : uses) EXPECT_EQ(count, 1) << "measure value " << value;
    // 148 rows minus the 4 skipped leaves 144, one distinct value for each.
    EXPECT_EQ(uses.size(), 144u);
}

// Each statistic reads the one region field it is named after: a settled region with only
// that field set gives the statistic its value and leaves every other statistic as it was.
TEST_F(NationStatisticsTest, EachStatisticReadsItsOwnField) {
    using NS = NationStatistics;
    using R = DANEPOLA;
    // A statistic paired with the WORD field it should sum.
    struct Counter {
        QWORDR NS::*stat;
        WORD R::*field;
    };
    // A statistic paired with the double field it should round and sum.
    struct Reserve {
        QWORDR NS::*stat;
        double R::*field;
    };
    // A statistic paired with the QWORD field it should sum.
    struct Amount {
        QWORDR NS::*stat;
        QWORD R::*field;
    };
    const Counter counters[] = {
        {&NS::OBSZARGR, &R::OBSZARREGIONU}, {&NS::OBDOBUDOWY, &R::OBSZARBUDOWY},
        {&NS::LASYL, &R::TERENLESNY}, {&NS::OBNIEDOSTGR, &R::OBSZARNIEDOSTEPNY},
        {&NS::LCZ, &R::LESNICZOWKI}, {&NS::TAR, &R::TARTAKI}, {&NS::KOW, &R::KOPWEGLA},
        {&NS::KOP, &R::KOPZELAZA}, {&NS::KOM, &R::KOPMIEDZI}, {&NS::KOO, &R::KOPOLOWIU},
        {&NS::KOC, &R::KOPCYNY}, {&NS::KOY, &R::KOPCYNKU}, {&NS::KOS, &R::KOPSREBRA},
        {&NS::KOZ, &R::KOPZLOTA}, {&NS::KOL, &R::KOPPLATYNY}, {&NS::KOD, &R::KOPKAMIENI},
        {&NS::KOR, &R::KOPROPY}, {&NS::KOG, &R::KOPGAZU}, {&NS::KOU, &R::KOPURANU},
        {&NS::MZZ, &R::KOPMZZ}, {&NS::FARM, &R::FARMY}, {&NS::GOS, &R::GOSPODARSTWA},
        {&NS::FEB, &R::FEBYDLA}, {&NS::FEO, &R::FEOWIEC}, {&NS::CHL, &R::CHLEWY},
        {&NS::FES, &R::FEOSLOW}, {&NS::FED, &R::FEDROBIU}, {&NS::FET, &R::FESTRUSI},
        {&NS::FEL, &R::FELAM}, {&NS::FEW, &R::FEWIELBLADOW}, {&NS::FER, &R::FERENIFEROW},
        {&NS::FEK, &R::FEKOZ}, {&NS::STA, &R::STADLINY}, {&NS::SPI, &R::SPICHLERZE},
        {&NS::PLA, &R::PLAKAKAO}, {&NS::PLK, &R::PLAKAWY}, {&NS::PLC, &R::PLACYTRUSOW},
        {&NS::PLN, &R::PLABANANOW}, {&NS::PLT, &R::PLATYTONIU}, {&NS::PLR, &R::PLATRZCINY},
        {&NS::PLB, &R::PLABAWELNY}, {&NS::PLH, &R::PLAHERBATY}, {&NS::PLO, &R::PLAOLIWEK},
        {&NS::PLU, &R::PLAKAUCZUKU}, {&NS::CHM, &R::MYSLIWI}, {&NS::CHT, &R::TRAPERZY},
        {&NS::WIN, &R::WINNICE}, {&NS::BRO, &R::BROWARY}, {&NS::GOL, &R::GOZELNIE},
        {&NS::RYB, &R::PRZYSTANRYBACKA}, {&NS::SAD, &R::SADY}, {&NS::SKG, &R::SKUPGRZYBOW},
        {&NS::SKJ, &R::SKUPJAGOD}, {&NS::SKE, &R::SKUPJEDWABNIKOW}, {&NS::SKP, &R::SKUPPRZYPRAW},
        {&NS::SKK, &R::SKUPKADZIDEL}, {&NS::SKB, &R::SKUPBARWNIKOW}, {&NS::STO, &R::STOCZNIE},
        {&NS::POR, &R::PORTY}, {&NS::AVI, &R::FABAV}, {&NS::AGD, &R::FABAGD},
        {&NS::CHE, &R::FABCHEMICZNE}, {&NS::SAM, &R::FABSAM}, {&NS::SLT, &R::ZAKLOT},
        {&NS::RAK, &R::ZAKRAK}, {&NS::FSE, &R::FABSAME}, {&NS::HUT, &R::HUTY},
        {&NS::RAF, &R::RAFINERIE}, {&NS::MAS, &R::FABMASZYN}, {&NS::TAB, &R::FABTABORU},
        {&NS::DST, &R::STOLARZE}, {&NS::KOA, &R::KOWALE}, {&NS::KUN, &R::KUZNIE},
        {&NS::MEB, &R::FABMEB}, {&NS::PAP, &R::FABPAPIERU}, {&NS::ODZ, &R::FABODZ},
        {&NS::WKN, &R::FABWLOKIENNICZE}, {&NS::DRZ, &R::FABWDRZEWNEGO},
        {&NS::PCS, &R::FABPROCESOROW}, {&NS::KMP, &R::FABKOMP}, {&NS::FCT, &R::FABFARMACEUTYCZNE},
        {&NS::JUB, &R::JUBILERZY}, {&NS::GUM, &R::FABGUM}, {&NS::DOA, &R::DOMYARTYSTY},
        {&NS::GAZ, &R::GAZOWNIE}, {&NS::BRA, &R::BIORAFINERIE}, {&NS::GEN, &R::GENERATORY},
        {&NS::ELW, &R::ELWEG}, {&NS::ELO, &R::ELWOD}, {&NS::ELM, &R::ELWIATROWEMORSKIE},
        {&NS::ELI, &R::ELWIA}, {&NS::ELY, &R::ELPLYWOWE}, {&NS::ELS, &R::ELSLO},
        {&NS::ELA, &R::ELATO}, {&NS::NEL, &R::ELATO2}, {&NS::ELJ, &R::ELJADROWE},
        {&NS::ELP, &R::ELPALIW}, {&NS::ELG, &R::ELGAZ}, {&NS::MAG, &R::MAGPALIWA},
        {&NS::MAO, &R::MAGODPADOW}, {&NS::TOT, &R::TOTEMY}, {&NS::KAT, &R::KATEDRY},
        {&NS::KCI, &R::KOSCIOLY}, {&NS::KLA, &R::KLASZTORY}, {&NS::KAP, &R::KAPLICE},
        {&NS::UNI, &R::UNIWERSYTETY}, {&NS::SZK, &R::SZKOLY}, {&NS::BIB, &R::BIBLIOTEKI},
        {&NS::MUZ, &R::MUZEA}, {&NS::TEA, &R::TEATRY}, {&NS::NIK, &R::POMNIKI},
        {&NS::PAR, &R::PARKI}, {&NS::WES, &R::WMIASTECZKA}, {&NS::PKT, &R::PKTWIDOKOWE},
        {&NS::RYN, &R::RYNKI}, {&NS::KAR, &R::KARCZMY}, {&NS::BAN, &R::BANKI},
        {&NS::HOT, &R::HOTELE}, {&NS::SZP, &R::SZPITALE}, {&NS::KMS, &R::KOMISARIATY},
        {&NS::REM, &R::REMIZY}, {&NS::KSZ, &R::KOSZARY}, {&NS::FORT, &R::FORTY},
        {&NS::ZAM, &R::ZAMKI},
    };
    const Reserve reserves[] = {
        {&NS::SMIECIGR, &R::SMIECI}, {&NS::ZANPOWGR, &R::ZANPOWIETRZA}, {&NS::GAZS, &R::ZASGAZU},
        {&NS::ROPS, &R::ZASROPY}, {&NS::DIAS, &R::ZASKAMIENIE}, {&NS::MZZS, &R::ZASMZZ},
        {&NS::GOLS, &R::ZASZLOTA}, {&NS::SRES, &R::ZASSREBRA}, {&NS::MIES, &R::ZASMIEDZI},
        {&NS::OLOS, &R::ZASOLOWIU}, {&NS::WEGS, &R::ZASWEGLA}, {&NS::URAS, &R::ZASURANU},
        {&NS::CYNKS, &R::ZASCYNKU}, {&NS::CYNAS, &R::ZASCYNY}, {&NS::PLAS, &R::ZASPLATYNY},
        {&NS::ZELS, &R::ZASZELAZA},
    };
    const Amount amounts[] = {
        {&NS::ZYWN, &R::ZYWNOSCSPICHLERZE}, {&NS::PALIWOMAG, &R::PALIWOMAGAZYNY},
        {&NS::ODPADYMAG, &R::ODPADYMAGAZYNY},
    };
    // Player 2 owns one settled region. The gather with every field at zero gives the baseline the
    // other rows are compared with.
    players(2, 1);
    DANEPOLA& region = addRegion(2, true);
    const NationStatistics empty = gather();
    // Gathers again and requires player 2's entry to equal value for the named statistic and the
    // baseline for every other row.
    const auto expectOnly = [&](QWORDR NS::*stat, QWORD value) {
        const NationStatistics st = gather();
        for (const StatisticRow& row : kStatisticRows) {
            const QWORD expected = row.stat == stat ? value : (empty.*row.stat).ILE[2];
            EXPECT_EQ((st.*row.stat).ILE[2], expected);
        }
    };
    for (const Counter& c : counters) {
        region.*c.field = 7;
        expectOnly(c.stat, 7);
        // Each field goes back to zero, so the next pair sees only its own field set.
        region.*c.field = 0;
    }
    for (const Reserve& c : reserves) {
        region.*c.field = 6.5;
        // 6.5 rounds half to even, which gives 6.
        expectOnly(c.stat, 6);
        region.*c.field = 0;
    }
    for (const Amount& c : amounts) {
        // 5000000000 does not fit in 32 bits, so the amounts must be summed as full QWORDs.
        region.*c.field = 5000000000u;
        expectOnly(c.stat, 5000000000u);
        region.*c.field = 0;
    }
}

// Player 1 has one settled and one unsettled region; player 2 has only an unsettled one. Area,
// building land, forest, inaccessible land and garbage add up over every owned region (1500 + 1200
// = 2700). The unsettled region's mines, coal reserve and air pollution do not count for its
// nation.
TEST_F(NationStatisticsTest, LandCountsEveryRegionWhileBuildingsCountOnlySettledOnes) {
    players(2, 1);
    DANEPOLA& capital = addRegion(1, true);
    capital.OBSZARREGIONU = 1500;
    capital.OBSZARBUDOWY = 300;
    capital.TERENLESNY = 200;
    capital.OBSZARNIEDOSTEPNY = 100;
    capital.SMIECI = 10.4;
    capital.KOPWEGLA = 3;
    capital.FARMY = 2;
    DANEPOLA& wild = addRegion(1, false);
    wild.OBSZARREGIONU = 1200;
    wild.OBSZARBUDOWY = 50;
    wild.TERENLESNY = 700;
    wild.OBSZARNIEDOSTEPNY = 40;
    wild.SMIECI = 2.6;
    wild.KOPWEGLA = 9;  // an unsettled region's buildings do not count
    wild.ZASWEGLA = 77;
    wild.ZANPOWIETRZA = 5;
    DANEPOLA& other = addRegion(2, false);
    other.OBSZARREGIONU = 1000;
    other.OBSZARBUDOWY = 10;
    other.TERENLESNY = 20;
    other.OBSZARNIEDOSTEPNY = 30;
    other.SMIECI = 1.0;
    other.FARMY = 4;

    const NationStatistics st = gather();
    EXPECT_EQ(st.OBSZARGR.ILE[1], 2700u);
    EXPECT_EQ(st.OBDOBUDOWY.ILE[1], 350u);
    EXPECT_EQ(st.LASYL.ILE[1], 900u);
    EXPECT_EQ(st.OBNIEDOSTGR.ILE[1], 140u);
    // Garbage is rounded per region before it is added: 10.4 gives 10 and 2.6 gives 3, 13 in all.
    EXPECT_EQ(st.SMIECIGR.ILE[1], 13u);
    EXPECT_EQ(st.KOW.ILE[1], 3u);
    EXPECT_EQ(st.FARM.ILE[1], 2u);
    EXPECT_EQ(st.WEGS.ILE[1], 0u);
    EXPECT_EQ(st.ZANPOWGR.ILE[1], 0u);
    EXPECT_EQ(st.REGIONYZAMGR.ILE[1], 1u);

    // The nation of only unsettled regions: land and garbage, nothing else.
    EXPECT_EQ(st.OBSZARGR.ILE[2], 1000u);
    EXPECT_EQ(st.OBDOBUDOWY.ILE[2], 10u);
    EXPECT_EQ(st.LASYL.ILE[2], 20u);
    EXPECT_EQ(st.OBNIEDOSTGR.ILE[2], 30u);
    EXPECT_EQ(st.SMIECIGR.ILE[2], 1u);
    // Every row not scoped to all regions must stay zero for player 2, even though its region
    // holds four farms.
    for (const StatisticRow& row : kStatisticRows) {
        if (row.scope != StatisticScope::AllRegions) {
            EXPECT_EQ((st.*row.stat).ILE[2], 0u);
        }
    }

    // The land of the nations partitions the world's.
    EXPECT_EQ(st.OBSZARSW, st.OBSZARGR.ILE[1] + st.OBSZARGR.ILE[2]);
    // World totals add every region: building land 300 + 50 + 10 = 360, forest 200 + 700 + 20 =
    // 920, garbage 10 + 3 + 1 = 14. World air pollution counts the unsettled region's 5.0,
    // although the nation's own figure stays 0.
    EXPECT_EQ(st.OBBUD, 360u);
    EXPECT_EQ(st.PLUCAS, 920u);
    EXPECT_EQ(st.OBNIEDOST, 170u);
    EXPECT_EQ(st.SMIECISW, 14u);
    EXPECT_DOUBLE_EQ(st.ZANPOWSW, 5.0);
    EXPECT_EQ(st.REGIONYZAMSW, 1u);
}

// Player p owns p regions and settles the odd-numbered ones, so it holds (p + 1) / 2 settled
// regions. That makes 21 regions in all, and populations of 1000 * p sum to 21000. Each capital is
// set to the player's first region, which is settled.
TEST_F(NationStatisticsTest, SixNationsPartitionTheWorldAndSumTheirPopulations) {
    players(6, 4);
    QWORD area = 0, settled = 0;
    for (int p = 1; p <= 6; ++p) {
        GRACZ[p].LUDNOSC = 1000 * p;
        GRACZ[p].STOLICA = static_cast<WORD>(GRANICASWIATA + 1);
        for (int k = 1; k <= p; ++k) {
            DANEPOLA& r = addRegion(p, k % 2 == 1);
            r.OBSZARREGIONU = static_cast<WORD>(1000 + 10 * p + k);
            r.ZANPOWIETRZA = 0.5;
            r.UNIWERSYTETY = 1;
            r.SPICHLERZE = static_cast<WORD>(k);
            r.ZYWNOSCSPICHLERZE = 100 * k;
            area += r.OBSZARREGIONU;
            settled += r.OSADA;
        }
    }
    const NationStatistics st = gather();
    EXPECT_EQ(st.OBSZARSW, area);
    EXPECT_EQ(st.REGIONYZAMSW, settled);
    EXPECT_EQ(st.LUDNOSCSW, 21000u);
    // The world figure adds the unrounded 0.5 from each of the 21 regions.
    EXPECT_DOUBLE_EQ(st.ZANPOWSW, 0.5 * 21);
    QWORD areaSum = 0, settledSum = 0;
    for (int p = 1; p <= 6; ++p) {
        areaSum += st.OBSZARGR.ILE[p];
        settledSum += st.REGIONYZAMGR.ILE[p];
        // p = 5 settles its 1st, 3rd and 5th regions, which makes 3.
        const QWORD ownSettled = static_cast<QWORD>((p + 1) / 2);
        EXPECT_EQ(st.REGIONYZAMGR.ILE[p], ownSettled) << "player " << p;
        EXPECT_EQ(st.UNI.ILE[p], ownSettled) << "player " << p;
        // Pollution 0.5 rounds to 0 region by region, before it is added.
        EXPECT_EQ(st.ZANPOWGR.ILE[p], 0u);
        // The capital is each nation's first region, settled, with one granary and 100 food.
        EXPECT_EQ(st.SPIS.ILE[p], 1u) << "player " << p;
        EXPECT_EQ(st.ZYWNS.ILE[p], 100u) << "player " << p;
        // Here every ranked row holds RANKING 6 for each of the six players, and unranked rows
        // hold 0.
        for (const StatisticRow& row : kStatisticRows)
            EXPECT_EQ((st.*row.stat).RANKING[p], row.ranked ? 6 : 0);
    }
    EXPECT_EQ(areaSum, st.OBSZARSW);
    EXPECT_EQ(settledSum, st.REGIONYZAMSW);
    // Player 5's settled regions are his 1st, 3rd and 5th: granaries 1 + 3 + 5.
    EXPECT_EQ(st.SPI.ILE[5], 9u);
    EXPECT_EQ(st.ZYWN.ILE[5], 900u);
}

// Capital granaries and food come from the region named by STOLICA, and only if that region is
// settled. Player 1's capital, region 2, gives 7 and 40; player 2's unsettled capital, region 3,
// gives zeros. The national SPI and ZYWN still add every settled region: 2 + 7 and 500 + 40.
TEST_F(NationStatisticsTest, CapitalFiguresComeFromTheSettledCapitalOnly) {
    players(2, 1);
    DANEPOLA& r1 = addRegion(1, true);
    r1.SPICHLERZE = 2;
    r1.ZYWNOSCSPICHLERZE = 500;
    DANEPOLA& r2 = addRegion(1, true);
    r2.SPICHLERZE = 7;
    r2.ZYWNOSCSPICHLERZE = 40;
    DANEPOLA& r3 = addRegion(2, false);  // player 2's capital, not settled
    r3.SPICHLERZE = 4;
    r3.ZYWNOSCSPICHLERZE = 60;
    DANEPOLA& r4 = addRegion(2, true);
    r4.SPICHLERZE = 1;
    r4.ZYWNOSCSPICHLERZE = 10;
    GRACZ[1].STOLICA = 2;
    GRACZ[2].STOLICA = 3;

    NationStatistics st = gather();
    EXPECT_EQ(st.SPIS.ILE[1], 7u);
    EXPECT_EQ(st.ZYWNS.ILE[1], 40u);
    EXPECT_EQ(st.SPI.ILE[1], 9u);
    EXPECT_EQ(st.ZYWN.ILE[1], 540u);
    EXPECT_EQ(st.SPIS.ILE[2], 0u);
    EXPECT_EQ(st.ZYWNS.ILE[2], 0u);
    EXPECT_EQ(st.SPI.ILE[2], 1u);
    EXPECT_EQ(st.ZYWN.ILE[2], 10u);

    // With STOLICA 0 the capital figures drop to zero, while the national totals stay as they
    // were.
    GRACZ[1].STOLICA = 0;  // no capital at all
    st = gather();
    EXPECT_EQ(st.SPIS.ILE[1], 0u);
    EXPECT_EQ(st.ZYWNS.ILE[1], 0u);
    EXPECT_EQ(st.SPI.ILE[1], 9u);
}

// With two players, owners 0, 3 and 6 add to the world's area, garbage and settled count, but to
// no nation's counts, electrified-region count or supply.
TEST_F(NationStatisticsTest, RegionsWithoutAPlayerInPlayCountOnlyInTheWorld) {
    players(2, 1);
    for (int owner : {0, 3, 6}) {
        DANEPOLA& r = addRegion(owner, true);
        r.OBSZARREGIONU = 1000;
        r.SMIECI = 4;
        r.KOPWEGLA = 1;
        r.ELEKTRYFIKACJA = 1;
        r.CVB = 50;
    }
    const NationStatistics st = gather();
    EXPECT_EQ(st.OBSZARSW, 3000u);
    EXPECT_EQ(st.SMIECISW, 12u);
    EXPECT_EQ(st.REGIONYZAMSW, 3u);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(st.OBSZARGR.ILE[p], 0u);
        EXPECT_EQ(st.KOW.ILE[p], 0u);
        EXPECT_EQ(st.OBZELE.ILE[p], 0u);
        EXPECT_EQ(st.SRELE[p], 0.0);
    }
}

// roundToQword rounds halves to even (0.5 gives 0, 2.5 gives 2). Negatives, negative zero and NaN
// give 0, huge values clamp to kMaxQword, and 2^63 stays exact.
TEST_F(NationStatisticsTest, RealsRoundHalvesToEvenAndStayInRange) {
    struct Case {
        double value;
        QWORD counted;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {2.6, 3},
        {-3.7, 0},
        {-0.0, 0},
        {std::nan(""), 0},
        {-1e30, 0},
        {1e30, kMaxQword},
        {9223372036854775808.0, 9223372036854775808u},
    };
    for (const Case& c : cases) EXPECT_EQ(roundToQword(c.value), c.counted) << c.value;

    // Rounding happens per region before summing. Coal 1.5 and 2.5 give 2 + 2 = 4, garbage -3.7
    // and 1.5 give 0 + 2, and pollution -2 and 2.75 give 0 + 3.
    players(2, 1);
    DANEPOLA& a = addRegion(1, true);
    a.ZASWEGLA = 1.5;
    a.ZASROPY = 0.5;
    a.SMIECI = -3.7;
    a.ZANPOWIETRZA = -2.0;
    DANEPOLA& b = addRegion(1, true);
    b.ZASWEGLA = 2.5;
    b.SMIECI = 1.5;
    b.ZANPOWIETRZA = 2.75;
    const NationStatistics st = gather();
    EXPECT_EQ(st.WEGS.ILE[1], 4u);
    EXPECT_EQ(st.ROPS.ILE[1], 0u);
    EXPECT_EQ(st.SMIECIGR.ILE[1], 2u);
    // World garbage sums the rounded values too, so it is 2, not -2.2.
    EXPECT_EQ(st.SMIECISW, 2u);
    EXPECT_EQ(st.ZANPOWGR.ILE[1], 3u);
    // The world's air pollution adds the reals as they stand.
    EXPECT_DOUBLE_EQ(st.ZANPOWSW, 0.75);
}

// addSaturated stops at kMaxQword. A nation's fuel of (kMaxQword - 10) + 100, and the sum of that
// over players, both stop there instead of wrapping to a small number.
TEST_F(NationStatisticsTest, SumsStopAtTheLargestValueInsteadOfWrapping) {
    EXPECT_EQ(addSaturated(kMaxQword - 1, 1), kMaxQword);
    EXPECT_EQ(addSaturated(kMaxQword - 1, 2), kMaxQword);
    EXPECT_EQ(addSaturated(5, 7), 12u);

    players(2, 1);
    addRegion(1, true).PALIWOMAGAZYNY = kMaxQword - 10;
    addRegion(1, true).PALIWOMAGAZYNY = 100;
    const NationStatistics st = gather();
    EXPECT_EQ(st.PALIWOMAG.ILE[1], kMaxQword);
    EXPECT_EQ(sumOverPlayers(st.PALIWOMAG), kMaxQword);
}

// Counts nonzero MLODYLAS slots 1 to 1000 in settled regions, whatever they hold: slots 1, 500 and
// 1000 make 3. Slot 1001 and the unsettled region's slot are ignored.
TEST_F(NationStatisticsTest, YoungForestsCountOccupiedSlotsUpTo1000) {
    players(2, 2);
    DANEPOLA& r = addRegion(2, true);
    r.MLODYLAS[1] = 1;
    r.MLODYLAS[500] = 37;
    r.MLODYLAS[1000] = 65535;
    r.MLODYLAS[1001] = 4;
    DANEPOLA& wild = addRegion(2, false);
    wild.MLODYLAS[1] = 3;
    const NationStatistics st = gather();
    EXPECT_EQ(st.LASYPL.ILE[2], 3u);
}

// OBZELE counts settled regions with ELEKTRYFIKACJA set, and SRELE sums their CVB: 75 + 100 = 175.
// The unflagged settled region and the unsettled electrified one add nothing.
TEST_F(NationStatisticsTest, ElectrificationCountsSettledElectrifiedRegionsAndTheirSupply) {
    players(2, 1);
    DANEPOLA& a = addRegion(1, true);
    a.ELEKTRYFIKACJA = 1;
    a.CVB = 75;
    DANEPOLA& b = addRegion(1, true);
    b.ELEKTRYFIKACJA = 1;
    b.CVB = 100;
    DANEPOLA& dark = addRegion(1, true);
    dark.CVB = 40;  // not electrified: its supply does not count
    DANEPOLA& wild = addRegion(1, false);
    wild.ELEKTRYFIKACJA = 1;
    wild.CVB = 30;
    const NationStatistics st = gather();
    EXPECT_EQ(st.OBZELE.ILE[1], 2u);
    EXPECT_DOUBLE_EQ(st.SRELE[1], 175.0);
    EXPECT_EQ(st.OBZELE.ILE[2], 0u);
    EXPECT_EQ(st.SRELE[2], 0.0);
}

// After two gathers into one record, SRELE must hold a single pass's values for all six players,
// so these sums are cleared before each walk instead of accumulating.
TEST_F(NationStatisticsTest, GatheringAgainStartsTheElectricitySumsOfAllSixPlayersFromZero) {
    players(6, 1);
    for (int p = 1; p <= 6; ++p) {
        DANEPOLA& r = addRegion(p, true);
        r.ELEKTRYFIKACJA = 1;
        r.CVB = 10.0 * p;
    }
    NationStatistics st{};
    gatherNationStatistics(st);
    gatherNationStatistics(st);
    for (int p = 1; p <= 6; ++p) EXPECT_DOUBLE_EQ(st.SRELE[p], 10.0 * p) << "player " << p;
}

// Only positive populations add to LUDNOSCSW: 1 counts, while 0 and -1 add nothing.
TEST_F(NationStatisticsTest, TheWorldPopulationCountsANationDownToItsLastPerson) {
    struct Case {
        INT64 populations[3];
        QWORD world;
    };
    const Case cases[] = {
        {{1, 0, 0}, 1},       // one person left is still a nation's population
        {{1, 1, 1}, 3},
        {{0, 2, -1}, 2},      // none and fewer than none add nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        resetGameState();
        players(3, 1);
        for (int p = 1; p <= 3; ++p) GRACZ[p].LUDNOSC = c.populations[p - 1];
        EXPECT_EQ(gather().LUDNOSCSW, c.world);
    }
}

// The record is gathered twice, with LASYPOSL, WEGSWIAT, SRELEH and one RANKING entry overwritten
// in between. The second gather must match a fresh one: it clears those fields and sets player 1's
// TOT ranking back to 2.
TEST_F(NationStatisticsTest, GatheringAgainStartsFromZero) {
    players(2, 1);
    GRACZ[1].LUDNOSC = 150;
    GRACZ[2].LUDNOSC = -20;  // a negative population adds nothing
    DANEPOLA& r = addRegion(1, true);
    r.OBSZARREGIONU = 1000;
    r.TOTEMY = 2;
    r.TERENLESNY = 7;
    r.OBSZARNIEDOSTEPNY = 5;
    r.OBSZARBUDOWY = 300;
    r.SMIECI = 4;
    r.ZANPOWIETRZA = 2.5;
    NationStatistics st{};
    gatherNationStatistics(st);
    st.LASYPOSL = 99;
    st.WEGSWIAT = 99;
    st.SRELEH = 1.5;
    st.TOT.RANKING[1] = 1;
    gatherNationStatistics(st);
    EXPECT_EQ(st.OBSZARSW, 1000u);
    EXPECT_EQ(st.PLUCAS, 7u);
    EXPECT_EQ(st.OBNIEDOST, 5u);
    EXPECT_EQ(st.OBBUD, 300u);
    EXPECT_EQ(st.SMIECISW, 4u);
    EXPECT_EQ(st.ZANPOWSW, 2.5);
    EXPECT_EQ(st.REGIONYZAMSW, 1u);
    EXPECT_EQ(st.TOT.ILE[1], 2u);
    EXPECT_EQ(st.TOT.RANKING[1], 2);
    EXPECT_EQ(st.LUDNOSCSW, 150u);
    EXPECT_EQ(st.LASYPOSL, 0u);
    EXPECT_EQ(st.WEGSWIAT, 0u);
    EXPECT_EQ(st.SRELEH, 0.0);
}

}  // namespace
