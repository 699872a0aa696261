// The engine core's state record.
#include "core/game.h"

#include "core/game_state.h"

constinit Core_state& core = game.core;

void Reset_core() { core = Core_state{}; }
