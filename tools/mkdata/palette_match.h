// Matching source colours against the 16 palette colours.
#pragma once

#include <cstdint>
#include <string>

// The palette index of colour (r, g, b), or -1 when it is not one of the 16.
int Palette_index(uint8_t r, uint8_t g, uint8_t b);

// "#RRGGBB" for messages.
std::string Colour_text(uint8_t r, uint8_t g, uint8_t b);
