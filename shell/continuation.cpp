#include "shell/continuation.h"

#include "console/console.h"
#include "economy/economy.h"
#include "shell/game_state.h"
#include "shell/main_program.h"
#include "shell/quiz.h"
#include "world/world.h"

namespace {

void clearWholeScreen() {
    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
}

}  // namespace

void runContinuation(const ContinuationSteps& steps) {
    do {
        ++ROK;
        ROKSTR = formatUnsigned(ROK);
        // The player who begins the year begins every year.
        for (WORD turn = 1; turn <= LICZBAGRACZY; ++turn) {
            J = turn;
            addRatesToBalances(GRACZ[I]);
            steps.nationYear();
            steps.playerTurn();
            I = I == LICZBAGRACZY ? 1 : I + 1;
        }
        // From the second year on every balance grows by one point a year.
        setAllRates(1.0);
        if (GRACZ[I].CCK == 0) clearWholeScreen();
    } while (IC != '3');

    clearWholeScreen();
    showWorldStatistics();
    offerSave();  // after k, whatever SAVEMOZLIWY holds
    sayFarewell();
    IC = '3';
}

void SAMEVELKARY() { runContinuation({COSIEWYDAZYLO, RYSUJSWIAT}); }
