// The steering keys' table and the rule that starts, turns or stops the hero.
#include "world/steering.h"

#include <iterator>

#include "platform/platform.h"

namespace {

using enum platform::Scan_code;

// The hero's walking sequences.
enum Hero_sequence : uint8_t {
    SEQUENCE_RIGHT = 0,
    SEQUENCE_LEFT = 1,
    SEQUENCE_DOWN = 2,
    SEQUENCE_UP = 3,
};

// Horizontal steps are 5 pixels a tick, vertical ones 4.
constexpr int8_t step_x = 5;
// Up is negative: Page Up gives 5, -4, and End gives -5, 4.
constexpr int8_t step_y = 4;

// One key's row. `sequence` indexes the hero's `sequences` array, and diagonal keys use the left
// or right walk.
struct Steering {
    uint8_t scan;
    int8_t vx;
    int8_t vy;
    uint8_t sequence;
};

// In the order of the steering keys' numbers 1..8.
constexpr Steering steering[] = {
    {SCAN_HOME, -step_x, -step_y, SEQUENCE_LEFT},  // 1
    {SCAN_UP, 0, -step_y, SEQUENCE_UP},            // 2
    {SCAN_PGUP, step_x, -step_y, SEQUENCE_RIGHT},  // 3
    {SCAN_LEFT, -step_x, 0, SEQUENCE_LEFT},        // 4
    {SCAN_RIGHT, step_x, 0, SEQUENCE_RIGHT},       // 5
    {SCAN_END, -step_x, step_y, SEQUENCE_LEFT},    // 6
    {SCAN_DOWN, 0, step_y, SEQUENCE_DOWN},         // 7
    {SCAN_PGDN, step_x, step_y, SEQUENCE_RIGHT},   // 8
};
// Steering_scan trusts this count as its upper bound, so a row added or removed without changing
// it stops the build.
static_assert(std::size(steering) == steering_key_count);

const Steering* Find(uint8_t scan) {
    for (const Steering& s : steering) {
        if (s.scan == scan) return &s;
    }
    return nullptr;
}

}  // namespace

uint8_t Steering_scan(int direction) {
    // Key 1 reads row 0 and key 8 row 7; the range test comes first, so 0 or 9 never indexes the
    // table.
    return direction >= 1 && direction <= steering_key_count ? steering[direction - 1].scan : 0;
}

Steering_velocity Velocity_of(uint8_t scan) {
    const Steering* s = Find(scan);
    return s ? Steering_velocity{s->vx, s->vy} : Steering_velocity{0, 0};
}

void Steer_hero(Object& h, uint8_t& last_direction, uint8_t scan) {
    if (h.path != PATH_KEYBOARD) return;
    // A hero brought to rest elsewhere may still have his old key remembered. Forgetting it here
    // makes the same key start him again instead of matching below as a stop.
    if (h.vx == 0 && h.vy == 0) last_direction = 0;
    if (scan == last_direction) {
        h.vx = 0;
        h.vy = 0;
        last_direction = 0;
        h.anim_mode = ANIM_STILL;
        return;
    }
    const Steering* s = Find(scan);
    // A code outside the table leaves velocity, frame and animation alone, so a walking hero walks
    // on.
    if (!s) return;
    h.vx = s->vx;
    h.vy = s->vy;
    h.frame = h.sequences[s->sequence].first;
    last_direction = scan;
    h.anim_mode = ANIM_FORWARD;
}
