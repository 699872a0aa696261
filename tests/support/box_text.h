// The text of the message box on the page on view, read back from its pixels: the box's frame
// in its colour, and each text cell matched against the 8x8 font. For tests that watch what a
// game shows without taking part in it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "display/compositor.h"
#include "display/font_8x8.h"
#include "platform/ega_palette.h"
#include "platform/platform.h"

namespace test_support {

constexpr int box_frame_colour = 12;
constexpr int box_text_colour = 11;

// The character in the text cell whose top-left pixel is (x, y), drawn in `colour`; '?' when
// the cell matches no printable character.
inline char Box_cell(const platform::Page& page, int x, int y, int colour) {
    uint8_t rows[gfx::font_8x8_rows];
    for (int r = 0; r < gfx::font_8x8_rows; ++r) {
        rows[r] = 0;
        for (int b = 0; b < 8; ++b) {
            if (platform::Pixel_index(page, x + b, y + r) == colour)
                rows[r] |= static_cast<uint8_t>(0x80 >> b);
        }
    }
    for (int code = 0x20; code <= 0x7E; ++code) {
        if (std::equal(rows, rows + gfx::font_8x8_rows, gfx::font_8x8[code]))
            return static_cast<char>(code);
    }
    return '?';
}

// The box's lines joined by '\n', trailing blanks removed; false when no box frame is on view.
inline bool Box_text_on_view(std::string& text) {
    const platform::Page& page = platform::video.pages[Display_page_on_view()];
    for (int y = 0; y < platform::screen_height; ++y) {
        for (int x = 0; x < platform::screen_width; ++x) {
            if (platform::Pixel_index(page, x, y) != box_frame_colour) continue;
            int x2 = x;
            while (x2 + 1 < platform::screen_width &&
                   platform::Pixel_index(page, x2 + 1, y) == box_frame_colour)
                ++x2;
            int y2 = y;
            while (y2 + 1 < platform::screen_height &&
                   platform::Pixel_index(page, x, y2 + 1) == box_frame_colour)
                ++y2;
            const int columns = (x2 - x) / 8 - 2;
            const int lines = (y2 - y) / 8 - 2;
            if (columns <= 0 || lines <= 0) continue;
            text.clear();
            for (int line = 0; line < lines; ++line) {
                std::string row;
                for (int col = 0; col < columns; ++col)
                    row += Box_cell(page, x + 8 + 8 * col, y + 8 + 8 * line, box_text_colour);
                row.erase(row.find_last_not_of(' ') + 1);
                if (line > 0) text += '\n';
                text += row;
            }
            return true;
        }
    }
    return false;
}

}  // namespace test_support
