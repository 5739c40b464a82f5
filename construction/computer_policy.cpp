// The computer player's choice for one pass of the construction panel: one draw picks a slot
// of a fixed table, then a fixed run of corrections fits the pick to the region and the nation,
// throttles what the region already has plenty of, or turns it into the stop code.
#include "construction/computer_policy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "console/console.h"
#include "inventions/invention_record.h"
#include "shell/game_state.h"

namespace {

// Slots 0 to 142 of the pick; 143 to 147 are the granary in the capital, elsewhere recycling.
constexpr std::array<std::string_view, 143> kSlotCodes = {
    "kon", "osa", "wyp", "tot", "spi", "pos", "tar", "gos", "kow", "kop",  //   0
    "kom", "koo", "koc", "kol", "koz", "kod", "koy", "kos", "mzz", "kog",  //  10
    "kor", "feb", "chl", "fek", "feo", "fel", "few", "fes", "sta", "far",  //  20
    "fed", "sad", "szk", "plt", "plo", "plk", "dro", "koa", "kun", "raf",  //  30
    "akw", "drz", "pap", "rec", "rak", "wys", "nwy", "klj", "ele", "kan",  //  40
    "aut", "met", "koi", "mag", "mao", "ksz", "for", "por", "sto", "uni",  //  50
    "hut", "szp", "elw", "elo", "ela", "elg", "elp", "eli", "els", "ely",  //  60
    "elm", "nel", "elj", "gen", "fet", "fer", "ryb", "skg", "skj", "chm",  //  70
    "cht", "dst", "skk", "doa", "skb", "pla", "plc", "plb", "pln", "plh",  //  80
    "plr", "plu", "win", "skp", "ske", "pun", "kap", "kci", "kat", "kla",  //  90
    "sam", "che", "mas", "agd", "lot", "pol", "slt", "wkn", "avi", "kmp",  // 100
    "pcs", "fct", "sdn", "gum", "gaz", "meb", "odz", "bra", "bro", "gol",  // 110
    "nik", "wes", "bib", "par", "ocz", "tab", "jub", "fse", "ban", "kar",  // 120
    "ryn", "zam", "hot", "gie", "muz", "kms", "gms", "rem", "lcz", "rec",  // 130
    "kon", "kon", "kon",                                                   // 140
};
constexpr std::uint32_t kSlots = 148;
constexpr BYTE kFirstPowerSlot = 62, kLastPowerSlot = 73;
// The codes only the corrections give.
constexpr std::string_view kCorrectionCodes[] = {"kou", "tar-", "elw-"};

// A code as the number of its first place in the slot table, or past the table for the
// corrections' own codes: the corrections compare the pick with a code dozens of times a pass.
// A code written in the rules that is not one of these fails to compile.
class Code {
public:
    consteval Code(const char* text) : id_(checkedId(text)) {}
    static constexpr std::size_t kCount = kSlotCodes.size() + std::size(kCorrectionCodes);
    static constexpr Code ofId(std::size_t id) { return Code(static_cast<BYTE>(id)); }
    constexpr std::size_t id() const { return id_; }
    constexpr std::string_view text() const {
        return id_ < kSlotCodes.size() ? kSlotCodes[id_] : kCorrectionCodes[id_ - kSlotCodes.size()];
    }
    friend constexpr bool operator==(Code, Code) = default;

    static constexpr std::size_t idOf(std::string_view text) {
        for (std::size_t k = 0; k < kSlotCodes.size(); ++k)
            if (kSlotCodes[k] == text) return k;
        for (std::size_t k = 0; k < std::size(kCorrectionCodes); ++k)
            if (kCorrectionCodes[k] == text) return kSlotCodes.size() + k;
        return kCount;
    }

private:
    constexpr explicit Code(BYTE id) : id_(id) {}
    static consteval BYTE checkedId(const char* text) {
        const std::size_t id = idOf(std::string_view(text));
        if (id >= kCount) throw "not a code of the computer's policy";
        return static_cast<BYTE>(id);
    }
    BYTE id_;
};
static_assert(Code::kCount <= 255);

// The code of each slot of the pick, as its number.
constexpr auto kSlotPicks = [] {
    std::array<BYTE, kSlotCodes.size()> picks{};
    for (std::size_t k = 0; k < picks.size(); ++k) picks[k] = static_cast<BYTE>(Code::idOf(kSlotCodes[k]));
    return picks;
}();

// Every code but KON goes to the construction chain: none is one of the panel's own commands.
static_assert([] {
    for (std::string_view own : {"nex", "hel", "ren", "rep", "pok"})
        if (Code::idOf(own) != Code::kCount) return false;
    return true;
}());

// Rule 12: the mines that replace a power plant before 85 main inventions, in order of preference.
struct MineBonus {
    BYTE bonus;
    Code code;
};
constexpr MineBonus kMinesBeforePower[] = {
    {35, "kow"}, {33, "kor"}, {37, "kom"}, {45, "mzz"}, {34, "kog"},
    {36, "kop"}, {40, "koc"}, {39, "koy"}, {46, "kou"},
};

// Rule 26: past `limit` buildings of its counter, a code becomes "kon" when draw(draws) > konAbove.
struct Throttle {
    Code code;
    WORD DANEPOLA::*counter;
    WORD limit;
    BYTE draws;
    BYTE drawsWithRubber;  // 0: the same as draws
    BYTE konAbove;
    bool outsideCapitalOnly;
};
constexpr Throttle kThrottles[] = {
    {"tar", &DANEPOLA::TARTAKI,           18, 14, 0, 2, false},
    // The two car factories are throttled by each other's counters.
    {"fse", &DANEPOLA::FABSAM,            19, 12, 0, 2, false},
    {"sam", &DANEPOLA::FABSAME,           20, 10, 0, 2, false},
    {"che", &DANEPOLA::FABCHEMICZNE,      15, 12, 0, 2, false},
    {"rak", &DANEPOLA::ZAKRAK,            15, 10, 0, 2, false},
    {"gum", &DANEPOLA::FABGUM,            25, 12, 5, 2, false},
    {"slt", &DANEPOLA::ZAKLOT,            10, 10, 0, 2, false},
    {"tab", &DANEPOLA::FABTABORU,         20, 10, 0, 2, false},
    {"wkn", &DANEPOLA::FABWLOKIENNICZE,   30, 12, 0, 3, false},
    {"odz", &DANEPOLA::FABODZ,            35, 10, 0, 2, false},
    {"agd", &DANEPOLA::FABAGD,            40, 10, 0, 2, false},
    {"avi", &DANEPOLA::FABAV,             20, 10, 0, 2, false},
    {"kmp", &DANEPOLA::FABKOMP,           25, 10, 0, 2, false},
    {"pcs", &DANEPOLA::FABPROCESOROW,     20, 10, 0, 2, false},
    {"mas", &DANEPOLA::FABMASZYN,         35, 10, 0, 2, false},
    {"fct", &DANEPOLA::FABFARMACEUTYCZNE, 20, 10, 0, 2, false},
    {"kow", &DANEPOLA::KOPWEGLA,          50,  9, 0, 1, false},
    {"kop", &DANEPOLA::KOPZELAZA,         40,  9, 0, 1, false},
    {"kom", &DANEPOLA::KOPMIEDZI,         40,  9, 0, 1, false},
    {"koz", &DANEPOLA::KOPZLOTA,          40,  9, 0, 3, false},
    {"kos", &DANEPOLA::KOPSREBRA,         45,  9, 0, 4, false},
    {"koc", &DANEPOLA::KOPCYNY,           42,  9, 0, 2, false},
    {"koy", &DANEPOLA::KOPCYNKU,          40,  9, 0, 1, false},
    {"kod", &DANEPOLA::KOPKAMIENI,        51,  9, 0, 3, false},
    {"kol", &DANEPOLA::KOPPLATYNY,        40,  9, 0, 1, false},
    {"kou", &DANEPOLA::KOPURANU,          50,  9, 0, 1, false},
    {"kor", &DANEPOLA::KOPROPY,           45,  9, 0, 1, false},
    {"kog", &DANEPOLA::KOPGAZU,           46,  9, 0, 1, false},
    {"hut", &DANEPOLA::HUTY,              15,  9, 0, 1, false},
    {"meb", &DANEPOLA::FABMEB,            33,  9, 0, 1, false},
    {"pap", &DANEPOLA::FABPAPIERU,        20,  9, 0, 1, false},
    {"raf", &DANEPOLA::RAFINERIE,         43,  9, 0, 1, false},
    {"drz", &DANEPOLA::FABWDRZEWNEGO,     12,  9, 0, 1, false},
    {"mag", &DANEPOLA::MAGPALIWA,          6,  9, 0, 1, true},
    {"mao", &DANEPOLA::MAGODPADOW,         6, 19, 0, 1, true},
};
static_assert(std::size(kThrottles) == 35);

// The throttle row of each code, -1 for none; every code is throttled by one row at most.
constexpr auto kThrottleOfCode = [] {
    std::array<signed char, Code::kCount> rows{};
    for (signed char& row : rows) row = -1;
    for (std::size_t k = 0; k < std::size(kThrottles); ++k) {
        signed char& row = rows[kThrottles[k].code.id()];
        if (row >= 0) throw "a code throttled twice";
        row = static_cast<signed char>(k);
    }
    return rows;
}();

BYTE draw(std::uint32_t n) { return static_cast<BYTE>(randomBelow(n)); }

// Each code's command, upper-cased and matched to the chain's case on first use, as the chain
// matches a typed command.
const ComputerCommand& commandOf(Code code) {
    struct Text {
        std::array<char, 4> letters;
        std::size_t size;
    };
    static constexpr auto kUpperCase = [] {
        std::array<Text, Code::kCount> texts{};
        for (std::size_t id = 0; id < texts.size(); ++id) {
            const std::string_view lower = Code::ofId(id).text();
            if (lower.size() > 4) throw "a code longer than a command";
            texts[id].size = lower.size();
            for (std::size_t k = 0; k < lower.size(); ++k)
                texts[id].letters[k] = lower[k] >= 'a' && lower[k] <= 'z' ? static_cast<char>(lower[k] - 'a' + 'A') : lower[k];
        }
        return texts;
    }();
    static const auto kCommands = [] {
        std::array<ComputerCommand, Code::kCount> commands{};
        for (std::size_t id = 0; id < commands.size(); ++id) {
            const std::string_view text(kUpperCase[id].letters.data(), kUpperCase[id].size);
            commands[id] = {text, matchConstructionCommand(text), Code::ofId(id) == "kon"};
        }
        return commands;
    }();
    return kCommands[code.id()];
}

}  // namespace

const ComputerCommand& computerBuildCommand(WORD NRM) {
    const DANEPOLA& r = MAPA[NRM];
    const DANEGRACZA& p = GRACZ[I];
    const WORD W = p.WYNALAZEKGLOWNY;
    const bool capital = p.STOLICA == NRM;
    const auto has = [&](int bonus) { return r.BONUSY[bonus] > 0; };

    // Step A: the pick.
    BYTE CX = r.OSADA == 0 ? 1 : draw(kSlots);
    const BYTE slot = CX;
    Code CB = slot < kSlotPicks.size() ? Code::ofId(kSlotPicks[slot]) : capital ? Code("spi") : Code("rec");

    // Step B: the corrections, in order.
    if (CB == "spi" && !capital) {  // 1
        CX = draw(21);
        CB = CX == 2 ? Code("spi") : CX == 3 ? Code("far") : CX == 4 ? Code("gos") : CX == 5 ? Code("wys") : Code("kon");
    }
    if (CB == "tar" && r.TARTAKI > 19) {  // 2
        CX = draw(17);
        if (CX > 1) CB = "kon";
    }
    if (CB == "kon" && p.ZLOTO > 250 && has(44)) {  // 3
        CX = draw(13);
        if (CX < 8) CB = "kod";
        else if (CX <= 10 && has(45)) CB = "mzz";
    }
    if (CB == "fer" && !has(23) && W > 10) {  // 4
        CB = has(38)                  ? Code("koo")
             : has(35)                ? Code("kow")
             : has(41)                ? Code("koz")
             : r.TERENLESNY > 260     ? Code("tar")
                                      : Code("far");
    }
    if (CB == "nwy" && W <= ERAATOMU) CB = "wys";                                       // 5
    if (CB == "wys" && W > ERAATOMU && r.OBSZARBUDOWY > 3) CB = "nwy";                  // 6
    if (CB == "gie" && r.GIELDA > 0) CB = W > ERAATOMU ? Code("nwy") : Code("wys");     // 7
    if (p.ZLOTO < 25) CB = "kon";                                                       // 8
    if (CB == "osa" && r.OSADA > 0) CB = "kon";                                         // 9
    if (r.OBSZARBUDOWY < 5 && r.OSADA > 0 && r.TERENLESNY > 20 && CB != "kon")          // 10
        CB = "wyp";
    if (r.OBSZARBUDOWY < 5 && r.TERENLESNY <= 20) CB = "kon";                           // 11
    const bool powerSlot = slot >= kFirstPowerSlot && slot <= kLastPowerSlot;
    if (powerSlot && W < 85) {  // 12
        for (const MineBonus& m : kMinesBeforePower)
            if (has(m.bonus)) {
                CB = m.code;
                break;
            }
    }
    if (powerSlot && W >= 85) {  // 13
        if (static_cast<long double>(r.CVB) > 99.5L) {
            CX = draw(10);
            if (CX > 5) CB = "kon";
        }
        if (static_cast<long double>(r.CVB) > 99.9L && CB == "elw") CB = "elw-";
    }
    if (CB == "tar" && r.TERENLESNY < 10) CB = r.OBSZARBUDOWY > 6 ? Code("pos") : Code("tar-");  // 14
    if (CB == "tar" && r.TARTAKI > 0 && r.TERENLESNY < 25) CB = "tar-";                        // 15
    if (CB == "pos" && r.OBSZARBUDOWY < 90) CB = "fed";                                       // 16
    if (CB == "pos" && r.WARUNKIGLEBOWE <= 100) CB = "hut";                                   // 17
    if (CB == "sto" && r.MORZE.KOD > 2) CB = "gos";                                           // 18
    if (CB == "por" && r.MORZE.KOD > 2) CB = "far";                                           // 19
    if (CB == "dro" && r.DROGI > 0) CB = has(42) ? Code("kos") : Code("ksz");                 // 20
    if (CB == "ele" && r.ELEKTRYFIKACJA > 0) CB = "feo";                                      // 21
    if (CB == "feo" && !has(22)) {                                                            // 22
        if (has(44)) CB = "kod";
        else if (has(41)) CB = "koz";
        else if (has(43)) CB = "kol";
    }
    if (CB == "kol" && r.KOLEJ > 0) CB = has(36) ? Code("kop") : Code("fek");                 // 23
    if (CB == "fek" && !has(27)) CB = r.TERENLESNY > 300 ? Code("tar") : Code("gos");         // 24
    if (CB == "sta" && !has(28)) CB = "gos";                                                  // 25
    if (const int row = kThrottleOfCode[CB.id()]; row >= 0) {                                // 26
        const Throttle& t = kThrottles[row];
        if (r.*t.counter > t.limit && !(t.outsideCapitalOnly && capital)) {
            CX = draw(t.drawsWithRubber != 0 && has(18) ? t.drawsWithRubber : t.draws);
            if (CX > t.konAbove) CB = "kon";
        }
    }

    // Step C.
    return commandOf(CB);
}
