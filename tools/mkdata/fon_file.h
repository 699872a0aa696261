// Writing Windows bitmap-font files: FNT resources (version 2.0, raster) for each strike, in
// an NE executable container with the font directory, as the title sequence registers them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font_strike.h"

enum Font_family : uint8_t { FAMILY_ROMAN = 0x10, FAMILY_SCRIPT = 0x40 };

// One FNT resource for `strike`. Throws a Data_error naming `file_name` when the strike does
// not fit the format's 16-bit offsets.
std::vector<uint8_t> Build_fnt(const Font_strike& strike, Font_family family,
                               const std::string& file_name);

// The whole .fon file: every strike as an RT_FONT resource (ids 1, 2, ...) with an RT_FONTDIR,
// the module named `module_name` (upper case, at most 8 characters) and described by
// `description` in the non-resident names table.
std::vector<uint8_t> Build_fon(const std::vector<Font_strike>& strikes, Font_family family,
                               const std::string& module_name, const std::string& description,
                               const std::string& file_name);
