// The world's records: the 53 objects, the bonuses, the score and the values derived from an
// object (foot point, baseline, drop point).
#pragma once

#include <cstdint>

#include "script/action.h"
#include "world/frame.h"
#include "world/words.h"

constexpr int object_count = 53;
constexpr int screen_count = 16;
constexpr int bonus_count = 10;

enum Path : int16_t { PATH_KEYBOARD = 0, PATH_SCRIPTED = 1, PATH_CHASE = 2, PATH_WANDER = 3 };

enum Anim_mode : int16_t {
    ANIM_HIDDEN = 0,
    ANIM_HIDE = 1,
    ANIM_STILL = 2,
    ANIM_FORWARD = 3,
    ANIM_BACKWARD = 4,
};

enum Layer : int16_t { LAYER_FRONT = 0, LAYER_BACK = 1, LAYER_SORTED = 2 };

enum Object_flags : uint16_t { LOOKABLE = 1, TAKEABLE = 2, DROPPABLE = 4 };

// Sequences by direction for objects with four: 0 right, 1 left, 2 down, 3 up.
struct Sequence {
    uint16_t frame_count = 0;
    Frame* first = nullptr;

    bool operator==(const Sequence&) const = default;
};

struct Object {
    const Word_list* names;   // first word: canonical noun and picture file base name
    const char* description;  // what "look" shows; null = none
    int16_t path;
    int8_t speed_x;
    int8_t speed_y;
    Action_list near_actions;  // queued by the near test; null = none
    uint8_t sequence_count;    // 0 = no picture
    Frame* frame;              // the frame shown now
    Sequence sequences[4];
    int16_t anim_mode;
    uint8_t cycles;
    uint8_t frame_delay;
    uint8_t delay_count;
    uint8_t near_radius;
    uint8_t screen;
    int16_t x;
    int16_t y;
    int16_t drawn_x;
    int16_t drawn_y;
    int8_t vx;
    int8_t vy;
    uint8_t points;
    uint16_t flags;
    Verb_table verbs;  // null = none
    uint8_t carried;
    uint8_t state;
    uint8_t implicit;
    int16_t layer;
    uint8_t saved_sequence;
    uint8_t saved_frame;

    bool operator==(const Object&) const = default;
};

struct Bonus {
    uint8_t points;
    uint8_t awarded;

    bool operator==(const Bonus&) const = default;
};
