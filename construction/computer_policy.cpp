// The computer player's choice for one pass of the construction panel: one draw picks a slot
// of a fixed table, then a fixed run of corrections fits the pick to the region and the nation,
// throttles what the region already has plenty of, or turns it into the stop code.
#include "construction/computer_policy.h"

#include <array>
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

// Rule 12: the mines that replace a power plant before 85 main inventions, in order of preference.
struct MineBonus {
    BYTE bonus;
    std::string_view code;
};
constexpr MineBonus kMinesBeforePower[] = {
    {35, "kow"}, {33, "kor"}, {37, "kom"}, {45, "mzz"}, {34, "kog"},
    {36, "kop"}, {40, "koc"}, {39, "koy"}, {46, "kou"},
};

// Rule 26: past `limit` buildings of its counter, a code becomes "kon" when draw(draws) > konAbove.
struct Throttle {
    std::string_view code;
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

// A code of at most four letters as one number, for the throttle lookup.
constexpr std::uint32_t packed(std::string_view code) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < code.size() && k < 4; ++k) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(code[k])) << (8 * k);
    return code.size() > 4 ? 0xFFFFFFFFu : v;
}
constexpr auto kThrottleCodes = [] {
    std::array<std::uint32_t, std::size(kThrottles)> codes{};
    for (std::size_t k = 0; k < codes.size(); ++k) codes[k] = packed(kThrottles[k].code);
    return codes;
}();
// Every code is throttled by one row at most.
static_assert([] {
    for (std::size_t a = 0; a < kThrottleCodes.size(); ++a)
        for (std::size_t b = a + 1; b < kThrottleCodes.size(); ++b)
            if (kThrottleCodes[a] == kThrottleCodes[b]) return false;
    return true;
}());

BYTE draw(std::uint32_t n) { return static_cast<BYTE>(randomBelow(n)); }

// The pick as it goes through the corrections: compared with a code dozens of times a pass,
// so the few letters are compared in place.
class Code {
public:
    Code(std::string_view text) : text_(text) {}
    Code(const char* text) : text_(text) {}
    std::string_view text() const { return text_; }
    friend bool operator==(Code a, std::string_view b) {
        if (a.text_.size() != b.size()) return false;
        for (std::size_t k = 0; k < b.size(); ++k)
            if (a.text_[k] != b[k]) return false;
        return true;
    }

private:
    std::string_view text_;
};

std::string upperCased(std::string_view code) {
    std::string s(code);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

std::string computerBuildCommand(WORD NRM) {
    const DANEPOLA& r = MAPA[NRM];
    const DANEGRACZA& p = GRACZ[I];
    const WORD W = p.WYNALAZEKGLOWNY;
    const bool capital = p.STOLICA == NRM;
    const auto has = [&](int bonus) { return r.BONUSY[bonus] > 0; };

    // Step A: the pick.
    BYTE CX = r.OSADA == 0 ? 1 : draw(kSlots);
    const BYTE slot = CX;
    Code CB = slot < kSlotCodes.size() ? kSlotCodes[slot] : (capital ? "spi" : "rec");

    // Step B: the corrections, in order.
    if (CB == "spi" && !capital) {  // 1
        CX = draw(21);
        CB = CX == 2 ? "spi" : CX == 3 ? "far" : CX == 4 ? "gos" : CX == 5 ? "wys" : "kon";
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
        CB = has(38) ? "koo" : has(35) ? "kow" : has(41) ? "koz" : r.TERENLESNY > 260 ? "tar" : "far";
    }
    if (CB == "nwy" && W <= ERAATOMU) CB = "wys";                               // 5
    if (CB == "wys" && W > ERAATOMU && r.OBSZARBUDOWY > 3) CB = "nwy";          // 6
    if (CB == "gie" && r.GIELDA > 0) CB = W > ERAATOMU ? "nwy" : "wys";         // 7
    if (p.ZLOTO < 25) CB = "kon";                                               // 8
    if (CB == "osa" && r.OSADA > 0) CB = "kon";                                 // 9
    if (r.OBSZARBUDOWY < 5 && r.OSADA > 0 && r.TERENLESNY > 20 && CB != "kon")  // 10
        CB = "wyp";
    if (r.OBSZARBUDOWY < 5 && r.TERENLESNY <= 20) CB = "kon";                   // 11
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
    if (CB == "tar" && r.TERENLESNY < 10) CB = r.OBSZARBUDOWY > 6 ? "pos" : "tar-";  // 14
    if (CB == "tar" && r.TARTAKI > 0 && r.TERENLESNY < 25) CB = "tar-";              // 15
    if (CB == "pos" && r.OBSZARBUDOWY < 90) CB = "fed";                             // 16
    if (CB == "pos" && r.WARUNKIGLEBOWE <= 100) CB = "hut";                         // 17
    if (CB == "sto" && r.MORZE.KOD > 2) CB = "gos";                                 // 18
    if (CB == "por" && r.MORZE.KOD > 2) CB = "far";                                 // 19
    if (CB == "dro" && r.DROGI > 0) CB = has(42) ? "kos" : "ksz";                   // 20
    if (CB == "ele" && r.ELEKTRYFIKACJA > 0) CB = "feo";                            // 21
    if (CB == "feo" && !has(22)) {                                                  // 22
        if (has(44)) CB = "kod";
        else if (has(41)) CB = "koz";
        else if (has(43)) CB = "kol";
    }
    if (CB == "kol" && r.KOLEJ > 0) CB = has(36) ? "kop" : "fek";                   // 23
    if (CB == "fek" && !has(27)) CB = r.TERENLESNY > 300 ? "tar" : "gos";           // 24
    if (CB == "sta" && !has(28)) CB = "gos";                                        // 25
    const std::uint32_t pick = packed(CB.text());                                   // 26
    for (std::size_t k = 0; k < kThrottleCodes.size(); ++k) {
        if (kThrottleCodes[k] != pick) continue;
        const Throttle& t = kThrottles[k];
        if (r.*t.counter <= t.limit || (t.outsideCapitalOnly && capital)) break;
        CX = draw(t.drawsWithRubber != 0 && has(18) ? t.drawsWithRubber : t.draws);
        if (CX > t.konAbove) CB = "kon";
        break;
    }

    // Step C.
    return upperCased(CB.text());
}
