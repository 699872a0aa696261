// A small world for the motion and hotspot tests: every object parked off the current screen,
// empty maps and queue, and frames with just the box that motion reads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "display/pictures.h"
#include "script/event_queue.h"
#include "world/motion.h"
#include "world/random.h"
#include "world/world.h"

// A frame box only: motion reads x1, x2 and y2.
inline Frame Box_frame(uint8_t x1, uint8_t x2, uint8_t y2) {
    Frame f;
    f.bytes_per_row = static_cast<uint16_t>(x2 / 8 + 1);
    f.height = static_cast<uint16_t>(y2 + 1);
    f.x1 = x1;
    f.x2 = x2;
    f.y1 = 0;
    f.y2 = y2;
    return f;
}

constexpr uint8_t test_screen = 0;
constexpr uint8_t elsewhere = 9;

class Motion_test : public ::testing::Test {
protected:
    void SetUp() override {
        world = World_state{};
        for (Object& o : world.objects) o.screen = elsewhere;
        hero().screen = test_screen;
        std::memset(&maps, 0, sizeof maps);
        Reset_motion();
        Init_queue();
        Seed_random(random_seed);
    }

    // Puts object `i` on the test screen at (x, y) with `frame`, drawn and solid by default.
    Object& Place(int i, Frame& frame, int16_t x, int16_t y, int16_t layer = LAYER_SORTED) {
        Object& o = world.objects[i];
        o.screen = test_screen;
        o.frame = &frame;
        o.sequence_count = 1;
        o.sequences[0] = Sequence{1, &frame};
        o.anim_mode = ANIM_STILL;
        o.layer = layer;
        o.path = PATH_SCRIPTED;
        o.x = o.drawn_x = x;
        o.y = o.drawn_y = y;
        return o;
    }

    // Gives `o` one one-frame sequence per frame, in the order of the walking sequences
    // (right, left, down, up).
    static void Give_sequences(Object& o, std::initializer_list<Frame*> frames) {
        o.sequence_count = 0;
        for (Frame* f : frames) o.sequences[o.sequence_count++] = Sequence{1, f};
    }

    // Places object `i` so that its baseline starts at column `x1` on `row`.
    Object& Stand(int i, Frame& frame, int x1, int row, int16_t layer = LAYER_SORTED) {
        return Place(i, frame, static_cast<int16_t>(x1 - frame.x1),
                     static_cast<int16_t>(row - frame.y2), layer);
    }

    // Moves an object, keeping everything else, so that its baseline starts at `x1` on `row`.
    static void Put(Object& o, int x1, int row) {
        o.x = o.drawn_x = static_cast<int16_t>(x1 - o.frame->x1);
        o.y = o.drawn_y = static_cast<int16_t>(row - o.frame->y2);
    }

    static void Wall(int x, int y) {
        if (x < 0 || x >= 320 || y < 0 || y >= 200) return;
        maps.boundary_bitmap[y * 40 + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }

    static void Wall_column(int x, int y1, int y2) {
        for (int y = y1; y <= y2; ++y) Wall(x, y);
    }

    static bool Occupancy_empty() {
        return std::all_of(std::begin(maps.occupancy_bitmap), std::end(maps.occupancy_bitmap),
                           [](uint8_t b) { return b == 0; });
    }

    // The actions of the pending events, in queue order.
    static std::vector<const Action*> Pending() {
        std::vector<const Action*> actions;
        for (const Event* e = First_event(); e; e = Next_event(e)) actions.push_back(e->action);
        return actions;
    }

    static std::vector<const Action*> Actions_of(Action_list list) {
        std::vector<const Action*> actions;
        for (; list && *list; ++list) actions.push_back(*list);
        return actions;
    }
};
