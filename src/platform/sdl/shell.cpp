// The boss key's shell: the system's shell in the terminal the game was started from
// (Run_terminal_shell), with the window hidden; without a terminal the window stays minimised
// (or hidden, with no window manager) until it is shown again.
#include "platform/sdl/sdl_machine.h"

namespace platform {

namespace {

constexpr uint32_t minimise_grace_ms = 1000;  // how long a window manager may take to minimise
constexpr uint32_t wait_slice_ms = 250;       // the wait looks at the break request this often

bool Is_window_event(const SDL_Event& event, SDL_WindowEventID id) {
    return event.type == SDL_WINDOWEVENT && event.window.event == id;
}

// Keeps the window out of sight until it is shown again: minimised by the window manager, or
// hidden where there is none to minimise it (after a grace period without a minimise), until
// the window manager restores it or something maps it again. A close or the break request
// ends the wait too (the game then asks whether to quit).
void Stay_minimised() {
    using sdl::machine;
    if (!machine.window) return;
    SDL_ShowWindow(machine.window);
    // The events of hiding and showing it just now are not the user's.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    SDL_MinimizeWindow(machine.window);
    bool out_of_sight = false;
    const uint64_t start = sdl::Now_ms();
    for (;;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait_slice_ms))) {
            if (Is_window_event(event, SDL_WINDOWEVENT_MINIMIZED) ||
                Is_window_event(event, SDL_WINDOWEVENT_HIDDEN)) {
                out_of_sight = true;
            } else if (out_of_sight && (Is_window_event(event, SDL_WINDOWEVENT_RESTORED) ||
                                        Is_window_event(event, SDL_WINDOWEVENT_MAXIMIZED) ||
                                        Is_window_event(event, SDL_WINDOWEVENT_SHOWN))) {
                return;
            } else if (event.type == SDL_QUIT || Is_window_event(event, SDL_WINDOWEVENT_CLOSE)) {
                Raise_break();
                return;
            }
        }
        if (Break_requested()) return;
        if (!out_of_sight && sdl::Now_ms() - start >= minimise_grace_ms) {
            // No window manager minimised it: out of sight all the same.
            SDL_HideWindow(machine.window);
            SDL_PumpEvents();
            SDL_FlushEvent(SDL_WINDOWEVENT);
            out_of_sight = true;
        }
    }
}

}  // namespace

void Run_shell() {
    if (!Run_terminal_shell()) Stay_minimised();
}

}  // namespace platform
