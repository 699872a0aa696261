// The sharp scaler: every source row keeps the same height, only the seams between rows blend,
// and an integer scale is a plain repetition.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/scaler.h"

namespace {

using platform::sdl::Axis_sample;
using platform::sdl::full_weight;
using platform::sdl::Sharp_axis;

// Within a hundredth of an output pixel; a nearest scale by 3.6 makes rows 3 or 4 pixels high.
TEST(Sharp_scaler, EverySourceRowGetsTheSameShareOfTheOutput) {
    struct Case {
        int source;
        int output;
    };
    const Case cases[] = {{200, 720},  {200, 240},  {320, 1280},
                          {200, 1000}, {200, 2160}, {320, 333}};
    for (const Case& c : cases) {
        std::vector<Axis_sample> samples = Sharp_axis(c.source, c.output);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(c.output));
        std::vector<double> share(c.source, 0.0);
        for (const Axis_sample& s : samples) {
            ASSERT_LT(s.second, c.source);
            ASSERT_LE(s.second - s.first, 1) << "only neighbours blend";
            share[s.first] += 1.0 - double(s.weight) / full_weight;
            share[s.second] += double(s.weight) / full_weight;
        }
        double expected = double(c.output) / c.source;
        for (int i = 0; i < c.source; ++i) {
            EXPECT_NEAR(share[i], expected, 0.01) << c.source << "->" << c.output << " row " << i;
        }
    }
}

TEST(Sharp_scaler, IntegerScaleRepeatsPixelsAndBlendsNothing) {
    std::vector<Axis_sample> samples = Sharp_axis(320, 960);
    for (int o = 0; o < 960; ++o) {
        EXPECT_EQ(samples[o].first, o / 3);
        EXPECT_EQ(samples[o].weight, 0);
    }
}

TEST(Sharp_scaler, OnlyChangedRowsAreWrittenAgain) {
    const uint32_t black = 0xFF000000u, white = 0xFFFFFFFFu;
    // Two columns, three rows: black, white, black; shown 4 wide and 7 high.
    std::vector<uint32_t> source = {black, black, white, white, black, black};
    std::vector<Axis_sample> columns = Sharp_axis(2, 4), rows = Sharp_axis(3, 7);
    std::vector<uint32_t> output(4 * 7, 0), expanded;
    std::vector<uint8_t> changed, written;
    platform::sdl::Sharp_scale(source.data(), 2, 3, changed, columns, rows, output.data(), 4,
                               expanded, written);
    for (int y = 0; y < 7; ++y) {
        EXPECT_TRUE(written[y]);
        const Axis_sample& r = rows[y];
        uint32_t first = r.first == 1 ? white : black;
        if (r.weight == 0) {
            EXPECT_EQ(output[y * 4], first) << y;
        } else {
            EXPECT_NE(output[y * 4] & 0xFFFFFF, 0u) << "a seam row is grey";
        }
        EXPECT_EQ(output[y * 4], output[y * 4 + 3]) << "rows are even across";
    }
    // Only the last source row changes: output rows that never sample it stay as they were.
    source[4] = source[5] = white;
    std::fill(output.begin(), output.end(), 0);
    changed.assign(3, 0);
    changed[2] = 1;
    platform::sdl::Sharp_scale(source.data(), 2, 3, changed, columns, rows, output.data(), 4,
                               expanded, written);
    for (int y = 0; y < 7; ++y) {
        bool samples_last = rows[y].first == 2 || (rows[y].weight && rows[y].second == 2);
        EXPECT_EQ(bool(written[y]), samples_last) << y;
        EXPECT_EQ(output[y * 4] != 0, samples_last) << y;
        if (samples_last) {
            EXPECT_EQ(output[y * 4], white) << y;
        }
    }
}

}  // namespace
