// Move_objects as a whole: steps cut at walls and solid baselines, diagonal steps, the chase and
// wander rules, hidden and frameless objects, near triggers and the empty occupancy map.
#include <set>

#include "motion_fixture.h"

namespace {

// Runs whole passes of Move_objects over a small world and checks where objects end up, what
// velocity and animation mode they keep, and which events were queued. Objects are placed by their
// baseline, the bottom edge of the frame's box, because walls and other objects are tested against
// that. Solid objects block each other through the occupancy map, which has to be empty again
// after each pass. The last tests call Touch directly to pin down the distance rule behind the
// queued events.
constexpr int hero_index = 0;
constexpr int mover = 1;
constexpr int other = 2;

// Any list will do for the triggers: the tests only look at what was queued.
Action near_action{};
// The null entry ends the list, and Actions_of stops there.
Action* const near_list[] = {&near_action, nullptr};

// Tests that loop over cases call SetUp again to get a fresh world, so it must stay repeatable.
class Move_test : public Motion_test {
protected:
    void SetUp() override {
        Motion_test::SetUp();
        // The hero stands far from everything in the top left corner.
        Stand(hero_index, hero_frame, 4, 30);
    }

    // The frames are members because objects keep pointers to them, and they must outlive every
    // pass of a test.
    Frame hero_frame = Box_frame(0, 9, 20);
    Frame frame = Box_frame(2, 12, 20);  // baseline of 11 pixels, 20 rows below the origin
    Frame frame_b = Box_frame(0, 10, 5);
};

// The axes are cut separately. Sideways only 3 of the 5 pixels are free, so vx becomes 0, while
// the step of 2 down is taken in full and vy stays. Since one axis still moves, the animation goes
// on.
TEST_F(Move_test, StepCutShortAtWallKeepsOtherAxisAndTouches) {
    Object& o = Stand(mover, frame, 10, 100);  // baseline 10..20
    o.anim_mode = ANIM_FORWARD;
    o.near_actions = near_list;
    // The largest radius, so the distant hero is always near enough and the event depends only on
    // the object being stopped.
    o.near_radius = 255;
    o.vx = 5;
    o.vy = 2;
    Wall_column(24, 90, 110);

    Move_objects();

    EXPECT_EQ(o.x + frame.x2, 23);  // the baseline ends next to the wall
    EXPECT_EQ(o.y + frame.y2, 102);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.vy, 2);
    EXPECT_EQ(o.anim_mode, ANIM_FORWARD);
    EXPECT_EQ(Pending(), Actions_of(near_list));
}

// With neither axis left to move, the object also stops animating. The two cuts in one pass must
// still queue the near actions once, not once per axis.
TEST_F(Move_test, BothAxesCutTurnsStillAndTouchesOnce) {
    Object& o = Stand(mover, frame, 10, 100);
    o.anim_mode = ANIM_FORWARD;
    o.near_actions = near_list;
    o.near_radius = 255;
    o.vx = 5;
    o.vy = 5;
    Wall_column(24, 90, 110);
    for (int x = 0; x < 40; ++x) Wall(x, 103);

    Move_objects();

    EXPECT_EQ(o.x + frame.x2, 23);
    EXPECT_EQ(o.y + frame.y2, 102);
    EXPECT_EQ(o.anim_mode, ANIM_STILL);
    EXPECT_EQ(Pending(), Actions_of(near_list));
}

TEST_F(Move_test, DiagonalStepPassesAnObstacleCorner) {
    Object& o = Stand(mover, frame, 10, 100);  // baseline 10..20
    o.vx = 1;
    o.vy = 1;
    Wall(21, 101);  // diagonally ahead: free on each axis tested alone

    Move_objects();

    // The baseline now covers 11 to 21 on row 101 and so lies on the wall pixel itself. Each axis
    // was tested from the starting place: row 100 is free at 21, and row 101 is free from 10 to
    // 20.
    EXPECT_EQ(o.x + frame.x1, 11);
    EXPECT_EQ(o.y + frame.y2, 101);
    EXPECT_EQ(o.vx, 1);
    EXPECT_EQ(o.vy, 1);
    EXPECT_TRUE(Pending().empty());
}

// The gap holds pixels 21 to 23, so the step of 5 becomes 3. This also needs the mover's own
// baseline to be no obstacle, as marks under its leading half would push it back.
TEST_F(Move_test, SolidObjectsStopShortOfEachOther) {
    Object& a = Stand(mover, frame, 10, 100);  // baseline 10..20
    Stand(other, frame, 24, 100);              // baseline 24..34
    a.vx = 5;

    Move_objects();

    EXPECT_EQ(a.x + frame.x2, 23);
    EXPECT_EQ(a.vx, 0);
}

// The baselines overlap only in columns 10 to 15, which is enough to block. From row 97 the step
// of 5 is cut to 2, ending on row 99.
TEST_F(Move_test, SolidObjectStopsShortVertically) {
    Object& a = Stand(mover, frame, 10, 97);
    Stand(other, frame, 5, 100);
    a.vy = 5;

    Move_objects();

    EXPECT_EQ(a.y + frame.y2, 99);
    EXPECT_EQ(a.vy, 0);
}

// An object blocks only if it is both in the sorted layer and not hidden. A blocked step ends with
// the left end at 10 + 3 = 13, a free one at 10 + 5 = 15.
TEST_F(Move_test, OnlyDrawnSortedObjectsBlockOthers) {
    struct Case {
        int16_t layer, anim_mode;
        bool blocks;
    };
    for (Case c : {Case{LAYER_SORTED, ANIM_STILL, true}, Case{LAYER_SORTED, ANIM_FORWARD, true},
                   Case{LAYER_SORTED, ANIM_HIDE, false}, Case{LAYER_SORTED, ANIM_HIDDEN, false},
                   Case{LAYER_BACK, ANIM_STILL, false}, Case{LAYER_FRONT, ANIM_STILL, false}}) {
        SetUp();
        Object& a = Stand(mover, frame, 10, 100);
        Object& b = Stand(other, frame, 24, 100, c.layer);
        // Stand sets ANIM_STILL, so the mode under test has to be set after it.
        b.anim_mode = c.anim_mode;
        a.vx = 5;
        Move_objects();
        EXPECT_EQ(a.x + frame.x1, c.blocks ? 13 : 15)
            << "layer " << c.layer << " anim_mode " << c.anim_mode;
    }
}

// The layer decides whether an object blocks others, not whether it is blocked: a mover in any of
// the three layers stops at solid baselines and at walls.
TEST_F(Move_test, EveryMoverIsStoppedByWallsAndSolidBaselines) {
    for (int16_t layer : {LAYER_BACK, LAYER_FRONT, LAYER_SORTED}) {
        SetUp();
        Object& a = Stand(mover, frame, 10, 100, layer);
        Stand(other, frame, 24, 100);
        a.vx = 5;
        Move_objects();
        EXPECT_EQ(a.x + frame.x2, 23) << "layer " << layer;

        Put(a, 10, 140);
        // The first stop set vx to 0, so the second half needs a new velocity. Row 140 keeps it
        // clear of the other object on row 100.
        a.vx = 5;
        Wall_column(23, 130, 150);
        Move_objects();
        EXPECT_EQ(a.x + frame.x2, 22) << "layer " << layer;
    }
}

TEST_F(Move_test, HiddenObjectMovesThenTurnsStillWhenStopped) {
    Object& o = Stand(mover, frame, 10, 100);
    o.anim_mode = ANIM_HIDDEN;
    o.vx = 3;
    Wall_column(30, 90, 110);

    // The right end starts at 20 and moves 3 a pass, so at 29 it stands right next to the wall at
    // 30 without any step having been cut. The mode changes only in the next pass, when nothing of
    // the step is left.
    for (int x2 : {23, 26, 29}) {
        Move_objects();
        EXPECT_EQ(o.x + frame.x2, x2);
        EXPECT_EQ(o.anim_mode, ANIM_HIDDEN);
    }
    Move_objects();  // the wall cuts this step
    EXPECT_EQ(o.x + frame.x2, 29);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.anim_mode, ANIM_STILL);
}

TEST_F(Move_test, ObjectsOffTheCurrentScreenDoNotMove) {
    Object& o = Stand(mover, frame, 10, 100);
    o.screen = elsewhere;
    o.vx = 3;
    Move_objects();
    EXPECT_EQ(o.x + frame.x1, 10);
    EXPECT_EQ(o.vx, 3);
}

// Without a frame there is no box and so no baseline to test. The object is passed over before
// steering as well: although it is set to chase, its velocity stays as given.
TEST_F(Move_test, ObjectWithoutFrameIsNeverMoved) {
    Object& o = world.objects[mover];
    o.screen = test_screen;
    o.sequence_count = 0;
    o.frame = nullptr;
    o.anim_mode = ANIM_HIDDEN;
    o.path = PATH_CHASE;
    o.speed_x = o.speed_y = 3;
    o.x = 100;
    o.y = 100;
    o.vx = 3;
    o.vy = -2;

    Move_objects();

    EXPECT_EQ(o.x, 100);
    EXPECT_EQ(o.y, 100);
    EXPECT_EQ(o.vx, 3);
    EXPECT_EQ(o.vy, -2);
    EXPECT_EQ(o.anim_mode, ANIM_HIDDEN);
}

TEST_F(Move_test, BaselinesOutsideTheScreenTouchNothingOutsideTheBitmaps) {
    Object& right = Stand(mover, frame, 312, 100);  // baseline 312..322, past the right edge
    right.vx = 4;
    Object& low = Stand(other, frame_b, 100, 230);  // baseline below the screen
    low.vy = 3;
    Object& far = Stand(3, frame_b, -20000, -20000);
    far.vx = -7;
    far.vy = 7;

    Move_objects();

    // The right end starts at 322, so the edge gives -3 although vx is 4.
    EXPECT_EQ(right.x + frame.x2, 319);  // pushed back onto the screen's last column
    // Below the last row there is no room for a step down, so the velocity is dropped and the
    // object stays where it is.
    EXPECT_EQ(low.vy, 0);
    EXPECT_EQ(low.y + frame_b.y2, 230);
    EXPECT_TRUE(Occupancy_empty());
    const uint8_t* const all = reinterpret_cast<const uint8_t*>(&maps);
    // No wall was drawn, so the boundary map must be all zeros too, and a nonzero byte anywhere
    // would be a stray write.
    EXPECT_TRUE(std::all_of(all, all + sizeof maps, [](uint8_t b) { return b == 0; }));
}

// A mark left behind would act as an invisible obstacle in later passes. The mix covers moving,
// hidden, chasing and wandering objects, a baseline two pixels wide and one hanging over the
// screen's corner, with walls to stop some of them.
TEST_F(Move_test, OccupancyEmptyAfterEveryPass) {
    Frame tiny = Box_frame(3, 4, 0);
    Object& a = Stand(mover, frame, 10, 100);
    a.vx = 4;
    a.vy = 1;
    Object& b = Stand(other, frame, 60, 104);
    b.vx = -3;
    Object& hidden = Stand(3, frame_b, 150, 60);
    hidden.anim_mode = ANIM_HIDDEN;
    hidden.vx = 2;
    Object& chaser = Stand(4, frame, 200, 150);
    chaser.path = PATH_CHASE;
    chaser.speed_x = chaser.speed_y = 2;
    Object& wanderer = Stand(5, tiny, 250, 180);
    wanderer.path = PATH_WANDER;
    wanderer.speed_x = wanderer.speed_y = 4;
    Object& edge = Stand(6, frame, 315, 199);
    edge.vx = 3;
    edge.vy = 3;
    Wall_column(120, 0, 199);
    Wall_column(40, 0, 199);

    for (int pass = 0; pass < 60; ++pass) {
        Move_objects();
        ASSERT_TRUE(Occupancy_empty()) << "after pass " << pass;
        // The redraw records where it drew; a script then puts one object somewhere else.
        for (Object& o : world.objects) {
            o.drawn_x = o.x;
            o.drawn_y = o.y;
        }
        // In passes 5, 15, 25 and so on, x changes while drawn_x keeps the old place, so the next
        // pass starts with the two apart. The hidden object is hidden and set moving again, since
        // a stop would have turned it still.
        if (pass % 10 == 5) {
            b.x = static_cast<int16_t>(b.x + 30);
            b.vx = static_cast<int8_t>(-b.vx);
            hidden.anim_mode = ANIM_HIDDEN;
            hidden.vx = 2;
        }
    }
}

TEST_F(Move_test, ChaserWithinOnePixelStopsAndTouchesEveryTick) {
    Object& h = hero();
    Stand(hero_index, hero_frame, 100, 150);
    // The chaser aims for the row just above the hero's baseline, hence the extra 1 in dy. Both
    // distances are within one pixel, so it does not step at all.
    Object& c = Stand(mover, frame, 101, 148);  // dx = -1, dy = 150 - 148 - 1 = 1
    c.path = PATH_CHASE;
    c.speed_x = c.speed_y = 3;
    c.anim_mode = ANIM_FORWARD;
    c.near_actions = near_list;
    c.near_radius = 5;

    for (int tick = 1; tick <= 3; ++tick) {
        Move_objects();
        EXPECT_EQ(c.vx, 0);
        EXPECT_EQ(c.vy, 0);
        EXPECT_EQ(c.anim_mode, ANIM_STILL);
        // Nothing takes events off the queue here, so one touch per pass makes the count equal to
        // the tick.
        EXPECT_EQ(Pending().size(), static_cast<size_t>(tick));
    }
    EXPECT_EQ(c.x + frame.x1, 101);
    EXPECT_EQ(h.x + hero_frame.x1, 100);
}

// The velocity on each axis is the full speed towards the hero, or 0 when level with it. Sideways
// movement decides the facing, and up or down is used only when vx is 0. All four frames have the
// same box, so changing frames does not shift the baseline.
TEST_F(Move_test, ChaserSteersWithinItsSpeedsAndFacesItsWay) {
    Frame right = Box_frame(2, 12, 20), left = Box_frame(2, 12, 20);
    Frame down = Box_frame(2, 12, 20), up = Box_frame(2, 12, 20);
    Stand(hero_index, hero_frame, 150, 150);
    Object& c = Stand(mover, right, 100, 120);
    c.path = PATH_CHASE;
    c.speed_x = 3;
    c.speed_y = 2;
    Give_sequences(c, {&right, &left, &down, &up});
    // Starts with a frame that none of the three steps should choose, so the first check proves
    // that the facing was set.
    c.frame = &up;

    Move_objects();  // hero to the right and below
    EXPECT_EQ(c.vx, 3);
    EXPECT_EQ(c.vy, 2);
    EXPECT_EQ(c.frame, &right);
    EXPECT_EQ(c.anim_mode, ANIM_FORWARD);
    EXPECT_EQ(motion.last_vx, 3);

    Put(c, 150, 120);  // straight above the hero: the chaser turns down
    Move_objects();
    EXPECT_EQ(c.vx, 0);
    EXPECT_EQ(c.vy, 2);
    EXPECT_EQ(c.frame, &down);

    Put(c, 190, 170);  // to the lower right: left and up
    Move_objects();
    EXPECT_EQ(c.vx, -3);
    EXPECT_EQ(c.vy, -2);
    EXPECT_EQ(c.frame, &left);
}

// The range is lopsided: a speed of 5 gives -5 to 4, never 5. A speed of 0 has to give 0 on its
// axis.
TEST_F(Move_test, WandererTakesVelocitiesFromMinusSpeedToSpeedLessOne) {
    Frame tiny = Box_frame(0, 1, 0);
    Object& w = Stand(mover, tiny, 160, 100);
    w.path = PATH_WANDER;
    w.speed_x = 5;
    w.speed_y = 0;
    std::set<int> seen;
    for (int tick = 0; tick < 4800; ++tick) {
        Move_objects();
        seen.insert(w.vx);
        EXPECT_EQ(w.vy, 0);
        // Goes back to the middle after each pass, so the screen's edges never cut a step and turn
        // a chosen velocity into 0.
        Put(w, 160, 100);
    }
    EXPECT_EQ(seen, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
}

// Sequences are numbered right 0, left 1, down 2, up 3, and this object has only the first three.
// Choosing by direction must check the count before reading the sequence.
TEST_F(Move_test, WandererWithoutAnUpSequenceKeepsItsFrame) {
    Frame right = Box_frame(0, 1, 0), left = Box_frame(0, 1, 0), down = Box_frame(0, 1, 0);
    Object& w = Stand(mover, right, 160, 100);
    w.path = PATH_WANDER;
    w.speed_x = 0;
    w.speed_y = 3;
    Give_sequences(w, {&right, &left, &down});
    bool went_up = false;
    for (int tick = 0; tick < 2400; ++tick) {
        motion.last_vx = 1;  // as if another steering object had just moved sideways
        // Reset each tick, so the frame seen after the pass comes from that pass alone.
        w.frame = &right;
        Move_objects();
        // Going up would pick sequence 3, which this object does not have.
        ASSERT_TRUE(w.frame == &right || (w.frame == &down && w.vy > 0)) << "tick " << tick;
        went_up = went_up || w.vy < 0;
        Put(w, 160, 100);
    }
    // Makes sure the upward case really came up, as otherwise the loop would prove nothing about
    // it.
    EXPECT_TRUE(went_up);
}

// dx and dy are how far the hero's baseline start lies from the object's, and queued is whether
// that counts as near.
struct Near_case {
    const char* name;
    int dx, dy, radius;
    bool queued;
};

void PrintTo(const Near_case& c, std::ostream* os) { *os << c.name; }

class Near_test : public Motion_test, public ::testing::WithParamInterface<Near_case> {};

TEST_P(Near_test, QueuesWhenTheHeroIsWithinRadiusOnBothAxes) {
    const Near_case& c = GetParam();
    // The boxes differ on purpose. In the SamePoint case the baselines start together, but the
    // frame origins are 2 columns and 10 rows apart, so measuring between origins would fail with
    // a radius of 0.
    Frame hero_frame = Box_frame(3, 9, 20), frame = Box_frame(5, 6, 10);
    Stand(0, hero_frame, 100 + c.dx, 100 + c.dy);
    Object& o = Stand(1, frame, 100, 100);
    o.near_actions = near_list;
    o.near_radius = static_cast<uint8_t>(c.radius);
    Touch(o);
    EXPECT_EQ(Pending().size(), c.queued ? 1u : 0u);
}

// The limit is inclusive and each axis is tested alone, so the area is a square: offsets of 5 and
// -5 are within radius 5, although the straight distance is about 7.
INSTANTIATE_TEST_SUITE_P(Cases, Near_test,
                         ::testing::Values(Near_case{"SamePoint", 0, 0, 0, true},
                                           Near_case{"OnTheRadius", 5, -5, 5, true},
                                           Near_case{"BeyondVertically", -5, 6, 5, false},
                                           Near_case{"BeyondHorizontally", 6, 0, 5, false},
                                           Near_case{"WideRadius", -200, 150, 255, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Motion_test, TouchWithoutNearActionsQueuesNothing) {
    Frame f = Box_frame(0, 3, 3);
    Stand(0, f, 100, 100);
    Object& o = Stand(1, f, 100, 100);
    // With both objects at the same place and the largest radius, only the missing action list can
    // keep the queue empty.
    o.near_radius = 255;
    Touch(o);
    EXPECT_TRUE(Pending().empty());
}

}  // namespace
