// An independent picture of what a screen should show after a redraw, computed pixel by pixel
// from the built background file and the objects' decoded frames, and the page on view read
// back as colour indices, for comparing the two.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/tables.h"
#include "display/pictures.h"
#include "platform/platform.h"
#include "world/world.h"

constexpr int picture_width = platform::screen_width;
constexpr int picture_height = platform::screen_height;
constexpr int text_row_pixels = 8;  // the status line on top, the prompt line at the bottom

using Picture = std::vector<uint8_t>;  // one colour index per pixel, row by row

inline uint8_t Bit(const uint8_t* plane, int x, int y) {
    return (plane[y * platform::bytes_per_line + x / 8] >> (7 - x % 8)) & 1;
}

inline Picture Page_picture(const platform::Page& page) {
    Picture picture(picture_width * picture_height);
    for (int y = 0; y < picture_height; ++y) {
        for (int x = 0; x < picture_width; ++x) {
            uint8_t colour = 0;
            for (int p = 0; p < platform::plane_count; ++p) {
                colour = static_cast<uint8_t>(colour | Bit(page.planes[p], x, y) << p);
            }
            picture[y * picture_width + x] = colour;
        }
    }
    return picture;
}

// The background file decoded on its own: a 128-byte header, then runs (a byte of 0xC0 or more
// counts its low six bits of the next byte) giving 200 lines of four 40-byte plane lines.
inline Picture Read_background_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    constexpr size_t header = 128;
    constexpr size_t data_size = size_t{scanline_bytes} * picture_height;
    std::vector<uint8_t> data;
    for (size_t i = header; i < bytes.size() && data.size() < data_size; ++i) {
        int count = 1;
        uint8_t value = bytes[i];
        if (value >= 0xC0 && i + 1 < bytes.size()) {
            count = value & 0x3F;
            value = bytes[++i];
        }
        data.insert(data.end(), static_cast<size_t>(count), value);
    }
    data.resize(data_size);
    Picture picture(picture_width * picture_height);
    for (int y = 0; y < picture_height; ++y) {
        for (int x = 0; x < picture_width; ++x) {
            uint8_t colour = 0;
            for (int p = 0; p < platform::plane_count; ++p) {
                const uint8_t* plane_line =
                    &data[y * scanline_bytes + p * platform::bytes_per_line];
                colour = static_cast<uint8_t>(colour | Bit(plane_line, x, 0) << p);
            }
            picture[y * picture_width + x] = colour;
        }
    }
    return picture;
}

inline bool Frame_opaque(const Frame& f, int column, int row) {
    return !((f.mask[row * f.bytes_per_row + column / 8] >> (7 - column % 8)) & 1);
}

inline uint8_t Frame_colour(const Frame& f, int column, int row) {
    uint8_t colour = 0;
    for (int p = 0; p < platform::plane_count; ++p) {
        const uint8_t byte =
            f.planes[(row * platform::plane_count + p) * f.bytes_per_row + column / 8];
        colour = static_cast<uint8_t>(colour | ((byte >> (7 - column % 8)) & 1) << p);
    }
    return colour;
}

// Whether a figure drawn at (x, y) stands behind the foreground scenery: the first box byte
// (row by row) under scenery decides, in front if any figure-base mark lies below it in that
// byte column within the box.
inline bool Behind_scenery(const Frame& f, int x, int y) {
    for (int r = 0; r < f.height; ++r) {
        for (int k = 0; k < f.bytes_per_row; ++k) {
            const int offset = (y + r) * platform::bytes_per_line + x / 8 + k;
            if (offset < 0 || offset >= map_bytes || maps.overlay_bitmap[offset] == 0) continue;
            const int end = offset + (f.height - r) * platform::bytes_per_line;
            for (int below = offset; below < end; below += platform::bytes_per_line) {
                if (below < map_bytes && maps.overlay_base_bitmap[below]) return false;
            }
            return true;
        }
    }
    return false;
}

// Paints one figure pixel by pixel as the compositor draws it whole-byte: its box keeps the
// byte alignment, so the rightmost x mod 8 columns of the frame are not shown.
inline void Paint(Picture& picture, const Frame& f, int x, int y) {
    const bool behind = Behind_scenery(f, x, y);
    const int shown_columns = f.bytes_per_row * 8 - x % 8;
    for (int r = 0; r < f.height; ++r) {
        for (int c = 0; c < shown_columns; ++c) {
            const int sx = x + c, sy = y + r;
            if (sy < 0 || sy >= picture_height || sx < 0 || sx >= picture_width) continue;
            if (!Frame_opaque(f, c, r)) continue;
            if (behind && Bit(maps.overlay_bitmap, sx, sy)) continue;
            picture[sy * picture_width + sx] = Frame_colour(f, c, r);
        }
    }
}

inline int Depth_group(const Object& o) {
    if (o.layer == LAYER_BACK) return 0;
    if (o.layer == LAYER_FRONT) return 2;
    return 1;
}

// The screen as it should look after a redraw: the background file with every drawn object of
// the screen painted at the place it was drawn, back layer first, then by baseline, then front.
inline Picture Composed_screen(int screen) {
    Picture picture = Read_background_file(std::string(screen_names[screen]) + ".ART");
    std::vector<int> drawn;
    for (int i = 0; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (o.screen == screen && o.anim_mode >= ANIM_STILL && o.frame) drawn.push_back(i);
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](int a, int b) {
        const Object& p = world.objects[a];
        const Object& q = world.objects[b];
        if (Depth_group(p) != Depth_group(q)) return Depth_group(p) < Depth_group(q);
        if (Depth_group(p) != 1) return false;
        return p.drawn_y + p.frame->y2 < q.drawn_y + q.frame->y2;
    });
    for (int i : drawn) {
        const Object& o = world.objects[i];
        Paint(picture, *o.frame, o.drawn_x, o.drawn_y);
    }
    return picture;
}

// Pixels that differ between two pictures in the rows between the two text lines.
inline int Differences(const Picture& a, const Picture& b) {
    int count = 0;
    for (int y = text_row_pixels; y < picture_height - text_row_pixels; ++y) {
        for (int x = 0; x < picture_width; ++x) {
            const int i = y * picture_width + x;
            count += a[i] != b[i];
        }
    }
    return count;
}
