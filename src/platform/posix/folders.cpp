// Folders on a POSIX system, for every backend: the current folder, where the running program
// lies, the user's home and the folders of the user's files, and a folder made private to the
// user.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace platform {

std::string Current_folder(File_error& error) {
    std::error_code code;
    const std::filesystem::path folder = std::filesystem::current_path(code);
    error = code ? File_error{FILE_SYSTEM, code.value()} : File_error{};
    return code ? std::string() : folder.string();
}

File_error Enter_folder(const std::string& path) {
    if (chdir(path.c_str()) != 0) return {FILE_SYSTEM, errno};
    return {};
}

std::string Program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

std::string Home_folder() {
    // Hardened: a relative $HOME is no home: it would be taken from the current folder, the
    // data directory once the game has started (the saved games went inside it). The user
    // database's home is used instead.
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

std::string User_folder(User_files kind) {
    struct Rule {
        const char* environment;  // used when it holds an absolute path
        const char* below_home;   // else this folder of the home
    };
    static constexpr Rule rules[] = {
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_PICTURES_DIR", "Pictures"},
    };
    const Rule& rule = rules[static_cast<int>(kind)];
    if (const char* folder = std::getenv(rule.environment); folder && *folder == '/') return folder;
    const std::string home = Home_folder();
    return home.empty() ? "" : home + "/" + rule.below_home;
}

bool Make_private_folder(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Each missing folder on the way is made by this user alone, readable by nobody else; one
    // that exists is left as it is.
    std::string partial;
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = path.find('/', at + 1);
        partial = path.substr(0, at);
        if (partial.empty() || partial == "/") continue;
        if (mkdir(partial.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    }
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0) return false;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

}  // namespace platform
