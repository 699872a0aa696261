// What tests and tools can do with the headless machine beyond the platform interface: feed
// keys, read the virtual clock, see whether graphics is on, and write a PNG of the page on view.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace platform::headless {

// Everything back to the start: clock 0, no keys, no break, black video memory, text mode.
void Reset();

// The whole machine as it stands (video memory, keys, clock, break key, idle hook), kept aside
// by a tool that goes back to a game as it stood (with the game's own state).
struct Machine_copy;
std::shared_ptr<const Machine_copy> Copy_machine();
void Restore_machine(const Machine_copy& copy);

// Appends key codes to the keyboard as the BIOS would deliver them (0 then a scan code for an
// extended key). Unlike the real keyboard buffer this one has no bound.
void Feed_keys(std::initializer_list<int> codes);
// Appends each character of `text` as one key code ('\n' becomes Enter, 13).
void Feed_text(std::string_view text);
// Appends one extended key: 0, then `scan`.
void Feed_extended(int scan);
// Appends one click on the picture at (x, y), the left button when `primary`.
void Feed_click(int x, int y, bool primary = true);
// The pointer's look the game chooses over picture pixel (x, y), as a window would show it.
Pointer_look Pointer_look_over(int x, int y);
// Codes fed and not yet read.
int Keys_waiting();
// Clicks fed and not taken yet.
int Clicks_waiting();
// How often Read_key found nothing fed (it then returns Esc, 27, instead of waiting forever).
// After 200 such reads in a row, with no key fed in between, the keyboard has run out
// (Keys_ran_out) and the game's next read ends the run with exit status 3.
int Starved_reads();

// The virtual clock in milliseconds; each Read_clock adds 1, each Idle_until jumps forward.
uint64_t Now_ms();

// For a whole run of the program (glomwick-headless), whose keys come only from its recording:
// from now on the keyboard has run out (Keys_ran_out) as soon as no key is waiting, so a run
// that reaches the player's keyboard ends with exit status 3 instead of reading Esc for ever.
void End_run_when_keys_run_out();

// Called at the start of every wait of the game (Idle_until) until Reset or another call;
// null for none. Tests look at the screen while a box is up, or press keys while it waits.
void Set_idle_hook(std::function<void()> hook);

// Whether the game last switched the adapter to graphics (Set_graphics(true)), and how many
// times it has run the command interpreter, since Reset.
bool Graphics_on();
int Shell_runs();
// The current directory the last command interpreter ran in; "" before the first.
const std::string& Shell_directory();

// Writes the page on view as a 320x200 RGB PNG with the current palette; false on failure.
bool Write_snapshot(const char* path);

}  // namespace platform::headless
