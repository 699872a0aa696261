// Folders on Windows, for every backend: the current folder, where the running program lies, the
// user's profile and known folders, and a folder made for the user's files.
#include <shlobj.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/platform.h"
#include "platform/windows/system_text.h"

namespace platform {

namespace {

using windows::Utf8;
using windows::Wide;

// A known folder's path; "" when the system has none for this user.
std::string Known_folder(const KNOWNFOLDERID& id) {
    PWSTR path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) folder = Utf8(path);
    CoTaskMemFree(path);
    return folder;
}

bool Is_folder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string Current_folder(File_error& error) {
    error = {};
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    const DWORD length = size == 0 ? 0 : GetCurrentDirectoryW(size, folder.data());
    if (length == 0 || length >= size) {
        windows::Failed();
        error = {FILE_SYSTEM, errno};
        return {};
    }
    folder.resize(length);
    return Utf8(folder);
}

File_error Enter_folder(const std::string& path) {
    if (SetCurrentDirectoryW(Wide(path).c_str())) return {};
    windows::Failed();
    return {FILE_SYSTEM, errno};
}

std::string Program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::string() : Utf8(path.substr(0, separator));
}

std::string Home_folder() { return Known_folder(FOLDERID_Profile); }

std::string User_folder(User_files kind) {
    return Known_folder(kind == User_files::pictures ? FOLDERID_Pictures : FOLDERID_RoamingAppData);
}

bool Make_private_folder(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Each missing folder on the way is made; the folders of the user's files inherit the
    // access of the user's profile, which only the user (and the administrators) may read. A
    // part that cannot be made but is a folder all the same (a drive, a network share) is fine.
    const std::wstring wide = Wide(path);
    std::size_t at = 0;
    do {
        at = wide.find_first_of(L"\\/", at + 1);
        const std::wstring partial = wide.substr(0, at);
        if (CreateDirectoryW(partial.c_str(), nullptr) == 0) {
            const DWORD error = GetLastError();
            if (error != ERROR_ALREADY_EXISTS && !Is_folder(partial)) {
                errno = windows::Errno_of(error);
                return false;
            }
        }
    } while (at != std::wstring::npos);
    if (!Is_folder(wide)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

}  // namespace platform
