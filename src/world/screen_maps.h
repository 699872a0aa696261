// The screen's four 1-bit maps, which the walls, the baselines and the foreground scenery of
// motion and drawing are read from (loaded with the screen's pictures, display/pictures.h).
#pragma once

#include <cstdint>

// One 1-bit map: 40 bytes a row, 200 rows, laid out like one plane of a page.
constexpr int map_bytes = 8000;

// The screen's maps. boundary_bitmap and occupancy_bitmap follow each other: one 16,000-byte
// area (the motion code reads across them as one).
struct Screen_maps {
    uint8_t boundary_bitmap[map_bytes];      // set bit: a wall pixel
    uint8_t occupancy_bitmap[map_bytes];     // set bit: a baseline of an object (motion)
    uint8_t overlay_bitmap[map_bytes];       // set bit: foreground scenery that hides figures
    uint8_t overlay_base_bitmap[map_bytes];  // set bit: a figure here stands in front of it

    bool operator==(const Screen_maps&) const = default;
};

// The maps of the screen on view in the game in play (a part of `game`, core/game_state.h).
extern Screen_maps& maps;

// The position (0 = bit 7, the leftmost pixel .. 7) of the leftmost / rightmost set bit of
// `b`; 8 for a zero byte.
inline uint8_t Leftmost_pixel(uint8_t b) {
    for (uint8_t i = 0; i < 8; ++i)
        if (b & (0x80 >> i)) return i;
    return 8;
}

inline uint8_t Rightmost_pixel(uint8_t b) {
    for (int i = 7; i >= 0; --i)
        if (b & (0x80 >> i)) return static_cast<uint8_t>(i);
    return 8;
}
