// Which program the boss key's shell is on a POSIX system.
#pragma once

#include <string>

namespace platform::posix {

// The shell to run: `shell_variable` ($SHELL) when it names a program this user may run, else
// /bin/sh. When $SHELL was set but cannot be run, `complaint` becomes the line that says so
// (its name and the system's reason); otherwise it is left empty.
std::string Shell_program(const char* shell_variable, std::string& complaint);

}  // namespace platform::posix
