// The event queue: timed Actions waiting to be carried out, kept in due order on a fixed pool of
// 32 records, and the once-per-pass run of every event whose time has come.
#pragma once

#include <cstdint>

#include "script/action.h"

// Events link by their index in the pool, as the saved file stores them: a queue copied whole
// (a saved game, a game state kept aside) links the same records.
constexpr int16_t no_event = -1;

// One queued Action with the tick at which it is due.
struct Event {
    const Action* action = nullptr;
    uint8_t screen_bound = 0;  // nonzero: a screen change discards the event
    uint32_t due = 0;          // game-clock tick at which the action is carried out
    int16_t prev = no_event;   // previous pending event; no_event for the first
    int16_t next = no_event;   // next pending event, or next free record; no_event for the last

    bool operator==(const Event&) const = default;
};

constexpr int event_pool_size = 32;

// The whole mutable state of the queue (saved games hold it, with the clock at save time).
// Invariant: from queue_head along `next` the pending events run in ascending `due`, equal
// times in queueing order, ending at queue_tail; `prev` links the same chain backwards. Every
// pool record is either pending or on the free list (linked by `next`). A new queue has every
// record on the free list in pool order and nothing pending.
struct Queue_state {
    Event event_pool[event_pool_size];
    int16_t free_events = 0;
    int16_t queue_head = no_event;
    int16_t queue_tail = no_event;

    constexpr Queue_state() {
        for (int16_t i = 0; i < event_pool_size; ++i) {
            event_pool[i].prev = static_cast<int16_t>(i - 1);
            event_pool[i].next = i + 1 < event_pool_size ? static_cast<int16_t>(i + 1) : no_event;
        }
    }

    bool operator==(const Queue_state&) const = default;
};

// The queue of the game in play (a part of `game`, core/game_state.h).
extern Queue_state& queue;

// The record of the pool at `index`; null for no_event (or any index outside the pool).
Event* Event_at(int16_t index);
// The index of a record of the pool; no_event for null.
int16_t Event_index(const Event* e);
// The first pending event, and the one after `e`; null at the end.
inline Event* First_event() { return Event_at(queue.queue_head); }
inline Event* Next_event(const Event* e) { return Event_at(e->next); }

// Links every pool record into the free list in pool order and empties the queue. Called once
// at start-up; also the reset that gives tests and a new game an empty queue.
void Init_queue();

// Takes a free record off the free list (its `next` null). Fatal error 6 "Get_queue" when all
// 32 records are pending.
Event* Get_queue();

// Queues `a`, due `a.delay` ticks after the game clock now (a negative delay counts as 0),
// after every pending event due at the same time or earlier.
void Queue_action(const Action& a);

// Queues every action of a null-terminated list at the same clock reading; null queues nothing.
void Queue_list(Action_list list);

// Unlinks a pending event (normally the first) and puts it back on the free list. Returns it.
Event* Free_event(Event* e);
