// Steering the hero: a new key turns him, the same key stops him and starts him again after a
// wall, and nothing steers him while a script does. On a plain object and its last direction,
// with no game around them.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "world/frame.h"
#include "world/object.h"
#include "world/steering.h"

namespace {

using enum platform::Scan_code;

struct Steering_test : public ::testing::Test {
    void SetUp() override {
        hero.path = PATH_KEYBOARD;
        hero.sequence_count = 4;
        for (int s = 0; s < 4; ++s) hero.sequences[s] = Sequence{1, &walk[s]};
    }
    void Steer(uint8_t scan) { Steer_hero(hero, last_direction, scan); }

    Frame walk[4];  // right, left, down, up
    Object hero{};
    uint8_t last_direction = 0;
};

TEST_F(Steering_test, TheSameKeyStopsAndStartsAgainAfterAnObstacle) {
    Steer(SCAN_RIGHT);
    Steer(SCAN_UP);
    EXPECT_EQ(hero.vx, 0) << "a new direction replaces the old one";
    EXPECT_EQ(hero.vy, -4);
    EXPECT_EQ(hero.frame, &walk[3]);
    Steer(SCAN_UP);
    EXPECT_EQ(hero.vx, 0);
    EXPECT_EQ(hero.vy, 0);
    EXPECT_EQ(hero.anim_mode, ANIM_STILL);
    EXPECT_EQ(last_direction, 0);

    Steer(SCAN_LEFT);
    hero.vx = 0;  // stopped by a wall
    Steer(SCAN_LEFT);
    EXPECT_EQ(hero.vx, -5) << "starts again";
    EXPECT_EQ(hero.anim_mode, ANIM_FORWARD);
    EXPECT_EQ(last_direction, SCAN_LEFT);
}

TEST_F(Steering_test, NoSteeringWhileAScriptMovesTheHero) {
    hero.path = PATH_SCRIPTED;
    hero.vx = 2;
    Steer(SCAN_DOWN);
    EXPECT_EQ(hero.vx, 2);
    EXPECT_EQ(hero.vy, 0);
    EXPECT_EQ(last_direction, 0);
}

}  // namespace
