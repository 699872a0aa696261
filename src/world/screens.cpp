// Screen changes and the hotspot test (first version: the routines exist and link; the screen
// change itself follows once the picture loader and text lines are available).
#include "world/screens.h"

#include "script/event_queue.h"
#include "world/world.h"

void Enter_screen(int s) {
    if (s < 0 || s >= screen_count) return;
    for (const Action_list* l = entry_lists[s]; *l; ++l) Queue_list(*l);
}

void Set_screen(int s) {
    hero().screen = static_cast<uint8_t>(s);
    for (int i = 1; i < object_count; ++i) {
        if (world.objects[i].carried) world.objects[i].screen = static_cast<uint8_t>(s);
    }
}

void Change_screen(int s) { Set_screen(s); }

void Show_screen(int s) { Set_screen(s); }

void Refresh_lines() {}
