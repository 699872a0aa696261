// The keys of play: one key per pass, dispatched by the function-key table or as a character;
// the cursor pad steering the hero; editing of the command line on the prompt row.
#include "parser/keyboard.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "display/compositor.h"
#include "display/graphics.h"
#include "input/input.h"
#include "parser/command.h"
#include "parser/file_calls.h"
#include "parser/inventory.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "text/quit_question.h"
#include "world/motion.h"
#include "world/pointer_walk.h"
#include "world/steering.h"
#include "world/world.h"

namespace {

// Remembered instead of the scan code by a function key that leaves no box behind for its
// closing key to follow it (the help, opened by F1 twice, has closed its last page itself; the
// sound switch, the recall and the keys the game ignores show none; the boss key's shell): the next
// F1 shows the summary, and the next Esc asks to quit.
constexpr uint8_t no_box_left = 0;

// The function keys. Each returns the code that `last_key` remembers.
uint8_t Key_help(uint8_t scan) {
    if (keyboard.last_key == SCAN_F1) {
        Open_help_file();
        return no_box_left;
    }
    Key_summary();
    return scan;
}

// Hardened: F2 and F3 show no box, so the Esc pressed after them is the player's own and asks to
// quit (it was ignored, as the key closing a function key's box), as after the boss key.
uint8_t Key_sound(uint8_t) {
    Toggle_sound();
    Show_status();
    return no_box_left;
}

uint8_t Key_recall(uint8_t) {
    Clear_prompt();
    keyboard.command_line[command_line_max] = '\0';
    Text_plain(true, keyboard.command_line);
    keyboard.line_length = static_cast<uint16_t>(std::strlen(keyboard.command_line));
    Mirror_command_line();
    return no_box_left;
}

uint8_t Key_save(uint8_t scan) {
    Ask_save();
    return scan;
}

uint8_t Key_restore(uint8_t scan) {
    Ask_restore();
    return scan;
}

uint8_t Key_inventory(uint8_t scan) {
    Show_inventory();
    return scan;
}

// Hardened: the boss key shows no box, so the Esc pressed after coming back from the shell is
// the player's own and asks to quit (it was ignored, as the key closing F9's box).
uint8_t Key_boss(uint8_t) {
    Run_boss_key();
    return no_box_left;
}

uint8_t Key_steer(uint8_t scan) {
    if (!Last_game_key_fed()) Stop_pointer_walk();  // the player's own key takes over
    Steer_hero(hero(), motion.hero_direction, scan);
    return scan;
}

struct Function_key {
    uint8_t scan;
    uint8_t (*run)(uint8_t scan);
};

constexpr Function_key function_keys[] = {
    {SCAN_F1, Key_help},       // 0
    {SCAN_F2, Key_sound},      // 1
    {SCAN_F3, Key_recall},     // 2
    {SCAN_F4, Key_save},       // 3
    {SCAN_F5, Key_restore},    // 4
    {SCAN_F6, Key_inventory},  // 5
    {SCAN_F9, Key_boss},       // 6
    {SCAN_HOME, Key_steer},    // 7
    {SCAN_UP, Key_steer},      // 8
    {SCAN_PGUP, Key_steer},    // 9
    {SCAN_LEFT, Key_steer},    // 10
    {SCAN_RIGHT, Key_steer},   // 11
    {SCAN_END, Key_steer},     // 12
    {SCAN_DOWN, Key_steer},    // 13
    {SCAN_PGDN, Key_steer},    // 14
};
static_assert(std::size(function_keys) == 15);

// An extended key; the keys not in the table are ignored.
// Hardened: an ignored key (F7, F8) shows no box either, so the Esc after it asks to quit (it
// was ignored, its scan code lying among those of the keys that show one).
uint8_t Do_extended(uint8_t scan) {
    for (const Function_key& key : function_keys) {
        if (key.scan == scan) return key.run(scan);
    }
    return no_box_left;
}

// A character key: line editing, Enter, Esc.
void Do_char(uint8_t code) {
    if (code == KEY_BACKSPACE || code == KEY_DELETE) {
        if (keyboard.line_length > 0) {
            --keyboard.line_length;
            keyboard.command_line[keyboard.line_length] = '\0';
            Erase_char(true);
            Mirror_command_line();
        }
        return;
    }
    if (code == KEY_ENTER) {
        if (keyboard.line_length > 0) {
            keyboard.command_line[keyboard.line_length] = '\0';
            keyboard.line_length = 0;
            Mirror_command_line();
            Do_command(keyboard.command_line);
        }
        return;
    }
    if (code == KEY_ESCAPE) {
        // Quirk: the previous key is one byte for characters and scan codes alike, so after
        // any of the characters ';' to 'C' Esc is ignored just as after F1 to F9.
        const bool after_function_key =
            keyboard.last_key >= SCAN_F1 && keyboard.last_key <= SCAN_F9;
        if (!Playing_back() && !after_function_key) Ask_quit(ANSWER_PLAY_KEY);
        return;
    }
    if (keyboard.line_length >= command_line_max) {
        Beep();
        return;
    }
    if (code < platform::first_printable || code > platform::last_printable) return;
    const char echo[2] = {static_cast<char>(code), '\0'};
    Text_plain(true, echo);
    keyboard.command_line[keyboard.line_length] = static_cast<char>(code);
    ++keyboard.line_length;
    keyboard.command_line[keyboard.line_length] = '\0';
    Mirror_command_line();
}

}  // namespace

void Do_key() {
    if (!Game_key_ready()) return;
    const int code = Read_game_key();
    if (Announces_scan_code(code)) {
        keyboard.last_key = Do_extended(static_cast<uint8_t>(Read_game_key()));
        return;
    }
    Do_char(static_cast<uint8_t>(code));
    keyboard.last_key = static_cast<uint8_t>(code);
}
