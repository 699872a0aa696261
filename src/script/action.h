// Script records: an Action is one step of a story script (a kind, a delay in ticks and the
// operands of its kind); an Action_list is a null-terminated array of Action references.
#pragma once

#include <cstdint>

struct Action;

// A null-terminated array of references to Action records; nullptr means "no list".
using Action_list = const Action* const*;

enum Action_kind : int16_t {
    ACT_RUN_LIST = 0,
    ACT_ANIMATE = 1,
    ACT_PLACE = 2,
    ACT_ASK = 3,
    ACT_BACKGROUND = 4,
    ACT_VELOCITY = 5,
    ACT_CARRY = 6,
    ACT_AT_FEET = 7,
    ACT_SCREEN = 8,
    ACT_SET_STATE = 9,
    ACT_PATH = 10,
    ACT_IF_STATE = 11,
    ACT_SAY = 12,
    ACT_SWAP_LOOKS = 13,
    ACT_IF_SCREEN = 14,
    ACT_HEAD_FOR = 15,
    ACT_SEQUENCE = 16,
    ACT_SET_BITS = 17,
    ACT_CLEAR_BITS = 18,
    ACT_IF_BITS = 19,
    ACT_CANCEL_KIND = 20,
    ACT_GAME_OVER = 21,
    ACT_AT_HERO = 22,
    ACT_QUIT = 23,
    ACT_BONUS = 24,
    ACT_IF_IN_RECT = 25,
    ACT_TUNE = 26,
    ACT_ADD_POINTS = 27,
    ACT_SUB_POINTS = 28,
    ACT_IF_CARRIED = 29,
    ACT_NOTHING = 255,
};

// One script record. Operands are held by role rather than by byte offset: the numeric words
// of the kind in record order in `n`, its texts in `text`, its lists in `list`.
//   kind 0 RUN_LIST     list[0]
//   kind 1 ANIMATE      n = object, cycles, mode
//   kind 2 PLACE        n = object, x, y
//   kind 3 ASK          n = scramble flag; text = question, answer; list = right, wrong
//   kind 4 BACKGROUND   n = colour low word, colour high word (0x00BBGGRR, 6-bit components)
//   kind 5 VELOCITY     n = object, vx, vy
//   kind 6 CARRY        n = object, flag
//   kind 7 AT_FEET      n = object
//   kind 8 SCREEN       n = screen
//   kind 9 SET_STATE    n = object, value
//   kind 10 PATH        n = object, path, speed_x, speed_y
//   kind 11 IF_STATE    n = object, value; list = if equal, if not
//   kind 12 SAY         text[0]
//   kind 13 SWAP_LOOKS  n = object A, object B
//   kind 14 IF_SCREEN   n = screen; list = if equal, if not
//   kind 15 HEAD_FOR    n = object A, object B, speed x, speed y
//   kind 16 SEQUENCE    n = object, sequence index
//   kind 17 SET_BITS    n = object, bits
//   kind 18 CLEAR_BITS  n = object, bits
//   kind 19 IF_BITS     n = object, mask; list = all set, not
//   kind 20 CANCEL_KIND n = kind
//   kind 21 GAME_OVER, 23 QUIT, 255 NOTHING: no operands
//   kind 22 AT_HERO     n = object
//   kind 24 BONUS       n = bonus index
//   kind 25 IF_IN_RECT  n = object, x1, y1, x2, y2; list = inside, not
//   kind 26 TUNE        text[0] = the note string
//   kind 27 ADD_POINTS, 28 SUB_POINTS: n = object
//   kind 29 IF_CARRIED  n = object; list = carried, not
// Records are mutable: ACT_CANCEL_KIND rewrites the kind of pending records to ACT_NOTHING.
struct Action {
    int16_t kind = ACT_NOTHING;
    int16_t delay = 0;
    int16_t n[5] = {};
    const char* text[2] = {};
    Action_list list[2] = {};
};
