// The event queue: timed Actions waiting to be carried out, kept in due order on a fixed pool of
// 32 records, and the once-per-pass run of every event whose time has come.
#pragma once

#include <cstdint>

#include "script/action.h"

// One queued Action with the tick at which it is due.
struct Event {
    Action* action;
    uint8_t screen_bound;  // nonzero: a screen change discards the event
    uint32_t due;          // game-clock tick at which the action is carried out
    Event* prev;           // previous pending event; null for the first
    Event* next;           // next pending event, or next free record; null for the last
};

constexpr int event_pool_size = 32;

// The whole mutable state of the queue (saved games hold it, with the clock at save time).
// Invariant: from queue_head along `next` the pending events run in ascending `due`, equal
// times in queueing order, ending at queue_tail; `prev` links the same chain backwards. Every
// pool record is either pending or on the free list (linked by `next`).
struct Queue_state {
    Event event_pool[event_pool_size];
    Event* free_events;
    Event* queue_head;
    Event* queue_tail;
};

extern Queue_state queue;

// Links every pool record into the free list in pool order and empties the queue. Called once
// at start-up; also the reset that gives tests and a new game an empty queue.
void Init_queue();

// Takes a free record off the free list (its `next` null). Fatal error 6 "Get_queue" when all
// 32 records are pending.
Event* Get_queue();

// Queues `a`, due `a.delay` ticks after the game clock now (a negative delay counts as 0),
// after every pending event due at the same time or earlier.
void Queue_action(Action& a);

// Queues every action of a null-terminated list at the same clock reading; null queues nothing.
void Queue_list(Action_list list);

// Unlinks a pending event (normally the first) and puts it back on the free list. Returns it.
Event* Free_event(Event* e);

// Carries out, in order, every event due by the clock now, including events queued with delay
// 0 by the actions run. Stops early at a screen change. Called by the main loop once per pass.
void Run_due_events();
