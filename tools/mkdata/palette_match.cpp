// Exact lookup of a colour in the 16-colour palette.
#include "palette_match.h"

#include <cstdio>

#include "display/pcx.h"

int Palette_index(uint8_t r, uint8_t g, uint8_t b) {
    for (int i = 0; i < pcx_colour_count; ++i) {
        if (pcx_palette[i].r == r && pcx_palette[i].g == g && pcx_palette[i].b == b) return i;
    }
    return -1;
}

std::string Colour_text(uint8_t r, uint8_t g, uint8_t b) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
    return text;
}
