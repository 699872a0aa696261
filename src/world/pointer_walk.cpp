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

// A click this close to a way out is a click on it.
constexpr int hotspot_margin = 3;
// A click on a wall this far above a way out is on the doorway over it.
constexpr int doorway_height = 48;
// Limits, in passes, after which a walk gives up.
constexpr int control_wait_limit = 200;  // for a script to hand the hero back
constexpr int replan_limit = 40;         // for the hero to be pushed off his way
constexpr int screen_change_limit = 10;  // for an entered way out to change the screen

Pointer_walk& walk = pointer_walk;

bool Wall_at(int x, int y) {
    if (x < 0 || y < 0 || x >= platform::screen_width || y >= platform::screen_height) return true;
    return maps.boundary_bitmap[y * bitmap_columns + x / 8] & (0x80 >> (x % 8));
}

// The way out of this screen the click at (x, y) is on: inside its rectangle (give or take a
// few pixels), or on the wall just above it (the doorway's picture); -1 when none.
int Hotspot_at(int x, int y) {
    for (int h = 0; the_story.hotspots[h].screen >= 0; ++h) {
        const Hotspot& s = the_story.hotspots[h];
        if (s.screen != current_screen()) continue;
        if (x < s.x1 - hotspot_margin || x > s.x2 + hotspot_margin || y > s.y2 + hotspot_margin)
            continue;
        if (y >= s.y1 - hotspot_margin) return h;
        if (y >= s.y1 - doorway_height && Wall_at(x, y)) return h;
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

// The figure or thing on view whose picture holds (x, y), the one in front where several do,
// when commands can reach it; -1 when none.
int Object_at(int x, int y) {
    int found = -1;
    for (int i = 1; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (o.screen != current_screen() || o.carried || o.anim_mode <= ANIM_HIDE || !o.frame)
            continue;
        if (o.near_radius == 0) continue;
        const Frame& f = *o.frame;
        if (x < o.x + f.x1 || x > o.x + f.x2 || y < o.y + f.y1 || y > o.y + f.y2) continue;
        if (found < 0 || o.y + f.y2 > world.objects[found].y + world.objects[found].frame->y2)
            found = i;
    }
    return found;
}

void Start_walk(int x, int y) {
    walk = Pointer_walk{};
    walk.active = true;
    walk.screen = current_screen();
    const int hotspot = Hotspot_at(x, y);
    if (hotspot >= 0) {
        walk.goal.kind = GOAL_HOTSPOT;
        walk.goal.hotspot = hotspot;
        return;
    }
    // A click on a thing: up to it, within the reach of commands.
    if (const int object = Object_at(x, y); object >= 0) {
        walk.goal.kind = GOAL_REACH;
        walk.goal.object = object;
        walk.click_x = static_cast<int16_t>(x);
        walk.click_y = static_cast<int16_t>(y);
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
            Stop_hero();
            return End_walk();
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

void Stop_pointer_walk() { End_walk(); }

bool Pointer_walking() { return walk.active; }

void Reset_pointer() {
    End_walk();
    Drop_player_clicks();
}
