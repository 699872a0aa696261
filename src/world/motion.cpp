// Object motion: the three passes of Move_objects (steer and mark, move, unmark), the byte-wise
// baseline tests against the wall and occupancy bitmaps, and Touch.
#include "world/motion.h"

#include "script/event_queue.h"
#include "world/random.h"
#include "world/screen_maps.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr int bitmap_columns = 40;  // bytes per bitmap row
constexpr int bitmap_rows = 200;
constexpr uint8_t all_pixels = 0xFF;
constexpr int no_pixel = 8;        // Leftmost_pixel / Rightmost_pixel of a zero byte
constexpr int wander_chance = 24;  // a wanderer picks a new velocity one tick in 24

enum Direction_sequence { SEQ_RIGHT = 0, SEQ_LEFT = 1, SEQ_DOWN = 2, SEQ_UP = 3 };
constexpr int direction_sequences = 4;

// Byte column of pixel column x (arithmetic shift, so -1 lies in column -1).
int Column(int x) { return x >> 3; }

bool Inside(int row, int column) {
    return row >= 0 && row < bitmap_rows && column >= 0 && column < bitmap_columns;
}

// The blocked pixels of one byte of the screen: walls or solid baselines.
// Hardened: bytes outside the screen are wholly blocked and never read.
uint8_t Blocked_byte(int row, int column) {
    if (!Inside(row, column)) return all_pixels;
    const int offset = row * bitmap_columns + column;
    return maps.boundary_bitmap[offset] | maps.occupancy_bitmap[offset];
}

// The bits of byte column c that a baseline from x1 to x2 covers. Quirk: when x1 and x2 share a
// byte, only the right-end rule applies, so the bits start at the byte's left edge.
uint8_t Baseline_bits(int c, int x1, int x2) {
    if (c == Column(x2)) return static_cast<uint8_t>(all_pixels << (8 * c + 7 - x2));
    if (c == Column(x1)) return static_cast<uint8_t>(all_pixels >> (x1 - 8 * c));
    return all_pixels;
}

// Hardened: only the part of the baseline on the screen is written.
void Set_baseline(int x1, int x2, int row, bool set) {
    if (row < 0 || row >= bitmap_rows) return;
    const int first = Column(x1) < 0 ? 0 : Column(x1);
    const int last = Column(x2) >= bitmap_columns ? bitmap_columns - 1 : Column(x2);
    for (int c = first; c <= last; ++c) {
        uint8_t& byte = maps.occupancy_bitmap[row * bitmap_columns + c];
        const uint8_t bits = Baseline_bits(c, x1, x2);
        byte = set ? static_cast<uint8_t>(byte | bits) : static_cast<uint8_t>(byte & ~bits);
    }
}

// The object's baseline at its present position, from its current frame.
struct Baseline {
    int x1, x2, row;
};

Baseline Baseline_of(const Object& o) {
    return Baseline{o.x + o.frame->x1, o.x + o.frame->x2, o.y + o.frame->y2};
}

bool On_current_screen(const Object& o) { return o.screen == current_screen(); }

// Solid: on the current screen, drawn (still or animating), in the sorted layer, with a frame.
bool Solid(const Object& o) {
    return On_current_screen(o) && o.anim_mode > ANIM_HIDE && o.layer == LAYER_SORTED && o.frame;
}

void Mark_object(int index) {
    const Object& o = world.objects[index];
    const Baseline b = Baseline_of(o);
    Mark_baseline(static_cast<int16_t>(b.x1), static_cast<int16_t>(b.x2),
                  static_cast<int16_t>(b.row));
    motion.marks[index] = Marked_baseline{true, static_cast<int16_t>(b.x1),
                                          static_cast<int16_t>(b.x2), static_cast<int16_t>(b.row)};
}

// Turns the object to the first frame of a direction sequence.
// Hardened: a sequence the object does not have leaves the frame as it is.
void Face(Object& o, int sequence) {
    if (sequence < o.sequence_count && o.sequences[sequence].first) {
        o.frame = o.sequences[sequence].first;
    }
}

int Limit(int value, int limit) {
    if (value > limit) return limit;
    if (value < -limit) return -limit;
    return value;
}

void Chase(Object& o) {
    const Object& h = hero();
    if (!h.frame) return;
    const int dx = (h.x + h.frame->x1) - (o.x + o.frame->x1);
    const int dy = (h.y + h.frame->y2) - (o.y + o.frame->y2) - 1;
    o.vx = static_cast<int8_t>(dx >= -1 && dx <= 1 ? 0 : Limit(dx, o.speed_x));
    o.vy = static_cast<int8_t>(dy >= -1 && dy <= 1 ? 0 : Limit(dy, o.speed_y));
    if (o.sequence_count == direction_sequences) {
        if (o.vx == 0 && motion.last_vx != 0) {
            Face(o, dy > 0 ? SEQ_DOWN : SEQ_UP);
        } else if (o.vx != 0 && o.vx != motion.last_vx) {
            Face(o, dx > 0 ? SEQ_RIGHT : SEQ_LEFT);
        }
    }
    if (o.vx != 0 || o.vy != 0) {
        if (o.sequence_count > 1) o.anim_mode = ANIM_FORWARD;
    } else {
        o.anim_mode = ANIM_STILL;
        Touch(o);
    }
    motion.last_vx = o.vx;
}

// A random velocity in -speed .. speed - 1; 0 (and no random value drawn) for speed 0.
int8_t Random_velocity(int speed) {
    if (speed == 0) return 0;
    return static_cast<int8_t>(Random() % (2 * speed) - speed);
}

void Wander(Object& o) {
    if (Random() % wander_chance != 0) return;
    o.vx = Random_velocity(o.speed_x);
    o.vy = Random_velocity(o.speed_y);
    if (o.sequence_count > 1) {
        if (o.vx == 0 && o.sequence_count > 2 && motion.last_vx != 0) {
            Face(o, o.vy > 0 ? SEQ_DOWN : SEQ_UP);
        } else if (o.vx != motion.last_vx) {
            Face(o, o.vx > 0 ? SEQ_RIGHT : SEQ_LEFT);
        }
        o.anim_mode = (o.vx != 0 || o.vy != 0) ? ANIM_FORWARD : ANIM_STILL;
    }
    motion.last_vx = o.vx;
}

void Steer_and_mark(int index) {
    Object& o = world.objects[index];
    if (o.path == PATH_CHASE) {
        Chase(o);
    } else if (o.path == PATH_WANDER) {
        Wander(o);
    }
    if (Solid(o)) Mark_object(index);
}

void Move(Object& o) {
    const Baseline b = Baseline_of(o);
    const int16_t x1 = static_cast<int16_t>(b.x1);
    const int16_t x2 = static_cast<int16_t>(b.x2);
    const int16_t row = static_cast<int16_t>(b.row);
    const bool solid = Solid(o);
    if (solid) Clear_baseline(x1, x2, row);
    const int16_t mx = Clip_x(x1, x2, o.vx, row);
    if (mx != o.vx) {
        o.vx = 0;
        Touch(o);
    }
    // Tested from the same starting position, so a diagonal step can pass an obstacle's corner.
    const int16_t my = Clip_y(x1, x2, o.vy, row);
    if (my != o.vy) {
        o.vy = 0;
        Touch(o);
    }
    if (solid) Mark_baseline(x1, x2, row);
    // The object moves as far as it may even when its velocity has just been zeroed.
    o.x = static_cast<int16_t>(o.x + mx);
    o.y = static_cast<int16_t>(o.y + my);
    // Quirk: this also shows a hidden object that has come to rest.
    if (o.vx == 0 && o.vy == 0) o.anim_mode = ANIM_STILL;
}

}  // namespace

void Reset_motion() { motion = Motion_state{}; }

void Mark_baseline(int16_t x1, int16_t x2, int16_t row) { Set_baseline(x1, x2, row, true); }

void Clear_baseline(int16_t x1, int16_t x2, int16_t row) { Set_baseline(x1, x2, row, false); }

// Quirk: only the leftmost (moving right) or rightmost (moving left) blocked pixel of each byte
// is looked at; a byte whose pixel lies outside the reach is passed over whole.
int16_t Clip_x(int16_t x1, int16_t x2, int16_t d, int16_t row) {
    if (d == 0) return 0;
    const int mid = x1 + ((x2 - x1) >> 1);
    if (d > 0) {
        for (int c = Column(x1); c <= Column(x2 + d); ++c) {
            const int p = Leftmost_pixel(Blocked_byte(row, c));
            if (p == no_pixel) continue;
            const int px = 8 * c + p;
            if (px < x1 || px > x2 + d) continue;
            // An obstacle under the left half of the object's own baseline does not stop it.
            if (px < mid) return d;
            return static_cast<int16_t>(px - x2 - 1);
        }
    } else {
        for (int c = Column(x2); c >= Column(x1 + d); --c) {
            const int p = Rightmost_pixel(Blocked_byte(row, c));
            if (p == no_pixel) continue;
            const int px = 8 * c + p;
            if (px < x1 + d || px > x2) continue;
            if (px > mid) return d;
            return static_cast<int16_t>(px - x1 + 1);
        }
    }
    return d;
}

int16_t Clip_y(int16_t x1, int16_t x2, int16_t d, int16_t row) {
    if (d == 0) return 0;
    const int e = d > 0 ? 1 : -1;
    for (int r = row + e; r != row + d + e; r += e) {
        for (int c = Column(x1); c <= Column(x2); ++c) {
            if (Blocked_byte(r, c) & Baseline_bits(c, x1, x2)) {
                return static_cast<int16_t>(r - row - e);
            }
        }
    }
    return d;
}

void Touch(Object& o) {
    // Hardened: a step cut on both axes touches once, not twice. Queued twice, the laboratory
    // machine's scene needs more events than the pool holds, and a refusal or a question would
    // be shown twice; an exit behaves the same either way, since its screen change discards the
    // second copy.
    const std::ptrdiff_t index = &o - world.objects;
    if (index >= 0 && index < object_count) {
        if (motion.touched[index]) return;
        motion.touched[index] = true;
    }
    if (&o == &hero()) {
        Test_hotspots();
        return;
    }
    const Point h = Foot_point(hero());
    const Point f = Foot_point(o);
    const int dx = h.x - f.x;
    const int dy = h.y - f.y;
    const int r = o.near_radius;
    if (dx >= -r && dx <= r && dy >= -r && dy <= r) Queue_list(o.near_actions);
}

// Hardened: objects without a frame take part in no pass.
void Move_objects() {
    for (bool& t : motion.touched) t = false;
    for (int i = 0; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (On_current_screen(o) && o.frame) Steer_and_mark(i);
    }
    for (Object& o : world.objects) {
        if (On_current_screen(o) && o.frame && (o.vx != 0 || o.vy != 0)) Move(o);
    }
    // Hardened: unmark exactly where this pass marked (not at the position last drawn, which a
    // drop or a restore may have made stale), so the occupancy bitmap is empty between passes.
    for (Marked_baseline& m : motion.marks) {
        if (m.marked) Clear_baseline(m.x1, m.x2, m.row);
        m = Marked_baseline{};
    }
}
