// The event queue: a doubly linked list sorted by due tick, on a fixed pool of 32 records.
#include "script/event_queue.h"

#include "base/game_exit.h"
#include "clock/clock.h"

Event* Event_at(int16_t index) {
    return index >= 0 && index < event_pool_size ? &queue.event_pool[index] : nullptr;
}

int16_t Event_index(const Event* e) {
    return e != nullptr ? static_cast<int16_t>(e - queue.event_pool) : no_event;
}

void Init_queue() { queue = Queue_state{}; }

Event* Get_queue() {
    Event* e = Event_at(queue.free_events);
    if (e == nullptr) Fatal_error(FATAL_ROUTINE, "Get_queue");
    queue.free_events = e->next;
    e->next = no_event;
    return e;
}

void Queue_action(const Action& a) {
    Event* e = Get_queue();
    const int16_t index = Event_index(e);
    e->action = &a;
    e->screen_bound = 1;
    // A negative delay would make the event due before the one being carried out and could put
    // it ahead of that one in the queue, which the run does not allow for: it counts as 0.
    const uint32_t delay = a.delay > 0 ? static_cast<uint32_t>(a.delay) : 0;
    e->due = Get_ticks(false) + delay;

    if (queue.queue_tail == no_event) {
        queue.queue_head = queue.queue_tail = index;
        e->prev = e->next = no_event;
        return;
    }
    // Walk back from the tail: the usual new event is due no earlier than all pending ones, and
    // stopping at the first one due no later keeps equal times in queueing order.
    for (Event* s = Event_at(queue.queue_tail); s != nullptr; s = Event_at(s->prev)) {
        if (s->due <= e->due) {
            if (Event_index(s) == queue.queue_tail) {
                queue.queue_tail = index;
            } else {
                Event_at(s->next)->prev = index;
            }
            e->next = s->next;
            s->next = index;
            e->prev = Event_index(s);
            return;
        }
    }
    Event_at(queue.queue_head)->prev = index;
    e->next = queue.queue_head;
    e->prev = no_event;
    queue.queue_head = index;
}

void Queue_list(Action_list list) {
    if (list == nullptr) return;
    for (const Action* const* entry = list; *entry != nullptr; ++entry) Queue_action(**entry);
}

Event* Free_event(Event* e) {
    // The run and the screen change only ever free the first pending event; unlinking it from
    // wherever it stands keeps the chain whole should a caller ever free another one.
    const int16_t index = Event_index(e);
    const int16_t before = index == queue.queue_head ? no_event : e->prev;
    const int16_t after = e->next;
    if (before != no_event) {
        Event_at(before)->next = after;
    } else {
        queue.queue_head = after;
    }
    if (after != no_event) {
        Event_at(after)->prev = before;
    } else {
        queue.queue_tail = before;
    }

    e->next = queue.free_events;
    if (queue.free_events != no_event) Event_at(queue.free_events)->prev = index;
    queue.free_events = index;
    return e;
}
