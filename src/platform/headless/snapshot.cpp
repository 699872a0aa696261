// PNG snapshots of the page on view, for tests and tools that look at what the player sees.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/ega_palette.h"
#include "platform/headless/headless.h"

namespace platform::headless {

namespace {
constexpr int rgb_bytes = 3;
constexpr int png_bit_depth = 8;
}  // namespace

bool Write_snapshot(const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    std::vector<png_byte> rows(screen_width * screen_height * rgb_bytes);
    const Page& page = video.pages[video.visual_page];
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const Rgb& c = video.palette[Pixel_index(page, x, y)];
            png_byte* out = &rows[(y * screen_width + x) * rgb_bytes];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
        }
    }
    std::vector<png_bytep> row_pointers(screen_height);
    for (int y = 0; y < screen_height; ++y) row_pointers[y] = &rows[y * screen_width * rgb_bytes];
    volatile bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, screen_width, screen_height, png_bit_depth, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, row_pointers.data());
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

}  // namespace platform::headless
