// Replacing a file as a whole, never leaving it half written: the bytes go to a temporary file
// beside it, which takes its place only once it is completely on the disk.
#pragma once

#include <cstddef>
#include <cstdint>

// Replaces `name` with `bytes`. A file the user may not write is refused (EACCES), not
// replaced; a symbolic link stays a link and the file it points to is replaced, keeping its
// permissions. False with errno telling why when anything failed; the old file is then as it was
// and no temporary file is left.
bool Replace_file(const char* name, const uint8_t* bytes, std::size_t size);
