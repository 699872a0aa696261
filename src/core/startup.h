// Start-up in its fixed order, then the main loop; the program leaves only through the exit
// routines (Quit_game, Fatal_error).
#pragma once

// The whole program with its command line: a new game (New_game), start-up, then the main loop.
// Returns the exit status: at once for --help and --version, else once the game has quit or
// met a fatal error and printed its lines.
int Game_main(int argc, char** argv);

// Which of start-up's steps that face the machine run. The program runs them all; a game
// started headless by a tool or a test reads no command line and installs no break handler.
struct Start_up_options {
    bool read_command_line = true;
    bool install_break_handler = true;
};
constexpr Start_up_options headless_start_up{false, false};

// Start-up's step 7: drops the frames decoded for a game started before, then reads the 53
// objects' sprite files in object order, running the next title step between two files
// whenever the game clock has moved on (at least two ticks apart). Paced (title.paced, off for
// a fast playback), it waits for the clock so that the whole title is seen; a key pressed
// meanwhile ends the pacing and is dropped. Unpaced, the ticks pass without waiting, so
// start-up ends at the same tick either way.
void Load_object_pictures();

// Start-up's steps in their fixed order, in the current directory, up to the first screen's
// entry: the startup file, the command line, the speaker, the queue, the graphics mode, the
// break handler, the pictures (with the title between them), screen 0, the maximum score, the
// prompt and status lines, the random seed and screen 0's entry lists. The platform must be
// initialised and a new game begun (New_game) first. A fatal error (a missing file) ends the
// program.
void Start_up(int argc, char** argv, Start_up_options options = {});
