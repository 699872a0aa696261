// The boss key's shell: the user's $SHELL (else /bin/sh) in the terminal the game was started
// from, with the window hidden; without a terminal the window stays minimised until restored.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/sdl_machine.h"

namespace platform {

namespace {

constexpr uint32_t minimise_grace_ms = 1000;  // how long a window manager may take to minimise

void Run_in_terminal() {
    const char* shell = std::getenv("SHELL");
    if (!shell || !*shell) shell = "/bin/sh";
    std::printf("Type \"exit\" to return to Quib's Glomwick.\n");
    std::fflush(stdout);
    // Like system(): the game itself ignores the terminal's interrupt while the shell runs.
    struct sigaction ignore = {}, old_int = {}, old_quit = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        execl(shell, shell, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid > 0) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
}

// Keeps the window minimised until the user restores it. A desktop without a window manager
// cannot minimise: the wait then ends at once.
void Stay_minimised() {
    using sdl::machine;
    if (!machine.window) return;
    SDL_ShowWindow(machine.window);
    SDL_MinimizeWindow(machine.window);
    bool minimised = false;
    uint64_t start = sdl::Now_ms();
    for (;;) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(minimise_grace_ms))) {
            if (!minimised && sdl::Now_ms() - start >= minimise_grace_ms) return;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
            if (minimised && (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                              event.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
                return;
            }
        }
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            Raise_break();
            return;
        }
        if (!minimised && sdl::Now_ms() - start >= minimise_grace_ms) return;
    }
}

}  // namespace

void Run_shell() {
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        Run_in_terminal();
    } else {
        Stay_minimised();
    }
}

}  // namespace platform
