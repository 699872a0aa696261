// The hero's way across a screen, searched breadth first over positions and velocities with the
// motion code's own clipping.
#include "world/path_finder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/platform.h"
#include "script/action.h"
#include "world/motion.h"
#include "world/screen_maps.h"
#include "world/screens.h"
#include "world/story.h"
#include "world/world.h"

namespace {

// Far enough for any way across one screen, short enough to give up on a blocked one quickly.
constexpr int tick_limit = 600;
constexpr size_t state_limit = 400000;

using Steering_table = std::array<Steering_velocity, steering_key_count + 1>;

// The velocity of each steering key by its number (0: none).
Steering_table Steering_velocities() {
    Steering_table table{};
    for (int d = 1; d <= steering_key_count; ++d) table[d] = Velocity_of(Steering_scan(d));
    return table;
}

struct Shape {
    int x1, x2, y2;
};

Shape Hero_shape() {
    const Frame* f = hero().frame;
    return f ? Shape{f->x1, f->x2, f->y2} : Shape{0, 0, 0};
}

// The solid objects other than the hero, marked in the occupancy bitmap for the search.
void Mark_solid_objects() {
    for (int i = 1; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (o.screen != current_screen() || o.anim_mode <= ANIM_HIDE) continue;
        if (o.layer != LAYER_SORTED || o.frame == nullptr) continue;
        Mark_baseline(static_cast<int16_t>(o.x + o.frame->x1),
                      static_cast<int16_t>(o.x + o.frame->x2),
                      static_cast<int16_t>(o.y + o.frame->y2));
    }
}

void Clear_occupancy() { std::memset(maps.occupancy_bitmap, 0, sizeof maps.occupancy_bitmap); }

bool Inside(const Hotspot& h, int fx, int fy) {
    return fx >= h.x1 && fx <= h.x2 && fy >= h.y1 && fy <= h.y2;
}

enum Entered : uint8_t { ENTERED_NONE, ENTERED_GOAL, ENTERED_OTHER };

// Which hotspots a step cut short with the foot point at (fx, fy) enters: another than the
// goal's is a way the hero must not take.
Entered Hotspots_entered(int fx, int fy, const Goal& goal) {
    Entered entered = ENTERED_NONE;
    for (int h = 0; the_story.hotspots[h].screen >= 0; ++h) {
        if (the_story.hotspots[h].screen != current_screen() ||
            !Inside(the_story.hotspots[h], fx, fy))
            continue;
        if (goal.kind != GOAL_HOTSPOT || h != goal.hotspot) return ENTERED_OTHER;
        entered = ENTERED_GOAL;
    }
    return entered;
}

// One tick of the hero's motion: the key pressed (0 = none), then the motion pass's step.
struct Step_result {
    Hero_motion after;
    bool touched;  // a component was cut short: the hotspots under the foot point are entered
};

Step_result Step(const Hero_motion& m, int key, const Shape& s, const Steering_table& v) {
    Hero_motion n = m;
    if (key != 0) {
        if (m.direction != 0 && key == m.direction) {
            n.direction = 0;
            n.axes = 0;
        } else {
            n.direction = static_cast<uint8_t>(key);
            n.axes = static_cast<uint8_t>((v[key].vx ? AXIS_X : 0) | (v[key].vy ? AXIS_Y : 0));
        }
    }
    const int vx = (n.axes & AXIS_X) ? v[n.direction].vx : 0;
    const int vy = (n.axes & AXIS_Y) ? v[n.direction].vy : 0;
    if (vx == 0 && vy == 0) {
        n.direction = 0;
        n.axes = 0;
        return {n, false};
    }
    const auto x1 = static_cast<int16_t>(n.x + s.x1);
    const auto x2 = static_cast<int16_t>(n.x + s.x2);
    const auto row = static_cast<int16_t>(n.y + s.y2);
    const int mx = Clip_x(x1, x2, static_cast<int16_t>(vx), row);
    const int my = Clip_y(x1, x2, static_cast<int16_t>(vy), row);
    bool touched = false;
    if (mx != vx) {
        n.axes = static_cast<uint8_t>(n.axes & ~AXIS_X);
        touched = true;
    }
    if (my != vy) {
        n.axes = static_cast<uint8_t>(n.axes & ~AXIS_Y);
        touched = true;
    }
    n.x = static_cast<int16_t>(n.x + mx);
    n.y = static_cast<int16_t>(n.y + my);
    if (n.axes == 0) n.direction = 0;
    return {n, touched};
}

uint64_t Key_of(const Hero_motion& m) {
    constexpr int offset = 1024;
    return (static_cast<uint64_t>(m.x + offset) << 24) |
           (static_cast<uint64_t>(m.y + offset) << 8) | (static_cast<uint64_t>(m.direction) << 2) |
           m.axes;
}

struct Node {
    Hero_motion motion;
    int parent;
    uint8_t key;
    int ticks;
};

int Point_distance(const Hero_motion& m, const Goal& g, const Shape& s) {
    return std::max(std::abs(m.x + s.x1 - g.x), std::abs(m.y + s.y2 - g.y));
}

bool Reach_met(const Hero_motion& m, const Object& o, const Shape& s) {
    if (o.carried) return true;
    if (o.screen != current_screen()) return false;
    if (o.anim_mode == ANIM_HIDDEN && o.sequence_count != 0) return false;  // not to be seen
    const int baseline = m.y + s.y2;
    const int dx = std::abs(o.x - m.x);
    const int bottom = (o.anim_mode != ANIM_HIDDEN && o.frame) ? o.frame->y2 : 0;
    const int dy = std::abs(o.y + bottom - baseline);
    return dx <= o.near_radius && dy <= o.near_radius;
}

Plan Plan_to(const std::vector<Node>& nodes, int last, bool exact) {
    Plan plan;
    plan.found = true;
    plan.exact = exact;
    for (int i = last; nodes[i].parent >= 0; i = nodes[i].parent) {
        plan.steps.push_back({Steering_scan(nodes[i].key), nodes[i].motion});
    }
    std::reverse(plan.steps.begin(), plan.steps.end());
    return plan;
}

}  // namespace

Hero_motion Current_motion() {
    const Object& h = hero();
    Hero_motion m{h.x, h.y, 0, 0};
    if (h.vx == 0 && h.vy == 0) return m;
    const Steering_table v = Steering_velocities();
    for (int d = 1; d <= steering_key_count; ++d) {
        if (Steering_scan(d) != motion.hero_direction) continue;
        m.direction = static_cast<uint8_t>(d);
        m.axes = static_cast<uint8_t>((h.vx != 0 && h.vx == v[d].vx ? AXIS_X : 0) |
                                      (h.vy != 0 && h.vy == v[d].vy ? AXIS_Y : 0));
    }
    return m;
}

bool Goal_met(const Hero_motion& m, const Goal& goal) {
    const Shape s = Hero_shape();
    if (goal.kind == GOAL_POINT) return Point_distance(m, goal, s) <= goal.tolerance;
    if (goal.kind == GOAL_REACH) return Reach_met(m, world.objects[goal.object], s);
    return false;
}

namespace {

// A figure whose near trigger kills, moving (chasing, wandering or sent by a script): where
// its foot point will be `t` ticks on, if it keeps its velocity for a few ticks.
struct Danger {
    int fx, fy, vx, vy, reach;
    bool Near(int hx, int hy, int t) const {
        constexpr int prediction_ticks = 4;
        const int ahead = std::min(t, prediction_ticks);
        return std::abs(hx - (fx + vx * ahead)) <= reach &&
               std::abs(hy - (fy + vy * ahead)) <= reach;
    }
};

// Whether the list, or a list it queues, ends the game.
bool Kills(Action_list list, int depth) {
    constexpr int nesting_limit = 8;
    if (list == nullptr || depth > nesting_limit) return false;
    for (; *list != nullptr; ++list) {
        if ((*list)->kind == ACT_GAME_OVER) return true;
        for (Action_list inner : (*list)->list) {
            if (Kills(inner, depth + 1)) return true;
        }
    }
    return false;
}

std::vector<Danger> Dangers() {
    // A pixel or two beyond the near radius: the near test is made after the figure's own step.
    constexpr int margin = 2;
    std::vector<Danger> dangers;
    for (int i = 1; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (o.screen != current_screen() || o.anim_mode <= ANIM_HIDE || o.frame == nullptr)
            continue;
        const bool moving = o.path == PATH_CHASE || o.path == PATH_WANDER || o.vx != 0 || o.vy != 0;
        if (!moving || !Kills(o.near_actions, 0)) continue;
        const Point f = Foot_point(o);
        dangers.push_back({f.x, f.y, o.vx, o.vy, o.near_radius + margin});
    }
    return dangers;
}

bool Endangered(const std::vector<Danger>& dangers, const Hero_motion& m, const Shape& s, int t) {
    for (const Danger& d : dangers) {
        if (d.Near(m.x + s.x1, m.y + s.y2, t)) return true;
    }
    return false;
}

Plan Search(const Hero_motion& start, const Goal& goal, const std::vector<Danger>& dangers) {
    const Shape s = Hero_shape();
    const Steering_table steering = Steering_velocities();
    std::vector<Node> nodes;
    std::unordered_map<uint64_t, int> seen;
    std::deque<int> frontier;
    nodes.push_back({start, -1, 0, 0});
    seen.emplace(Key_of(start), 0);
    frontier.push_back(0);
    int best = -1;
    int best_distance = goal.tolerance + goal.slack + 1;
    int found = -1;
    if (goal.kind != GOAL_HOTSPOT && Goal_met(start, goal)) found = 0;
    while (found < 0 && !frontier.empty() && nodes.size() < state_limit) {
        const int index = frontier.front();
        frontier.pop_front();
        const Node node = nodes[index];
        if (node.ticks >= tick_limit) continue;
        for (int key = 0; key <= steering_key_count && found < 0; ++key) {
            const Step_result r = Step(node.motion, key, s, steering);
            if (Endangered(dangers, r.after, s, node.ticks + 1)) continue;
            const int fx = node.motion.x + s.x1;
            const int fy = node.motion.y + s.y2;
            const Entered entered = r.touched ? Hotspots_entered(fx, fy, goal) : ENTERED_NONE;
            if (entered == ENTERED_OTHER) continue;
            if (entered == ENTERED_GOAL) {
                nodes.push_back({r.after, index, static_cast<uint8_t>(key), node.ticks + 1});
                found = static_cast<int>(nodes.size()) - 1;
                break;
            }
            if (!seen.emplace(Key_of(r.after), static_cast<int>(nodes.size())).second) continue;
            nodes.push_back({r.after, index, static_cast<uint8_t>(key), node.ticks + 1});
            const int added = static_cast<int>(nodes.size()) - 1;
            if (goal.kind == GOAL_HOTSPOT) {
                frontier.push_back(added);
                continue;
            }
            if (Goal_met(r.after, goal)) {
                found = added;
                break;
            }
            if (goal.kind == GOAL_POINT) {
                const int d = Point_distance(r.after, goal, s);
                if (d < best_distance) {
                    best_distance = d;
                    best = added;
                }
            }
            frontier.push_back(added);
        }
    }
    if (found >= 0) return Plan_to(nodes, found, true);
    if (best >= 0) return Plan_to(nodes, best, false);
    return Plan{};
}

}  // namespace

bool Dangers_about() { return !Dangers().empty(); }

Foot Nearest_foot(const Hero_motion& start, int x, int y) {
    // Breadth first over his positions alone: any steering key may be pressed at every tick, so
    // the places he can stand do not depend on how he moves when he gets there.
    const Shape s = Hero_shape();
    const Steering_table steering = Steering_velocities();
    const Goal no_hotspot;  // a point goal: no way out may be entered on the way
    Mark_solid_objects();
    auto key = [](int px, int py) {
        constexpr int offset = 1024;
        return static_cast<uint32_t>((px + offset) << 12 | (py + offset));
    };
    std::unordered_set<uint32_t> seen{key(start.x, start.y)};
    std::deque<std::pair<int, int>> frontier{{start.x, start.y}};
    Foot best{static_cast<int16_t>(start.x + s.x1), static_cast<int16_t>(start.y + s.y2)};
    int best_distance = std::max(std::abs(best.x - x), std::abs(best.y - y));
    bool best_hidden = Hidden_behind_scenery(best.x, best.y);
    while (!frontier.empty() && seen.size() < state_limit) {
        const auto [px, py] = frontier.front();
        frontier.pop_front();
        const int fx = px + s.x1, fy = py + s.y2;
        const int distance = std::max(std::abs(fx - x), std::abs(fy - y));
        // A place where he is seen beats one where he is hidden; of two alike, the nearer.
        if (distance < best_distance || best_hidden) {
            const bool hidden = Hidden_behind_scenery(fx, fy);
            if ((best_hidden && !hidden) || (hidden == best_hidden && distance < best_distance)) {
                best_distance = distance;
                best_hidden = hidden;
                best = {static_cast<int16_t>(fx), static_cast<int16_t>(fy)};
            }
        }
        for (int d = 1; d <= steering_key_count; ++d) {
            const int vx = steering[d].vx, vy = steering[d].vy;
            const auto x1 = static_cast<int16_t>(fx), x2 = static_cast<int16_t>(px + s.x2);
            const int mx = Clip_x(x1, x2, static_cast<int16_t>(vx), static_cast<int16_t>(fy));
            const int my = Clip_y(x1, x2, static_cast<int16_t>(vy), static_cast<int16_t>(fy));
            if ((mx != vx || my != vy) && Hotspots_entered(fx, fy, no_hotspot) != ENTERED_NONE)
                continue;
            if (seen.insert(key(px + mx, py + my)).second) frontier.push_back({px + mx, py + my});
        }
    }
    Clear_occupancy();
    return best;
}

bool Hidden_behind_scenery(int foot_x, int baseline) {
    const Frame* f = hero().frame;
    if (f == nullptr) return false;
    const int left = foot_x, right = foot_x + (f->x2 - f->x1);
    const int top = baseline - (f->y2 - f->y1);
    auto bit = [](const uint8_t* map, int x, int y) {
        if (x < 0 || y < 0 || x >= platform::screen_width || y >= platform::screen_height)
            return false;
        return (map[y * platform::bytes_per_line + x / 8] & (0x80 >> (x % 8))) != 0;
    };
    // In front of the scenery where the floor under his feet is its overlay base.
    for (int x = left; x <= right; ++x) {
        if (bit(maps.overlay_base_bitmap, x, baseline)) return false;
    }
    // Behind it, hidden when it covers half of him or more (a branch or a post does not).
    int covered = 0;
    for (int y = top; y <= baseline; ++y) {
        for (int x = left; x <= right; ++x) covered += bit(maps.overlay_bitmap, x, y) ? 1 : 0;
    }
    return 2 * covered >= (right - left + 1) * (baseline - top + 1);
}

Plan Find_path(const Hero_motion& start, const Goal& goal) {
    Mark_solid_objects();
    const std::vector<Danger> dangers = Dangers();
    Plan plan = Search(start, goal, dangers);
    if (!plan.found && !dangers.empty()) {
        plan = Search(start, goal, {});
        plan.safe = false;
    }
    Clear_occupancy();
    return plan;
}
