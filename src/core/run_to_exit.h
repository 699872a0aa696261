// Running a game to its exit: whatever Fatal_error or Quit_game threw (base/game_exit.h) is
// caught here, the machine is left as the player found it (speaker silent, text mode), the
// keystroke recording is closed, the exit's lines go to standard output, and the process's
// exit status comes back for the caller to return.
#pragma once

#include "base/game_exit.h"

// Finishes the game that threw `exit`: leaves the machine as the player found it, prints the
// exit's lines (a quit: the title line, the distributor line unless the distributor is the
// maker, and the exit text), closes the recording and shuts the platform down. Returns the exit
// status (a fatal error met while printing the quit lines ends the game as that error).
int Finish_game(const Game_exit& exit);

// Runs `game` to its end by Quit_game or Fatal_error and returns the exit status (that of a
// quit when `game` returns).
template <class Routine>
int Run_to_exit(Routine game) {
    try {
        game();
    } catch (const Game_exit& exit) {
        return Finish_game(exit);
    }
    return exit_status_quit;
}

// The maker's one-line notice on the title line.
extern const char* const maker_notice;
