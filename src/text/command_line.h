// The command line typed on the prompt row, kept for the keys of play (parser/keyboard.h) and
// drawn again by the prompt line whenever the row is redrawn (text/lines.h).
#pragma once

#include <cstdint>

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
