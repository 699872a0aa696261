// The graphics library the display code draws with: video mode, visual and active page, colours,
// rectangles, lines, flood fill, the background colour, the 40 x 25 text grid with its 8 x 8
// font, and the proportional title fonts. Everything is drawn into platform::video's pages and
// clipped to the 320 x 200 screen, so no coordinate writes outside a page.
#pragma once

#include <cstdint>

namespace gfx {

// Video modes for _setvideomode.
constexpr int16_t DEFAULTMODE = -1;  // the mode in force when the program started (text)
constexpr int16_t MRES16COLOR = 13;  // 320 x 200, 16 colours, four pages

// Controls for _rectangle.
constexpr int16_t GFILLINTERIOR = 2;
constexpr int16_t GBORDER = 3;

// The text grid: 40 columns of 8 pixels by 25 rows of 8 pixels; positions are 1-based.
constexpr int16_t text_columns = 40;
constexpr int16_t text_rows = 25;
constexpr int cell_size = 8;

struct xycoord {
    int16_t xcoord;
    int16_t ycoord;
};

struct rccoord {
    int16_t row;
    int16_t col;
};

struct videoconfig {
    int16_t numxpixels;
    int16_t numypixels;
    int16_t numtextcols;
    int16_t numtextrows;
    int16_t numcolors;
    int16_t bitsperpixel;
    int16_t numvideopages;
    int16_t mode;
};

// What the library keeps between calls.
struct Graphics_state {
    int16_t mode = DEFAULTMODE;
    int16_t active_page = 0;
    int16_t colour = 15;         // shapes and lines
    int16_t text_colour = 15;    // text output
    rccoord text_position{1, 1};
    xycoord position{0, 0};      // the graphics position (_moveto, _lineto, _outgtext)
    int32_t background = 0;      // palette entry 0 as 0x00BBGGRR
};

extern Graphics_state state;

// Puts the library back to its state at program start (text mode, page 0, position (1, 1)).
void Reset_graphics();

// 13: switches the window on, clears all four pages, restores the default palette and shows
// page 0; returns the number of text rows, or 0 when graphics cannot be provided.
// -1: back to text mode (the window is hidden); returns the number of text rows.
// Any other mode is not available: returns 0.
int16_t _setvideomode(int16_t mode);

// Shows page 0..3 at once / directs later shapes and text to page 0..3. Each returns the
// previous page, or -1 (and changes nothing) for a page that does not exist.
int16_t _setvisualpage(int16_t page);
int16_t _setactivepage(int16_t page);

// Colour index 0..15 of later shapes and lines; returns the previous one. Only the low four
// bits of `colour` are used.
int16_t _setcolor(int16_t colour);
int16_t _getcolor();

// A filled (GFILLINTERIOR) or one-pixel outlined (GBORDER) rectangle, corners inclusive, in the
// current colour on the active page. Corners may come in any order; parts off the screen are
// not drawn. Returns 0 for an unknown control, else nonzero.
int16_t _rectangle(int16_t control, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Moves the graphics position; returns the previous one.
xycoord _moveto(int16_t x, int16_t y);
xycoord _getcurrentposition();

// A line in the current colour from the graphics position to (x, y), both ends included; the
// position moves to (x, y). Returns nonzero.
int16_t _lineto(int16_t x, int16_t y);

// Fills with the current colour the 4-connected area around (x, y) bounded by pixels of colour
// `boundary` (and the screen's edges). Returns 0, drawing nothing, when the seed lies off the
// screen or on the boundary colour; else nonzero.
int16_t _floodfill(int16_t x, int16_t y, int16_t boundary);

// Sets palette entry 0 from 0x00BBGGRR (6-bit components; higher bits of each byte are
// ignored): every colour-0 pixel on every page changes at once. Returns the previous value.
int32_t _setbkcolor(int32_t colour);
int32_t _getbkcolor();

// Fills `config` with the mode's figures (320 x 200 pixels, 40 x 25 cells, 16 colours, four
// pages in mode 13); returns `config`.
videoconfig* _getvideoconfig(videoconfig* config);

// Text position of the next character (row 1..25, column 1..40; values outside are brought to
// the nearest edge). Returns the previous position.
rccoord _settextposition(int16_t row, int16_t col);
rccoord _gettextposition();

// Colour index 0..15 of later text; returns the previous one.
int16_t _settextcolor(int16_t colour);
int16_t _gettextcolor();

// Writes `text` from the text position on the active page: each byte is one 8 x 8 cell of the
// PC character set, in the text colour on colour 0; the position advances one column, and
// after column 40 goes to column 1 of the next row. A newline moves to column 1 of the next
// row. Cells below row 25 are not drawn (the grid does not scroll).
void _outtext(const char* text);

}  // namespace gfx
