// The game in play, and the start of a new one.
#include "core/game_state.h"

#include <memory>

#include "input/recording.h"
#include "text/lines.h"
#include "text/quit_question.h"

Game_state game;

// Each subsystem's part of the game, under the subsystem's own name.
constinit Scenery_source& scenery = game.scenery;
constinit Keyboard_state& keyboard = game.keyboard;
constinit Sound_state& sound = game.sound;
constinit Motion_state& motion = game.motion;
constinit World_state& world = game.world;
constinit Compositor_state& compositor = game.compositor;
constinit Title_state& title = game.title;
constinit Screen_maps& maps = game.maps;
constinit Recording_state& recording = game.input.recording;
constinit Queue_state& queue = game.queue;
constinit Script_state& script_state = game.scripts;
constinit Random_state& random_generator = game.random;
constinit Clock_state& game_clock = game.clock;
constinit Core_state& core = game.core;
constinit Input_state& input_state = game.input;
constinit Pointer_walk& pointer_walk = game.pointer;
namespace gfx {
constinit Graphics_state& state = game.graphics;
}  // namespace gfx

void New_game() {
    Close_recording();
    // What a playback shows: drawn by text/, which lies above the key sources.
    Set_playback_display({.show_status = Show_status, .ask_quit = Ask_player_to_quit});
    // Built on the heap: the record is too big for a small stack (the browser's).
    const auto fresh = std::make_unique<Game_state>();
    game = *fresh;
}
