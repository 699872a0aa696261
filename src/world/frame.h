// One decoded sprite picture: four colour planes, a transparency mask and the box of its
// opaque pixels. Frames of one animation sequence form a circle through `next`.
#pragma once

#include <cstdint>
#include <vector>

struct Frame {
    std::vector<uint8_t> planes;  // row r, plane p starts at (r * 4 + p) * bytes_per_row
    std::vector<uint8_t> mask;    // row r starts at r * bytes_per_row; 1 = transparent
    uint16_t bytes_per_row = 0;   // (width + 7) / 8
    uint16_t height = 0;
    uint8_t x1 = 0;         // leftmost opaque column
    uint8_t x2 = 0;         // rightmost opaque column
    uint8_t y1 = 0;         // topmost opaque row
    uint8_t y2 = 0;         // bottom opaque row: the object's feet
    Frame* next = nullptr;  // next frame of the sequence; the last points to the first
};
