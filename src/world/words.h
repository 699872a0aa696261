// Vocabulary records: a Word_list is a canonical word and its synonyms; an Object_verb is one
// entry of an object's verb table; a Background is one scenery answer.
#pragma once

#include "script/action.h"

// A sequence of word strings ended by an empty string; the first word is the canonical one.
// Lists are identified by their canonical word (no two lists share one).
struct Word_list {
    const char* const* words;
    const char* canonical() const { return words[0]; }
};

struct Object_verb {
    const Word_list* verb_list = nullptr;      // the verb answered
    const Word_list* const* needed = nullptr;  // null-terminated; objects the hero must carry
    const char* missing_text = nullptr;        // shown when one of `needed` is not carried
    uint8_t need_state;                        // required state; 255 = any
    uint8_t new_state;                         // state afterwards (not applied for 255)
    const char* state_text = nullptr;          // shown when the state differs; null = nothing
    const char* reply = nullptr;               // shown when the entry acts; null = nothing
    Action_list actions = nullptr;             // queued when the entry acts; null = none
};

// An object's verb table: a null-terminated array of entry references.
using Verb_table = const Object_verb* const*;

struct Background {
    const Word_list* verb_list;  // null ends a table
    const Word_list* noun_list;  // null = any noun, and also no noun
    const char* reply;
};
