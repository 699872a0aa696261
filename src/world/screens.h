// Screens and the ways between them: the hotspot table, the entry lists of each screen, and the
// screen change that swaps pictures, queue and carried objects.
#pragma once

#include <cstdint>

#include "script/action.h"
#include "world/object.h"

struct Hotspot {
    int16_t screen;          // negative ends the table
    int16_t x1, y1, x2, y2;  // inclusive rectangle tested against the hero's foot point
    Action_list list;
};

constexpr int hotspot_count = 27;

// The hotspot test of a touched hero: queues, in table order, the list of every hotspot of the
// hero's screen whose rectangle holds the hero's foot point: the story's hotspots, or `table`,
// which ends with a record whose screen is negative. Called by Touch.
void Test_hotspots();
void Test_hotspots(const Hotspot* table);

// True for a screen number 0 .. screen_count - 1.
// Hardened: the screen routines below do nothing for any other number.
inline bool Valid_screen(int s) { return s >= 0 && s < screen_count; }

// Queues the entry lists of screen `s`. Called at start-up with 0 and by Change_screen.
void Enter_screen(int s);

// Makes `s` the current screen; carried objects follow the hero.
void Set_screen(int s);

// The whole screen change: silence, discard pending events, freeze, switch, load, enter,
// refresh the text lines. Called only by the screen-change action.
void Change_screen(int s);

// Shows screen `s` after a restore: no silencing, no discarding, no entry lists.
void Show_screen(int s);

// Redraws the prompt and status lines and sets the background colour back to black.
void Refresh_lines();
