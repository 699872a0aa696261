// The window's first size: the scale asked for, or one chosen from the display, never larger
// than the display's usable area.
#pragma once

namespace platform::sdl {

// The integer scale of a window showing `picture_width` x `picture_height` on a display whose
// usable area is `usable_width` x `usable_height`: `requested` when it is above 0, else the
// largest scale whose window takes at most three quarters of the area each way (a high
// resolution display gets a larger window); in both cases lowered to the largest scale that
// fits the area, and at least 1. A display of unknown size (0) leaves `requested`, else 3.
int Window_scale(int requested, int picture_width, int picture_height, int usable_width,
                 int usable_height);

}  // namespace platform::sdl
