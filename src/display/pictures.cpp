// Picture files: PCX sprite frames into Frame circles, PCX backgrounds into the display pages,
// raw 1-bit maps into the screen maps (first version: the file readers come next).
#include "display/pictures.h"

#include <cstring>

#include "platform/platform.h"

Screen_maps maps;
Picture_state pictures;

namespace {
constexpr int scanline_pages = 3;  // Write_scanline writes pages 0, 1 and 2
}

void Reset_pictures() {
    pictures.frames.clear();
    maps = Screen_maps{};
}

uint8_t Leftmost_pixel(uint8_t b) {
    for (uint8_t i = 0; i < 8; ++i)
        if (b & (0x80 >> i)) return i;
    return 8;
}

uint8_t Rightmost_pixel(uint8_t b) {
    for (int i = 7; i >= 0; --i)
        if (b & (0x80 >> i)) return static_cast<uint8_t>(i);
    return 8;
}

void Read_image(const char*, Object&) {}
void Load_object_pictures() {}
void Read_background(const char*) {}
void Read_bitmap(const char*, uint8_t (&)[map_bytes]) {}
void Load_screen_pictures(int) {}

void Write_scanline(int16_t row, const uint8_t (&line)[scanline_bytes], int16_t target) {
    if (row < 0 || row >= platform::screen_height) return;
    for (int page = 0; page < scanline_pages; ++page) {
        if (target != page && target != all_display_pages) continue;
        for (int p = 0; p < platform::plane_count; ++p)
            std::memcpy(&platform::video.pages[page].planes[p][row * platform::bytes_per_line],
                        &line[p * platform::bytes_per_line], platform::bytes_per_line);
    }
}

void Copy_page(int16_t from, int16_t to) {
    if (from < 0 || from >= platform::page_count || to < 0 || to >= platform::page_count) return;
    platform::video.pages[to] = platform::video.pages[from];
}
