// Runs a piece of the engine in this process until the game ends (Quit_game or Fatal_error
// unwinding out of it) and hands back the exit status and what the exit printed: the way to
// watch the program end without a second process.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/run_to_exit.h"

struct Exit_seen {
    bool ended = false;  // false when the routine returned without ending the game
    int status = -1;     // the exit status Game_main would return
    std::string out;     // standard output while the routine ran, byte for byte
    std::string err;     // standard error likewise
};

// Sends the stream `fd` (with `stream`, its stdio side) to a scratch file until Take().
class Stream_capture {
public:
    Stream_capture(std::FILE* stream, int fd) : stream_(stream), fd_(fd) {
        std::fflush(stream_);
        file_ = std::tmpfile();
        saved_ = dup(fd_);
        if (file_ != nullptr && saved_ >= 0) dup2(fileno(file_), fd_);
    }
    Stream_capture(const Stream_capture&) = delete;
    Stream_capture& operator=(const Stream_capture&) = delete;
    ~Stream_capture() { Take(); }

    // Puts the stream back and returns what was written to it meanwhile.
    std::string Take() {
        std::string text;
        if (file_ == nullptr) return text;
        std::fflush(stream_);
        if (saved_ >= 0) {
            dup2(saved_, fd_);
            close(saved_);
        }
        std::rewind(file_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
            text.append(buffer, n);
        std::fclose(file_);
        file_ = nullptr;
        return text;
    }

private:
    std::FILE* stream_;
    int fd_;
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

template <class Routine>
Exit_seen See_exit(Routine routine) {
    Exit_seen seen;
    Stream_capture out(stdout, STDOUT_FILENO);
    Stream_capture err(stderr, STDERR_FILENO);
    try {
        routine();
    } catch (const Game_exit& exit) {
        seen.ended = true;
        seen.status = Finish_game(exit);
    }
    seen.err = err.Take();
    seen.out = out.Take();
    return seen;
}
