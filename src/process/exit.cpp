// Fatal errors and the orderly quit: the table of error messages, the exit lines and statuses,
// and the quit question.
#include "process/exit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "build_settings.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "input/input.h"
#include "platform/platform.h"
#include "sound/speaker.h"
#include "text/box.h"

const char* const maker_notice = "version " GLOMWICK_VERSION;

namespace {

// How a code's message is printed after "Fatal error: ".
enum Fatal_form : uint8_t {
    FORM_TEXT,           // the text and a line end
    FORM_SYSTEM_REPORT,  // the text, ": ", the system's reason and a line end
    FORM_PREFIXED,       // a fixed prefix, the text and a line end
    FORM_FIXED,          // a fixed message only; the text is not printed
    FORM_PROGRAM_LINE,   // the program's own line on standard error: the prefix and the text
};

struct Fatal_message {
    Fatal_form form;
    const char* fixed;  // prefix or fixed message
};

constexpr Fatal_message fatal_messages[] = {
    {FORM_TEXT, nullptr},                                     // 0 FATAL_MESSAGE
    {FORM_SYSTEM_REPORT, nullptr},                            // 1 FATAL_FILE
    {FORM_PREFIXED, "Corrupt image data file! "},             // 2 FATAL_CORRUPT_IMAGE
    {FORM_PREFIXED, "Insufficient memory! Routine "},         // 3 FATAL_NO_MEMORY
    {FORM_SYSTEM_REPORT, nullptr},                            // 4 FATAL_FILE_OTHER
    {FORM_TEXT, nullptr},                                     // 5 FATAL_VIDEO
    {FORM_TEXT, nullptr},                                     // 6 FATAL_ROUTINE
    {FORM_FIXED, "Bad music notes!"},                         // 7 FATAL_BAD_NOTES
    {FORM_SYSTEM_REPORT, nullptr},                            // 8 FATAL_FONTS
    {FORM_PROGRAM_LINE, "glomwick: cannot open a window: "},  // 9 FATAL_NO_WINDOW
};
static_assert(std::size(fatal_messages) == FATAL_NO_WINDOW + 1);

constexpr std::string_view fatal_prefix = "Fatal error: ";
constexpr const char* quit_question = "Are you sure you want to QUIT?";
constexpr std::string_view maker_distributor = "Vanterm";
constexpr int quit_line_width = 80;
constexpr int distributor_line_size = 82;

// Hardened: the C library's message for error number 0 reads as if nothing went wrong; a short
// read is reported as what it is.
constexpr const char* short_read_reason = "Unexpected end of file";

void Print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The machine as the player found it: speaker silent, text mode.
void Leave_machine() {
    Speaker_off();
    Set_text_mode();
}

int End_process(int status) {
    std::fflush(stdout);
    platform::Shutdown();
    return status;
}

void Print_quit_lines() {
    std::printf("QUIB'S GLOMWICK %s\n", maker_notice);
    std::string_view distributor = Distributor();
    if (!Equal_ignoring_case(distributor, maker_distributor)) {
        char line[distributor_line_size];
        int n = std::snprintf(line, sizeof line, "Distributed by %.*s.\n",
                              static_cast<int>(distributor.size()), distributor.data());
        n = std::min(n, distributor_line_size - 1);
        for (int i = 0; i < (quit_line_width - n) / 2; ++i) Print(" ");
        Print(std::string_view(line, n));
    }
    Print_exit_text();
}

}  // namespace

void Fatal_error(int code, const char* text) {
    int error_number = errno;
    if (!text) text = "";
    Game_exit exit{true, std::string(fatal_prefix)};
    bool known = code >= 0 && code < static_cast<int>(std::size(fatal_messages));
    Fatal_message message = known ? fatal_messages[code] : Fatal_message{FORM_TEXT, nullptr};
    switch (message.form) {
        case FORM_TEXT:
            exit.message += text;
            exit.message += "\n";
            break;
        case FORM_SYSTEM_REPORT:
            exit.message += text;
            exit.message += ": ";
            exit.message += error_number == 0 ? short_read_reason : std::strerror(error_number);
            exit.message += "\n";
            break;
        case FORM_PREFIXED:
            exit.message += message.fixed;
            exit.message += text;
            exit.message += "\n";
            break;
        case FORM_FIXED: exit.message += message.fixed; break;
        case FORM_PROGRAM_LINE:
            exit.message = std::string(message.fixed) + text + "\n";
            exit.on_stderr = true;
            break;
    }
    throw exit;
}

void Quit_game() { throw Game_exit{}; }

int Finish_game(const Game_exit& exit) {
    Leave_machine();
    if (exit.fatal) {
        if (exit.on_stderr) {
            std::fputs(exit.message.c_str(), stderr);
        } else {
            Print(exit.message);
        }
        Close_key_source();
        return End_process(exit.status);
    }
    Close_key_source();
    try {
        Print_quit_lines();
    } catch (const Game_exit& failure) {
        return Finish_game(failure);
    }
    return End_process(exit_status_quit);
}

void Ask_quit(Quit_answer answer) {
    Box(false, quit_question);
    const auto read = answer == ANSWER_PLAY_KEY ? Read_game_key : Read_player_key;
    const int key = read();
    // Hardened: a cursor or function key answers no and is dropped whole, as line input drops
    // it; its scan code left queued would reach the prompt as a character.
    if (key == platform::KEY_EXTENDED || key == platform::KEY_EXTENDED_ALT) {
        read();
        return;
    }
    if (key == 'y' || key == 'Y') Quit_game();
}
