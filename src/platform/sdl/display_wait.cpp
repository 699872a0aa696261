// The watch on the display's connection (display_wait.h): Xlib's socket and queue when SDL
// shows the window through X11 and the build has Xlib; nothing elsewhere.
#include "platform/sdl/display_wait.h"

#if GLOMWICK_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#endif

namespace platform::sdl {

namespace {

#if GLOMWICK_X11
Display* display = nullptr;
#endif

}  // namespace

void Watch_display([[maybe_unused]] SDL_Window* window) {
#if GLOMWICK_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    display = SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11
                  ? info.info.x11.display
                  : nullptr;
#endif
}

bool Watching_display() {
#if GLOMWICK_X11
    return display != nullptr;
#else
    return false;
#endif
}

bool Display_has_input() {
#if GLOMWICK_X11
    if (!display) return true;
    if (XEventsQueued(display, QueuedAlready) > 0) return true;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    return poll(&connection, 1, 0) > 0;
#else
    return true;
#endif
}

bool Wait_for_display([[maybe_unused]] int ms) {
#if GLOMWICK_X11
    if (!display) return true;
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) > 0) return true;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    return poll(&connection, 1, ms) > 0;
#else
    return true;
#endif
}

}  // namespace platform::sdl
