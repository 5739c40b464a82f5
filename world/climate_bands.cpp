// The band tables of the climate chain, one row per line. Columns are the codes of the
// descriptor being drawn, from least to most; EMPTY marks a code the row never gives.
#include "world/region_creation.h"

namespace {
constexpr SANKCJA EMPTY{0, 0};
}  // namespace

// Terrain, draw 1..130, by groundwater code.
//                                      depresje  równiny   pagórki   wzgórza   góry      g.wysokie lądolód
const FixedArray<BandRow, 1, 8> kTerrainBands{{
    /* 1 brak          */ BandRow{{{0, 15}, {16, 50}, {51, 65}, {66, 76}, EMPTY,    EMPTY,    EMPTY}},
    /* 2 wybitnie mało */ BandRow{{{0, 6},  {7, 33},  {34, 50}, {51, 62}, EMPTY,    EMPTY,    EMPTY}},
    /* 3 bardzo mało   */ BandRow{{{0, 8},  {9, 40},  {41, 55}, {56, 66}, {67, 70}, EMPTY,    EMPTY}},
    /* 4 mało          */ BandRow{{{0, 15}, {16, 40}, {41, 55}, {56, 72}, {73, 78}, EMPTY,    EMPTY}},
    /* 5 średnio       */ BandRow{{{0, 19}, {20, 40}, {41, 55}, {56, 71}, {72, 80}, {81, 85}, EMPTY}},
    /* 6 dużo          */ BandRow{{{0, 29}, {30, 50}, {51, 65}, {66, 75}, {76, 90}, {91, 100}, EMPTY}},
    /* 7 bardzo dużo   */ BandRow{{{0, 35}, {36, 50}, {51, 60}, {61, 75}, {76, 86}, {87, 100}, {101, 111}}},
    /* 8 wybitnie dużo */ BandRow{{{0, 19}, {20, 40}, {41, 55}, {56, 71}, {72, 80}, {81, 85}, {86, 130}}},
}};

// Rainfall, draw 1..112, by terrain code. After depresje the draw 81 lies in no band.
//                                     brak     w.mało    b.mało    mało      średnie   duże      b.duże    w.duże
const FixedArray<BandRow, 1, 7> kRainfallBands{{
    /* 1 depresje     */ BandRow{{{0, 5}, {6, 13},  {14, 22}, {23, 34}, {35, 50}, {51, 70}, {71, 80}, {82, 90}}},
    /* 2 równiny      */ BandRow{{{0, 9}, {10, 20}, {21, 32}, {33, 47}, {48, 65}, {66, 81}, {82, 98}, {99, 108}}},
    /* 3 pagórki      */ BandRow{{{0, 9}, {10, 20}, {21, 32}, {33, 47}, {48, 65}, {66, 81}, {82, 98}, {99, 108}}},
    /* 4 wzgórza      */ BandRow{{{0, 9}, {10, 20}, {21, 32}, {33, 47}, {48, 65}, {66, 81}, {82, 98}, {99, 108}}},
    /* 5 góry         */ BandRow{{EMPTY,  {1, 10},  {11, 22}, {23, 33}, {34, 45}, {46, 81}, {82, 98}, {99, 112}}},
    /* 6 góry wysokie */ BandRow{{EMPTY,  {1, 5},   {6, 11},  {12, 17}, {18, 30}, {31, 61}, {62, 84}, {85, 108}}},
    /* 7 lądolód      */ BandRow{{EMPTY,  EMPTY,    EMPTY,    {1, 2},   {3, 5},   {6, 10},  {11, 30}, {31, 108}}},
}};

// Rivers and lakes, draw 1..91, by rainfall code.
//                                     brak     w.mało    b.mało    mało      średnio   dużo      b.dużo    w.dużo
const FixedArray<BandRow, 1, 8> kRiverBands{{
    /* 1 brak          */ BandRow{{{0, 45}, {46, 76}, {77, 87}, EMPTY,    EMPTY,    EMPTY,    EMPTY,    EMPTY}},
    /* 2 wybitnie mało */ BandRow{{{0, 35}, {36, 46}, {47, 67}, {68, 83}, {84, 87}, EMPTY,    EMPTY,    EMPTY}},
    /* 3 bardzo mało   */ BandRow{{{0, 30}, {31, 42}, {43, 67}, {68, 83}, {84, 89}, EMPTY,    EMPTY,    EMPTY}},
    /* 4 mało          */ BandRow{{{0, 20}, {21, 32}, {33, 48}, {49, 55}, {56, 71}, {72, 75}, EMPTY,    EMPTY}},
    /* 5 średnie       */ BandRow{{{0, 10}, {11, 22}, {23, 35}, {36, 50}, {51, 71}, {72, 82}, {83, 90}, {91, 92}}},
    /* 6 duże          */ BandRow{{{0, 3},  {4, 8},   {9, 14},  {15, 22}, {23, 31}, {32, 62}, {63, 80}, {81, 92}}},
    /* 7 bardzo duże   */ BandRow{{EMPTY,   {1, 2},   {3, 6},   {7, 11},  {12, 25}, {26, 50}, {51, 71}, {72, 85}}},
    /* 8 wybitnie duże */ BandRow{{EMPTY,   EMPTY,    {1, 2},   {3, 5},   {6, 11},  {12, 40}, {41, 72}, {73, 91}}},
}};

// Temperature, draw 1..82, by river code.
//                                     w.zimno  b.zimno   zimno     umiark.   ciepło    b.ciepło  w.ciepło
const FixedArray<BandRow, 1, 8> kTemperatureBands{{
    /* 1 brak          */ BandRow{{{0, 10}, {11, 20}, {21, 23}, {24, 27}, {28, 34}, {35, 50}, {51, 82}}},
    /* 2 wybitnie mało */ BandRow{{{0, 8},  {9, 15},  {16, 20}, {21, 25}, {26, 34}, {35, 52}, {53, 76}}},
    /* 3 bardzo mało   */ BandRow{{{0, 5},  {6, 11},  {12, 18}, {19, 25}, {26, 34}, {35, 52}, {53, 76}}},
    /* 4 mało          */ BandRow{{EMPTY,   {1, 2},   {3, 10},  {11, 20}, {21, 34}, {35, 52}, {53, 74}}},
    /* 5 średnio       */ BandRow{{EMPTY,   EMPTY,    {1, 10},  {11, 20}, {21, 34}, {35, 52}, {53, 66}}},
    /* 6 dużo          */ BandRow{{EMPTY,   EMPTY,    {1, 10},  {11, 24}, {25, 34}, {35, 40}, {41, 46}}},
    /* 7 bardzo dużo   */ BandRow{{EMPTY,   EMPTY,    {1, 10},  {11, 27}, {28, 34}, {35, 39}, {40, 44}}},
    /* 8 wybitnie dużo */ BandRow{{EMPTY,   EMPTY,    {1, 13},  {14, 29}, {30, 34}, {35, 38}, {39, 42}}},
}};

// Distance to the sea, draw 1..130, by temperature code.
//                                     sz.dostęp dostęp   blisko    śr.daleko daleko     b.daleko   w.daleko
const FixedArray<BandRow, 1, 7> kSeaBands{{
    /* 1 wybitnie zimno  */ BandRow{{{0, 20}, {21, 50}, {51, 73}, {74, 91},  {92, 101},  {102, 108}, {109, 111}}},
    /* 2 bardzo zimno    */ BandRow{{{0, 21}, {22, 50}, {51, 73}, {74, 91},  {92, 101},  {102, 108}, {109, 115}}},
    /* 3 zimno           */ BandRow{{{0, 24}, {25, 50}, {51, 73}, {74, 91},  {92, 101},  {102, 111}, {112, 122}}},
    /* 4 umiarkowanie    */ BandRow{{{0, 27}, {28, 60}, {61, 83}, {84, 100}, {101, 111}, {112, 113}, {114, 115}}},
    /* 5 ciepło          */ BandRow{{{0, 25}, {26, 55}, {56, 83}, {84, 100}, {101, 111}, {112, 118}, {119, 130}}},
    /* 6 bardzo ciepło   */ BandRow{{{0, 15}, {16, 30}, {31, 47}, {48, 60},  {61, 81},   {82, 102},  {103, 122}}},
    /* 7 wybitnie ciepło */ BandRow{{{0, 6},  {7, 12},  {13, 21}, {22, 32},  {33, 50},   {51, 83},   {84, 113}}},
}};

// Distance to the sea of an ice sheet, by the temperature its own draw gave it.
const FixedArray<BandRow, 1, 2> kIceSheetSeaBands{{
    /* 1 wybitnie zimno  */ BandRow{{{0, 5},  {6, 15},  {16, 30}, {31, 51},  {52, 80},   {81, 115},  {116, 130}}},
    /* 2 bardzo zimno    */ BandRow{{{0, 30}, {31, 65}, {66, 88}, {89, 100}, {101, 110}, {111, 115}, {116, 119}}},
}};
