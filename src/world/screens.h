// Screens and the ways between them: the hotspot table, the entry lists of each screen, and the
// screen's part of a screen change (the carried objects follow, the queue is cleared); the
// change that draws the new screen is text/screen_change.h.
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

// Every pending event bound to the screen goes back to the pool (in this game: all of them,
// the running screen-change event included). Part of the screen change (text/screen_change.h).
void Discard_screen_events();
