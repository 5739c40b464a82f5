// Saving and loading the whole game state beside a plain write and read of the same number of
// bytes, to keep the cost of the saved-game format (assembly, safe replace, checks) in view.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "shell/game_state.h"
#include "shell/saved_game.h"
#include "world/region_descriptors.h"

namespace {

// Runs the benchmarks in a directory of their own.
struct BenchDir {
    BenchDir() : previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zt-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        std::filesystem::current_path(path);
    }
    ~BenchDir() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(path);
    }
    std::filesystem::path previous, path;
};

// A full world of 2719 regions for four players.
void setUpFullGame() {
    resetGameState();
    LICZBAGRACZY = 4;
    LGK = 2;
    I = 1;
    KATEGORIA = 9;
    KATEGORIANAZWA = "Velkar Świata"_cp;
    MAXTUR = 144;
    RUNDA = 99;
    IC = '3';
    ROK = 132;
    ROKSTR = "132";
    for (int p = 1; p <= 4; ++p) {
        GRACZ[p].IMIE = "Gracz " + std::to_string(p);
        GRACZ[p].CCK = static_cast<BYTE>(p > 2 ? p - 2 : 0);
        GRACZ[p].STOLICA = static_cast<WORD>(p);
        GRACZ[p].LUDNOSC = 150;  // a live nation holds people
    }
    GRANICASWIATA = kWorldMaxRegions;
    for (int k = 1; k <= kWorldMaxRegions; ++k) {
        DANEPOLA& m = MAPA[k];
        m.NRGRACZA = static_cast<BYTE>(k % 5);
        if (m.NRGRACZA != 0) ++GRACZ[m.NRGRACZA].OBSZAR;  // a nation counts the regions it owns
        m.CONAPOLU = 'd';
        m.OBSZARREGIONU = 1500;
        for (int d = 0; d < kDescriptorKinds; ++d) {
            auto kind = static_cast<Descriptor>(d);
            setDescriptor(descriptorOf(m, kind), kind, 3);
        }
    }
    // Each capital a settled region of its own nation, as the load check asks.
    for (int p = 1; p <= 4; ++p) MAPA[p].OSADA = 1;
}

void BM_SaveRecord(benchmark::State& state) {
    BenchDir dir;
    setUpFullGame();
    for (auto _ : state) {
        int error = 0;
        if (!saveToSlot(1, error)) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kSavedRecordSize));
}

void BM_LoadRecord(benchmark::State& state) {
    BenchDir dir;
    setUpFullGame();
    int error = 0;
    if (!saveToSlot(1, error)) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (loadFromSlot(1, error) != LoadFailure::None) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kSavedRecordSize));
}

void BM_PlainWrite(benchmark::State& state) {
    BenchDir dir;
    std::vector<char> bytes(kSavedRecordSize, 1);
    for (auto _ : state) {
        std::FILE* f = std::fopen("plain.dat", "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) state.SkipWithError("write failed");
        if (f) std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kSavedRecordSize));
}

// A plain read of a file of the record's size; with `copies`, the bytes then copied once into a
// record of the game's size: the floor of a load that leaves the game as it was when the file is
// refused (read into a record of its own, checked, then copied).
void plainReads(benchmark::State& state, bool copies) {
    BenchDir dir;
    std::vector<char> bytes(kSavedRecordSize, 1), game(kSavedRecordSize, 2);
    std::FILE* out = std::fopen("plain.dat", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    for (auto _ : state) {
        std::FILE* f = std::fopen("plain.dat", "rb");
        if (!f || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) state.SkipWithError("read failed");
        if (f) std::fclose(f);
        if (copies) std::memcpy(game.data(), bytes.data(), game.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(game.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kSavedRecordSize));
}

void BM_PlainRead(benchmark::State& state) { plainReads(state, false); }
void BM_PlainReadAndOneCopy(benchmark::State& state) { plainReads(state, true); }

}  // namespace

BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadAndOneCopy)->Unit(benchmark::kMillisecond);
