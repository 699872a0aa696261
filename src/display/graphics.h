// The graphics library the display code draws with: video mode, visual and active page, colours,
// rectangles, lines, flood fill, the background colour, the 40 x 25 text grid with its 8 x 8
// font, and the proportional title fonts. Everything is drawn into platform::video's pages and
// clipped to the 320 x 200 screen, so no coordinate writes outside a page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

    bool operator==(const xycoord&) const = default;
};

struct rccoord {
    int16_t row;
    int16_t col;

    bool operator==(const rccoord&) const = default;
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
    int16_t colour = 15;       // shapes and lines
    int16_t text_colour = 15;  // text output
    rccoord text_position{1, 1};
    xycoord position{0, 0};  // the graphics position (_moveto, _lineto, _outgtext)
    int32_t background = 0;  // palette entry 0 as 0x00BBGGRR

    bool operator==(const Graphics_state&) const = default;
};

// The library's state in the game in play (a part of `game`, core/game_state.h).
extern Graphics_state& state;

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

// ---------------------------------------------------------------------------------------------
// Proportional fonts, registered from Windows bitmap-font files (.fon) and drawn at the graphics
// position in the current colour, transparently.

constexpr int font_codes = 256;

// One character of a registered font: `rows` rows of `width` pixels (1 = set), placed `left`
// pixels right of the pen and `top` rows above the baseline; the pen then moves `advance`.
struct Glyph {
    int16_t left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<uint8_t> pixels;
};

struct Registered_font {
    std::string face;    // typeface name, e.g. "tms rmn"
    int16_t height = 0;  // character height in pixels
    int16_t width = 0;   // average character width in pixels
    int16_t ascent = 0;  // rows from the top of the text to the baseline
    std::array<Glyph, font_codes> glyphs;
};

struct Font_registry {
    std::vector<Registered_font> fonts;
    int selected = -1;  // index into `fonts`; -1 = none
};

extern Font_registry font_registry;

// Registers every font of the files matching `pattern` (a file pattern such as "*.fon", letter
// case ignored, optionally with a directory) in name order. Files that are not Windows bitmap
// fonts, or are damaged, are skipped. Returns the number of fonts registered by this call;
// -1 (errno ENOENT) when no file matches, -2 (errno EINVAL) when none could be registered.
int16_t _registerfonts(const char* pattern);

// Selects a registered font by an option string: t'face' (typeface), hN (height), wN (width),
// b (best fit when there is no exact match), nN (font number N, from 1); other letters are
// accepted and ignored. Returns the index of the font selected, or -1 (nothing changes).
int16_t _setfont(const char* options);

// The width in pixels of `text` in the current font; -1 when no font is selected.
int16_t _getgtextextent(const char* text);

// Writes `text` in the current font and colour with the top of the text at the graphics
// position, which moves on by the text's width. Off-screen pixels are not drawn.
void _outgtext(const char* text);

// Releases every registered font; no font is selected afterwards.
void _unregisterfonts();

}  // namespace gfx
