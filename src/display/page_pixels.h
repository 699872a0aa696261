// Pixel access to one page of video memory for the graphics library's drawing code.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace gfx {

inline bool On_screen(int x, int y) {
    return x >= 0 && x < platform::screen_width && y >= 0 && y < platform::screen_height;
}

// Sets the pixels of byte `offset` chosen by `bits` to `colour`, leaving the others.
inline void Put_bits(platform::Page& page, int offset, uint8_t bits, int colour) {
    for (int p = 0; p < platform::plane_count; ++p) {
        uint8_t& b = page.planes[p][offset];
        b = (colour >> p & 1) ? (b | bits) : (b & ~bits);
    }
}

// Sets pixel (x, y) to `colour`; pixels off the screen are not drawn.
inline void Plot(platform::Page& page, int x, int y, int colour) {
    if (On_screen(x, y))
        Put_bits(page, y * platform::bytes_per_line + x / 8, static_cast<uint8_t>(0x80 >> (x % 8)),
                 colour);
}

}  // namespace gfx
