// The engine core's state record.
#include "core/game.h"

Core_state core;

void Reset_core() { core = Core_state{}; }
