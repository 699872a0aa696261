// The graybox on the real engine: the two scenes whose outcome the walls decide (the mummy,
// pulled towards the hero, stays pinned in its alcove while he walks past it to the lake; the
// store room's dog, chasing him, runs past the crates to him at the trap), and the
// overlay maps hiding the hero behind the dining table and not in front of it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "clock/game_over.h"
#include "core/main_loop.h"
#include "display/compositor.h"
#include "display/pictures.h"
#include "integration/world/world_run.h"
#include "parser/keyboard.h"
#include "platform/ega_palette.h"
#include "platform/headless/headless.h"
#include "text/box.h"
#include "text/screen_change.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr int mummy_room = 10;
constexpr int lake_room = 11;
constexpr int store_room = 7;
constexpr int dining_room = 3;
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

// A hero who comes back from the lake into the alcove is taken by the mummy: the picture under
// its boxes shows him wrapped away, not standing before it unharmed.
TEST_F(Graybox_scene, TheMummyThatTakesTheHeroWrapsHimFromView) {
    Enter(mummy_room, 261, 77);  // the lake's arrival, in the alcove
    // The boxes are read and closed with Enter; the picture under them is what is looked at.
    static bool hero_on_view_under_a_box = false;
    hero_on_view_under_a_box = false;
    platform::headless::Set_idle_hook([] {
        if (!Box_held()) return;
        if (hero().anim_mode != ANIM_HIDDEN) hero_on_view_under_a_box = true;
        if (platform::headless::Keys_waiting() == 0) platform::headless::Feed_keys({KEY_ENTER});
    });
    for (int i = 0; i < pass_limit && !core.game_over; ++i) Main_pass();
    platform::headless::Set_idle_hook(nullptr);
    ASSERT_EQ(core.game_over, 1) << "the mummy never came";
    EXPECT_EQ(hero().anim_mode, ANIM_HIDDEN);
    EXPECT_FALSE(hero_on_view_under_a_box);
}

TEST_F(Graybox_scene, TheDogRunsPastTheCratesToTheHeroAtTheTrap) {
    Object& dog = world.objects[29];
    dog.near_actions = nullptr;   // watched, not bitten
    Enter(store_room, 255, 107);  // the kitchen's arrival
    Walk(-step_x, 0, 215, 0);     // to the trapdoor and its bolt
    Wait(60);
    const Point hero_foot = Foot_point(hero());
    const Point dog_foot = Foot_point(dog);
    EXPECT_LE(std::abs(dog_foot.x - hero_foot.x), dog.near_radius);
    EXPECT_LE(std::abs(dog_foot.y - hero_foot.y), dog.near_radius);
}

// Over the pixels where the hero's frame is opaque and the screen has foreground scenery:
// how many show the hero's own colour, and how many the clean background's (where the two are
// the same colour the pixel tells nothing and is not counted).
struct Overlap {
    int background = 0;
    int figure = 0;
};

Overlap Hero_over_scenery() {
    const Object& h = hero();
    const Frame& f = *h.frame;
    const platform::Page& shown = platform::video.pages[platform::video.visual_page];
    const platform::Page& clean = platform::video.pages[2];
    Overlap overlap;
    for (int r = 0; r < f.height; ++r) {
        for (int x = 0; x < f.bytes_per_row * 8; ++x) {
            int byte = x / 8, bit = 7 - x % 8;
            bool opaque = !((f.mask[r * f.bytes_per_row + byte] >> bit) & 1);
            int sx = h.x + x, sy = h.y + r;
            if (!opaque || (maps.overlay_bitmap[sy * 40 + sx / 8] >> (7 - sx % 8) & 1) == 0)
                continue;
            int own = 0;
            for (int p = 0; p < 4; ++p)
                own |= ((f.planes[(r * 4 + p) * f.bytes_per_row + byte] >> bit) & 1) << p;
            int behind = platform::Pixel_index(clean, sx, sy);
            int seen = platform::Pixel_index(shown, sx, sy);
            if (own == behind) continue;
            if (seen == own) ++overlap.figure;
            if (seen == behind) ++overlap.background;
        }
    }
    return overlap;
}

TEST_F(Graybox_scene, TheDiningTableHidesTheHeroBehindItButNotInFront) {
    struct Case {
        int16_t x, y;
        bool behind;
    };
    const Case cases[] = {{150, 130 - 41, true}, {150, 160 - 41, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behind ? "behind the table" : "in front of it");
        SetUp();
        Enter(dining_room, c.x, c.y);
        hero().anim_mode = ANIM_STILL;
        Wait(3);
        ASSERT_EQ(current_screen(), dining_room);
        Overlap overlap = Hero_over_scenery();
        EXPECT_GT(overlap.background + overlap.figure, 20) << "the hero overlaps the table";
        if (c.behind) {
            EXPECT_EQ(overlap.figure, 0);
        } else {
            EXPECT_EQ(overlap.background, 0);
        }
    }
}

}  // namespace
