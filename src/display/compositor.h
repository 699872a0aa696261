// The compositor: each pass draws the visible objects of the current screen back to front into
// the hidden display page, shows it, waits for the next tick, then erases them from the other
// display page. It only reads the world: the animations step in the world's own part of the
// pass around it (world/animation.h).
#pragma once

#include <cstdint>

#include "world/frame.h"
#include "world/world.h"

// The page copied from when objects are erased: the clean background of the current screen.
constexpr int16_t background_page = 2;

struct Compositor_state {
    int16_t hidden_page = 1;        // the display page (0 or 1) the next redraw draws into
    uint8_t visible[object_count];  // object indices of this pass, in drawing order
    int visible_count = 0;

    bool operator==(const Compositor_state&) const = default;
};

// The compositor state of the game in play (a part of `game`, core/game_state.h).
extern Compositor_state& compositor;

// The display page on view during play: 1 - hidden_page. Message boxes and the text lines
// draw there (also while the display is frozen on the save page).
inline int16_t Display_page_on_view() { return compositor.hidden_page ^ 1; }

// One whole pass: Draw_visible, Show_hidden_page, Wait_vertical_retrace, Wait_tick, then
// Erase_visible. Called by the main loop after motion, the due events and the frame delays'
// countdown of the same pass, and before the animations step.
void Redraw();

// Redraw's first half: builds the visible list (the objects on view, On_view), sorts it by
// Compare_depth and draws it into the hidden page: a forward or backward animation whose delay
// has run out shows the frame it steps to next.
void Draw_visible();

// Redraw's second half: erases the listed objects that are not ANIM_HIDDEN from the page now
// hidden (their boxes where they were drawn, from the background page).
void Erase_visible();

// True when object `a` is drawn before object `b`: LAYER_BACK first, then the sorted layer by
// ascending baseline (y + frame y2), then LAYER_FRONT.
bool Compare_depth(uint8_t a, uint8_t b);

// Draws `frame` with its top-left corner at (x, y) into the hidden page, behind or in front of
// the foreground scenery by the overlay maps. The frame's box keeps its byte alignment: it is
// shifted right by x mod 8 and its rightmost x mod 8 columns are not drawn. Rows outside the
// screen and bytes outside the page are not drawn. A null frame draws nothing.
void Draw_frame(int16_t x, int16_t y, const Frame* frame);

// Copies the box Draw_frame would write for `frame` at (x, y) from the background page into the
// hidden page.
void Restore_background(int16_t x, int16_t y, const Frame* frame);

// Shows the hidden page and makes the other display page the hidden one.
void Show_hidden_page();

// The wait for the monitor's vertical retrace. The platform shows each page whole when it
// goes on view, so there is nothing to wait for.
void Wait_vertical_retrace();
