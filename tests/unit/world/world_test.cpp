// A new game's world values and the positions derived from an object's frame.
#include <gtest/gtest.h>

#include "content/tables.h"
#include "world/world.h"

namespace {

// Checks what Reset_world leaves in the shared world object and what the position helpers compute
// from it. The tests all change that one global, so each starts with its own Reset_world and none
// relies on another's values. Here the fields are dirtied between two resets, so the second has to
// restore them.
TEST(World, NewGameHasScoreZeroOutOf190) {
    Reset_world();
    world.score = 77;
    world.bonuses[3].awarded = 1;
    world.swapped_with = 44;
    world.objects[5].carried = 1;

    Reset_world();
    EXPECT_EQ(Compute_max_score(), 190);
    EXPECT_EQ(world.max_score, 190);
    EXPECT_EQ(world.score, 0);
    EXPECT_EQ(world.swapped_with, 0);
    EXPECT_EQ(world.objects[5].carried, 0);
    for (int i = 0; i < bonus_count; ++i) {
        EXPECT_EQ(world.bonuses[i].points, bonus_points[i]);
        EXPECT_EQ(world.bonuses[i].awarded, 0);
    }
    EXPECT_EQ(current_screen(), 0);
}

// The sum is kept in eight bits: 200 + 100 = 300, and 300 - 256 = 44. All other points are zeroed
// first so that only these two count.
TEST(World, MaxScoreWrapsAtEightBits) {
    Reset_world();
    for (Object& o : world.objects) o.points = 0;
    for (Bonus& b : world.bonuses) b.points = 0;
    world.objects[0].points = 200;
    world.bonuses[9].points = 100;
    EXPECT_EQ(Compute_max_score(), 44);
}

TEST(World, CurrentScreenIsTheHeroScreen) {
    Reset_world();
    hero().screen = 7;
    EXPECT_EQ(current_screen(), 7);
}

TEST(World, FootAndDropPointsFromTheFrame) {
    Reset_world();
    Frame f;
    f.x1 = 4;
    f.x2 = 11;
    f.y2 = 30;
    Object& h = hero();
    h.frame = &f;
    h.x = 100;
    h.y = 50;
    EXPECT_EQ(Foot_point(h).x, 104);
    EXPECT_EQ(Foot_point(h).y, 80);
    // One pixel left of the hero's x, and one row above his foot row of 50 + 30 = 80.
    EXPECT_EQ(Drop_point().x, 99);
    EXPECT_EQ(Drop_point().y, 79);

    // Without a picture an object stands at its own position.
    Object& o = world.objects[12];
    o.frame = nullptr;
    EXPECT_EQ(Foot_point(o).x, o.x);
    EXPECT_EQ(Foot_point(o).y, o.y);
}

}  // namespace
