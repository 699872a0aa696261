// Events put in SDL's queue as the window would deliver them, and the key codes the backend
// makes of them, for the tests of the window backend on SDL's dummy video driver.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/platform.h"

namespace sdl_events {

// A key pressed: its scan code, the layout's key code and the modifiers held.
inline void Key(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

// Text typed, as the input method delivers it.
inline void Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

inline void Window_event(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

// Every code the keyboard holds once the events waiting are handled.
inline std::vector<int> Drain() {
    std::vector<int> codes;
    while (platform::Key_ready()) codes.push_back(platform::Read_key());
    return codes;
}

}  // namespace sdl_events
