/*
 * Runs the program inside runWithTerminal and returns what that call returns.
 */
#include "console/terminal_platform.h"
#include "shell/main_program.h"

int main() { return runWithTerminal(runProgram); }
