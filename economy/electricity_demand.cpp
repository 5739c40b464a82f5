// Electricity demand of a region.
#include "economy/economy.h"
#include "economy/weight_table.h"
#include "shell/game_state.h"

namespace {

constexpr BYTE kMines = 1;  // the fourteen mines are added up, then weighed

constexpr WeightRow kElectricityDemand[] = {
    ZT_TIMES(TARTAKI, 0.5L),
    ZT_TIMES(WYSYPISKA, 1.0L),
    ZT_TIMES(RECYKLING, 1.0L),
    ZT_TIMES(KOMISARIATY, 1.0L),
    ZT_TIMES(LOTNISKA, 1.2L),
    ZT_GROUP(kMines, KOPWEGLA, 1.5L),
    ZT_GROUP(kMines, KOPZELAZA, 1.5L),
    ZT_GROUP(kMines, KOPMIEDZI, 1.5L),
    ZT_GROUP(kMines, KOPMZZ, 1.5L),
    ZT_GROUP(kMines, KOPCYNKU, 1.5L),
    ZT_GROUP(kMines, KOPCYNY, 1.5L),
    ZT_GROUP(kMines, KOPOLOWIU, 1.5L),
    ZT_GROUP(kMines, KOPPLATYNY, 1.5L),
    ZT_GROUP(kMines, KOPZLOTA, 1.5L),
    ZT_GROUP(kMines, KOPSREBRA, 1.5L),
    ZT_GROUP(kMines, KOPURANU, 1.5L),
    ZT_GROUP(kMines, KOPGAZU, 1.5L),
    ZT_GROUP(kMines, KOPKAMIENI, 1.5L),
    ZT_GROUP(kMines, KOPROPY, 1.5L),
    ZT_TIMES(FABMEB, 2.0L),
    ZT_TIMES(NWYSYPISKA, 3.0L),
    ZT_TIMES(SZKOLY, 3.0L),
    ZT_TIMES(KOWALE, 3.0L),
    ZT_TIMES(WINNICE, 4.0L),
    ZT_TIMES(FABSAME, 5.0L),
    ZT_TIMES(SZPITALE, 5.0L),
    ZT_TIMES(FABMASZYN, 5.0L),
    ZT_TIMES(GOZELNIE, 5.0L),
    ZT_TIMES(GOSPODARSTWA, 6.0L),
    ZT_TIMES(ELATO2, 7.0L),
    ZT_TIMES(FABAGD, 7.0L),
    ZT_TIMES(BROWARY, 7.0L),
    ZT_TIMES(FABELE, 8.0L),
    ZT_TIMES(FABKOMP, 9.0L),
    ZT_TIMES(FABSAM, 10.0L),
    ZT_TIMES(ZAKPRZRYB, 10.0L),
    ZT_TIMES(FABODZ, 10.0L),
    ZT_TIMES(FABWLOKIENNICZE, 10.0L),
    ZT_TIMES(ZAKLOT, 10.0L),
    ZT_TIMES(PORTYLOTNICZE, 10.0L),
    ZT_TIMES(PORTY, 10.0L),
    ZT_TIMES(FABPROCESOROW, 10.0L),
    ZT_TIMES(FABAV, 10.0L),
    ZT_TIMES(FABGUM, 11.0L),
    ZT_TIMES(FEKOZ, 11.0L),
    ZT_TIMES(FEOWIEC, 11.0L),
    ZT_TIMES(FEOSLOW, 11.0L),
    ZT_TIMES(STADLINY, 11.0L),
    ZT_TIMES(FERENIFEROW, 11.0L),
    ZT_TIMES(FESTRUSI, 11.0L),
    ZT_TIMES(FEDROBIU, 11.0L),
    ZT_TIMES(FELAM, 11.0L),
    ZT_TIMES(ELATO, 12.0L),
    ZT_TIMES(FABFARMACEUTYCZNE, 12.0L),
    ZT_TIMES(FABCHEMICZNE, 13.0L),
    ZT_TIMES(STOCZNIE, 15.0L),
    ZT_TIMES(ELWEG, 15.0L),
    ZT_TIMES(UNIWERSYTETY, 15.0L),
    ZT_TIMES(FEWIELBLADOW, 19.0L),
    ZT_TIMES(HUTY, 20.0L),
    ZT_TIMES(ELGAZ, 20.0L),
    ZT_TIMES(RAFINERIE, 20.0L),
    ZT_TIMES(FARMY, 20.0L),
    ZT_TIMES(FABPAPIERU, 20.0L),
    ZT_TIMES(FEBYDLA, 20.0L),
    ZT_TIMES(CHLEWY, 20.0L),
    ZT_TIMES(KUZNIE, 20.0L),
    ZT_TIMES(ZAKRAK, 30.0L),
    ZT_TIMES(KOLEJ, 225.0L),
};

// The share of the owner's trains or electric cars that live in a region: his fleet over the
// ratio of his people to the region's. A nation without people has no share to give.
long double shareOfOwner(QWORD fleet, INT64 nationPeople, INT64 regionPeople) {
    if (nationPeople == 0) return 0;
    const long double ratio = static_cast<long double>(nationPeople) / regionPeople;
    return fleet / ratio;
}

}  // namespace

std::span<const WeightRow> electricityDemandWeights() { return kElectricityDemand; }

LONGWORD PRADREGIONZAP(WORD NRM) {
    const DANEPOLA& r = MAPA[NRM];
    if (r.ELEKTRYFIKACJA == 0 || r.LUDNOSCREGIONU <= 0) return 0;

    double P = static_cast<double>(addWeighted<kElectricityDemand>(0.005L * r.LUDNOSCREGIONU, r));
    // Trains and electric cars are the owner's; a region nobody owns has none.
    if (r.NRGRACZA >= 1 && r.NRGRACZA <= 6) {
        const DANEGRACZA& owner = GRACZ[r.NRGRACZA];
        P = static_cast<double>(P + shareOfOwner(owner.POCIAGI, owner.LUDNOSC, r.LUDNOSCREGIONU));
        P = static_cast<double>(P + shareOfOwner(owner.SAMELEKTRYCZNE, owner.LUDNOSC, r.LUDNOSCREGIONU));
    }
    // The years raise the demand, the ecology level of the nation whose year runs slows it.
    return roundToLongword(P * static_cast<long double>(ROK) / (GRACZ[I].EKOLOGIA + 800.0L) + P);
}
