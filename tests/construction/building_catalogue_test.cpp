#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp852.h"
#include "console/scripted_platform.h"
#include "construction/building_catalogue.h"
#include "construction/building_kinds.h"
#include "economy/weight_table.h"
#include "economy/year_food.h"
#include "shell/game_state.h"
#include "tests/economy/industry_world.h"
#include "tests/shell/screen_text.h"

namespace {

// Converts one catalogue line from CP852 to UTF-8 so it can be compared with the Polish literals
// here. Size and column checks use catalogueLine directly, where each character is one byte.
std::string lineUtf8(WORD n) { return cp852::toUtf8(std::string(catalogueLine(n))); }

// The entries in catalogue order: abbreviation and name as shown.
struct Entry { const char* abbreviation; const char* name; };
constexpr Entry kEntries[140] = {
    {"osa", "Osada"}, {"tot", "Totem"}, {"wyp", "Wypalanie lasu"}, {"pos", "Posadź las"}, {"tar", "Tartak"},
    {"spi", "Spichlerz"}, {"skg", "Skup grzybów"}, {"skp", "Skup przypraw"}, {"skj", "Skup jagód"},
    {"skk", "Skup kadzideł"}, {"skb", "Skup barwników"}, {"ske", "Skup jedwabników"}, {"doa", "Dom artysty"},
    {"chm", "Chata myśliwego"}, {"cht", "Chata trapera"}, {"dst", "Dom stolarza"}, {"pun", "Punkt widokowy"},
    {"sta", "Stadlina"}, {"gos", "Gospodarstwo"}, {"far", "Farma"}, {"sto", "Stocznia"}, {"por", "Port"},
    {"pla", "Plantacja kakao"}, {"plk", "Plantacja kawy"}, {"pla", "Plantacja cytrusów"},
    {"plh", "Plantacja herbaty"}, {"plb", "Plantacja bawełny"}, {"pln", "Plantacja bananów"},
    {"plu", "Plantacja kauczuku"}, {"plr", "Plantacja trzciny"}, {"plo", "Plantacja oliwek"},
    {"plt", "Plantacja tytoniu"}, {"win", "Winnica"}, {"sad", "Sad owocowy"}, {"fed", "Ferma drobiu"},
    {"fek", "Ferma kóz"}, {"feb", "Ferma bydła"}, {"chl", "Chlew"}, {"feo", "Ferma owiec"}, {"fel", "Ferma lam"},
    {"few", "Ferma wielbłądów"}, {"fes", "Ferma osłów"}, {"fet", "Ferma strusi"}, {"fer", "Ferma reniferów"},
    {"ryb", "Przystań rybacka"}, {"kow", "Kopalnia węgla"}, {"kop", "Kopalnia żelaza"},
    {"kom", "Kopalnia miedzi"}, {"koo", "Kopalnia ołowiu"}, {"koc", "Kopalnia cyny"},
    {"kol", "Kopalnia platyny"}, {"koz", "Kopalnia złota"}, {"kod", "Kopalnia diamentów"},
    {"koy", "Kopalnia cynku"}, {"kos", "Kopalnia srebra"}, {"mzz", "Kopalnia m.z.rzadkich"},
    {"kog", "Kopalnia gazu"}, {"kor", "Kopalnia ropy"}, {"kou", "Kopalnia uranu"}, {"szk", "Szkoła"},
    {"dro", "Drogi"}, {"koa", "Kowal"}, {"jub", "Jubiler"}, {"kun", "Kuźnia"}, {"akw", "Akwedukt"},
    {"raf", "Rafineria"}, {"akw", "Akwedukt"}, {"drz", "Fabryka węgla drzewnego"}, {"pap", "Fabryka papieru"},
    {"rec", "Zakład recyklingu"}, {"rak", "Fabryka rakiet"}, {"gaz", "Gazownia"}, {"wys", "Wysypisko"},
    {"nwy", "Nowoczesne wysypisko"}, {"kap", "Kaplica"}, {"kci", "Kościół"}, {"kat", "Katedra"},
    {"kla", "Klasztor"}, {"sam", "Fabryka samochodów"}, {"fse", "F.sam.elektrycznych"},
    {"che", "Fabryka chemiczna"}, {"mas", "Fabryka maszyn"}, {"agd", "Fabryka AGD"},
    {"avi", "Fabryka elektroniki"}, {"slt", "Fabryka samolotów"}, {"kom", "Fabryka komputerów"},
    {"pcs", "Fabryka procesorów"}, {"bra", "Bio-Rafineria"}, {"gum", "Fabryka gumy"}, {"lcz", "Leśniczówki"},
    {"lot", "Lotnisko"}, {"pol", "Port lotniczy"}, {"wkn", "Fabryka włókiennicza"},
    {"fct", "Fabryka farmaceutyczna"}, {"meb", "Fabryka mebli"}, {"tea", "Teatr"}, {"sdn", "Stadion"},
    {"odz", "Fabryka odzieży"}, {"bro", "Browar"}, {"gol", "Gorzelnia"}, {"nik", "Pomnik"},
    {"wes", "Wesołe miasteczko"}, {"bib", "Biblioteka"}, {"par", "Park"}, {"ocz", "Oczyszczalnia ścieków"},
    {"klj", "Kolej"}, {"kan", "Kanalizacja"}, {"ele", "Elektryfikacja"}, {"aut", "Autostrada"},
    {"met", "Metro"}, {"koi", "Komunikacja miejska"}, {"mag", "Magazyn paliwa"},
    {"mao", "Mag.odpadów radioakt."}, {"ksz", "Koszary"}, {"for", "Fort"}, {"uni", "Uniwersytet"},
    {"hut", "Huta"}, {"szp", "Szpital"}, {"elw", "Elektrownia węglowa"}, {"elo", "Elektrownia wodna"},
    {"elg", "Elektrownia gazowa"}, {"elp", "Elektrownia paliwowa"}, {"ela", "Elektrownia atomowa"},
    {"eli", "Elektrownia wiatrowa"}, {"els", "Elektrownia słoneczna"}, {"ely", "Elektrownia pływów"},
    {"elm", "Elek.wiatrowa morska"}, {"nel", "Nowoczesna el.jądrowa"}, {"elj", "El.syntezy jądrowej"},
    {"gen", "Generator"}, {"ban", "Bank"}, {"kar", "Karczma"}, {"ryn", "Rynek"}, {"zam", "Zamek"},
    {"hot", "Hotel"}, {"gie", "Giełda"}, {"muz", "Muzeum"}, {"gms", "Gmach sądu"}, {"kms", "Komisariat"},
    {"rem", "Remiza"},
};

// The figures a header shows.
struct Shown { std::string cost, land, limit; };

// The works outside the counted kinds' table, as their own rules have them.
const std::map<std::string, Shown> kOwnRules = {
    {"OSA", {"25", "0", "1"}},   {"WYP", {"10", "-", "-"}},  {"POS", {"65", "1", "1000"}},
    {"DRO", {"50", "0", "1"}},   {"GIE", {"400", "1", "1"}}, {"KOI", {"185", "0", "1"}},
    {"AUT", {"300", "3", "1"}},  {"KAN", {"100", "1", "1"}}, {"ELE", {"225", "1", "1"}},
    {"KLJ", {"200", "2", "1"}},  {"MET", {"300", "0", "1"}},
};

// Where the catalogue departs from the rules, entry by entry: what it shows instead.
struct Difference { std::string cost, land; };
// Keyed by entry number. An empty string leaves that figure to the rule. Each filled figure must
// differ from the rule, and the comparison checks this, so an entry stays listed only while
// catalogue and rule really disagree. For example, entry 6 shows cost 65 where its rule has SPI's
// own gold.
const std::map<int, Difference> kDifferences = {
    {4, {"60", ""}}, {6, {"65", ""}}, {68, {"205", ""}}, {80, {"", "2"}}, {111, {"", "1"}},
};
// Entries whose abbreviation is not the command's.
const std::map<int, std::string> kCommandOf = {{25, "PLC"}, {86, "KMP"}};

// Upper-cases ASCII only: bytes outside a to z pass unchanged, so "skg" becomes "SKG" without
// depending on the locale.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c -= 32;
    return s;
}

// Valid line numbers run from 1 to 700, exactly 140 entries of five lines. Any other number,
// including 0 and the WORD maximum, yields an 18-blank line. No in-range line may equal that line,
// so the two cases stay apart.
TEST(BuildingCatalogue, SevenHundredLinesNoneAsWideAsTheBrowserWindow) {
    // The browser's window is 78 columns; a line that fills it would wrap and push a blank row.
    for (WORD n = 1; n <= 700; ++n) {
        // Size is counted in raw bytes, which for CP852 equals screen columns.
        EXPECT_LT(catalogueLine(n).size(), 78u) << "line " << n;
        EXPECT_EQ(catalogueLine(n).find_first_of("\r\n\t"), std::string_view::npos) << "line " << n;
        EXPECT_NE(catalogueLine(n), std::string(18, ' ')) << "line " << n << " reads as out of range";
    }
    for (WORD n : {0, 701, 65535}) EXPECT_EQ(catalogueLine(n), std::string(18, ' ')) << n;
    // OPISBUDYNKOW must write the same text into a ShortString<255>, both for an in-range number
    // and an out-of-range one.
    ShortString<255> line;
    OPISBUDYNKOW(21, line);
    EXPECT_EQ(line.view(), catalogueLine(21));
    OPISBUDYNKOW(0, line);
    EXPECT_EQ(line.view(), std::string(18, ' '));
}

TEST(BuildingCatalogue, GivenHeadersAndTheSawmillEntryStandAsWritten) {
    EXPECT_EQ(lineUtf8(1), "Osada                   skrót: osa     koszt: 25    p.m.: 0   limit: 1");
    EXPECT_EQ(lineUtf8(11), "Wypalanie lasu          skrót: wyp     koszt: 10    p.m.: -   limit: -");
    EXPECT_EQ(lineUtf8(16), "Posadź las              skrót: pos      koszt: 60      p.m.: 1  limit: 1000");
    EXPECT_EQ(lineUtf8(101), "Stocznia                skrót: sto      koszt: 150    p.m.: 2  limit: tak");
    EXPECT_EQ(lineUtf8(641), "El.syntezy jądrowej     skrót: elj      koszt: 1000      p.m.: 4   limit: ?");
    EXPECT_EQ(lineUtf8(21), "Tartak                  skrót: tar      koszt: 50      p.m.: 1  limit: ?");
    EXPECT_EQ(lineUtf8(22), "Tartaki to zaawansowana forma pozyskiwania drewna.Tartak zużywa rocznie");
    EXPECT_EQ(lineUtf8(23), "jeden obszar leśny robiąc z niego obszar gotowy do zabudowy.");
    EXPECT_EQ(lineUtf8(24), "Daje: 20 drewno / rok");
    EXPECT_EQ(lineUtf8(25), "");
}

// The figures after the abbreviation: " koszt: N  p.m.: L  limit: X", blanks between them.
bool readFigures(const std::string& tail, std::string& cost, std::string& land, std::string& limit) {
    // The tail starts right after the three-byte abbreviation, so a missing leading blank means
    // the abbreviation ran longer than three characters.
    if (tail.empty() || tail.front() != ' ') return false;
    std::istringstream in(tail);
    std::string k, p, l, rest;
    // Reads exactly six tokens, a label and a value three times over. A seventh token, a wrong
    // label or a cost that is not all digits fails. Land and limit stay as text because they may
    // be "-", "?" or "tak".
    if (!(in >> k >> cost >> p >> land >> l >> limit) || (in >> rest)) return false;
    return k == "koszt:" && p == "p.m.:" && l == "limit:" && !cost.empty() &&
           cost.find_first_not_of("0123456789") == std::string::npos;
}

// Each header is cut at fixed byte columns: the name, padded with blanks, in 0–23; "skrót: " in
// 24–30; the abbreviation in 31–33. The label takes seven bytes because ó is one CP852 byte but
// two in UTF-8, so the cutting must happen on the raw line.
TEST(BuildingCatalogue, EveryHeaderAgreesWithTheRulesExceptTheListedDifferences) {
    // Collects every command resolved through the counted kinds' table. Since it is a set, the
    // final loop sees a count of 0 or 1: each kind key must be reached by some entry, and TAB by
    // none.
    std::set<std::string> counted;
    for (int k = 1; k <= 140; ++k) {
        SCOPED_TRACE("entry " + std::to_string(k));
        const std::string header = lineUtf8(static_cast<WORD>(5 * k - 4));
        const std::string raw(catalogueLine(static_cast<WORD>(5 * k - 4)));
        ASSERT_GE(raw.size(), 34u);
        std::string name = cp852::toUtf8(raw.substr(0, 24));
        // Trims trailing blanks. An all-blank name becomes empty, because npos + 1 wraps to 0.
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_EQ(name, kEntries[k - 1].name);
        EXPECT_EQ(cp852::toUtf8(raw.substr(24, 7)), "skrót: ");
        EXPECT_EQ(raw.substr(31, 3), kEntries[k - 1].abbreviation);
        Shown shown;
        ASSERT_TRUE(readFigures(raw.substr(34), shown.cost, shown.land, shown.limit)) << header;

        // Entry 25 shows "pla" but is built with PLC. Without kCommandOf it would be checked
        // against PLA's rule.
        const std::string command = kCommandOf.count(k) ? kCommandOf.at(k) : upper(kEntries[k - 1].abbreviation);
        Shown rule;
        if (kOwnRules.count(command)) {
            rule = kOwnRules.at(command);
        } else {
            const BuildingKind* kind = findBuildingKind(command);
            ASSERT_NE(kind, nullptr) << command;
            counted.insert(command);
            // Only the shipyard, port and forester's lodge show "tak" as their limit; every other
            // counted kind shows "?".
            const bool regionLimit = command == "STO" || command == "POR" || command == "LCZ";
            rule = {std::to_string(kind->gold), std::to_string(kind->land), regionLimit ? "tak" : "?"};
        }
        // A listed difference replaces the rule's figure, but only after checking that it really
        // differs.
        if (kDifferences.count(k)) {
            const Difference& d = kDifferences.at(k);
            if (!d.cost.empty()) {
                EXPECT_NE(d.cost, rule.cost);
                rule.cost = d.cost;
            }
            if (!d.land.empty()) {
                EXPECT_NE(d.land, rule.land);
                rule.land = d.land;
            }
        }
        EXPECT_EQ(shown.cost, rule.cost);
        EXPECT_EQ(shown.land, rule.land);
        EXPECT_EQ(shown.limit, rule.limit);
    }
    // Every counted kind has an entry but the rolling-stock factory.
    for (const BuildingKind& kind : buildingKinds())
        EXPECT_EQ(counted.count(std::string(kind.key)), kind.key == "TAB" ? 0u : 1u) << kind.key;
}

TEST(BuildingCatalogue, EveryEntryHasADescription) {
    for (int k = 1; k <= 140; ++k) EXPECT_FALSE(catalogueLine(static_cast<WORD>(5 * k - 3)).empty()) << k;
}

// The four description lines of entry k joined by blanks.
std::string descriptionOf(int k) {
    std::string text;
    for (int n = 5 * k - 3; n <= 5 * k; ++n) text += lineUtf8(static_cast<WORD>(n)) + " ";
    return text;
}

// The build command of entry k.
std::string commandOf(int k) { return kCommandOf.count(k) ? kCommandOf.at(k) : upper(kEntries[k - 1].abbreviation); }

// The works outside the counted kinds, as their own rules have them: the test on main inventions
// ("" none, "> n", ">= n") and the jobs a build adds.
struct OwnWork { std::string inventions; std::map<std::string, int> jobs; };
// Invention strings use the same "> n" and ">= n" forms the description scan produces. An empty
// string means the description must state no invention test.
const std::map<std::string, OwnWork> kOwnWorks = {
    {"OSA", {"", {}}},      {"WYP", {"", {}}},       {"POS", {"> 5", {}}},    {"DRO", {"> 10", {}}},
    {"GIE", {"> 50", {{"administracji", 20}}}},     {"KOI", {">= 90", {}}},  {"AUT", {"> 100", {}}},
    {"KAN", {">= 33", {}}}, {"ELE", {"> 88", {}}},   {"KLJ", {"> 62", {}}},   {"MET", {"", {}}},
};

// The workforce group a job statement names: "Miejsca pracy: 5 w rolnictwie, 1 w nauce."
const std::map<std::string, INT64 DANEPOLA::*> kJobGroups = {
    {"rolnictwie", &DANEPOLA::LUDNOSCROLNICTWO}, {"przemyśle", &DANEPOLA::LUDNOSCPRZEMYSL},
    {"wojsku", &DANEPOLA::LUDNOSCWOJSKO},        {"administracji", &DANEPOLA::LUDNOSCBIUROKRACJA},
    {"kulturze", &DANEPOLA::LUDNOSCKULTURA},     {"religii", &DANEPOLA::LUDNOSCRELIGIA},
    {"nauce", &DANEPOLA::LUDNOSCNAUKA},
};

TEST(BuildingCatalogue, DescriptionsStateTheJobsAndTheInventionsTheRulesAsk) {
    // Captures the job list up to the first period, so only one job statement per description is
    // read.
    const std::regex jobsStatement("Miejsca pracy: ([^.]*)\\.");
    const std::regex oneGroup("(\\d+) w (\\S+)");
    const std::regex inventions("(ponad|co najmniej) (\\d+) wynalazków głównych");
    const std::regex range("wynalazków głównych od (\\d+) do (\\d+)");
    for (int k = 1; k <= 140; ++k) {
        if (k == 5) continue;  // the sawmill's lines are given as they stand
        const std::string text = descriptionOf(k);
        const std::string command = commandOf(k);
        SCOPED_TRACE("entry " + std::to_string(k) + " " + command + ": " + text);

        std::map<std::string, int> jobsSaid;
        std::smatch m;
        if (std::regex_search(text, m, jobsStatement)) {
            const std::string list = m[1];
            for (std::sregex_iterator g(list.begin(), list.end(), oneGroup), end; g != end; ++g) {
                // The \S+ match carries a trailing comma with the word, and it is cut off here. "5
                // w rolnictwie, 1 w nauce" yields rolnictwie 5 and nauce 1. A repeated group adds
                // up.
                const std::string group = (*g)[2].str().substr(0, (*g)[2].str().find(','));
                EXPECT_EQ(kJobGroups.count(group), 1u) << group;
                jobsSaid[group] += std::stoi((*g)[1]);
            }
        }
        std::vector<std::string> inventionsSaid;
        // "ponad n" becomes "> n" and "co najmniej n" becomes ">= n", matching what kOwnWorks and
        // the rule branch below produce.
        for (std::sregex_iterator i(text.begin(), text.end(), inventions), end; i != end; ++i)
            inventionsSaid.push_back(((*i)[1] == "ponad" ? "> " : ">= ") + (*i)[2].str());
        // A range "od a do b" is recorded as "a..b", the form of the Between case below.
        for (std::sregex_iterator i(text.begin(), text.end(), range), end; i != end; ++i)
            inventionsSaid.push_back((*i)[1].str() + ".." + (*i)[2].str());

        std::map<std::string, int> jobsRuled;
        std::string inventionsRuled;
        if (kOwnWorks.count(command)) {
            jobsRuled = kOwnWorks.at(command).jobs;
            inventionsRuled = kOwnWorks.at(command).inventions;
        } else {
            const BuildingKind* kind = findBuildingKind(command);
            ASSERT_NE(kind, nullptr);
            // Counts only effects whose group pointer equals one of kJobGroups' members. An effect
            // with a null group adds nothing.
            for (const JobEffect& e : kind->effects)
                for (const auto& [word, group] : kJobGroups)
                    if (e.group != nullptr && e.group == group) jobsRuled[word] += e.jobs;
            const InventionTest& t = kind->inventions;
            if (t.kind == InventionTest::Above) inventionsRuled = "> " + std::to_string(t.bound);
            if (t.kind == InventionTest::AtLeast) inventionsRuled = ">= " + std::to_string(t.bound);
            // Between bounds are exclusive in the rule but inclusive in the text: bound 12 and
            // upper 20 read as "13..19".
            if (t.kind == InventionTest::Between)
                inventionsRuled = std::to_string(t.bound + 1) + ".." + std::to_string(t.upper - 1);
        }
        EXPECT_EQ(jobsSaid, jobsRuled);
        // At most one invention statement may appear. Two matches fail even if one of them is
        // right.
        EXPECT_EQ(inventionsSaid, inventionsRuled.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{inventionsRuled});
    }
}

// What one building of a kind costs, takes and yields, for comparing two kinds.
struct Yield { double food, land, jobs, gold; WORD above; long double water, power; };

// Searches the table linearly by counter name. A missing row records a failure and returns 0, so
// the comparisons that follow still run.
long double weightOf(std::span<const WeightRow> table, const char* counter) {
    for (const WeightRow& row : table)
        if (std::string(row.name) == counter) return row.weight;
    ADD_FAILURE() << counter << " has no weight";
    return 0;
}

// Food per building is the rise in farmingFood when the counter goes from 0 to 100, divided by
// 100, so the base share cancels out. Jobs are summed over every effect regardless of group. The
// field above is the invention bound that opens the kind.
Yield yieldOf(const char* key, WORD DANEPOLA::*counter, const char* counterName) {
    const BuildingKind* kind = findBuildingKind(key);
    EXPECT_NE(kind, nullptr) << key;
    // A missing kind gives an all-zero Yield; the EXPECT above has already failed the test.
    if (kind == nullptr) return {};
    // A hundred of them on fair soil, nobody living there: the people's own 0.51 is the base.
    DANEPOLA r{};
    r.WARUNKIGLEBOWE = 100;
    const double base = static_cast<double>(farmingFood(r));
    r.*counter = 100;
    const double food = (static_cast<double>(farmingFood(r)) - base) / 100;
    double jobs = 0;
    for (const JobEffect& e : kind->effects) jobs += e.jobs;
    return {food, static_cast<double>(kind->land), jobs, static_cast<double>(kind->gold), kind->inventions.bound,
            weightOf(waterDemandWeights(), counterName), weightOf(electricityDemandWeights(), counterName)};
}

// The tables give the farm gold 30, land 2, 10 jobs and an opening above 15, and the farmstead
// gold 20, land 1, 5 jobs and an opening above 10. The ratios below therefore demand that one farm
// yield more food than one farmstead. It must also yield less than twice as much (per land and per
// job) and less than 1.5 times as much (per gold).
TEST(BuildingCatalogue, TheFarmGivesMoreFoodThanAFarmsteadButLessForItsLandJobsAndGold) {
    // What the farm's entry says of it beside the farmstead.
    const std::string text = descriptionOf(20);
    EXPECT_NE(text.find("daje więcej żywności niż jedno gospodarstwo (gos)"), std::string::npos) << text;
    EXPECT_NE(text.find("daje jej mniej, a wody i prądu zużywa więcej"), std::string::npos) << text;

    const Yield farm = yieldOf("FAR", &DANEPOLA::FARMY, "FARMY");
    const Yield farmstead = yieldOf("GOS", &DANEPOLA::GOSPODARSTWA, "GOSPODARSTWA");
    EXPECT_GT(farm.food, farmstead.food);
    EXPECT_LT(farm.food / farm.land, farmstead.food / farmstead.land);
    EXPECT_LT(farm.food / farm.jobs, farmstead.food / farmstead.jobs);
    EXPECT_LT(farm.food / farm.gold, farmstead.food / farmstead.gold);
    EXPECT_GT(farm.water, farmstead.water);
    EXPECT_GT(farm.power, farmstead.power);
    EXPECT_GT(farm.above, farmstead.above);  // and it opens later
}

// Uses IndustryWorld's setup. The test calls SetUp again midway so the second case starts from the
// same state as the first.
class BiorefineryEntry : public IndustryWorld {};

TEST_F(BiorefineryEntry, SaysHowMuchFoodBecomesHowMuchFuel) {
    // The amounts are read from the description itself, so whatever the text states is what one
    // fuelProductionStage call must move.
    const std::string text = descriptionOf(88);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex("zamienia (\\d+) jednostek żywności na (\\d+) jednostek paliwa")))
        << text;
    // The description must not mention oil at all.
    EXPECT_EQ(text.find("ropę"), std::string::npos) << "no rule saves oil: " << text;
    // One biorefinery and room for its fuel; the region's own granary feeds it.
    MAPA[1].BIORAFINERIE = 1;
    MAPA[1].ZYWNOSCSPICHLERZE = 500;
    MAPA[1].MAGPALIWA = 1;
    fuelProductionStage(y, 1);
    // The food taken from region 1's granary must equal the stated food amount, and the fuel
    // stored must equal the stated fuel amount.
    EXPECT_EQ(500 - MAPA[1].ZYWNOSCSPICHLERZE, std::stoull(m[1]));
    EXPECT_EQ(MAPA[1].PALIWOMAGAZYNY, std::stoull(m[2]));
    // With its own granary empty it draws on the capital's, as the entry says.
    SetUp();
    MAPA[1].BIORAFINERIE = 1;
    MAPA[3].ZYWNOSCSPICHLERZE = 500;
    MAPA[1].MAGPALIWA = 1;
    fuelProductionStage(y, 1);
    // Region 1's granary is empty here, so the stated amount must come out of region 3's granary
    // instead.
    EXPECT_EQ(500 - MAPA[3].ZYWNOSCSPICHLERZE, std::stoull(m[1]));
    EXPECT_NE(text.find("spichlerzach regionu lub stolicy"), std::string::npos) << text;
}

}  // namespace
