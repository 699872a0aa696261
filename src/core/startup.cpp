// Start-up and the main loop (placeholder until the subsystems exist).
#include "core/startup.h"

int Game_main(int, char**) { return 0; }
