// The pointer's look over the window, internal to the window backend: the game's choice for the
// picture pixel under the pointer (platform::Set_pointer_look), shown as a cursor of its own.
#pragma once

namespace platform::sdl {

// The pointer moved to (window_x, window_y) of the window, or left it.
void Pointer_moved(int window_x, int window_y);
void Pointer_left();
// Asks the game again for the look under the pointer (after a wait: the room may have changed)
// and shows it when it changed.
void Refresh_pointer_look();
// The system's pointer back and the cursors freed (the window closes).
void Close_pointer_looks();

}  // namespace platform::sdl
