// The graphics library: shapes with inclusive corners and clipping, lines, flood fill, pages,
// the background colour, the text grid and its font.
#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "display/font_8x8.h"
#include "display_fixture.h"

namespace {

using Graphics = Display_test;

int Count_colour(int page, int colour) {
    int n = 0;
    for (int y = 0; y < platform::screen_height; ++y)
        for (int x = 0; x < platform::screen_width; ++x) n += Pixel_at(page, x, y) == colour;
    return n;
}

struct Rectangle_case {
    int16_t control, x1, y1, x2, y2;
    int left, top, right, bottom;  // expected box on screen
};

TEST_F(Graphics, RectanglesIncludeTheirCornersInAnyOrderAndClipToTheScreen) {
    const Rectangle_case cases[] = {
        {gfx::GFILLINTERIOR, 10, 20, 17, 25, 10, 20, 17, 25},
        {gfx::GFILLINTERIOR, 17, 25, 10, 20, 10, 20, 17, 25},  // corners swapped
        {gfx::GFILLINTERIOR, 3, 7, 3, 7, 3, 7, 3, 7},          // one pixel
        {gfx::GFILLINTERIOR, -50, -9, 330, 5, 0, 0, 319, 5},   // sticks out on three sides
        {gfx::GBORDER, 128, 80, 168, 104, 128, 80, 168, 104},
        {gfx::GBORDER, 300, 190, 400, 250, 300, 190, 319, 199},  // right and bottom edge clipped
    };
    for (const Rectangle_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        Fill_page(0, 0);
        gfx::_setcolor(12);
        ASSERT_NE(gfx::_rectangle(c.control, c.x1, c.y1, c.x2, c.y2), 0);
        for (int y = 0; y < platform::screen_height; ++y) {
            for (int x = 0; x < platform::screen_width; ++x) {
                bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                bool edge = x == std::min<int>(c.x1, c.x2) || x == std::max<int>(c.x1, c.x2) ||
                            y == std::min<int>(c.y1, c.y2) || y == std::max<int>(c.y1, c.y2);
                bool set = inside && (c.control == gfx::GFILLINTERIOR || edge);
                ASSERT_EQ(Pixel_at(0, x, y), set ? 12 : 0) << x << "," << y;
            }
        }
    }
}

TEST_F(Graphics, ShapesGoToTheActivePageOnly) {
    gfx::_setactivepage(2);
    gfx::_setcolor(9);
    gfx::_rectangle(gfx::GFILLINTERIOR, 0, 0, 319, 199);
    EXPECT_EQ(Count_colour(2, 9), platform::screen_width * platform::screen_height);
    for (int page : {0, 1, 3}) EXPECT_EQ(Count_colour(page, 0), 64000) << page;
    EXPECT_EQ(gfx::_setactivepage(4), -1);
    EXPECT_EQ(gfx::_setactivepage(-1), -1);
    EXPECT_EQ(gfx::state.active_page, 2);
}

TEST_F(Graphics, ShapesFarOffTheScreenDrawNothingAndStayInsideThePage) {
    Pattern_page(3, 1);
    platform::Page before = platform::video.pages[3];
    gfx::_setactivepage(0);
    gfx::_setcolor(15);
    gfx::_rectangle(gfx::GFILLINTERIOR, -32768, 200, 32767, 32767);
    gfx::_rectangle(gfx::GBORDER, 320, -32768, 32767, 32767);
    gfx::_moveto(-32768, -32768);
    gfx::_lineto(-1, 32767);
    EXPECT_EQ(gfx::_floodfill(320, 0, 15), 0);
    EXPECT_EQ(gfx::_floodfill(0, -1, 15), 0);
    EXPECT_EQ(Count_colour(0, 0), 64000);
    EXPECT_EQ(std::memcmp(&before, &platform::video.pages[3], sizeof before), 0);
}

TEST_F(Graphics, LinesIncludeBothEndsAndMoveThePosition) {
    gfx::_setcolor(13);
    gfx::_moveto(20, 115);
    gfx::_lineto(43, 92);  // the diamond's upper left edge: 24 pixels, one a column
    for (int i = 0; i <= 23; ++i) EXPECT_EQ(Pixel_at(0, 20 + i, 115 - i), 13) << i;
    EXPECT_EQ(Count_colour(0, 13), 24);
    gfx::xycoord at = gfx::_getcurrentposition();
    EXPECT_EQ(at.xcoord, 43);
    EXPECT_EQ(at.ycoord, 92);
    gfx::_lineto(43, 138);  // vertical, 47 pixels, sharing its first with the last line's end
    EXPECT_EQ(Count_colour(0, 13), 24 + 46);
    EXPECT_EQ(Pixel_at(0, 43, 138), 13);
    EXPECT_EQ(Pixel_at(0, 43, 139), 0);
}

TEST_F(Graphics, FloodFillStopsAtTheBoundaryColour) {
    gfx::_setcolor(5);
    gfx::_rectangle(gfx::GBORDER, 100, 50, 140, 80);
    gfx::_setcolor(12);
    gfx::_rectangle(gfx::GFILLINTERIOR, 110, 60, 115, 65);  // an island of another colour
    gfx::_setcolor(5);
    ASSERT_NE(gfx::_floodfill(120, 70, 5), 0);
    // Everything inside the border becomes 5, the island included; nothing outside changes.
    EXPECT_EQ(Count_colour(0, 5), 41 * 31);
    EXPECT_EQ(Pixel_at(0, 99, 60), 0);
    EXPECT_EQ(Pixel_at(0, 141, 60), 0);
    // A seed on the boundary colour fills nothing.
    gfx::_setcolor(2);
    EXPECT_EQ(gfx::_floodfill(100, 50, 5), 0);
    EXPECT_EQ(Count_colour(0, 2), 0);
}

TEST_F(Graphics, FloodFillInTheAreasOwnColourEnds) {
    gfx::_setcolor(13);
    gfx::_rectangle(gfx::GBORDER, 0, 0, 9, 9);
    gfx::_setcolor(0);
    ASSERT_NE(gfx::_floodfill(5, 5, 13), 0);
    EXPECT_EQ(Count_colour(0, 13), 36);
    // Unbounded: the whole screen outside the square.
    gfx::_setcolor(7);
    ASSERT_NE(gfx::_floodfill(200, 100, 13), 0);
    EXPECT_EQ(Count_colour(0, 7), 64000 - 100);
}

TEST_F(Graphics, BackgroundColourSetsPaletteEntryZeroFromSixBitComponents) {
    const std::tuple<int32_t, platform::Rgb> cases[] = {
        {0x2A0000, {0x00, 0x00, 0xAA}},  // blue
        {0x153F3F, {0xFF, 0xFF, 0x55}},  // yellow
        {0x3F153F, {0xFF, 0x55, 0xFF}},  // light magenta
        {0x15153F, {0xFF, 0x55, 0x55}},  // light red
        {0x000000, {0x00, 0x00, 0x00}},
        {static_cast<int32_t>(0xFFFFFFFF), {0xFF, 0xFF, 0xFF}},  // bits above 6 ignored
    };
    int32_t previous = 0;
    for (auto [value, rgb] : cases) {
        EXPECT_EQ(gfx::_setbkcolor(value), previous);
        const platform::Rgb& shown = platform::video.palette[0];
        EXPECT_EQ(shown.r, rgb.r) << std::hex << value;
        EXPECT_EQ(shown.g, rgb.g) << std::hex << value;
        EXPECT_EQ(shown.b, rgb.b) << std::hex << value;
        EXPECT_EQ(platform::video.palette[1].b, 0xAA);  // other entries stay
        previous = value;
    }
}

TEST_F(Graphics, ModeSetClearsPagesAndShowsPageZeroInTheDefaultPalette) {
    Pattern_page(1, 3);
    gfx::_setbkcolor(0x2A0000);
    gfx::_setvisualpage(2);
    ASSERT_NE(gfx::_setvideomode(gfx::MRES16COLOR), 0);
    EXPECT_EQ(platform::video.visual_page, 0);
    EXPECT_EQ(Count_colour(1, 0), 64000);
    EXPECT_EQ(platform::video.palette[0].b, 0);
    EXPECT_EQ(platform::video.palette[14].r, 0xFF);
    EXPECT_EQ(platform::video.palette[14].b, 0x55);
    gfx::videoconfig config;
    EXPECT_EQ(gfx::_getvideoconfig(&config)->numxpixels, 320);
    EXPECT_EQ(config.numvideopages, 4);
    EXPECT_EQ(gfx::_setvideomode(12), 0);
}

TEST_F(Graphics, VisualPageShowsAtOnceAndRefusesPagesThatDoNotExist) {
    EXPECT_EQ(gfx::_setvisualpage(3), 0);
    EXPECT_EQ(platform::video.visual_page, 3);
    EXPECT_EQ(gfx::_setvisualpage(4), -1);
    EXPECT_EQ(platform::video.visual_page, 3);
}

// The cell at text position (row, col) on `page` equals `code`'s glyph in `colour` on black.
void Expect_cell(int page, int row, int col, uint8_t code, int colour) {
    for (int r = 0; r < 8; ++r) {
        int offset = ((row - 1) * 8 + r) * platform::bytes_per_line + col - 1;
        for (int k = 0; k < platform::plane_count; ++k) {
            uint8_t want = (colour >> k & 1) ? gfx::font_8x8[code][r] : 0;
            ASSERT_EQ(platform::video.pages[page].planes[k][offset], want)
                << "row " << row << " col " << col << " glyph row " << r << " plane " << k;
        }
    }
}

TEST_F(Graphics, TextIsWrittenCellByCellAndAdvancesThePosition) {
    Fill_page(1, 6);  // text cells are opaque: their background becomes colour 0
    gfx::_setactivepage(1);
    gfx::_settextcolor(11);
    gfx::_settextposition(12, 18);
    gfx::_outtext("Ok.");
    Expect_cell(1, 12, 18, 'O', 11);
    Expect_cell(1, 12, 19, 'k', 11);
    Expect_cell(1, 12, 20, '.', 11);
    EXPECT_EQ(Pixel_at(1, 136 - 1, 88), 6);
    EXPECT_EQ(Pixel_at(1, 160, 88), 6);
    gfx::rccoord at = gfx::_gettextposition();
    EXPECT_EQ(at.row, 12);
    EXPECT_EQ(at.col, 21);
    EXPECT_EQ(Count_colour(0, 0), 64000);  // nothing on the other pages
}

TEST_F(Graphics, TextWrapsAfterColumnFortyAndNeverLeavesTheGrid) {
    gfx::_settextcolor(3);
    gfx::_settextposition(1, 1);
    gfx::_outtext("F1-Help    Score:   0 of 190   Sound  on");  // exactly 40 characters
    Expect_cell(0, 1, 40, 'n', 3);
    EXPECT_EQ(gfx::_gettextposition().row, 2);
    EXPECT_EQ(gfx::_gettextposition().col, 1);

    Pattern_page(1, 5);
    platform::Page before = platform::video.pages[1];
    gfx::_settextposition(25, 39);
    gfx::_outtext("abcdef");  // two cells on row 25, then below the grid
    Expect_cell(0, 25, 39, 'a', 3);
    Expect_cell(0, 25, 40, 'b', 3);
    EXPECT_EQ(gfx::_gettextposition().row, 26);
    EXPECT_EQ(std::memcmp(&before, &platform::video.pages[1], sizeof before), 0);

    gfx::_settextposition(1, 1);
    gfx::_outtext("x\ny");
    Expect_cell(0, 2, 1, 'y', 3);

    gfx::rccoord clamped = (gfx::_settextposition(0, 99), gfx::_gettextposition());
    EXPECT_EQ(clamped.row, 1);
    EXPECT_EQ(clamped.col, 40);
}

TEST(Font, FollowsThePcCharacterSet) {
    auto rows = [](int code) {
        return std::vector<uint8_t>(gfx::font_8x8[code], gfx::font_8x8[code] + 8);
    };
    EXPECT_EQ(rows(32), std::vector<uint8_t>(8, 0x00));   // blank
    EXPECT_EQ(rows(219), std::vector<uint8_t>(8, 0xFF));  // full block
    EXPECT_EQ(rows(0), std::vector<uint8_t>(8, 0x00));
    for (int code : {int{'A'}, int{'z'}, int{'0'}, 1, 3, 176, 196, 225, 254})
        EXPECT_NE(rows(code), rows(32)) << code;
    // 196 is the horizontal box line: one or two full rows and nothing else.
    int full = 0;
    for (uint8_t r : rows(196)) {
        EXPECT_TRUE(r == 0 || r == 0xFF);
        full += r == 0xFF;
    }
    EXPECT_GE(full, 1);
}

// Every code shows a character of its own: no two codes share a glyph (as a font's stand-ins
// would make them: an arrow for the dialog's triangle, single lines for double ones), and none
// but the blanks (0, the space, the no-break space) is blank.
TEST(Font, EveryCodeHasAGlyphOfItsOwn) {
    auto blank_code = [](int code) { return code == 0 || code == ' ' || code == 255; };
    std::map<std::vector<uint8_t>, int> first_code;
    for (int code = 0; code < 256; ++code) {
        const std::vector<uint8_t> rows(gfx::font_8x8[code], gfx::font_8x8[code] + 8);
        const bool blank = std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0; });
        EXPECT_EQ(blank, blank_code(code)) << "code " << code;
        if (blank_code(code)) continue;
        auto [first, added] = first_code.emplace(rows, code);
        EXPECT_TRUE(added) << "codes " << first->second << " and " << code << " look alike";
    }
}

// The triangles 16 and 17 are solid: every row is one run of pixels from a common base column,
// so no shaft or head of an arrow.
TEST(Font, GlyphsSixteenAndSeventeenAreSolidTriangles) {
    for (int code : {16, 17}) {
        const uint8_t* g = gfx::font_8x8[code];
        int base = -1;
        for (int r = 0; r < 8; ++r) {
            if (g[r] == 0) continue;
            const int left = std::countl_zero(g[r]);
            const int right = 7 - std::countr_zero(g[r]);
            EXPECT_EQ(std::popcount(g[r]), right - left + 1) << code << " row " << r;
            const int side = code == 16 ? left : right;
            if (base < 0) base = side;
            EXPECT_EQ(side, base) << code << " row " << r;
        }
    }
}

TEST(Font, GlyphSixteenPointsRight) {
    // The prompt's pointer: rows mirror each other about the widest row, and the nearer a row
    // is to it the further right it reaches, so the point is at the right.
    const uint8_t* g = gfx::font_8x8[16];
    int middle = 0;
    for (int r = 1; r < 8; ++r)
        if (std::popcount(g[r]) > std::popcount(g[middle])) middle = r;
    auto right_end = [&](int r) { return g[r] ? 7 - std::countr_zero(g[r]) : -1; };
    ASSERT_GE(middle, 1);
    ASSERT_LE(middle, 6);
    for (int d = 1; middle - d >= 0 || middle + d < 8; ++d) {
        uint8_t above = middle - d >= 0 ? g[middle - d] : 0;
        uint8_t below = middle + d < 8 ? g[middle + d] : 0;
        EXPECT_EQ(above, below) << d;
        if (above) {
            EXPECT_LT(right_end(middle - d), right_end(middle - d + 1)) << d;
        }
    }
    EXPECT_NE(g[middle - 1], 0);
}

}  // namespace
