// Electricity in a nation's year: each electrified region's power plants feed the nation's one
// pool, the region then takes its demand from it, and the pool loses 2 % at every step of the
// walk. The share of demand a region got scales its later stages and is kept in CVB.
#include <string>

#include "console/console.h"
#include "economy/economy.h"
#include "economy/year_stages.h"
#include "economy/year_stocks.h"
#include "shell/game_state.h"
#include "shell/screen_helpers.h"

namespace {

// What the plants of one region work with.
struct PlantSite {
    YearContext& y;
    DANEPOLA& region;
    DANEGRACZA& nation;
    DANEPOLA* capital;  // the capital's region, nullptr when the nation has none
    bool isCapital;     // this region is the capital: its stores and the capital's are one
    bool human;         // only a human player is told of idle plants
};

using PlantRun = void (*)(PlantSite& s, WORD plants, QWORD output);

// One kind of power plant: its counter, the energy of one plant at work (of one unit of fuel
// for generators) and the rule by which it runs.
struct PlantKind {
    WORD DANEPOLA::* counter;
    QWORD output;
    PlantRun run;
};

std::string regionText(const DANEPOLA& r) { return std::string(r.NAZWAREGIONU.view()); }

// Room for `amount` more units of radioactive waste in the region's waste stores.
bool wasteRoomFor(const DANEPOLA& r, QWORD amount) {
    const QWORD room = static_cast<QWORD>(r.MAGODPADOW) * 1000u;
    return r.ODPADYMAGAZYNY <= room && room - r.ODPADYMAGAZYNY >= amount;
}

void runNuclear(PlantSite& s, WORD plants, QWORD output) {
    WORD BRAKMAO = 0;
    WORD BRAKURANU = 0;
    for (WORD k = 0; k < plants; ++k) {
        if (s.nation.URAN < 20) {
            if (s.human) ++BRAKURANU;
            continue;
        }
        // The spent fuel goes to the region's own stores, else to the capital's.
        QWORD* waste = nullptr;
        if (wasteRoomFor(s.region, 18)) waste = &s.region.ODPADYMAGAZYNY;
        else if (s.capital != nullptr && wasteRoomFor(*s.capital, 18)) waste = &s.capital->ODPADYMAGAZYNY;
        if (waste == nullptr) {
            if (s.human) ++BRAKMAO;
            continue;
        }
        s.y.ENERGIA += output;
        s.nation.URAN -= 20;
        grow(s.region.ZANPOWIETRZA, 10.0L);
        *waste += 18;
    }
    if (BRAKMAO > 0) {
        writeLn(" region : "_cp, s.region.NAZWAREGIONU, " wyłączono elektrownie atomowe "_cp, "łącznie : "_cp,
                BRAKMAO);
        WRITELND("Z powodu braku miejsca na odpady radioaktywne !!!"_cp);
    }
    if (BRAKURANU > 0) {
        write(" region : "_cp, s.region.NAZWAREGIONU, " wyłączono elektrownie atomowe "_cp, "łącznie : "_cp,
              BRAKURANU);
        WRITELND("(powód braku uranu !!!)"_cp);
    }
}

// One unit of fuel per generator from the region's store; what it lacks comes from the
// capital's. Only a fully fuelled set of generators pollutes.
void runGenerators(PlantSite& s, WORD g, QWORD output) {
    QWORD& F = s.region.PALIWOMAGAZYNY;
    if (g <= F) {
        s.y.ENERGIA += output * g;
        grow(s.region.ZANPOWIETRZA, g / 20.0L);
        F -= g;
        return;
    }
    s.y.ENERGIA += output * F;
    if (s.isCapital) F = 0;
    if (s.capital != nullptr) {
        QWORD& store = s.capital->PALIWOMAGAZYNY;
        const QWORD lacking = g - F;
        if (lacking <= store) {
            s.y.ENERGIA += output * lacking;
            store -= lacking;
        } else if (store > 0) {
            s.y.ENERGIA += output * store;
            store = 0;
        }
    }
    F = 0;
}

// Modern nuclear plants burn rare-earth minerals and the waste held in the stores: the
// region's first, then the capital's for what the region lacks.
void runModernNuclear(PlantSite& s, WORD e, QWORD output) {
    QWORD& MZZ = s.nation.MZZ;
    if (5ull * e > MZZ) {
        if (s.human) {
            WRITELND(" Brak MZZ do nowoczesnych elektrowni jądrowych..."_cp);
            WRITELND(" elektrownie stoją..."_cp);
        }
        return;
    }
    QWORD& W = s.region.ODPADYMAGAZYNY;
    if (3ull * e <= W) {
        s.y.ENERGIA += output * e;
        grow(s.region.ZANPOWIETRZA, 4.0L * e);
        MZZ -= 5ull * e;
        W -= 3ull * e;
        return;
    }
    // The rounded draws of the partial branches may together ask for more than the 5 x e
    // minerals that were there; the stock then stops at 0.
    const long double f = W / (3.0L * e);
    s.y.ENERGIA += static_cast<QWORD>(roundHalfEven(output * f));
    takeFromStock(MZZ, 5ull * static_cast<QWORD>(roundHalfEven(f)));
    grow(s.region.ZANPOWIETRZA, 4.0L * f);
    if (s.isCapital) W = 0;
    if (s.capital != nullptr) {
        QWORD& W2 = s.capital->ODPADYMAGAZYNY;
        const long double third = W / 3.0L;
        if (W2 >= 3.0L * e - third) {
            const QWORD thirdRounded = static_cast<QWORD>(roundHalfEven(third));
            s.y.ENERGIA += output * (e - thirdRounded);
            takeFromStock(W2, 3ull * e - thirdRounded);
            takeFromStock(MZZ, 5ull * static_cast<QWORD>(roundHalfEven(e - third)));
            grow(s.region.ZANPOWIETRZA, 4.0L * e);
        } else if (W2 > 0) {
            const long double f2 = W2 / (3.0L * e);
            const QWORD share = static_cast<QWORD>(roundHalfEven(f2));
            s.y.ENERGIA += output * share;
            takeFromStock(MZZ, 5ull * share);
            W2 = 0;
            grow(s.region.ZANPOWIETRZA, 3.5L * e);
        }
    }
    W = 0;
}

void runCoal(PlantSite& s, WORD plants, QWORD output) {
    for (WORD k = 0; k < plants; ++k) {
        if (s.nation.WEGIEL >= 12) {
            s.nation.WEGIEL -= 12;
            s.y.ENERGIA += output;
            grow(s.region.ZANPOWIETRZA, 20.0L);
        } else if (s.human) {
            writeLn(" Brak węgla dla elektrowni węglowej w rejonie : "_cp, s.region.NAZWAREGIONU);
        }
    }
}

// Wind, water and tides: no fuel, no smoke.
void runSteady(PlantSite& s, WORD plants, QWORD output) { s.y.ENERGIA += output * plants; }

// The sun gives more the warmer the region: 2 x K x K beyond the base, K its temperature code.
void runSolar(PlantSite& s, WORD plants, QWORD output) {
    const QWORD K = s.region.TEMPERATURA.KOD;
    s.y.ENERGIA += output * plants + 2u * K * K * plants;
}

// The gas stock is only looked at, never drawn down.
void runGas(PlantSite& s, WORD plants, QWORD output) {
    for (WORD k = 0; k < plants; ++k) {
        if (s.nation.GAZ > 5) {
            s.y.ENERGIA += output;
            grow(s.region.ZANPOWIETRZA, 10.0L);
        } else if (s.human) {
            writeLn("Brak gazu do elktrowni gazowej w rejonie : "_cp, s.region.NAZWAREGIONU);
        }
    }
}

void runFuelOil(PlantSite& s, WORD plants, QWORD output) {
    for (WORD k = 0; k < plants; ++k) {
        QWORD* store = nullptr;
        if (s.region.PALIWOMAGAZYNY >= 5) store = &s.region.PALIWOMAGAZYNY;
        else if (s.capital != nullptr && s.capital->PALIWOMAGAZYNY >= 5) store = &s.capital->PALIWOMAGAZYNY;
        if (store != nullptr) {
            s.y.ENERGIA += output;
            *store -= 5;
            grow(s.region.ZANPOWIETRZA, 14.0L);
        } else if (s.human) {
            writeLn("Brak paliwa do elektrowni paliwowej w rejonie : "_cp, s.region.NAZWAREGIONU);
        }
    }
}

void runFusion(PlantSite& s, WORD plants, QWORD output) {
    for (WORD k = 0; k < plants; ++k) {
        if (s.nation.MZZ >= 5 && s.nation.URAN >= 2) {
            s.y.ENERGIA += output;
            s.nation.MZZ -= 5;
            s.nation.URAN -= 2;
            grow(s.region.ZANPOWIETRZA, 2.0L);
        } else if (s.human) {
            WRITELND(std::string("Brak surowców dla el.syntezy jądrowej w rejonie : "_cp) + regionText(s.region));
        }
    }
}

// The plant kinds in the order they are run: those that burn a shared stock take it in this
// order.
constexpr PlantKind kPlantKinds[] = {
    {&DANEPOLA::ELATO, 450, runNuclear},
    {&DANEPOLA::GENERATORY, 6, runGenerators},
    {&DANEPOLA::ELATO2, 300, runModernNuclear},
    {&DANEPOLA::ELWEG, 100, runCoal},
    {&DANEPOLA::ELWIA, 40, runSteady},
    {&DANEPOLA::ELWOD, 80, runSteady},
    {&DANEPOLA::ELPLYWOWE, 45, runSteady},
    {&DANEPOLA::ELWIATROWEMORSKIE, 60, runSteady},
    {&DANEPOLA::ELSLO, 10, runSolar},
    {&DANEPOLA::ELGAZ, 80, runGas},
    {&DANEPOLA::ELPALIW, 90, runFuelOil},
    {&DANEPOLA::ELJADROWE, 2500, runFusion},
};

}  // namespace

void electricitySupplyStage(YearContext& y, WORD C) {
    DANEPOLA& r = MAPA[C];
    if (r.ELEKTRYFIKACJA == 0) return;
    DANEGRACZA& nation = GRACZ[I];
    const WORD capitalNo = nation.STOLICA;
    DANEPOLA* capital = capitalNo > 0 && capitalNo <= GRANICASWIATA ? &MAPA[capitalNo] : nullptr;
    PlantSite site{y, r, nation, capital, capital == &r, nation.CCK == 0};

    for (const PlantKind& kind : kPlantKinds) {
        const WORD plants = r.*kind.counter;
        if (plants > 0) kind.run(site, plants, kind.output);
    }

    const LONGWORD D = PRADREGIONZAP(C);
    if (D <= y.ENERGIA) {
        y.PROCENTENRG = 1;
        y.ENERGIA -= D;
    } else {
        y.PROCENTENRG = static_cast<double>(static_cast<long double>(y.ENERGIA) / D);
        y.ENERGIA = 0;
        if (site.human)
            writeLn(" region : "_cp, r.NAZWAREGIONU, "  energia el:  "_cp, realText(y.PROCENTENRG * 100.0L, 3, 3));
    }
    r.CVB = static_cast<double>(y.PROCENTENRG * 100.0L);
}

void gridLossStage(YearContext& y, WORD) {
    if (y.ENERGIA == 0) return;  // an empty pool loses nothing
    const QWORD loss = static_cast<QWORD>(roundHalfEven(y.ENERGIA * 0.02L));
    y.ENERGIA = y.ENERGIA > loss ? y.ENERGIA - loss : 0;
}
