// The world running headless on the built data: start-up, screen 0 on view exactly as its
// files and objects compose, and the hero walking through the open front door into the hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "composed_screen.h"
#include "content/tables.h"
#include "core/main_loop.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/video_mode.h"
#include "interpreter/interpreter.h"
#include "platform/headless/headless.h"
#include "platform/headless/tone.h"
#include "platform/platform.h"
#include "script/action.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "text/screen_change.h"
#include "world/motion.h"
#include "world/screens.h"
#include "world/world.h"
#include "world_run.h"

namespace {

class World_run_test : public ::testing::Test {
protected:
    void SetUp() override { Start_world_run(); }
};

TEST_F(World_run_test, ScreenZeroOnViewIsItsBackgroundWithItsObjects) {
    for (int pass = 0; pass < 40; ++pass) Main_pass();

    const Picture on_view = Page_picture(platform::video.pages[platform::video.visual_page]);
    const Picture expected = Composed_screen(0);
    platform::headless::Write_snapshot(GLOMWICK_BINARY_DIR "/world_screen0.png");
    EXPECT_EQ(Differences(on_view, expected), 0) << "see " GLOMWICK_BINARY_DIR "/world_screen0.png";
    // Something besides the background is on view: the hero at least.
    EXPECT_GT(Differences(on_view, Read_background_file("House.ART")), 0);
}

// The first action of `list` of the given kind.
const Action* Find_action(Action_list list, int kind) {
    for (; list && *list; ++list) {
        if ((*list)->kind == kind) return *list;
    }
    return nullptr;
}

// The exit of `from` whose list changes to screen `to`.
const Hotspot* Exit(int from, int to) {
    for (const Hotspot* h = hotspots; h->screen >= 0; ++h) {
        const Action* change = Find_action(h->list, ACT_SCREEN);
        if (h->screen == from && change && change->n[0] == to) return h;
    }
    return nullptr;
}

// A blocked pixel as the vertical step sees it: outside the screen, a wall, or a pixel of the
// baseline of a drawn sorted object other than the hero (a baseline within one byte counts
// from that byte's left edge).
bool Blocked(int x, int y) {
    if (x < 0 || x >= picture_width || y < 0 || y >= picture_height) return true;
    if (Bit(maps.boundary_bitmap, x, y)) return true;
    for (int i = 1; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (o.screen != current_screen() || o.anim_mode < ANIM_STILL || !o.frame) continue;
        if (o.layer != LAYER_SORTED) continue;
        int x1 = o.x + o.frame->x1;
        const int x2 = o.x + o.frame->x2;
        if (x1 / 8 == x2 / 8) x1 = x1 / 8 * 8;
        if (y == o.y + o.frame->y2 && x >= x1 && x <= x2) return true;
    }
    return false;
}

struct Walk_prediction {
    int passes;     // the pass whose step is cut short
    Point stopped;  // the hero's foot point when it is
};

// Follows the hero walking straight up at `speed` pixels a pass, his frame stepping on at every
// redraw, until a step would meet a blocked pixel under his baseline.
Walk_prediction Predict_walk_up(int speed) {
    const Object& h = hero();
    const Frame* f = h.frame;
    int y = h.y;
    for (int pass = 1; pass < picture_height; ++pass) {
        const int x1 = h.x + f->x1, x2 = h.x + f->x2, row = y + f->y2;
        const int first = x1 / 8 == x2 / 8 ? x1 / 8 * 8 : x1;
        for (int step = 1; step <= speed; ++step) {
            for (int x = first; x <= x2; ++x) {
                if (Blocked(x, row - step)) {
                    return {pass, {static_cast<int16_t>(x1), static_cast<int16_t>(row)}};
                }
            }
        }
        y -= speed;
        f = f->next;
    }
    return {0, {0, 0}};
}

TEST_F(World_run_test, HeroWalksThroughTheOpenFrontDoorIntoTheHall) {
    // Let the entry scripts close the front door first (at tick 8, four frames four redraws
    // apart).
    for (int pass = 0; pass < 40; ++pass) Main_pass();

    // The door as "unlock" and "open" leave it: state 2, still on its fourth (open) frame.
    Object& door = world.objects[1];
    door.state = 2;
    door.frame = door.sequences[0].first->next->next->next;
    door.anim_mode = ANIM_STILL;
    door.cycles = 0;

    // The hero where the hall's exit puts him on screen 0, walking up into the doorway.
    const Hotspot* into_house = Exit(1, 0);
    const Hotspot* into_hall = Exit(0, 1);
    ASSERT_NE(into_house, nullptr);
    ASSERT_NE(into_hall, nullptr);
    const Action* arrival = Find_action(into_house->list, ACT_PLACE);
    ASSERT_NE(arrival, nullptr);
    Object& h = hero();
    h.x = arrival->n[1];
    h.y = arrival->n[2];
    h.anim_mode = ANIM_FORWARD;
    h.delay_count = 0;
    constexpr int speed = 3;
    h.vx = 0;
    h.vy = -speed;

    const Walk_prediction walk = Predict_walk_up(speed);
    ASSERT_GT(walk.passes, 0) << "nothing stops the hero";
    ASSERT_TRUE(into_hall->x1 <= walk.stopped.x && walk.stopped.x <= into_hall->x2 &&
                into_hall->y1 <= walk.stopped.y && walk.stopped.y <= into_hall->y2)
        << "the hero stops at " << walk.stopped.x << ", " << walk.stopped.y
        << ", outside the door's hotspot";

    for (int pass = 1; pass < walk.passes; ++pass) {
        Main_pass();
        ASSERT_EQ(current_screen(), 0) << "after pass " << pass;
    }
    Main_pass();
    EXPECT_EQ(current_screen(), 1);
    const Action* hall_arrival = Find_action(into_hall->list, ACT_PLACE);
    ASSERT_NE(hall_arrival, nullptr);
    EXPECT_EQ(h.x, hall_arrival->n[1]);
    EXPECT_EQ(h.y, hall_arrival->n[2]);
    const Action* bonus = Find_action(into_hall->list, ACT_BONUS);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(world.bonuses[bonus->n[0]].awarded, 1);

    // The next pass shows the hall with its objects.
    Main_pass();
    const Picture on_view = Page_picture(platform::video.pages[platform::video.visual_page]);
    EXPECT_EQ(Differences(on_view, Composed_screen(1)), 0);
}

TEST_F(World_run_test, ClosedFrontDoorKeepsTheHeroOut) {
    for (int pass = 0; pass < 40; ++pass) Main_pass();
    const Action* arrival = Find_action(Exit(1, 0)->list, ACT_PLACE);
    Object& h = hero();
    h.x = arrival->n[1];
    h.y = arrival->n[2];
    h.vy = -3;
    for (int pass = 0; pass < 60; ++pass) Main_pass();
    EXPECT_EQ(current_screen(), 0);
}

// The actions of the pending events, in queue order.
std::vector<const Action*> Pending() {
    std::vector<const Action*> actions;
    for (const Event* e = First_event(); e; e = Next_event(e)) actions.push_back(e->action);
    return actions;
}

// What entering `screen` queues at one clock reading: due order, equal delays in list order.
std::vector<const Action*> Entry_actions(int screen) {
    std::vector<const Action*> actions;
    for (const Action_list* l = entry_lists[screen]; *l; ++l) {
        for (Action_list a = *l; *a; ++a) actions.push_back(*a);
    }
    std::stable_sort(actions.begin(), actions.end(), [](const Action* a, const Action* b) {
        return std::max<int>(a->delay, 0) < std::max<int>(b->delay, 0);
    });
    return actions;
}

TEST_F(World_run_test, ScreenChangeSilencesDiscardsAndTakesCarriedObjects) {
    for (int pass = 0; pass < 10; ++pass) Main_pass();
    ASSERT_FALSE(Pending().empty());
    Object& carried = world.objects[5];
    carried.carried = 1;
    const int16_t x = carried.x, y = carried.y;
    Speaker_on();
    gfx::_setbkcolor(0x2A0000);

    Change_screen(1);

    EXPECT_EQ(current_screen(), 1);
    EXPECT_EQ(carried.screen, 1);
    EXPECT_EQ(carried.x, x);
    EXPECT_EQ(carried.y, y);
    EXPECT_EQ(world.objects[2].screen, 0);
    EXPECT_EQ(Pending(), Entry_actions(1));
    EXPECT_FALSE(platform::headless::Tone_sounding());
    EXPECT_EQ(gfx::_getbkcolor(), 0);
    EXPECT_EQ(platform::video.visual_page, save_page);  // frozen until the next redraw
}

TEST_F(World_run_test, ShowingAScreenAfterARestoreKeepsTheQueue) {
    for (int pass = 0; pass < 10; ++pass) Main_pass();
    const std::vector<const Action*> pending = Pending();
    ASSERT_FALSE(pending.empty());

    Show_screen(3);

    EXPECT_EQ(current_screen(), 3);
    EXPECT_EQ(Pending(), pending);
    Main_pass();
    const Picture on_view = Page_picture(platform::video.pages[platform::video.visual_page]);
    EXPECT_EQ(Differences(on_view, Composed_screen(3)), 0);
}

TEST_F(World_run_test, DoorwayTouchedTwiceChangesScreenOnce) {
    const Hotspot* into_hall = Exit(0, 1);
    ASSERT_NE(into_hall, nullptr);
    Object& h = hero();
    h.x = static_cast<int16_t>(into_hall->x1 - h.frame->x1);
    h.y = static_cast<int16_t>(into_hall->y1 - h.frame->y2);
    Init_queue();
    const uint8_t score = world.score;

    Touch(h);  // as when both of a step's axes are cut
    Touch(h);
    Run_due_events();

    EXPECT_EQ(current_screen(), 1);
    const Action* bonus = Find_action(into_hall->list, ACT_BONUS);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(world.score, static_cast<uint8_t>(score + world.bonuses[bonus->n[0]].points));
    EXPECT_EQ(Pending(), Entry_actions(1));
}

}  // namespace
