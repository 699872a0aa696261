// The first window's scale: the one asked for or one chosen from the display, always inside
// the display's usable area.
#include <gtest/gtest.h>

#include "platform/sdl/window_scale.h"

namespace {

TEST(Window_scale, FitsTheUsableAreaAndGrowsWithTheDisplay) {
    struct Case {
        const char* name;
        // A request of 0 leaves the choice to the function; a usable size of 0 by 0 stands for an
        // unknown display.
        int requested, width, height, usable_width, usable_height;
        int scale;
    };
    // The tighter side decides: 320x240 in 1920x900 fits 6 times across but 3 times down, so a
    // request of 4 gives 3. A default stays below the largest fit where there is room: 1050 / 240
    // allows 4, yet 3 is expected. The result is 1 even where 300x200 cannot hold the picture.
    const Case cases[] = {
        {"asked for, fits", 2, 320, 240, 1920, 1050, 2},
        {"asked for, too large: the largest that fits", 5, 320, 200, 1280, 800, 4},
        {"asked for, too tall only", 4, 320, 240, 1920, 900, 3},
        {"default on a full HD screen", 0, 320, 240, 1920, 1050, 3},
        {"default on 1280x800", 0, 320, 240, 1280, 800, 2},
        {"default on a 4K screen", 0, 320, 240, 3840, 2120, 6},
        {"default, square pixels, 4K", 0, 320, 200, 3840, 2120, 7},
        {"a display smaller than the picture", 3, 320, 240, 300, 200, 1},
        {"default on a tiny display", 0, 320, 240, 400, 300, 1},
        {"unknown display keeps the request", 7, 320, 240, 0, 0, 7},
        {"unknown display, default", 0, 320, 240, 0, 0, 3},
    };
    for (const Case& c : cases) {
        // A failed row is reported by its name and the remaining rows still run.
        EXPECT_EQ(platform::sdl::Window_scale(c.requested, c.width, c.height, c.usable_width,
                                              c.usable_height),
                  c.scale)
            << c.name;
    }
}

}  // namespace
