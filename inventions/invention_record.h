// One invention as a player's invention window holds it, and the era thresholds on a
// nation's count of main inventions.
#pragma once
#include "console/short_string.h"
#include "console/types.h"

// 144 bytes, stored raw in saved games.
struct TWYNALAZEK {
    ShortString<35> NAZWAW;  // first character "+" once bought, second "*" for a main invention
    // Costs, each paid from the balance named in the comment.
    WORD KUIW;   // NAUKA
    WORD KZLOTO; // ZLOTO
    WORD KPPIW;  // WOJSKO
    WORD KPR;    // RELIGIA
    WORD KAIP;   // KULTURA
    WORD KPRZ;   // ROZWOJ
    WORD KODKR;  // ODKRYCIA
    WORD KFS;    // FILOZOFIA
    BYTE gap52[4];
    // Bonuses, each added to the field named in the comment.
    double BNAUKA;      // MINISTERNAUKI
    double BWOJSKO;     // MINISTERWOJNY
    double BROLNICTWO;  // ROLNICTWO
    double BROZWOJ;     // MINISTERGOSPODARKI
    double BFILOZOFIA;  // MINISTERFILOZOFI
    double BRELIGIA;    // MINISTERRELIGI
    double BKULTURA;    // MINISTERKULTURY
    double BZLOTO;      // ZLOTO
    double BODKRYCIA;   // ODKRYCIA
    double BMEDYCYNA;   // MEDYCYNA
    double BEKOLOGIA;   // EKOLOGIA
};

// One past the last invention of the catalogue (inventions 1..1067).
inline constexpr WORD OWYNALAZEK = 1068;
// Rows of the table of buyers' places.
inline constexpr int kInventionRows = 2000;

// Era thresholds on WYNALAZEKGLOWNY.
inline constexpr WORD ERAKAMIENIA = 5;
inline constexpr WORD ERAZELAZA = 20;
inline constexpr WORD WIEKISREDNIE = 33;
inline constexpr WORD ERAWEGLA = 50;
inline constexpr WORD ERAPAROWA = 62;
inline constexpr WORD ERAPRADU = 88;
inline constexpr WORD ERAROPY = 100;
inline constexpr WORD ERAELEKTRONIKI = 132;
inline constexpr WORD ERAATOMU = 165;
inline constexpr WORD ERALOTOWKOSMICZNYCH = 180;
inline constexpr WORD ERANATOMU = 200;
inline constexpr WORD ERASJ = 250;
