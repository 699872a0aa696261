// The graphics library's shapes, text grid, pages and palette, drawing into platform::video.
#include "display/graphics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "display/font_8x8.h"
#include "display/page_pixels.h"
#include "platform/ega_palette.h"
#include "platform/platform.h"

namespace gfx {

namespace {

using platform::bytes_per_line;
using platform::plane_count;
using platform::screen_height;
using platform::screen_width;

constexpr int colour_mask = 0x0F;
constexpr int component_mask = 0x3F;  // a 6-bit intensity
constexpr int component_max = 63;
constexpr int rgb_max = 255;

bool Valid_page(int16_t page) { return page >= 0 && page < platform::page_count; }

// Does no range check of its own; it relies on _setactivepage refusing page numbers that
// Valid_page rejects.
platform::Page& Active_page() { return platform::video.pages[state.active_page]; }

int Pixel(const platform::Page& page, int x, int y) { return platform::Pixel_index(page, x, y); }

// Pixels x1..x2 (x1 <= x2) of row y, clipped to the screen.
void Span(platform::Page& page, int y, int x1, int x2, int colour) {
    if (y < 0 || y >= screen_height) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, screen_width - 1);
    // Each pass covers the part of the span inside one byte. For x1 = 5, x2 = 18 the masks are
    // 0x07, 0xFF and 0xE0, and x goes 5, 8, 16, 19. A span wholly off one side has x1 > x2 after
    // clipping, so nothing is drawn.
    for (int x = x1; x <= x2;) {
        int first = x % 8;
        int last = std::min(7, first + (x2 - x));
        uint8_t bits = static_cast<uint8_t>((0xFF >> first) & (0xFF << (7 - last)));
        Put_bits(page, y * bytes_per_line + x / 8, bits, colour);
        x += last - first + 1;
    }
}

// Bresenham's line for all directions, with dy kept negative. From (0,0) to (4,2) it plots (0,0),
// (1,1), (2,1), (3,2), (4,2). The ends are not clipped, which keeps the slope exact; Plot drops
// the pixels off the screen.
void Line(platform::Page& page, int x0, int y0, int x1, int y1, int colour) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(page, x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        // Taken once, before either step, so that the y test does not see the change the x step
        // makes to err.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Scales 0..63 to 0..255, rounding to nearest: 63 gives 255, and 32 gives (8160 + 31) / 63 = 130.
uint8_t Component(int32_t colour, int shift) {
    int v = (colour >> shift) & component_mask;
    return static_cast<uint8_t>((v * rgb_max + component_max / 2) / component_max);
}

void Show_background(int32_t colour) {
    platform::video.palette[0] = {Component(colour, 0), Component(colour, 8),
                                  Component(colour, 16)};
}

// One character cell at text position (row, col), both 1-based and on the grid.
void Draw_cell(platform::Page& page, int row, int col, uint8_t code, int colour) {
    // A cell is 8 pixels wide, so a column is exactly one byte. Nothing is clipped here: the
    // caller must keep row and col on the grid.
    int offset = (row - 1) * cell_size * bytes_per_line + (col - 1);
    for (int r = 0; r < font_8x8_rows; ++r, offset += bytes_per_line) {
        uint8_t glyph = font_8x8[code][r];
        // Writes whole bytes rather than going through Put_bits, so the clear bits of the glyph
        // erase what was there to colour 0.
        for (int p = 0; p < plane_count; ++p)
            page.planes[p][offset] = (colour >> p & 1) ? glyph : 0;
    }
}

}  // namespace

int16_t _setvideomode(int16_t mode) {
    if (mode == DEFAULTMODE) {
        platform::Set_graphics(false);
        state.mode = DEFAULTMODE;
        return text_rows;
    }
    // The mode is tested first, so an unknown one never reaches Set_graphics. On either failure
    // the state stays as it was.
    if (mode != MRES16COLOR || !platform::Set_graphics(true)) return 0;
    platform::Reset_video();  // black pages, page 0 on view, the default palette
    // Resets colours, positions and active page as well. The mode has to be set after this,
    // because a fresh state holds DEFAULTMODE.
    state = Graphics_state{};
    state.mode = MRES16COLOR;
    platform::Visual_page_changed();
    return text_rows;
}

int16_t _setvisualpage(int16_t page) {
    if (!Valid_page(page)) return -1;
    int16_t old = static_cast<int16_t>(platform::video.visual_page);
    platform::video.visual_page = page;
    platform::Visual_page_changed();
    return old;
}

int16_t _setactivepage(int16_t page) {
    if (!Valid_page(page)) return -1;
    return std::exchange(state.active_page, page);
}

// Out-of-range colours wrap instead of failing: 17 selects 1.
int16_t _setcolor(int16_t colour) {
    return std::exchange(state.colour, static_cast<int16_t>(colour & colour_mask));
}

int16_t _getcolor() { return state.colour; }

int16_t _rectangle(int16_t control, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (control != GFILLINTERIOR && control != GBORDER) return 0;
    int left = std::min(x1, x2), right = std::max(x1, x2);
    int top = std::min(y1, y2), bottom = std::max(y1, y2);
    platform::Page& page = Active_page();
    if (control == GFILLINTERIOR) {
        // Clamping the rows first avoids looping over those that Span would reject anyway.
        for (int y = std::max(top, 0); y <= std::min(bottom, screen_height - 1); ++y)
            Span(page, y, left, right, state.colour);
        return 1;
    }
    Span(page, top, left, right, state.colour);
    Span(page, bottom, left, right, state.colour);
    // The two spans already hold the corners, so the sides run strictly between them: rows 11 and
    // 12 for a border from 10 to 13. A border one or two rows high has no sides to draw.
    for (int y = std::max(top + 1, 0); y <= std::min(bottom - 1, screen_height - 1); ++y) {
        Plot(page, left, y, state.colour);
        Plot(page, right, y, state.colour);
    }
    return 1;
}

xycoord _moveto(int16_t x, int16_t y) { return std::exchange(state.position, xycoord{x, y}); }

xycoord _getcurrentposition() { return state.position; }

int16_t _lineto(int16_t x, int16_t y) {
    Line(Active_page(), state.position.xcoord, state.position.ycoord, x, y, state.colour);
    state.position = {x, y};
    return 1;
}

int16_t _floodfill(int16_t x, int16_t y, int16_t boundary) {
    platform::Page& page = Active_page();
    boundary &= colour_mask;
    // The screen test must come first, since Pixel reads the page without checking its
    // coordinates.
    if (!On_screen(x, y) || Pixel(page, x, y) == boundary) return 0;
    // Row spans, widened left and right from each seed; `done` marks pixels already filled so
    // that a fill colour equal to the area's own colour still ends.
    std::vector<bool> done(screen_width * screen_height);
    std::vector<std::pair<int, int>> seeds{{x, y}};
    // Checks no bounds, so every caller has to keep px and py on the screen.
    auto open = [&](int px, int py) {
        return !done[py * screen_width + px] && Pixel(page, px, py) != boundary;
    };
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // A seed can be filled by another span between being pushed and being popped; it is then
        // dropped.
        if (!open(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && open(left - 1, sy)) --left;
        while (right < screen_width - 1 && open(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) done[sy * screen_width + px] = true;
        Span(page, sy, left, right, state.colour);
        // Only the rows directly above and below are searched, which keeps the fill from leaking
        // through diagonal gaps.
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= screen_height) continue;
            // Pushes one seed per run of open pixels, at its first pixel within left..right. Under
            // a span 10..20, open runs 8..12 and 15..17 give seeds 10 and 15; widening the first
            // one later recovers 8 and 9.
            for (int px = left; px <= right; ++px)
                if (open(px, ny) && (px == left || !open(px - 1, ny))) seeds.push_back({px, ny});
        }
    }
    return 1;
}

int32_t _setbkcolor(int32_t colour) {
    // Keeps the value as passed, unmasked, so _getbkcolor returns it unchanged although Component
    // uses only six bits of each byte.
    int32_t old = std::exchange(state.background, colour);
    Show_background(colour);
    platform::Visual_page_changed();
    return old;
}

int32_t _getbkcolor() { return state.background; }

videoconfig* _getvideoconfig(videoconfig* config) {
    // Any mode other than MRES16COLOR is reported as text: no pixels, 80 columns, one page.
    // `config` is written without a null check.
    bool graphics = state.mode == MRES16COLOR;
    *config = videoconfig{
        .numxpixels = static_cast<int16_t>(graphics ? screen_width : 0),
        .numypixels = static_cast<int16_t>(graphics ? screen_height : 0),
        .numtextcols = graphics ? text_columns : int16_t{80},
        .numtextrows = text_rows,
        .numcolors = int16_t{16},
        .bitsperpixel = static_cast<int16_t>(graphics ? plane_count : 0),
        .numvideopages = static_cast<int16_t>(graphics ? platform::page_count : 1),
        .mode = state.mode,
    };
    return config;
}

rccoord _settextposition(int16_t row, int16_t col) {
    rccoord position{std::clamp<int16_t>(row, 1, text_rows),
                     std::clamp<int16_t>(col, 1, text_columns)};
    // The new position is always on the grid, but the returned one can have row 26 after _outtext
    // has run past the bottom.
    return std::exchange(state.text_position, position);
}

rccoord _gettextposition() { return state.text_position; }

int16_t _settextcolor(int16_t colour) {
    return std::exchange(state.text_colour, static_cast<int16_t>(colour & colour_mask));
}

int16_t _gettextcolor() { return state.text_colour; }

void _outtext(const char* text) {
    if (!text) return;
    // A reference, so each advance goes straight into the state and the next call carries on from
    // there.
    rccoord& at = state.text_position;
    // Past the last row the position stays one row below the grid.
    auto next_row = [&] { at = {std::min<int16_t>(at.row + 1, text_rows + 1), 1}; };
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') {
            next_row();
            continue;
        }
        // This test keeps Draw_cell inside the page; text below the grid still advances the
        // position.
        if (at.row <= text_rows)
            Draw_cell(Active_page(), at.row, at.col, static_cast<uint8_t>(*c), state.text_colour);
        // The wrap happens as soon as column 40 is written, so a newline right after a full row
        // moves down a second time and leaves an empty row.
        if (++at.col > text_columns) next_row();
    }
}

}  // namespace gfx
