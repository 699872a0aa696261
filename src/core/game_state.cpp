// The game in play, and the start of a new one.
#include "core/game_state.h"

#include <memory>

#include "input/recording.h"

Game_state game;

void New_game() {
    Close_recording();
    // Built on the heap: the record is too big for a small stack (the browser's).
    const auto fresh = std::make_unique<Game_state>();
    game = *fresh;
}
