// Religion, science, aviation, tourism, finance and culture in a nation's year: what a
// region's temples, schools, airfields, sights, banks and museums add to the nation's levels,
// points and treasury, and the chance of a discovery by its scientists.
#include "console/console.h"
#include "economy/year_stages.h"
#include "economy/year_stocks.h"
#include "shell/game_state.h"

namespace {

// A discovery of kind CRANDOM: its weight on the science level and what a human is told.
struct Discovery {
    long double k;
    std::string_view text;
};

constexpr Discovery kDiscoveries[] = {
    {0.5L, " społeczność naukowa dokonała ciekawego odkrycia..."_cp},
    {1.0L, " społeczność naukowa dokonała znacznego odkrycia..."_cp},
    {1.5L, " społeczność naukowa dokonała poważnego odkrycia !!!"_cp},
    {3.0L, " społeczność naukowa dokonała przełomowego odkrycia !!!  :)"_cp},
};

void religion(const DANEPOLA& r, DANEGRACZA& n) {
    grow(n.MINISTERRELIGI, r.TOTEMY * 0.001L);
    grow(n.MINISTERRELIGI, r.KAPLICE * 0.005L);
    grow(n.MINISTERRELIGI, r.KOSCIOLY * 0.01L);
    grow(n.MINISTERRELIGI, r.KATEDRY * 0.085L);
    grow(n.MINISTERRELIGI, r.KLASZTORY * 0.02L);
    n.RELIGIA = static_cast<double>(n.RELIGIA + r.TOTEMY * 0.02L + r.KAPLICE * 0.1L + r.KLASZTORY * 0.3L +
                                    r.KOSCIOLY * 0.2L + r.KATEDRY * 1.2L);
    // The clergy keep learning alive until the steam era.
    if (n.WYNALAZEKGLOWNY < 62)
        n.NAUKA = static_cast<double>(n.NAUKA + r.KLASZTORY * 0.55L + r.KATEDRY * 0.21L + r.KOSCIOLY * 0.08L);
}

void science(const DANEPOLA& r, DANEGRACZA& n) {
    n.MINISTERNAUKI = static_cast<double>(n.MINISTERNAUKI + r.SZKOLY * 0.0001L + r.UNIWERSYTETY * 0.0009L +
                                          r.BIBLIOTEKI * 0.000098L);
    n.NAUKA = static_cast<double>(n.NAUKA + r.SZKOLY * 0.065L + r.UNIWERSYTETY * 0.26L + r.SZPITALE * 0.02L +
                                  r.BIBLIOTEKI * 0.05L);
}

// One draw below 999 every year; a region discovers when it falls below its chance value.
void discovery(const DANEPOLA& r, DANEGRACZA& n) {
    WORD CRANDOM = static_cast<WORD>(randomBelow(999));
    const long double s = r.SZKOLY / 5.0L + r.UNIWERSYTETY + r.BIBLIOTEKI / 12.0L;
    if (CRANDOM >= s) return;
    CRANDOM = static_cast<WORD>(randomBelow(4));
    const Discovery& d = kDiscoveries[CRANDOM];
    grow(n.NAUKA, d.k * n.MINISTERNAUKI);
    if (n.CCK == 0) writeLn(" w regionie : "_cp, r.NAZWAREGIONU, d.text);
    n.NAUKA = static_cast<double>(n.NAUKA + 1.0L + s + (CRANDOM + 1) * 9.5L);
}

// The nation's aircraft earn once in every region with an airfield or an airport.
void aviation(YearContext& y, DANEPOLA& r, DANEGRACZA& n) {
    if (static_cast<unsigned>(r.PORTYLOTNICZE) + r.LOTNISKA == 0) return;
    n.ZLOTO = static_cast<double>(n.ZLOTO + r.LOTNISKA * 0.75L + r.PORTYLOTNICZE * 1.2L * y.PROCENT +
                                  n.SAMOLOTY * 0.05L);
    n.ROZWOJ = static_cast<double>(static_cast<long double>(n.ROZWOJ) + r.LOTNISKA + r.PORTYLOTNICZE * 2.0L);
    r.ZANPOWIETRZA = static_cast<double>(r.ZANPOWIETRZA + r.LOTNISKA * 2.0L + r.PORTYLOTNICZE * 4.5L);
}

// Markets and inns earn from visitors only where there are hotels.
void tourism(const DANEPOLA& r, DANEGRACZA& n) {
    grow(n.ZLOTO, r.WMIASTECZKA * 0.1L);
    if (r.PKTWIDOKOWE > 0) grow(n.ZLOTO, r.PKTWIDOKOWE * 0.2L);
    if (r.HOTELE > 0) {
        n.ZLOTO = static_cast<double>(n.ZLOTO + r.HOTELE * 0.2L + static_cast<long double>(r.HOTELE) * r.PKTWIDOKOWE * 0.153L);
        n.ZLOTO = static_cast<double>(n.ZLOTO + r.RYNKI * 0.2L + r.KARCZMY * 0.12L + r.WMIASTECZKA);
    }
}

void finance(const DANEPOLA& r, DANEGRACZA& n) {
    n.ZLOTO = static_cast<double>(n.ZLOTO + r.GIELDA * 2.6L + r.BANKI + r.LUDNOSCREGIONU * 0.00001L * r.GIELDA);
}

void culture(const DANEPOLA& r, DANEGRACZA& n) {
    n.KULTURA = static_cast<double>(n.KULTURA + (static_cast<long double>(r.MUZEA) + r.TEATRY) * 0.2L +
                                    r.POMNIKI * 0.05L);
}

}  // namespace

void religionScienceCultureStage(YearContext& y, WORD C) {
    DANEPOLA& r = MAPA[C];
    DANEGRACZA& n = GRACZ[I];
    religion(r, n);
    science(r, n);
    discovery(r, n);
    aviation(y, r, n);
    tourism(r, n);
    finance(r, n);
    culture(r, n);
}
