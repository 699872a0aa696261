// PNG snapshots of the page on view, for tests and tools that look at what the player sees.
#include <cstdint>
#include <vector>

#include "platform/ega_palette.h"
#include "platform/headless/headless.h"
#include "platform/png_file.h"

namespace platform::headless {

bool Write_snapshot(const char* path) {
    constexpr int rgb_bytes = 3;
    std::vector<uint8_t> rgb(screen_width * screen_height * rgb_bytes);
    const Page& page = video.pages[video.visual_page];
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const Rgb& c = video.palette[Pixel_index(page, x, y)];
            uint8_t* out = &rgb[(y * screen_width + x) * rgb_bytes];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
        }
    }
    return Write_png(path, rgb, screen_width, screen_height);
}

}  // namespace platform::headless
