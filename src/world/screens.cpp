// Screens and the ways between them: the hotspot test, entering a screen, the carried objects
// taken along and the screen's events discarded.
#include "world/screens.h"

#include "script/event_queue.h"
#include "world/story.h"
#include "world/world.h"

namespace {

bool Holds(const Hotspot& h, Point p) {
    return h.x1 <= p.x && p.x <= h.x2 && h.y1 <= p.y && p.y <= h.y2;
}

}  // namespace

void Discard_screen_events() {
    Event* e = First_event();
    while (e) {
        // The successor is fetched before the event can be freed, because a freed event's link
        // can't be relied on to continue the walk.
        Event* const next = Next_event(e);
        if (e->screen_bound) Free_event(e);
        e = next;
    }
}

void Test_hotspots() { Test_hotspots(the_story.hotspots); }

void Test_hotspots(const Hotspot* table) {
    const Object& h = hero();
    const Point foot = Foot_point(h);
    for (const Hotspot* spot = table; spot->screen >= 0; ++spot) {
        // The loop goes on after a match, so a foot point on an edge shared by two rectangles
        // queues both lists.
        if (spot->screen == h.screen && Holds(*spot, foot)) Queue_list(spot->list);
    }
}

void Enter_screen(int s) {
    if (!Valid_screen(s)) return;
    // A null entry ends the screen's lists, so a screen whose first entry is null queues nothing.
    for (const Action_list* l = the_story.entry_lists[s]; *l; ++l) Queue_list(*l);
}

// Only screen numbers change here; the entry lists are queued separately by Enter_screen.
void Set_screen(int s) {
    if (!Valid_screen(s)) return;
    hero().screen = static_cast<uint8_t>(s);
    for (int i = 1; i < object_count; ++i) {
        if (world.objects[i].carried) world.objects[i].screen = static_cast<uint8_t>(s);
    }
}
