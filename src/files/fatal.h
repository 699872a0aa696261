// The program's two ways out: Fatal_error after a condition the game cannot survive, and
// Quit_game in good order. Both silence the speaker, return to text mode, close the keystroke
// recording, print their lines on standard output and end the process; neither returns.
#pragma once

#include <cstdint>

// Error codes: they choose only how the message is printed.
enum Fatal_code : int16_t {
    FATAL_MESSAGE = 0,        // text: the whole message
    FATAL_FILE = 1,           // text: a file name; the system's reason follows
    FATAL_CORRUPT_IMAGE = 2,  // text: a picture file name
    FATAL_NO_MEMORY = 3,      // text: the routine that asked for memory
    FATAL_FILE_OTHER = 4,     // text: a file name; the system's reason follows
    FATAL_VIDEO = 5,          // text: the whole message
    FATAL_ROUTINE = 6,        // text: the routine that met an impossible state
    FATAL_BAD_NOTES = 7,      // text: ignored
    FATAL_FONTS = 8,          // text: a routine name; the system's reason follows
    FATAL_NO_WINDOW = 9,      // text: why no window could be opened (the program's own line)
};

constexpr int exit_status_quit = 0;
constexpr int exit_status_fatal = 1;
constexpr int exit_status_usage = 2;  // an option given wrongly on the command line

// Prints "Fatal error: " and the code's message, then exits with status 1; FATAL_NO_WINDOW
// prints "glomwick: cannot open a window: " and the text on standard error instead. For the codes that
// report the system's reason (1, 4, 8) the reason is taken from errno as it is on entry; a
// caller that met a short read sets errno to 0 first, and the report then says that the file
// ended too early. Callable from any state, also before the window exists.
[[noreturn]] void Fatal_error(int code, const char* text);

// Prints the title line, the distributor line (unless the distributor is the maker) and the
// exit text, then exits with status 0. Called after a confirmed quit and by the quit action.
[[noreturn]] void Quit_game();

// The maker's one-line notice on the title line.
extern const char* const maker_notice;
