// Files on Windows, opened by their UTF-16 names as the C library's streams (posix/c_streams.cpp
// reads and writes them): only a file on a disk is read.
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "platform/platform.h"
#include "platform/windows/system_text.h"

namespace platform {

namespace {

std::FILE* Stream(File file) { return static_cast<std::FILE*>(file.handle); }

File_error System_error(int number) { return {FILE_SYSTEM, number}; }

// Opens `path` as the C library's `mode` does; a folder is refused as the system's EISDIR.
File_error Open(const std::string& path, const wchar_t* mode, File& file) {
    file = File{};
    const std::wstring wide = windows::Wide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return System_error(EISDIR);
    std::FILE* stream = _wfopen(wide.c_str(), mode);
    if (!stream) return System_error(errno);
    file.handle = stream;
    return {};
}

}  // namespace

File_error Open_for_reading(const std::string& path, File& file) {
    if (const File_error error = Open(path, L"rb", file)) return error;
    // A device (NUL, CON, a serial port) or a pipe is refused: only a file on a disk is read.
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(Stream(file))));
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        Close_file(file);
        return {FILE_NOT_REGULAR, 0};
    }
    return {};
}

File_error Open_for_writing(const std::string& path, File& file) { return Open(path, L"wb", file); }

Path_kind Kind_of(const std::string& path) {
    if (path.empty()) return PATH_NONE;
    const std::wstring wide = windows::Wide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PATH_NONE;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PATH_FOLDER;
    // A device's name (NUL, CON) is no file on a disk.
    return attributes & FILE_ATTRIBUTE_DEVICE ? PATH_OTHER : PATH_FILE;
}

}  // namespace platform
