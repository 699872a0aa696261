// The event queue: a doubly linked list sorted by due tick, on a fixed pool of 32 records.
#include "script/event_queue.h"

#include "core/clock.h"
#include "process/exit.h"
#include "script/interpreter.h"

Queue_state queue;

void Init_queue() {
    for (int i = 0; i < event_pool_size; ++i) {
        Event& e = queue.event_pool[i];
        e = Event{};
        e.prev = i > 0 ? &queue.event_pool[i - 1] : nullptr;
        e.next = i + 1 < event_pool_size ? &queue.event_pool[i + 1] : nullptr;
    }
    queue.free_events = &queue.event_pool[0];
    queue.queue_head = nullptr;
    queue.queue_tail = nullptr;
}

Event* Get_queue() {
    Event* e = queue.free_events;
    if (e == nullptr) Fatal_error(FATAL_ROUTINE, "Get_queue");
    queue.free_events = e->next;
    e->next = nullptr;
    return e;
}

void Queue_action(Action& a) {
    Event* e = Get_queue();
    e->action = &a;
    e->screen_bound = 1;
    // A negative delay would make the event due before the one being carried out and could put
    // it ahead of that one in the queue, which the run does not allow for: it counts as 0.
    const uint32_t delay = a.delay > 0 ? static_cast<uint32_t>(a.delay) : 0;
    e->due = Get_ticks(false) + delay;

    if (queue.queue_tail == nullptr) {
        queue.queue_head = queue.queue_tail = e;
        e->prev = e->next = nullptr;
        return;
    }
    // Walk back from the tail: the usual new event is due no earlier than all pending ones, and
    // stopping at the first one due no later keeps equal times in queueing order.
    for (Event* s = queue.queue_tail; s != nullptr; s = s->prev) {
        if (s->due <= e->due) {
            if (s == queue.queue_tail) {
                queue.queue_tail = e;
            } else {
                s->next->prev = e;
            }
            e->next = s->next;
            s->next = e;
            e->prev = s;
            return;
        }
    }
    queue.queue_head->prev = e;
    e->next = queue.queue_head;
    e->prev = nullptr;
    queue.queue_head = e;
}

void Queue_list(Action_list list) {
    if (list == nullptr) return;
    for (Action* const* entry = list; *entry != nullptr; ++entry) Queue_action(**entry);
}

Event* Free_event(Event* e) {
    // The run and the screen change only ever free the first pending event; unlinking it from
    // wherever it stands keeps the chain whole should a caller ever free another one.
    Event* before = e == queue.queue_head ? nullptr : e->prev;
    Event* after = e->next;
    if (before != nullptr) {
        before->next = after;
    } else {
        queue.queue_head = after;
    }
    if (after != nullptr) {
        after->prev = before;
    } else {
        queue.queue_tail = before;
    }

    e->next = queue.free_events;
    if (queue.free_events != nullptr) queue.free_events->prev = e;
    queue.free_events = e;
    return e;
}

void Run_due_events() {
    const uint32_t now = Get_ticks(false);
    Event* e = queue.queue_head;
    while (e != nullptr && e->due <= now) e = Do_action(e);
}
