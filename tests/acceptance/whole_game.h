// The whole game, headless: a category-9 game played by the program over a scripted console,
// with the state checked after every year and the saved record put through a save, a load and
// a second save at checkpoints. Used by the short games of the test suite and by `make longgame`.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "console/scripted_platform.h"

struct WholeGameOptions {
    bool withHuman = true;       // player 1 a human who ends every turn; otherwise six computers
    int humans = 1;              // with withHuman: players 1..humans are humans, the rest computers
    // The humans act in their turns, by the driver's own draws from the seed: expeditions (a
    // capital taken or declined at random; always taken by a human who also spends), attacks on a
    // random player, and a settlement or a granary ordered in a random region of theirs.
    // Otherwise they end every turn at once.
    bool humansAct = false;
    // The humans spend in every turn of theirs, by the driver's own draws from the seed (a stream
    // apart from the acting one, so that a game without them plays as it always has). In order: a
    // human without a capital founds one when he can (an expedition answered t, with more than 3
    // explorer points and room in the world; else "osa", with 25 gold, in an unsettled region of
    // his); the construction panel of each of his settled regions is opened and one to three codes
    // drawn from every kind the panel builds are typed in it; with a capital, nine tenths of the
    // treasury are offered at the commodity exchange, in equal shares to four rows drawn a year
    // (dearest first, food as far as the capital's granaries hold it), what they leave going to
    // coal, in the largest batches that pay (1125, 125, 25, 1), as many presses as that takes (up
    // to two million a visit, past any genuine game's treasury); and every point balance is
    // poured, nearly whole, into one level, the same for the whole game (the explorer points kept
    // while he has no capital). After the acting, when both are on.
    bool humansSpend = false;
    int rounds = 144;            // quiz rounds, a multiple of 3
    int continuationYears = 200; // conquest-only years after the quiz (0: none)
    int checkpointEvery = 10;    // years between save-load-save checks (0: none)
    std::uint32_t seed = 20261214;
    bool checks = true;          // the invariants after every year (off for the benchmark)
    bool loadSlotOne = false;    // start from the saved game in slot 1 instead of a new game
    unsigned long lastYear = 0;  // the year the human ends the game in (0: from rounds and years)
    // The rules judged after every year and right after a load: the first breach, or empty
    // (none given: wholeStateBreach).
    std::function<std::string()> stateCheck = nullptr;
};

// Gold enough for a spending human to buy at the exchange whatever rows he draws: nine tenths of
// it pay for a unit of coal.
constexpr double kSpendableGold = 2.0;

struct WholeGameFigures {
    int exitCode = -1;
    unsigned long years = 0;
    int nationsAlive = 0;
    long inventionsBought = 0;   // purchases, every buyer of every invention counted
    long regionsSettled = 0;
    long regionsInPlay = 0;
    long warsFought = 0;         // battles reported in the event report
    long yearsChecked = 0;
    long checkpoints = 0;
    std::string breach;          // the first breach: year, player or region, field; empty if none
    // A load from slot 1: refused with its message, or loaded with damage that the load check
    // lets through (the first breach, found before any year is played on).
    bool refused = false;
    bool loaded = false;
    std::string damageLoaded;
    // With humansSpend: what the spending humans did, as the state showed it after each step.
    long spendingTurns = 0;          // human turns that went through the steps (his last, in which he ends the game, aside)
    unsigned long lastTurnYear = 0;  // the year of the last of them
    double turnsTreasury = 0;        // the treasury at the start of those turns, added up
    long turnsBegunWithoutCapital = 0;
    long foundingsDue = 0;           // of those, turns in which he could found one (explorer points, or a region and 25 gold)
    long foundingsBarredByFullWorld = 0;  // ... in which he could not, the world being full (no expedition)
    long capitalsByExpedition = 0;   // capitals he founded: an expedition answered t
    long capitalsBySettlement = 0;   // ... "osa" in an unsettled region of his
    long turnsWithCapital = 0;       // turns in which he held a capital once the founding was done
    long panelsOpened = 0;           // construction panels shown to them, one per settled region a turn
    long panelsDue = 0;              // their settled regions at those turns
    long panelHeadsSeen = 0;         // panels whose head still showed the region's happiness at the command line
    long buildOrders = 0;            // codes typed in those panels
    long buildingsRisen = 0;         // counted buildings of their regions those codes added
    long exchangeVisits = 0;         // the commodity exchange opened with a capital
    long exchangeRefusals = 0;       // the commodity exchange chosen without a capital (nothing shown)
    long exchangeVisitsWithGold = 0; // visits with at least kSpendableGold in the treasury
    long exchangeVisitsSpent = 0;    // of those, visits in which the treasury went down
    long exchangeVisitsCapped = 0;   // visits stopped at the most buying keys the driver presses in one
    long long exchangePresses = 0;   // buying keys pressed there
    double exchangeTreasury = 0;     // the treasury on opening it, added up
    double exchangeGoldSpent = 0;    // treasury spent there
    double exchangeUnitsBought = 0;  // food and raw materials bought there
    char pouredLevel = 0;            // the key of the level the points went into
    double pointsPoured = 0;         // amounts typed at the point exchange
    double levelGain = 0;            // what that level gained by them
    double levelGainDue = 0;         // what the exchange rates of the moment promised
};

// What the spending humans did, in one line: turns, capitals, panels, codes, the exchange (gold
// spent against the treasury held on opening it and against the treasury of every turn), points.
std::string spendingSummary(const WholeGameFigures& f);

// The invariants of the whole state; the first breach as text, or empty.
std::string wholeStateBreach();
// The rules of the whole state that play keeps and the load check cannot see; the first breach as text, or empty.
std::string playStateBreach();

// The largest magnitude and the lowest value a 64-bit field of the record held, over every
// player, window, region in play, at the checks made while `fieldExtremes` points at a table:
// the measurement the load check's bounds stand on.
struct FieldExtreme {
    double largest = 0.0;
    double lowest = 0.0;
    std::string largestWhere;
};
struct RecordField;
using FieldExtremes = std::map<const RecordField*, FieldExtreme>;
extern FieldExtremes* fieldExtremes;
// The largest number of people by which a living nation's regions outnumbered the nation's own
// count, at the same checks: the measurement under the load check's rule on the two.
extern long long* largestPeopleGap;

// The saved record of this moment: the load check, then save, load and save again byte for
// byte (in the current directory, slots 8 and 9). Empty, or what went wrong.
std::string saveLoadSaveBreach();

// FNV-1a over every byte of the saved record of the moment: one game told from another.
std::uint64_t savedRecordHash();

// Plays a whole game from a zeroed state. Runs in the current directory.
WholeGameFigures playWholeGame(const WholeGameOptions& options);
