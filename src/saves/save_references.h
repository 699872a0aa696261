// The numbering of static content that saved games use in place of memory references: the
// objects' name lists, descriptions, verb tables and near triggers, every Action_list and every
// Action record reachable from the content's owners, and frames by sequence and position.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "parser/words.h"
#include "script/action.h"
#include "world/object.h"

// One family of references: its records in a fixed order, and each record's index.
template <class T>
struct Reference_table {
    std::vector<T> records;
    std::unordered_map<T, uint16_t> index;

    // Adds `record` when it is new (null never is); returns whether it was.
    bool Add(T record) {
        if (record == nullptr || index.contains(record)) return false;
        index.emplace(record, static_cast<uint16_t>(records.size()));
        records.push_back(record);
        return true;
    }
};

// The numbering, built once from the content tables (the objects table, the hotspots, the
// entry lists and, through them, every list and record the scripts can reach). The order is
// the tables' own, so a build numbers the content the same way every run.
struct Save_references {
    bool built = false;
    Reference_table<const Word_list*> names;
    Reference_table<const char*> descriptions;
    Reference_table<Verb_table> verb_tables;
    Reference_table<Action_list> lists;
    Reference_table<const Action*> actions;
};

extern Save_references save_references;

// Builds the numbering when it is not built yet and returns it.
const Save_references& References();

// A reference that is never null: its index. One that may be null: index + 1, 0 for none.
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
