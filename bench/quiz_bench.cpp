// A whole quiz game of 145 rounds, headless on the virtual clock: one human (always taking the
// first free candidate) and five computer players of levels 1 to 4, category 2.
#include <benchmark/benchmark.h>

#include <string>

#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/main_program.h"

namespace {

constexpr int kRounds = 145;

// Answers the set-up from a queue; afterwards the human's picks, and Enter everywhere else.
class HeadlessPlayer : public ScriptedConsole {
public:
    HeadlessPlayer() {
        pushKey('1');  // new game on the start page
        for (const char* line : {"6", "5", "Gracz", "1", "2", "3", "4", "4", "2", "145", "n", "n", ""})
            pushLine(line);
    }
    unsigned char readKey() override {
        if (pendingKeys() == 0) feed();
        return ScriptedConsole::readKey();
    }

private:
    void feed() {
        if (X >= 1 && GRACZ[I].CCK == 0)
            for (int s = 1; s <= 9; ++s)
                if (JUZBYLI[JUZBYLIMAIN[s]] == kMarkDrawnNotTaken) {
                    pushLine(std::string(1, static_cast<char>('0' + s)));
                    return;
                }
        pushLine("");
    }
};

void BM_QuizGame145Rounds(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessPlayer player;
        resetGameState();
        int code = -1;
        try {
            runProgram();
        } catch (const ProgramExit& e) {
            code = e.code;
        }
        if (code != 0 || RUNDA != kRounds) state.SkipWithError("the game did not run to its end");
    }
    // CPU time per quiz round.
    state.counters["per_round"] =
        benchmark::Counter(kRounds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_QuizGame145Rounds)->Unit(benchmark::kMillisecond);
