// Region copies between the page on view and the save page, and the frozen display.
#include <cstring>

#include "display/video_mode.h"
#include "display_fixture.h"

namespace {

using Regions = Display_test;

TEST_F(Regions, SavedRegionComesBackExactlyAndNothingElseChanges) {
    for (int16_t hidden : {0, 1}) {
        SCOPED_TRACE(hidden);
        compositor.hidden_page = hidden;
        const int on_view = hidden ^ 1;
        Pattern_page(on_view, 2);
        Pattern_page(save_page, 9);
        const platform::Page original = platform::video.pages[on_view];
        const platform::Page hidden_before = platform::video.pages[hidden];

        Save_region(3, 40, 10, 16);
        // Draw over the region and beyond it.
        gfx::_setactivepage(static_cast<int16_t>(on_view));
        gfx::_setcolor(12);
        gfx::_rectangle(gfx::GFILLINTERIOR, 0, 30, 200, 70);
        Restore_region(3, 40, 10, 16);

        for (int y = 0; y < platform::screen_height; ++y) {
            for (int x = 0; x < platform::screen_width; ++x) {
                bool region = x >= 24 && x < 104 && y >= 40 && y < 56;
                bool drawn = x <= 200 && y >= 30 && y <= 70;
                int offset = y * platform::bytes_per_line + x / 8;
                int bit = 0x80 >> (x % 8);
                int want = 0;
                for (int k = 0; k < platform::plane_count; ++k)
                    if (original.planes[k][offset] & bit) want |= 1 << k;
                if (drawn && !region) want = 12;
                ASSERT_EQ(Pixel_at(on_view, x, y), want) << x << "," << y;
            }
        }
        EXPECT_EQ(std::memcmp(&hidden_before, &platform::video.pages[hidden], sizeof hidden_before),
                  0);
    }
}

TEST_F(Regions, RegionsKeepTheirAddressingAndStayInsideThePage) {
    compositor.hidden_page = 1;
    Pattern_page(0, 4);
    Fill_page(save_page, 0);
    // Five byte columns from column 38 of the last row: 38 and 39 of row 199, then past the
    // page's end, which must not reach the next plane's first bytes.
    Save_region(38, 199, 5, 3);
    for (int k = 0; k < platform::plane_count; ++k) {
        const uint8_t* saved = platform::video.pages[save_page].planes[k];
        const uint8_t* shown = platform::video.pages[0].planes[k];
        EXPECT_EQ(saved[7998], shown[7998]);
        EXPECT_EQ(saved[7999], shown[7999]);
        EXPECT_EQ(saved[0], 0);
        EXPECT_EQ(saved[1], 0);
        EXPECT_EQ(saved[7997], 0);
    }
    // A region sticking out on the right continues on the next row.
    Save_region(39, 10, 2, 1);
    EXPECT_EQ(platform::video.pages[save_page].planes[2][11 * 40],
              platform::video.pages[0].planes[2][11 * 40]);
    // Negative places copy only what lies inside the page.
    Save_region(-5, -3, 10, 5);
    EXPECT_EQ(platform::video.pages[save_page].planes[1][40],
              platform::video.pages[0].planes[1][40]);
}

TEST_F(Regions, FreezeCopiesThePageOnViewAndShowsTheSavePage) {
    for (int16_t hidden : {0, 1}) {
        compositor.hidden_page = hidden;
        Pattern_page(hidden ^ 1, 6 + hidden);
        Pattern_page(hidden, 20);
        Freeze_display();
        EXPECT_EQ(platform::video.visual_page, save_page);
        EXPECT_EQ(std::memcmp(&platform::video.pages[save_page], &platform::video.pages[hidden ^ 1],
                              sizeof(platform::Page)),
                  0)
            << hidden;
        EXPECT_EQ(compositor.hidden_page, hidden);
    }
}

TEST_F(Regions, GraphicsModeShowsPageZeroAndKeepsTheHiddenPage) {
    compositor.hidden_page = 0;
    gfx::_setvisualpage(2);
    Set_graphics_mode();
    EXPECT_EQ(platform::video.visual_page, 0);
    EXPECT_EQ(compositor.hidden_page, 0);
    Set_text_mode();
    EXPECT_EQ(gfx::state.mode, gfx::DEFAULTMODE);
}

}  // namespace
