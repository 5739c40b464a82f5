// The program: start page, help, one game (new or loaded) with its round loop and conquest
// phases, and the end of the process.
#pragma once
#include <string_view>

#include "console/types.h"
#include "shell/player_record.h"

// The whole program. Ends by throwing ProgramExit{0}.
void runProgram();

// The start page; returns the chosen key ('1', '2', '3' or 'l') in K2.
void STRONASTARTOWA(CHAR& K2);
// The help screen with its what's-new page on n or N.
void showHelpScreen();
// The what's-new page, in the current window.
void CONOWEGO();

// The answer to the rounds question: its first four characters as a decimal number, or 0
// when they are no number.
long long roundsAnswerValue(std::string_view line);
// Asks for the number of rounds until it lies in 5..MAXTUR and returns it.
WORD askNumberOfRounds();
// 1 when the rounds chosen exceed 0.8 of the most offered: the results then list the great
// persons nobody picked.
BYTE forgottenListFlag(WORD rounds, WORD mostOffered);

// The round loop from the current RUNDA up to MAXTUR; a game abandoned on the way shows the
// results and ends the process.
void playRounds();
// What follows a round that did not end the game: the message, the next leader slot in
// category 9, the tune and the filler.
void afterRound();
// Four conquest years of every player's turns, after every third round of category 9.
void conquestPhase();

// The development rates feed the balances once per conquest turn.
void addRatesToBalances(DANEGRACZA& g);
void setAllRates(double value);
