// The keys of play: one key per main-loop pass, the function keys, the quit question on Esc,
// the cursor pad handed to the hero's steering, and editing of the command line on the prompt
// row.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "text/command_line.h"

// The keys of play are the machine's codes.
using enum platform::Key_char;
using enum platform::Scan_code;

// Takes at most one key, from the keyboard or (during playback) the recording, and acts on it.
// Called by the main loop once per pass, also while the game is over.
void Do_key();
