// The roster of great people: the person record, the lookup by roster number and the
// bounds of the tables that go with it.
#pragma once
#include "console/short_string.h"
#include "console/types.h"

// One great person; 78 bytes, stored raw in saved games (the round's candidates).
struct SLAWA {
    ShortString<58> NAZWA;
    BYTE gap59[1];
    WORD RANGA;  // overall value: categories 1 and 9
    WORD UIW;    // category 2
    WORD PPIW;   // category 3
    WORD FS;     // category 4
    WORD PR;     // category 5
    WORD AIP;    // category 6
    WORD ODKR;   // category 7
    WORD PRZ;    // category 8
    BYTE NARODOWOSC;
    BYTE gap77[1];
};

// Highest roster number; a person is drawn as randomBelow(MAXLUDZIE) + 1.
inline constexpr WORD MAXLUDZIE = 1322;
// Size of the draw marks JUZBYLI.
inline constexpr WORD MAXTAB = 1750;
// Marks in JUZBYLI besides the taking player's number 1..6.
inline constexpr BYTE kMarkDrawnNotTaken = 10;

// Whether roster number a holds a person (1185, 0 and numbers above MAXLUDZIE hold none).
bool rosterHasPerson(WORD a);

// Copies person a's name and values into the caller's variables. For a number without a
// person nothing is assigned and the result is false.
bool PRZYPISZDANE(WORD a, ShortString<58>& NAZWA, WORD& RANGA, WORD& UIW, WORD& PPIW, WORD& FS,
                  WORD& PR, WORD& AIP, WORD& ODKR, WORD& PRZ, BYTE& NARODOWOSC);
// The same into one record; its gap bytes are left alone.
bool PRZYPISZDANE(WORD a, SLAWA& osoba);
