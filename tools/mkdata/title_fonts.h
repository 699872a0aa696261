// The title sequence's fonts: which faces, in which cell heights and widths, from which outline.
#pragma once

#include <span>

#include "fon_file.h"

struct Title_strike_size {
    int height;
    int width;
};

struct Title_font {
    const char* face_name;    // the face the title asks for
    const char* file_name;    // in the data directory
    const char* module_name;  // the NE module's name
    Font_family family;
    std::span<const Title_strike_size> sizes;
};

constexpr int title_font_count = 2;
extern const Title_font title_fonts_built[title_font_count];
