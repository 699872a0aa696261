// How saved games write references to static content: by the story's numbering
// (world/story_index.h), and frames by their sequence and position in their object.
#pragma once

#include <cstdint>

#include "script/action.h"
#include "world/object.h"
#include "world/words.h"

// A reference that is never null: its number. One that may be null: number + 1, 0 for none.
// A record outside the numbering (it cannot come from the content) counts as none.
uint16_t Names_reference(const Word_list* names);
uint16_t Description_reference(const char* description);
uint16_t Verbs_reference(Verb_table verbs);
uint16_t List_reference(Action_list list);
uint16_t Action_reference(const Action* action);

// The record a stored reference names; false when it is out of range (a null reference, 0,
// is in range for the families that may be null and gives null).
bool Names_at(uint16_t reference, const Word_list*& names);
bool Description_at(uint16_t reference, const char*& description);
bool Verbs_at(uint16_t reference, Verb_table& verbs);
bool List_at(uint16_t reference, Action_list& list);
bool Action_at(uint16_t reference, const Action*& action);

// A frame of `o` by where it stands: the high byte is its sequence + 1, the low byte its
// position from the sequence's first frame; 0 when `frame` is null or in none of o's sequences.
uint16_t Frame_reference(const Object& o, const Frame* frame);

// The frame `position` steps along `next` from the first frame of o's sequence `sequence`;
// null when that sequence has no frames.
Frame* Frame_at(const Object& o, uint8_t sequence, uint8_t position);
