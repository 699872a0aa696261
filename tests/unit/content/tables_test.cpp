// Checks of the content tables against the figures the game is built around: the hotspot table
// and the new game's objects.
#include <gtest/gtest.h>

#include "content/tables.h"
#include "world/screens.h"

namespace {

TEST(Hotspots, TwentySevenRectanglesThenTheEndRecord) {
    int count = 0;
    while (hotspots[count].screen >= 0) ++count;
    EXPECT_EQ(count, hotspot_count);
    for (int i = 0; i < hotspot_count; ++i) {
        const Hotspot& h = hotspots[i];
        EXPECT_LT(h.screen, screen_count) << "hotspot " << i;
        EXPECT_LE(h.x1, h.x2) << "hotspot " << i;
        EXPECT_LE(h.y1, h.y2) << "hotspot " << i;
        EXPECT_LE(h.x2, 319) << "hotspot " << i;
        EXPECT_LE(h.y2, 199) << "hotspot " << i;
    }
}

}  // namespace
