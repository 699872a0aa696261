// The compositor: shifted frame drawing, the overlay decision, clipping, depth order, the
// erase from the background page and the animation steps.
#include <cstring>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "frame_builder.h"
#include "world/animation.h"
#include "world/world.h"

namespace {

constexpr uint8_t here = 3;    // the current screen of these tests
constexpr uint8_t away = 200;  // a screen no object of the tests is on

class Compositor : public Display_test {
protected:
    void SetUp() override {
        Display_test::SetUp();
        for (Object& o : world.objects) o = Object{};
        for (Object& o : world.objects) o.screen = away;
        hero().screen = here;  // the hero names the current screen; mode 0, not drawn
        Fill_page(background_page, 1);
        Fill_page(0, 1);
        Fill_page(1, 1);
    }

    Object& Place(int index, Frame* frame, int16_t x, int16_t y, int16_t mode = ANIM_STILL) {
        Object& o = world.objects[index];
        o.screen = here;
        o.frame = frame;
        o.anim_mode = mode;
        o.x = o.drawn_x = x;
        o.y = o.drawn_y = y;
        o.layer = LAYER_SORTED;
        return o;
    }

    // Redraw without its waits, with the world's animation around it as in a pass.
    static void Pass() {
        Count_down_frame_delays();
        Draw_visible();
        Show_hidden_page();
        Erase_visible();
        Step_animations();
    }

    // The colours of row y, x0 .. x0 + n - 1, of a page, as hex digits.
    static std::string Row(int page, int y, int x0, int n) {
        std::string s;
        for (int x = x0; x < x0 + n; ++x) s += "0123456789abcdef"[Pixel_at(page, x, y)];
        return s;
    }

    Frame_builder frames;
};

TEST_F(Compositor, FrameAtXThirteenIsShiftedInsideItsByteBox) {
    // 24 columns (bytes_per_row 3) of colour 14, drawn at x = 13: bytes 1..3 of each row.
    Frame* f = frames.Solid(24, 2, 'e');
    Draw_frame(13, 50, f);
    const int page = compositor.hidden_page;
    EXPECT_EQ(Row(page, 50, 0, 40), "1111111111111eeeeeeeeeeeeeeeeeee11111111");
    EXPECT_EQ(Row(page, 51, 0, 40), Row(page, 50, 0, 40));
    EXPECT_EQ(Row(page, 52, 0, 40), std::string(40, '1'));
    // Restore_background covers the same bytes 1..3 and nothing else.
    Fill_page(background_page, 7);
    Restore_background(13, 50, f);
    EXPECT_EQ(Row(page, 50, 0, 40),
              std::string(8, '1') + std::string(24, '7') + std::string(8, '1'));
}

TEST_F(Compositor, TransparentPixelsKeepTheBackground) {
    Frame* f = frames.Make({
        "..5..a.",
        "3.....9",
    });
    Draw_frame(16, 10, f);
    const int page = compositor.hidden_page;
    EXPECT_EQ(Row(page, 10, 16, 8), "11511a11");
    EXPECT_EQ(Row(page, 11, 16, 8), "31111191");
}

struct Overlay_case {
    const char* name;
    std::vector<int> overlay;  // offsets of overlay bytes set to 0xFF
    std::vector<int> base;     // offsets of overlay-base bytes set to 0xFF
    bool behind;
};

TEST_F(Compositor, OverlayDecisionIsMadeOnceFromTheFirstOverlappedByte) {
    // A 16 x 4 frame at (80, 100): bytes 10 and 11 of rows 100..103.
    const int row0 = 100 * 40;
    const Overlay_case cases[] = {
        {"no scenery under the figure", {}, {}, false},
        {"base below in the same column", {row0 + 1 * 40 + 11}, {row0 + 3 * 40 + 11}, false},
        {"base at the overlapped byte itself", {row0 + 11}, {row0 + 11}, false},
        {"base only below the frame's rows", {row0 + 1 * 40 + 11}, {row0 + 4 * 40 + 11}, true},
        {"base in another column", {row0 + 1 * 40 + 11}, {row0 + 3 * 40 + 10}, true},
        // The first overlapped byte (row-major) decides, although another has a base below.
        {"first byte decides", {row0 + 40 + 11, row0 + 2 * 40 + 10}, {row0 + 3 * 40 + 10}, true},
    };
    for (const Overlay_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(maps.overlay_bitmap, 0, sizeof maps.overlay_bitmap);
        std::memset(maps.overlay_base_bitmap, 0, sizeof maps.overlay_base_bitmap);
        for (int o : c.overlay) maps.overlay_bitmap[o] = 0xFF;
        for (int o : c.base) maps.overlay_base_bitmap[o] = 0xFF;
        Fill_page(compositor.hidden_page, 1);
        Draw_frame(80, 100, frames.Solid(16, 4, 'c'));
        for (int r = 0; r < 4; ++r) {
            for (int k = 10; k <= 11; ++k) {
                bool scenery = maps.overlay_bitmap[row0 + r * 40 + k] != 0;
                char want = c.behind && scenery ? '1' : 'c';
                EXPECT_EQ(Row(compositor.hidden_page, 100 + r, k * 8, 8), std::string(8, want))
                    << "row " << r << " byte " << k;
            }
        }
    }
}

TEST_F(Compositor, FramesOutsideTheScreenAreClippedAndStayInsideThePage) {
    Pattern_page(0, 1);
    const platform::Page page0 = platform::video.pages[0];
    compositor.hidden_page = 1;
    Fill_page(1, 0);
    Frame* f = frames.Solid(16, 10, 'f');

    Draw_frame(8, 195, f);  // rows 200..204 are not drawn
    EXPECT_EQ(Row(1, 199, 8, 16), std::string(16, 'f'));
    Draw_frame(312, 197, f);  // the last byte of the page, then off its end
    EXPECT_EQ(Row(1, 199, 312, 8), std::string(8, 'f'));
    for (int p = 0; p < platform::plane_count; ++p) {
        EXPECT_EQ(platform::video.pages[1].planes[p][0], 0) << p;  // not the next plane
    }
    Draw_frame(40, -8, f);  // rows above the screen are not drawn
    EXPECT_EQ(Row(1, 0, 40, 16), std::string(16, 'f'));
    EXPECT_EQ(Row(1, 2, 40, 16), std::string(16, '0'));
    Draw_frame(100, 32767, f);
    Draw_frame(-32768, -32768, f);
    Restore_background(-32768, 32767, f);
    EXPECT_EQ(std::memcmp(&page0, &platform::video.pages[0], sizeof page0), 0);
}

TEST_F(Compositor, BoxStickingOutOnTheRightContinuesOnTheNextRow) {
    compositor.hidden_page = 1;
    Fill_page(1, 0);
    Draw_frame(312, 20, frames.Solid(16, 1, '9'));
    EXPECT_EQ(Row(1, 20, 312, 8), std::string(8, '9'));
    EXPECT_EQ(Row(1, 21, 0, 8), std::string(8, '9'));
    EXPECT_EQ(Row(1, 21, 8, 8), std::string(8, '0'));
}

struct Depth_case {
    const char* name;
    int16_t layer_a, y_a;
    int16_t layer_b, y_b;
    bool a_first;
};

TEST_F(Compositor, DepthOrderGoesBackSortedFront) {
    const Depth_case cases[] = {
        {"lower feet drawn later", LAYER_SORTED, 60, LAYER_SORTED, 50, false},
        {"higher feet drawn first", LAYER_SORTED, 40, LAYER_SORTED, 50, true},
        {"back before sorted whatever the feet", LAYER_BACK, 90, LAYER_SORTED, 10, true},
        {"front after sorted whatever the feet", LAYER_FRONT, 10, LAYER_SORTED, 90, false},
        {"unknown layer sorts", 7, 10, LAYER_SORTED, 90, true},
        {"front after back", LAYER_FRONT, 10, LAYER_BACK, 90, false},
    };
    Frame* fa = frames.Solid(8, 4, 'a');
    Frame* fb = frames.Solid(8, 6, 'b');  // y2 5: baseline y + 5
    for (const Depth_case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& a = Place(5, fa, 100, c.y_a);
        Object& b = Place(9, fb, 100, c.y_b);
        a.layer = c.layer_a;
        b.layer = c.layer_b;
        EXPECT_EQ(Compare_depth(5, 9), c.a_first);
        Draw_visible();
        ASSERT_EQ(compositor.visible_count, 2);
        EXPECT_EQ(compositor.visible[0], c.a_first ? 5 : 9);
    }
    // Equal baselines keep index order.
    Place(5, fa, 100, 52);
    Place(9, fb, 100, 50);
    Draw_visible();
    EXPECT_EQ(compositor.visible[0], 5);
}

TEST_F(Compositor, OnlyObjectsOfTheCurrentScreenWithAModeAreDrawnOrErased) {
    Frame* f = frames.Solid(8, 8, 'd');
    Place(2, f, 16, 16, ANIM_HIDDEN).drawn_x = 40;
    Object& elsewhere = Place(3, f, 32, 16);
    elsewhere.screen = away;
    elsewhere.drawn_x = 48;
    Fill_page(background_page, 4);
    Pass();
    Pass();
    for (int page : {0, 1}) EXPECT_EQ(Row(page, 16, 0, 64), std::string(64, '1')) << page;
    EXPECT_EQ(world.objects[2].drawn_x, 40);
    EXPECT_EQ(elsewhere.drawn_x, 48);
}

TEST_F(Compositor, PagesAlternateAndErasedBoxesComeFromTheBackground) {
    Frame* f = frames.Solid(8, 2, 'e');
    Object& o = Place(4, f, 64, 30);
    ASSERT_EQ(compositor.hidden_page, 1);
    Pass();  // drawn into page 1, which goes on view; page 0 erased at the old place
    EXPECT_EQ(platform::video.visual_page, 1);
    EXPECT_EQ(compositor.hidden_page, 0);
    EXPECT_EQ(Row(1, 30, 64, 8), "eeeeeeee");
    o.x = 80;
    Fill_page(background_page, 2);
    Pass();  // drawn at 80 into page 0; page 1's old picture erased from the background
    EXPECT_EQ(platform::video.visual_page, 0);
    EXPECT_EQ(Row(0, 30, 80, 8), "eeeeeeee");
    EXPECT_EQ(Row(1, 30, 64, 8), "22222222");
    EXPECT_EQ(Row(1, 30, 80, 8), "11111111");
    EXPECT_EQ(o.drawn_x, 80);
}

TEST_F(Compositor, HiddenObjectIsErasedOnceAndShowsOnNeitherPage) {
    Frame* f = frames.Solid(8, 2, 'e');
    Object& o = Place(4, f, 64, 30);
    Pass();
    Pass();  // on view on page 0; page 1, now hidden, was erased
    EXPECT_EQ(Row(0, 30, 64, 8), "eeeeeeee");
    EXPECT_EQ(Row(1, 30, 64, 8), "11111111");
    o.anim_mode = ANIM_HIDE;
    Fill_page(background_page, 2);
    Pass();  // not drawn into page 1; page 0, now hidden, erased from the background
    EXPECT_EQ(o.anim_mode, ANIM_HIDDEN);
    EXPECT_EQ(Row(0, 30, 64, 8), "22222222");
    EXPECT_EQ(Row(1, 30, 64, 8), "11111111");
    Fill_page(background_page, 3);
    Pass();  // no longer listed: nothing more is restored
    EXPECT_EQ(Row(0, 30, 64, 8), "22222222");
    EXPECT_EQ(Row(1, 30, 64, 8), "11111111");
}

TEST_F(Compositor, ObjectSwitchedStraightToHiddenStaysOnItsPage) {
    Frame* f = frames.Solid(8, 2, 'e');
    Object& o = Place(4, f, 64, 30);
    Pass();  // on page 1
    o.anim_mode = ANIM_HIDDEN;
    for (int i = 0; i < 4; ++i) {
        Pass();
        EXPECT_EQ(Row(1, 30, 64, 8), "eeeeeeee");
        EXPECT_EQ(Row(0, 30, 64, 8), "11111111");
    }
}

// Four frames of one sequence, told apart by colour 1..4 of their single pixel row.
struct Door {
    std::vector<Frame*> f;
};

Door Make_door(Frame_builder& frames) {
    Door d;
    for (char c : {'5', '6', '7', '8'}) d.f.push_back(frames.Solid(8, 1, c));
    Frame_builder::Circle(d.f);
    return d;
}

TEST_F(Compositor, DoorWithOneCycleAndDelayFourStepsEveryFourthPassAndStops) {
    Door door = Make_door(frames);
    Object& o = Place(7, door.f[0], 120, 60, ANIM_FORWARD);
    o.sequence_count = 1;
    o.sequences[0] = {4, door.f[0]};
    o.cycles = 1;
    o.frame_delay = 4;
    // The colour drawn at each pass, and the mode afterwards.
    const std::string drawn = "666677778888888";
    std::string seen;
    for (size_t pass = 0; pass < drawn.size(); ++pass) {
        Pass();
        seen += Row(platform::video.visual_page, 60, 120, 1);
        EXPECT_EQ(o.anim_mode, pass >= 8 ? ANIM_STILL : ANIM_FORWARD) << pass;
    }
    EXPECT_EQ(seen, drawn);
    EXPECT_EQ(o.frame, door.f[3]);
}

TEST_F(Compositor, AnimationStepsByModeCyclesAndDelay) {
    struct Case {
        const char* name;
        int16_t mode;
        uint8_t cycles, delay;
        int start;
        const char* drawn;  // colours of ten passes
        int16_t mode_after;
    } cases[] = {
        {"forward, endless, every pass", ANIM_FORWARD, 0, 0, 0, "6785678567", ANIM_FORWARD},
        {"forward, delay 1 is every pass", ANIM_FORWARD, 0, 1, 0, "6785678567", ANIM_FORWARD},
        {"forward, endless, delay 2", ANIM_FORWARD, 0, 2, 0, "6677885566", ANIM_FORWARD},
        {"forward, two cycles", ANIM_FORWARD, 2, 0, 0, "6785678888", ANIM_STILL},
        {"backward, one cycle", ANIM_BACKWARD, 1, 0, 3, "7655555555", ANIM_STILL},
        {"backward, endless", ANIM_BACKWARD, 0, 0, 3, "7658765876", ANIM_BACKWARD},
        {"still", ANIM_STILL, 3, 2, 2, "7777777777", ANIM_STILL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Door door = Make_door(frames);
        Object& o = Place(7, door.f[c.start], 120, 60, c.mode);
        o.sequence_count = 1;
        o.sequences[0] = {4, door.f[0]};
        o.cycles = c.cycles;
        o.frame_delay = c.delay;
        o.delay_count = 0;
        std::string seen;
        for (int pass = 0; pass < 10; ++pass) {
            Pass();
            seen += Row(platform::video.visual_page, 60, 120, 1);
        }
        EXPECT_EQ(seen, c.drawn);
        EXPECT_EQ(o.anim_mode, c.mode_after);
    }
}

// Drawing a picture does not advance the game: the redraw's halves leave every object as it
// was, animating, being hidden or with its delay run out; only the world's own steps change it.
TEST_F(Compositor, DrawingAndErasingOnlyReadTheWorld) {
    Door door = Make_door(frames);
    Object& turning = Place(7, door.f[1], 120, 60, ANIM_FORWARD);
    turning.sequence_count = 1;
    turning.sequences[0] = {4, door.f[0]};
    turning.cycles = 1;
    turning.delay_count = 0;
    Object& delayed = Place(8, door.f[2], 140, 60, ANIM_BACKWARD);
    delayed.frame_delay = delayed.delay_count = 3;
    Place(9, door.f[0], 160, 60, ANIM_HIDE).drawn_x = 150;
    const World_state before = world;
    Draw_visible();
    Show_hidden_page();
    Erase_visible();
    EXPECT_TRUE(world == before);
    Step_animations();
    EXPECT_FALSE(world == before);
}

TEST_F(Compositor, ObjectWithoutAPictureDrawsNothing) {
    Place(6, nullptr, 10, 10, ANIM_FORWARD);
    Pass();
    Pass();
    EXPECT_EQ(Row(0, 10, 0, 32), std::string(32, '1'));
}

}  // namespace
