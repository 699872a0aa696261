// The two ways out: the table of fatal error messages and the end of the game, thrown to unwind
// the game or handed to the routine that ends it in place.
#include "base/game_exit.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

Game_end_routine game_end_in_place = nullptr;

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

// Hardened: the C library's message for error number 0 reads as if nothing went wrong; a short
// read is reported as what it is.
constexpr const char* short_read_reason = "Unexpected end of file";

[[noreturn]] void Throw_fatal(int code, const char* text, const std::string& reason) {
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
            exit.message += reason;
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
    End_game(exit);
}

}  // namespace

void Fatal_error(int code, const char* text) {
    const int error_number = errno;
    Throw_fatal(code, text, error_number == 0 ? short_read_reason : std::strerror(error_number));
}

void Fatal_error(int code, const char* text, const std::string& reason) {
    Throw_fatal(code, text, reason);
}

void Quit_game() { End_game(Game_exit{}); }

void End_game(Game_exit exit) {
    if (game_end_in_place) {
        game_end_in_place(exit);
        std::abort();  // the routine returned, which it must not
    }
    throw exit;
}

void End_game_in_place(Game_end_routine routine) { game_end_in_place = routine; }
