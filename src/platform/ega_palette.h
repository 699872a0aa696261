// The 16 colours of the adapter's default palette, as the monitor shows them.
#pragma once

#include "platform/platform.h"

namespace platform {

inline constexpr Rgb ega_palette[colour_count] = {
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
};

// Black pages, page 0 on view, the default palette.
inline void Reset_video_memory(Video_memory& memory) {
    memory = Video_memory{};
    for (int i = 0; i < colour_count; ++i) memory.palette[i] = ega_palette[i];
}

// The colour index of pixel (x, y) of `page`: plane k's bit is bit k.
inline int Pixel_index(const Page& page, int x, int y) {
    int offset = y * bytes_per_line + x / 8;
    int bit = 7 - x % 8;
    int index = 0;
    for (int k = 0; k < plane_count; ++k) index |= ((page.planes[k][offset] >> bit) & 1) << k;
    return index;
}

}  // namespace platform
