// The user's shell in the terminal the game was started from (the boss key), run as system()
// runs a command: the game ignores the terminal's interrupt and quit keys meanwhile.
#include "platform/posix/shell.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace platform {

namespace posix {

constexpr const char* system_shell = "/bin/sh";

std::string Shell_program(const char* shell_variable, std::string& complaint) {
    complaint.clear();
    if (shell_variable == nullptr || *shell_variable == '\0') return system_shell;
    struct stat status = {};
    if (stat(shell_variable, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EISDIR;
    } else if (access(shell_variable, X_OK) == 0) {
        return shell_variable;
    }
    complaint = std::string("glomwick: cannot run the shell ") + shell_variable + ": " +
                std::strerror(errno) + "; running " + system_shell + " instead";
    return system_shell;
}

}  // namespace posix

bool Run_terminal_shell() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    // Hardened: a $SHELL that cannot be run is said, and /bin/sh runs in its place (the game
    // came back at once without a word); a shell that still fails to start says so too.
    std::string complaint;
    const std::string shell = posix::Shell_program(std::getenv("SHELL"), complaint);
    if (!complaint.empty()) std::fprintf(stderr, "%s\n", complaint.c_str());
    std::printf("Type \"exit\" to return to Quib's Glomwick.\n");
    std::fflush(stdout);
    struct sigaction ignore = {}, old_int = {}, old_quit = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
        constexpr char failed[] = "glomwick: the shell could not be started\n";
        (void)!write(STDERR_FILENO, failed, sizeof failed - 1);
        _exit(127);
    }
    if (pid > 0) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return true;
}

}  // namespace platform
