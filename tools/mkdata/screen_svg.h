// Reading a screen's source: the SVG's four groups rendered at 1:1 without antialiasing into
// the background picture and the three 1-bit maps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/pcx.h"

constexpr int picture_width = 320;
constexpr int picture_height = 200;
constexpr int screen_map_size = picture_width / 8 * picture_height;  // 8000

// One map in the game's layout: pixel (x, y) is bit 7 - x mod 8 of byte y * 40 + x / 8.
using Screen_map = std::array<uint8_t, screen_map_size>;

inline bool Map_bit(const Screen_map& map, int x, int y) {
    return (map[y * (picture_width / 8) + x / 8] >> (7 - x % 8)) & 1;
}

enum Map_kind { MAP_WALLS = 0, MAP_OVERLAY = 1, MAP_OVERLAY_BASE = 2, map_kind_count = 3 };

// Group ids in the SVG and the file extensions they become, by Map_kind.
extern const char* const map_group_ids[map_kind_count];
extern const char* const map_extensions[map_kind_count];
constexpr const char* art_group_id = "art";

struct Screen_sources {
    Pcx_picture art;  // 320 x 200 colour indices
    std::array<Screen_map, map_kind_count> maps;
};

// Renders the SVG at `path`. Throws a Data_error naming `path` when it cannot be parsed, is not
// 320 x 200 at 1:1, lacks one of the groups "art", "walls", "overlay", "overlay-base", or when
// a pixel of the art is not one of the 16 palette colours (its position and colour are named).
// Pixels of the art that nothing paints are black; any painted pixel of a map group is a set bit.
Screen_sources Read_screen_svg(const std::string& path);
