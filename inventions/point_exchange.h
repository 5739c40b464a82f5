// The development-point exchange's rules, apart from its screen.
#pragma once
#include <string_view>

#include "console/types.h"

// The rate of one exchange from source key '1'..'8' into target key '1'..'8' or a level key
// q w e r t y u i, in the year ROK: the base rate scaled step by step by the year.
double exchangeRate(char source, char target);

// The amount typed at "Ile ?  ": a sign, digits, an optional point with digits, then the end of
// the line or a blank. False when the text is no such number.
bool parseAmount(std::string_view line, double& amount);

// One pass of a computer player's policy: the source, target and amount it chose (COK '0' and
// an amount of 0 when it exchanges nothing).
void computerExchangeChoice(CHAR& COS, CHAR& COK, double& ILE);
