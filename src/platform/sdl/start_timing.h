// Start-up timing, for measuring how soon the game shows itself: with the environment variable
// GLOMWICK_TIMING set (to anything but "0"), standard error gets one line when the window is
// first drawn and one when it first shows a picture (a page not blank), each with
// the milliseconds since the process started.
#pragma once

#include "platform/platform.h"

namespace platform::sdl {

// Called after every present with the page it showed.
void Note_present(const Page& page);

}  // namespace platform::sdl
