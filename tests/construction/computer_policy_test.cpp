// The computer's building choice: the pick, each correction rule at its thresholds, the
// throttles at their limits, with every draw's bound checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/scripted_platform.h"
#include "construction/building_rules.h"
#include "construction/computer_policy.h"
#include "construction/construction.h"
#include "construction/construction_cases.h"
#include "shell/game_state.h"
#include "tests/world/random_script.h"

namespace {

// The one region every fixture test builds in; SetUp also makes it the nation's capital, so tests
// that set STOLICA to 1 or 0 reach the paths taken outside the capital.
constexpr WORD kRegion = 9;
using Draws = std::vector<std::pair<std::uint32_t, std::uint32_t>>;  // bound, value

// The pick's slots 0 to 142, ten to a line.
const char* const kSlotLines[] = {
    "kon osa wyp tot spi pos tar gos kow kop",
    "kom koo koc kol koz kod koy kos mzz kog",
    "kor feb chl fek feo fel few fes sta far",
    "fed sad szk plt plo plk dro koa kun raf",
    "akw drz pap rec rak wys nwy klj ele kan",
    "aut met koi mag mao ksz for por sto uni",
    "hut szp elw elo ela elg elp eli els ely",
    "elm nel elj gen fet fer ryb skg skj chm",
    "cht dst skk doa skb pla plc plb pln plh",
    "plr plu win skp ske pun kap kci kat kla",
    "sam che mas agd lot pol slt wkn avi kmp",
    "pcs fct sdn gum gaz meb odz bra bro gol",
    "nik wes bib par ocz tab jub fse ban kar",
    "ryn zam hot gie muz kms gms rem lcz rec",
    "kon kon kon",
};

// Splits each line of kSlotLines on whitespace into one flat list, so a code's index is its slot:
// fourteen lines of ten plus the last three give the 143 codes that EverySlotOfThePickInTheCapital
// asserts.
std::vector<std::string> slotCodes() {
    std::vector<std::string> codes;
    for (const char* line : kSlotLines) {
        std::istringstream in(line);
        for (std::string code; in >> code;) codes.push_back(code);
    }
    return codes;
}

// Only ASCII lower-case letters change: the table is written in lower case, while the commands
// returned by a pass are compared in upper case.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Each test starts from a reset game with player 2 as the current nation (I = 2) and region
// kRegion as a settled capital that no correction rule touches, so a test changes only the field
// whose threshold it probes.
class ComputerPolicy : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        console_ = std::make_unique<ScriptedConsole>();
        GRANICASWIATA = 20;
        LICZBAGRACZY = 2;
        I = 2;
        DANEGRACZA& p = GRACZ[2];
        // The gold of 100 lies between the stop below 25 (rule 8) and the mining draw above 250
        // (rule 3); 100 main inventions lie above the power-plant rule's 84 and below the modern
        // landfill's 166.
        p.CCK = 2;
        p.ZLOTO = 100;
        p.WYNALAZEKGLOWNY = 100;
        p.STOLICA = kRegion;
        // A region where no correction touches most picks: every bonus, land and forest enough,
        // good soil, a coast, nothing built.
        DANEPOLA& r = region();
        // Land of 100 is at least the 90 that planting needs, forest of 100 is between the sawmill
        // minimum of 25 and the 260 that sends reindeer farms to sawmills, and CVB of 50 is far
        // below the 99.5 where power plants start to be throttled.
        r.NRGRACZA = 2;
        r.OSADA = 1;
        r.OBSZARBUDOWY = 100;
        r.TERENLESNY = 100;
        r.WARUNKIGLEBOWE = 150;
        r.MORZE.KOD = 1;
        r.CVB = 50;
        for (int k = 1; k <= 49; ++k) r.BONUSY[k] = 1;
    }
    // The console goes first, and the state is reset afterwards so that no test leaves its globals
    // to the next.
    void TearDown() override {
        console_.reset();
        resetGameState();
    }
    static DANEPOLA& region() { return MAPA[kRegion]; }
    static DANEGRACZA& player() { return GRACZ[2]; }

    // One pass with these draws scripted; every draw must be taken, with these bounds.
    std::string pass(const Draws& draws) {
        // Queues one scripted value per pair, logs every draw the policy takes, and then checks
        // that the bounds came in exactly the scripted order and that every queued value was used,
        // so a rule that draws once too often or too seldom fails here.
        DrawScript script;
        for (auto [n, k] : draws) script.below(n, k);
        script.queue();
        startDrawLog();
        last_ = &computerBuildCommand(kRegion);
        // The code is copied at once; the whole command stays reachable through last_ for
        // actsAsTyped.
        const std::string command(last_->code);
        const std::vector<DrawRecord> log = takeDrawLog();
        std::vector<DrawRecord> expected;
        for (auto [n, k] : draws) expected.push_back({DrawRecord::Below32, n});
        EXPECT_EQ(log.size(), expected.size()) << "draws taken for " << command;
        EXPECT_TRUE(log == expected) << "bounds of the draws for " << command;
        EXPECT_EQ(scriptedRandomOutputsLeft(), 0u);
        // Clearing even after a failed expectation keeps leftover values out of the next pass.
        clearScriptedRandomOutputs();
        return command;
    }
    // Every pick begins with one draw below 148 whose value is the slot; for example slot(4, {{21,
    // k}}) scripts the draws (148, 4) and then (21, k).
    std::string slot(std::uint32_t s, Draws more = {}) {
        more.insert(more.begin(), {148, s});
        return pass(more);
    }

    std::unique_ptr<ScriptedConsole> console_;
    // Set by every pass; read by actsAsTyped in the derived fixture.
    const ComputerCommand* last_ = nullptr;  // the whole command of the last pass
};

// Draws 143 to 147 fall past the table and give SPI in the capital; the two exceptions are slot 1,
// whose settlement is refused in an already settled region, and slot 46, whose modern landfill
// falls back to WYS at 100 main inventions.
TEST_F(ComputerPolicy, EverySlotOfThePickInTheCapital) {
    const std::vector<std::string> codes = slotCodes();
    ASSERT_EQ(codes.size(), 143u);
    for (std::uint32_t s = 0; s < 148; ++s) {
        std::string expected = s < 143 ? upper(codes[s]) : "SPI";
        if (s == 1) expected = "KON";   // a settled region is not settled again
        if (s == 46) expected = "WYS";  // no modern landfill before 166 main inventions
        EXPECT_EQ(slot(s), expected) << "slot " << s;
    }
}

// With the capital at region 1, the five slots past the table turn to recycling instead of SPI.
TEST_F(ComputerPolicy, OutsideTheCapitalTheLastFiveSlotsAreRecycling) {
    player().STOLICA = 1;
    for (std::uint32_t s = 143; s < 148; ++s) EXPECT_EQ(slot(s), "REC") << s;
}

// pass({}) scripts no draws, so each of these passes must decide without drawing at all.
TEST_F(ComputerPolicy, AnUnsettledRegionIsSettledWithoutADraw) {
    region().OSADA = 0;
    EXPECT_EQ(pass({}), "OSA");
    region().OSADA = 1;  // as the settlement leaves it: the next pass draws from the table
    EXPECT_EQ(slot(0), "KON");
    // Too poor, or too little land and forest: the panel ends without a settlement.
    region().OSADA = 0;
    // The settlement needs at least 25 gold: 24.99 stops, 25 passes.
    player().ZLOTO = 24.99;
    EXPECT_EQ(pass({}), "KON");
    player().ZLOTO = 25;
    // With 4 land and 20 forest the panel stops; one more unit of forest (21) lets the settlement
    // through.
    region().OBSZARBUDOWY = 4;
    region().TERENLESNY = 20;
    EXPECT_EQ(pass({}), "KON");
    region().TERENLESNY = 21;  // rule 10 needs a settlement
    EXPECT_EQ(pass({}), "OSA");
}

// Slot 4 is SPI; outside the capital a second draw below 21 replaces it: values 0 and 1 stop, 2 to
// 5 give SPI, FAR, GOS and WYS, and 6 and 20 both stop.
TEST_F(ComputerPolicy, Rule1AGranaryOutsideTheCapitalIsRedrawn) {
    player().STOLICA = 1;
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "KON"}, {1, "KON"}, {2, "SPI"}, {3, "FAR"}, {4, "GOS"}, {5, "WYS"}, {6, "KON"}, {20, "KON"}};
    for (auto [k, code] : cases) EXPECT_EQ(slot(4, {{21, k}}), code) << k;
    player().STOLICA = kRegion;
    EXPECT_EQ(slot(4), "SPI");
}

// With 18 sawmills no draw is taken; at 19 a draw below 14 keeps the sawmill for values up to 2
// and stops from 3.
TEST_F(ComputerPolicy, Rule2AndTheFirstThrottleHoldBackTheTwentiethSawmill) {
    region().TARTAKI = 18;
    EXPECT_EQ(slot(6), "TAR");
    region().TARTAKI = 19;
    EXPECT_EQ(slot(6, {{14, 2}}), "TAR");
    EXPECT_EQ(slot(6, {{14, 3}}), "KON");
    // From 20 sawmills a draw below 17 comes first: only 1 goes on to the draw below 14, and 2
    // stops at once.
    region().TARTAKI = 20;
    EXPECT_EQ(slot(6, {{17, 1}, {14, 2}}), "TAR");
    EXPECT_EQ(slot(6, {{17, 1}, {14, 13}}), "KON");
    EXPECT_EQ(slot(6, {{17, 2}}), "KON");
}

// The mining draw below 13 is taken only when gold is above 250: at exactly 250 slot 0 ends the
// panel.
TEST_F(ComputerPolicy, Rule3ARichNationWithGemsGoesOnMining) {
    player().ZLOTO = 250;
    EXPECT_EQ(slot(0), "KON");
    player().ZLOTO = 250.01;
    // Values 0 to 7 give KOD, 8 to 10 give MZZ, and 11 and 12 end the panel; slot 141 is another
    // end slot and is turned in the same way.
    EXPECT_EQ(slot(0, {{13, 0}}), "KOD");
    EXPECT_EQ(slot(0, {{13, 7}}), "KOD");
    EXPECT_EQ(slot(0, {{13, 8}}), "MZZ");
    EXPECT_EQ(slot(0, {{13, 10}}), "MZZ");
    EXPECT_EQ(slot(0, {{13, 11}}), "KON");
    EXPECT_EQ(slot(0, {{13, 12}}), "KON");
    EXPECT_EQ(slot(141, {{13, 3}}), "KOD");
    // Without bonus 45 the MZZ values end the panel; without bonus 44 no draw is taken.
    region().BONUSY[45] = 0;
    EXPECT_EQ(slot(0, {{13, 8}}), "KON");
    region().BONUSY[44] = 0;
    EXPECT_EQ(slot(0), "KON");
}

// With bonus 23 absent, slot 75 (FER) falls through KOO, KOW, KOZ as bonuses 38, 35 and 41 go, and
// then to TAR when forest exceeds 260 or to FAR otherwise; 10 main inventions or fewer keep FER.
TEST_F(ComputerPolicy, Rule4AReindeerFarmWithoutReindeer) {
    region().BONUSY[23] = 0;
    player().WYNALAZEKGLOWNY = 10;
    EXPECT_EQ(slot(75), "FER");
    player().WYNALAZEKGLOWNY = 11;
    EXPECT_EQ(slot(75), "KOO");
    region().BONUSY[38] = 0;
    EXPECT_EQ(slot(75), "KOW");
    region().BONUSY[35] = 0;
    EXPECT_EQ(slot(75), "KOZ");
    region().BONUSY[41] = 0;
    region().TERENLESNY = 261;
    EXPECT_EQ(slot(75), "TAR");
    region().TERENLESNY = 260;
    EXPECT_EQ(slot(75), "FAR");
    region().BONUSY[23] = 1;
    EXPECT_EQ(slot(75), "FER");
}

// Slots 45 and 46 and, when GIELDA is set, slot 133 all give the landfill of the era: WYS up to
// 165 main inventions, NWY from 166; without GIELDA slot 133 stays GIE.
TEST_F(ComputerPolicy, Rules5To7TheLandfillFitsTheEra) {
    player().WYNALAZEKGLOWNY = 165;
    EXPECT_EQ(slot(46), "WYS");
    EXPECT_EQ(slot(45), "WYS");
    region().GIELDA = 1;
    EXPECT_EQ(slot(133), "WYS");
    player().WYNALAZEKGLOWNY = 166;
    EXPECT_EQ(slot(46), "NWY");
    EXPECT_EQ(slot(45), "NWY");
    EXPECT_EQ(slot(133), "NWY");
    region().GIELDA = 0;
    EXPECT_EQ(slot(133), "GIE");
}

// Below 25 gold any slot tested here ends the panel; exactly 25 builds.
TEST_F(ComputerPolicy, Rule8ANationShortOfGoldStops) {
    player().ZLOTO = 24.99;
    EXPECT_EQ(slot(100), "KON");
    EXPECT_EQ(slot(29), "KON");
    player().ZLOTO = 25;
    EXPECT_EQ(slot(100), "SAM");
}

// Under 5 units of land, more than 20 forest turns a pick into forest clearing (WYP) and 20 or
// less stops; slot 0 still ends, and 5 land is enough to build.
TEST_F(ComputerPolicy, Rules10And11LittleLandClearsForestOrStops) {
    region().OBSZARBUDOWY = 4;
    region().TERENLESNY = 21;
    EXPECT_EQ(slot(100), "WYP");
    EXPECT_EQ(slot(0), "KON");
    region().TERENLESNY = 20;
    EXPECT_EQ(slot(100), "KON");
    region().OBSZARBUDOWY = 5;
    EXPECT_EQ(slot(100), "SAM");
}

// Below 85 main inventions, slots 62 and 73 become the mine of the first bonus present in this
// order; each round removes that bonus, and once none is left the plants stay.
TEST_F(ComputerPolicy, Rule12BeforeEightyFiveInventionsAPowerPlantBecomesAMine) {
    player().WYNALAZEKGLOWNY = 84;
    const std::pair<int, const char*> order[] = {{35, "KOW"}, {33, "KOR"}, {37, "KOM"}, {45, "MZZ"}, {34, "KOG"},
                                                 {36, "KOP"}, {40, "KOC"}, {39, "KOY"}, {46, "KOU"}};
    for (auto [bonus, code] : order) {
        EXPECT_EQ(slot(62), code) << bonus;
        EXPECT_EQ(slot(73), code) << bonus;
        region().BONUSY[bonus] = 0;
    }
    EXPECT_EQ(slot(62), "ELW");
    EXPECT_EQ(slot(73), "GEN");
    // It overrides a stop for want of gold, and touches no other slot.
    region().BONUSY[35] = 1;
    player().ZLOTO = 10;
    EXPECT_EQ(slot(70), "KOW");
    EXPECT_EQ(slot(61), "KON");
    EXPECT_EQ(slot(74), "KON");
    player().ZLOTO = 100;
    EXPECT_EQ(slot(74), "FET");
}

// At 85 main inventions rule 12 is off; up to 99.5 no draw is taken, while at 99.6 a draw below 10
// keeps the plant for values up to 5 and stops from 6.
TEST_F(ComputerPolicy, Rule13AWellSuppliedRegionBuildsFewerPlants) {
    player().WYNALAZEKGLOWNY = 85;
    region().CVB = 99.5;
    EXPECT_EQ(slot(62), "ELW");
    region().CVB = 99.6;
    EXPECT_EQ(slot(62, {{10, 5}}), "ELW");
    EXPECT_EQ(slot(62, {{10, 6}}), "KON");
    // From 99.9 up the same draw can give ELW-, the code that takes one plant down: at 100, 5
    // gives ELW- and 9 stops; slot 63 keeps ELO at 5, and slots 61 and 74 take no draw.
    region().CVB = 99.91;
    EXPECT_EQ(slot(62, {{10, 0}}), "ELW-");
    // The bound of 99.9 is compared in extended precision: the double nearest 99.9 lies just
    // above it, the double below that one does not.
    region().CVB = 99.9;
    EXPECT_EQ(slot(62, {{10, 0}}), "ELW-");
    region().CVB = std::nextafter(99.9, 0.0);
    EXPECT_EQ(slot(62, {{10, 0}}), "ELW");
    region().CVB = 100;
    EXPECT_EQ(slot(62, {{10, 5}}), "ELW-");
    EXPECT_EQ(slot(62, {{10, 9}}), "KON");
    EXPECT_EQ(slot(63, {{10, 5}}), "ELO");
    EXPECT_EQ(slot(73, {{10, 6}}), "KON");
    EXPECT_EQ(slot(61), "SZP");
    EXPECT_EQ(slot(74), "FET");
}

// With 9 forest and no sawmill, slot 6 becomes POS on 95 land, FED on 7 and TAR- on 6; 10 forest
// keeps TAR. With one sawmill the bar is 25: 24 gives TAR-.
TEST_F(ComputerPolicy, Rules14And15SawmillsFollowTheForest) {
    region().TERENLESNY = 9;
    region().OBSZARBUDOWY = 95;
    EXPECT_EQ(slot(6), "POS");
    region().OBSZARBUDOWY = 7;
    EXPECT_EQ(slot(6), "FED");
    region().OBSZARBUDOWY = 6;
    EXPECT_EQ(slot(6), "TAR-");
    region().TERENLESNY = 10;
    EXPECT_EQ(slot(6), "TAR");
    region().TARTAKI = 1;
    region().TERENLESNY = 24;
    EXPECT_EQ(slot(6), "TAR-");
    region().TERENLESNY = 25;
    EXPECT_EQ(slot(6), "TAR");
}

// Below 90 land slot 5 becomes FED whatever the soil; at 90, soil of 100 gives HUT and 100.5 keeps
// POS.
TEST_F(ComputerPolicy, Rules16And17PlantingNeedsLandAndSoil) {
    region().OBSZARBUDOWY = 89;
    EXPECT_EQ(slot(5), "FED");
    region().WARUNKIGLEBOWE = 100;
    EXPECT_EQ(slot(5), "FED");  // rule 17 does not look at it again
    region().OBSZARBUDOWY = 90;
    EXPECT_EQ(slot(5), "HUT");
    region().WARUNKIGLEBOWE = 100.5;
    EXPECT_EQ(slot(5), "POS");
}

// A sea code of 2 keeps STO and POR, 3 turns them into GOS and FAR; roads turn DRO into KOS, or
// KSZ without bonus 42; electricity turns ELE into FEO, which rule 22 then sends on.
TEST_F(ComputerPolicy, Rules18To21RedirectWhatTheRegionCannotUse) {
    region().MORZE.KOD = 2;
    EXPECT_EQ(slot(58), "STO");
    EXPECT_EQ(slot(57), "POR");
    region().MORZE.KOD = 3;
    EXPECT_EQ(slot(58), "GOS");
    EXPECT_EQ(slot(57), "FAR");
    EXPECT_EQ(slot(36), "DRO");
    region().DROGI = 1;
    EXPECT_EQ(slot(36), "KOS");
    region().BONUSY[42] = 0;
    EXPECT_EQ(slot(36), "KSZ");
    EXPECT_EQ(slot(48), "ELE");
    region().ELEKTRYFIKACJA = 1;
    EXPECT_EQ(slot(48), "FEO");
    region().BONUSY[22] = 0;
    EXPECT_EQ(slot(48), "KOD");  // and on through rule 22
}

// Slot 24 (FEO) steps to KOD, KOZ, KOL and, with a railway, KOP as bonuses 22, 44 and 41 go; slot
// 13 follows from KOP to FEK and GOS as bonuses 36 and 27 go.
TEST_F(ComputerPolicy, Rules22To25AFarmWithoutItsAnimals) {
    EXPECT_EQ(slot(24), "FEO");
    region().BONUSY[22] = 0;
    EXPECT_EQ(slot(24), "KOD");
    region().BONUSY[44] = 0;
    EXPECT_EQ(slot(24), "KOZ");
    region().BONUSY[41] = 0;
    EXPECT_EQ(slot(24), "KOL");
    region().KOLEJ = 1;
    EXPECT_EQ(slot(24), "KOP");
    EXPECT_EQ(slot(13), "KOP");
    region().BONUSY[36] = 0;
    EXPECT_EQ(slot(13), "FEK");
    region().BONUSY[27] = 0;
    EXPECT_EQ(slot(13), "GOS");
    EXPECT_EQ(slot(23), "GOS");
    // Slot 23 keeps GOS with 300 forest and turns to TAR at 301; removing bonus 43 brings slot 24
    // back to FEO, and slot 28 (STA) needs bonus 28.
    region().TERENLESNY = 300;
    EXPECT_EQ(slot(23), "GOS");
    region().TERENLESNY = 301;
    EXPECT_EQ(slot(23), "TAR");
    region().BONUSY[43] = 0;
    EXPECT_EQ(slot(24), "FEO");
    EXPECT_EQ(slot(28), "STA");
    region().BONUSY[28] = 0;
    EXPECT_EQ(slot(28), "GOS");
}

// For each throttle: at the limit no draw is taken; one above it a draw below n keeps the build
// for values up to k and stops at k + 1, as with TAR at 19 sawmills.
TEST_F(ComputerPolicy, Rule26EveryThrottleAtItsLimit) {
    player().STOLICA = 1;
    struct Case {
        const char* code;
        std::uint32_t slot;
        WORD DANEPOLA::*counter;
        WORD limit;
        std::uint32_t n;
        std::uint32_t k;
    };
    const Case cases[] = {
        {"TAR", 6, &DANEPOLA::TARTAKI, 18, 14, 2},
        {"FSE", 127, &DANEPOLA::FABSAM, 19, 12, 2},
        {"SAM", 100, &DANEPOLA::FABSAME, 20, 10, 2},
        {"CHE", 101, &DANEPOLA::FABCHEMICZNE, 15, 12, 2},
        {"RAK", 44, &DANEPOLA::ZAKRAK, 15, 10, 2},
        {"SLT", 106, &DANEPOLA::ZAKLOT, 10, 10, 2},
        {"TAB", 125, &DANEPOLA::FABTABORU, 20, 10, 2},
        {"WKN", 107, &DANEPOLA::FABWLOKIENNICZE, 30, 12, 3},
        {"ODZ", 116, &DANEPOLA::FABODZ, 35, 10, 2},
        {"AGD", 103, &DANEPOLA::FABAGD, 40, 10, 2},
        {"AVI", 108, &DANEPOLA::FABAV, 20, 10, 2},
        {"KMP", 109, &DANEPOLA::FABKOMP, 25, 10, 2},
        {"PCS", 110, &DANEPOLA::FABPROCESOROW, 20, 10, 2},
        {"MAS", 102, &DANEPOLA::FABMASZYN, 35, 10, 2},
        {"FCT", 111, &DANEPOLA::FABFARMACEUTYCZNE, 20, 10, 2},
        {"KOW", 8, &DANEPOLA::KOPWEGLA, 50, 9, 1},
        {"KOP", 9, &DANEPOLA::KOPZELAZA, 40, 9, 1},
        {"KOM", 10, &DANEPOLA::KOPMIEDZI, 40, 9, 1},
        {"KOZ", 14, &DANEPOLA::KOPZLOTA, 40, 9, 3},
        {"KOS", 17, &DANEPOLA::KOPSREBRA, 45, 9, 4},
        {"KOC", 12, &DANEPOLA::KOPCYNY, 42, 9, 2},
        {"KOY", 16, &DANEPOLA::KOPCYNKU, 40, 9, 1},
        {"KOD", 15, &DANEPOLA::KOPKAMIENI, 51, 9, 3},
        {"KOL", 13, &DANEPOLA::KOPPLATYNY, 40, 9, 1},
        {"KOR", 20, &DANEPOLA::KOPROPY, 45, 9, 1},
        {"KOG", 19, &DANEPOLA::KOPGAZU, 46, 9, 1},
        {"HUT", 60, &DANEPOLA::HUTY, 15, 9, 1},
        {"MEB", 115, &DANEPOLA::FABMEB, 33, 9, 1},
        {"PAP", 42, &DANEPOLA::FABPAPIERU, 20, 9, 1},
        {"RAF", 39, &DANEPOLA::RAFINERIE, 43, 9, 1},
        {"DRZ", 41, &DANEPOLA::FABWDRZEWNEGO, 12, 9, 1},
        {"MAG", 53, &DANEPOLA::MAGPALIWA, 6, 9, 1},
        {"MAO", 54, &DANEPOLA::MAGODPADOW, 6, 19, 1},
    };
    for (const Case& c : cases) {
        // The stores are throttled only outside the capital (below); the rest everywhere.
        const bool store = c.counter == &DANEPOLA::MAGPALIWA || c.counter == &DANEPOLA::MAGODPADOW;
        for (WORD capital : {WORD{1}, kRegion}) {
            if (store && capital == kRegion) continue;
            SCOPED_TRACE(testing::Message() << c.code << (capital == kRegion ? " in the capital" : ""));
            player().STOLICA = capital;
            region().*c.counter = c.limit;
            EXPECT_EQ(slot(c.slot), c.code);
            region().*c.counter = static_cast<WORD>(c.limit + 1);
            EXPECT_EQ(slot(c.slot, {{c.n, c.k}}), c.code);
            EXPECT_EQ(slot(c.slot, {{c.n, c.k + 1}}), "KON");
            // Resetting the counter keeps one case from raising the next one's count.
            region().*c.counter = 0;
        }
    }
}

// Twenty-five rubber factories take no draw; at 26 a draw below 5 keeps values up to 2, and
// without bonus 18 the draw is below 12, keeping up to 2 and stopping at 11.
TEST_F(ComputerPolicy, Rule26TheRubberFactoryAndTheUraniumMine) {
    region().FABGUM = 25;
    EXPECT_EQ(slot(113), "GUM");
    region().FABGUM = 26;
    EXPECT_EQ(slot(113, {{5, 2}}), "GUM");
    EXPECT_EQ(slot(113, {{5, 3}}), "KON");
    region().BONUSY[18] = 0;
    EXPECT_EQ(slot(113, {{12, 2}}), "GUM");
    EXPECT_EQ(slot(113, {{12, 11}}), "KON");

    // The uranium mine has no slot; it comes from a power plant's slot through rule 12.
    player().WYNALAZEKGLOWNY = 84;
    for (int bonus : {35, 33, 37, 45, 34, 36, 40, 39}) region().BONUSY[bonus] = 0;
    region().KOPURANU = 50;
    EXPECT_EQ(slot(64), "KOU");
    region().KOPURANU = 51;
    EXPECT_EQ(slot(64, {{9, 1}}), "KOU");
    EXPECT_EQ(slot(64, {{9, 2}}), "KON");
}

// In the capital 100 stores draw nothing; with STOLICA 0, which is not this region, a fuel store
// stops on value 2 of a draw below 9, while a waste store goes on with value 1 of a draw below 19.
TEST_F(ComputerPolicy, Rule26StoresAreThrottledOnlyOutsideTheCapital) {
    region().MAGPALIWA = 100;
    region().MAGODPADOW = 100;
    EXPECT_EQ(slot(53), "MAG");
    EXPECT_EQ(slot(54), "MAO");
    player().STOLICA = 0;
    EXPECT_EQ(slot(53, {{9, 2}}), "KON");
    EXPECT_EQ(slot(54, {{19, 1}}), "MAO");
}

// ---- The command a pass gives acts as the same command typed ----

// The region and the nation a command acts on, as bytes.
struct Snapshot {
    // Taken on construction from region kRegion and player 2; restore writes the same bytes back,
    // and equality is byte equality.
    std::vector<unsigned char> bytes;
    Snapshot() : bytes(sizeof(DANEPOLA) + sizeof(DANEGRACZA)) {
        std::memcpy(bytes.data(), &MAPA[kRegion], sizeof(DANEPOLA));
        std::memcpy(bytes.data() + sizeof(DANEPOLA), &GRACZ[2], sizeof(DANEGRACZA));
    }
    void restore() const {
        std::memcpy(static_cast<void*>(&MAPA[kRegion]), bytes.data(), sizeof(DANEPOLA));
        std::memcpy(static_cast<void*>(&GRACZ[2]), bytes.data() + sizeof(DANEPOLA), sizeof(DANEGRACZA));
    }
    bool operator==(const Snapshot&) const = default;
};

class ComputerCommands : public ComputerPolicy {
protected:
    // Means are added so that most slots really change the region, which lets actsAsTyped tell a
    // command that acts from one that does nothing.
    void SetUp() override {
        ComputerPolicy::SetUp();
        // Means for nearly every build: gold, harbour places, deposits, many banks.
        player().ZLOTO = 1e6;
        region().MAXSTOCZNIE = 2;
        region().MAXPORTY = 2;
        region().BANKI = 7;
        region().BONUSY[44] = 0;  // no gems: the stop code stays the stop code (rule 3)
        // At 260 main inventions rule 12 is off and the landfill is NWY.
        player().WYNALAZEKGLOWNY = 260;
        for (double DANEPOLA::*d : {&DANEPOLA::ZASWEGLA, &DANEPOLA::ZASZELAZA, &DANEPOLA::ZASMIEDZI,
                                    &DANEPOLA::ZASOLOWIU, &DANEPOLA::ZASCYNY, &DANEPOLA::ZASPLATYNY,
                                    &DANEPOLA::ZASZLOTA, &DANEPOLA::ZASKAMIENIE, &DANEPOLA::ZASCYNKU,
                                    &DANEPOLA::ZASSREBRA, &DANEPOLA::ZASMZZ, &DANEPOLA::ZASGAZU,
                                    &DANEPOLA::ZASROPY, &DANEPOLA::ZASURANU})
            region().*d = 1000;
    }

    // Applies the last pass's command and, from the same state, the code typed; both must leave
    // the same region and nation. True when the command changed them.
    bool actsAsTyped(const std::string& typed) {
        // Both commands start from the same bytes, and the state is put back after each, so the
        // caller's region and nation are left as they were before the call.
        const Snapshot before;
        // Only the end command may close the panel.
        EXPECT_EQ(last_->endsPanel, typed == "KON") << typed;
        applyConstructionCommand(kRegion, last_->chain);
        const Snapshot computer;
        before.restore();
        applyConstructionCommand(kRegion, typed);
        const Snapshot human;
        before.restore();
        EXPECT_TRUE(computer == human) << typed;
        return !(computer == before);
    }
};

// Slots 143 to 147 are all SPI here because kRegion is the capital.
TEST_F(ComputerCommands, EverySlotActsAsItsCodeTyped) {
    const std::vector<std::string> codes = slotCodes();
    // Left alone here: the end; the motorway and the city transport without a road or railway,
    // the metro without a railway; the smithy past 19 main inventions; the water power plant
    // without rivers; the car factory without electricity.
    const std::vector<std::string> idle = {"KON", "AUT", "KOI", "MET", "KOA", "ELO", "FSE"};
    for (std::uint32_t s = 0; s < 148; ++s) {
        std::string typed = s < 143 ? upper(codes[s]) : "SPI";
        if (s == 1) typed = "KON";
        if (s == 45) typed = "NWY";  // the modern landfill past 165 main inventions
        ASSERT_EQ(slot(s), typed) << "slot " << s;
        const bool idleHere = std::find(idle.begin(), idle.end(), typed) != idle.end();
        EXPECT_EQ(actsAsTyped(typed), !idleHere) << "slot " << s << " " << typed;
    }
}

// actsAsTyped restores the state, so each command is applied once more to check its effect: TAR-
// takes 3 sawmills down to 2, ELW- takes 4 plants to 3, and KOU opens the first uranium mine.
TEST_F(ComputerCommands, TheCorrectionsOwnCodesActAsTyped) {
    region().TARTAKI = 3;
    region().TERENLESNY = 24;
    ASSERT_EQ(slot(6), "TAR-");
    EXPECT_TRUE(actsAsTyped("TAR-"));
    applyConstructionCommand(kRegion, last_->chain);
    EXPECT_EQ(region().TARTAKI, 2);

    player().WYNALAZEKGLOWNY = 85;
    region().CVB = 100;
    region().ELWEG = 4;
    ASSERT_EQ(slot(62, {{10, 5}}), "ELW-");
    EXPECT_TRUE(actsAsTyped("ELW-"));
    applyConstructionCommand(kRegion, last_->chain);
    EXPECT_EQ(region().ELWEG, 3);

    player().WYNALAZEKGLOWNY = 84;
    for (int bonus : {35, 33, 37, 45, 34, 36, 40, 39}) region().BONUSY[bonus] = 0;
    ASSERT_EQ(slot(64), "KOU");
    EXPECT_TRUE(actsAsTyped("KOU"));
    applyConstructionCommand(kRegion, last_->chain);
    EXPECT_EQ(region().KOPURANU, 1);
}

// OSA settles the region; WYP then moves one unit from forest to land, from 100 and 4 to 99 and 5.
TEST_F(ComputerCommands, OneOffAndLandWorksActAsTyped) {
    // Unsettled: the settlement, drawn without a pick.
    region().OSADA = 0;
    ASSERT_EQ(pass({}), "OSA");
    EXPECT_TRUE(actsAsTyped("OSA"));
    applyConstructionCommand(kRegion, last_->chain);
    EXPECT_EQ(region().OSADA, 1);
    // Little land: forest is cleared.
    region().OBSZARBUDOWY = 4;
    ASSERT_EQ(slot(100), "WYP");
    EXPECT_TRUE(actsAsTyped("WYP"));
    applyConstructionCommand(kRegion, last_->chain);
    EXPECT_EQ(region().TERENLESNY, 99);
    EXPECT_EQ(region().OBSZARBUDOWY, 5);
}

}  // namespace

// ---- The computer's panel against the same commands typed, with the real generator ----

namespace {

// Defined further below; declared here so this test can use it.
void richRegion(WORD n, BYTE owner);

// The panel of a computer runs each pass's command through the chain; run by hand as typed
// commands from the same seed, the region, the nation and every draw come out the same.
TEST(ComputerPanelPasses, ThePanelActsAsItsCommandsTyped) {
    // The counters show that the seeds tried really build something, so identical results do not
    // just come from panels that end at once.
    std::size_t passesSeen = 0, changedPanels = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The seed varies the era (80 or 200 main inventions), the capital (every third seed) and
        // the settlement (every fifth seed unsettled); less land and forest than richRegion gives
        // bring the land rules into play.
        const auto setUp = [&] {
            resetGameState();
            GRANICASWIATA = 20;
            LICZBAGRACZY = 2;
            I = 2;
            GRACZ[2].CCK = 3;
            GRACZ[2].ZLOTO = 5000;
            GRACZ[2].WYNALAZEKGLOWNY = static_cast<WORD>(seed % 2 == 0 ? 80 : 200);
            GRACZ[2].STOLICA = seed % 3 == 0 ? kRegion : 1;
            richRegion(kRegion, 2);
            MAPA[kRegion].OBSZARBUDOWY = 40;
            MAPA[kRegion].TERENLESNY = 30;
            MAPA[kRegion].OSADA = seed % 5 == 0 ? 0 : 1;
        };
        // The typed passes first, against a limit, so that a policy that never says KON fails
        // here before the panel runs it.
        setUp();
        const Snapshot start;
        std::vector<DrawRecord> typedDraws;
        Snapshot typedEnd;
        std::size_t passes = 0;
        {
            ScriptedConsole console(seed);
            startDrawLog();
            // The final pass that returns KON is also logged, so the two logs cover the same
            // passes.
            for (std::string typed; (typed = computerBuildCommand(kRegion).code) != "KON"; ++passes) {
                ASSERT_LT(passes, 100000u);
                applyConstructionCommand(kRegion, typed);
            }
            typedDraws = takeDrawLog();
            typedEnd = Snapshot();
        }
        setUp();
        ScriptedConsole console(seed);
        startDrawLog();
        BUDUJ(kRegion);
        EXPECT_TRUE(takeDrawLog() == typedDraws);
        EXPECT_TRUE(typedEnd == Snapshot());
        EXPECT_EQ(console.row(1), "");
        // A seed counts as changing only if the typed passes left bytes different from the start.
        if (!(typedEnd == start)) ++changedPanels;
        passesSeen += passes;
    }
    EXPECT_GE(changedPanels, 30u);
    EXPECT_GT(passesSeen, 100u);
    resetGameState();
}

}  // namespace

// ---- The computer's passes over a rich region, with the real generator ----

namespace {

// Every bonus and deposit, plenty of gold, land and forest, all eras open.
void richRegion(WORD n, BYTE owner) {
    // CVB of 100 puts power plants into rule 13's draw; five harbour places, rivers and a million
    // of each deposit keep every other build possible.
    DANEPOLA& r = MAPA[n];
    r.NRGRACZA = owner;
    r.OSADA = 1;
    r.OBSZARBUDOWY = 3000;
    r.TERENLESNY = 400;
    r.WARUNKIGLEBOWE = 300;
    r.MORZE.KOD = 1;
    r.RZEKI.KOD = 8;
    r.MAXSTOCZNIE = 5;
    r.MAXPORTY = 5;
    r.CVB = 100;
    for (int k = 1; k <= 49; ++k) r.BONUSY[k] = 1;
    for (double DANEPOLA::*d : {&DANEPOLA::ZASWEGLA, &DANEPOLA::ZASZELAZA, &DANEPOLA::ZASMIEDZI,
                                &DANEPOLA::ZASOLOWIU, &DANEPOLA::ZASCYNY, &DANEPOLA::ZASPLATYNY,
                                &DANEPOLA::ZASZLOTA, &DANEPOLA::ZASKAMIENIE, &DANEPOLA::ZASCYNKU,
                                &DANEPOLA::ZASSREBRA, &DANEPOLA::ZASMZZ, &DANEPOLA::ZASGAZU,
                                &DANEPOLA::ZASROPY, &DANEPOLA::ZASURANU})
        r.*d = 1e6;
}

}  // namespace

// Over 300 seeds the era cycles through 60, 120 and 260 main inventions, one below the power-plant
// rule's 85, one below the modern landfill's 166 and one above both, and the capital alternates,
// so each rule path is walked.
TEST(ComputerPolicyPasses, EveryPanelOnARichRegionEnds) {
    std::size_t longest = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        resetGameState();
        ScriptedConsole console(seed);
        GRANICASWIATA = 20;
        LICZBAGRACZY = 2;
        I = 2;
        GRACZ[2].CCK = 4;
        GRACZ[2].ZLOTO = 1e7;
        GRACZ[2].WYNALAZEKGLOWNY = static_cast<WORD>(seed % 3 == 0 ? 60 : seed % 3 == 1 ? 120 : 260);
        GRACZ[2].STOLICA = seed % 2 == 0 ? kRegion : 1;
        richRegion(kRegion, 2);
        std::size_t passes = 0;
        for (;;) {
            ++passes;
            const std::string command(computerBuildCommand(kRegion).code);
            if (command == "KON") break;
            // Each command is applied before the next pass, so counters rise and the throttles
            // eventually end the panel.
            applyKindCommand(kRegion, command);
            // The limit is checked after applying, so a policy that never says KON fails instead
            // of hanging.
            ASSERT_LT(passes, 1000000u) << "seed " << seed;
        }
        longest = std::max(longest, passes);
        EXPECT_EQ(console.row(1), "") << "a computer's passes write nothing";
    }
    // The longest run is recorded as a test property and printed, to show how close the panels
    // come to the limit.
    RecordProperty("longest", static_cast<int>(longest));
    std::cout << "[          ] longest panel: " << longest << " passes\n";
    resetGameState();
}
