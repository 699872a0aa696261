// Runs a piece of the engine in this process until the game ends (Quit_game or Fatal_error
// unwinding out of it) and hands back the exit status and what the exit printed on standard
// output: the way to watch the program end without a second process.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

#include "process/exit.h"

struct Exit_seen {
    bool ended = false;  // false when the routine returned without ending the game
    int status = -1;     // the exit status Game_main would return
    std::string out;     // standard output while the routine ran, byte for byte
};

template <class Routine>
Exit_seen See_exit(Routine routine) {
    Exit_seen seen;
    std::fflush(stdout);
    std::FILE* capture = std::tmpfile();
    const int saved_out = dup(STDOUT_FILENO);
    if (capture == nullptr || saved_out < 0) return seen;
    dup2(fileno(capture), STDOUT_FILENO);
    try {
        routine();
    } catch (const Game_exit& exit) {
        seen.ended = true;
        seen.status = Finish_game(exit);
    }
    std::fflush(stdout);
    dup2(saved_out, STDOUT_FILENO);
    close(saved_out);
    std::rewind(capture);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, capture)) > 0;)
        seen.out.append(buffer, n);
    std::fclose(capture);
    return seen;
}
