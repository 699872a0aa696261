// What the Windows backend shares between its files: the game's UTF-8 strings as the UTF-16
// the system takes and back, and the system's error codes as errno values.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform::windows {

// UTF-8 to UTF-16 and back; a sequence that is not valid becomes U+FFFD.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The errno value that says what GetLastError's `error` says (EIO for one with no match).
int Errno_of(DWORD error);

// Sets errno from GetLastError and returns false, for a failed step's return.
bool Failed();

}  // namespace platform::windows
