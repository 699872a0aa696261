// The hero's way across a screen, for the pointer that walks him and the tool that records the
// demo: a breadth-first search over his positions and velocities, stepped tick by tick with the
// game's own clipping against the wall map and the baselines of the solid objects as they
// stand, to a point, to within reach of an object, or into a hotspot.
#pragma once

#include <cstdint>
#include <vector>

#include "world/object.h"
#include "world/steering.h"

// The hero's motion between two passes: where he stands, the steering key that set his motion
// (0 = none) and which of its two components are still running after walls cut them.
struct Hero_motion {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t direction = 0;  // index into the steering keys, 1..8; 0 when standing
    uint8_t axes = 0;       // AXIS_X | AXIS_Y of the direction's velocity still applied

    bool operator==(const Hero_motion&) const = default;
};

constexpr uint8_t AXIS_X = 1;
constexpr uint8_t AXIS_Y = 2;

// The hero's motion now, read from the world and the motion state.
Hero_motion Current_motion();

enum Goal_kind : uint8_t {
    GOAL_POINT,    // the foot point within `tolerance` pixels of (x, y) on both axes
    GOAL_REACH,    // `object` within the reach of commands
    GOAL_HOTSPOT,  // a step cut short with the foot point inside hotspot `hotspot`
};

struct Goal {
    Goal_kind kind = GOAL_POINT;
    int16_t x = 0;
    int16_t y = 0;
    int16_t tolerance = 2;
    int16_t slack = 8;  // a point goal not met: the nearest foot point within tolerance + slack
    int object = -1;
    int hotspot = -1;

    bool operator==(const Goal&) const = default;
};

// One tick of a plan: the steering key pressed before the pass (0 for none) and the motion the
// pass should leave.
struct Plan_step {
    uint8_t scan = 0;
    Hero_motion after;

    bool operator==(const Plan_step&) const = default;
};

struct Plan {
    bool found = false;
    bool exact = false;  // false: a point goal planned to the nearest foot point instead
    bool safe = true;    // false: no way keeps clear of the figures that kill, so this one doesn't
    std::vector<Plan_step> steps;

    bool operator==(const Plan&) const = default;
};

// Searches the shortest way (in ticks, then in key presses) from `start` to `goal` on the
// current screen as its maps and solid objects stand now. Steps that would be cut short with
// the foot point inside another hotspot of the screen are never taken, so no other way is
// entered on the way. The way keeps out of the near radius of every moving figure whose near
// trigger ends the game (bats, the dog, the mummy), as they would stand if they kept their
// velocity a few ticks, unless no such way exists. A point goal that cannot be met is planned to
// the nearest foot point reachable within `tolerance` + `slack` pixels. Leaves the occupancy
// bitmap empty, as the motion pass does.
Plan Find_path(const Hero_motion& start, const Goal& goal);

// Whether a moving figure whose near trigger ends the game is on the screen: a way planned
// now is good for one tick only.
bool Dangers_about();

// The foot point nearest (x, y) (on both axes) of those the hero can walk to from `start`
// around the walls and the solid objects as they stand, without entering a way out; of those
// where foreground scenery would not hide him, when there are any.
struct Foot {
    int16_t x;
    int16_t y;
};
Foot Nearest_foot(const Hero_motion& start, int x, int y);

// Whether the hero with his foot point at (foot_x, baseline) would stand behind foreground
// scenery that hides half of him or more.
bool Hidden_behind_scenery(int foot_x, int baseline);

// Whether the hero, standing as `m` says, meets a point or reach goal.
bool Goal_met(const Hero_motion& m, const Goal& goal);
