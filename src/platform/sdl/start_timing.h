// Start-up timing, for measuring how soon the game shows itself: with the environment variable
// GLOMWICK_TIMING set (to anything but "0"), standard error gets one line when the window is
// first drawn, one when it first shows a picture (a page not blank), one for each moment of
// start-up the game tells (platform::Start_up_moment) and one when the window first shows a
// picture drawn after the last of them, each with the milliseconds since the process started.
#pragma once

#include "platform/platform.h"

namespace platform::sdl {

// Called after every present with the page it showed.
void Note_present(const Page& page);

}  // namespace platform::sdl
