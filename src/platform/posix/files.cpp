// Files on a system with file descriptors: opened so that only regular files are read, as the C
// library's streams (c_streams.cpp reads and writes them).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/platform.h"

namespace platform {

namespace {

File_error System_error(int number) { return {FILE_SYSTEM, number}; }

// What a descriptor open on `st` may be read as: a folder reads as the system says it does
// (EISDIR); a FIFO, a device or a socket is refused before it is read.
File_error Regular_or_refused(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return System_error(EISDIR);
    return {FILE_NOT_REGULAR, 0};
}

}  // namespace

File_error Open_for_reading(const std::string& path, File& file) {
    file = File{};
    // Hardened: opened without waiting, so that a FIFO with no writer does not hold the game
    // in open() for ever; it is then refused, as a device is.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return System_error(errno);
    struct stat st;
    File_error error = fstat(fd, &st) == 0 ? Regular_or_refused(st) : System_error(errno);
    if (!error && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = System_error(errno);
    std::FILE* stream = error ? nullptr : fdopen(fd, "rb");
    if (!error && !stream) error = System_error(errno);
    if (error) {
        close(fd);
        return error;
    }
    file.handle = stream;
    return {};
}

File_error Open_for_writing(const std::string& path, File& file) {
    file = File{};
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return System_error(errno);
    std::FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        const int error = errno;
        close(fd);
        return System_error(error);
    }
    file.handle = stream;
    return {};
}

Path_kind Kind_of(const std::string& path) {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return PATH_NONE;
    if (S_ISREG(st.st_mode)) return PATH_FILE;
    if (S_ISDIR(st.st_mode)) return PATH_FOLDER;
    return PATH_OTHER;
}

}  // namespace platform
