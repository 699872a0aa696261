// The program's two ways out, at the bottom of the engine so every folder may take them:
// Fatal_error after a condition the game cannot survive, and Quit_game in good order. Neither
// returns: both throw a Game_exit that unwinds to the routine that runs the game (Game_main, a
// tool, a test), which hands it to Finish_game (core/run_to_exit.h); or, in a build that ends
// the game in place (the browser's), hand it to Finish_game there and end the process.
#pragma once

#include <cstdint>
#include <string>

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
constexpr int exit_status_usage = 2;    // an option given wrongly on the command line
constexpr int exit_status_no_keys = 3;  // a headless run read on after its fed keys ran out

// What Fatal_error and Quit_game throw: the end of the game, on its way to Finish_game.
struct Game_exit {
    bool fatal = false;
    std::string message;             // a fatal error's whole message, from "Fatal error: " on
    bool on_stderr = false;          // the message is the program's own line, for standard error
    int status = exit_status_fatal;  // a fatal error's exit status
};

// Ends the game with status 1: "Fatal error: " and the code's message (FATAL_NO_WINDOW:
// "glomwick: cannot open a window: " and the text, on standard error). For the codes that
// report the system's reason (1, 4, 8) the reason is taken from errno as it is on entry; a
// caller that met a short read sets errno to 0 first, and the report then says that the file
// ended too early. Callable from any state, also before the window exists.
[[noreturn]] void Fatal_error(int code, const char* text);
// The same with the reason given (a file error's words) in place of errno's.
[[noreturn]] void Fatal_error(int code, const char* text, const std::string& reason);

// Ends the game with status 0: Finish_game prints the quit lines. Called after a confirmed
// quit and by the quit action.
[[noreturn]] void Quit_game();

// Ends the game as `exit` says: throws it, or hands it to the routine set below.
[[noreturn]] void End_game(Game_exit exit);

// Has the end of the game handed to `routine` where it is met, which must not return (it
// finishes the game and ends the process), instead of unwinding to Run_to_exit. For the browser
// build, which is built without C++ exceptions: with them its runtime puts a call out to
// JavaScript and back around every call that might throw. Null (the default) unwinds again.
using Game_end_routine = void (*)(const Game_exit& exit);
void End_game_in_place(Game_end_routine routine);
