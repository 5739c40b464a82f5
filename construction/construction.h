// Construction's services to the other subsystems.
#pragma once

// The construction help, in windows and colours of its own; returns when q or Q is typed.
void POMOCBUDOWANIE();
