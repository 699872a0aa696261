// Sharp scaling of the 320x200 picture to any size at least as large: each output pixel takes
// the colours of the source pixels it covers, weighed by how much of it each covers (what an
// integer prescale with nearest sampling followed by an area-averaging downscale gives, the
// idea of the sharp shaders of emulators). Every source row keeps exactly the same height and
// only the seams between rows are blended, instead of the rows of 3 and 4 pixels of a plain
// nearest scale by 3.6.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::sdl {

// Where output pixel i of one axis takes its colour from: source pixels `first` and `second`,
// `second` weighing `weight` / 256.
struct Axis_sample {
    uint16_t first;
    uint16_t second;
    uint16_t weight;
};

constexpr uint16_t full_weight = 256;

// The samples of an axis of `source_size` pixels shown over `output_size` pixels.
std::vector<Axis_sample> Sharp_axis(int source_size, int output_size);

// Scales the source rows marked in `changed` (one flag per row of `source`, which is
// source_width x source_height ARGB pixels) into `output` (columns.size() x rows.size()
// pixels, `output_pitch` pixels a row): every output row that samples a changed row is written
// and marked in `written` (one flag per output row). `expanded` keeps each source row widened
// between calls; when it does not fit the sizes yet, every row is scaled.
void Sharp_scale(const uint32_t* source, int source_width, int source_height,
                 std::vector<uint8_t>& changed, const std::vector<Axis_sample>& columns,
                 const std::vector<Axis_sample>& rows, uint32_t* output, int output_pitch,
                 std::vector<uint32_t>& expanded, std::vector<uint8_t>& written);

}  // namespace platform::sdl
