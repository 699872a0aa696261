// The world state of a running game, its reset to a new game, the maximum score and the
// positions derived from an object's frame.
#include "world/world.h"

#include <algorithm>
#include <utility>

#include "world/motion.h"
#include "world/story.h"

World_state New_world() {
    World_state w{};
    std::copy(the_story.objects, the_story.objects + object_count, w.objects);
    for (int i = 0; i < bonus_count; ++i) w.bonuses[i] = Bonus{the_story.bonus_points[i], 0};
    return w;
}

void Reset_world() {
    world = New_world();
    Reset_motion();
}

uint8_t Compute_max_score() {
    uint8_t sum = 0;
    for (const Object& o : world.objects) {
        sum = static_cast<uint8_t>(sum + o.points);
    }
    for (const Bonus& b : world.bonuses) {
        sum = static_cast<uint8_t>(sum + b.points);
    }
    world.max_score = sum;
    return sum;
}

void Exchange_looks(Object& a, Object& b) {
    std::swap(a.sequences, b.sequences);
    a.frame = a.sequences[0].first;
    b.frame = b.sequences[0].first;
}

Point Foot_point(const Object& o) {
    // Hardened: an object without a picture stands at its own position (the parser measures
    // reach from it).
    const int x1 = o.frame ? o.frame->x1 : 0;
    const int y2 = o.frame ? o.frame->y2 : 0;
    return Point{static_cast<int16_t>(o.x + x1), static_cast<int16_t>(o.y + y2)};
}

Point Drop_point() {
    const Object& h = hero();
    const int y2 = h.frame ? h.frame->y2 : 0;
    return Point{static_cast<int16_t>(h.x - 1), static_cast<int16_t>(h.y + y2 - 1)};
}
