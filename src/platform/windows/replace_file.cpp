// Replacing a file as one step on Windows (saved games, the settings file): through a temporary
// file of a name of its own beside the old one, written through to the disk and then put in its
// place (ReplaceFileW keeps the old file's attributes and access; MoveFileExW for a new one).
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/platform.h"
#include "platform/windows/system_text.h"

namespace platform {

namespace {

using windows::Failed;
using windows::Wide;

// Closes a file's handle when it goes out of scope, keeping errno as it stands.
struct Handle {
    HANDLE handle;
    ~Handle() {
        if (handle == INVALID_HANDLE_VALUE) return;
        const int error = errno;
        CloseHandle(handle);
        errno = error;
    }
};

// A name beside `target` that no other write uses: this process's and this write's number.
std::wstring Temporary_name(const std::wstring& target) {
    static std::atomic<unsigned> writes{0};
    return target + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
           std::to_wstring(++writes) + L".tmp";
}

// Writes `bytes` to the new file `name`, through to the disk.
bool Write_through(const std::wstring& name, const uint8_t* bytes, std::size_t size) {
    const Handle file{CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) return Failed();
    while (size > 0) {
        const DWORD part = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file.handle, bytes, part, &written, nullptr)) return Failed();
        bytes += written;
        size -= written;
    }
    return FlushFileBuffers(file.handle) || Failed();
}

// Replaces `target` with `bytes`; false with errno telling why.
bool Replace(const std::wstring& target, const uint8_t* bytes, std::size_t size) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
        return false;
    }
    // A file the user made read-only is refused, although the folder would allow the rename.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        errno = EACCES;
        return false;
    }
    const std::wstring temporary = Temporary_name(target);
    bool good = Write_through(temporary, bytes, size);
    if (good && exists) {
        good = ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
               Failed();
    } else if (good) {
        good = MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) || Failed();
    }
    if (!good) {
        const int error = errno;
        DeleteFileW(temporary.c_str());
        errno = error;
    }
    return good;
}

}  // namespace

File_error Write_through_temporary(const std::string& path, const uint8_t* bytes,
                                   std::size_t size) {
    if (Replace(Wide(path), bytes, size)) return {};
    return {FILE_SYSTEM, errno};
}

}  // namespace platform
