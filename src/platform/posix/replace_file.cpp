// Replacing a file as one step: through a temporary file beside the old one, renamed over it
// once synced.
#include "platform/posix/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace platform {

void (*replace_pause_for_tests)() = nullptr;
bool (*store_replaced_file)(const std::string& path) = nullptr;

namespace {

constexpr const char temporary_pattern[] = ".XXXXXX";  // mkstemp's six letters
constexpr int link_limit = 16;  // links followed, as the system's own limit of nested links

std::string Directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to `name` should replace: `name`, or the end of its chain of links. False
// (errno set) for a chain too long or a link that cannot be read.
// Hardened: a link is followed only when it and the file it ends at are the player's own. In a
// folder another user can write, a link of theirs (or one to their file) would have the game
// replace a file the player did not make, which then became the player's: it is refused
// (EACCES), the file left as it was.
bool Resolve_links(const char* name, std::string& target) {
    target = name;
    for (int depth = 0;; ++depth) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0) return true;
        if (!S_ISLNK(st.st_mode)) {
            if (depth > 0 && st.st_uid != geteuid()) {
                errno = EACCES;
                return false;
            }
            return true;
        }
        if (st.st_uid != geteuid()) {
            errno = EACCES;
            return false;
        }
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

// Hardened: every write makes a temporary file of its own, created exclusively under a name no
// other file has, so that two games saving one slot at once cannot write into each other's:
// each save is whole or absent. Writes `bytes` to it with `mode` and makes sure they reached
// the disk; its name goes to `temporary` (empty when none was made); errno tells why not.
bool Write_temporary(const std::string& target, mode_t mode, const uint8_t* bytes, std::size_t size,
                     std::string& temporary) {
    std::string name = target + temporary_pattern;
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        temporary.clear();
        return false;
    }
    temporary = name;
    bool good = fchmod(fd, mode) == 0;
    for (std::size_t done = 0; good && done < size;) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        good = n > 0;
        if (good) done += static_cast<std::size_t>(n);
    }
    good = good && fsync(fd) == 0;
    const int error = errno;
    if (close(fd) != 0 && good) return false;
    errno = error;
    return good;
}

// The permissions a new file gets: those a plain create gives under the process's umask, the
// owner's own reading and writing always kept. The browser's file system reports a umask of 0777
// that its own creates ignore: the save was made unreadable (mode 0) and its slot empty.
mode_t New_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return (0666 & ~mask) | 0600;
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
    const mode_t mode =
        exists && S_ISREG(old_file.st_mode) ? old_file.st_mode & 07777 : New_file_mode();
    std::string temporary;
    bool good = Write_temporary(target, mode, bytes, size, temporary);
    if (good && replace_pause_for_tests != nullptr) {
        void (*pause)() = replace_pause_for_tests;
        replace_pause_for_tests = nullptr;
        pause();
    }
    good = good && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!good) {
        const int error = errno;
        if (!temporary.empty()) std::remove(temporary.c_str());
        errno = error;
        return false;
    }
    // Hardened: the new file is in place and the old one gone, whatever the folder's sync says:
    // the write counts as done, and a sync that failed is told on standard error.
    if (!Sync_directory_of(target)) {
        std::fprintf(stderr, "glomwick: %s was written, but its folder could not be synced: %s\n",
                     target.c_str(), std::strerror(errno));
    }
    // A save the browser did not keep is gone at the next visit: it is not a saved game.
    if (store_replaced_file != nullptr && !store_replaced_file(target)) {
        errno = EIO;
        return false;
    }
    return true;
}

}  // namespace

File_error Write_through_temporary(const std::string& path, const uint8_t* bytes,
                                   std::size_t size) {
    if (Replace(path.c_str(), bytes, size)) return {};
    return {FILE_SYSTEM, errno};
}

}  // namespace platform
