// The window's first scale from the display's usable area.
#include "platform/sdl/window_scale.h"

#include <algorithm>

namespace platform::sdl {

namespace {

constexpr int unknown_display_scale = 3;
constexpr int default_share_num = 3;  // a default window takes at most 3/4 of the area each way
constexpr int default_share_den = 4;

}  // namespace

int Window_scale(int requested, int picture_width, int picture_height, int usable_width,
                 int usable_height) {
    if (usable_width <= 0 || usable_height <= 0 || picture_width <= 0 || picture_height <= 0) {
        return requested > 0 ? requested : unknown_display_scale;
    }
    const int fits = std::min(usable_width / picture_width, usable_height / picture_height);
    int scale = requested;
    if (scale <= 0) {
        scale = std::min(usable_width * default_share_num / (picture_width * default_share_den),
                         usable_height * default_share_num / (picture_height * default_share_den));
    }
    return std::max(1, std::min(scale, fits));
}

}  // namespace platform::sdl
