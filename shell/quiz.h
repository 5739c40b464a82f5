// The great-people quiz: the set-up of a new game, the quiz round with the computer's pick,
// the filler between rounds, and the results with the farewell.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "console/fixed_array.h"
#include "console/types.h"
#include "shell/roster.h"

// ---- New game ----

inline constexpr int kDefaultNameCount = 23;
// Names given to the computer players, drawn without repetition.
extern const std::array<std::string_view, kDefaultNameCount> kDefaultComputerNames;

// Label of category 1..9 as the status line and the results show it.
std::string_view categoryLabel(BYTE kategoria);

// Asks for the players, their names and levels and the category. Leaves the window
// (1,1)-(80,40) current, dark grey on blue.
void GRACZE();

// ---- Quiz round ----

// A person's value in the game's category KATEGORIA.
WORD categoryValue(const SLAWA& osoba);
// A pick or a person scoring above this is a great one.
inline constexpr WORD kGreatValueAbove = 500;
inline bool isGreatValue(WORD value) { return value > kGreatValueAbove; }

// Draws the round's nine candidates into LUDZIE[1..9] and JUZBYLIMAIN, marking them drawn.
void PRZYPISZ();
// One quiz round: the draw, a random first picker, then every player's pick. A human's "0"
// sets IC to '3' and ends the round at once.
void GRAJ();
// The picks of a round whose nine candidates are drawn and whose first picker is I.
void playRoundPicks();

// ---- Computer's pick ----

// How many of the free candidates, in random order, a computer player of this level looks at
// for its pick number x (1 = first of the round). level3Draw is the draw below 4 that only
// level 3 makes.
BYTE computerSampleSize(BYTE level, WORD x, std::uint32_t level3Draw);
// The slot picked from the first `size` members of the sample: the one strictly above all
// others, else the last member.
BYTE pickFromSample(const FixedArray<BYTE, 1, 9>& sample, BYTE size);
// The computer player I's pick into FWYBORKOMPA; 0 for a human.
void PFWYBORKOMPA();

// ---- Filler ----

// One quotation with its author at the cursor, in dark grey.
void DAJAFORYZM();
// The bottom strip between rounds: a tip, a great person, a quotation or nothing.
void DAJCOS();

// ---- Results ----

// Results, the lists, the offer to go on, the world statistics, the save offer and the
// farewell; returns with IC = '3'.
void PKONIEC();
// The closing steps the conquest-only continuation shares with the results.
void showWorldStatistics();
// Asks whether to save until the answer starts with T, t, N or n; saves on yes.
void offerSave();
// Two empty lines, one of ten endings, a line read.
void sayFarewell();
