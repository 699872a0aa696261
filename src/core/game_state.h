// The state of one game: every value that play changes, in one record. `game` is the game in
// play; starting a new game is assigning it a fresh Game_state (New_game), and a copy taken
// aside is the game as it stood, to go back to later (a tool trying a step again).
//
// Each subsystem reaches its part under its own name (`world`, `queue`, `game_clock`, ...):
// those names are references into `game`, fixed for the whole run.
//
// Outside the record, because no game changes them: the story itself (world/story.h, constant);
// the decoded sprite frames and the registered fonts (loaded again by each start-up, read while
// playing; objects point at the frames); the startup file's header and the folders the run
// plays in (settled before the game starts); the story's index (built once); a tool's action
// watcher; and the machine itself (video memory, keys, clock, speaker: the platform's).
#pragma once

#include "clock/clock.h"
#include "clock/game_over.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "input/input.h"
#include "interpreter/interpreter.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "world/motion.h"
#include "world/pointer_walk.h"
#include "world/random.h"
#include "world/world.h"

struct Game_state {
    Core_state core;
    Clock_state clock;
    Random_state random;
    World_state world = New_world();
    Motion_state motion;
    Queue_state queue;
    Script_state scripts;
    Input_state input;
    Pointer_walk pointer;
    Keyboard_state keyboard{};
    Scenery_source scenery = Game_scenery();
    Sound_state sound;
    Title_state title;
    Screen_maps maps{};
    Compositor_state compositor;
    gfx::Graphics_state graphics;

    bool operator==(const Game_state&) const = default;
};

extern Game_state game;

// Ends the game in play (closing its recording, if any) and puts a fresh one in its place: the
// state at program start. Start-up's steps then make it the first screen of a new game. The
// machine is the caller's: on the headless backend, its own reset.
void New_game();
