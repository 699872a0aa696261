// The game-over switch of the game in play.
#include "clock/game_over.h"

void Reset_core() { core = Core_state{}; }
