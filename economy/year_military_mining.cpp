// The army and the mines in a nation's year: barracks, forts and castles raise the war level
// and war points; mines move what the deposits hold into the nation's stocks.
#include "economy/year_stages.h"
#include "economy/year_stocks.h"
#include "shell/game_state.h"

namespace {

// One kind of mine: the deposit it works, its counter, the nation's stock it fills and the
// smoke of one mine.
struct MineKind {
    double DANEPOLA::* deposit;
    WORD DANEPOLA::* mines;
    QWORD DANEGRACZA::* stock;
    long double pollution;
};

constexpr MineKind kMineKinds[] = {
    {&DANEPOLA::ZASZELAZA, &DANEPOLA::KOPZELAZA, &DANEGRACZA::ZELAZO, 0.6L},
    {&DANEPOLA::ZASWEGLA, &DANEPOLA::KOPWEGLA, &DANEGRACZA::WEGIEL, 0.8L},
    {&DANEPOLA::ZASMIEDZI, &DANEPOLA::KOPMIEDZI, &DANEGRACZA::MIEDZ, 0.4L},
    {&DANEPOLA::ZASURANU, &DANEPOLA::KOPURANU, &DANEGRACZA::URAN, 1.3L},
    {&DANEPOLA::ZASOLOWIU, &DANEPOLA::KOPOLOWIU, &DANEGRACZA::OLOW, 1.0L},
    {&DANEPOLA::ZASPLATYNY, &DANEPOLA::KOPPLATYNY, &DANEGRACZA::PLATYNA, 0.5L},
    {&DANEPOLA::ZASCYNKU, &DANEPOLA::KOPCYNKU, &DANEGRACZA::CYNK, 0.55L},
    {&DANEPOLA::ZASCYNY, &DANEPOLA::KOPCYNY, &DANEGRACZA::CYNA, 0.6L},
    {&DANEPOLA::ZASSREBRA, &DANEPOLA::KOPSREBRA, &DANEGRACZA::SREBRO, 0.42L},
    {&DANEPOLA::ZASZLOTA, &DANEPOLA::KOPZLOTA, &DANEGRACZA::GOLD, 0.33L},
    {&DANEPOLA::ZASMZZ, &DANEPOLA::KOPMZZ, &DANEGRACZA::MZZ, 0.7L},
    {&DANEPOLA::ZASKAMIENIE, &DANEPOLA::KOPKAMIENI, &DANEGRACZA::DIAMENTY, 0.1L},
    {&DANEPOLA::ZASGAZU, &DANEPOLA::KOPGAZU, &DANEGRACZA::GAZ, 1.02L},
    {&DANEPOLA::ZASROPY, &DANEPOLA::KOPROPY, &DANEGRACZA::ROPA, 1.12L},
};

}  // namespace

void militaryStage(YearContext& y, WORD C) {
    DANEPOLA& r = MAPA[C];
    DANEGRACZA& n = GRACZ[I];
    const long double P = y.PROCENT;
    if (r.KOSZARY > 0) {
        grow(n.MINISTERWOJNY, r.KOSZARY * 0.0001L * P);
        grow(n.WOJSKO, r.KOSZARY * 0.1L * P);
        grow(r.ZANPOWIETRZA, r.KOSZARY * 0.2L);
    }
    if (r.FORTY > 0) {
        grow(n.MINISTERWOJNY, r.FORTY * 0.0012L * P);
        grow(n.WOJSKO, r.FORTY * 0.114L * P);
        grow(r.ZANPOWIETRZA, r.FORTY * 0.16L);
    }
    if (r.ZAMKI > 0) {
        if (n.WYNALAZEKGLOWNY < 100) {
            grow(n.MINISTERWOJNY, r.ZAMKI * 0.0012L * P);
            grow(n.WOJSKO, r.ZAMKI * 0.114L * P);
            grow(r.ZANPOWIETRZA, r.ZAMKI * 0.26L);
        } else {
            // Castles outlive their use in war and draw visitors instead.
            grow(n.ZLOTO, r.ZAMKI * 0.1L);
        }
    }
}

// Every mine yields its full 10 units while its deposit lasts, however little is left, and is
// not slowed by the staffing of the region.
void miningStage(YearContext&, WORD C) {
    DANEPOLA& r = MAPA[C];
    DANEGRACZA& n = GRACZ[I];
    for (const MineKind& kind : kMineKinds) {
        double& deposit = r.*kind.deposit;
        if (deposit <= 0) continue;
        const WORD mines = r.*kind.mines;
        grow(r.ZANPOWIETRZA, mines * kind.pollution);
        grow(n.*kind.stock, 10ull * mines);
        const long double dug = mines * 0.1L;
        deposit = deposit > dug ? static_cast<double>(deposit - dug) : 0.0;
    }
}
