// Numbering of the static content for saved games, built from the content tables.
#include "saves/save_references.h"

#include <cstddef>
#include <span>

#include "world/screens.h"
#include "world/story.h"
#include "world/world.h"

Save_references save_references;

namespace {

constexpr int sequence_slots = 4;

// A new game's objects, the owners of names, descriptions, verb tables and near triggers.
std::span<const Object> Story_objects() { return {the_story.objects, object_count}; }

// Every list and record the scripts can reach: the lists the content's owners hold, in the
// owners' order, then, list by list in the order found, each record and the lists it names.
void Number_scripts(Save_references& r) {
    for (const Object& o : Story_objects()) r.lists.Add(o.near_actions);
    for (const Object& o : Story_objects()) {
        if (o.verbs == nullptr) continue;
        for (Verb_table entry = o.verbs; *entry != nullptr; ++entry) r.lists.Add((*entry)->actions);
    }
    for (const Hotspot* h = the_story.hotspots; h->screen >= 0; ++h) r.lists.Add(h->list);
    for (const Action_list* entry : std::span(the_story.entry_lists, screen_count)) {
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

template <class T>
uint16_t Index_of(const Reference_table<T>& table, T record) {
    auto found = table.index.find(record);
    return found == table.index.end() ? 0 : found->second;
}

// index + 1, 0 for null and for a record outside the numbering.
template <class T>
uint16_t Nullable_reference(const Reference_table<T>& table, T record) {
    auto found = table.index.find(record);
    return found == table.index.end() ? 0 : static_cast<uint16_t>(found->second + 1);
}

template <class T>
bool Nullable_at(const Reference_table<T>& table, uint16_t reference, T& record) {
    if (reference > table.records.size()) return false;
    record = reference == 0 ? nullptr : table.records[reference - 1];
    return true;
}

}  // namespace

const Save_references& References() {
    Save_references& r = save_references;
    if (r.built) return r;
    for (const Object& o : Story_objects()) r.names.Add(o.names);
    for (const Object& o : Story_objects()) r.descriptions.Add(o.description);
    for (const Object& o : Story_objects()) r.verb_tables.Add(o.verbs);
    Number_scripts(r);
    r.built = true;
    return r;
}

uint16_t Names_reference(const Word_list* names) { return Index_of(References().names, names); }

uint16_t Description_reference(const char* description) {
    return Nullable_reference(References().descriptions, description);
}

uint16_t Verbs_reference(Verb_table verbs) {
    return Nullable_reference(References().verb_tables, verbs);
}

uint16_t List_reference(Action_list list) { return Nullable_reference(References().lists, list); }

uint16_t Action_reference(const Action* action) {
    return Nullable_reference(References().actions, action);
}

bool Names_at(uint16_t reference, const Word_list*& names) {
    const auto& table = References().names;
    if (reference >= table.records.size()) return false;
    names = table.records[reference];
    return true;
}

bool Description_at(uint16_t reference, const char*& description) {
    return Nullable_at(References().descriptions, reference, description);
}

bool Verbs_at(uint16_t reference, Verb_table& verbs) {
    return Nullable_at(References().verb_tables, reference, verbs);
}

bool List_at(uint16_t reference, Action_list& list) {
    return Nullable_at(References().lists, reference, list);
}

bool Action_at(uint16_t reference, const Action*& action) {
    return Nullable_at(References().actions, reference, action);
}

uint16_t Frame_reference(const Object& o, const Frame* frame) {
    if (frame == nullptr) return 0;
    const int count = o.sequence_count < sequence_slots ? o.sequence_count : sequence_slots;
    for (int j = 0; j < count; ++j) {
        const Frame* f = o.sequences[j].first;
        for (int position = 0; f != nullptr && position < o.sequences[j].frame_count; ++position) {
            if (f == frame) return static_cast<uint16_t>((j + 1) << 8 | (position & 0xFF));
            f = f->next;
        }
    }
    return 0;
}

Frame* Frame_at(const Object& o, uint8_t sequence, uint8_t position) {
    if (sequence >= sequence_slots) return nullptr;
    Frame* f = o.sequences[sequence].first;
    for (int step = 0; f != nullptr && step < position; ++step) f = f->next;
    return f;
}
