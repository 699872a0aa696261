// The 8 x 8 character cells of the text grid, in the PC character set: 8 rows of 8 pixels per
// code, bit 7 leftmost. The table is generated at build time from the console's VGA font.
#pragma once

#include <cstdint>

namespace gfx {

constexpr int font_8x8_codes = 256;
constexpr int font_8x8_rows = 8;

extern const uint8_t font_8x8[font_8x8_codes][font_8x8_rows];

}  // namespace gfx
