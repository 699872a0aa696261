// Draws the program's icon: one sprite frame of the game, centred on a square of
// icon_grid x icon_grid pixels, each pixel repeated size / icon_grid times across and down (the
// art's own pixels, never smoothed), as an indexed PNG whose colour 0 is transparent; or the
// same grid as a C++ table of palette indices, which the window backend shows as its icon.
//   icon SPRITE.xpm SIZE OUT.png
//   icon SPRITE.xpm table OUT.h
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "data_error.h"
#include "platform/ega_palette.h"
#include "platform/png_file.h"
#include "xpm_picture.h"

namespace {

// The icon's own grid: the sprite is centred on it, and every size is a whole multiple of it.
constexpr int icon_grid = 16;
constexpr int png_bit_depth = 8;

// The sprite centred on the grid; colour 0 (transparent) around it.
Pcx_picture Centred(const Pcx_picture& sprite) {
    if (sprite.width > icon_grid || sprite.height > icon_grid) {
        throw Data_error("icon", "the sprite is larger than " + std::to_string(icon_grid) + " x " +
                                     std::to_string(icon_grid) + " pixels");
    }
    Pcx_picture grid(icon_grid, icon_grid);
    const int left = (icon_grid - sprite.width) / 2;
    const int top = (icon_grid - sprite.height) / 2;
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) grid.at(left + x, top + y) = sprite.at(x, y);
    }
    return grid;
}

bool Write_png(const std::string& path, const Pcx_picture& grid, int size) {
    const int repeat = size / icon_grid;
    std::vector<png_byte> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            pixels[static_cast<size_t>(y) * size + x] = grid.at(x / repeat, y / repeat);
        }
    }
    std::vector<png_color> palette(platform::colour_count);
    for (int i = 0; i < platform::colour_count; ++i) {
        palette[i] = {platform::ega_palette[i].r, platform::ega_palette[i].g,
                      platform::ega_palette[i].b};
    }
    const png_byte transparent[] = {0};  // colour 0 only; the others stay opaque
    std::vector<png_bytep> rows(size);
    for (int y = 0; y < size; ++y) rows[y] = &pixels[static_cast<size_t>(y) * size];
    return platform::Write_png_file(path.c_str(), rows, [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, size, size, png_bit_depth, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette.data(), platform::colour_count);
        png_set_tRNS(png, info, transparent, 1, nullptr);
    });
}

// The grid as a header: window_icon_size and window_icon, row after row.
bool Write_table(const std::string& path, const std::string& sprite, const Pcx_picture& grid) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fprintf(file,
                 "// Written by tools/icon from %s:\n"
                 "// the window's icon, palette indices row after row, 0 transparent.\n"
                 "#pragma once\n\n#include <cstdint>\n\n"
                 "inline constexpr int window_icon_size = %d;\n"
                 "inline constexpr uint8_t window_icon[window_icon_size * window_icon_size] = {\n",
                 sprite.c_str(), icon_grid);
    for (int y = 0; y < icon_grid; ++y) {
        std::fprintf(file, "   ");
        for (int x = 0; x < icon_grid; ++x) std::fprintf(file, " %2d,", grid.at(x, y));
        std::fprintf(file, "\n");
    }
    std::fprintf(file, "};\n");
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: icon SPRITE.xpm SIZE OUT.png\n       icon SPRITE.xpm table OUT.h\n");
        return 2;
    }
    const bool table = std::string(argv[2]) == "table";
    const int size = table ? 0 : std::atoi(argv[2]);
    if (!table && (size < icon_grid || size % icon_grid != 0)) {
        std::fprintf(stderr, "icon: the size %s is not a whole multiple of %d\n", argv[2],
                     icon_grid);
        return 2;
    }
    try {
        const std::string sprite = argv[1];
        const Pcx_picture grid = Centred(Read_xpm(sprite));
        // The table names its sprite from assets/ on, wherever the source tree is.
        const std::size_t assets = sprite.find("assets/");
        const std::string name = sprite.substr(assets == std::string::npos ? 0 : assets);
        const bool written =
            table ? Write_table(argv[3], name, grid) : Write_png(argv[3], grid, size);
        if (!written) {
            std::fprintf(stderr, "icon: cannot write %s\n", argv[3]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
