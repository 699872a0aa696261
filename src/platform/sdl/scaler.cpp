// The sharp scaler: integer prescale with nearest sampling, then linear resampling.
#include "platform/sdl/scaler.h"

#include <algorithm>
#include <cstring>

namespace platform::sdl {

namespace {

// Resamples an ARGB picture one axis at a time. Sharp_axis works out which one or two source
// pixels each output pixel mixes. Sharp_scale uses the column samples to widen changed source rows
// into expanded, then the row samples to copy or blend those into the output. Since expanded
// outlives the call, a changed row can be blended with an unchanged neighbour without widening
// that one again.
constexpr uint32_t alpha_mask = 0xFF000000u;
constexpr uint32_t red_blue_mask = 0x00FF00FFu;
constexpr uint32_t green_mask = 0x0000FF00u;
constexpr int weight_bits = 8;

// Red and blue share one multiplication: the weights add up to 256, so a channel reaches at most
// 255 * 256 = 65280, which fits 16 bits, and blue never carries into red.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
    uint32_t keep = full_weight - weight;
    uint32_t red_blue =
        (((a & red_blue_mask) * keep + (b & red_blue_mask) * weight) >> weight_bits) &
        red_blue_mask;
    uint32_t green =
        (((a & green_mask) * keep + (b & green_mask) * weight) >> weight_bits) & green_mask;
    return alpha_mask | red_blue | green;
}

}  // namespace

std::vector<Axis_sample> Sharp_axis(int source_size, int output_size) {
    std::vector<Axis_sample> samples(std::max(output_size, 0));
    if (source_size <= 0 || output_size <= 0) return samples;
    for (int o = 0; o < output_size; ++o) {
        // Output pixel o covers the source from begin to end, counted in 1/output_size pixels.
        int64_t begin = int64_t{o} * source_size;
        int64_t end = begin + source_size;
        int64_t first = begin / output_size;
        // The end is exclusive, so the -1 keeps a pixel that stops exactly on a source edge from
        // reaching into the next one.
        int64_t last = std::min<int64_t>((end - 1) / output_size, source_size - 1);
        Axis_sample& s = samples[o];
        s.first = static_cast<uint16_t>(first);
        s.second = static_cast<uint16_t>(last);
        s.weight = 0;
        if (last == first + 1) {
            // The share of the output pixel lying in the last source pixel, rounded to 256ths. For
            // 2 pixels over 3, o = 1 runs from 2 to 4: in_last is 1 and the weight (256 + 1) / 2 =
            // 128, an even mix.
            int64_t in_last = end - last * output_size;
            s.weight =
                static_cast<uint16_t>((in_last * full_weight + source_size / 2) / source_size);
        } else if (last != first) {
            // A picture shown smaller than itself: the pixel at the centre.
            s.first = s.second = static_cast<uint16_t>((begin + end) / 2 / output_size);
        }
    }
    return samples;
}

void Sharp_scale(const uint32_t* source, int source_width, int source_height,
                 std::vector<uint8_t>& changed, const std::vector<Axis_sample>& columns,
                 const std::vector<Axis_sample>& rows, uint32_t* output, int output_pitch,
                 std::vector<uint32_t>& expanded, std::vector<uint8_t>& written) {
    const std::size_t width = columns.size();
    changed.resize(source_height, 0);
    if (expanded.size() != width * source_height) {
        // The widened rows are lost here, so every row has to count as changed.
        expanded.assign(width * source_height, 0);
        std::fill(changed.begin(), changed.end(), 1);
    }
    // Each changed source row widened once; output rows are copies of one or blends of two.
    for (int r = 0; r < source_height; ++r) {
        if (!changed[r]) continue;
        const uint32_t* in = source + r * source_width;
        uint32_t* out = &expanded[r * width];
        for (std::size_t x = 0; x < width; ++x) {
            const Axis_sample& c = columns[x];
            out[x] = c.weight ? Blend(in[c.first], in[c.second], c.weight) : in[c.first];
        }
    }
    written.assign(rows.size(), 0);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const Axis_sample& r = rows[y];
        // The second row matters only when it has a weight.
        if (!changed[r.first] && !(r.weight && changed[r.second])) continue;
        written[y] = 1;
        uint32_t* out = output + y * output_pitch;
        const uint32_t* a = &expanded[r.first * width];
        if (r.weight == 0) {
            std::memcpy(out, a, width * sizeof(uint32_t));
            continue;
        }
        const uint32_t* b = &expanded[r.second * width];
        for (std::size_t x = 0; x < width; ++x) out[x] = Blend(a[x], b[x], r.weight);
    }
}

}  // namespace platform::sdl
