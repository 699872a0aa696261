// The action interpreter: carries out one queued Action of any of the 31 kinds, and scrambles
// typed answers the way the stored answers of the quiz were scrambled.
#pragma once

#include <cstdint>

#include "script/action.h"
#include "script/event_queue.h"

constexpr int answer_key_size = 44;

// One signed byte per character position of a typed answer (content table).
extern const int8_t answer_key[answer_key_size];

// Carries out the action of `e`, the first pending event. Returns the event to consider next:
// null after a screen change (which has already discarded `e` with every other pending event),
// otherwise e's `next` read after the action ran (so events it queued with delay 0 are found),
// with `e` back on the free list. Fatal error 6 "Do_action" for a kind of no known meaning or an
// operand outside its table. Called by Run_due_events.
Event* Do_action(Event* e);

// Scrambles a typed answer in place with answer_key, position by position, and returns its
// length. Characters beyond the key's 44 positions are left as they are.
int Scramble_answer(char* text);

// The name of an action kind for traces and dumps ("run_list", "say", ...); "unknown" for a
// kind of no known meaning.
const char* Action_name(int kind);
