// Graphics and text mode, region copies to and from the save page, and the frozen display.
#include "display/video_mode.h"

#include <string>

#include "base/game_exit.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "platform/platform.h"

namespace {

// Copies the region's bytes, all four planes, between two pages; rows top to bottom, each left
// to right, skipping bytes whose offset lies outside the page.
void Copy_region(int from, int to, int16_t col, int16_t row, int16_t width, int16_t height) {
    const platform::Page& source = platform::video.pages[from];
    platform::Page& target = platform::video.pages[to];
    for (int r = row; r < row + height; ++r) {
        for (int c = col; c < col + width; ++c) {
            int offset = r * platform::bytes_per_line + c;
            if (offset < 0 || offset >= platform::plane_bytes) continue;
            for (int p = 0; p < platform::plane_count; ++p)
                target.planes[p][offset] = source.planes[p][offset];
        }
    }
}

}  // namespace

void Set_graphics_mode() {
    if (gfx::_setvideomode(gfx::MRES16COLOR) == 0) {
        // Hardened: a machine with no display to open a window on says so in one line.
        const std::string why = platform::Graphics_failure();
        if (!why.empty()) Fatal_error(FATAL_NO_WINDOW, why.c_str());
        Fatal_error(FATAL_VIDEO, "Your video adapter does not appear to support graphics mode 13.");
    }
    gfx::_setvisualpage(0);
}

void Set_text_mode() { gfx::_setvideomode(gfx::DEFAULTMODE); }

void Save_region(int16_t col, int16_t row, int16_t width, int16_t height) {
    Copy_region(Display_page_on_view(), save_page, col, row, width, height);
}

void Restore_region(int16_t col, int16_t row, int16_t width, int16_t height) {
    Copy_region(save_page, Display_page_on_view(), col, row, width, height);
}

void Freeze_display() {
    Save_region(0, 0, platform::bytes_per_line, platform::screen_height);
    gfx::_setvisualpage(save_page);
}
