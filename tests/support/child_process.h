// Runs a routine in a child process and collects its exit status and what it wrote on standard
// output: for the routines that must end a process of their own (the whole program, a second
// game). The end of a game in the child ends the child with the game's exit status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/run_to_exit.h"

struct Child_result {
    int status = -1;  // exit status; -1 when the child did not exit normally
    std::string out;  // standard output, byte for byte
};

constexpr int child_returned_status = 99;

template <class Routine>
Child_result Run_in_child(Routine routine) {
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        try {
            routine();
        } catch (const Game_exit& exit) {
            std::exit(Finish_game(exit));
        }
        std::fflush(stdout);
        _exit(child_returned_status);
    }
    close(fds[1]);
    Child_result result;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, n);
    close(fds[0]);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    if (WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
    return result;
}
