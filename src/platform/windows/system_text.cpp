// UTF-8 and UTF-16 at the system's boundary, and the system's errors as errno values.
#include "platform/windows/system_text.h"

#include <cerrno>

namespace platform::windows {

std::wstring Wide(std::string_view utf8) {
    // The conversion call rejects a length of zero, so empty text is answered here.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // With no output buffer this call only measures. The explicit size keeps a terminator out of
    // the count: the six UTF-8 bytes of "é.sav" give a length of 5.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // For CP_UTF8 the last two arguments, the default character and its flag, must be null or the
    // call fails.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

int Errno_of(DWORD error) {
    struct Match {
        DWORD error;
        int errno_value;
    };
    // Several system codes share one errno value. The save dialog takes ENOENT for an empty slot
    // and asks nothing before saving there, so map only "not there" errors to it.
    static constexpr Match matches[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT},   {ERROR_PATH_NOT_FOUND, ENOENT},
        {ERROR_INVALID_DRIVE, ENOENT},    {ERROR_BAD_NETPATH, ENOENT},
        {ERROR_INVALID_NAME, ENOENT},     {ERROR_BAD_PATHNAME, ENOENT},
        {ERROR_ACCESS_DENIED, EACCES},    {ERROR_SHARING_VIOLATION, EACCES},
        {ERROR_LOCK_VIOLATION, EACCES},   {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_DISK_FULL, ENOSPC},        {ERROR_HANDLE_DISK_FULL, ENOSPC},
        {ERROR_ALREADY_EXISTS, EEXIST},   {ERROR_FILE_EXISTS, EEXIST},
        {ERROR_DIRECTORY, ENOTDIR},       {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {ERROR_OUTOFMEMORY, ENOMEM},      {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
        {ERROR_DIR_NOT_EMPTY, ENOTEMPTY}, {ERROR_NOT_SAME_DEVICE, EXDEV},
    };
    for (const Match& match : matches) {
        if (match.error == error) return match.errno_value;
    }
    return EIO;
}

bool Failed() {
    // Call this straight after the failed step, since another system call may overwrite the last
    // error.
    errno = Errno_of(GetLastError());
    return false;
}

}  // namespace platform::windows
