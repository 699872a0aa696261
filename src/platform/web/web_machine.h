// Internal to the browser backend: the state its files share and the routines they call on
// each other. The page (web/glomwick-page.js) provides the JavaScript side these files call.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key_fifo.h"
#include "platform/platform.h"

namespace platform::web {

constexpr double refresh_interval_ms =
    1000.0 / 60;  // the canvas is drawn at most 60 times a second

// Why the game stands still: the Pause key, or the page out of view (another tab, minimised).
enum Pause_cause { PAUSE_NONE, PAUSE_KEY, PAUSE_HIDDEN };

struct Machine {
    Options options;
    bool graphics_on = false;  // the picture is on view (else the text screen)
    Key_fifo keys;
    double last_refresh_ms = -refresh_interval_ms;
    bool refresh_pending = false;  // video memory may differ from what the canvas shows
    double last_yield_ms = 0;      // when the game last gave the browser its turn
    Pause_cause pause = PAUSE_NONE;
    bool holding = false;          // the game is held in the pause
    std::string line;              // the line being typed, as the game last told it
    bool line_is_command = true;   // the command line, else an answer or a description
    bool keys_unmirrored = false;  // keys came since the page's text field last followed `line`
};

extern Machine machine;

// Milliseconds since the page started, from the browser's monotonic clock.
double Now_ms();
// Draws the page on view into the canvas when it changed (or `now` is set), at most 60 times
// a second otherwise.
void Refresh(bool now);
// The same at the moment `t` (Now_ms), for a caller that has just read the clock.
void Refresh_at(double t, bool now);
// Starts listening to the keyboard and to clicks on the picture.
void Listen_to_keys();
// Makes a saved game count as saved only once the page has stored it in the browser.
void Keep_saves_in_browser_storage();
// Sets up the speaker's voice at the level of `volume` (0..100).
void Open_voice(int volume);
// Steps the voice's volume by `step` within 0..100; returns the new volume.
int Change_volume(int step);
// Silences the voice whatever the game plays (the pause), or gives it back.
void Mute_voice(bool muted);
// Holds the game while it is paused (the Pause key, the page out of view).
void Hold_while_paused();
// Has the page's text field show the line being typed as the game last told it.
void Mirror_line();

}  // namespace platform::web
