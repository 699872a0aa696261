// Replacing a file as one step: through a temporary file beside the old one, renamed over it
// once synced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr const char temporary_suffix[] = ".tmp";
constexpr int link_limit = 16;  // links followed, as the system's own limit of nested links

std::string Directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to `name` should replace: `name`, or the end of its chain of links. False
// (errno set) for a chain too long or a link that cannot be read.
bool Resolve_links(const char* name, std::string& target) {
    target = name;
    for (int depth = 0;; ++depth) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (depth == link_limit) {
            errno = ELOOP;
            return false;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return false;
        link.resize(static_cast<std::size_t>(n));
        target = link.starts_with('/') ? link : Directory_of(target) + "/" + link;
    }
}

// Writes `bytes` to `name` and makes sure they reached the disk; errno tells why not.
bool Write_synced(const char* name, const uint8_t* bytes, std::size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) return false;
    bool good =
        std::fwrite(bytes, 1, size, f) == size && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    const int error = errno;
    if (std::fclose(f) != 0 && good) return false;
    errno = error;
    return good;
}

// Syncs the directory that holds `path`, so that a rename in it survives a power cut.
bool Sync_directory_of(const std::string& path) {
    const int fd = open(Directory_of(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    // A file system that cannot sync a directory (EINVAL) keeps its names its own way.
    const bool good = fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    close(fd);
    errno = error;
    return good;
}

// Replaces `name` with `bytes`; false with errno telling why.
bool Replace(const char* name, const uint8_t* bytes, std::size_t size) {
    std::string target;
    if (!Resolve_links(name, target)) return false;
    struct stat old_file;
    const bool exists = stat(target.c_str(), &old_file) == 0;
    // A file the user protected is refused, although the directory would allow the rename.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
    const std::string temporary = target + temporary_suffix;
    bool good = Write_synced(temporary.c_str(), bytes, size);
    if (good && exists && S_ISREG(old_file.st_mode)) {
        good = chmod(temporary.c_str(), old_file.st_mode & 07777) == 0;
    }
    good = good && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!good) {
        const int error = errno;
        std::remove(temporary.c_str());
        errno = error;
        return false;
    }
    return Sync_directory_of(target);
}

}  // namespace

File_error Write_through_temporary(const std::string& path, const uint8_t* bytes,
                                   std::size_t size) {
    if (Replace(path.c_str(), bytes, size)) return {};
    return {FILE_SYSTEM, errno};
}

}  // namespace platform
