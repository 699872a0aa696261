// A file of the POSIX implementation as the C stream it is: for the tools that run only on it
// and reach into an open file (a recording kept in memory, a position to go back to).
#pragma once

#include <cstdio>

#include "platform/platform.h"

namespace platform::posix {

inline std::FILE* C_stream(File file) { return static_cast<std::FILE*>(file.handle); }
inline File File_of(std::FILE* stream) { return File{stream}; }

}  // namespace platform::posix
