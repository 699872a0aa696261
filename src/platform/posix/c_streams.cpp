// Open files as the C library's streams, for every system whose backend opens them so (posix/,
// and windows/ in the Windows build): read, written, moved in and closed with the errors as
// values, and read whole.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace platform {

namespace {

std::FILE* Stream(File file) { return static_cast<std::FILE*>(file.handle); }

File_error System_error(int number) { return {FILE_SYSTEM, number}; }

// Moves to byte `offset` with the C library's 64-bit seek, whatever its long holds.
int Seek_stream(std::FILE* stream, std::uint64_t offset) {
#ifdef _WIN32
    return _fseeki64(stream, static_cast<__int64>(offset), SEEK_SET);
#else
    return fseeko(stream, static_cast<off_t>(offset), SEEK_SET);
#endif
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
    if (Seek_stream(Stream(file), offset) != 0) return System_error(errno);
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

}  // namespace platform
