// Playing with the pointer: clicks become walks, each walk a plan of the path finder fed as
// steering keys one pass at a time and planned again whenever the hero is not where the plan
// said.
#include "world/pointer_walk.h"

#include <cstdlib>

#include "clock/game_over.h"
#include "input/input.h"
#include "platform/platform.h"
#include "world/path_finder.h"
#include "world/screen_maps.h"
#include "world/screens.h"
#include "world/story.h"
#include "world/world.h"

namespace {

using enum platform::Scan_code;

constexpr int glyph_rows = 8;
constexpr int status_line_bottom = glyph_rows;                         // rows 0..7
constexpr int prompt_line_top = platform::screen_height - glyph_rows;  // rows 192..199
constexpr int bitmap_columns = platform::bytes_per_line;

// A click this close to a way out's rectangle or its picture is a click on it.
constexpr int hotspot_margin = 3;
// Limits, in passes, after which a walk gives up.
constexpr int control_wait_limit = 200;  // for a script to hand the hero back
constexpr int replan_limit = 40;         // for the hero to be pushed off his way
constexpr int screen_change_limit = 10;  // for an entered way out to change the screen

Pointer_walk& walk = pointer_walk;

bool Wall_at(int x, int y) {
    if (x < 0 || y < 0 || x >= platform::screen_width || y >= platform::screen_height) return true;
    return maps.boundary_bitmap[y * bitmap_columns + x / 8] & (0x80 >> (x % 8));
}

bool Near_box(int x, int y, int x1, int y1, int x2, int y2) {
    return x >= x1 - hotspot_margin && x <= x2 + hotspot_margin && y >= y1 - hotspot_margin &&
           y <= y2 + hotspot_margin;
}

// Where the picture shows way out `hotspot`, or null.
const Painted_exit* Painted_exit_of(int hotspot) {
    for (const Painted_exit* p = the_story.painted_exits; p && p->hotspot >= 0; ++p) {
        if (p->hotspot == hotspot) return p;
    }
    return nullptr;
}

// The way out of this screen the click at (x, y) is on: its picture or its rectangle (give or
// take a few pixels); -1 when none.
int Hotspot_at(int x, int y) {
    for (int h = 0; the_story.hotspots[h].screen >= 0; ++h) {
        const Hotspot& s = the_story.hotspots[h];
        if (s.screen != current_screen()) continue;
        if (Near_box(x, y, s.x1, s.y1, s.x2, s.y2)) return h;
        const Painted_exit* p = Painted_exit_of(h);
        if (p && Near_box(x, y, p->x1, p->y1, p->x2, p->y2)) return h;
    }
    return -1;
}

void End_walk() { walk = Pointer_walk{}; }

// Half the width of the hero's baseline: from his foot point to the middle of his feet.
int Half_width() {
    const Frame* f = hero().frame;
    return f ? (f->x2 - f->x1) / 2 : 0;
}

// The walk goes to the foot point (x, y), or when he cannot stand there to the nearest he can,
// found once.
void Point_goal(int x, int y) {
    const Foot nearest = Nearest_foot(Current_motion(), x, y);
    walk.goal = Goal{};
    walk.goal.kind = GOAL_POINT;
    walk.goal.x = nearest.x;
    walk.goal.y = nearest.y;
}

// The hero stops where he stands: his steering key again, when one moves him.
void Stop_hero() {
    const Hero_motion m = Current_motion();
    if (m.direction != 0) Feed_game_key(platform::KEY_EXTENDED, Steering_scan(m.direction));
}

bool On_view_here(const Object& o) {
    return o.screen == current_screen() && !o.carried && o.near_radius != 0;
}

// The figure or thing on view whose picture holds (x, y), the one in front where several do,
// when commands can reach it; else a thing painted into the picture there; -1 when none.
int Object_at(int x, int y) {
    int found = -1;
    for (int i = 1; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (!On_view_here(o) || o.anim_mode <= ANIM_HIDE || !o.frame) continue;
        const Frame& f = *o.frame;
        if (x < o.x + f.x1 || x > o.x + f.x2 || y < o.y + f.y1 || y > o.y + f.y2) continue;
        if (found < 0 || o.y + f.y2 > world.objects[found].y + world.objects[found].frame->y2)
            found = i;
    }
    if (found >= 0) return found;
    for (const Painted_thing* p = the_story.painted_things; p && p->object >= 0; ++p) {
        const Object& o = world.objects[p->object];
        if (On_view_here(o) && o.sequence_count == 0 && x >= p->x1 && x <= p->x2 && y >= p->y1 &&
            y <= p->y2)
            return p->object;
    }
    return -1;
}

struct Box_on_view {
    int x1, x2, base;
};

// Where the picture shows `object`: its sprite's box, or where the picture paints it.
Box_on_view Drawn_box(int object) {
    const Object& o = world.objects[object];
    if (o.sequence_count != 0 && o.frame)
        return {o.x + o.frame->x1, o.x + o.frame->x2, o.y + o.frame->y2};
    for (const Painted_thing* p = the_story.painted_things; p && p->object >= 0; ++p) {
        if (p->object == object) return {p->x1, p->x2, p->y2};
    }
    return {o.x, o.x, o.y};
}

// Whether the hero's feet fit on the floor with their left end at (fx, baseline).
bool Feet_fit(int fx, int baseline) {
    for (int x = fx; x <= fx + 2 * Half_width(); ++x) {
        if (Wall_at(x, baseline)) return false;
    }
    return true;
}

bool In_some_hotspot(int fx, int fy) {
    for (int h = 0; the_story.hotspots[h].screen >= 0; ++h) {
        const Hotspot& s = the_story.hotspots[h];
        if (s.screen == current_screen() && fx >= s.x1 && fx <= s.x2 && fy >= s.y1 && fy <= s.y2)
            return true;
    }
    return false;
}

// The spot a player walks to for `object`: on the floor just below its drawn base, facing its
// middle, within its reach, in no way out and not hidden behind scenery; the nearest such spot
// to the middle of the row a step below the base. False when there is none.
bool Natural_spot(int object, Foot& spot) {
    constexpr int front_search = 48;  // rows below the base where the floor may begin
    constexpr int depth = 8;          // two steps of the floor in front
    constexpr int across = 10;
    const Box_on_view box = Drawn_box(object);
    const int middle = (box.x1 + box.x2) / 2;
    int front = box.base + 1;
    while (front <= box.base + front_search && !Feet_fit(middle - Half_width(), front)) ++front;
    const Frame* f = hero().frame;
    if (f == nullptr) return false;
    Object& h = hero();
    const int16_t saved_x = h.x, saved_y = h.y;
    bool found = false;
    int best = 0;
    for (int y = front; y < front + depth; ++y) {
        for (int dx = -across; dx <= across; ++dx) {
            const int fx = middle + dx - Half_width();
            if (!Feet_fit(fx, y) || In_some_hotspot(fx, y) || Hidden_behind_scenery(fx, y))
                continue;
            h.x = static_cast<int16_t>(fx - f->x1);
            h.y = static_cast<int16_t>(y - f->y2);
            Goal reach;
            reach.kind = GOAL_REACH;
            reach.object = object;
            const Hero_motion m{h.x, h.y, 0, 0};
            if (!Goal_met(m, reach)) continue;
            const int cost = std::abs(dx) + 2 * std::abs(y - (front + 4));
            if (!found || cost < best) {
                found = true;
                best = cost;
                spot = {static_cast<int16_t>(fx), static_cast<int16_t>(y)};
            }
        }
    }
    h.x = saved_x;
    h.y = saved_y;
    return found;
}

void Start_walk(int x, int y) {
    walk = Pointer_walk{};
    walk.active = true;
    walk.screen = current_screen();
    // A click on a thing: to the spot in front of it, or else anywhere within its reach.
    if (const int object = Object_at(x, y); object >= 0) {
        walk.click_x = static_cast<int16_t>(x);
        walk.click_y = static_cast<int16_t>(y);
        Foot spot{};
        if (Natural_spot(object, spot)) {
            Point_goal(spot.x, spot.y);
            walk.then_reach = static_cast<int16_t>(object);
        } else {
            walk.goal.kind = GOAL_REACH;
            walk.goal.object = object;
        }
        return;
    }
    const int hotspot = Hotspot_at(x, y);
    if (hotspot >= 0) {
        walk.goal.kind = GOAL_HOTSPOT;
        walk.goal.hotspot = hotspot;
        return;
    }
    // The click is where his feet should be; the foot point is the left end of his baseline.
    Point_goal(x - Half_width(), y);
}

void Take_click(const platform::Click& click) {
    if (!click.primary || click.y < status_line_bottom) {
        Feed_game_key(platform::KEY_EXTENDED, SCAN_F6);  // what he carries, as F6
        return;
    }
    if (click.y >= prompt_line_top || core.game_over) return;
    Start_walk(click.x, click.y);
}

// At the spot in front of a thing clicked on that is still out of reach from there (a figure
// in the way): on within its reach; true when the walk goes on.
bool Reach_from_here(const Hero_motion& now) {
    if (walk.then_reach < 0) return false;
    walk.goal = Goal{};
    walk.goal.kind = GOAL_REACH;
    walk.goal.object = walk.then_reach;
    walk.then_reach = -1;
    return !Goal_met(now, walk.goal);
}

// One pass of the walk under way.
void Walk_on() {
    if (core.game_over) return End_walk();
    if (current_screen() != walk.screen) {
        // Through a way out: he would walk on in the new room.
        Stop_hero();
        return End_walk();
    }
    if (walk.arriving) {
        if (++walk.waited > screen_change_limit) End_walk();
        return;
    }
    if (hero().path != PATH_KEYBOARD && walk.goal.kind == GOAL_HOTSPOT && walk.next > 0) {
        // The way clicked on was entered and its script has taken him over (the machine's box):
        // the walk is done; going on would take him out again.
        return End_walk();
    }
    if (hero().path != PATH_KEYBOARD) {
        // A script moves him (a door, a scene): the walk waits for him.
        walk.planned = false;
        if (++walk.waited > control_wait_limit) End_walk();
        return;
    }
    const Hero_motion now = Current_motion();
    if (walk.planned && walk.next > 0) {
        const bool off_plan = !(now == walk.plan.steps[walk.next - 1].after);
        if (off_plan && ++walk.replans > replan_limit) {
            Stop_hero();
            return End_walk();
        }
        // Figures that kill move about: a way planned is good for one pass only.
        if (off_plan || (walk.next < walk.plan.steps.size() && Dangers_about()))
            walk.planned = false;
    }
    if (!walk.planned) {
        if (walk.goal.kind != GOAL_HOTSPOT && Goal_met(now, walk.goal)) {
            if (!Reach_from_here(now)) {
                Stop_hero();
                return End_walk();
            }
        }
        walk.plan = Find_path(now, walk.goal);
        if (!walk.plan.found && walk.goal.kind == GOAL_HOTSPOT) {
            // The way is shut (a door, a figure in it): as near to it as he can get.
            const Hotspot& h = the_story.hotspots[walk.goal.hotspot];
            Point_goal((h.x1 + h.x2) / 2, (h.y1 + h.y2) / 2);
            walk.plan = Find_path(now, walk.goal);
        } else if (!walk.plan.found && walk.goal.kind == GOAL_REACH) {
            // Out of reach from anywhere he can stand: as near to the click as he can get.
            Point_goal(walk.click_x - Half_width(), walk.click_y);
            walk.plan = Find_path(now, walk.goal);
        }
        if (!walk.plan.found && Reach_from_here(now)) walk.plan = Find_path(now, walk.goal);
        walk.planned = true;
        walk.next = 0;
        if (!walk.plan.found) {
            Stop_hero();
            return End_walk();
        }
    }
    if (walk.next >= walk.plan.steps.size()) {
        Stop_hero();
        if (walk.goal.kind == GOAL_HOTSPOT) {
            walk.arriving = true;
            walk.waited = 0;
            return;
        }
        if (Reach_from_here(Current_motion())) {
            walk.planned = false;
            return;
        }
        return End_walk();
    }
    const Plan_step& step = walk.plan.steps[walk.next++];
    if (step.scan != 0) Feed_game_key(platform::KEY_EXTENDED, step.scan);
}

}  // namespace

void Pointer_pass() {
    if (Playing_back()) {
        Drop_player_clicks();
        if (walk.active) End_walk();
        return;
    }
    platform::Click click{};
    while (Take_player_click(click)) Take_click(click);
    // Keys fed before, and the keyboard's, are read first: the walk goes on from where they
    // leave him (a steering key of the player's ends it).
    if (walk.active && Fed_keys_waiting() == 0 && !Player_key_ready()) Walk_on();
}

platform::Pointer_look Pointer_look_at(int x, int y) {
    using enum platform::Pointer_look;
    if (y < status_line_bottom || y >= prompt_line_top || core.game_over) return POINTER_PLAIN;
    if (const int object = Object_at(x, y); object >= 0) {
        return (world.objects[object].flags & TAKEABLE) ? POINTER_HAND : POINTER_EYE;
    }
    const int hotspot = Hotspot_at(x, y);
    if (hotspot < 0) return POINTER_PLAIN;
    const Painted_exit* p = Painted_exit_of(hotspot);
    switch (p ? p->direction : 0) {
        case SCAN_DOWN: return POINTER_EXIT_DOWN;
        case SCAN_LEFT: return POINTER_EXIT_LEFT;
        case SCAN_RIGHT: return POINTER_EXIT_RIGHT;
        default: return POINTER_EXIT_UP;
    }
}

void Stop_pointer_walk() { End_walk(); }

bool Pointer_walking() { return walk.active; }

void Reset_pointer() {
    End_walk();
    Drop_player_clicks();
}
