// Numbering the story's records, and the fingerprint of a numbering.
#include "world/story_index.h"

#include <cstddef>
#include <span>

#include "world/screens.h"

namespace {

std::span<const Object> Story_objects(const Story& story) { return {story.objects, object_count}; }

// Every list and record the scripts can reach: the lists the content's owners hold, in the
// owners' order, then, list by list in the order found, each record and the lists it names.
void Number_scripts(const Story& story, Story_index& r) {
    for (const Object& o : Story_objects(story)) r.lists.Add(o.near_actions);
    for (const Object& o : Story_objects(story)) {
        if (o.verbs == nullptr) continue;
        for (Verb_table entry = o.verbs; *entry != nullptr; ++entry) r.lists.Add((*entry)->actions);
    }
    for (const Hotspot* h = story.hotspots; h->screen >= 0; ++h) r.lists.Add(h->list);
    for (const Action_list* entry : std::span(story.entry_lists, screen_count)) {
        if (entry == nullptr) continue;
        for (const Action_list* list = entry; *list != nullptr; ++list) r.lists.Add(*list);
    }
    // The list fields are read whatever the record's kind says; the records never change, so
    // the numbering is the same whenever it is built.
    for (std::size_t i = 0; i < r.lists.records.size(); ++i) {
        for (const Action* const* step = r.lists.records[i]; *step != nullptr; ++step) {
            r.actions.Add(*step);
            for (Action_list operand : (*step)->list) r.lists.Add(operand);
        }
    }
}

// FNV-1a over 32-bit words.
struct Fingerprint {
    uint32_t hash = 2166136261u;
    void Add(int64_t value) {
        const auto word = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    }
};

}  // namespace

Story_index Index_story(const Story& story) {
    Story_index r;
    for (const Object& o : Story_objects(story)) r.names.Add(o.names);
    for (const Object& o : Story_objects(story)) r.descriptions.Add(o.description);
    for (const Object& o : Story_objects(story)) r.verb_tables.Add(o.verbs);
    Number_scripts(story, r);
    return r;
}

const Story_index& The_story_index() {
    static const Story_index index = Index_story(the_story);
    return index;
}

uint32_t Index_fingerprint(const Story& story) {
    const Story_index index = Index_story(story);
    Fingerprint f;
    f.Add(index.names.records.size());
    f.Add(index.descriptions.records.size());
    f.Add(index.verb_tables.records.size());
    f.Add(index.lists.records.size());
    f.Add(index.actions.records.size());
    for (const Object& o : Story_objects(story)) {
        f.Add(index.names.Number_of(o.names));
        f.Add(index.descriptions.Number_of(o.description));
        f.Add(index.lists.Number_of(o.near_actions));
        f.Add(index.verb_tables.Number_of(o.verbs));
    }
    for (Action_list list : index.lists.records) {
        for (const Action* const* step = list; *step != nullptr; ++step)
            f.Add(index.actions.Number_of(*step));
        f.Add(-1);
    }
    for (const Action* a : index.actions.records) {
        f.Add(a->kind);
        for (Action_list operand : a->list) f.Add(index.lists.Number_of(operand));
    }
    return f.hash;
}
