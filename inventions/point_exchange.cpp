/*
 * Runs the development-point exchange for the player GRACZ[I]. Each pass picks a source balance
 * (keys 1..8), then a target balance or development level, then an amount; the amount leaves the
 * source and the target gains it times a rate that falls with the year. A human (CCK 0) chooses on
 * the screen drawn by drawScreen, and any other player takes the choice of computerExchangeChoice,
 * a random policy shaped by CCK and the player's balances. kFields, kTargetKeys and the columns of
 * kBaseRates share one key order, so a key's index in kTargetKeys finds both its field and its
 * rate column. Passes repeat until one ends with nothing chosen.
 */
#include "inventions/point_exchange.h"

#include <charconv>
#include <string>

#include "console/console.h"
#include "inventions/inventions.h"
#include "shell/game_state.h"

namespace {

// Ties a screen key to the DANEGRACZA member it edits, through a pointer to member, and to the
// label drawn before that member's value.
struct ExchangeField {
    char key;
    double DANEGRACZA::*field;
    std::string_view label;
};

// Keys 1..8 are the balances, q..i the development levels, in the screen's order.
const ExchangeField kFields[] = {
    {'1', &DANEGRACZA::NAUKA, "1> pkt UiW  : "},
    {'2', &DANEGRACZA::FILOZOFIA, "2> pkt FS   : "},
    {'3', &DANEGRACZA::WOJSKO, "3> pkt PPiW : "},
    {'4', &DANEGRACZA::RELIGIA, "4> pkt PR   : "},
    {'5', &DANEGRACZA::ODKRYCIA, "5> pkt Odkr : "},
    {'6', &DANEGRACZA::ROZWOJ, "6> pkt Prz  : "},
    {'7', &DANEGRACZA::KULTURA, "7> pkt Aip  : "},
    {'8', &DANEGRACZA::ZLOTO, "8> kasa     : "},
    {'q', &DANEGRACZA::ROLNICTWO, "q> rolnictwo   : "},
    {'w', &DANEGRACZA::MEDYCYNA, "w> medycyna    : "},
    {'e', &DANEGRACZA::MINISTERRELIGI, "e> religijność : "_cp},
    {'r', &DANEGRACZA::MINISTERWOJNY, "r> wojskowość  : "_cp},
    {'t', &DANEGRACZA::MINISTERGOSPODARKI, "t> gospodarka  : "},
    {'y', &DANEGRACZA::MINISTERNAUKI, "y> nauka       : "},
    {'u', &DANEGRACZA::MINISTERFILOZOFI, "u> filozofia   : "},
    {'i', &DANEGRACZA::MINISTERKULTURY, "i> kultura     : "},
};
// Both the number of entries in kFields and the number of columns in kBaseRates; kTargetKeys must
// list their keys in that same order.
constexpr int kFieldCount = 16;
constexpr std::string_view kTargetKeys = "12345678qwertyui";

// Base rates by source (rows, keys 1..8) and target (columns, keys 1..8 then q..i); a balance
// is never its own target.
constexpr double kBaseRates[8][kFieldCount] = {
    {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1},
    {0.1, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2, 0.1},
    {0.1, 0.1, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1},
    {0.1, 0.1, 0.1, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1},
    {0.2, 0.2, 0.2, 0.2, 0, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2},
    {0.1, 0.1, 0.1, 0.1, 0.1, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1},
    {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2},
    {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0, 0.016, 0.016, 0.016, 0.016, 0.016, 0.016, 0.016, 0.021},
};

// The year thresholds, each counted once ROK exceeds it.
constexpr LONGWORD kSteepThresholds[] = {10, 25, 50, 75, 100};
// With both lists, a year past 5000 has its rate multiplied by 0.75 five times and by 0.95 ten
// times.
constexpr LONGWORD kGentleThresholds[] = {150, 200, 250, 500, 750, 1000, 1500, 2000, 3000, 5000};

// The key's position in kTargetKeys, which is also its index in kFields; a key outside that string
// gives npos cast to int, so callers pass only listed keys.
int indexOfKey(char key) { return static_cast<int>(kTargetKeys.find(key)); }
double& fieldOf(DANEGRACZA& g, char key) { return g.*kFields[indexOfKey(key)].field; }

// True only for the eight level keys q..i.
bool isLevelKey(char c) { return c != '\0' && std::string_view("qwertyui").find(c) != std::string_view::npos; }

// A whole-number amount drawn below x rounded, halves to even.
double amountBelow(long double x) { return static_cast<double>(randomBelow64(roundHalfEven(x))); }

// Draws all sixteen fields on a full-screen window, balances on rows 2..9 and levels on rows
// 11..18 with row 10 left empty. It then opens the smaller window on rows 20..30, in which every
// later prompt is shown and cleared.
void drawScreen(const DANEGRACZA& g) {
    setWindow(1, 1, 80, 45);
    textBackground(1);
    clearWindow();
    for (int k = 0; k < kFieldCount; ++k) {
        gotoXY(2, k < 8 ? 2 + k : 3 + k);
        write(kFields[k].label, realText(g.*kFields[k].field, 5, 3));
    }
    setWindow(2, 20, 79, 30);
    textBackground(5);
}

// Clears only the current window, which after drawScreen is the prompt window, so the field list
// stays visible.
void prompt(std::string_view text) {
    clearWindow();
    write(text);
}

// The human's pass: the source, then the target, then the amount.
void humanChoice(const DANEGRACZA& g, CHAR& COS, CHAR& COK, double& ILE) {
    // Redrawn at every pass so the values shown include the last exchange.
    drawScreen(g);
    do {
        prompt("Co chcesz wymienić ? <1-8>  0-wyjście   "_cp);
        COS = readChar();
    } while (COS != '\r' && !(COS >= '0' && COS <= '8'));
    if (COS == '\r' || COS == '0') return;
    do {
        prompt("Na co chcesz wymienić ? <1-8> <q-i> 0-wyjście   "_cp);
        COK = readChar();
    } while (COK == COS || !(COK == '\r' || (COK >= '0' && COK <= '8') || isLevelKey(COK)));
    if (COK == '\r' || COK == '0') return;
    // The amount is bounded by the balance as it stood before this pass.
    const double balance = g.*kFields[indexOfKey(COS)].field;
    for (;;) {
        prompt("Ile ?  ");
        std::string line = readLine();
        while (line.find_first_not_of(" \t") == std::string::npos) line = readLine();
        // Nothing can be taken from a balance below 0, but 0 always lets the player go on.
        if (parseAmount(line, ILE) && ILE >= 0.0 && (ILE <= balance || ILE == 0.0)) return;
    }
}

}  // namespace

// Example: source '1' with target 'y' has base 0.2, and times 0.6 that gives 0.12. In year 60 the
// steep thresholds 10, 25 and 50 are passed, so the rate is 0.12 × 0.75³ ≈ 0.0506. Each step
// multiplies in long double and rounds back to double.
double exchangeRate(char source, char target) {
    // source must be '1'..'8' to select a row.
    double PRZELICZNIK = kBaseRates[source - '1'][indexOfKey(target)];
    PRZELICZNIK = static_cast<double>(PRZELICZNIK * 0.6L);
    for (LONGWORD t : kSteepThresholds)
        if (ROK > t) PRZELICZNIK = static_cast<double>(PRZELICZNIK * 0.75L);
    for (LONGWORD t : kGentleThresholds)
        if (ROK > t) PRZELICZNIK = static_cast<double>(PRZELICZNIK * 0.95L);
    return PRZELICZNIK;
}

// Examples: "  +12.5 rest" gives 12.5, because text after a blank is ignored, while "12.", ".5"
// and "12x" give false. amount is 0 whenever the result is false.
bool parseAmount(std::string_view line, double& amount) {
    amount = 0;
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    const std::size_t start = i;
    // At most one sign; a '-' is left for from_chars, which accepts it.
    if (line[i] == '+' || line[i] == '-') ++i;
    const auto digitsFrom = [&](std::size_t at) {
        std::size_t k = at;
        while (k < line.size() && line[k] >= '0' && line[k] <= '9') ++k;
        return k;
    };
    std::size_t end = digitsFrom(i);
    if (end == i) return false;
    // A point must be followed by at least one digit.
    if (end < line.size() && line[end] == '.') {
        const std::size_t fraction = digitsFrom(end + 1);
        if (fraction == end + 1) return false;
        end = fraction;
    }
    // The number must end at the end of the line or at a blank or tab.
    if (end < line.size() && line[end] != ' ' && line[end] != '\t') return false;
    // from_chars takes no leading '+' and ignores the locale.
    const std::size_t from = line[start] == '+' ? start + 1 : start;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(line.data() + from, line.data() + end, value);
    // An out-of-range value fails here too, so amount stays 0.
    if (ec != std::errc() || ptr != line.data() + end) return false;
    amount = value;
    return true;
}

// Draws the source from '0'..'8'; '0' falls to the default case and ends the exchange. For the
// other sources a target and amount are set only when that balance passes a threshold; otherwise
// COK stays '0' and the exchange ends, except for the redraw in case '1'. Amounts are random whole
// numbers below a share of the balance, or a fixed sum once that share passes a cap. level is the
// player's CCK, and higher values widen several draws.
void computerExchangeChoice(CHAR& COS, CHAR& COK, double& ILE) {
    const DANEGRACZA& g = GRACZ[I];
    const unsigned level = g.CCK;
    const bool wholeWorld = CALYSWIATODKRYTY != 0;
    COK = '0';
    ILE = 0;
    const BYTE LOSKOMPA = static_cast<BYTE>(randomBelow(9));
    const CHAR COKOMPA = static_cast<CHAR>('0' + LOSKOMPA);
    COS = COKOMPA;
    BYTE LOSKOMPA1 = 0;
    switch (COS) {
    case '1':
        // With OSTWYNALAZEK above OWYNALAZEK the whole NAUKA balance goes to 'w'. Otherwise, above
        // 5000, a random part below NAUKA/(level+2) goes to 'y': NAUKA 9000 at level 1 gives x =
        // 3000, so an amount in 0..2999.
        if (g.OSTWYNALAZEK > OWYNALAZEK) {
            COK = 'w';
            ILE = g.NAUKA;
        } else if (g.NAUKA > 5000) {
            COK = 'y';
            const long double x = static_cast<long double>(g.NAUKA) / (level + 2);
            ILE = x > 65000 ? 60000 : amountBelow(x);
        }
        // A high MINISTERNAUKI redraws the target whatever was chosen above, with draw 8 keeping
        // it. It can set a target even when ILE is still 0.
        if (g.MINISTERNAUKI > 10000) {
            LOSKOMPA1 = static_cast<BYTE>(randomBelow(9));
            if (LOSKOMPA1 == 0) COK = 'y';
            else if (LOSKOMPA1 <= 3) COK = 'q';
            else if (LOSKOMPA1 <= 6) COK = 'w';
            else if (LOSKOMPA1 == 7) COK = 'i';
        }
        break;
    case '2':
        if (g.FILOZOFIA > 150) {
            COK = 'u';
            LOSKOMPA1 = static_cast<BYTE>(randomBelow(4));
            // Half of the draws (2 or 3 out of 0..3) switch the target to a balance: '1' when
            // CALYSWIATODKRYTY is set, '5' otherwise.
            if (LOSKOMPA1 >= 2) COK = wholeWorld ? '1' : '5';
            const long double half = 0.5L * g.FILOZOFIA;
            ILE = half > 65000 ? 60000 : amountBelow(half);
        }
        break;
    case '3':
        if (g.WOJSKO > 500) {
            COK = 'r';
            const long double half = 0.5L * g.WOJSKO;
            ILE = half > 65000 ? 60000 : amountBelow(half);
        }
        break;
    case '4':
        if (g.RELIGIA > 175) {
            COK = 'e';
            // Draws 0..level+1: 2 gives 'q', 3 or 4 give 'r', 5 gives the balance '5', and any
            // other draw keeps 'e'.
            LOSKOMPA1 = static_cast<BYTE>(randomBelow(level + 2));
            if (LOSKOMPA1 == 2) COK = 'q';
            else if (LOSKOMPA1 == 3 || LOSKOMPA1 == 4) COK = 'r';
            else if (LOSKOMPA1 == 5) COK = '5';
            // RELIGIA is above 175 here, so the bound RELIGIA - 50 is at least 125.
            ILE = g.RELIGIA > 65050 ? 55000 : amountBelow(static_cast<long double>(g.RELIGIA) - 50);
        }
        break;
    case '5':
        if (g.ODKRYCIA > 90) {
            // Draws 0..level+9; every draw of 9 or more gives '1'.
            LOSKOMPA1 = static_cast<BYTE>(randomBelow(level + 10));
            if (LOSKOMPA1 <= 1) COK = 'q';
            else if (LOSKOMPA1 <= 3) COK = 'w';
            else if (LOSKOMPA1 <= 5) COK = 'r';
            else if (LOSKOMPA1 <= 7) COK = 't';
            else if (LOSKOMPA1 == 8) COK = 'y';
            else COK = '1';
            // When CALYSWIATODKRYTY is set the bound is all but 50 of the balance, and otherwise a
            // quarter of it; both caps give 50000.
            if (wholeWorld) {
                ILE = g.ODKRYCIA > 65050 ? 50000 : amountBelow(static_cast<long double>(g.ODKRYCIA) - 50);
            } else {
                const long double quarter = 0.25L * g.ODKRYCIA;
                ILE = quarter > 65000 ? 50000 : amountBelow(quarter);
            }
        }
        break;
    case '6':
        if (g.ROZWOJ > 100) {
            COK = 't';
            if (!wholeWorld) {
                LOSKOMPA1 = static_cast<BYTE>(randomBelow(5));
                if (LOSKOMPA1 >= 3) COK = '5';
            }
            ILE = g.ROZWOJ > 65000 ? 60000 : amountBelow(static_cast<long double>(g.ROZWOJ) - 1);
            // Applies only while the target is still 't'; three draws in four turn it to 'q'.
            if (g.MINISTERGOSPODARKI > 8000 && COK == 't') {
                LOSKOMPA1 = static_cast<BYTE>(randomBelow(4));
                if (LOSKOMPA1 >= 1) COK = 'q';
            }
        }
        break;
    case '7':
        if (g.KULTURA > 250) {
            LOSKOMPA1 = static_cast<BYTE>(randomBelow(level + 7));
            static constexpr char kTargets[] = {'i', 'i', 'q', 'q', 'w', 'e', 'r', 'i', 'y', '1'};
            // A draw above 10 leaves COK at '0', so nothing is exchanged.
            if (LOSKOMPA1 < 10) COK = kTargets[LOSKOMPA1];
            else if (LOSKOMPA1 == 10) COK = wholeWorld ? 'i' : '5';
            ILE = g.KULTURA > 65000 ? 60000 : amountBelow(static_cast<long double>(g.KULTURA) - 1);
        }
        break;
    case '8':
        if (g.ZLOTO > 1250) {
            LOSKOMPA1 = static_cast<BYTE>(randomBelow(level + 12));
            static constexpr char kTargets[] = {'q', 'q', 'w', 'w', 'r', 'r', 't', '?', 'y', 'i'};
            // Draw 7 is handled here, so the table's '?' at index 7 is never reached.
            if (LOSKOMPA1 == 7) COK = g.MINISTERGOSPODARKI < 10000 ? 't' : 'w';
            else if (LOSKOMPA1 < 10) COK = kTargets[LOSKOMPA1];
            else if (LOSKOMPA1 == 10) COK = wholeWorld ? '1' : '5';
            else COK = '1';
            // Runs after the draw, so neither '1' nor 'y' is a target while OSTWYNALAZEK exceeds
            // OWYNALAZEK.
            if (g.OSTWYNALAZEK > OWYNALAZEK && (COK == '1' || COK == 'y')) COK = 'q';
            // A balance of 65500 or more gives exactly 65500; below that, a random amount below
            // ZLOTO - 25.
            ILE = g.ZLOTO < 65500 ? amountBelow(static_cast<long double>(g.ZLOTO) - 25) : 65500;
        }
        break;
    default:
        break;
    }
}

// Each pass resets COK and ILE, so a pass that returns early carries no old target. A pass whose
// source or target is '0' or Enter changes nothing. The loop ends when the source or target is '0'
// or the source is Enter, so Enter at the target prompt only starts a new pass.
void HANDLUJPKT() {
    DANEGRACZA& g = GRACZ[I];
    CHAR COS = '0';
    CHAR COK = '0';
    double ILE = 0;
    do {
        COK = '0';
        ILE = 0;
        if (g.CCK == 0) humanChoice(g, COS, COK, ILE);
        else computerExchangeChoice(COS, COK, ILE);
        if (COS == '0' || COS == '\r' || COK == '0' || COK == '\r') continue;
        const double PRZELICZNIK = exchangeRate(COS, COK);
        double& target = fieldOf(g, COK);
        // The target gains ILE times the rate before the source loses ILE. No pass picks its own
        // source as target, so the two references never name the same field.
        target = static_cast<double>(target + static_cast<long double>(PRZELICZNIK) * ILE);
        double& source = fieldOf(g, COS);
        source = static_cast<double>(source - static_cast<long double>(ILE));
    } while (!(COS == '0' || COK == '0' || COS == '\r'));
}
