// The window backend's watch on the display's connection: under X11 the game sleeps on the X
// server's socket and asks SDL for the display's events only when there is input, where SDL's
// own wait and pump read the socket a dozen times a pass without finding any.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// Starts watching the connection of the display `window` is on; without X11 (Wayland, another
// system, a build without Xlib) nothing is watched and the others below say so.
void Watch_display(SDL_Window* window);

// Whether the connection is watched.
bool Watching_display();

// Whether the display may have events for SDL: its connection has input waiting, or the X
// library holds events it has read already. True when the connection is not watched.
bool Display_has_input();

// Sends what the X library holds for the display, then sleeps up to `ms` milliseconds until the
// connection has input; whether the display may have events then (as Display_has_input).
bool Wait_for_display(int ms);

}  // namespace platform::sdl
