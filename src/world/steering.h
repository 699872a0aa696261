// Steering the hero with the eight cursor-pad keys: the velocity and walking sequence of each
// key, and the rule that starts, turns or stops him.
#pragma once

#include <cstdint>

#include "world/object.h"

constexpr int steering_key_count = 8;

struct Steering_velocity {
    int8_t vx;
    int8_t vy;
};

// The scan code of steering key `direction` (1..8, in the order Home, Up, PgUp, Left, Right,
// End, Down, PgDn); 0 for any other number.
uint8_t Steering_scan(int direction);

// The velocity steering key `scan` gives; 0,0 for a code that steers nothing.
Steering_velocity Velocity_of(uint8_t scan);

// Starts, turns or stops `h` for one of the eight cursor-pad scan codes. `last_direction` is
// the steering key that set its present motion (0 = none), kept up to date here. Does nothing
// while a script steers `h`.
void Steer_hero(Object& h, uint8_t& last_direction, uint8_t scan);
