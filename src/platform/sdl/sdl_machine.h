// Internal to the window backend: the state its files share (window, renderer, textures,
// keyboard buffer) and the routines they call on each other.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_fifo.h"
#include "platform/platform.h"
#include "platform/sdl/scaler.h"

namespace platform::sdl {

constexpr double refresh_interval_ms = 1000.0 / 60;  // the window refreshes at most 60 times a second

struct Machine {
    Options options;
    bool video_ready = false;  // the SDL video subsystem is up on a display
    std::string video_failure;  // why there is no window, when there is none
    bool graphics_on = false;  // the window is shown
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Rect windowed{};  // the window's place and size before fullscreen
    SDL_Texture* screen = nullptr;  // the scaled picture, exactly the size it is shown at
    int texture_width = 0;
    int texture_height = 0;
    std::vector<Axis_sample> columns;  // the sharp scaler's samples for the current size
    std::vector<Axis_sample> rows;
    std::vector<uint32_t> scaled;      // the scaled picture before upload
    std::vector<uint32_t> expanded;    // the scaler's working storage
    std::vector<uint8_t> changed_rows;  // source rows changed since they were last scaled
    std::vector<uint8_t> written_rows;  // output rows the last scaling wrote
    Key_fifo keys;
    uint64_t last_refresh_ms = 0;
    bool refresh_pending = false;  // video memory may differ from what the window shows
    bool force_present = false;    // the window needs drawing again (exposed, resized, reset)
    Page shown_page{};             // what the window shows, to skip refreshes that change nothing
    Rgb shown_palette[colour_count]{};
    bool shown_valid = false;
    std::vector<uint32_t> pixels;  // the page on view, 320x200 ARGB
};

extern Machine machine;

// Handles every waiting window event without blocking.
void Pump_events();
// Acts on one window event: keys, close, resize, fullscreen toggle, render resets.
void Handle_event(const SDL_Event& event);
// Shows the page on view when it changed (or `force`), at most 60 times a second unless `now`.
void Refresh(bool now);
// Milliseconds until a held-back refresh is due; -1 when none is held back.
int Refresh_due_in_ms();
// Alt+Enter: fullscreen on the desktop's resolution, or back to the window.
void Toggle_fullscreen();
// The renderer lost its textures (render device reset): makes them again at the next refresh.
void Reset_renderer();
// Milliseconds since the backend started.
uint64_t Now_ms();

}  // namespace platform::sdl
