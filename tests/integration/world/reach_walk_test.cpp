// Everything the story lets the hero take, look at closely or use, and every way out of every
// screen, found by walking: from each of the screen's arrival points a player who steers with
// the cursor keys straight at the thing (sliding along whatever stops one half of a slanting
// step, turning aside when he is stuck, lining up in front of a way out before walking into
// it, taking the stairs between two floors) comes within reach of it, or walks into the way
// out, within a few key presses, and enters no other way on the way. No path is searched: the
// walls alone must make this work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/script.h"
#include "content/tables.h"
#include "display/pictures.h"
#include "parser/keyboard.h"
#include "parser/object_verbs.h"
#include "platform/platform.h"
#include "script/action.h"
#include "script/event_queue.h"
#include "text/screen_change.h"
#include "world/motion.h"
#include "world/screens.h"
#include "world/world.h"
#include "world_run.h"

namespace {

// A player who needs more presses than this to get somewhere is hunting for it.
constexpr int press_limit = 10;
// Passes (ticks) allowed for one walk: a screen is crossed in well under a hundred.
constexpr int pass_limit = 300;

struct Arrival {
    int screen;
    int16_t x, y;  // the hero's picture origin, as the arrival's script places him
    int side;      // which part of the screen it lies in, where water parts a screen
};

// The far shore of the lake, where the boat lands the hero and the dead end lets him back.
constexpr int far_shore = 1;

// Arrivals the scripts make besides the ways between screens (whose hotspot lists place the
// hero and are read from the hotspot table).
constexpr Arrival scripted_arrivals[] = {
    {SCR_HOUSE, 229, 144, 0},        // the start of the game
    {SCR_BEDROOM, 169, 90, 0},       // through the bedroom door on the landing
    {SCR_BATHROOM, 135, 115, 0},     // through the bathroom door
    {SCR_BASEMENT, 80, 42, 0},       // down the trapdoor
    {SCR_LAKE, 142, 25, far_shore},  // the boat's crossing
    {SCR_LAKE, 230, 118, 0},         // the boat drifting back
};

// The first action of `list` of the given kind.
const Action* Find_action(Action_list list, int kind) {
    for (; list && *list; ++list) {
        if ((*list)->kind == kind) return *list;
    }
    return nullptr;
}

std::vector<Arrival> Arrivals(int screen) {
    std::vector<Arrival> found;
    for (const Hotspot* h = hotspots; h->screen >= 0; ++h) {
        const Action* place = Find_action(h->list, ACT_PLACE);
        const Action* change = Find_action(h->list, ACT_SCREEN);
        if (!place || !change || change->n[0] != screen || place->n[0] != OBJ_HERO) continue;
        const int side = screen == SCR_LAKE && h->screen == SCR_DEAD_END ? far_shore : 0;
        found.push_back({screen, place->n[1], place->n[2], side});
    }
    for (const Arrival& a : scripted_arrivals) {
        if (a.screen == screen) found.push_back(a);
    }
    return found;
}

enum Goal : unsigned char { REACH, EXIT };

// What the world looks like when the player wants the target (beyond the screen as it is
// first met, with every figure standing still).
enum Setup : unsigned char {
    AS_MET,
    FRONT_DOOR_OPEN,  // unlocked and opened
    WARDROBE_OPEN,    // both its doors swung open
    CARPET_LIFTED,    // the trapdoor on view
    GUARD_GONE,       // bribed, he has walked off
};

struct Target {
    const char* what;
    int screen;
    Goal goal;
    int index;        // the object (REACH) or the hotspot (EXIT)
    uint8_t towards;  // EXIT: the cursor key that walks into the way out
    Setup setup;
    int side;
};

constexpr Target targets[] = {
    {"front door", SCR_HOUSE, REACH, OBJ_FRONT_DOOR, 0, AS_MET, 0},
    {"pumpkin", SCR_HOUSE, REACH, OBJ_PUMPKIN, 0, AS_MET, 0},
    {"house to hall", SCR_HOUSE, EXIT, 0, SCAN_UP, FRONT_DOOR_OPEN, 0},
    {"bedroom door", SCR_HALL, REACH, OBJ_BEDROOM_DOOR, 0, AS_MET, 0},
    {"bathroom door", SCR_HALL, REACH, OBJ_BATHROOM_DOOR, 0, AS_MET, 0},
    {"candle", SCR_HALL, REACH, OBJ_CANDLE, 0, AS_MET, 0},
    {"cupboard", SCR_HALL, REACH, OBJ_CUPBOARD, 0, AS_MET, 0},
    {"hall to house", SCR_HALL, EXIT, 1, SCAN_DOWN, AS_MET, 0},
    {"hall to dining room", SCR_HALL, EXIT, 2, SCAN_RIGHT, AS_MET, 0},
    {"hall to kitchen", SCR_HALL, EXIT, 3, SCAN_UP, AS_MET, 0},
    {"hall to laboratory", SCR_HALL, EXIT, 4, SCAN_RIGHT, AS_MET, 0},
    {"wardrobe", SCR_BEDROOM, REACH, OBJ_WARDROBE, 0, AS_MET, 0},
    {"mask", SCR_BEDROOM, REACH, OBJ_MASK, 0, WARDROBE_OPEN, 0},
    {"bedroom to hall", SCR_BEDROOM, EXIT, 5, SCAN_DOWN, AS_MET, 0},
    {"dining room to hall", SCR_DINING_ROOM, EXIT, 6, SCAN_LEFT, AS_MET, 0},
    {"dining room to kitchen", SCR_DINING_ROOM, EXIT, 7, SCAN_UP, AS_MET, 0},
    {"bathroom to hall", SCR_BATHROOM, EXIT, 8, SCAN_DOWN, AS_MET, 0},
    {"kitchen to hall", SCR_KITCHEN, EXIT, 9, SCAN_DOWN, AS_MET, 0},
    {"kitchen to dining room", SCR_KITCHEN, EXIT, 10, SCAN_UP, AS_MET, 0},
    {"kitchen to garden", SCR_KITCHEN, EXIT, 11, SCAN_UP, AS_MET, 0},
    {"kitchen to store room", SCR_KITCHEN, EXIT, 12, SCAN_LEFT, AS_MET, 0},
    {"garden door", SCR_GARDEN, REACH, OBJ_GARDEN_DOOR, 0, AS_MET, 0},
    {"shed", SCR_GARDEN, REACH, OBJ_SHED, 0, AS_MET, 0},
    {"oilcan", SCR_GARDEN, REACH, OBJ_OIL, 0, AS_MET, 0},
    {"garden to kitchen", SCR_GARDEN, EXIT, 13, SCAN_DOWN, AS_MET, 0},
    {"carpet", SCR_STORE_ROOM, REACH, OBJ_CARPET, 0, AS_MET, 0},
    {"bolt", SCR_STORE_ROOM, REACH, OBJ_BOLT, 0, CARPET_LIFTED, 0},
    {"trapdoor", SCR_STORE_ROOM, REACH, OBJ_TRAPDOOR, 0, CARPET_LIFTED, 0},
    {"store room to kitchen", SCR_STORE_ROOM, EXIT, 14, SCAN_RIGHT, AS_MET, 0},
    {"basement to bat cave", SCR_BASEMENT, EXIT, 15, SCAN_UP, AS_MET, 0},
    {"basement to store room", SCR_BASEMENT, EXIT, 16, SCAN_UP, AS_MET, 0},
    {"bat cave to mummy's room", SCR_BAT_CAVE, EXIT, 17, SCAN_UP, AS_MET, 0},
    {"bat cave to basement", SCR_BAT_CAVE, EXIT, 18, SCAN_DOWN, AS_MET, 0},
    {"gold", SCR_MUMMY_ROOM, REACH, OBJ_GOLD, 0, AS_MET, 0},
    {"mummy's room to bat cave", SCR_MUMMY_ROOM, EXIT, 19, SCAN_DOWN, AS_MET, 0},
    {"mummy's room to lake", SCR_MUMMY_ROOM, EXIT, 20, SCAN_UP, AS_MET, 0},
    {"boat", SCR_LAKE, REACH, OBJ_BOAT, 0, AS_MET, 0},
    {"rope", SCR_LAKE, REACH, OBJ_ROPE, 0, AS_MET, 0},
    {"lake to mummy's room", SCR_LAKE, EXIT, 21, SCAN_DOWN, AS_MET, 0},
    {"lake to dead end", SCR_LAKE, EXIT, 22, SCAN_RIGHT, AS_MET, far_shore},
    {"dead end to lake", SCR_DEAD_END, EXIT, 23, SCAN_DOWN, AS_MET, 0},
    {"dead end to jail", SCR_DEAD_END, EXIT, 24, SCAN_UP, GUARD_GONE, 0},
    {"bung", SCR_LAB, REACH, OBJ_BUNG, 0, AS_MET, 0},
    {"laboratory to hall", SCR_LAB, EXIT, 25, SCAN_LEFT, AS_MET, 0},
    {"the machine's box", SCR_LAB, EXIT, 26, SCAN_UP, AS_MET, 0},
};

// Stairs join two floors of a screen: a player on the other floor than the thing he wants
// walks to the stairs' end on his floor, then to their other end, then on. Points are the
// hero's picture x and his baseline; `split` is the lowest baseline of the upper floor.
struct Stairs {
    int screen;
    int split;
    int top_x, top_y;
    int bottom_x, bottom_y;
};

constexpr Stairs stairs[] = {
    {SCR_HALL, 104, 115, 100, 80, 150},
    // The mummy's alcove and its steps down at the right end, as wide as the hero: walked to
    // against the right wall.
    {SCR_MUMMY_ROOM, 118, 303, 110, 303, 130},
};

Object& Obj(int i) { return world.objects[i]; }

Frame* Last_frame(const Sequence& s) {
    Frame* f = s.first;
    for (int i = 1; i < s.frame_count; ++i) f = f->next;
    return f;
}

void Show_at_rest(Object& o, Frame* frame) {
    o.frame = frame;
    o.anim_mode = ANIM_STILL;
    o.cycles = 0;
}

// The screen on view as `setup` has it, nothing queued and nothing moving but the hero, who
// stands at `a` with his keys.
void Set_up(int screen, Setup setup, const Arrival& a) {
    Init_queue();
    Show_screen(screen);
    Init_queue();
    for (int i = 1; i < object_count; ++i) {
        Object& o = Obj(i);
        o.vx = 0;
        o.vy = 0;
        if (o.path != PATH_KEYBOARD) o.path = PATH_SCRIPTED;
    }
    // The professor only passes through the hall, and the butler walks up to the hero
    // himself; neither stands in the way.
    Obj(OBJ_PROFESSOR).anim_mode = ANIM_HIDDEN;
    Obj(OBJ_BUTLER).anim_mode = ANIM_HIDDEN;
    switch (setup) {
        case AS_MET: break;
        case FRONT_DOOR_OPEN:
            Obj(OBJ_FRONT_DOOR).state = 2;
            Show_at_rest(Obj(OBJ_FRONT_DOOR), Last_frame(Obj(OBJ_FRONT_DOOR).sequences[0]));
            break;
        case WARDROBE_OPEN:
            for (int door : {OBJ_WARDROBE_LEFT, OBJ_WARDROBE_RIGHT}) {
                Show_at_rest(Obj(door), Last_frame(Obj(door).sequences[0]));
            }
            break;
        case CARPET_LIFTED:
            Obj(OBJ_CARPET).anim_mode = ANIM_HIDDEN;
            Show_at_rest(Obj(OBJ_TRAPDOOR), Obj(OBJ_TRAPDOOR).sequences[0].first);
            break;
        case GUARD_GONE: Obj(OBJ_GUARD).anim_mode = ANIM_HIDDEN; break;
    }
    Object& h = hero();
    h.path = PATH_KEYBOARD;
    h.x = a.x;
    h.y = a.y;
    h.vx = 0;
    h.vy = 0;
    Show_at_rest(h, h.sequences[0].first);
    motion.hero_direction = 0;
    // Drawn where they stand, so that the motion pass's unmarking finds their baselines.
    for (int i = 0; i < object_count; ++i) {
        Obj(i).drawn_x = Obj(i).x;
        Obj(i).drawn_y = Obj(i).y;
    }
}

int Baseline(const Object& o) { return o.y + (o.frame ? o.frame->y2 : 0); }

// The place the player heads for, in the hero's own terms (his picture's x, his baseline).
struct Aim {
    int x, y;
};

// Where the player heads: for a thing, the place right in front of it (towards the viewer,
// half its reach nearer); for a way out, a place in front of it, its middle, and then on past
// it in the direction that walks into it, until the screen changes. Last leg first.
std::vector<Aim> Aims_of(const Target& t) {
    if (t.goal == REACH) {
        const Object& o = Obj(t.index);
        const bool drawn = o.sequence_count != 0 && o.anim_mode != ANIM_HIDDEN;
        return {{o.x, (drawn ? Baseline(o) : o.y) + o.near_radius / 2}};
    }
    const Hotspot& h = hotspots[t.index];
    const Aim middle{(h.x1 + h.x2) / 2 - hero().frame->x1, (h.y1 + h.y2) / 2};
    Aim past = middle, front = middle;
    switch (t.towards) {
        case SCAN_UP:
            past.y = h.y1 - 40;
            front.y = h.y2 + 12;
            break;
        case SCAN_DOWN:
            past.y = h.y2 + 40;
            front.y = h.y1 - 12;
            break;
        case SCAN_LEFT:
            past.x = h.x1 - 40;
            front.x = h.x2 + 12;
            break;
        case SCAN_RIGHT:
            past.x = h.x2 + 40;
            front.x = h.x1 - 12;
            break;
        default: break;
    }
    return {past, middle, front};
}

uint8_t Key_for(int h, int v) {
    static constexpr uint8_t keys[3][3] = {
        {SCAN_HOME, SCAN_LEFT, SCAN_END},
        {SCAN_UP, 0, SCAN_DOWN},
        {SCAN_PGUP, SCAN_RIGHT, SCAN_PGDN},
    };
    return keys[h + 1][v + 1];
}

struct Heading {
    int h, v;
};

Heading Heading_of(uint8_t key) {
    for (int h = -1; h <= 1; ++h) {
        for (int v = -1; v <= 1; ++v) {
            if (Key_for(h, v) == key) return {h, v};
        }
    }
    return {0, 0};
}

// The key that points at `aim`: a component is wanted while more than half a step remains.
uint8_t Key_towards(const Aim& aim) {
    const Object& h = hero();
    const int dx = aim.x - h.x, dy = aim.y - Baseline(h);
    const int sx = dx > 2 ? 1 : dx < -2 ? -1 : 0;
    const int sy = dy > 2 ? 1 : dy < -2 ? -1 : 0;
    return Key_for(sx, sy);
}

// Where a player turns when the key he wants makes no headway: the halves of a slanting key,
// then the slanting keys at right angles to it; or the slanting keys beside a straight one,
// then the two keys at right angles.
std::vector<uint8_t> Turns_aside(uint8_t key) {
    const Heading k = Heading_of(key);
    if (k.h != 0 && k.v != 0) {
        return {Key_for(k.h, 0), Key_for(0, k.v), Key_for(k.h, -k.v), Key_for(-k.h, k.v)};
    }
    if (k.h != 0) {
        return {Key_for(k.h, -1), Key_for(k.h, 1), Key_for(0, -1), Key_for(0, 1)};
    }
    return {Key_for(-1, k.v), Key_for(1, k.v), Key_for(-1, 0), Key_for(1, 0)};
}

struct Walk {
    bool done = false;
    int presses = 0;
    int passes = 0;
    std::string trouble;
};

bool Reached(const Target& t) {
    char refusal[200] = "";
    return In_reach("look", Obj(t.index).names->canonical(), Obj(t.index), refusal);
}

std::string Where() {
    const Object& h = hero();
    return "foot " + std::to_string(h.x + h.frame->x1) + "," + std::to_string(Baseline(h));
}

Walk Walk_to(const Target& t, const Arrival& from) {
    Set_up(t.screen, t.setup, from);
    Walk walk;
    // The places to walk to, last first.
    std::vector<Aim> legs = Aims_of(t);
    const Aim goal = legs.back();
    for (const Stairs& st : stairs) {
        if (st.screen != t.screen) continue;
        const bool up_there = goal.y <= st.split, up_here = Baseline(hero()) <= st.split;
        if (up_there && !up_here)
            legs.insert(legs.end(), {{st.top_x, st.top_y}, {st.bottom_x, st.bottom_y}});
        if (!up_there && up_here)
            legs.insert(legs.end(), {{st.bottom_x, st.bottom_y}, {st.top_x, st.top_y}});
    }
    uint8_t detour = 0;       // a key turned aside to, while the wanted one is blocked
    uint8_t detour_from = 0;  // the wanted key it stands in for
    int detour_passes = 0;
    // The keys already pressed where the hero now stands still, without moving him.
    std::vector<uint8_t> tried;
    int tried_x = -1, tried_y = -1;
    auto press = [&](uint8_t key) {
        Steer_hero(hero(), motion.hero_direction, key);
        ++walk.presses;
    };
    for (walk.passes = 0; walk.passes < pass_limit; ++walk.passes) {
        if (t.goal == REACH && Reached(t)) {
            if (hero().vx != 0 || hero().vy != 0) press(motion.hero_direction);  // stop
            walk.done = true;
            return walk;
        }
        if (walk.presses > press_limit) {
            walk.trouble = "more than " + std::to_string(press_limit) + " presses, " + Where();
            return walk;
        }
        while (legs.size() > 1 && Key_towards(legs.back()) == 0) legs.pop_back();
        const uint8_t wanted = Key_towards(legs.back());
        if (wanted == 0) {
            walk.trouble = "at the place aimed at, still out of reach, " + Where();
            return walk;
        }
        const bool moving = hero().vx != 0 || hero().vy != 0;
        if (!moving) {
            // Standing: the wanted key, or when it has already failed here the ways aside in
            // turn.
            if (hero().x != tried_x || hero().y != tried_y) {
                tried.clear();
                tried_x = hero().x;
                tried_y = hero().y;
            }
            std::vector<uint8_t> keys = Turns_aside(wanted);
            keys.insert(keys.begin(), wanted);
            auto next = std::find_if(keys.begin(), keys.end(), [&](uint8_t k) {
                return std::find(tried.begin(), tried.end(), k) == tried.end();
            });
            if (next == keys.end()) {
                walk.trouble = "stuck, " + Where();
                return walk;
            }
            tried.push_back(*next);
            detour = *next == wanted ? 0 : *next;
            detour_from = wanted;
            detour_passes = 0;
            press(*next);
        } else if (detour != 0) {
            // A way aside is kept until the wanted key changes, or for a few steps.
            if (wanted != detour_from || ++detour_passes >= 40) {
                detour = 0;
                if (motion.hero_direction != wanted) press(wanted);
            }
        } else if (motion.hero_direction != wanted) {
            press(wanted);
        }
        // One motion step, as the main loop takes it; a way out that the step enters queues
        // its list, which is looked at instead of run.
        const int fx = hero().x + hero().frame->x1, fy = Baseline(hero());  // as Touch tests it
        Move_objects();
        for (int i = 0; i < object_count; ++i) {
            Obj(i).drawn_x = Obj(i).x;
            Obj(i).drawn_y = Obj(i).y;
        }
        if (First_event() != nullptr) {
            // Only a way out's index is a hotspot's (an object's may lie beyond the table).
            if (t.goal == EXIT) {
                const Hotspot& h = hotspots[t.index];
                walk.done = fx >= h.x1 && fx <= h.x2 && fy >= h.y1 && fy <= h.y2;
            }
            if (!walk.done) walk.trouble = "walked into a way out on the way, " + Where();
            return walk;
        }
    }
    walk.trouble = "out of time, " + Where();
    return walk;
}

// Reach where a player stands: the floor just in front of a thing as its picture shows it, below
// its drawn base (its sprite's bottom row, or where the picture paints a thing without one) and
// centred on it, a band two steps deep and a step either side wide.
constexpr int band_half_width = 5;  // a horizontal step
constexpr int band_depth = 8;       // two vertical steps
// How far below its base the floor in front of a thing may begin (a shelf, a cupboard's inside).
constexpr int front_search = 48;

struct Painted_box {
    int x1, x2, base;
};

Painted_box Painted_box_of(int object) {
    const Object& o = Obj(object);
    if (o.sequence_count != 0 && o.frame != nullptr) {
        return {o.x + o.frame->x1, o.x + o.frame->x2, o.y + o.frame->y2};
    }
    for (const Painted_thing* p = painted_things; p->object >= 0; ++p) {
        if (p->object == object) return {p->x1, p->x2, p->y2};
    }
    ADD_FAILURE() << "object " << object << " has neither a sprite nor a painted place";
    return {o.x, o.x, o.y};
}

// Whether the hero's foot line, its middle at x, lies on open floor at `baseline`.
bool Feet_fit(int x, int baseline) {
    const Frame& f = *hero().sequences[0].first;
    const int left = x - (f.x2 - f.x1) / 2;
    for (int c = left; c <= left + (f.x2 - f.x1); ++c) {
        if (c < 0 || c >= platform::screen_width || baseline < 0 ||
            baseline >= platform::screen_height)
            return false;
        if (maps.boundary_bitmap[baseline * platform::bytes_per_line + c / 8] & (0x80 >> (c % 8)))
            return false;
    }
    return true;
}

// Stands the hero with the middle of his feet at x on `baseline`.
void Stand_hero(int x, int baseline) {
    Object& h = hero();
    const Frame& f = *h.frame;
    h.x = static_cast<int16_t>(x - f.x1 - (f.x2 - f.x1) / 2);
    h.y = static_cast<int16_t>(baseline - f.y2);
}

class Reach_walk_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Start_world_run(); }
};

TEST_F(Reach_walk_test, EveryThingAndEveryWayOutIsFoundByWalkingAtIt) {
    std::string figures;
    int walks = 0;
    for (const Target& t : targets) {
        std::string line = t.what;
        line.resize(26, ' ');
        int most = 0;
        for (const Arrival& a : Arrivals(t.screen)) {
            if (a.side != t.side) continue;
            const Walk w = Walk_to(t, a);
            ++walks;
            EXPECT_TRUE(w.done) << t.what << " from " << a.x << "," << a.y << ": " << w.trouble
                                << " after " << w.presses << " presses";
            most = std::max(most, w.presses);
            line += " " + std::to_string(w.presses) + (w.done ? "" : "!");
        }
        figures += line + "   (most " + std::to_string(most) + ")\n";
    }
    std::printf("key presses per target, one figure per arrival point (%d walks):\n%s", walks,
                figures.c_str());
}

TEST_F(Reach_walk_test, TheFloorInFrontOfEveryThingIsInItsReach) {
    std::string figures;
    for (const Target& t : targets) {
        if (t.goal != REACH) continue;
        Start_world_run();  // every thing where a new game has it
        Set_up(t.screen, t.setup, Arrivals(t.screen).front());
        const Painted_box box = Painted_box_of(t.index);
        const int middle = (box.x1 + box.x2) / 2;
        int front = box.base + 1;
        while (front <= box.base + front_search && !Feet_fit(middle, front)) ++front;
        int spots = 0, in_reach = 0;
        std::string missed;
        for (int y = front; y < front + band_depth; ++y) {
            for (int x = middle - band_half_width; x <= middle + band_half_width; ++x) {
                if (!Feet_fit(x, y)) continue;
                ++spots;
                Stand_hero(x, y);
                if (Reached(t)) {
                    ++in_reach;
                } else if (missed.size() < 60) {
                    missed += " " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        const int band = band_depth * (2 * band_half_width + 1);
        EXPECT_GE(spots, band / 2) << t.what << ": little floor in front of it, row " << front;
        EXPECT_EQ(in_reach, spots)
            << t.what << ": out of reach at (feet's middle, baseline)" << missed;
        std::string line = t.what;
        line.resize(26, ' ');
        figures += line + " " + std::to_string(in_reach) + " of " + std::to_string(spots) +
                   " spots in reach, from row " + std::to_string(front) + "\n";
    }
    std::printf("the band in front of each thing:\n%s", figures.c_str());
}

// A way out is entered by walking straight at it: from each point of a grid of the floor in
// front of it as its picture shows it (for one walked into up or down, the hero's whole body in
// front of its opening; for one in a side wall, his feet on the rows of its threshold), up to
// seven steps away, one press of the key that walks into it and nothing more.
constexpr int grid_steps = 7;

struct Straight_walks {
    int tried = 0;
    int through = 0;
    int stopped_by_things = 0;  // stopped by a figure or a thing lying there, not by a wall
    std::string missed;
};

const Painted_exit& Painted_exit_of(int hotspot) {
    const Painted_exit* p = painted_exits;
    while (p->hotspot >= 0 && p->hotspot != hotspot) ++p;
    return *p;
}

// Whether one press of the way out's key from the foot point (fx, baseline) walks the hero into
// it.
bool Walks_straight_in(const Target& t, int fx, int baseline) {
    Init_queue();
    Object& h = hero();
    h.x = static_cast<int16_t>(fx - h.frame->x1);
    h.y = static_cast<int16_t>(baseline - h.frame->y2);
    h.vx = 0;
    h.vy = 0;
    motion.hero_direction = 0;
    for (int i = 0; i < object_count; ++i) {
        Obj(i).drawn_x = Obj(i).x;
        Obj(i).drawn_y = Obj(i).y;
    }
    Steer_hero(h, motion.hero_direction, t.towards);
    for (int pass = 0; pass < grid_steps * 4; ++pass) {
        const int x = h.x + h.frame->x1, y = Baseline(h);
        Move_objects();
        for (int i = 0; i < object_count; ++i) {
            Obj(i).drawn_x = Obj(i).x;
            Obj(i).drawn_y = Obj(i).y;
        }
        if (First_event() != nullptr) {
            const Hotspot& way = hotspots[t.index];
            return x >= way.x1 && x <= way.x2 && y >= way.y1 && y <= way.y2;
        }
        if (h.vx == 0 && h.vy == 0) return false;
    }
    return false;
}

bool In_any_hotspot(int screen, int fx, int fy) {
    for (const Hotspot* h = hotspots; h->screen >= 0; ++h) {
        if (h->screen == screen && fx >= h->x1 && fx <= h->x2 && fy >= h->y1 && fy <= h->y2)
            return true;
    }
    return false;
}

// Every object but the hero off the screen.
void Clear_the_floor() {
    for (int i = 1; i < object_count; ++i) Obj(i).anim_mode = ANIM_HIDDEN;
}

Straight_walks Walk_straight_from_the_grid(const Target& t) {
    Straight_walks walks;
    const Hotspot& way = hotspots[t.index];
    const Painted_exit& painted = Painted_exit_of(t.index);
    const Heading k = Heading_of(t.towards);
    const Frame& f = *hero().sequences[0].first;
    const int feet = f.x2 - f.x1;  // the foot line runs from the foot point this far right
    const bool across_x = k.h == 0;
    // Across the way out: the foot point every 3 pixels, or the baseline every 2 rows.
    const int from = across_x ? painted.x1 : std::max<int>(way.y1, painted.y1);
    const int to = across_x ? painted.x2 - feet : std::min<int>(way.y2, painted.y2);
    const int step = across_x ? 3 : 2;
    const int away_step = across_x ? 4 : 5;  // a step of the key
    Start_world_run();
    Set_up(t.screen, t.setup, {t.screen, 0, 0, t.side});
    for (int a = from; a <= to; a += step) {
        for (int d = 1; d <= grid_steps; ++d) {
            int fx = a, fy = a;
            if (across_x) {
                fy = k.v < 0 ? way.y2 + d * away_step : way.y1 - d * away_step;
            } else {
                fx = k.h < 0 ? way.x2 + d * away_step : way.x1 - d * away_step;
            }
            if (!Feet_fit(fx + feet / 2, fy) || In_any_hotspot(t.screen, fx, fy)) continue;
            if (t.side == far_shore && fy > 100) continue;  // the near shore is another floor
            ++walks.tried;
            if (Walks_straight_in(t, fx, fy)) {
                ++walks.through;
                continue;
            }
            // Walked again with the figures and things out of the way.
            const Game_state kept = game;
            Clear_the_floor();
            if (Walks_straight_in(t, fx, fy)) {
                ++walks.stopped_by_things;
            } else if (walks.missed.size() < 80) {
                walks.missed += " " + std::to_string(fx) + "," + std::to_string(fy);
            }
            game = kept;
        }
    }
    return walks;
}

TEST_F(Reach_walk_test, EveryWayOutIsEnteredByWalkingStraightAtIt) {
    std::string figures;
    for (const Target& t : targets) {
        if (t.goal != EXIT) continue;
        const Straight_walks w = Walk_straight_from_the_grid(t);
        EXPECT_GT(w.tried, 0) << t.what << ": no floor in front of it";
        EXPECT_EQ(w.through + w.stopped_by_things, w.tried)
            << t.what << ": not through from (foot point)" << w.missed;
        std::string line = t.what;
        line.resize(26, ' ');
        figures += line + " " + std::to_string(w.through) + " of " + std::to_string(w.tried) +
                   " straight walks through";
        if (w.stopped_by_things != 0) {
            figures += ", " + std::to_string(w.stopped_by_things) + " stopped by a thing there";
        }
        figures += "\n";
    }
    std::printf("walking straight at each way out:\n%s", figures.c_str());
}

}  // namespace
