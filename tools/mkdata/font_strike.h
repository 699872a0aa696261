// Bitmap strikes of the title fonts: outline fonts rasterised with FreeType to a cell of a
// given height whose lower-case x is a given width wide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int strike_first_char = 32;
constexpr int strike_last_char = 126;

struct Strike_glyph {
    int width = 0;                // advance = bitmap width, in pixels
    std::vector<uint8_t> pixels;  // width * cell height, 1 = ink, row after row
};

struct Font_strike {
    std::string face_name;     // what the font reports as its family
    int height = 0;            // cell height in pixels
    int average_width = 0;     // width of the lower-case x
    int ascent = 0;            // rows above the baseline
    int internal_leading = 0;  // cell height less the em
    int points = 0;            // em height at 72 dots per inch
    bool italic = false;
    std::vector<Strike_glyph> glyphs;  // strike_first_char .. strike_last_char
};

// Rasterises `outline_path` (a TrueType or OpenType file) for characters 32..126: the cell is
// `height` rows holding the face's ascender to descender, and the horizontal scale makes the
// cell of "x" `average_width` wide (or as near as the outline allows). Monochrome, hinted.
// Throws a Data_error naming `outline_path` when FreeType cannot open or render it.
Font_strike Rasterise_strike(const std::string& outline_path, const std::string& face_name,
                             int height, int average_width);
