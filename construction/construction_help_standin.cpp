// Stand-in for the construction help until its pages exist: its screen and colours, and the
// wait for q or Q that its callers rely on.
#include "console/console.h"
#include "construction/construction.h"

void POMOCBUDOWANIE() {
    setWindow(1, 1, 80, 50);
    textBackground(7);
    clearWindow();
    setWindow(2, 2, 79, 49);
    textBackground(1);
    textColor(15);
    clearWindow();
    for (;;) {
        const char answer = readChar();
        if (answer == 'q' || answer == 'Q') return;
    }
}
