// The objects' animations: the world's part of each pass's redraw. Before the compositor draws,
// the frame delays of the objects on view count down; after it has erased them again, an object
// being hidden is hidden for good, the animations step on and each object's drawn position
// becomes where it stands. The compositor only reads what these leave.
#pragma once

#include "world/object.h"

// An object the redraw draws and erases: on the current screen with anim_mode ANIM_HIDE or
// more.
bool On_view(const Object& o);

// Counts down the frame delay of every object on view that has one. Called by the main loop
// just before the redraw draws.
void Count_down_frame_delays();

// For every object on view, after the redraw's erase: ANIM_HIDE becomes ANIM_HIDDEN, a forward
// or backward animation whose delay has run out steps one frame (counting its cycles, the last
// one leaving it ANIM_STILL), and drawn_x, drawn_y become x, y. Called by the main loop just
// after the redraw.
void Step_animations();

// The frame whose `next` is `frame`, found by walking the circle.
Frame* Previous_frame(Frame* frame);
