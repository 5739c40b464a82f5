// The built-in invention catalogue and its lookup.
#pragma once
#include <array>
#include <string_view>

#include "console/types.h"

// One entry as the catalogue gives it: the name as written (the lookup stores its first 35
// characters), then the costs and bonuses in the order of TWYNALAZEK.
struct CatalogueEntry {
    std::string_view NAZWAW;  // code page 852, with its three mark characters
    WORD KUIW, KZLOTO, KPPIW, KPR, KAIP, KPRZ, KODKR, KFS;
    double BNAUKA, BWOJSKO, BROLNICTWO, BROZWOJ, BFILOZOFIA, BRELIGIA, BKULTURA, BZLOTO, BODKRYCIA,
        BMEDYCYNA, BEKOLOGIA;
};

inline constexpr int kCatalogueEntries = 1067;

// Indexed by invention number 1..1067; entry 0 is empty. Generated from data/inventions.tsv.
extern const std::array<CatalogueEntry, kCatalogueEntries + 1> kCatalogue;

// Fills JEDENWYNALAZEK with entry JW; any other number leaves it as it was.
void DAJWYNALAZEK(WORD JW);
