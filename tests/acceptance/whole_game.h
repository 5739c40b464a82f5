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
    // capital taken or declined at random), attacks on a random player, and a settlement or a
    // granary ordered in a random region of theirs. Otherwise they end every turn at once.
    bool humansAct = false;
    // The humans spend in every turn of theirs, as computers never do, by the driver's own draws
    // from the seed (a stream apart from the acting one): the construction panel of each of their
    // settled regions opened and one to three codes drawn from every kind the panel builds typed
    // in it; most of the treasury spent on food and raw materials at the commodity exchange, a few
    // rows a year; and every point balance poured into one level, the same for the whole game.
    // After the acting, when both are on.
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
    long spendingTurns = 0;          // human turns that went through the three steps
    long panelsOpened = 0;           // construction panels shown to them, one per settled region a turn
    long panelsDue = 0;              // their settled regions at those turns
    long panelHeadsSeen = 0;         // panels whose head still showed the region's happiness at the command line
    long buildOrders = 0;            // codes typed in those panels
    long buildingsRisen = 0;         // counted buildings of their regions those codes added
    long exchangeVisits = 0;         // the commodity exchange opened with a capital
    long exchangeRefusals = 0;       // the commodity exchange chosen without a capital (nothing shown)
    double exchangeTreasury = 0;     // the treasury on opening it, added up
    double exchangeGoldSpent = 0;    // treasury spent there
    double exchangeUnitsBought = 0;  // food and raw materials bought there
    char pouredLevel = 0;            // the key of the level the points went into
    double pointsPoured = 0;         // amounts typed at the point exchange
    double levelGain = 0;            // what that level gained by them
    double levelGainDue = 0;         // what the exchange rates of the moment promised
};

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
