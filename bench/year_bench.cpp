// The year of a nation on a full world, beside a plain read of the same region records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "console/console.h"
#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

constexpr int kWorldRegions = 2719;

// Every region settled and peopled, owned by the players in turn; computers all, so that no
// year writes or waits.
void fullWorld(int players) {
    resetGameState();
    seedRandom(2026);
    LICZBAGRACZY = static_cast<BYTE>(players);
    GRANICASWIATA = kWorldRegions;
    ROK = 300;
    ROKSTR = "300";
    for (int p = 1; p <= players; ++p) {
        DANEGRACZA& g = GRACZ[p];
        g.CCK = 2;
        g.LUDNOSC = 10'000'000;
        g.OBSZAR = kWorldRegions / players;
        g.STOLICA = static_cast<WORD>(p);
        g.WYNALAZEKGLOWNY = 80;
        g.SAMOCHODY = 5000;
        g.STATKIPAROWCE = 40;
        g.POCIAGI = 300;
        g.RACJEDLAPODDANYCH = 0.2;
    }
    for (int n = 1; n <= kWorldRegions; ++n) {
        DANEPOLA& r = MAPA[n];
        r.NRGRACZA = static_cast<BYTE>((n - 1) % players + 1);
        r.OSADA = n % 7 == 0 ? 0 : 1;
        r.LUDNOSCREGIONU = 5000 + n;
        r.ZANPOWIETRZA = 50;
        r.SMIECI = 2000;
        r.TERENLESNY = 30;
        r.KOLEJ = n % 2;
        r.ELEKTRYFIKACJA = n % 3 == 0;
        for (int k = 1; k <= 40; ++k) r.MLODYLAS[k] = static_cast<WORD>(k);
    }
}

void BM_NationYear(benchmark::State& state) {
    fullWorld(1);
    I = 1;
    for (auto _ : state) COSIEWYDAZYLO();
    benchmark::DoNotOptimize(MAPA[kWorldRegions].ZANPOWIETRZA);
    state.SetItemsProcessed(state.iterations() * kWorldRegions);
}
BENCHMARK(BM_NationYear)->Unit(benchmark::kMillisecond);

void BM_CalendarYearOfSixNations(benchmark::State& state) {
    fullWorld(6);
    for (auto _ : state)
        for (I = 1; I <= 6; ++I) COSIEWYDAZYLO();
    benchmark::DoNotOptimize(MAPA[kWorldRegions].ZANPOWIETRZA);
    state.SetItemsProcessed(state.iterations() * kWorldRegions * 6);
}
BENCHMARK(BM_CalendarYearOfSixNations)->Unit(benchmark::kMillisecond);

// The memory floor: every byte of the same region records read once.
void BM_ReadAllRegionRecords(benchmark::State& state) {
    fullWorld(1);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (int n = 1; n <= kWorldRegions; ++n) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&MAPA[n]);
            for (std::size_t k = 0; k + 8 <= sizeof(DANEPOLA); k += 8) {
                std::uint64_t word;
                std::memcpy(&word, bytes + k, 8);
                sum += word;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kWorldRegions);
}
BENCHMARK(BM_ReadAllRegionRecords)->Unit(benchmark::kMillisecond);

}  // namespace
