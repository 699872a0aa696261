// PCX pictures in the adapter's own layout (4 planes of 1 bit, run-length coded): the encoder
// the data tools write every picture file with, and a decoder the tools and tests read them
// back with. The game's loaders decode the same run-length data straight into their frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ega_palette.h"

constexpr int pcx_header_size = 128;
constexpr uint8_t pcx_manufacturer = 10;  // byte 0 of every PCX header
constexpr int pcx_plane_count = 4;
constexpr int pcx_colour_count = 16;
constexpr int pcx_run_limit = 63;  // longest run one count byte can hold

// The default palette of the adapter, 8 bits a component: what each colour index shows as.
// Picture files carry the adapter's own table.
using Pcx_rgb = platform::Rgb;
inline constexpr const Pcx_rgb (&pcx_palette)[pcx_colour_count] = platform::ega_palette;

// A picture as one colour index (0..15) per pixel, rows from the top.
struct Pcx_picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height indices, row after row

    Pcx_picture() = default;
    Pcx_picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Bytes of one plane line for a picture `width` pixels wide: whole bytes, rounded up to an even
// count as PCX readers expect. The bytes beyond the picture's width are zero.
int Pcx_bytes_per_line(int width);

// Encodes `picture` (every pixel 0..15, width and height 1..65535): a version 5 header with the
// default palette in its 16-colour map, 4 planes of 1 bit, runs that never cross a plane line.
std::vector<uint8_t> Encode_pcx(const Pcx_picture& picture);

// Decodes the picture that starts at `data` (`size` bytes available). On success fills
// `picture`, sets `consumed` to the bytes used (header and run-length data, up to and including
// the run that completed the picture; the surplus of that run is dropped, as the game does) and
// returns true. Returns false with a one-line reason in `error` for a header that is not of
// 4 planes of 1 bit, a size of 0, or data that ends before the picture is complete.
bool Decode_pcx(const uint8_t* data, size_t size, Pcx_picture& picture, size_t& consumed,
                std::string& error);
