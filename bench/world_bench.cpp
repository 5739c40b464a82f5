// Generating a whole world: all 2719 regions with their climate, details and names.
#include <benchmark/benchmark.h>

#include <cstring>

#include "console/console.h"
#include "shell/game_state.h"
#include "world/region_creation.h"

namespace {

// MAPA is filled at indices 1 through 2719, so it must hold at least 2720 entries, index 0 left
// alone.
constexpr int kWorldRegions = 2719;

void BM_GenerateWorld(benchmark::State& state) {
    // Seeded once, outside the loop, so each iteration goes on with the same random sequence
    // rather than rebuilding one identical world.
    seedRandom(12345);
    for (auto _ : state) {
        state.PauseTiming();
        // Zeroing the region records sits outside the timing; each pass then starts from empty
        // records.
        std::memset(static_cast<void*>(&MAPA[1]), 0, sizeof(DANEPOLA) * kWorldRegions);
        state.ResumeTiming();
        for (int n = 1; n <= kWorldRegions; ++n) {
            GRANICASWIATA = static_cast<WORD>(n);
            KLIMATISUROWCE();
            WYLOSUJNAZWEREGIONU(static_cast<WORD>(n), MAPA[n].NAZWAREGIONU);
        }
        // Keeps a field of the last region live so the generation cannot be optimised away.
        benchmark::DoNotOptimize(MAPA[kWorldRegions].WARUNKIGLEBOWE);
    }
    state.SetItemsProcessed(state.iterations() * kWorldRegions);
    // Time per region.
    state.counters["region"] = benchmark::Counter(static_cast<double>(state.iterations() * kWorldRegions),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateWorld)->Unit(benchmark::kMillisecond);

}  // namespace
