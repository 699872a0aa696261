// Start-up in its fixed order, then the main loop; the program leaves only through the exit
// routines (Quit_game, Fatal_error).
#pragma once

#include <cstdint>
#include <functional>

#include "world/object.h"

// The whole program with its command line: a new game (New_game), start-up, then the main loop.
// Returns the exit status: at once for --help and --version, else once the game has quit or
// met a fatal error and printed its lines.
int Game_main(int argc, char** argv);

// How a game is run. The program plays (RUN_PLAY): its command line chooses where the keys
// come from, and the break key is watched. A tool or a test names the key source itself and
// neither reads a command line nor installs a break handler.
enum Run_mode : uint8_t {
    RUN_PLAY,      // the program, with its command line
    RUN_RECORD,    // keys from the keyboard, every key of play recorded in playback.dat
    RUN_PLAYBACK,  // keys of play from playback.dat at their ticks
    RUN_FAST,      // the same on the fast clock: no waiting, no title pacing
    RUN_TOOL,      // keys from the keyboard, nothing recorded
};

struct Start_up_options {
    Run_mode mode = RUN_PLAY;
    // When set, stands in for reading the sprite files (and so for the title): gives object
    // number `index` its frames. For tests that draw the objects as plain boxes.
    std::function<void(Object& o, int index)> make_frames = nullptr;
};

// Start-up's step 7: drops the frames decoded for a game started before, then reads the 53
// objects' sprite files in object order, running the next title step between two files
// whenever the game clock has moved on (at least two ticks apart). Paced (title.paced, off for
// a fast playback), it waits for the clock so that the whole title is seen; a key pressed
// meanwhile ends the pacing and is dropped. Unpaced, the ticks pass without waiting, so
// start-up ends at the same tick either way.
void Load_object_pictures();

// Start-up's steps in their fixed order, in the current directory, up to the first screen's
// entry: the startup file, the command line (or the mode's key source), the speaker, the queue,
// the graphics mode, the break handler (RUN_PLAY only), the pictures (with the title between
// them), screen 0, the maximum score, the prompt and status lines, the random seed and screen
// 0's entry lists. The platform must be initialised and a new game begun (New_game) first. A
// fatal error (a missing file) ends the program.
void Start_up(int argc, char** argv, const Start_up_options& options = {});

// Start-up for a tool or a test: no command line.
inline void Start_up(const Start_up_options& options) { Start_up(0, nullptr, options); }
// The same with the mode alone: the sprite files are read.
inline void Start_up(Run_mode mode) {
    Start_up(0, nullptr, Start_up_options{.mode = mode, .make_frames = nullptr});
}
