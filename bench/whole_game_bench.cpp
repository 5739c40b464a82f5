// The whole category-9 game of 144 rounds with six computer players, headless, and one calendar
// year of six nations on a full world with buildings in every settled region beside a plain
// read of the same region records.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "economy/economy.h"
#include "economy/weight_table.h"
#include "shell/game_state.h"
#include "tests/acceptance/whole_game.h"
#include "world/region_creation.h"

namespace {

void BM_WholeGame144RoundsSixComputers(benchmark::State& state) {
    for (auto _ : state) {
        WholeGameFigures f = playWholeGame({.withHuman = false, .rounds = 144, .continuationYears = 0,
                                            .checkpointEvery = 0, .checks = false});
        if (f.exitCode != 0 || f.years != 192) state.SkipWithError("the game did not run to its end");
    }
}
BENCHMARK(BM_WholeGame144RoundsSixComputers)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kRegions = 2719;

// Six computer nations sharing every region of a full world, each region settled and built up.
void setUpFullWorld() {
    resetGameState();
    seedRandom(2719);
    LICZBAGRACZY = 6;
    LGK = 5;
    KATEGORIA = 9;
    MAXTUR = 144;
    RUNDA = 99;
    ROK = 132;
    ROKSTR = "132";
    I = 1;
    for (int n = 1; n <= kRegions; ++n) {
        GRANICASWIATA = static_cast<WORD>(n);
        KLIMATISUROWCE();
        WYLOSUJNAZWEREGIONU(static_cast<WORD>(n), MAPA[n].NAZWAREGIONU);
    }
    for (int p = 1; p <= 6; ++p) {
        DANEGRACZA& g = GRACZ[p];
        g.IMIE = "Komputer " + std::to_string(p);
        g.CCK = static_cast<BYTE>(1 + p % 4);
        g.STOLICA = static_cast<WORD>(p);
        g.ZLOTO = 1e6;
        g.WYNALAZEKGLOWNY = 60;
    }
    for (int k = 1; k <= kRegions; ++k) {
        DANEPOLA& m = MAPA[k];
        m.NRGRACZA = static_cast<BYTE>(1 + (k - 1) % 6);
        m.OSADA = 1;
        m.DROGI = 1;
        m.KOLEJ = 1;
        m.ELEKTRYFIKACJA = 1;
        m.LUDNOSCREGIONU = 20000;
        m.LUDNOSCROLNICTWO = 8000;
        m.LUDNOSCPRZEMYSL = 6000;
        // Two of every building: the counters run from WYSYPISKA to GSADU.
        for (WORD* c = &m.WYSYPISKA; c <= &m.GSADU; ++c) *c = 2;
    }
    for (int p = 1; p <= 6; ++p) GRACZ[p].LUDNOSC = 20000LL * (kRegions / 6);
}

void BM_NationYearsFullWorld(benchmark::State& state) {
    ScriptedConsole console(1);
    setUpFullWorld();
    static REKORDRESZTY start;
    std::memcpy(static_cast<void*>(&start), &gameState.saved, sizeof start);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(static_cast<void*>(&gameState.saved), &start, sizeof start);
        state.ResumeTiming();
        for (WORD p = 1; p <= 6; ++p) {
            I = p;
            COSIEWYDAZYLO();
        }
        benchmark::DoNotOptimize(GRACZ[6].LUDNOSC);
    }
    state.SetItemsProcessed(state.iterations() * kRegions);
}
BENCHMARK(BM_NationYearsFullWorld)->Unit(benchmark::kMillisecond);

// Every byte of the same 2719 region records, read once per nation as plain 64-bit words.
void BM_PlainReadOfRegionsSixTimes(benchmark::State& state) {
    ScriptedConsole console(1);
    setUpFullWorld();
    const auto* words = reinterpret_cast<const std::uint64_t*>(&MAPA[1]);
    const std::size_t count = sizeof(DANEPOLA) * kRegions / sizeof(std::uint64_t);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (int p = 1; p <= 6; ++p)
            for (std::size_t k = 0; k < count; ++k) sum += words[k];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRegions);
}
BENCHMARK(BM_PlainReadOfRegionsSixTimes)->Unit(benchmark::kMillisecond);

// A floor under that year: what no faster code can leave out without changing the game. The
// random outputs it draws, one after another from the one engine, and a term of each weight
// table's rows for every region, added in extended precision each after the one before. The
// floor is kept below the real work: a group of rows counts as one term of its first counter,
// and a division as a multiplication.
void BM_YearFloorDrawsAndWeightedSums(benchmark::State& state) {
    ScriptedConsole console(1);
    setUpFullWorld();
    static REKORDRESZTY start;
    std::memcpy(static_cast<void*>(&start), &gameState.saved, sizeof start);
    startDrawLog();
    for (WORD p = 1; p <= 6; ++p) {
        I = p;
        COSIEWYDAZYLO();
    }
    std::size_t outputs = 0;
    for (const DrawRecord& d : takeDrawLog()) outputs += d.kind == DrawRecord::Below64 ? 2 : 1;
    std::memcpy(static_cast<void*>(&gameState.saved), &start, sizeof start);

    struct Term {
        std::size_t offset;
        WORD mask;  // a one-off work is one byte
        long double factor;
    };
    std::vector<Term> terms;
    const DANEPOLA& probe = MAPA[1];
    const auto offsetOf = [&](const void* field) {
        return static_cast<std::size_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(&probe));
    };
    for (std::span<const WeightRow> table :
         {waterDemandWeights(), electricityDemandWeights(), garbageWeights(), happinessBuildingWeights()})
        for (std::size_t k = 0; k < table.size(); ++k) {
            const WeightRow& w = table[k];
            if (w.group != 0 && k > 0 && table[k - 1].group == w.group) continue;
            terms.push_back({w.counter ? offsetOf(&(probe.*w.counter)) : offsetOf(&(probe.*w.flag)),
                             static_cast<WORD>(w.counter ? 0xFFFF : 0xFF),
                             w.op == WeightRow::Over ? 1 / w.weight : w.weight});
        }

    for (auto _ : state) {
        std::uint64_t drawn = 0;
        for (std::size_t k = 0; k < outputs; ++k) drawn += randomBelow(148);
        long double total = 0;
        for (int n = 1; n <= kRegions; ++n) {
            const char* region = reinterpret_cast<const char*>(&MAPA[n]);
            long double s = 0;
            for (const Term& t : terms) {
                WORD v;
                std::memcpy(&v, region + t.offset, sizeof v);
                s += static_cast<long double>(v & t.mask) * t.factor;
            }
            total += s;
        }
        benchmark::DoNotOptimize(drawn);
        benchmark::DoNotOptimize(total);
    }
    state.counters["draws"] = static_cast<double>(outputs);
    state.counters["terms"] = static_cast<double>(terms.size());
    state.SetItemsProcessed(state.iterations() * kRegions);
}
BENCHMARK(BM_YearFloorDrawsAndWeightedSums)->Unit(benchmark::kMillisecond);

}  // namespace
