// The built wall maps against the game's own motion code: from every place the hero arrives,
// he can walk to each exit of the screen and bump into something with his foot point in its
// hotspot rectangle; the front door and the guard keep him out until they move; the shore of
// the lake is cut from the far side; everything the scripts move has its path open.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "content/tables.h"
#include "display/pcx.h"
#include "display/pictures.h"
#include "output_file.h"
#include "world/motion.h"
#include "world/screens.h"

namespace {

constexpr int width = 320;
constexpr int height = 200;

const std::string data_dir = GLOMWICK_DATA_DIR;

// A frame's opaque box, as the game computes it.
struct Box {
    int x1 = 0, x2 = 0, y2 = 0;
};

std::vector<Pcx_picture> Frames_of(const std::string& noun) {
    std::vector<uint8_t> bytes = Read_file(data_dir + "/" + noun + ".PIX");
    std::vector<Pcx_picture> frames;
    size_t at = 0;
    while (at < bytes.size()) {
        Pcx_picture frame;
        size_t used = 0;
        std::string error;
        EXPECT_TRUE(Decode_pcx(bytes.data() + at, bytes.size() - at, frame, used, error))
            << noun << ": " << error;
        if (used == 0) break;
        frames.push_back(frame);
        at += used;
    }
    return frames;
}

Box Box_of(const Pcx_picture& frame) {
    Box box{frame.width, -1, -1};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!frame.at(x, y)) continue;
            box.x1 = std::min(box.x1, x);
            box.x2 = std::max(box.x2, x);
            box.y2 = std::max(box.y2, y);
        }
    }
    return box;
}

void Load_walls(const std::string& screen) {
    std::vector<uint8_t> walls = Read_file(data_dir + "/" + screen + ".B");
    ASSERT_EQ(walls.size(), static_cast<size_t>(map_bytes)) << screen;
    std::memcpy(maps.boundary_bitmap, walls.data(), map_bytes);
    std::memset(maps.occupancy_bitmap, 0, map_bytes);
}

// An object standing solid: its baseline marked, as the motion pass marks it.
struct Solid {
    std::string noun;
    int frame;
    int x, y;
};

void Mark(const Solid& solid) {
    Box box = Box_of(Frames_of(solid.noun)[solid.frame]);
    Mark_baseline(static_cast<int16_t>(solid.x + box.x1), static_cast<int16_t>(solid.x + box.x2),
                  static_cast<int16_t>(solid.y + box.y2));
}

struct Point {
    int x, y;
    bool operator<(const Point& o) const { return x != o.x ? x < o.x : y < o.y; }
};

// Where the hero (top-left corners) can get to from `start` with the eight steering velocities,
// and the foot points at which one of his steps was cut short (where hotspots are tested).
struct Walk {
    std::set<Point> reached;
    std::set<Point> bumped_feet;
};

Walk Explore(const Box& hero, Point start) {
    constexpr int step_x = 5;
    constexpr int step_y = 4;
    const std::array<Point, 8> steps{{{step_x, 0},
                                      {-step_x, 0},
                                      {0, step_y},
                                      {0, -step_y},
                                      {step_x, step_y},
                                      {step_x, -step_y},
                                      {-step_x, step_y},
                                      {-step_x, -step_y}}};
    Walk walk;
    std::queue<Point> todo;
    todo.push(start);
    walk.reached.insert(start);
    while (!todo.empty()) {
        Point p = todo.front();
        todo.pop();
        auto x1 = static_cast<int16_t>(p.x + hero.x1), x2 = static_cast<int16_t>(p.x + hero.x2);
        auto row = static_cast<int16_t>(p.y + hero.y2);
        for (Point v : steps) {
            int mx = Clip_x(x1, x2, static_cast<int16_t>(v.x), row);
            int my = Clip_y(x1, x2, static_cast<int16_t>(v.y), row);
            if (mx != v.x || my != v.y) walk.bumped_feet.insert({x1, row});
            Point next{p.x + mx, p.y + my};
            if (next.x < -width || next.x > width || next.y < -height || next.y > height) continue;
            if (walk.reached.insert(next).second) todo.push(next);
        }
    }
    return walk;
}

bool Bumps_in(const Walk& walk, const Hotspot& h) {
    for (const Point& f : walk.bumped_feet) {
        if (f.x >= h.x1 && f.x <= h.x2 && f.y >= h.y1 && f.y <= h.y2) return true;
    }
    return false;
}

bool Baseline_open(int x1, int x2, int row) {
    if (row < 0 || row >= height || x1 < 0 || x2 >= width) return false;
    for (int x = x1; x <= x2; ++x) {
        if ((maps.boundary_bitmap[row * 40 + x / 8] >> (7 - x % 8)) & 1) return false;
    }
    return true;
}

const char* const screen_files[] = {
    "House",    "Hall",    "Bed1",    "Diningrm", "Bathroom", "Kitchen", "Garden",  "Storerm",
    "Basement", "Batcave", "Mummyrm", "Lakeroom", "Deadend",  "Jail",    "The_end", "Lab"};

// Where the hero is put on a screen (the arrival of an exit or a script), and which hotspots of
// that screen he must be able to bump into from there; the others must be out of his reach.
struct Arrival {
    int screen;
    Point at;
    std::vector<int> reachable;
    const char* what;
};

const Arrival arrivals[] = {
    {0, {229, 144}, {0}, "the start"},
    {0, {33, 134}, {0}, "from the hall"},
    {1, {106, 130}, {1, 2, 3, 4}, "from the house"},
    {1, {130, 56}, {1, 2, 3, 4}, "from the bedroom"},
    {1, {263, 126}, {1, 2, 3, 4}, "from the dining room"},
    {1, {200, 56}, {1, 2, 3, 4}, "from the bathroom"},
    {1, {200, 110}, {1, 2, 3, 4}, "from the kitchen"},
    {1, {240, 55}, {1, 2, 3, 4}, "from the laboratory"},
    {2, {169, 90}, {5}, "from the hall"},
    {3, {40, 127}, {6, 7}, "from the hall"},
    {3, {50, 90}, {6, 7}, "from the kitchen"},
    {4, {135, 115}, {8}, "from the hall"},
    {5, {270, 120}, {9, 10, 11, 12}, "from the hall"},
    {5, {253, 96}, {9, 10, 11, 12}, "from the dining room"},
    {5, {215, 96}, {9, 10, 11, 12}, "from the garden"},
    {5, {20, 110}, {9, 10, 11, 12}, "from the store room"},
    {6, {290, 140}, {13}, "from the kitchen"},
    {7, {255, 107}, {14}, "from the kitchen"},
    {7, {235, 108}, {14}, "from the basement"},
    {8, {80, 42}, {15, 16}, "from the store room (and the trapdoor)"},
    {8, {130, 120}, {15, 16}, "from the bat cave"},
    {9, {276, 135}, {17, 18}, "from the basement"},
    {9, {96, 105}, {17, 18}, "from the mummy's room"},
    {10, {50, 132}, {19, 20}, "from the bat cave"},
    {10, {261, 77}, {19, 20}, "from the lake"},
    {11, {76, 130}, {21}, "from the mummy's room: the shore"},
    {11, {230, 118}, {21}, "the boat drifted back"},
    {11, {291, 42}, {22}, "from the dead end: the far side"},
    {11, {142, 25}, {22}, "after the crossing"},
    {12, {216, 134}, {23, 24}, "from the lake"},
    {13, {131, 110}, {}, "from the dead end"},
    {15, {27, 130}, {25, 26}, "from the hall"},
    {15, {124, 122}, {25, 26}, "placed in the machine"},
    {15, {116, 112}, {25, 26}, "placed in the machine (yellow button)"},
};

// The solid objects that stand in the hero's way on a screen at its start.
std::vector<Solid> Solids_of(int screen) {
    switch (screen) {
        case 0: return {{"door", 0, 26, 131}, {"pumpkin", 0, 20, 168}};
        case 1: return {{"door", 0, 125, 56}, {"door", 0, 208, 56}, {"candle", 0, 176, 131}};
        case 2: return {{"wdoorl", 0, 150, 56}, {"wdoorr", 0, 174, 56}, {"mask", 0, 155, 100}};
        case 12: return {{"guard", 0, 147, 39}};
        default: return {};
    }
}

Box Hero_box() { return Box_of(Frames_of("hero").front()); }

TEST(Walkability, EveryLookOfTheHeroHasTheSameFeet) {
    // The walls are drawn for one foot line; every look the hero may wear, in every frame,
    // keeps it, so that each exit works whatever he wears.
    Box hero = Hero_box();
    for (const char* look : {"hero", "monkey", "whero", "spachero", "fuzyhero"}) {
        for (const Pcx_picture& frame : Frames_of(look)) {
            Box box = Box_of(frame);
            EXPECT_EQ(box.x1, hero.x1) << look;
            EXPECT_EQ(box.x2, hero.x2) << look;
            EXPECT_EQ(box.y2, hero.y2) << look;
        }
    }
    EXPECT_LE(hero.x2 - hero.x1 + 1, 20) << "the lake's exit needs the hero's foot at x >= 300";
    EXPECT_GE(hero.y2, 41) << "placed at 116,112 the foot must fall inside 100,153-144,163";
    EXPECT_LE(hero.y2, 41) << "placed at 124,122 the foot must fall inside 100,153-144,163";
}

TEST(Walkability, EveryArrivalStandsOnOpenFloorAndReachesItsExits) {
    Box hero = Hero_box();
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(std::string(screen_files[a.screen]) + ", " + a.what);
        Load_walls(screen_files[a.screen]);
        for (const Solid& s : Solids_of(a.screen)) Mark(s);
        EXPECT_TRUE(Baseline_open(a.at.x + hero.x1, a.at.x + hero.x2, a.at.y + hero.y2));
        Walk walk = Explore(hero, a.at);
        for (int i = 0; i < hotspot_count; ++i) {
            if (hotspots[i].screen != a.screen) continue;
            bool expected =
                std::find(a.reachable.begin(), a.reachable.end(), i) != a.reachable.end();
            if (a.screen == 0 && i == 0) expected = false;    // the front door is shut at the start
            if (a.screen == 12 && i == 24) expected = false;  // the guard stands in the way
            EXPECT_EQ(Bumps_in(walk, hotspots[i]), expected) << "hotspot " << i;
        }
    }
}

TEST(Walkability, TheOpenFrontDoorAndTheDepartedGuardLetTheHeroThrough) {
    Box hero = Hero_box();
    struct Case {
        int screen;
        Point from;
        std::vector<Solid> solids;
        int hotspot;
    };
    const Case cases[] = {
        {0, {33, 134}, {{"door", 3, 26, 131}, {"pumpkin", 0, 20, 168}}, 0},
        {0, {229, 144}, {{"door", 3, 26, 131}, {"pumpkin", 0, 20, 168}}, 0},
        {12, {216, 134}, {{"guard", 0, 147 - 5 * 16, 39}}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(screen_files[c.screen]);
        Load_walls(screen_files[c.screen]);
        for (const Solid& s : c.solids) Mark(s);
        EXPECT_TRUE(Bumps_in(Explore(hero, c.from), hotspots[c.hotspot]));
    }
}

TEST(Walkability, TheClosedFrontDoorStopsTheHeroOutsideTheDoorway) {
    // With the door shut no position of the hero puts his foot point in the doorway at all.
    Box hero = Hero_box();
    Load_walls("House");
    Mark({"door", 0, 26, 131});
    Walk walk = Explore(hero, {33, 134});
    const Hotspot& door = hotspots[0];
    for (const Point& p : walk.reached) {
        int fx = p.x + hero.x1, fy = p.y + hero.y2;
        EXPECT_FALSE(fx >= door.x1 && fx <= door.x2 && fy >= door.y1 && fy <= door.y2)
            << fx << "," << fy;
    }
}

// A script's motion: an object's frame set moving from a start by velocities for some ticks.
struct Scripted_path {
    int screen;
    const char* noun;
    int frame;
    Point start;
    std::vector<std::array<int, 3>> legs;  // vx, vy, ticks
    const char* what;
};

const Scripted_path scripted_paths[] = {
    {0,
     "bat",
     0,
     {95, 55},
     {{2, -2, 20}, {-1, 1, 20}, {-1, -1, 10}, {-5, 0, 10}},
     "the house's bat"},
    {1, "prof", 0, {150, 55}, {{5, 0, 26}}, "the professor crossing the landing"},
    {3, "butler", 0, {70, 78}, {{3, 0, 32}}, "the butler walking in"},
    {11,
     "boat",
     1,
     {230, 118},
     {{0, -2, 10},
      {-5, 0, 10},
      {2, 0, 30},
      {1, -1, 10},
      {-2, -3, 10},
      {-3, 0, 30},
      {0, -3, 4},
      {-1, -1, 3}},
     "the boat crossing the lake"},
    {11, "boat", 1, {137, 43}, {{9, 7, 10}}, "the boat drifting back from the far landing"},
    {12, "guard", 1, {147, 39}, {{-5, 0, 16}}, "the guard walking off"},
    {15, "prof", 0, {100, 130}, {{5, 0, 12}}, "the professor walking in"},
    {15, "igor", 0, {180, 122}, {{5, 0, 16}}, "Igor walking in"},
    {15, "glasdoor", 0, {59, 100}, {{6, 0, 9}}, "the glass door sliding shut"},
    {9, "bat", 0, {65, 25}, {}, "bat 34"},
    {9, "bat", 0, {55, 65}, {}, "bat 35"},
    {9, "bat", 0, {55, 120}, {}, "bat 36"},
    {9, "bat", 0, {55, 130}, {}, "bat 37"},
    {1, "dog", 0, {280, 137}, {}, "the dog whistled into the hall"},
    {5, "dog", 0, {30, 120}, {}, "the dog whistled into the kitchen"},
    {7, "dog", 0, {105, 119}, {}, "the dog in the store room"},
    {7, "chop", 0, {51, 155}, {}, "the thrown chop"},
    {10, "mummy", 0, {262, 63}, {}, "the mummy behind its door"},
    {10, "gold", 0, {208, 152}, {}, "the gold"},
    {11, "rope", 0, {220, 132}, {}, "the rope"},
    {11, "oldman", 0, {160, 38}, {}, "the old man"},
};

TEST(Walkability, EverythingTheScriptsMoveHasItsPathOpen) {
    for (const Scripted_path& path : scripted_paths) {
        SCOPED_TRACE(std::string(screen_files[path.screen]) + ": " + path.what);
        Load_walls(screen_files[path.screen]);
        Box box = Box_of(Frames_of(path.noun)[path.frame]);
        Point p = path.start;
        EXPECT_TRUE(Baseline_open(p.x + box.x1, p.x + box.x2, p.y + box.y2)) << "at the start";
        int tick = 0;
        for (const auto& [vx, vy, ticks] : path.legs) {
            for (int t = 0; t < ticks; ++t, ++tick) {
                auto x1 = static_cast<int16_t>(p.x + box.x1),
                     x2 = static_cast<int16_t>(p.x + box.x2);
                auto row = static_cast<int16_t>(p.y + box.y2);
                int mx = Clip_x(x1, x2, static_cast<int16_t>(vx), row);
                int my = Clip_y(x1, x2, static_cast<int16_t>(vy), row);
                ASSERT_TRUE(mx == vx && my == vy)
                    << "stopped at tick " << tick << ", " << p.x << "," << p.y;
                p = {p.x + mx, p.y + my};
            }
        }
    }
}

}  // namespace
