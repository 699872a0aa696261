// The story's records by number: the objects' name lists, descriptions and verb tables, and
// every Action_list and Action the story's owners can reach, each family numbered in the
// tables' own order. A pure function of the story: saved games name content by these numbers
// and the scripts' cancelled set is indexed by them.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "script/action.h"
#include "world/object.h"
#include "world/story.h"
#include "world/words.h"

// One family of records: its records in a fixed order, and each record's number.
template <class T>
struct Record_numbers {
    std::vector<T> records;
    std::unordered_map<T, uint16_t> index;

    // Adds `record` when it is new (null never is); returns whether it was.
    bool Add(T record) {
        if (record == nullptr || index.contains(record)) return false;
        index.emplace(record, static_cast<uint16_t>(records.size()));
        records.push_back(record);
        return true;
    }
    // The number of `record`; -1 for null and for a record outside the family.
    int Number_of(T record) const {
        auto found = index.find(record);
        return found == index.end() ? -1 : found->second;
    }
};

struct Story_index {
    Record_numbers<const Word_list*> names;
    Record_numbers<const char*> descriptions;
    Record_numbers<Verb_table> verb_tables;
    Record_numbers<Action_list> lists;
    Record_numbers<const Action*> actions;
};

// Numbers the records of `story`: the objects' names, descriptions and verb tables in object
// order; then the lists the objects, the hotspots and the entry lists hold, in that order, and,
// list by list in the order found, each record and the lists it names. The same story always
// gives the same numbers.
Story_index Index_story(const Story& story);

// The index of the_story, built on first use.
const Story_index& The_story_index();

// A 32-bit hash of the shape of the story's index: which number each object's names,
// description, near list and verb table have, which records each list holds, and each
// record's kind and the lists it names. Two stories with the same fingerprint number their
// records alike; texts, delays and other operands do not count.
uint32_t Index_fingerprint(const Story& story);
