// The event queue: a doubly linked list sorted by due tick, on a fixed pool of 32 records.
// First version: queue order without the game clock; the clock and the fatal error follow.
#include "script/event_queue.h"

#include <cstdlib>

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
    if (e == nullptr) std::abort();
    queue.free_events = e->next;
    e->next = nullptr;
    return e;
}

void Queue_action(Action& a) {
    Event* e = Get_queue();
    e->action = &a;
    e->screen_bound = 1;
    e->due = a.delay > 0 ? static_cast<uint32_t>(a.delay) : 0;
    e->next = nullptr;
    e->prev = queue.queue_tail;
    if (queue.queue_tail != nullptr) {
        queue.queue_tail->next = e;
    } else {
        queue.queue_head = e;
    }
    queue.queue_tail = e;
}

void Queue_list(Action_list list) {
    if (list == nullptr) return;
    for (Action* const* entry = list; *entry != nullptr; ++entry) Queue_action(**entry);
}

Event* Free_event(Event* e) {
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
    Event* e = queue.queue_head;
    while (e != nullptr) e = Do_action(e);
}
