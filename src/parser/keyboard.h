// The keys of play: one key per main-loop pass, the function keys, the quit question on Esc,
// the cursor pad handed to the hero's steering, and editing of the command line on the prompt
// row.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The keys of play are the machine's codes.
using enum platform::Key_char;
using enum platform::Scan_code;

constexpr int command_line_max = 38;  // characters that fit on the prompt row
constexpr int command_line_size = command_line_max + 2;

struct Keyboard_state {
    // The typed text, zero-terminated. Enter does not clear it: after a command it holds that
    // line, lowercased by the interpreter, which is what F3 recalls.
    char command_line[command_line_size];
    uint16_t line_length;  // characters typed since the last Enter (0..38)
    uint8_t last_key;      // the previous key read: its character or scan code; 0 after help

    bool operator==(const Keyboard_state&) const = default;
};

// The keyboard state of the game in play (a part of `game`, core/game_state.h).
extern Keyboard_state& keyboard;

// Takes at most one key, from the keyboard or (during playback) the recording, and acts on it.
// Called by the main loop once per pass, also while the game is over.
void Do_key();

// Tells the machine what the command line holds now (platform::Line_typed).
void Mirror_command_line();

// Blanks the text cell left of the cursor and leaves the cursor there: on display page
// hidden_page and on the page on view when `both`, else on the page on view only.
void Erase_char(bool both);
