// The window's extras beside the PC's keyboard, internal to the window backend: the pause
// (while the window has lost the focus or is minimised, or on a key), the notices written over
// the picture, the screenshot key, the volume keys and the clicks of the pointer.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/platform.h"

namespace platform::sdl {

// Why the game is paused; PAUSE_NONE while it runs.
enum Pause_cause : uint8_t {
    PAUSE_NONE = 0,
    PAUSE_KEY = 1,     // Pause or F11; any key ends it
    PAUSE_WINDOW = 2,  // the focus lost or the window minimised; the focus back ends it
};

// Acts on the extras' keys (F11 or Pause, F12 or Print Screen, Ctrl with Up, Down or the
// keypad's + and -) and, while paused, on any key (which ends a pause by key and goes no
// further). True when the key was the extras' own.
bool Extras_key(const SDL_KeyboardEvent& key);
// Acts on the window's focus and minimise events.
void Extras_window_event(const SDL_WindowEvent& event);
// A button pressed over the window: a click on the picture joins the clicks waiting.
void Extras_click(const SDL_MouseButtonEvent& button);
// The picture pixel (x, y) at window coordinates (window_x, window_y); false off the picture.
bool Window_to_picture(int window_x, int window_y, int& x, int& y);

// Holds the game while it is paused: the tone is silenced, "Paused" is written over the
// picture, and window events are handled until the pause ends (a key, the focus back, the
// break request). Called wherever the backend pumps events; returns at once when not paused.
void Hold_while_paused();

// Before the page on view is converted: when what the notices show has changed (one came or
// went), every row is to be converted anew. True then.
bool Draw_notices_changed();

// Writes the notices over the converted picture (`machine.pixels`), marking the rows it writes
// in `machine.changed_rows`; when a notice has come or gone, every row is converted anew.
// Called by the refresh after converting the page on view. True when rows were written anew.
bool Draw_notices();

// Writes the page on view as a PNG of 640 x 480 (each pixel doubled across, the rows taken
// 2.4 times, nearest, as the 4:3 monitor shows them) into the player's pictures folder as
// glomwick-YYYYMMDD-HHMMSS.png, and says so in a notice. Returns the file written, or empty.
std::string Take_screenshot();

// Shows `text` on the status line for a moment.
void Show_notice(const std::string& text);

// The volume changed by `step` (0..100): the voice follows, a notice says the new volume, and
// the settings file keeps it.
void Change_volume(int step);

// The player's settings file (settings.h): read at Init into `options` for the settings the
// command line did not give, with one warning line when it is damaged.
void Load_player_settings(Options& options);
// The player changed `which` in play (taken from `machine.options`): the settings file keeps
// it, written when it differs from what the file holds.
void Remember_setting(Setting which);
// The player resized the window (not in fullscreen): its nearest whole scale is remembered.
void Window_resized(int width, int height);

}  // namespace platform::sdl
