// Frame delays, animation steps and cycles, and the drawn positions of the objects on view.
#include "world/animation.h"

#include <algorithm>

#include "world/world.h"

namespace {

constexpr int sequence_limit = 4;  // the Sequence slots of an object

int Sequence_count(const Object& o) { return std::min<int>(o.sequence_count, sequence_limit); }

// After a step: restart the delay and count a cycle when the animation has come round to
// `end_of_cycle` (the first frame of a sequence); the last cycle leaves it in ANIM_STILL.
void Count_cycle(Object& o, const Frame* end_of_cycle) {
    if (!o.frame_delay && !o.cycles) return;
    o.delay_count = o.frame_delay;
    for (int s = 0; s < Sequence_count(o); ++s) {
        if (o.sequences[s].first != end_of_cycle || !o.cycles) continue;
        if (--o.cycles == 0) o.anim_mode = ANIM_STILL;
    }
}

void Step_animation(Object& o) {
    if (!o.frame || o.delay_count) return;
    if (o.anim_mode == ANIM_FORWARD) {
        o.frame = o.frame->next;
        Count_cycle(o, o.frame->next);
    } else if (o.anim_mode == ANIM_BACKWARD) {
        o.frame = Previous_frame(o.frame);
        Count_cycle(o, o.frame);
    }
}

}  // namespace

bool On_view(const Object& o) { return o.screen == current_screen() && o.anim_mode >= ANIM_HIDE; }

Frame* Previous_frame(Frame* frame) {
    Frame* f = frame;
    while (f->next && f->next != frame) f = f->next;
    return f;
}

void Count_down_frame_delays() {
    for (Object& o : world.objects) {
        if (On_view(o) && o.delay_count) --o.delay_count;
    }
}

void Step_animations() {
    for (Object& o : world.objects) {
        if (!On_view(o)) continue;
        if (o.anim_mode == ANIM_HIDE) o.anim_mode = ANIM_HIDDEN;
        Step_animation(o);
        o.drawn_x = o.x;
        o.drawn_y = o.y;
    }
}
