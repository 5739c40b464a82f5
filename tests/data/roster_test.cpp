/*
 * Checks the person table kRoster: which numbers hold a person, name rules, category membership
 * counts, how the category values and the overall value ranga spread, and the national codes. It
 * then reads data/roster.tsv once through dataRows(). It checks that the table agrees with the
 * file row by row, that values never rise as standing falls, and that every value equals the one
 * categoryCurve or overallCurve computes from the standings. Categories are reached through the
 * member pointers in kFields, so every loop over kFields covers all seven in record order. The
 * last two tests check particular names and the exact categories of particular persons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "console/cp852.h"
#include "data/roster.h"

namespace {

// One category: a pointer to its WORD member of RosterEntry, plus three expected figures. These
// are the top value, the member count (entries with a non-zero value) and how many values exceed
// 500. categoryCurve starts its curve at highest, so highest is the exact top whenever more than
// one value exceeds 500.
struct Field {
    const char* name;
    WORD RosterEntry::*value;
    int highest;
    int members;
    int aboveFiveHundred;
};

// The seven categories in the order of the record and of the data file's columns.
const std::array<Field, 7> kFields{{
    {"uiw", &RosterEntry::uiw, 1999, 862, 136},
    {"ppiw", &RosterEntry::ppiw, 3000, 404, 105},
    {"fs", &RosterEntry::fs, 1600, 292, 35},
    {"pr", &RosterEntry::pr, 1299, 149, 27},
    {"aip", &RosterEntry::aip, 2500, 329, 85},
    {"odkr", &RosterEntry::odkr, 1400, 132, 35},
    {"prz", &RosterEntry::prz, 2090, 173, 60},
}};

// Slot 0 and kRosterEmptyNumber hold no person; every other number from 1 to kRosterHighest does.
bool holdsPerson(int number) { return number >= 1 && number <= kRosterHighest && number != kRosterEmptyNumber; }

// Builds the person numbers in ascending order on every call; loops that call it once per item
// repeat the scan.
std::vector<int> personNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= kRosterHighest; ++n)
        if (holdsPerson(n)) numbers.push_back(n);
    return numbers;
}

// Takes a plain function pointer, so the lambdas passed in must capture nothing to convert to it.
int countPersons(bool (*pred)(const RosterEntry&)) {
    int count = 0;
    for (int n : personNumbers()) count += pred(kRoster[n]) ? 1 : 0;
    return count;
}

// Counts categories with a non-zero value, from 0 to 7; e.*f.value reads the member chosen by the
// Field.
int categoriesOf(const RosterEntry& e) {
    int k = 0;
    for (const Field& f : kFields) k += e.*f.value != 0 ? 1 : 0;
    return k;
}

// One line of data/roster.tsv.
struct DataRow {
    int number = 0;
    std::string name;  // UTF-8
    // National code as the file gives it; compared with narodowosc.
    int nat = 0;
    // Overall standing. Higher standings sort first below, and 0 keeps a row out of checkOrder's
    // overall pass.
    int overall = 0;
    // Standings in kFields order. Zero means not a member, and this must match a zero value in the
    // table.
    std::array<int, 7> standing{};
};

// __FILE__ goes up through tests/data and tests to the project root, then into data/roster.tsv.
// Blank and '#' lines are skipped. Every other line must split on tabs into exactly 11 columns:
// number, name, nat, overall and seven standings. getline yields no field after a final tab, so a
// line ending in an empty column counts as 10 and is rejected. Open and format errors add
// non-fatal failures, so a broken file shows as a wrong row count, while std::stoi still throws on
// a non-numeric field.
std::vector<DataRow> readDataFile() {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "roster.tsv";
    std::ifstream in(path);
    std::vector<DataRow> rows;
    if (!in) {
        ADD_FAILURE() << "cannot open " << path;
        return rows;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        for (std::string col; std::getline(ss, col, '\t');) cols.push_back(col);
        if (cols.size() != 11) {
            ADD_FAILURE() << "malformed line: " << line;
            continue;
        }
        DataRow r;
        r.number = std::stoi(cols[0]);
        r.name = cols[1];
        r.nat = std::stoi(cols[2]);
        r.overall = std::stoi(cols[3]);
        for (int f = 0; f < 7; ++f) r.standing[f] = std::stoi(cols[4 + f]);
        rows.push_back(r);
    }
    return rows;
}

// Parsed once into a function-local static on first use. Both tests that read the file share this
// vector, and an open failure is reported only by the first caller.
const std::vector<DataRow>& dataRows() {
    static const std::vector<DataRow> rows = readDataFile();
    return rows;
}

}  // namespace

// Slot 0 and the empty slot must have no name and zero ranga, categories and national code.
// Exactly 1321 numbers hold named persons.
TEST(Roster, NumbersWithoutAPersonAreEmpty) {
    for (int n : {0, kRosterEmptyNumber}) {
        const RosterEntry& e = kRoster[n];
        EXPECT_TRUE(e.name.empty()) << n;
        EXPECT_EQ(e.ranga + categoriesOf(e) + e.narodowosc, 0) << n;
    }
    EXPECT_EQ(personNumbers().size(), 1321u);
    for (int n : personNumbers()) EXPECT_FALSE(kRoster[n].name.empty()) << n;
}

// Names are 4 to 58 bytes, have no control byte and no blank at either end, and are unique when
// compared as CP852 bytes.
TEST(Roster, NamesFitTheRecordAndAreDistinct) {
    std::set<std::string_view> seen;
    for (int n : personNumbers()) {
        std::string_view name = kRoster[n].name;
        EXPECT_GE(name.size(), 4u) << n;
        EXPECT_LE(name.size(), 58u) << n;
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            << n;
        EXPECT_NE(name.front(), ' ') << n;
        EXPECT_NE(name.back(), ' ') << n;
        EXPECT_TRUE(seen.insert(name).second) << "repeated: " << cp852::toUtf8(name);
    }
}

// highest is only bounded here; TableHoldsTheValuesTheDataFileGives checks exact values.
TEST(Roster, EachCategoryHasItsMembersAndGreatOnes) {
    for (const Field& f : kFields) {
        int members = 0, great = 0, highest = 0;
        for (int n : personNumbers()) {
            int v = kRoster[n].*f.value;
            members += v != 0;
            great += v > 500;
            highest = std::max(highest, v);
        }
        EXPECT_EQ(members, f.members) << f.name;
        EXPECT_EQ(great, f.aboveFiveHundred) << f.name;
        EXPECT_LE(highest, f.highest) << f.name;
    }
}

TEST(Roster, PersonsSpreadOverOneToFiveCategories) {
    std::array<int, 8> bySize{};
    // bySize[k] counts persons with exactly k categories. The expected array allows no person with
    // zero, six or seven, and 615 + 455 + 191 + 57 + 3 = 1321 accounts for everyone.
    for (int n : personNumbers()) ++bySize[categoriesOf(kRoster[n])];
    EXPECT_EQ(bySize, (std::array<int, 8>{0, 615, 455, 191, 57, 3, 0, 0}));
}

TEST(Roster, OverallValueThinsOutTowardsTheTop) {
    // The cumulative counts match overallCurve's bands: 294 values of at most 10, 294 + 418 = 712
    // of at most 50, 712 + 385 = 1097 of at most 500, and a single 2000.
    EXPECT_EQ(countPersons([](const RosterEntry& e) { return e.ranga >= 1 && e.ranga <= 2000; }), 1321);
    EXPECT_EQ(countPersons([](const RosterEntry& e) { return e.ranga <= 10; }), 294);
    EXPECT_EQ(countPersons([](const RosterEntry& e) { return e.ranga <= 50; }), 712);
    EXPECT_EQ(countPersons([](const RosterEntry& e) { return e.ranga <= 500; }), 1097);
    EXPECT_EQ(countPersons([](const RosterEntry& e) { return e.ranga == 2000; }), 1);
    // A clear majority stands lower overall than in their best category.
    int below = countPersons([](const RosterEntry& e) {
        WORD best = 0;
        for (const Field& f : kFields) best = std::max(best, e.*f.value);
        return e.ranga < best;
    });
    // Compares below with two thirds of 1321 using integers only, so no division rounds.
    EXPECT_GT(below * 3, 1321 * 2);
}

TEST(Roster, NationalCodesCoverTheFirstPersonsOnly) {
    std::set<int> codes;
    for (int n : personNumbers()) {
        int nat = kRoster[n].narodowosc;
        // Persons 1 to 53 carry codes 1 to 13, and all thirteen must occur; every later person
        // carries 14.
        if (n <= 53) {
            EXPECT_GE(nat, 1) << n;
            EXPECT_LE(nat, 13) << n;
            codes.insert(nat);
        } else {
            EXPECT_EQ(nat, 14) << n;
        }
    }
    EXPECT_EQ(codes.size(), 13u);
}

TEST(Roster, TableAgreesWithTheDataFile) {
    const std::vector<DataRow>& rows = dataRows();
    ASSERT_EQ(rows.size(), 1321u);
    for (const DataRow& r : rows) {
        // ASSERT, because an out-of-range number would index kRoster outside its persons.
        ASSERT_TRUE(holdsPerson(r.number)) << r.number;
        const RosterEntry& e = kRoster[r.number];
        EXPECT_EQ(cp852::toUtf8(e.name), r.name) << r.number;
        EXPECT_EQ(e.narodowosc, r.nat) << r.number;
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(e.*kFields[f].value != 0, r.standing[f] != 0) << r.number << ' ' << kFields[f].name;
    }
    // Within each category, and overall, a higher standing never gets a lower value.
    auto checkOrder = [&](auto standingOf, auto valueOf, const char* what) {
        // checkOrder keeps rows with a non-zero standing and stable-sorts them by standing,
        // highest first. It then walks them in groups of equal standing, and each value must not
        // exceed lowestAbove, the lowest value seen in any strictly higher group. Ties within a
        // group may take any order. Example: standings 9, 9, 7 with values 800, 700, 750 fail,
        // because 750 exceeds the 700 held by standing 9.
        std::vector<const DataRow*> ranked;
        for (const DataRow& r : rows)
            if (standingOf(r) != 0) ranked.push_back(&r);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [&](const DataRow* a, const DataRow* b) { return standingOf(*a) > standingOf(*b); });
        // Starts at 0x10000, above every value the curves below produce (at most 3000), so the
        // first group is not constrained.
        int lowestAbove = 0x10000;  // lowest value among the higher standings seen so far
        int lowestHere = 0x10000;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            // When the standing changes, the finished group joins everything above.
            if (i > 0 && standingOf(*ranked[i]) != standingOf(*ranked[i - 1])) lowestAbove = lowestHere;
            int v = valueOf(kRoster[ranked[i]->number]);
            EXPECT_LE(v, lowestAbove) << what << ": " << ranked[i]->name;
            lowestHere = std::min(lowestHere, v);
        }
    };
    for (int f = 0; f < 7; ++f)
        checkOrder([f](const DataRow& r) { return r.standing[f]; },
                   [f](const RosterEntry& e) { return e.*kFields[f].value; }, kFields[f].name);
    checkOrder([](const DataRow& r) { return r.overall; }, [](const RosterEntry& e) { return e.ranga; }, "ranga");
}

// The values the data file gives, computed again: each category ranks its members by standing
// (ties by overall standing, then by number) and lays them on a curve from the category's top down
// to 15, with exactly the stated number above 500; the overall value ranks everyone by overall
// standing (ties by the best category standing, then by number) onto 2000 and four bands.
// Rounding is to the nearest, halves to even.
namespace {

// std::nearbyint follows the current rounding mode, round-half-to-even by default, so 2.5 gives 2
// and 3.5 gives 4, unlike std::round.
int roundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// Returns one value per member in rank order. The first above values fall from top to 501 along a
// square curve, and the rest fall geometrically from 500 to 15. Example with above = 3 and top =
// 1001: t = 1, 0.5, 0 gives 1001, 501 + 125 = 626 and 501. Both above and members - above must be
// at least 2, or a division by zero occurs.
std::vector<int> categoryCurve(int members, int above, int top) {
    std::vector<int> values;
    for (int r = 0; r < above; ++r) {
        double t = static_cast<double>(above - 1 - r) / (above - 1);
        values.push_back(501 + roundHalfEven((top - 501) * t * t));
    }
    int rest = members - above;
    for (int r = 0; r < rest; ++r) {
        // r = 0 gives 500 and r = rest - 1 gives 500 x 15/500 = 15.
        double t = static_cast<double>(r) / (rest - 1);
        values.push_back(roundHalfEven(500 * std::pow(15.0 / 500, t)));
    }
    return values;
}

// Returns 1321 values in rank order: 2000, then 223 falling from 1999 to 501, then 385 falling
// geometrically from 500 to 51, then 418 from 50 to 11, then 294 falling linearly from 10 to 1.
std::vector<int> overallCurve() {
    std::vector<int> values{2000};
    for (int r = 0; r < 223; ++r) {  // 1999 down to 501, steeper near the top
        double t = static_cast<double>(222 - r) / 222;
        values.push_back(501 + roundHalfEven((1999 - 501) * std::pow(t, 2)));
    }
    // Each std::array<int, 3> unpacks into count, hi and lo for one geometric band.
    for (auto [count, hi, lo] : {std::array{385, 500, 51}, std::array{418, 50, 11}})
        for (int r = 0; r < count; ++r)
            values.push_back(roundHalfEven(hi * std::pow(static_cast<double>(lo) / hi, static_cast<double>(r) / (count - 1))));
    for (int r = 0; r < 294; ++r) values.push_back(roundHalfEven(10 - static_cast<double>(9 * r) / 293));
    return values;
}

}  // namespace

TEST(Roster, TableHoldsTheValuesTheDataFileGives) {
    const std::vector<DataRow>& rows = dataRows();
    ASSERT_EQ(rows.size(), 1321u);
    for (int f = 0; f < 7; ++f) {
        std::vector<const DataRow*> ranked;
        for (const DataRow& r : rows)
            if (r.standing[f] != 0) ranked.push_back(&r);
        // Rank by standing, then overall standing, then number. Negating the first two keys makes
        // the tuple's ascending order put higher standings first.
        std::sort(ranked.begin(), ranked.end(), [f](const DataRow* a, const DataRow* b) {
            return std::tuple(-a->standing[f], -a->overall, a->number) < std::tuple(-b->standing[f], -b->overall, b->number);
        });
        std::vector<int> curve = categoryCurve(kFields[f].members, kFields[f].aboveFiveHundred, kFields[f].highest);
        ASSERT_EQ(ranked.size(), curve.size()) << kFields[f].name;
        for (std::size_t i = 0; i < ranked.size(); ++i)
            EXPECT_EQ(kRoster[ranked[i]->number].*kFields[f].value, curve[i]) << kFields[f].name << ": " << ranked[i]->name;
    }
    // For ranga every row takes part, ranked by overall standing, then best category standing,
    // then number; best is the largest of the seven standings.
    std::vector<const DataRow*> ranked;
    for (const DataRow& r : rows) ranked.push_back(&r);
    auto best = [](const DataRow* r) { return *std::max_element(r->standing.begin(), r->standing.end()); };
    std::sort(ranked.begin(), ranked.end(), [&](const DataRow* a, const DataRow* b) {
        return std::tuple(-a->overall, -best(a), a->number) < std::tuple(-b->overall, -best(b), b->number);
    });
    std::vector<int> curve = overallCurve();
    ASSERT_EQ(curve.size(), ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i)
        EXPECT_EQ(kRoster[ranked[i]->number].ranga, curve[i]) << "ranga: " << ranked[i]->name;
}

// Names a Polish player would check: the corrected forms, and persons who must be there.
TEST(Roster, CorrectedNamesAndExpectedPersons) {
    // Each pair holds a roster number and its expected UTF-8 name. The table's CP852 name is
    // converted before comparing, so accented letters must match exactly.
    const std::pair<int, const char*> names[] = {
        {1209, "Al-Masudi"},           {506, "Rudolf Modrzejewski"}, {824, "Monteskiusz"},
        {1087, "Isaac Asimov"},        {1257, "Arystoteles Onassis"}, {1072, "Honoré de Balzac"},
        {1102, "Joseph Conrad"},       {437, "Władimir Köppen"},     {487, "Władimir Zworykin"},
        {1320, "Aleksandr Oparin"},    {1201, "Pyteasz z Massalii"}, {1282, "Uług Beg"},
        {662, "Kardynał Richelieu"},   {129, "Évariste Galois"},     {696, "Simón Bolívar"},
        {771, "XIV Dalajlama"},
        {1230, "André Citroën"},       {1073, "Émile Zola"},         {1111, "Jean-François Champollion"},
    };
    for (const auto& [number, name] : names) EXPECT_EQ(cp852::toUtf8(kRoster[number].name), name) << number;

    // Linear search over the whole table, empty slots included; returns the first entry whose
    // converted name matches, or nullptr.
    auto find = [](std::string_view name) -> const RosterEntry* {
        for (const RosterEntry& e : kRoster)
            if (cp852::toUtf8(e.name) == name) return &e;
        return nullptr;
    };
    const RosterEntry* gates = find("Bill Gates");
    ASSERT_NE(gates, nullptr);
    EXPECT_GT(gates->prz, 500);
    for (const char* artist : {"Karol Szymanowski", "Maria Konopnicka", "Witold Gombrowicz", "Jacek Malczewski"}) {
        const RosterEntry* e = find(artist);
        ASSERT_NE(e, nullptr) << artist;
        EXPECT_GT(e->aip, 0) << artist;
    }
    for (const char* philosopher : {"Roman Ingarden", "Leszek Kołakowski"}) {
        const RosterEntry* e = find(philosopher);
        ASSERT_NE(e, nullptr) << philosopher;
        EXPECT_GT(e->fs, 0) << philosopher;
    }
    // The patron of Poland: a bishop and saint, so religion is his first category.
    const RosterEntry* stanislaw = find("Stanisław ze Szczepanowa");
    ASSERT_NE(stanislaw, nullptr);
    EXPECT_GT(stanislaw->pr, stanislaw->ppiw);
    EXPECT_GT(stanislaw->ppiw, 0);
    // The brothers Grimm are one name to a Polish reader: both are there, as scholars and writers.
    for (const char* grimm : {"Jakub Grimm", "Wilhelm Grimm"}) {
        const RosterEntry* e = find(grimm);
        ASSERT_NE(e, nullptr) << grimm;
        EXPECT_GT(e->uiw, 0) << grimm;
        EXPECT_GT(e->aip, 0) << grimm;
    }
    // A tie in a category no longer goes to the better-known person by national favour alone.
    EXPECT_GT(find("Fiodor Dostojewski")->aip, find("Henryk Sienkiewicz")->aip);
    EXPECT_GT(find("Victor Hugo")->aip, find("Jan Kochanowski")->aip);
    EXPECT_GT(find("Mao Zedong")->ppiw, find("Benjamin Franklin")->ppiw);
}

// Persons a Polish player missed, brought in each for a less-known person, with the categories they belong to.
TEST(Roster, OmittedPersonsBroughtInWithTheirCategories) {
    // The categories listed must be non-zero and every other category must be zero, so each entry
    // states its exact set.
    struct Expected {
        const char* name;
        std::vector<WORD RosterEntry::*> fields;
    };
    const Expected expected[] = {
        {"Romuald Traugutt", {&RosterEntry::ppiw}},
        {"Ignacy Daszyński", {&RosterEntry::ppiw}},
        {"Wojciech Korfanty", {&RosterEntry::ppiw}},
        {"Tadeusz Mazowiecki", {&RosterEntry::ppiw}},
        {"Elżbieta II", {&RosterEntry::ppiw}},
        {"Menelik II", {&RosterEntry::ppiw}},
        {"Mansa Musa", {&RosterEntry::ppiw}},
        {"Montezuma II", {&RosterEntry::ppiw}},
        {"XIV Dalajlama", {&RosterEntry::ppiw, &RosterEntry::pr}},
        {"Bernard z Clairvaux", {&RosterEntry::ppiw, &RosterEntry::pr}},
        {"Jerzy Popiełuszko", {&RosterEntry::ppiw, &RosterEntry::pr}},
        {"Piotr Skarga", {&RosterEntry::uiw, &RosterEntry::pr, &RosterEntry::aip}},
        {"Teresa z Ávili", {&RosterEntry::pr, &RosterEntry::aip}},
        {"Faustyna Kowalska", {&RosterEntry::pr}},
        {"John Wesley", {&RosterEntry::pr}},
        {"Baal Szem Tow", {&RosterEntry::pr}},
        {"Hillel Starszy", {&RosterEntry::fs, &RosterEntry::pr}},
        {"Anzelm z Canterbury", {&RosterEntry::fs, &RosterEntry::pr}},
        {"Xuanzang", {&RosterEntry::uiw, &RosterEntry::pr, &RosterEntry::odkr}},
        {"Buzz Aldrin", {&RosterEntry::uiw, &RosterEntry::odkr}},
        {"Walentina Tiereszkowa", {&RosterEntry::ppiw, &RosterEntry::odkr}},
        {"Warren Buffett", {&RosterEntry::prz}},
        {"Jürgen Habermas", {&RosterEntry::uiw, &RosterEntry::fs}},
        {"Siergiej Eisenstein", {&RosterEntry::uiw, &RosterEntry::aip}},
        {"Krzysztof Penderecki", {&RosterEntry::aip}},
        {"Witold Lutosławski", {&RosterEntry::aip}},
        {"Krzysztof Kieślowski", {&RosterEntry::aip}},
        {"Akira Kurosawa", {&RosterEntry::aip}},
        {"Federico Fellini", {&RosterEntry::aip}},
        {"Marcel Proust", {&RosterEntry::aip}},
        {"Gabriel García Márquez", {&RosterEntry::aip}},
        {"Henrik Ibsen", {&RosterEntry::aip}},
        {"Katsushika Hokusai", {&RosterEntry::aip}},
        {"Claudio Monteverdi", {&RosterEntry::aip}},
        {"Stanisław ze Szczepanowa", {&RosterEntry::ppiw, &RosterEntry::pr}},
        {"Wilhelm Grimm", {&RosterEntry::uiw, &RosterEntry::aip}},
    };
    // The search keeps the last match among persons. Categories are matched by comparing member
    // pointers, and the code 14 check matches the rule that persons after number 53 carry it.
    for (const Expected& x : expected) {
        const RosterEntry* e = nullptr;
        for (int n : personNumbers())
            if (cp852::toUtf8(kRoster[n].name) == x.name) e = &kRoster[n];
        ASSERT_NE(e, nullptr) << x.name;
        for (const Field& f : kFields) {
            bool member = std::find(x.fields.begin(), x.fields.end(), f.value) != x.fields.end();
            EXPECT_EQ(e->*f.value != 0, member) << x.name << ' ' << f.name;
        }
        EXPECT_EQ(e->narodowosc, 14) << x.name;
    }
}
