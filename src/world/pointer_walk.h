// Playing with the pointer: a left click on the picture walks the hero there (to the nearest
// place he can stand, around walls and solid figures; within reach of a thing clicked on;
// through a doorway clicked on), a right click or one on the status line lists what he
// carries. The pointer steers him by feeding the steering keys a player would press, one pass
// at a time, as keys of play: a recording of a game played with the pointer is an ordinary
// key recording, and replays without it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "world/path_finder.h"

// The walk under way, part of the game's state (core/game_state.h).
struct Pointer_walk {
    bool active = false;
    int screen = 0;
    Goal goal;
    Plan plan;
    bool planned = false;
    size_t next = 0;        // the plan's step to feed next
    bool arriving = false;  // a way out was entered: waiting for the screen to change
    int waited = 0;         // passes waited for control or for the screen change
    int replans = 0;
    int16_t click_x = 0;  // where the click was, for a thing out of reach
    int16_t click_y = 0;
    int16_t then_reach = -1;  // the thing clicked on, reached from its spot if not from there

    bool operator==(const Pointer_walk&) const = default;
};

// The walk of the game in play (a part of `game`, core/game_state.h).
extern Pointer_walk& pointer_walk;

// Once a pass, before the key of the pass is read: takes the clicks waiting and feeds the key
// the walk under way needs now. During a playback clicks are dropped and nothing is fed.
void Pointer_pass();

// The pointer's look over picture pixel (x, y): what a click there would do (walk there, go to
// a thing to take or to look at, walk through a way out in its direction).
platform::Pointer_look Pointer_look_at(int x, int y);

// A steering key the player typed takes over from the walk under way, which ends.
void Stop_pointer_walk();

// Whether a walk is under way (tests).
bool Pointer_walking();

// No walk and no click waiting (a new run; tests).
void Reset_pointer();
