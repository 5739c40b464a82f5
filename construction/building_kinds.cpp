// The table of counted kinds. Columns: key, counter, gold and its test, land, main inventions,
// region condition, jobs, demolition test, build message, demolish message.
#include "construction/building_kinds.h"

#include <algorithm>
#include <iterator>

#include "console/cp852.h"
#include "inventions/invention_record.h"

namespace {

// Builds an invention test of kind None with both bounds zero. The totem row and the mine rows for
// coal, iron, copper, lead, tin, gold, zinc and silver use it. Every single-bound helper below
// leaves the second bound at zero; only between fills both bounds.
constexpr InventionTest anyInventions() { return {InventionTest::None, 0, 0}; }
// Stores n as the first bound under kind Above, and the second bound stays zero. Most rows pass
// either a small literal or one of the ERA/WIEKI constants. For example, the granary row passes
// over(3), which yields {Above, 3, 0}. Which comparison the checker makes against the player's
// inventions is left to the code that reads InventionTest.
constexpr InventionTest over(WORD n) { return {InventionTest::Above, n, 0}; }
// Same layout as over, but under kind AtLeast, so only the kind tells the two apart. Only seven
// rows use it: the forge with ERAZELAZA, the chapel, church, cathedral and monastery with 39, the
// theatre with 22 and the library with 29.
constexpr InventionTest atLeast(WORD n) { return {InventionTest::AtLeast, n, 0}; }
// The only invention helper that fills both bounds. Argument order matters: the first value goes
// into the first bound and the second into the second. The blacksmith row passes between(12, 20),
// which yields {Between, 12, 20}. Swapping the arguments would store {Between, 20, 12}.
constexpr InventionTest between(WORD above, WORD below) { return {InventionTest::Between, above, below}; }

// A region condition of kind None. Its bonuses array is value-initialised to zeros, the reserve
// member pointer is null and the code is zero. Rows with no regional requirement pass it, as do
// all the factories and most public buildings.
constexpr RegionCondition noCondition() { return {RegionCondition::None, {}, nullptr, 0}; }
// The shared builder for the two bonus-slot kinds. It copies the listed slot numbers into bonuses
// from index 0 in the given order. Because kKinds is constexpr, a list longer than the bonuses
// array is an out-of-range write during constant evaluation, and that stops compilation instead of
// overrunning. The jeweller's six slots are the longest list in the table, so the array holds at
// least six.
constexpr RegionCondition bonusCondition(RegionCondition::Kind kind, std::initializer_list<BYTE> slots) {
    // Every field except the kind is zero or null here. Any bonus entry not overwritten by the
    // loop stays 0, and no row in the table lists slot 0, so a trailing zero never equals a listed
    // slot.
    RegionCondition c{kind, {}, nullptr, 0};
    std::size_t k = 0;
    // k advances once per slot. For anyBonus({20, 17}) the result is bonuses[0] = 20 and
    // bonuses[1] = 17, and every later entry stays 0.
    for (BYTE s : slots) c.bonuses[k++] = s;
    return c;
}
// Kind AnyBonus with the given slots. Most farm, plantation and buying-station rows pass a single
// slot, for example {31} for the cattle farm. The hunter's hut passes two, the artist's house
// three and the blacksmith five (36 to 40).
constexpr RegionCondition anyBonus(std::initializer_list<BYTE> slots) {
    return bonusCondition(RegionCondition::AnyBonus, slots);
}
// Kind BonusSumAbove1 with the given slots. Only the jeweller row uses it, with the six slots 41,
// 42, 43, 44, 19 and 29.
constexpr RegionCondition twoOfBonuses(std::initializer_list<BYTE> slots) {
    return bonusCondition(RegionCondition::BonusSumAbove1, slots);
}
// Carries a pointer to one double member of DANEPOLA, the reserve the checker is meant to read.
// The bonuses stay empty and the code stays zero. Each of the fifteen mine and well rows passes
// its own ZAS member, so the same condition kind serves every deposit.
constexpr RegionCondition deposit(double DANEPOLA::*reserve) { return {RegionCondition::Deposit, {}, reserve, 0}; }
// Needs no data: the kind alone is the condition. Only the electric-car factory row uses it.
constexpr RegionCondition electrified() { return {RegionCondition::Electrified, {}, nullptr, 0}; }
// The number travels in the last field, which riversAbove, seaBelow and forestPerLodge all share.
// The kind alone decides how the checker reads that field. The hydro power plant row passes 4.
constexpr RegionCondition riversAbove(WORD code) { return {RegionCondition::RiversAbove, {}, nullptr, code}; }
// Stores the code in the same shared field under kind SeaBelow. The tidal and offshore-wind power
// plant rows both pass 3.
constexpr RegionCondition seaBelow(WORD code) { return {RegionCondition::SeaBelow, {}, nullptr, code}; }
// Stores the forest figure in the shared code field under kind ForestPerLodge. Only the forester's
// lodge row uses it, with 50.
constexpr RegionCondition forestPerLodge(WORD forest) { return {RegionCondition::ForestPerLodge, {}, nullptr, forest}; }
// A slot condition with no data. Only the shipyard row uses it.
constexpr RegionCondition shipyardSlot() { return {RegionCondition::ShipyardSlot, {}, nullptr, 0}; }
// A slot condition with no data. Only the port row uses it.
constexpr RegionCondition portSlot() { return {RegionCondition::PortSlot, {}, nullptr, 0}; }

// Pairs a pointer to one LUDNOSC population member of DANEPOLA with the count n. The seven job
// helpers differ only in which member they name, so a row's jobs can be applied to a region by
// following the member pointer.
constexpr JobEffect agriculture(WORD n) { return {&DANEPOLA::LUDNOSCROLNICTWO, n}; }
// Same pair as agriculture but naming LUDNOSCPRZEMYSL. It is the most common effect, and the
// largest count in the table is the shipyard's industry(300).
constexpr JobEffect industry(WORD n) { return {&DANEPOLA::LUDNOSCPRZEMYSL, n}; }
// Names LUDNOSCWOJSKO. The barracks, fort, castle, police-station, fire-station and
// forester's-lodge rows use it.
constexpr JobEffect army(WORD n) { return {&DANEPOLA::LUDNOSCWOJSKO, n}; }
// Names LUDNOSCBIUROKRACJA. The granary, library, bank, market, hospital, police-station, court,
// fire-station, forester's-lodge and port rows use it.
constexpr JobEffect administration(WORD n) { return {&DANEPOLA::LUDNOSCBIUROKRACJA, n}; }
// Names LUDNOSCKULTURA. The artist's house, theatre, stadium, amusement park, university, inn and
// museum rows use it.
constexpr JobEffect culture(WORD n) { return {&DANEPOLA::LUDNOSCKULTURA, n}; }
// Names LUDNOSCRELIGIA. The totem and the four religious building rows use it.
constexpr JobEffect religion(WORD n) { return {&DANEPOLA::LUDNOSCRELIGIA, n}; }
// Names LUDNOSCNAUKA. The school, university, hospital and court rows use it.
constexpr JobEffect science(WORD n) { return {&DANEPOLA::LUDNOSCNAUKA, n}; }
// Aggregate-initialises a three-entry array from the given effects in order. More than three
// arguments fails to compile. With fewer, the rest are value-initialised: a null member pointer
// and a zero count. For example, jobs(administration(1), agriculture(1)) gives [admin 1, agri 1,
// empty]. The forester's lodge is the only row that fills all three.
template <class... E>
constexpr std::array<JobEffect, 3> jobs(E... e) { return {e...}; }
// All three entries empty. The monument, aqueduct and generator rows use it.
constexpr std::array<JobEffect, 3> noJobs() { return {}; }

// Kind Standard with a zero parameter. All but seven rows use it.
constexpr DemolitionTest standard() { return {DemolitionTest::Standard, 0}; }
// Kind InventionsAbove with the given figure. The household-appliance factory passes 62, the
// chapel, church, cathedral and monastery pass 20, and the theatre passes 5.
constexpr DemolitionTest demolishOver(WORD inventions) { return {DemolitionTest::InventionsAbove, inventions}; }
// Kind WasteFits with a per-store figure. Only the radioactive-waste store row uses it, with 1000.
constexpr DemolitionTest demolishIfWasteFits(WORD perStore) { return {DemolitionTest::WasteFits, perStore}; }

// Aliases the enumerators so that the gold-test column reads as a bare word in each row. Only the
// generator and inn rows use MoreThan; every other row uses AtLeast.
constexpr GoldTest AtLeast = GoldTest::AtLeast;
constexpr GoldTest MoreThan = GoldTest::MoreThan;

// One row per counted kind, with fields in the order the header comment lists. The gold column is
// an amount paired with the test in the next column; the land column runs from 0 to 5. Rows with
// {} in both message columns (blacksmith, jeweller, household-appliance factory, school, religious
// buildings, theatre, monument, library, generator, inn and the mines) carry no message text. The
// table is constexpr, so every helper above runs at compile time.
constexpr BuildingKind kKinds[] = {
    {"SPI", &DANEPOLA::SPICHLERZE,        42,   AtLeast,  1, over(3),              noCondition(),                          jobs(administration(1), agriculture(1)),       standard(),                " Zbudowano nowy spichlerz !!!"_cp, "  1 Spichlerz zlikwidowano ..."_cp},  // granary
    {"KUN", &DANEPOLA::KUZNIE,            45,   AtLeast,  1, atLeast(ERAZELAZA),   noCondition(),                          jobs(industry(2)),                             standard(),                " Zbudowano nową kuźnię !!!"_cp, "  1 Kuźnię zlikwidowano ..."_cp},  // forge
    {"FEB", &DANEPOLA::FEBYDLA,           25,   AtLeast,  2, over(10),             anyBonus({31}),                         jobs(agriculture(15)),                         standard(),                " Zbudowano nową fermę bydła !!!"_cp, "  1 Fermę bydła zlikwidowano ..."_cp},  // cattle farm
    {"CHL", &DANEPOLA::CHLEWY,            26,   AtLeast,  1, over(10),             anyBonus({32}),                         jobs(agriculture(8)),                          standard(),                " Zbudowano nowy chlew !!!"_cp, "  1 Chlew zlikwidowano ..."_cp},  // pigsty
    {"FEK", &DANEPOLA::FEKOZ,             20,   AtLeast,  1, over(10),             anyBonus({27}),                         jobs(agriculture(5)),                          standard(),                " Zbudowano nową fermę kóz !!!"_cp, "  1 Fermę kóz zlikwidowano ..."_cp},  // goat farm
    {"FEO", &DANEPOLA::FEOWIEC,           40,   AtLeast,  1, over(10),             anyBonus({22}),                         jobs(agriculture(12)),                         standard(),                " Zbudowano nową fermę owiec !!!"_cp, "  1 Fermę owiec zlikwidowano ..."_cp},  // sheep farm
    {"FEL", &DANEPOLA::FELAM,             50,   AtLeast,  1, over(10),             anyBonus({24}),                         jobs(agriculture(4)),                          standard(),                " Zbudowano nową fermę lam !!!"_cp, "  1 Fermę lam zlikwidowano ..."_cp},  // llama farm
    {"FEW", &DANEPOLA::FEWIELBLADOW,      70,   AtLeast,  1, over(10),             anyBonus({25}),                         jobs(agriculture(4)),                          standard(),                " Zbudowano nową fermę wielbłądów !!!"_cp, "  1 Fermę wielbłądów zlikwidowano ..."_cp},  // camel farm
    {"FES", &DANEPOLA::FEOSLOW,           50,   AtLeast,  1, over(10),             anyBonus({26}),                         jobs(agriculture(4)),                          standard(),                " Zbudowano nową fermę osłów !!!"_cp, "  1 Fermę osłów zlikwidowano ..."_cp},  // donkey farm
    {"FET", &DANEPOLA::FESTRUSI,          50,   AtLeast,  1, over(10),             anyBonus({30}),                         jobs(agriculture(4)),                          standard(),                " Zbudowano nową fermę strusi !!!"_cp, "  1 Fermę strusi zlikwidowano ..."_cp},  // ostrich farm
    {"FER", &DANEPOLA::FERENIFEROW,       60,   AtLeast,  2, over(10),             anyBonus({23}),                         jobs(agriculture(5)),                          standard(),                " Zbudowano nową fermę reniferów !!!"_cp, "  1 Fermę reniferów zlikwidowano ..."_cp},  // reindeer farm
    {"RYB", &DANEPOLA::PRZYSTANRYBACKA,   50,   AtLeast,  1, over(ERAKAMIENIA),    anyBonus({21}),                         jobs(agriculture(4)),                          standard(),                " Zbudowano nową przystań rybacką !!!"_cp, "  1 Przystań zlikwidowano ..."_cp},  // fishing harbour
    {"SKG", &DANEPOLA::SKUPGRZYBOW,       30,   AtLeast,  1, over(3),              anyBonus({2}),                          jobs(agriculture(3)),                          standard(),                " Zbudowano nowy skup grzybów !!!"_cp, "  1 Skup grzybów zlikwidowano ..."_cp},  // mushroom buying station
    {"SKJ", &DANEPOLA::SKUPJAGOD,         20,   AtLeast,  1, over(3),              anyBonus({1}),                          jobs(agriculture(3)),                          standard(),                " Zbudowano nowy skup jagód !!!"_cp, "  1 Skup jagód zlikwidowano ..."_cp},  // berry buying station
    {"CHM", &DANEPOLA::MYSLIWI,           40,   AtLeast,  0, over(3),              anyBonus({20, 17}),                     jobs(agriculture(1)),                          standard(),                " Zbudowano nową chatę myśliwego !!!"_cp, "  1 chatę  zlikwidowano ..."_cp},  // hunter's hut
    {"CHT", &DANEPOLA::TRAPERZY,          35,   AtLeast,  0, over(3),              anyBonus({48}),                         jobs(industry(1)),                             standard(),                " Zbudowano nową chatę trapera !!!"_cp, "  1 chatę  zlikwidowano ..."_cp},  // trapper's hut
    {"DST", &DANEPOLA::STOLARZE,          50,   AtLeast,  0, over(ERAKAMIENIA),    anyBonus({16}),                         jobs(industry(1)),                             standard(),                " Zbudowano nowy dom stolarza !!!"_cp, "  1 dom stolarza zlikwidowano ..."_cp},  // carpenter's house
    {"SKK", &DANEPOLA::SKUPKADZIDEL,      50,   AtLeast,  0, over(3),              anyBonus({49}),                         jobs(industry(3)),                             standard(),                " Zbudowano skup kadzideł !!!"_cp, "  1 skup  zlikwidowano ..."_cp},  // incense buying station
    {"DOA", &DANEPOLA::DOMYARTYSTY,       50,   AtLeast,  0, over(ERAKAMIENIA),    anyBonus({29, 19, 44}),                 jobs(culture(1)),                              standard(),                " Zbudowano nowy dom artysty !!!"_cp, "  1 dom  zlikwidowano ..."_cp},  // artist's house
    {"SKB", &DANEPOLA::SKUPBARWNIKOW,     50,   AtLeast,  0, over(3),              anyBonus({10}),                         jobs(industry(3)),                             standard(),                " Zbudowano nowy skup barwnikow !!!"_cp, "  1 skup barwników  zlikwidowano ..."_cp},  // dye buying station
    {"SKP", &DANEPOLA::SKUPPRZYPRAW,      50,   AtLeast,  0, over(3),              anyBonus({14}),                         jobs(agriculture(3)),                          standard(),                " Zbudowano skup przypraw !!!"_cp, "  1 skup  zlikwidowano ..."_cp},  // spice buying station
    {"SKE", &DANEPOLA::SKUPJEDWABNIKOW,   60,   AtLeast,  0, over(3),              anyBonus({15}),                         jobs(industry(3)),                             standard(),                " Zbudowano nowy skup !!!"_cp, "  1 skup zlikwidowano ..."_cp},  // silkworm buying station
    {"PUN", &DANEPOLA::PKTWIDOKOWE,       120,  AtLeast,  0, over(ERAWEGLA),       anyBonus({47}),                         jobs(industry(1)),                             standard(),                " Zbudowano nowy punkt widokowy !!!"_cp, "  1 pkt  zlikwidowano ..."_cp},  // viewpoint
    {"STA", &DANEPOLA::STADLINY,          100,  AtLeast,  2, over(ERAKAMIENIA),    anyBonus({28}),                         jobs(agriculture(10)),                         standard(),                " Zbudowano nową stadlinę !!!"_cp, "  1 stadlinę  zlikwidowano ..."_cp},  // horse stud
    {"PLT", &DANEPOLA::PLATYTONIU,        60,   AtLeast,  2, over(11),             anyBonus({11}),                         jobs(agriculture(10)),                         standard(),                " Zbudowano nową plantację tytoniu !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // tobacco plantation
    {"PLO", &DANEPOLA::PLAOLIWEK,         45,   AtLeast,  2, over(11),             anyBonus({8}),                          jobs(agriculture(8)),                          standard(),                " Zbudowano nową plantację oliwek !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // olive plantation
    {"PLK", &DANEPOLA::PLAKAWY,           75,   AtLeast,  2, over(11),             anyBonus({3}),                          jobs(agriculture(12)),                         standard(),                " Zbudowano nową plantację kawy !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // coffee plantation
    {"PLA", &DANEPOLA::PLAKAKAO,          85,   AtLeast,  2, over(11),             anyBonus({4}),                          jobs(agriculture(10)),                         standard(),                " Zbudowano nową plantację kakao !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // cocoa plantation
    {"PLC", &DANEPOLA::PLACYTRUSOW,       60,   AtLeast,  2, over(11),             anyBonus({6}),                          jobs(agriculture(6)),                          standard(),                " Zbudowano nową plantację cytrusów !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // citrus plantation
    {"PLB", &DANEPOLA::PLABAWELNY,        55,   AtLeast,  2, over(11),             anyBonus({7}),                          jobs(agriculture(15)),                         standard(),                " Zbudowano nową plantację bawełny !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // cotton plantation
    {"PLN", &DANEPOLA::PLABANANOW,        70,   AtLeast,  2, over(11),             anyBonus({5}),                          jobs(agriculture(10)),                         standard(),                " Zbudowano nową plantację bananów !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // banana plantation
    {"PLH", &DANEPOLA::PLAHERBATY,        75,   AtLeast,  2, over(11),             anyBonus({13}),                         jobs(agriculture(12)),                         standard(),                " Zbudowano nową plantację herbaty !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // tea plantation
    {"PLR", &DANEPOLA::PLATRZCINY,        65,   AtLeast,  2, over(11),             anyBonus({12}),                         jobs(agriculture(10)),                         standard(),                " Zbudowano nową plantację trzciny !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // sugar-cane plantation
    {"PLU", &DANEPOLA::PLAKAUCZUKU,       90,   AtLeast,  2, over(11),             anyBonus({18}),                         jobs(industry(10)),                            standard(),                " Zbudowano nową plantację kauczuku !!!"_cp, "  1 plantację zlikwidowano ..."_cp},  // rubber plantation
    {"WIN", &DANEPOLA::WINNICE,           100,  AtLeast,  2, over(11),             anyBonus({9}),                          jobs(agriculture(5)),                          standard(),                " Zbudowano nową winnicę !!!"_cp, "  1 winnicę zlikwidowano ..."_cp},  // vineyard
    {"SAD", &DANEPOLA::SADY,              32,   AtLeast,  2, over(11),             noCondition(),                          jobs(agriculture(6)),                          standard(),                " Zbudowano nowy sad !!!"_cp, "  1 sad zlikwidowano ..."_cp},  // orchard
    {"FED", &DANEPOLA::FEDROBIU,          32,   AtLeast,  1, over(15),             noCondition(),                          jobs(agriculture(5)),                          standard(),                " Zbudowano nową fermę drobiu !!!"_cp, "  1 fermę zlikwidowano ..."_cp},  // poultry farm
    {"KOA", &DANEPOLA::KOWALE,            30,   AtLeast,  0, between(12, 20),      anyBonus({36, 37, 38, 39, 40}),         jobs(industry(1)),                             standard(),                {}, {}},  // blacksmith
    {"JUB", &DANEPOLA::JUBILERZY,         75,   AtLeast,  0, over(ERAWEGLA),       twoOfBonuses({41, 42, 43, 44, 19, 29}), jobs(industry(1)),                             standard(),                {}, {}},  // jeweller
    {"DRZ", &DANEPOLA::FABWDRZEWNEGO,     44,   AtLeast,  2, over(ERAZELAZA),      noCondition(),                          jobs(industry(10)),                            standard(),                " Zbudowano nową f.w.drzewnego !!!"_cp, "  1 f.w.d. zlikwidowano ..."_cp},  // charcoal works
    {"PAP", &DANEPOLA::FABPAPIERU,        50,   AtLeast,  1, over(ERAPAROWA),      noCondition(),                          jobs(industry(6)),                             standard(),                " Zbudowano nową f.papieru !!!"_cp, "  1 f.papieru zlikwidowano ..."_cp},  // paper mill
    {"WKN", &DANEPOLA::FABWLOKIENNICZE,   175,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(100)),                           standard(),                " Zbudowano nową f.włókienniczą !!!"_cp, "  1 f.w.  zlikwidowano ..."_cp},  // textile mill
    {"MEB", &DANEPOLA::FABMEB,            140,  AtLeast,  2, over(ERAWEGLA),       noCondition(),                          jobs(industry(30)),                            standard(),                " Zbudowano nową f.mebli !!!"_cp, "  1 f.mebli  zlikwidowano ..."_cp},  // furniture factory
    {"ODZ", &DANEPOLA::FABODZ,            100,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(80)),                            standard(),                " Zbudowano nową f.odzieży !!!"_cp, "  1 f.odzieży  zlikwidowano ..."_cp},  // clothing factory
    {"BRO", &DANEPOLA::BROWARY,           80,   AtLeast,  1, over(WIEKISREDNIE),   noCondition(),                          jobs(industry(15)),                            standard(),                " Zbudowano nowy browar !!!"_cp, "  1 browar  zlikwidowano ..."_cp},  // brewery
    {"GOL", &DANEPOLA::GOZELNIE,          100,  AtLeast,  1, over(WIEKISREDNIE),   noCondition(),                          jobs(industry(12)),                            standard(),                " Zbudowano nową gożelnie !!!"_cp, "  1 gożelnię  zlikwidowano ..."_cp},  // distillery
    {"RAF", &DANEPOLA::RAFINERIE,         205,  AtLeast,  2, over(ERAROPY),        noCondition(),                          jobs(industry(50)),                            standard(),                " Zbudowano nową rafinerię !!!"_cp, "  1 rafinerię zlikwidowano ..."_cp},  // oil refinery
    {"RAK", &DANEPOLA::ZAKRAK,            500,  AtLeast,  3, over(ERAELEKTRONIKI), noCondition(),                          jobs(industry(60)),                            standard(),                " Zbudowano nową f.rakiet !!!"_cp, "  1 f.rakiet zlikwidowano ..."_cp},  // rocket works
    {"AGD", &DANEPOLA::FABAGD,            130,  AtLeast,  1, over(ERAPAROWA),      noCondition(),                          jobs(industry(20)),                            demolishOver(62),          {}, {}},  // household-appliance factory
    {"SAM", &DANEPOLA::FABSAM,            200,  AtLeast,  2, over(ERAROPY),        noCondition(),                          jobs(industry(45)),                            standard(),                " Zbudowano nową f.samochodów !!!"_cp, "  1 f.samochodów zlikwidowano ..."_cp},  // car factory
    {"CHE", &DANEPOLA::FABCHEMICZNE,      230,  AtLeast,  2, over(ERAPRADU),       noCondition(),                          jobs(industry(35)),                            standard(),                " Zbudowano nową f.chemii !!!"_cp, "  1 f.chemii zlikwidowano ..."_cp},  // chemical works
    {"MAS", &DANEPOLA::FABMASZYN,         250,  AtLeast,  2, over(ERAPAROWA),      noCondition(),                          jobs(industry(45)),                            standard(),                " Zbudowano nową f.maszyn !!!"_cp, "  1 f.maszyn zlikwidowano ..."_cp},  // machine factory
    {"LOT", &DANEPOLA::LOTNISKA,          220,  AtLeast,  3, over(ERAROPY),        noCondition(),                          jobs(industry(25)),                            standard(),                " Zbudowano nowe lotnisko !!!"_cp, "  1 lotnisko zlikwidowano ..."_cp},  // airfield
    {"POL", &DANEPOLA::PORTYLOTNICZE,     330,  AtLeast,  5, over(ERAELEKTRONIKI), noCondition(),                          jobs(industry(100)),                           standard(),                " Zbudowano nowy port lotniczy !!!"_cp, "  1 port lotniczy  zlikwidowano ..."_cp},  // airport
    {"SLT", &DANEPOLA::ZAKLOT,            300,  AtLeast,  2, over(ERAROPY),        noCondition(),                          jobs(industry(80)),                            standard(),                " Zbudowano nową f.samolotów !!!"_cp, "  1 f.samolotów  zlikwidowano ..."_cp},  // aircraft factory
    {"AVI", &DANEPOLA::FABAV,             210,  AtLeast,  1, over(ERAELEKTRONIKI), noCondition(),                          jobs(industry(50)),                            standard(),                " Zbudowano nową f.AVI !!!"_cp, "  1 f.avi.  zlikwidowano ..."_cp},  // audio/video factory
    {"KMP", &DANEPOLA::FABKOMP,           320,  AtLeast,  1, over(ERAATOMU),       noCondition(),                          jobs(industry(50)),                            standard(),                " Zbudowano nową f.komputerów !!!"_cp, "  1 f.k.  zlikwidowano ..."_cp},  // computer factory
    {"PCS", &DANEPOLA::FABPROCESOROW,     330,  AtLeast,  1, over(ERAATOMU),       noCondition(),                          jobs(industry(100)),                           standard(),                " Zbudowano nową f.proc. !!!"_cp, "  1 f.pr.  zlikwidowano ..."_cp},  // processor factory
    {"FCT", &DANEPOLA::FABFARMACEUTYCZNE, 300,  AtLeast,  1, over(ERAPAROWA),      noCondition(),                          jobs(industry(30)),                            standard(),                " Zbudowano nową f.f. !!!"_cp, "  1 f.far.  zlikwidowano ..."_cp},  // pharmaceutical factory
    {"GUM", &DANEPOLA::FABGUM,            170,  AtLeast,  2, over(ERAROPY),        noCondition(),                          jobs(industry(60)),                            standard(),                " Zbudowano nową f.gumy !!!"_cp, "  1 f.gumy  zlikwidowano ..."_cp},  // rubber factory
    {"GAZ", &DANEPOLA::GAZOWNIE,          115,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(30)),                            standard(),                " Zbudowano nową gazownie !!!"_cp, "  1 gazownie  zlikwidowano ..."_cp},  // gasworks
    {"BRA", &DANEPOLA::BIORAFINERIE,      300,  AtLeast,  2, over(ERAATOMU),       noCondition(),                          jobs(industry(50)),                            standard(),                " Zbudowano nową bio-rafinerie !!!"_cp, "  1 bio rafinerie  zlikwidowano ..."_cp},  // bio-refinery
    {"TAB", &DANEPOLA::FABTABORU,         200,  AtLeast,  1, over(ERAPAROWA),      noCondition(),                          jobs(industry(60)),                            standard(),                " Zbudowano nową f.taboru kolejowego !!!"_cp, "  1 fab.tab.  zlikwidowano ..."_cp},  // rolling-stock factory
    {"FSE", &DANEPOLA::FABSAME,           250,  AtLeast,  1, over(93),             electrified(),                          jobs(industry(45)),                            standard(),                " Zbudowano nową f.s.el. !!!"_cp, "  1 f.s.e.  zlikwidowano ..."_cp},  // electric-car factory
    {"SZK", &DANEPOLA::SZKOLY,            40,   AtLeast,  0, over(ERAZELAZA),      noCondition(),                          jobs(science(10)),                             standard(),                {}, {}},  // school
    {"KAP", &DANEPOLA::KAPLICE,           60,   AtLeast,  0, atLeast(39),          noCondition(),                          jobs(religion(1)),                             demolishOver(20),          {}, {}},  // chapel
    {"KCI", &DANEPOLA::KOSCIOLY,          115,  AtLeast,  0, atLeast(39),          noCondition(),                          jobs(religion(5)),                             demolishOver(20),          {}, {}},  // church
    {"KAT", &DANEPOLA::KATEDRY,           200,  AtLeast,  1, atLeast(39),          noCondition(),                          jobs(religion(30)),                            demolishOver(20),          {}, {}},  // cathedral
    {"KLA", &DANEPOLA::KLASZTORY,         80,   AtLeast,  1, atLeast(39),          noCondition(),                          jobs(religion(100)),                           demolishOver(20),          {}, {}},  // monastery
    {"TEA", &DANEPOLA::TEATRY,            100,  AtLeast,  1, atLeast(22),          noCondition(),                          jobs(culture(12)),                             demolishOver(5),           {}, {}},  // theatre
    {"SDN", &DANEPOLA::STADIONY,          170,  AtLeast,  2, over(ERAZELAZA),      noCondition(),                          jobs(culture(50)),                             standard(),                " Zbudowano nowy stadion !!!"_cp, "  1 stadion  zlikwidowano ..."_cp},  // stadium
    {"NIK", &DANEPOLA::POMNIKI,           40,   AtLeast,  0, over(ERAZELAZA),      noCondition(),                          noJobs(),                                      standard(),                {}, {}},  // monument
    {"WES", &DANEPOLA::WMIASTECZKA,       140,  AtLeast,  2, over(ERAPAROWA),      noCondition(),                          jobs(industry(30), culture(15)),               standard(),                " Zbudowano nowe w.miasteczko !!!"_cp, "  1 w.miasteczko  zlikwidowano ..."_cp},  // amusement park
    {"BIB", &DANEPOLA::BIBLIOTEKI,        100,  AtLeast,  0, atLeast(29),          noCondition(),                          jobs(administration(2)),                       standard(),                {}, {}},  // library
    {"PAR", &DANEPOLA::PARKI,             40,   AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(1)),                             standard(),                " Zbudowano nowy park !!!"_cp, "  1 park  zlikwidowano ..."_cp},  // park
    {"UNI", &DANEPOLA::UNIWERSYTETY,      100,  AtLeast,  2, over(ERAZELAZA),      noCondition(),                          jobs(culture(5), science(40)),                 standard(),                " Zbudowano nowe uniwerek !!!"_cp, "  1 un.  zlikwidowano ..."_cp},  // university
    {"SZP", &DANEPOLA::SZPITALE,          120,  AtLeast,  1, over(WIEKISREDNIE),   noCondition(),                          jobs(science(11), administration(5)),          standard(),                " Zbudowano nowy szpital !!!"_cp, "  1 szpital  zlikwidowano ..."_cp},  // hospital
    {"KSZ", &DANEPOLA::KOSZARY,           75,   AtLeast,  1, over(ERAZELAZA),      noCondition(),                          jobs(army(40)),                                standard(),                " Zbudowano nowe koszary  !!!"_cp, "  1 koszary  zlikwidowano ..."_cp},  // barracks
    {"FOR", &DANEPOLA::FORTY,             55,   AtLeast,  1, over(ERAKAMIENIA),    noCondition(),                          jobs(army(25)),                                standard(),                " Zbudowano nowy fort  !!!"_cp, "  1 fort  zlikwidowano ..."_cp},  // fort
    {"AKW", &DANEPOLA::AKWEDUKTY,         60,   AtLeast,  1, over(ERAZELAZA),      noCondition(),                          noJobs(),                                      standard(),                " Zbudowano nowy akwedukt !!!"_cp, "  1 akwedukt zlikwidowano ..."_cp},  // aqueduct
    {"REC", &DANEPOLA::RECYKLING,         220,  AtLeast,  1, over(ERAROPY),        noCondition(),                          jobs(industry(10)),                            standard(),                " Zbudowano nową z.recyklingu !!!"_cp, "  1 z.recyklingu zlikwidowano ..."_cp},  // recycling plant
    {"WYS", &DANEPOLA::WYSYPISKA,         30,   AtLeast,  3, over(10),             noCondition(),                          jobs(industry(5)),                             standard(),                " Zbudowano nowe wysypisko śmieci !!!"_cp, "  1 wysypisko zlikwidowano ..."_cp},  // landfill
    {"NWY", &DANEPOLA::NWYSYPISKA,        300,  AtLeast,  4, over(ERAATOMU),       noCondition(),                          jobs(industry(15)),                            standard(),                " Zbudowano nowe n.wysypisko śmieci !!!"_cp, "  1 n.wysypisko zlikwidowano ..."_cp},  // modern landfill
    {"OCZ", &DANEPOLA::OCZYSZCZALNIE,     200,  AtLeast,  1, over(ERAROPY),        noCondition(),                          jobs(industry(10)),                            standard(),                " Zbudowano nową oczyszczalnie !!!"_cp, "  1 oczyszczalnie  zlikwidowano ..."_cp},  // sewage works
    {"MAG", &DANEPOLA::MAGPALIWA,         200,  AtLeast,  2, over(ERAWEGLA),       noCondition(),                          jobs(industry(12)),                            standard(),                " Zbudowano nowy magazyn !!!"_cp, "  1 magazyn  zlikwidowano ..."_cp},  // fuel store
    {"MAO", &DANEPOLA::MAGODPADOW,        400,  AtLeast,  3, over(ERAATOMU),       noCondition(),                          jobs(industry(20)),                            demolishIfWasteFits(1000), " Zbudowano m.o. !!!"_cp, "  1 m.o.  zlikwidowano ..."_cp},  // radioactive-waste store
    {"ELW", &DANEPOLA::ELWEG,             125,  AtLeast,  1, over(ERAPRADU),       noCondition(),                          jobs(industry(15)),                            standard(),                " Zbudowano nową el.węglową !!!"_cp, "  1 el.węglową  zlikwidowano ..."_cp},  // coal power plant
    {"ELO", &DANEPOLA::ELWOD,             150,  AtLeast,  1, over(98),             riversAbove(4),                         jobs(industry(15)),                            standard(),                " Zbudowano nową el.wodną !!!"_cp, "  1 el.wodną  zlikwidowano ..."_cp},  // hydro power plant
    {"ELG", &DANEPOLA::ELGAZ,             175,  AtLeast,  1, over(ERAROPY),        noCondition(),                          jobs(industry(10)),                            standard(),                " Zbudowano nową el.gazową !!!"_cp, "  1 el.gazową  zlikwidowano ..."_cp},  // gas power plant
    {"ELP", &DANEPOLA::ELPALIW,           185,  AtLeast,  1, over(ERAROPY),        noCondition(),                          jobs(industry(10)),                            standard(),                " Zbudowano nową el.paliwową !!!"_cp, "  1 el.paliwową  zlikwidowano ..."_cp},  // fuel-oil power plant
    {"ELA", &DANEPOLA::ELATO,             330,  AtLeast,  2, over(ERAATOMU),       noCondition(),                          jobs(industry(25)),                            standard(),                " Zbudowano nową el.atomową !!!"_cp, "  1 el.atomową  zlikwidowano ..."_cp},  // nuclear power plant
    {"ELI", &DANEPOLA::ELWIA,             100,  AtLeast,  1, over(ERAROPY),        noCondition(),                          jobs(industry(1)),                             standard(),                " Zbudowano nową el.wiatrową !!!"_cp, "  1 el.wiatrową  zlikwidowano ..."_cp},  // wind power plant
    {"ELS", &DANEPOLA::ELSLO,             250,  AtLeast,  2, over(128),            noCondition(),                          jobs(industry(5)),                             standard(),                " Zbudowano nową el.słoneczną !!!"_cp, "  1 el.słoneczną  zlikwidowano ..."_cp},  // solar power plant
    {"ELY", &DANEPOLA::ELPLYWOWE,         285,  AtLeast,  1, over(ERAELEKTRONIKI), seaBelow(3),                            jobs(industry(5)),                             standard(),                " Zbudowano nową el.pływów !!!"_cp, "  1 el.pływów  zlikwidowano ..."_cp},  // tidal power plant
    {"ELM", &DANEPOLA::ELWIATROWEMORSKIE, 300,  AtLeast,  1, over(ERAATOMU),       seaBelow(3),                            jobs(industry(5)),                             standard(),                " Zbudowano nową el.w.m. !!!"_cp, "  1 el.w.m.  zlikwidowano ..."_cp},  // offshore wind power plant
    {"NEL", &DANEPOLA::ELATO2,            620,  AtLeast,  2, over(ERANATOMU),      noCondition(),                          jobs(industry(25)),                            standard(),                " Zbudowano nową el.atomową 2 generacji !!!"_cp, "  1 el.at.2  zlikwidowano ..."_cp},  // second-generation nuclear power plant
    {"ELJ", &DANEPOLA::ELJADROWE,         1000, AtLeast,  4, over(ERASJ),          noCondition(),                          jobs(industry(45)),                            standard(),                " Zbudowano nową el.jądrową !!!"_cp, "  1 el.jądrową  zlikwidowano ..."_cp},  // fusion power plant
    {"GEN", &DANEPOLA::GENERATORY,        35,   MoreThan, 0, over(ERAROPY),        noCondition(),                          noJobs(),                                      standard(),                {}, {}},  // generator
    {"BAN", &DANEPOLA::BANKI,             110,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(1), administration(3)),          standard(),                " Zbudowano nowy bank !!!"_cp, "  1 bank  zlikwidowano ..."_cp},  // bank
    {"KAR", &DANEPOLA::KARCZMY,           40,   MoreThan, 0, over(WIEKISREDNIE),   noCondition(),                          jobs(culture(3), industry(2)),                 standard(),                {}, {}},  // inn
    {"RYN", &DANEPOLA::RYNKI,             50,   AtLeast,  1, over(ERAKAMIENIA),    noCondition(),                          jobs(industry(1), administration(1)),          standard(),                " Zbudowano nowy rynek !!!"_cp, "  1 rynek  zlikwidowano ..."_cp},  // market
    {"ZAM", &DANEPOLA::ZAMKI,             200,  AtLeast,  2, over(WIEKISREDNIE),   noCondition(),                          jobs(army(100)),                               standard(),                " Zbudowano nowy zamek !!!"_cp, "  1 zamek  zlikwidowano ..."_cp},  // castle
    {"HOT", &DANEPOLA::HOTELE,            100,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(5)),                             standard(),                " Zbudowano nowy hotel !!!"_cp, "  1 hotel  zlikwidowano ..."_cp},  // hotel
    {"MUZ", &DANEPOLA::MUZEA,             65,   AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(5), culture(5)),                 standard(),                " Zbudowano nowe muzeum !!!"_cp, "  1 muzeum  zlikwidowano ..."_cp},  // museum
    {"KMS", &DANEPOLA::KOMISARIATY,       100,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(administration(5), army(25)),             standard(),                " Zbudowano nowy komisariat !!!"_cp, "  1 komisariat  zlikwidowano ..."_cp},  // police station
    {"GMS", &DANEPOLA::GSADU,             150,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(administration(25), science(5)),          standard(),                " Zbudowano nowy sąd !!!"_cp, "  1 sąd  zlikwidowano ..."_cp},  // court house
    {"REM", &DANEPOLA::REMIZY,            80,   AtLeast,  1, over(WIEKISREDNIE),   noCondition(),                          jobs(administration(2), army(20)),             standard(),                " Zbudowano nową remizę !!!"_cp, "  1 remizę  zlikwidowano ..."_cp},  // fire station
    {"LCZ", &DANEPOLA::LESNICZOWKI,       60,   AtLeast,  1, over(13),             forestPerLodge(50),                     jobs(administration(1), army(1), industry(3)), standard(),                " Zbudowano nową leśniczówkę !!!"_cp, "  1 lesniczowke  zlikwidowano ..."_cp},  // forester's lodge
    {"HUT", &DANEPOLA::HUTY,              115,  AtLeast,  1, over(ERAWEGLA),       noCondition(),                          jobs(industry(30)),                            standard(),                " Zbudowano nową hutę !!!"_cp, "  1 Hutę zlikwidowano ..."_cp},  // steelworks
    {"FAR", &DANEPOLA::FARMY,             30,   AtLeast,  2, over(15),             noCondition(),                          jobs(agriculture(10)),                         standard(),                " Zbudowano nową farmę !!!"_cp, "  1 Farma zlikwidowana..."_cp},  // farm
    {"TOT", &DANEPOLA::TOTEMY,            5,    AtLeast,  0, anyInventions(),      noCondition(),                          jobs(religion(1)),                             standard(),                " Zbudowano nowy Totem !!!"_cp, "  1 Totem zlikwidowany..."_cp},  // totem
    {"TAR", &DANEPOLA::TARTAKI,           50,   AtLeast,  1, over(ERAKAMIENIA),    noCondition(),                          jobs(industry(20)),                            standard(),                " Zbudowano nowy tartak !!!"_cp, "  1 tartak zlikwidowany..."_cp},  // sawmill
    {"GOS", &DANEPOLA::GOSPODARSTWA,      20,   AtLeast,  1, over(10),             noCondition(),                          jobs(agriculture(5)),                          standard(),                " Zbudowano nowe gospodarstwo !!!"_cp, "  1 gospodarstwo zlikwidowano..."_cp},  // farmstead
    {"STO", &DANEPOLA::STOCZNIE,          150,  AtLeast,  2, over(ERAKAMIENIA),    shipyardSlot(),                         jobs(industry(300)),                           standard(),                " Zbudowano nową stocznie !!!"_cp, "  1 Stocznia zlikwidowana..."_cp},  // shipyard
    {"POR", &DANEPOLA::PORTY,             110,  AtLeast,  2, over(ERAKAMIENIA),    portSlot(),                             jobs(industry(100), administration(20)),       standard(),                " Zbudowano nowy port !!!"_cp, "  1 Port zlikwidowany..."_cp},  // port
    {"KOW", &DANEPOLA::KOPWEGLA,          75,   AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASWEGLA),           jobs(industry(50)),                            standard(),                {}, {}},  // coal mine
    {"KOP", &DANEPOLA::KOPZELAZA,         85,   AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASZELAZA),          jobs(industry(50)),                            standard(),                {}, {}},  // iron mine
    {"KOM", &DANEPOLA::KOPMIEDZI,         90,   AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASMIEDZI),          jobs(industry(50)),                            standard(),                {}, {}},  // copper mine
    {"KOO", &DANEPOLA::KOPOLOWIU,         55,   AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASOLOWIU),          jobs(industry(50)),                            standard(),                {}, {}},  // lead mine
    {"KOC", &DANEPOLA::KOPCYNY,           45,   AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASCYNY),            jobs(industry(50)),                            standard(),                {}, {}},  // tin mine
    {"KOL", &DANEPOLA::KOPPLATYNY,        130,  AtLeast,  1, over(12),             deposit(&DANEPOLA::ZASPLATYNY),         jobs(industry(50)),                            standard(),                {}, {}},  // platinum mine
    {"KOZ", &DANEPOLA::KOPZLOTA,          120,  AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASZLOTA),           jobs(industry(50)),                            standard(),                {}, {}},  // gold mine
    {"KOD", &DANEPOLA::KOPKAMIENI,        100,  AtLeast,  1, over(12),             deposit(&DANEPOLA::ZASKAMIENIE),        jobs(industry(50)),                            standard(),                {}, {}},  // precious-stone (diamond) mine
    {"KOY", &DANEPOLA::KOPCYNKU,          65,   AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASCYNKU),           jobs(industry(50)),                            standard(),                {}, {}},  // zinc mine
    {"KOS", &DANEPOLA::KOPSREBRA,         75,   AtLeast,  1, anyInventions(),      deposit(&DANEPOLA::ZASSREBRA),          jobs(industry(50)),                            standard(),                {}, {}},  // silver mine
    {"MZZ", &DANEPOLA::KOPMZZ,            120,  AtLeast,  1, over(12),             deposit(&DANEPOLA::ZASMZZ),             jobs(industry(50)),                            standard(),                {}, {}},  // rare-earth mine
    {"KOG", &DANEPOLA::KOPGAZU,           150,  AtLeast,  1, over(12),             deposit(&DANEPOLA::ZASGAZU),            jobs(industry(50)),                            standard(),                {}, {}},  // gas well
    {"KOR", &DANEPOLA::KOPROPY,           175,  AtLeast,  1, over(12),             deposit(&DANEPOLA::ZASROPY),            jobs(industry(50)),                            standard(),                {}, {}},  // oil well
    {"KOU", &DANEPOLA::KOPURANU,          160,  AtLeast,  1, over(12),             deposit(&DANEPOLA::ZASURANU),           jobs(industry(50)),                            standard(),                {}, {}},  // uranium mine
};
// Ties the table to kBuildingKindCount. The span returned by buildingKinds has that fixed extent,
// so adding or removing a row without updating the constant stops the build rather than producing
// a span of the wrong length.
static_assert(std::size(kKinds) == kBuildingKindCount, "one row per counted kind");

// Every key is three capitals, given once.
constexpr bool keysAreSound() {
    for (std::size_t a = 0; a < std::size(kKinds); ++a) {
        // Length is tested first, so the character loop below only ever sees keys of length three.
        if (kKinds[a].key.size() != 3) return false;
        // Only A to Z passes; for example, a key such as "Ko1" would return false here.
        for (char c : kKinds[a].key)
            if (!((c >= 'A' && c <= 'Z'))) return false;
        // Comparing each row only with the rows after it tests every pair once: for n rows that is
        // n·(n−1)/2 comparisons, which costs compile time only.
        for (std::size_t b = a + 1; b < std::size(kKinds); ++b)
            if (kKinds[a].key == kKinds[b].key) return false;
    }
    // Reached only when every row has passed both checks.
    return true;
}
// Because this runs at compile time, a malformed or repeated key stops the build. As a result,
// findBuildingKind can rely on at most one match for any key.
static_assert(keysAreSound());

}  // namespace

// Returns a fixed-extent view over the static table, in table order and without copying the rows.
// The table has static storage, so the view stays valid for the life of the program.
std::span<const BuildingKind, kBuildingKindCount> buildingKinds() { return std::span<const BuildingKind, kBuildingKindCount>(kKinds); }

// A linear search that compares the whole string_view, so both case and length must match exactly.
// Since every key is three capitals, "spi", "SPI " and an empty key all return nullptr, and any
// caller holding a typed line must upper-case it and trim it to three characters first.
const BuildingKind* findBuildingKind(std::string_view key) {
    // A typed command is looked up once per line; the computer's codes are matched once for all.
    const auto it = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const BuildingKind& k) { return k.key == key; });
    // Keys are unique, so the first match is the only one. The pointer refers into the static
    // table and is null when nothing matches, so every caller has to test it before use.
    return it == std::end(kKinds) ? nullptr : &*it;
}
