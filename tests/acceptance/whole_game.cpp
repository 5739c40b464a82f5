#include "tests/acceptance/whole_game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/cp852.h"
#include "construction/building_kinds.h"
#include "construction/construction_cases.h"
#include "inventions/point_exchange.h"
#include "shell/game_state.h"
#include "shell/main_program.h"
#include "shell/record_fields.h"
#include "shell/saved_game.h"
#include "shell/saved_record_check.h"

FieldExtremes* fieldExtremes = nullptr;
long long* largestPeopleGap = nullptr;

namespace {

// A QWORD stock above this has wrapped below zero somewhere on its way.
constexpr QWORD kWrappedQword = QWORD{1} << 63;

std::string who(int p) { return "gracz " + std::to_string(p) + " (" + cp852::toUtf8(GRACZ[p].IMIE.view()) + ")"; }

double fieldValue(const unsigned char* at, FieldKind kind) {
    switch (kind) {
    case FieldKind::Real: {
        double v;
        std::memcpy(&v, at, sizeof v);
        return v;
    }
    case FieldKind::Unsigned64: {
        QWORD v;
        std::memcpy(&v, at, sizeof v);
        return static_cast<double>(v);
    }
    case FieldKind::Signed64: {
        INT64 v;
        std::memcpy(&v, at, sizeof v);
        return static_cast<double>(v);
    }
    }
    return 0.0;
}

template <std::size_t N>
void noteExtremes(const void* record, const RecordField (&fields)[N], const std::string& where) {
    const auto* bytes = static_cast<const unsigned char*>(record);
    for (const RecordField& f : fields) {
        const double v = fieldValue(bytes + f.offset, f.kind);
        FieldExtreme& e = (*fieldExtremes)[&f];
        if (std::fabs(v) > e.largest) {
            e.largest = std::fabs(v);
            e.largestWhere = where;
        }
        e.lowest = std::min(e.lowest, v);
    }
}

void notePeopleGap() {
    long double regionPeople[7] = {};
    for (int k = 1; k <= std::min<int>(GRANICASWIATA, kWorldRecords); ++k)
        if (MAPA[k].NRGRACZA <= 6) regionPeople[MAPA[k].NRGRACZA] += MAPA[k].LUDNOSCREGIONU;
    for (int p = 1; p <= LICZBAGRACZY; ++p)
        if (GRACZ[p].KODZYCIA == 0)
            *largestPeopleGap = std::max(*largestPeopleGap, static_cast<long long>(regionPeople[p] - GRACZ[p].LUDNOSC));
}

void noteAllExtremes() {
    const std::string year = "rok " + std::to_string(ROK);
    noteExtremes(&gameState.saved, kRecordFields, year);
    for (int p = 1; p <= 6; ++p) {
        noteExtremes(&GRACZ[p], kPlayerFields, year + ", " + who(p));
        for (int w = 1; w <= 15; ++w) noteExtremes(&GRACZ[p].TWYNALAZKOW[w], kInventionFields, year + ", " + who(p));
    }
    for (int k = 1; k <= std::min<int>(GRANICASWIATA, kWorldRecords); ++k)
        noteExtremes(&MAPA[k], kRegionFields, year + ", region " + std::to_string(k));
}

// What play must never make of a number, whatever the load allows: a real not finite, a count
// wrapped past 2^63, a signed count below 0.
template <std::size_t N>
std::string fieldBreach(const void* record, const RecordField (&fields)[N]) {
    const auto* bytes = static_cast<const unsigned char*>(record);
    for (const RecordField& f : fields) {
        std::ostringstream out;
        switch (f.kind) {
        case FieldKind::Real: {
            double v;
            std::memcpy(&v, bytes + f.offset, sizeof v);
            if (!std::isfinite(v)) out << f.name << " = " << v;
            break;
        }
        case FieldKind::Unsigned64: {
            QWORD v;
            std::memcpy(&v, bytes + f.offset, sizeof v);
            if (v >= kWrappedQword) out << f.name << " = " << v << " (wrapped below 0)";
            break;
        }
        case FieldKind::Signed64: {
            INT64 v;
            std::memcpy(&v, bytes + f.offset, sizeof v);
            if (v < 0) out << f.name << " = " << v;
            break;
        }
        }
        if (!out.str().empty()) return out.str();
    }
    return {};
}

bool readFile(const std::string& name, std::vector<char>& into) {
    // In one read: a saved game is ten megabytes, and the checks read two at every checkpoint.
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    if (!in) return false;
    into.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    return static_cast<bool>(in.read(into.data(), static_cast<std::streamsize>(into.size())));
}

bool shows(const ScriptedConsole& c, std::string_view utf8) {
    for (int y = 1; y <= ScreenModel::kHeight; ++y)
        if (c.row(y).find(utf8) != std::string::npos) return true;
    return false;
}

}  // namespace

// Every rule of a single record is the load check's; play adds the damage of its numbers, named
// by field, which the load check refuses too but cannot name.
std::string playStateBreach() {
    const std::string year = "rok " + std::to_string(ROK) + ": ";
    if (fieldExtremes != nullptr) noteAllExtremes();
    if (largestPeopleGap != nullptr) notePeopleGap();
    for (int p = 1; p <= 6; ++p) {
        std::string b = fieldBreach(&GRACZ[p], kPlayerFields);
        if (!b.empty()) return year + who(p) + ", " + b;
        for (int w = 1; w <= 15; ++w) {
            b = fieldBreach(&GRACZ[p].TWYNALAZKOW[w], kInventionFields);
            if (!b.empty()) return year + who(p) + ", TWYNALAZKOW[" + std::to_string(w) + "]." + b;
        }
    }
    if (std::string b = fieldBreach(&gameState.saved, kRecordFields); !b.empty()) return year + b;
    for (int k = 1; k <= kWorldRecords; ++k) {
        std::string b = fieldBreach(&MAPA[k], kRegionFields);
        if (!b.empty()) return year + "region " + std::to_string(k) + " of gracz " + std::to_string(MAPA[k].NRGRACZA) + ", " + b;
    }
    return {};
}

namespace {

// A nation counts the regions it owns: the expedition and the conquest change the owner and the
// count together, and nothing else writes either. A slot past the players owns none.
std::string regionCountBreach() {
    QWORD owned[7] = {};
    for (int k = 1; k <= std::min<int>(GRANICASWIATA, kWorldRecords); ++k)
        if (MAPA[k].NRGRACZA <= 6) ++owned[MAPA[k].NRGRACZA];
    for (int p = 1; p <= 6; ++p)
        if (GRACZ[p].OBSZAR != owned[p])
            return "rok " + std::to_string(ROK) + ": " + who(p) + " owns " + std::to_string(owned[p]) +
                   " regions, OBSZAR = " + std::to_string(GRACZ[p].OBSZAR);
    return {};
}

}  // namespace

std::string wholeStateBreach() {
    if (std::string b = playStateBreach(); !b.empty()) return b;
    if (std::string b = regionCountBreach(); !b.empty()) return b;
    if (!isSavedRecordSound(gameState.saved))
        return "rok " + std::to_string(ROK) + ": the saved record of this moment fails the load check";
    return {};
}

std::string spendingSummary(const WholeGameFigures& f) {
    const auto share = [](double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    char line[1200];
    std::snprintf(line, sizeof line,
                  "%ld human turns (the last in year %lu), %ld with a capital (%ld begun without one, %ld of them able to found "
                  "one: %ld founded by expedition, %ld by osa; %ld unable in a full world); %ld of %ld panels opened (%ld "
                  "heads seen), %ld codes typed, %ld buildings rose; "
                  "exchange %ld times (%ld with gold, %ld spent; %ld without a capital; %ld stopped at the most keys a visit), "
                  "%lld buying keys: %.0f of %.0f gold "
                  "held on opening it spent (%.2f %%; %.2f %% of %.0f held at the turns' starts) on %.0f units; %.0f points "
                  "into level %c, raising it by %.0f",
                  f.spendingTurns, f.lastTurnYear, f.turnsWithCapital, f.turnsBegunWithoutCapital, f.foundingsDue,
                  f.capitalsByExpedition, f.capitalsBySettlement, f.foundingsBarredByFullWorld, f.panelsOpened, f.panelsDue,
                  f.panelHeadsSeen, f.buildOrders, f.buildingsRisen,
                  f.exchangeVisits, f.exchangeVisitsWithGold, f.exchangeVisitsSpent, f.exchangeRefusals, f.exchangeVisitsCapped, f.exchangePresses,
                  f.exchangeGoldSpent, f.exchangeTreasury, share(f.exchangeGoldSpent, f.exchangeTreasury),
                  share(f.exchangeGoldSpent, f.turnsTreasury), f.turnsTreasury, f.exchangeUnitsBought, f.pointsPoured,
                  f.pouredLevel ? f.pouredLevel : '-', f.levelGain);
    return line;
}

std::uint64_t savedRecordHash() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&gameState.saved);
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t k = 0; k < sizeof gameState.saved; ++k) {
        h ^= bytes[k];
        h *= 1099511628211ull;
    }
    return h;
}

std::string saveLoadSaveBreach() {
    const std::string year = "rok " + std::to_string(ROK) + ": ";
    int error = 0;
    if (!saveToSlot(8, error)) return year + "save failed, errno " + std::to_string(error);
    std::vector<char> first, second;
    if (!readFile(savedGameFileName(8), first) || first.size() != kSavedRecordSize)
        return year + "the saved file has " + std::to_string(first.size()) + " bytes";
    if (loadFromSlot(8, error) != LoadFailure::None) return year + "the saved game is refused by the load";
    if (!saveToSlot(9, error)) return year + "second save failed, errno " + std::to_string(error);
    if (!readFile(savedGameFileName(9), second)) return year + "second saved file unreadable";
    if (first != second) {
        std::size_t at = 0;
        while (at < first.size() && first[at] == second[at]) ++at;
        return year + "save-load-save differs at byte " + std::to_string(at);
    }
    return {};
}

namespace {

class WholeGameConsole : public ScriptedConsole {
public:
    WholeGameConsole(const WholeGameOptions& o, WholeGameFigures& f)
        : ScriptedConsole(o.seed), options_(o), figures_(f), acts_(o.seed ^ 0x5eed5eedu),
          spends_(o.seed ^ 0x5bd1e995u), level_(kPourLevels[spends_() % std::size(kPourLevels)]) {
        if (o.humansSpend) figures_.pouredLevel = level_.key;
        // Set-up, the first round and a load reseed from the clock: starting it from the seed is
        // what makes two seeds two games.
        setTick(o.seed);
        lastYear_ = 0;
        endYear_ = o.lastYear ? o.lastYear : static_cast<unsigned long>(o.rounds / 3 * 4 + o.continuationYears);
        if (o.loadSlotOne) {
            pushKey('l');
            pushLine("1");
            return;
        }
        pushKey('1');
        // Humans first, by name; the computers take the strongest levels of the ladder 1, 2, 3, 4, 4.
        const int humans = o.withHuman ? std::clamp(o.humans, 1, 5) : 1;
        pushLine("6");
        pushLine(std::to_string(6 - humans));
        for (int h = 1; h <= humans; ++h) pushLine(h == 1 ? std::string("Gracz") : "Gracz " + std::to_string(h));
        static constexpr const char* kLevels[] = {"1", "2", "3", "4", "4"};
        for (int k = humans - 1; k < 5; ++k) pushLine(kLevels[k]);
        pushLine("9");
        pushLine(std::to_string(o.rounds));
        pushLine("n");
        pushLine("n");
    }

    unsigned char readKey() override {
        watch();
        if (pendingKeys() == 0) feed();
        return ScriptedConsole::readKey();
    }
    bool keyPressed() override {
        watch();
        return ScriptedConsole::keyPressed();
    }
    void delay(unsigned ms) override {
        watch();
        ScriptedConsole::delay(ms);
    }

    // Called once the program has returned.
    void finish() {
        countNewEvents();
        if (!figures_.breach.empty()) return;
        try {
            checkYear(true);
        } catch (const ScriptExhausted&) {
        }
    }

private:
    struct Breach {};

    void watch() {
        if (stopped_) return;
        if (options_.loadSlotOne && !figures_.loaded) {
            if (FIRSTTLOAD != 1) return;
            figures_.loaded = true;
            lastYear_ = ROK;
            lastReport_ = NRRAPORTU;
            figures_.damageLoaded = stateBreach();
            if (!figures_.damageLoaded.empty()) {
                stopped_ = true;
                throw ScriptExhausted("damage loaded");
            }
        }
        countNewEvents();
        if (!options_.withHuman && !flipped_ && KATEGORIA == 9 && GRANICASWIATA >= 6 && I != 1) {
            // No player can be set up as a computer first: the human becomes one here, once
            // another player's turn has come (a pick begun as a human's is answered as one).
            GRACZ[1].CCK = 4;
            LGK = 6;
            flipped_ = true;
        }
        if (ROK != lastYear_) {
            lastYear_ = ROK;
            checkYear(false);
        }
        // Nobody presses k in a game of computers: the driver ends it after its last year. So it
        // does a game whose humans have all died out, in which a year passes without their turn.
        if ((!options_.withHuman || ROK > endYear_ + 1) && ROK >= endYear_ && options_.continuationYears > 0) IC = '3';
    }

    void checkYear(bool last) {
        if (ROK == 0 || !options_.checks) return;
        ++figures_.yearsChecked;
        // The record of a game of computers only would be refused as no set-up makes it; its
        // player 1 is checked and saved as the human it was set up as.
        if (flipped_) {
            GRACZ[1].CCK = 0;
            LGK = 5;
        }
        std::string b = stateBreach();
        if (b.empty() && options_.checkpointEvery > 0 && (last || ROK % options_.checkpointEvery == 0)) {
            ++figures_.checkpoints;
            b = saveLoadSaveBreach();
        }
        if (flipped_) {
            GRACZ[1].CCK = 4;
            LGK = 6;
        }
        if (!b.empty()) {
            figures_.breach = b;
            stopped_ = true;
            throw ScriptExhausted("breach: " + b);
        }
    }

    std::string stateBreach() const { return options_.stateCheck ? options_.stateCheck() : wholeStateBreach(); }

    void countNewEvents() {
        if (NRRAPORTU == lastReport_) return;
        const LONGWORD fresh = std::min<LONGWORD>(NRRAPORTU - lastReport_, COSIESTALOLINIA);
        for (LONGWORD n = COSIESTALOLINIA - fresh + 1; n <= COSIESTALOLINIA; ++n) {
            std::string_view line = COSIESTALO[n].view();
            if (line.find(" podbił pole gracza "_cp) != std::string_view::npos ||
                line.find(" obronił terytorium zaatakowane przez "_cp) != std::string_view::npos)
                ++figures_.warsFought;
        }
        lastReport_ = NRRAPORTU;
    }

    void feed() {
        const std::string cursorRow = row(screen().absoluteCursorY());
        if (walkAt_ < walk_.size()) {
            nextPanel(cursorRow);
            return;
        }
        if (I >= 1 && I <= 6 && GRACZ[I].CCK == 0 && X >= 1 && row(1).find("  kategoria : ") == 0 &&
            row(1).find("runda : ") != std::string::npos) {
            for (int s = 1; s <= 9; ++s)
                if (JUZBYLI[JUZBYLIMAIN[s]] == kMarkDrawnNotTaken) {
                    answer(std::string(1, static_cast<char>('0' + s)));
                    return;
                }
        }
        if (options_.loadSlotOne && !figures_.loaded) {
            if (shows(*this, "Nie wczytano pliku zapis1.dat: ")) {
                figures_.refused = true;
                answer("0");
                return;
            }
            if (figures_.refused && shows(*this, "<1>..Nowa Gra")) {
                enters_ = 0;
                pushKey('3');
                return;
            }
        }
        if (!continueAnswered_ && shows(*this, "Czy chcesz kontynułować grę ?")) {
            continueAnswered_ = true;
            answer(options_.continuationYears > 0 ? "t" : "n");
            return;
        }
        if (!saveAnswered_ && shows(*this, "Czy chcesz zapisać grę ? (t/n)")) {
            saveAnswered_ = true;
            answer("n");
            return;
        }
        if (cursorRow.find(" Czy chcesz ustanowić tutaj stolicę ? (t/n)") != std::string::npos) {
            // Asked only of a human without a capital: a spending one takes it, without a draw.
            answer(options_.humansSpend ? "t" : options_.humansAct && draw(2) == 0 ? "t" : "n");
            return;
        }
        if (cursorRow.find(",7 :  anuluj") != std::string::npos) {
            answer(std::to_string(1 + draw(LICZBAGRACZY)));
            return;
        }
        if (atTurnPanel()) {
            enters_ = 0;
            const bool end = options_.continuationYears > 0 && !ended_ && ROK >= endYear_;
            if (end) ended_ = true;
            if (!end && options_.humansAct && act()) return;
            if (!end && options_.humansSpend && spend()) return;
            pushKey(end ? 'k' : '0');
            return;
        }
        if (++enters_ > 10000) {
            figures_.breach = "rok " + std::to_string(ROK) + ": the program waits for a key the driver cannot give:\n" + screen().dump();
            stopped_ = true;
            throw ScriptExhausted("stuck");
        }
        pushLine("");
    }
    void answer(const std::string& line) {
        enters_ = 0;
        pushLine(line);
    }

    // The turn panel waits for a key: its last line is "[h]- pomoc", or from 100 main inventions
    // on that line ends in "[e]- paliwo" and the cursor stands on the empty line below.
    bool atTurnPanel() const {
        const int y = screen().absoluteCursorY();
        const std::string cursorRow = row(y);
        if (cursorRow.rfind("[h]- pomoc", 0) == 0) return true;
        if (!cursorRow.empty() || y <= 1) return false;
        const std::string above = row(y - 1);
        return above.rfind("[h]- pomoc", 0) == 0 && above.find("[e]- paliwo") != std::string::npos;
    }

    unsigned draw(unsigned n) { return static_cast<unsigned>(acts_() % n); }

    // One action of a human's turn, or false when the turn's actions are used up.
    bool act() {
        if (ROK != actYear_ || I != actPlayer_) {
            actYear_ = ROK;
            actPlayer_ = I;
            actionsLeft_ = draw(4);
        }
        if (actionsLeft_ == 0) return false;
        --actionsLeft_;
        switch (draw(3)) {
        case 0: pushKey('1'); break;
        case 1: pushKey('3'); break;
        default:
            // A spending human without a region draws another action rather than end his turn,
            // so that he still spends in it.
            if (!orderInARegion()) return act();
            break;
        }
        return true;
    }

    // The region browser, the cursor moved onto a region of the player (one he has not settled,
    // more often than not, if he has any), the construction panel there with "osa" or "spi",
    // then out of the panel and the browser. A player without a region ends his turn, unless he
    // is to spend in it: then nothing is typed and the answer is false.
    bool orderInARegion() {
        std::vector<int> own, unsettled;
        for (int k = 1; k <= GRANICASWIATA; ++k)
            if (MAPA[k].NRGRACZA == I) {
                own.push_back(k);
                if (MAPA[k].OSADA == 0) unsettled.push_back(k);
            }
        if (own.empty()) {
            if (options_.humansSpend) return false;
            pushKey('0');
            return true;
        }
        const std::vector<int>& from = !unsettled.empty() && draw(10) < 7 ? unsettled : own;
        const int k = from[draw(static_cast<unsigned>(from.size()))];
        pushKey('2');
        for (int r = 1; r < (k - 1) / 80 + 1; ++r) pushKey('P');
        for (int c = 1; c < (k - 1) % 80 + 1; ++c) pushKey('M');
        pushKey(' ');
        pushLine(draw(4) == 0 ? "spi" : "osa");
        pushLine("");
        pushKey('q');
        return true;
    }

    // The spending human's four steps, one at a time at the turn panel: each is typed in full
    // and what it did is read from the state when the panel comes back.
    enum class SpendStep { Capital, Panels, Exchange, Points, Done };

    bool spend() {
        if (ROK != spendYear_ || I != spendPlayer_) {
            spendYear_ = ROK;
            spendPlayer_ = I;
            step_ = SpendStep::Capital;
            stepBegun_ = false;
        }
        if (stepBegun_) {
            endStep();
            step_ = static_cast<SpendStep>(static_cast<int>(step_) + 1);
            stepBegun_ = false;
        }
        if (GRACZ[I].KODZYCIA > 0) return false;
        for (; step_ != SpendStep::Done; step_ = static_cast<SpendStep>(static_cast<int>(step_) + 1)) {
            // What each step owes is counted here, apart from the step that does it.
            const DANEGRACZA& g = GRACZ[I];
            if (step_ == SpendStep::Capital) {
                ++figures_.spendingTurns;
                figures_.lastTurnYear = ROK;
                figures_.turnsTreasury += g.ZLOTO;
            }
            if (step_ == SpendStep::Panels) figures_.panelsDue += static_cast<long>(settledRegionsOf(I).size());
            if (step_ == SpendStep::Exchange && g.STOLICA != 0) ++figures_.turnsWithCapital;
            const bool begun = step_ == SpendStep::Capital    ? beginCapital()
                               : step_ == SpendStep::Panels   ? beginPanels()
                               : step_ == SpendStep::Exchange ? beginExchange()
                                                              : beginPoints();
            if (begun) {
                stepBegun_ = true;
                return true;
            }
        }
        return false;
    }

    void endStep() {
        const DANEGRACZA& g = GRACZ[I];
        switch (step_) {
        case SpendStep::Capital:
            if (g.STOLICA != 0) ++(foundingBySettlement_ ? figures_.capitalsBySettlement : figures_.capitalsByExpedition);
            break;
        case SpendStep::Panels:
            figures_.buildingsRisen += buildingsOf(I) - buildingsBefore_;
            break;
        case SpendStep::Exchange:
            if (g.STOLICA == 0) break;
            figures_.exchangeGoldSpent += treasuryBefore_ - g.ZLOTO;
            if (treasuryBefore_ >= kSpendableGold && g.ZLOTO < treasuryBefore_) ++figures_.exchangeVisitsSpent;
            figures_.exchangeUnitsBought += static_cast<double>(stocksOf(g) - stocksBefore_);
            break;
        case SpendStep::Points:
            figures_.levelGain += g.*level_.field - levelBefore_;
            break;
        case SpendStep::Done:
            break;
        }
    }

    // The counted buildings of a player's regions: what his build orders add to.
    static long long buildingsOf(int p) {
        long long n = 0;
        for (int k = 1; k <= GRANICASWIATA; ++k)
            if (MAPA[k].NRGRACZA == p)
                for (const BuildingKind& b : buildingKinds()) n += MAPA[k].*b.counter;
        return n;
    }

    // Food in the capital's granaries and every raw material: what the exchange sells.
    static long double stocksOf(const DANEGRACZA& g) {
        long double n = g.STOLICA != 0 ? MAPA[g.STOLICA].ZYWNOSCSPICHLERZE : 0;
        for (int row = 2; row < static_cast<int>(std::size(kCommodityRows)); ++row) n += g.*kCommodityRows[row].stock;
        return n;
    }

    // Every code the construction panel builds with: the counted kinds of the game's own table,
    // the one-off works and the land works (the settlement aside, as every region walked is
    // settled). A code the chain does not take would be a typing exercise: it stops the game.
    static const std::vector<std::string>& buildCodes() {
        static const std::vector<std::string> codes = [] {
            std::vector<std::string> c;
            for (const BuildingKind& b : buildingKinds()) c.emplace_back(b.key);
            for (const char* w : {"DRO", "GIE", "KOI", "AUT", "KAN", "ELE", "KLJ", "MET", "POS", "WYP"}) c.emplace_back(w);
            for (const std::string& code : c)
                if (matchConstructionCommand(code).what == ChainCommand::Nothing)
                    throw std::logic_error("the construction chain takes no " + code);
            return c;
        }();
        return codes;
    }

    static std::vector<int> settledRegionsOf(int p) {
        std::vector<int> settled;
        for (int k = 1; k <= GRANICASWIATA; ++k)
            if (MAPA[k].NRGRACZA == p && MAPA[k].OSADA > 0) settled.push_back(k);
        return settled;
    }

    // A human without a capital founds one: by an expedition, which asks him (and is answered t),
    // when he has the explorer points and the world has room; else by "osa" in an unsettled
    // region of his, drawn, when he has the gold. Otherwise he cannot, and goes on without.
    bool beginCapital() {
        const DANEGRACZA& g = GRACZ[I];
        if (g.STOLICA != 0) return false;
        ++figures_.turnsBegunWithoutCapital;
        if (g.ODKRYCIA > 3.0 && GRANICASWIATA < kWorldMaxRegions) {
            ++figures_.foundingsDue;
            foundingBySettlement_ = false;
            pushKey('1');
            return true;
        }
        std::vector<int> unsettled;
        for (int k = 1; k <= GRANICASWIATA; ++k)
            if (MAPA[k].NRGRACZA == I && MAPA[k].OSADA == 0) unsettled.push_back(k);
        if (unsettled.empty() || !(g.ZLOTO >= 25.0)) {
            if (GRANICASWIATA >= kWorldMaxRegions) ++figures_.foundingsBarredByFullWorld;
            return false;
        }
        ++figures_.foundingsDue;
        foundingBySettlement_ = true;
        const int k = unsettled[spendDraw(static_cast<unsigned>(unsettled.size()))];
        pushKey('2');
        for (int r = 1; r < regionRowOf(k); ++r) pushKey('P');
        for (int c = 1; c < regionColumnOf(k); ++c) pushKey('M');
        pushKey(' ');
        pushLine("osa");
        pushLine("");
        pushKey('q');
        return true;
    }

    // The browser opened on the first of the player's settled regions (the capital, by 's', when
    // it is one; else the cursor walked there), its panel, and from it "n" to the next one until
    // each has been shown once.
    bool beginPanels() {
        const WORD capital = GRACZ[I].STOLICA;
        std::vector<int> settled = settledRegionsOf(I);
        if (settled.empty()) return false;
        buildingsBefore_ = buildingsOf(I);
        const bool fromCapital = capital != 0 && MAPA[capital].NRGRACZA == I && MAPA[capital].OSADA > 0;
        // The panel's "n" goes on round the world from the region shown.
        const auto first = fromCapital ? std::find(settled.begin(), settled.end(), capital) : settled.begin();
        std::rotate(settled.begin(), first, settled.end());
        walk_ = std::move(settled);
        walkAt_ = 0;
        pushKey('2');
        if (fromCapital) {
            pushKey('s');
        } else {
            for (int r = 1; r < regionRowOf(walk_[0]); ++r) pushKey('P');
            for (int c = 1; c < regionColumnOf(walk_[0]); ++c) pushKey('M');
        }
        pushKey(' ');
        return true;
    }
    static int regionRowOf(int k) { return (k - 1) / 80 + 1; }
    static int regionColumnOf(int k) { return (k - 1) % 80 + 1; }

    // At the command line of the next panel of the walk: its head must be the region's, then the
    // codes, then on to the next panel or out of the panel and the browser.
    void nextPanel(const std::string& cursorRow) {
        enters_ = 0;
        const int k = walk_[walkAt_];
        const Head head = panelHead(k);
        if (cursorRow.find("Co budujemy/likwidujemy") == std::string::npos || head == Head::Other) {
            figures_.breach = "rok " + std::to_string(ROK) + ": the walk through the construction panels of " + who(I) +
                              " expected region " + std::to_string(k) + ":\n" + screen().dump();
            stopped_ = true;
            throw ScriptExhausted("lost in the construction panels");
        }
        ++figures_.panelsOpened;
        if (head == Head::Shown) ++figures_.panelHeadsSeen;
        const std::vector<std::string>& codes = buildCodes();
        for (unsigned n = 1 + spendDraw(3); n > 0; --n) {
            std::string code = codes[spendDraw(static_cast<unsigned>(codes.size()))];
            // Typed as a human types: in lower case half of the time.
            if (spendDraw(2) == 0)
                for (char& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            pushLine(code);
            ++figures_.buildOrders;
        }
        if (++walkAt_ < walk_.size()) {
            pushLine("n");
        } else {
            walk_.clear();
            walkAt_ = 0;
            pushLine("");
            pushKey('q');
        }
    }

    // The panel's head stores the region's happiness and shows it. Each panel is drawn in a
    // cleared window, so the last happiness line above the command line is this panel's, unless
    // a long panel has scrolled it out: then there is none. A line cut by the window's edge is
    // read with the next.
    enum class Head { Shown, Gone, Other };
    Head panelHead(int k) const {
        const auto squeezed = [](std::string text) {
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
            return text;
        };
        const std::string label = "zadowoleniemieszkańców:";
        for (int y = screen().absoluteCursorY() - 1; y >= 1; --y) {
            const std::string text = squeezed(row(y) + row(y + 1));
            if (text.find(label) != std::string::npos)
                return text.find(label + squeezed(formatReal(MAPA[k].SZCZESCIE, 4, 3))) != std::string::npos ? Head::Shown
                                                                                                             : Head::Other;
        }
        return Head::Gone;
    }

    // Nine tenths of the treasury offered: in equal shares to four rows of the price list drawn a
    // year, the dearest first, a row's remainder going to the next, food only as far as the
    // capital's granaries hold it; what they leave goes to coal, the cheapest raw material, so
    // that less than a unit of it stays unspent. Each row in the largest batches that pay, as
    // many presses as that takes up to kMostPresses a visit (a treasury far past any genuine
    // game's would take hours of them). Without a capital the exchange shows nothing, and the
    // turn panel comes straight back.
    bool beginExchange() {
        const DANEGRACZA& g = GRACZ[I];
        pushKey('6');
        if (g.STOLICA == 0) {
            ++figures_.exchangeRefusals;
            return true;
        }
        ++figures_.exchangeVisits;
        if (g.ZLOTO >= kSpendableGold) ++figures_.exchangeVisitsWithGold;
        treasuryBefore_ = g.ZLOTO;
        figures_.exchangeTreasury += g.ZLOTO;
        stocksBefore_ = stocksOf(g);
        std::vector<int> rows;
        for (int row = 1; row < static_cast<int>(std::size(kCommodityRows)); ++row) rows.push_back(row);
        for (std::size_t k = 0; k < kRowsPerYear; ++k)
            std::swap(rows[k], rows[k + spendDraw(static_cast<unsigned>(rows.size() - k))]);
        rows.resize(kRowsPerYear);
        std::sort(rows.begin(), rows.end(),
                  [](int a, int b) { return kCommodityRows[a].buyHundredths > kCommodityRows[b].buyHundredths; });
        rows.push_back(kCoalRow);
        long double budget = std::max(0.9L * g.ZLOTO, 0.0L);
        long long pressesLeft = kMostPresses;
        int at = 1;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int row = rows[k];
            for (; at < row; ++at) pushKey('P');
            for (; at > row; --at) pushKey('H');
            const long double price = kCommodityRows[row].buyHundredths / 100.0L;
            // The drawn rows share the budget; coal, the last, takes what is left.
            const std::size_t sharing = k < kRowsPerYear ? kRowsPerYear - k : 1;
            long double units = std::floor(budget / sharing / price);
            if (row == 1) {
                // Food goes into the capital's granaries, as far as they hold it.
                const long double room = 1000.0L * MAPA[g.STOLICA].SPICHLERZE - MAPA[g.STOLICA].ZYWNOSCSPICHLERZE;
                units = std::min(units, std::max(room, 0.0L));
            }
            for (const auto& [key, batch] : kBuyKeys) {
                long long presses = static_cast<long long>(std::min<long double>(std::floor(units / batch), pressesLeft));
                if (presses == pressesLeft && presses > 0) ++figures_.exchangeVisitsCapped;
                pressesLeft -= presses;
                for (long long n = 0; n < presses; ++n) pushKey(key);
                figures_.exchangePresses += presses;
                units -= presses * batch;
                budget -= presses * batch * price;
            }
        }
        pushKey('q');
        return true;
    }

    // The point exchange: each balance of at least 1 poured, nearly whole, into the game's level;
    // a human without a capital keeps his explorer points for the expedition that founds one.
    bool beginPoints() {
        const DANEGRACZA& g = GRACZ[I];
        std::vector<std::pair<char, std::string>> pours;
        for (char source = '1'; source <= '7'; ++source) {
            const double balance = g.*kBalances[source - '1'];
            if (!(balance >= 1.0) || (g.STOLICA == 0 && source == kExplorerPoints)) continue;
            char amount[400];
            std::snprintf(amount, sizeof amount, "%.3f", std::floor(balance * 990.0) / 1000.0);
            double typed = 0;
            if (std::strlen(amount) > 250 || !parseAmount(amount, typed)) continue;
            figures_.pointsPoured += typed;
            figures_.levelGainDue += exchangeRate(source, level_.key) * typed;
            pours.emplace_back(source, amount);
        }
        if (pours.empty()) return false;
        levelBefore_ = g.*level_.field;
        pushKey('4');
        for (const auto& [source, amount] : pours) {
            pushLine(std::string(1, source));
            pushLine(std::string(1, level_.key));
            pushLine(amount);
        }
        pushLine("0");
        return true;
    }

    unsigned spendDraw(unsigned n) { return static_cast<unsigned>(spends_() % n); }

    struct Level {
        char key;
        double DANEGRACZA::*field;
    };
    static constexpr Level kPourLevels[] = {
        {'q', &DANEGRACZA::ROLNICTWO},      {'w', &DANEGRACZA::MEDYCYNA},         {'e', &DANEGRACZA::MINISTERRELIGI},
        {'r', &DANEGRACZA::MINISTERWOJNY},  {'t', &DANEGRACZA::MINISTERGOSPODARKI}, {'y', &DANEGRACZA::MINISTERNAUKI},
        {'u', &DANEGRACZA::MINISTERFILOZOFI}, {'i', &DANEGRACZA::MINISTERKULTURY},
    };
    static constexpr char kExplorerPoints = '5';
    // The point balances of keys 1 to 7.
    static constexpr double DANEGRACZA::*kBalances[] = {
        &DANEGRACZA::NAUKA, &DANEGRACZA::FILOZOFIA, &DANEGRACZA::WOJSKO, &DANEGRACZA::RELIGIA,
        &DANEGRACZA::ODKRYCIA, &DANEGRACZA::ROZWOJ, &DANEGRACZA::KULTURA,
    };
    // The exchange's price list by row, as its screen shows it: food (in the capital), then the
    // raw materials.
    struct CommodityRow {
        QWORD DANEGRACZA::*stock;
        unsigned buyHundredths;
    };
    static constexpr CommodityRow kCommodityRows[] = {
        {nullptr, 0},
        {nullptr, 40},                 {&DANEGRACZA::DREWNO, 120}, {&DANEGRACZA::ZELAZO, 160},   {&DANEGRACZA::WEGIEL, 100},
        {&DANEGRACZA::MIEDZ, 300},     {&DANEGRACZA::OLOW, 220},   {&DANEGRACZA::CYNA, 150},     {&DANEGRACZA::CYNK, 130},
        {&DANEGRACZA::MZZ, 1000},      {&DANEGRACZA::URAN, 500},   {&DANEGRACZA::SREBRO, 480},   {&DANEGRACZA::GOLD, 800},
        {&DANEGRACZA::PLATYNA, 1100},  {&DANEGRACZA::DIAMENTY, 1600}, {&DANEGRACZA::ROPA, 700}, {&DANEGRACZA::GAZ, 600},
    };
    static constexpr std::size_t kRowsPerYear = 4;
    static constexpr int kCoalRow = 4;
    static constexpr long long kMostPresses = 2'000'000;
    struct BuyKey {
        unsigned char key;
        long double batch;
    };
    static constexpr BuyKey kBuyKeys[] = {{'z', 1125}, {'a', 125}, {',', 25}, {'K', 1}};

    const WholeGameOptions& options_;
    WholeGameFigures& figures_;
    unsigned long lastYear_, endYear_;
    LONGWORD lastReport_ = 0;
    bool flipped_ = false, stopped_ = false, ended_ = false;
    bool continueAnswered_ = false, saveAnswered_ = false;
    long enters_ = 0;
    std::mt19937 acts_;
    unsigned long actYear_ = 0;
    int actPlayer_ = 0;
    unsigned actionsLeft_ = 0;
    std::mt19937 spends_;
    Level level_;
    unsigned long spendYear_ = 0;
    int spendPlayer_ = 0;
    SpendStep step_ = SpendStep::Done;
    bool foundingBySettlement_ = false;
    bool stepBegun_ = false;
    std::vector<int> walk_;
    std::size_t walkAt_ = 0;
    long long buildingsBefore_ = 0;
    double treasuryBefore_ = 0;
    long double stocksBefore_ = 0;
    double levelBefore_ = 0;
};

}  // namespace

WholeGameFigures playWholeGame(const WholeGameOptions& options) {
    WholeGameFigures f;
    WholeGameConsole console(options, f);
    resetGameState();
    try {
        runProgram();
    } catch (const ProgramExit& e) {
        f.exitCode = e.code;
    } catch (const ScriptExhausted& e) {
        if (!f.damageLoaded.empty()) return f;
        if (f.breach.empty()) f.breach = std::string("rok ") + std::to_string(ROK) + ": " + e.what();
        return f;
    }
    console.finish();
    f.years = ROK;
    for (int p = 1; p <= LICZBAGRACZY; ++p)
        if (GRACZ[p].KODZYCIA == 0) ++f.nationsAlive;
    for (const auto& row : TBADANKUPIONYCH)
        for (BYTE place : row)
            if (place != 0) ++f.inventionsBought;
    for (int k = 1; k <= GRANICASWIATA; ++k)
        if (MAPA[k].OSADA == 1) ++f.regionsSettled;
    f.regionsInPlay = GRANICASWIATA;
    return f;
}
