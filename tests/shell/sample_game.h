// A small category-9 game in the state, as a saved game holds it after a few years.
#pragma once
#include "console/cp852.h"
#include "shell/game_state.h"
#include "world/region_descriptors.h"

inline void setUpSampleGame() {
    // The reset comes first, so every field not set below keeps the value the reset gives it.
    resetGameState();
    LICZBAGRACZY = 3;
    LGK = 1;
    I = 2;
    KATEGORIA = 9;
    KATEGORIANAZWA = "Velkar Świata"_cp;
    MAXTUR = 30;
    RUNDA = 6;
    NRLIDERA = 0;
    IC = '3';
    ROK = 8;
    ROKSTR = "8";
    DZWIEK = 1;
    CZYPYTACZAWSZE = 1;
    TYLKORAZPOSTAC = 1;
    THEBEST = 4100;
    GRACZ[1].IMIE = "Ala";
    GRACZ[2].IMIE = "Bolesław"_cp;
    GRACZ[3].IMIE = "Komputer";
    GRACZ[3].CCK = 2;
    // Regions 1 to 3 belong to players 1 to 3 and are their capitals; regions 4 and 5 belong to
    // nobody.
    GRANICASWIATA = 5;
    for (int p = 1; p <= 3; ++p) {
        GRACZ[p].STOLICA = static_cast<WORD>(p);
        GRACZ[p].LUDNOSC = 150;
        GRACZ[p].OBSZAR = 1;
        GRACZ[p].RACJEDLAPODDANYCH = 0.2;
        GRACZ[p].PUNKTY = 1000u * p;
    }
    GRACZ[1].ZLOTO = 1234.5;
    GRACZ[2].OSTWYNALAZEK = 17;
    GRACZ[2].TWYNALAZKOW[15].NAZWAW = "+*Koło"_cp;
    GRACZ[3].LIDERZY[3] = "Ktoś Znany"_cp;
    for (int k = 1; k <= 5; ++k) {
        DANEPOLA& m = MAPA[k];
        m.NRGRACZA = static_cast<BYTE>(k <= 3 ? k : 0);
        m.CONAPOLU = k <= 3 ? '*' : 'd';
        m.NAZWAREGIONU = "Kraina " + std::to_string(k);
        // Region k gets an area of 1000 + 111k, so region 1 gets 1111 and region 5 gets 1555.
        m.OBSZARREGIONU = static_cast<WORD>(1000 + 111 * k);
        for (int d = 0; d < kDescriptorKinds; ++d) {
            auto kind = static_cast<Descriptor>(d);
            // The code is 1 + (k + d) modulo the kind's highest code, so it always lies between 1
            // and that highest code; with k = 1, d = 0 and a highest code of 4 it is 2.
            setDescriptor(descriptorOf(m, kind), kind, static_cast<BYTE>(1 + (k + d) % descriptorHighestCode(kind)));
        }
        m.BONUSY[k] = 1;
        m.WARUNKIGLEBOWE = 250.0 + k;
    }
    for (int k = 1; k <= 3; ++k) MAPA[k].OSADA = 1;  // the capitals
    // Two report lines match the two event lines below, and both are of years no later than ROK 8.
    COSIESTALOLINIA = 2;
    NRRAPORTU = 2;
    COSIESTALO[1] = "rok 4 Ala ustanowiono nową stolicę : Kraina 1"_cp;
    COSIESTALO[2] = "rok 8 Komputer wynalazł : +*Koło"_cp;
    TBADANKUPIONYCH[7][2] = 1;
    TBADANKUPIONYCH[1067][3] = 2;
    JUZBYLI[1] = 10;
    JUZBYLI[1322] = 3;
    JUZBYLIMAIN[9] = 1322;
    LUDZIE[1].NAZWA = "Osoba Pierwsza";
    LUDZIE[1].RANGA = 600;
    BEST[9] = "Najlepszy";
    WORST[1] = "Najgorszy";
    C = 77;
    Z = 'q';
}
