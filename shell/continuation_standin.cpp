// Stand-in until the conquest-only years are built: no years are played, only the closing
// steps the players see once the continuation ends.
#include "console/console.h"
#include "shell/continuation.h"
#include "shell/game_state.h"
#include "shell/quiz.h"

void SAMEVELKARY() {
    setWindow(1, 1, 80, 50);
    textBackground(0);
    clearWindow();
    showWorldStatistics();
    offerSave();
    sayFarewell();
    IC = '3';
}
