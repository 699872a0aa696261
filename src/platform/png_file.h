// Writing an 8-bit RGB picture as a PNG file (libpng), for the backends that leave pictures of
// the screen: the headless machine's snapshots and the window's screenshots.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {

// Writes the PNG file `path` from `rows` (one pointer to each row's pixel bytes, top to
// bottom); `header(png, info)` sets the picture's header chunks (IHDR, and PLTE and tRNS for an
// indexed one) on libpng's structures. False when the file cannot be written whole.
template <class Header>
inline bool Write_png_file(const char* path, const std::vector<png_bytep>& rows, Header header) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    volatile bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        header(png, info);
        png_write_info(png, info);
        png_write_image(png, const_cast<png_bytepp>(rows.data()));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

// Writes `rgb` (width x height pixels, 3 bytes each, rows top to bottom) to `path`; false
// when the file cannot be written whole.
inline bool Write_png(const char* path, const std::vector<uint8_t>& rgb, int width, int height) {
    constexpr int rgb_bytes = 3;
    constexpr int bit_depth = 8;
    if (rgb.size() != static_cast<size_t>(width) * height * rgb_bytes) return false;
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        rows[y] = const_cast<png_bytep>(&rgb[static_cast<size_t>(y) * width * rgb_bytes]);
    }
    return Write_png_file(path, rows, [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, width, height, bit_depth, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    });
}

}  // namespace platform
