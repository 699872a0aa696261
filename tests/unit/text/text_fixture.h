// A new game's display, keys and switches for the text tests, and ways to read what is on a
// page: one pixel's colour, or whether a row of text cells shows a given text.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "clock/clock.h"
#include "core/game_state.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "input/recording.h"
#include "parser/keyboard.h"
#include "platform/ega_palette.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sound/speaker.h"
#include "support/engine_test.h"
#include "world/world.h"

inline int Pixel_colour(const platform::Page& page, int x, int y) {
    return platform::Pixel_index(page, x, y);
}

inline platform::Page& Page_on_view() { return platform::video.pages[Display_page_on_view()]; }
inline platform::Page& Hidden_page() { return platform::video.pages[compositor.hidden_page]; }

// Fills a page with a pattern that differs from byte to byte, so that a misplaced copy shows.
inline void Fill_pattern(platform::Page& page, int seed) {
    for (int p = 0; p < platform::plane_count; ++p) {
        for (int i = 0; i < platform::plane_bytes; ++i) {
            page.planes[p][i] = static_cast<uint8_t>((i * 7 + p * 31 + seed) * 2654435761u >> 24);
        }
    }
}

inline bool Same_page(const platform::Page& a, const platform::Page& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class Text_test : public Engine_test {
protected:
    void SetUp() override {
        Engine_test::SetUp();
        Empty_world();
    }

    // Whether the cells of text row `row` from column `col` on `page` show `text` in `colour`
    // on colour 0: the same text drawn by the graphics library on a scratch page must match.
    static bool Shows_text(const platform::Page& page, int row, int col, const std::string& text,
                           int colour) {
        platform::Page& scratch = platform::video.pages[background_page];
        const platform::Page kept = scratch;
        const gfx::Graphics_state kept_state = gfx::state;
        gfx::_setactivepage(background_page);
        gfx::_settextcolor(static_cast<int16_t>(colour));
        gfx::_settextposition(static_cast<int16_t>(row), static_cast<int16_t>(col));
        gfx::_outtext(text.c_str());
        bool same = true;
        for (int y = (row - 1) * 8; y < row * 8; ++y) {
            for (size_t i = 0; i < text.size(); ++i) {
                const int offset = y * platform::bytes_per_line + col - 1 + static_cast<int>(i);
                for (int p = 0; p < platform::plane_count; ++p) {
                    if (page.planes[p][offset] != scratch.planes[p][offset]) same = false;
                }
            }
        }
        scratch = kept;
        gfx::state = kept_state;
        return same;
    }
};
