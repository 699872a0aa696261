// Internal to the window backend: the state its files share (window, the picture as the window
// shows it, keyboard buffer) and the routines they call on each other.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/key_fifo.h"
#include "platform/platform.h"
#include "platform/sdl/scaler.h"
#include "platform/sdl/settings.h"

namespace platform::sdl {

// The window is drawn at most this often when the display does not say its rate.
constexpr int default_refresh_hz = 60;

struct Machine {
    Options options;
    bool video_ready = false;   // the SDL video subsystem is up on a display
    bool left_open = false;     // Shutdown left the window and SDL's video for the process's end
    std::string video_failure;  // why there is no window, when there is none
    bool graphics_on = false;   // the window is shown
    SDL_Window* window = nullptr;
    SDL_Rect windowed{};  // the window's place and size before fullscreen
    // The window's own surface, which the picture is scaled into, and where the picture lies in
    // it (letterboxed, the rest black). A new surface (resized, fullscreen) lays it out again.
    SDL_Surface* surface = nullptr;
    int surface_width = 0;
    int surface_height = 0;
    SDL_Rect picture{};
    std::vector<Axis_sample> columns;  // the sharp scaler's samples for the picture's size
    std::vector<Axis_sample> rows;
    std::vector<uint32_t> expanded;     // the scaler's working storage
    std::vector<uint32_t> scaled;       // the picture before conversion, for a surface in
                                        // a pixel format the scaler does not write
    std::vector<uint8_t> changed_rows;  // source rows changed since they were last shown
    std::vector<uint8_t> written_rows;  // picture rows the last scaling wrote
    Key_fifo keys;
    // When the backend last looked for the display's events (at most once a millisecond),
    // when it last asked SDL for them, and how often it asked since the start.
    bool looked = false;
    uint64_t last_look_ms = 0;
    uint64_t last_pump_ms = 0;
    uint64_t pump_count = 0;
    // When the window is drawn: when the page on view changed, at most once a refresh of the
    // display; a change that comes sooner is held back until then.
    uint64_t last_present_ms = 0;
    uint64_t present_interval_ms = 1000 / default_refresh_hz;
    bool present_held = false;   // a refresh was held back by the display's rate
    uint64_t present_count = 0;  // pictures sent to the display since the start
    bool force_present = false;  // the whole window needs drawing again (exposed, resized)
    Page shown_page{};           // what the window shows, to find the rows that changed
    Rgb shown_palette[colour_count]{};
    uint32_t colours[colour_count]{};  // the palette in the surface's pixel format
    bool shown_valid = false;
    std::vector<uint32_t> pixels;  // the page on view, 320x200, in the surface's pixel format

    // The extras (extras.h).
    uint8_t pause = 0;     // Pause_cause
    bool holding = false;  // Hold_while_paused is running
    std::string notice;    // on the status line until notice_until_ms
    uint64_t notice_until_ms = 0;
    std::string notices_drawn;     // what the notices last wrote over the picture
    std::deque<Click> clicks;      // clicks on the picture, oldest first
    std::string settings_path;     // empty: no settings file is kept
    Settings settings;             // as they are now
    Settings settings_written;     // as the file holds them
    bool settings_warned = false;  // the one warning of a settings file that cannot be written
};

extern Machine machine;

// Closes the window and SDL's video where Shutdown left them (for the next Init).
void Close_what_shutdown_left();
// Handles every waiting window event without blocking.
void Pump_events();
// Asks SDL for the display's events now, into its queue.
void Pump_display();
// Acts on one window event: keys, close, resize, fullscreen toggle, exposure.
void Handle_event(const SDL_Event& event);
// Shows the page on view when it changed (or the window needs drawing again), at most once a
// refresh of the display unless `now`; a change held back is shown when it falls due.
void Refresh(bool now);
// Milliseconds until a held-back change of the picture is due; -1 when none is held back.
int Refresh_due_in_ms();
// Alt+Enter: fullscreen on the desktop's resolution, or back to the window.
void Toggle_fullscreen();
// Milliseconds since the backend started.
uint64_t Now_ms();

}  // namespace platform::sdl
