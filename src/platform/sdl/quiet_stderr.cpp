// Standard error silenced around the opening of a device.
#include "platform/sdl/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace platform::sdl {

namespace {

// The null device and a copy of standard error, neither inherited by a program the game
// starts (Windows' C library has no such flag; the boss key's shell inherits no descriptors).
#ifdef _WIN32
int Open_null() { return open("NUL", O_WRONLY); }
int Copy_stderr() { return dup(STDERR_FILENO); }
#else
int Open_null() { return open("/dev/null", O_WRONLY | O_CLOEXEC); }
int Copy_stderr() { return fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0); }
#endif

}  // namespace

Quiet_stderr::Quiet_stderr() {
    std::fflush(stderr);
    int null = Open_null();
    if (null < 0) return;
    saved_ = Copy_stderr();
    if (saved_ >= 0) dup2(null, STDERR_FILENO);
    close(null);
}

Quiet_stderr::~Quiet_stderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

void Quiet_stderr::Say(const char* line) const {
    const int fd = saved_ >= 0 ? saved_ : STDERR_FILENO;
    std::fflush(stderr);
    for (const char* part : {line, "\n"}) {
        std::size_t left = std::strlen(part);
        while (left > 0) {
            ssize_t written = write(fd, part, left);
            if (written <= 0) return;
            part += written;
            left -= static_cast<std::size_t>(written);
        }
    }
}

}  // namespace platform::sdl
