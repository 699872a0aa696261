// Line input: keys read until Enter, echoed at the text position and collected in the caller's
// buffer; Backspace erases, every other key that cannot be taken beeps.
#include "text/line_input.h"

#include <string_view>

#include "input/input.h"
#include "platform/platform.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "text/lowercase.h"

using enum platform::Key_char;

int Get_line(char* buffer, int max_length, bool both) {
    // Hardened: a negative length limit counts as 0.
    if (max_length < 0) max_length = 0;
    int count = 0;
    platform::Line_typed({}, false);
    for (;;) {
        const int code = Read_game_key();
        // Hardened: 0xE0 leads an extended key as 0 does (as in the keyboard's dispatch), so
        // that a recorded cursor key never lands in the answer as a letter.
        if (Announces_scan_code(code)) {
            Read_game_key();
            Beep();
        } else if (code == KEY_BACKSPACE || code == KEY_DELETE) {
            if (count > 0) {
                --count;
                Erase_char(both);
                platform::Line_typed(std::string_view(buffer, count), false);
            }
        } else if (code == KEY_ENTER) {
            break;
        } else if (count >= max_length) {
            Beep();
        } else if (code >= platform::first_printable && code <= platform::last_printable) {
            const char echo[2] = {static_cast<char>(code), '\0'};
            Text_plain(both, echo);
            buffer[count++] = static_cast<char>(code);
            platform::Line_typed(std::string_view(buffer, count), false);
        } else {
            Beep();
        }
    }
    buffer[count] = '\0';
    Lowercase(buffer);
    Mirror_command_line();  // the command line is typed again
    // Hardened: clicks made while the line was typed go nowhere; they would walk the hero once
    // the answer or the save dialog has closed.
    Drop_player_clicks();
    return count;
}
