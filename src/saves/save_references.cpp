// References to static content in saved games, by the story's numbering.
#include "saves/save_references.h"

#include "world/story_index.h"

namespace {

// Bounds the sequences in both directions, so a frame that is found is stored with a high byte of
// 1 to 4.
constexpr int sequence_slots = 4;

// Has no spare value for none: a record without a number is written as 0, the same as the first
// record.
template <class T>
uint16_t Index_of(const Record_numbers<T>& table, T record) {
    const int number = table.Number_of(record);
    return number < 0 ? 0 : static_cast<uint16_t>(number);
}

// number + 1, 0 for null and for a record outside the numbering.
template <class T>
uint16_t Nullable_reference(const Record_numbers<T>& table, T record) {
    // The sum is 0 only because a missing record's number is -1; record 0 is written as 1.
    return static_cast<uint16_t>(table.Number_of(record) + 1);
}

template <class T>
bool Nullable_at(const Record_numbers<T>& table, uint16_t reference, T& record) {
    // The limit itself is valid because references are shifted by one: with 10 records, 10 gives
    // records[9] and 11 is refused, leaving `record` untouched.
    if (reference > table.records.size()) return false;
    record = reference == 0 ? nullptr : table.records[reference - 1];
    return true;
}

}  // namespace

uint16_t Names_reference(const Word_list* names) {
    return Index_of(The_story_index().names, names);
}

uint16_t Description_reference(const char* description) {
    return Nullable_reference(The_story_index().descriptions, description);
}

uint16_t Verbs_reference(Verb_table verbs) {
    return Nullable_reference(The_story_index().verb_tables, verbs);
}

uint16_t List_reference(Action_list list) {
    return Nullable_reference(The_story_index().lists, list);
}

uint16_t Action_reference(const Action* action) {
    return Nullable_reference(The_story_index().actions, action);
}

bool Names_at(uint16_t reference, const Word_list*& names) {
    const auto& table = The_story_index().names;
    // Unshifted numbers, so here a reference equal to the record count is already out of range.
    if (reference >= table.records.size()) return false;
    names = table.records[reference];
    return true;
}

bool Description_at(uint16_t reference, const char*& description) {
    return Nullable_at(The_story_index().descriptions, reference, description);
}

bool Verbs_at(uint16_t reference, Verb_table& verbs) {
    return Nullable_at(The_story_index().verb_tables, reference, verbs);
}

bool List_at(uint16_t reference, Action_list& list) {
    return Nullable_at(The_story_index().lists, reference, list);
}

bool Action_at(uint16_t reference, const Action*& action) {
    return Nullable_at(The_story_index().actions, reference, action);
}

uint16_t Frame_reference(const Object& o, const Frame* frame) {
    if (frame == nullptr) return 0;
    const int count = o.sequence_count < sequence_slots ? o.sequence_count : sequence_slots;
    for (int j = 0; j < count; ++j) {
        const Frame* f = o.sequences[j].first;
        // The frame_count bound ends the search even where the `next` links loop back.
        for (int position = 0; f != nullptr && position < o.sequences[j].frame_count; ++position) {
            // The third frame of the second sequence has j = 1 and position = 2, giving 0x0202.
            if (f == frame) return static_cast<uint16_t>((j + 1) << 8 | (position & 0xFF));
            f = f->next;
        }
    }
    return 0;
}

// Here `sequence` counts from 0, one less than the high byte Frame_reference writes. The walk does
// not consult frame_count: a position past the last frame gives null where the chain ends, and
// goes round where it loops.
Frame* Frame_at(const Object& o, uint8_t sequence, uint8_t position) {
    if (sequence >= sequence_slots) return nullptr;
    Frame* f = o.sequences[sequence].first;
    for (int step = 0; f != nullptr && step < position; ++step) f = f->next;
    return f;
}
