// The graybox walls on the real engine, in the two scenes whose outcome the walls decide: the
// mummy, pulled towards the hero, stays pinned in its alcove while he walks past it to the
// lake; the store room's dog, chasing him, is held by the crates while he works at the trap.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/main_loop.h"
#include "integration/world/world_run.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr int mummy_room = 10;
constexpr int lake_room = 11;
constexpr int store_room = 7;
constexpr int step_x = 5;
constexpr int step_y = 4;
constexpr int pass_limit = 400;

class Graybox_scene : public ::testing::Test {
protected:
    void SetUp() override { Start_world_run(); }

    // The hero placed as an exit's list places him, then the screen change.
    void Enter(int screen, int16_t x, int16_t y) {
        hero().x = x;
        hero().y = y;
        Change_screen(screen);
    }
    void Wait(int passes) {
        for (int i = 0; i < passes && !core.game_over; ++i) Main_pass();
    }
    // Walks (as the cursor keys would) until the hero's top-left x or y reaches `target`, he
    // is stopped, the screen changes or the game ends.
    void Walk(int8_t vx, int8_t vy, int target_x, int target_y) {
        int screen = current_screen();
        for (int i = 0; i < pass_limit && !core.game_over && current_screen() == screen; ++i) {
            bool there = (vx > 0 && hero().x >= target_x) || (vx < 0 && hero().x <= target_x) ||
                         (vy > 0 && hero().y >= target_y) || (vy < 0 && hero().y <= target_y);
            if (there) break;
            hero().vx = vx;
            hero().vy = vy;
            Main_pass();
        }
        hero().vx = 0;
        hero().vy = 0;
    }
};

TEST_F(Graybox_scene, TheMummyStaysInItsAlcoveWhileTheHeroWalksToTheLake) {
    for (int dawdle : {0, 60}) {
        SCOPED_TRACE("waiting " + std::to_string(dawdle) + " passes first");
        SetUp();
        Enter(mummy_room, 50, 132);  // the bat cave's arrival
        Wait(dawdle);
        Walk(step_x, 0, 265, 0);
        Walk(0, -step_y, 0, 0);  // up until the rock under the alcove stops him: the exit
        EXPECT_EQ(core.game_over, 0);
        EXPECT_EQ(current_screen(), lake_room);
    }
}

TEST_F(Graybox_scene, TheCratesHoldTheDogWhileTheHeroWorksAtTheTrap) {
    Enter(store_room, 255, 107);  // the kitchen's arrival
    Wait(40);
    Walk(-step_x, 0, 215, 0);  // to the trapdoor and its bolt
    Wait(200);
    EXPECT_EQ(core.game_over, 0);
    EXPECT_EQ(current_screen(), store_room);
    const Object& dog = world.objects[29];
    EXPECT_LT(dog.x, 150) << "the dog is held on the far side of the crates";
}

}  // namespace
