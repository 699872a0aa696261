// Shared fixture of the display tests: a fresh graphics mode 13 with the compositor and the
// pictures reset, and helpers that read pixels out of the pages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_state.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "platform/ega_palette.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/engine_test.h"

inline int Pixel_at(int page, int x, int y) {
    return platform::Pixel_index(platform::video.pages[page], x, y);
}

inline void Put_pixel(int page, int x, int y, int colour) {
    platform::Page& p = platform::video.pages[page];
    int offset = y * platform::bytes_per_line + x / 8;
    uint8_t bit = 0x80 >> (x % 8);
    for (int k = 0; k < platform::plane_count; ++k)
        p.planes[k][offset] =
            (colour >> k & 1) ? (p.planes[k][offset] | bit) : (p.planes[k][offset] & ~bit);
}

// Fills a whole page with one colour.
inline void Fill_page(int page, int colour) {
    for (int k = 0; k < platform::plane_count; ++k)
        for (uint8_t& b : platform::video.pages[page].planes[k]) b = (colour >> k & 1) ? 0xFF : 0;
}

// Fills a page with a pattern that differs from byte to byte and plane to plane.
inline void Pattern_page(int page, int seed) {
    for (int k = 0; k < platform::plane_count; ++k)
        for (int o = 0; o < platform::plane_bytes; ++o)
            platform::video.pages[page].planes[k][o] =
                static_cast<uint8_t>(o * 7 + k * 31 + seed * 13 + (o >> 8));
}

class Display_test : public Engine_test {
protected:
    void SetUp() override {
        Engine_test::SetUp();
        gfx::_unregisterfonts();
        ASSERT_NE(gfx::_setvideomode(gfx::MRES16COLOR), 0);
        Reset_pictures();
    }
};
