// Object motion: steering of chasers and wanderers, pixel-exact steps against the wall map and
// the baselines of solid objects, and the touch that fires hotspots and near triggers.
#pragma once

#include <cstdint>

#include "world/object.h"

// Where one solid object's baseline was marked in the occupancy bitmap during this motion pass.
struct Marked_baseline {
    bool marked = false;
    int16_t x1 = 0;
    int16_t x2 = 0;
    int16_t row = 0;

    bool operator==(const Marked_baseline&) const = default;
};

// The motion subsystem's own state.
struct Motion_state {
    // Horizontal velocity most recently chosen by the chase or wander rule.
    // Quirk: one value serves every object, so one steering object's choice decides whether the
    // next one turns its picture.
    int16_t last_vx = 0;
    // The steering key that set the hero's present motion; 0 = none.
    uint8_t hero_direction = 0;
    // Baselines marked by the current pass, cleared again at its end.
    Marked_baseline marks[object_count];
    // Objects touched since the current pass began.
    bool touched[object_count] = {};

    bool operator==(const Motion_state&) const = default;
};

// The motion state of the game in play (a part of `game`, core/game_state.h).
extern Motion_state& motion;

// Back to a new game's motion state (last_vx 0, nothing marked).
void Reset_motion();

// Steers, then moves every object of the current screen. Called by the main loop once per pass
// while the game is not over. Leaves the occupancy bitmap empty. Objects without a frame are
// neither steered, nor solid, nor moved.
void Move_objects();

// Sets (Mark_baseline) or clears (Clear_baseline) the occupancy bits of a baseline from column
// x1 to x2 on `row`. When x1 and x2 lie in one byte the bits from that byte's left edge to x2
// are used. Columns and rows outside the screen are left alone.
void Mark_baseline(int16_t x1, int16_t x2, int16_t row);
void Clear_baseline(int16_t x1, int16_t x2, int16_t row);

// The horizontal step (of at most `d`) that a baseline from x1 to x2 on `row` may take before
// it meets a blocked pixel (wall or solid baseline). Pixels outside the screen are blocked.
int16_t Clip_x(int16_t x1, int16_t x2, int16_t d, int16_t row);

// The vertical step (of at most `d`) that a baseline from x1 to x2 on `row` may take before a
// row with a blocked pixel under it. Pixels outside the screen are blocked.
int16_t Clip_y(int16_t x1, int16_t x2, int16_t d, int16_t row);

// An object was stopped or has arrived: for the hero, the hotspots under its foot point are
// entered; for another object, its near actions are queued when the hero is within its
// near_radius on both axes. An object is touched at most once per motion pass, however many of
// its axes were cut.
void Touch(Object& o);
