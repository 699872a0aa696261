// The world state: the 53 objects, score, bonuses and the appearance swap, and the accessors
// every subsystem uses (hero, current screen, foot point, baseline, drop point).
#pragma once

#include "world/object.h"

struct World_state {
    Object objects[object_count];
    uint8_t score = 0;
    uint8_t max_score = 0;
    Bonus bonuses[bonus_count];
    uint8_t swapped_with = 0;

    bool operator==(const World_state&) const = default;
};

// The world of the game in play (a part of `game`, core/game_state.h).
extern World_state& world;

// A new game's world: the story's 53 objects, score 0, the bonuses unawarded, no
// appearance swap, max_score 0 until Compute_max_score. The content has no pictures (every
// `frame` and `sequences` entry is null): Load_object_pictures gives the objects their frames.
World_state New_world();

// The world and the motion state back to a new game's (tests of the world alone).
void Reset_world();

inline Object& hero() { return world.objects[0]; }

// The screen on view is the hero's screen.
inline int current_screen() { return hero().screen; }

// Sum of all objects' points, then all bonus points, with 8-bit wrapping; stores it in
// world.max_score and returns it. Called once at start-up.
uint8_t Compute_max_score();

// Gives each of the two objects the other's looks (their sequences), each back at the first
// frame of its new first sequence: the change of appearance of the swap action, which a
// restore makes again. Leaves world.swapped_with to the caller.
void Exchange_looks(Object& a, Object& b);

struct Point {
    int16_t x;
    int16_t y;
};

// (x + x1, y + y2) of the object's current frame: the left end of its baseline. An object
// without a frame counts its box edges as 0, so its foot point is (x, y).
Point Foot_point(const Object& o);

// The drop point: (hero x - 1, hero y + hero frame y2 - 1); y2 counts as 0 without a frame.
Point Drop_point();
