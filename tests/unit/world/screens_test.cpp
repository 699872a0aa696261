// Hotspots and entering screens: which hotspots fire and how often, entry lists, and the
// objects that follow the hero to another screen.
#include "content/tables.h"
#include "motion_fixture.h"
#include "text/screen_change.h"
#include "world/screens.h"

namespace {

Action first_action{}, second_action{}, third_action{}, fourth_action{};
Action* const first_list[] = {&first_action, nullptr};
Action* const second_list[] = {&second_action, nullptr};
Action* const third_list[] = {&third_action, nullptr};
Action* const fourth_list[] = {&fourth_action, nullptr};

// Two overlapping rectangles on the test screen, one elsewhere, and one past the end marker.
const Hotspot overlapping[] = {
    {test_screen, 100, 100, 120, 110, first_list},  // 0
    {elsewhere, 100, 100, 120, 110, second_list},   // 1
    {test_screen, 110, 105, 140, 130, third_list},  // 2
    {-1, 0, 0, 0, 0, nullptr},                      // end
    {test_screen, 0, 0, 319, 199, fourth_list},     // never reached
};

class Hotspot_test : public Motion_test {
protected:
    Frame hero_frame = Box_frame(3, 12, 25);

    // Places the hero with its foot point at (x, y).
    void Hero_foot_at(int x, int y) { Stand(0, hero_frame, x, y); }
};

TEST_F(Hotspot_test, OverlappingHotspotsBothFireInTableOrder) {
    Hero_foot_at(115, 108);
    Test_hotspots(overlapping);
    EXPECT_EQ(Pending(), (std::vector<const Action*>{&first_action, &third_action}));
}

TEST_F(Hotspot_test, RectanglesAreInclusive) {
    struct Case {
        int x, y;
        std::vector<const Action*> queued;
    };
    for (const Case& c :
         {Case{100, 100, {&first_action}}, Case{120, 110, {&first_action, &third_action}},
          Case{140, 130, {&third_action}}, Case{99, 100, {}}, Case{141, 120, {}},
          Case{120, 131, {}}}) {
        Init_queue();
        Hero_foot_at(c.x, c.y);
        Test_hotspots(overlapping);
        EXPECT_EQ(Pending(), c.queued) << "foot point " << c.x << ", " << c.y;
    }
}

// The first hotspot of the game's table that belongs to `screen`.
const Hotspot& First_hotspot_of(int screen) {
    const Hotspot* h = hotspots;
    while (h->screen >= 0 && h->screen != screen) ++h;
    return *h;
}

TEST_F(Hotspot_test, HotspotQueuedOnceWhenStoppedOnBothAxes) {
    const Hotspot& spot = First_hotspot_of(test_screen);
    ASSERT_GE(spot.screen, 0);
    Object& h = hero();
    Hero_foot_at(spot.x1, spot.y1);
    h.vx = 3;
    h.vy = 3;
    // Walls right next to the baseline's end and just below it.
    const int x2 = h.x + hero_frame.x2;
    const int row = h.y + hero_frame.y2;
    Wall_column(x2 + 1, row - 5, row + 5);
    for (int x = spot.x1 - 5; x <= x2 + 5; ++x) Wall(x, row + 1);

    Move_objects();

    EXPECT_EQ(Pending(), Actions_of(spot.list));
    EXPECT_EQ(h.anim_mode, ANIM_STILL);
}

TEST_F(Hotspot_test, WalkingAcrossAHotspotUnhinderedEntersNothing) {
    const Hotspot& spot = First_hotspot_of(test_screen);
    ASSERT_GE(spot.screen, 0);
    Object& h = hero();
    Hero_foot_at(spot.x1, spot.y1);
    h.vx = 1;
    h.vy = 1;
    Move_objects();
    EXPECT_TRUE(Pending().empty());
}

TEST_F(Hotspot_test, CarriedObjectsFollowTheHeroToAnotherScreen) {
    Frame f = Box_frame(0, 3, 3);
    Object& carried = Place(5, f, 20, 30);
    carried.carried = 1;
    Object& left = Place(6, f, 40, 50);
    Object& away = world.objects[7];  // carried flags count wherever the object is
    away.carried = 1;

    Set_screen(3);

    EXPECT_EQ(current_screen(), 3);
    EXPECT_EQ(carried.screen, 3);
    EXPECT_EQ(carried.x, 20);
    EXPECT_EQ(carried.y, 30);
    EXPECT_EQ(left.screen, test_screen);
    EXPECT_EQ(away.screen, 3);
}

TEST_F(Hotspot_test, ScreenNumbersOutsideTheGameDoNothing) {
    for (int s : {-1, screen_count, 255}) {
        Set_screen(s);
        Enter_screen(s);
        Change_screen(s);
        Show_screen(s);
        EXPECT_EQ(current_screen(), test_screen);
        EXPECT_TRUE(Pending().empty());
    }
}

TEST_F(Hotspot_test, EnteringAScreenQueuesItsEntryListsInOrder) {
    for (int s = 0; s < screen_count; ++s) {
        Init_queue();
        std::vector<const Action*> expected;
        for (const Action_list* l = entry_lists[s]; *l; ++l) {
            const std::vector<const Action*> actions = Actions_of(*l);
            expected.insert(expected.end(), actions.begin(), actions.end());
        }
        // Queued at one clock reading: due order, equal delays in list order.
        std::stable_sort(expected.begin(), expected.end(), [](const Action* a, const Action* b) {
            return std::max<int>(a->delay, 0) < std::max<int>(b->delay, 0);
        });
        Enter_screen(s);
        EXPECT_EQ(Pending(), expected) << "screen " << s;
    }
}

}  // namespace
