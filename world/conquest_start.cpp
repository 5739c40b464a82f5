// The start of the conquest world: one capital per player, and the random region names.
#include <string_view>

#include "console/console.h"
#include "shell/game_state.h"
#include "world/region_creation.h"
#include "world/world.h"

namespace {

// Syllables of region names by a draw 0..29; an empty entry joins (see WYLOSUJNAZWEREGIONU).
constexpr std::string_view kJoin{};
constexpr std::string_view kSyllables[30] = {
    "a "_cp, "wa"_cp,  "war"_cp, "sza"_cp, "yo"_cp,   "rk"_cp,  "bo"_cp,  "ka"_cp,  "fa"_cp, "mo"_cp,   //  0.. 9
    "ga"_cp, "cze"_cp, "la"_cp,  "bi"_cp,  "ko"_cp,   "nsk"_cp, "ala "_cp, kJoin,   "od"_cp, "gr"_cp,   // 10..19
    "no"_cp, kJoin,    kJoin,    kJoin,    "to"_cp,   "ten"_cp, "ham"_cp, "nwa"_cp, "lia"_cp, kJoin,    // 20..29
};

constexpr int kStartPopulation = 150;

}  // namespace

void WYLOSUJNAZWEREGIONU(WORD NUMBER, ShortString<26>& NAZWR) {
    ShortString<26> N{};
    const std::uint32_t syllables = randomBelow(8) + 2;
    for (std::uint32_t s = 1; s <= syllables; ++s) {
        const std::string_view syllable = kSyllables[randomBelow(30)];
        if (!syllable.empty()) {
            N += syllable;
        } else if (N.length() > 1 && N[N.length()] != ' ') {
            N += ' ';
        } else {
            N += "kor"_cp;
        }
    }
    if (N.length() > 0 && N[1] >= 'a' && N[1] <= 'z') N[1] = static_cast<char>(N[1] - 'a' + 'A');
    NAZWR = N;
}

void INICJUJGRACZY() {
    for (int n = 1; n <= LICZBAGRACZY; ++n) {
        III = static_cast<WORD>(n);  // the player loop runs on the shared cursor the save carries
        DANEGRACZA& player = GRACZ[n];
        DANEPOLA& capital = MAPA[n];
        player.LUDNOSC = kStartPopulation;
        capital.NRGRACZA = static_cast<BYTE>(n);
        capital.CONAPOLU = '*';
        player.POLAZWYKLE = 1;
        player.OSTWYNALAZEK = 0;
        player.WYNALAZEKGLOWNY = 0;
        player.OBSZAR = 1;
        player.RACJEDLAPODDANYCH = 0.2;
        GRANICASWIATA = static_cast<WORD>(n);
        capital.LUDNOSCREGIONU = kStartPopulation;
        capital.OSADA = 1;
        player.STOLICA = static_cast<WORD>(n);
        KLIMATISUROWCE();
        WYLOSUJNAZWEREGIONU(static_cast<WORD>(n), capital.NAZWAREGIONU);
        capital.SPICHLERZE = 1;  // a granary that takes no building land
    }
    GRANICASWIATA = LICZBAGRACZY;
    COSIESTALOLINIA = 0;
    NRRAPORTU = 0;
    CALYSWIATODKRYTY = 0;
}
