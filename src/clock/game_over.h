// Whether the game is over: the switch every subsystem consults, set by the game-over action
// (the clock of play then stands still) and cleared by a restore.
#pragma once

#include <cstdint>

struct Core_state {
    uint8_t game_over = 0;  // set by the game-over action, cleared by a restore

    bool operator==(const Core_state&) const = default;
};

// The core state of the game in play (a part of `game`, core/game_state.h).
extern Core_state& core;

// A new game's core state.
void Reset_core();
