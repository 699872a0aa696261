// Files through the C library on a system with file descriptors: opened so that only regular
// files are read, read and written with the errors as values.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace platform {

namespace {

std::FILE* Stream(File file) { return static_cast<std::FILE*>(file.handle); }

File_error System_error(int number) { return {FILE_SYSTEM, number}; }

// What a descriptor open on `st` may be read as: a folder reads as the system says it does
// (EISDIR); a FIFO, a device or a socket is refused before it is read.
File_error Regular_or_refused(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return System_error(EISDIR);
    return {FILE_NOT_REGULAR, 0};
}

}  // namespace

std::string Describe(const File_error& error) {
    switch (error.fault) {
        case FILE_OK: return "";
        case FILE_SYSTEM: return std::strerror(error.number);
        case FILE_NOT_REGULAR: return "Not a regular file";
        case FILE_ENDED: return "Unexpected end of file";
    }
    return "";
}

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

File_error Read_bytes(File file, void* into, std::size_t size, std::size_t& done) {
    done = 0;
    if (!file) return System_error(EBADF);
    done = std::fread(into, 1, size, Stream(file));
    if (done == size) return {};
    if (std::ferror(Stream(file))) {
        const File_error error = System_error(errno);
        std::clearerr(Stream(file));
        return error;
    }
    return {FILE_ENDED, 0};
}

File_error Write_bytes(File file, const void* bytes, std::size_t size) {
    if (!file) return System_error(EBADF);
    if (std::fwrite(bytes, 1, size, Stream(file)) != size) return System_error(errno);
    return {};
}

File_error Seek_to(File file, std::uint64_t offset) {
    if (!file) return System_error(EBADF);
    if (fseeko(Stream(file), static_cast<off_t>(offset), SEEK_SET) != 0) return System_error(errno);
    return {};
}

File_error Close_file(File& file) {
    if (!file) return {};
    std::FILE* stream = Stream(file);
    file = File{};
    if (std::fclose(stream) != 0) return System_error(errno);
    return {};
}

File_error Read_whole_file(const std::string& path, std::size_t limit,
                           std::vector<uint8_t>& bytes) {
    bytes.clear();
    File file;
    if (const File_error error = Open_for_reading(path, file)) return error;
    bytes.resize(limit);
    std::size_t done = 0;
    File_error error = Read_bytes(file, bytes.data(), limit, done);
    bytes.resize(done);
    if (error.fault == FILE_ENDED) error = {};  // the whole file is fewer bytes than the limit
    Close_file(file);
    return error;
}

Path_kind Kind_of(const std::string& path) {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return PATH_NONE;
    if (S_ISREG(st.st_mode)) return PATH_FILE;
    if (S_ISDIR(st.st_mode)) return PATH_FOLDER;
    return PATH_OTHER;
}

}  // namespace platform
