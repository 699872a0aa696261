// Saved games written and read field by field: references become table indices on the way
// out and are checked and resolved on the way in, before anything in play is changed.
#include "saves/save_game.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "clock/clock.h"
#include "interpreter/interpreter.h"
#include "saves/save_references.h"
#include "world/screens.h"
#include "world/story_index.h"
#include "world/world.h"

namespace {

constexpr int sequence_slots = 4;
constexpr int path_last = PATH_WANDER;
constexpr int anim_last = ANIM_BACKWARD;
constexpr int layer_last = LAYER_SORTED;

// The bytes the layout leaves without a value, the objects' padding, read as one block: the
// numbering the file names the story's records by (its version, 0 in files written before
// there were versions, and its fingerprint) and a bitmap of the scripts' cancelled records by
// their numbers in it.
constexpr std::size_t object_paddings[] = {11, 37, 49, 57};
constexpr std::size_t free_byte_count = object_count * std::size(object_paddings);
constexpr std::size_t free_version_at = 0;
constexpr std::size_t free_fingerprint_at = 1;
constexpr std::size_t free_cancelled_at = 8;
constexpr std::size_t bits_per_byte = 8;
constexpr std::size_t events_offset = 3339;  // the clock, the queue and the event pool
static_assert((free_byte_count - free_cancelled_at) * bits_per_byte >= script_record_limit);
// The version and the fingerprint are written and read one after the other from the block's
// start (one byte, then four), before the bitmap.
static_assert(free_version_at == 0 && free_fingerprint_at == free_version_at + 1 &&
              free_cancelled_at >= free_fingerprint_at + 4);

std::size_t Free_byte_offset(std::size_t k) {
    const std::size_t per_object = std::size(object_paddings);
    return saved_objects_at + k / per_object * saved_object_size + object_paddings[k % per_object];
}

// The fingerprint of the story this build plays.
uint32_t Story_fingerprint() {
    static const uint32_t fingerprint = Index_fingerprint(the_story);
    return fingerprint;
}

void Write_free_bytes(uint8_t (&bytes)[saved_game_size]) {
    uint8_t block[free_byte_count] = {};
    Byte_writer out{block, free_byte_count};
    out.U8(Current_numbering().version);
    out.U32(Story_fingerprint());
    for (int number = 0; number < script_record_limit; ++number) {
        if (script_state.cancelled.test(number))
            block[free_cancelled_at + number / bits_per_byte] |= 1u << number % bits_per_byte;
    }
    for (std::size_t k = 0; k < free_byte_count; ++k) bytes[Free_byte_offset(k)] = block[k];
}

// ---------------------------------------------------------------------------------------------
// The world, out.

// An event as its pool index + 1; 0 for none.
uint16_t Event_reference(int16_t index) {
    if (index < 0 || index >= event_pool_size) return 0;
    return static_cast<uint16_t>(index + 1);
}

void Write_object(Byte_writer& out, const Object& o) {
    out.U16(Names_reference(o.names));              // 0 names
    out.U16(Description_reference(o.description));  // 2 description, 0 = none
    out.S16(o.path);                                // 4 path
    out.S8(o.speed_x);                              // 6 speed_x
    out.S8(o.speed_y);                              // 7 speed_y
    out.U16(List_reference(o.near_actions));        // 8 near_actions, 0 = none
    out.U8(o.sequence_count);                       // 10 sequence_count
    out.U8(0);                                      // 11 padding
    out.U16(Frame_reference(o, o.frame));           // 12 frame (rebuilt on restore)
    for (const Sequence& s : o.sequences) {         // 14 sequences (kept on restore):
        out.U16(s.frame_count);                     //    frame_count
        out.U16(Frame_reference(o, s.first));       //    first
    }
    out.S16(o.anim_mode);               // 30 anim_mode
    out.U8(o.cycles);                   // 32 cycles
    out.U8(o.frame_delay);              // 33 frame_delay
    out.U8(o.delay_count);              // 34 delay_count
    out.U8(o.near_radius);              // 35 near_radius
    out.U8(o.screen);                   // 36 screen
    out.U8(0);                          // 37 padding
    out.S16(o.x);                       // 38 x
    out.S16(o.y);                       // 40 y
    out.S16(o.drawn_x);                 // 42 drawn_x
    out.S16(o.drawn_y);                 // 44 drawn_y
    out.S8(o.vx);                       // 46 vx
    out.S8(o.vy);                       // 47 vy
    out.U8(o.points);                   // 48 points
    out.U8(0);                          // 49 padding
    out.U16(o.flags);                   // 50 flags
    out.U16(Verbs_reference(o.verbs));  // 52 verbs, 0 = none
    out.U8(o.carried);                  // 54 carried
    out.U8(o.state);                    // 55 state
    out.U8(o.implicit);                 // 56 implicit
    out.U8(0);                          // 57 padding
    out.S16(o.layer);                   // 58 layer
    out.U8(o.saved_sequence);           // 60 saved_sequence
    out.U8(o.saved_frame);              // 61 saved_frame
}

void Write_event(Byte_writer& out, const Event& e) {
    out.U16(Action_reference(e.action));  // 0 action, 0 = none
    out.U8(e.screen_bound);               // 2 screen_bound
    out.U8(0);                            // 3 padding
    out.U32(e.due);                       // 4 due
    out.U16(Event_reference(e.prev));     // 8 prev, 0 = none
    out.U16(Event_reference(e.next));     // 10 next, 0 = none
}

// ---------------------------------------------------------------------------------------------
// The world, in: every field is read into a copy and checked; the copy goes into play only
// when the whole file has passed.

// How a file names the story's records, and the cancelled records it holds in today's numbers.
struct Saved_numbering {
    const Story_numbering* numbering = nullptr;
    bool cancels_stored = false;  // false in the files of builds that did not keep them
    std::bitset<script_record_limit> cancelled;
};

// How many ticks before the save the pending events' records were queued, each time once, or
// -1 when one of them cannot have been queued at all (an event is due its record's delay after
// it was queued: one with more ticks to go than that is some other record).
int Queueing_times(const Saved_events& events) {
    std::set<int64_t> times;
    for (int16_t e = events.queue_head; e != no_event; e = events.event_pool[e].next) {
        const Event& pending = events.event_pool[e];
        const int64_t to_go = int64_t{pending.due} - events.ticks;
        const int64_t delay = std::max<int16_t>(pending.action->delay, 0);
        if (to_go > delay) return -1;
        times.insert(delay - to_go);
    }
    return static_cast<int>(times.size());
}

// Quirk: numbering 1 and that of 8aed844 .. b86d8f4 both wrote no numbering, and number every
// record below 343 alike. Of the two, the file is read in the one under which every pending
// event's record can have been queued (it has no more ticks to go than its delay) and, should
// both pass, under which the pending records were queued at the fewest times (a list queues its
// records together); numbering 1 where that ties too. A file whose pending records all lie
// below 343 restores the same either way.
const Story_numbering& Likelier_unmarked_numbering(const uint8_t* bytes) {
    const Story_numbering* likeliest = &Unmarked_numberings()[0];
    int fewest_times = INT_MAX;
    for (const Story_numbering& candidate : Unmarked_numberings()) {
        Byte_reader in{bytes + events_offset, saved_game_size - events_offset};
        Saved_events events;
        if (Read_events(in, events, candidate) != nullptr) continue;
        const int times = Queueing_times(events);
        if (times >= 0 && times < fewest_times) {
            likeliest = &candidate;
            fewest_times = times;
        }
    }
    return *likeliest;
}

const char* Read_numbering(const uint8_t* bytes, Saved_numbering& saved) {
    uint8_t block[free_byte_count];
    for (std::size_t k = 0; k < free_byte_count; ++k) block[k] = bytes[Free_byte_offset(k)];
    Byte_reader in{block, free_byte_count};
    const uint8_t version = in.U8();
    const uint32_t fingerprint = in.U32();
    // Hardened: a file whose numbering this build does not know would name other records.
    constexpr const char* unknown = "it was saved by a version of the game unknown to this one";
    if (version == 0) {
        saved.numbering = &Likelier_unmarked_numbering(bytes);
        return nullptr;  // the bytes had no meaning when it was written
    }
    saved.numbering = Numbering_of(version);
    if (saved.numbering == nullptr) return unknown;
    const uint32_t expected = saved.numbering == &Current_numbering()
                                  ? Story_fingerprint()
                                  : saved.numbering->fingerprint;
    if (expected != 0 && fingerprint != expected) return unknown;
    saved.cancels_stored = true;
    for (std::size_t bit = 0; bit < (free_byte_count - free_cancelled_at) * bits_per_byte; ++bit) {
        if ((block[free_cancelled_at + bit / bits_per_byte] >> bit % bits_per_byte & 1) == 0)
            continue;
        if (bit >= saved.numbering->action_count) return "a cancelled record out of range";
        // A record that is gone today is never carried out, cancelled or not.
        const int today = Action_number_today(*saved.numbering, static_cast<int>(bit));
        if (today >= 0) saved.cancelled.set(today);
    }
    return nullptr;
}

// An action reference of the file's numbering as today's: one beyond that numbering's records
// is out of range; one to a record that is gone today is none, and `gone` says so.
uint16_t Action_reference_today(uint16_t reference, const Story_numbering& from, bool& gone) {
    gone = false;
    if (reference == 0) return 0;
    const int number = reference - 1;
    if (number >= from.action_count) return UINT16_MAX;
    const int today = Action_number_today(from, number);
    gone = today < 0;
    return gone ? 0 : static_cast<uint16_t>(today + 1);
}

struct Saved_world {
    Saved_numbering numbering;
    char description[description_size];
    Object objects[object_count];
    uint8_t swapped_with;
    uint8_t score;
    Bonus bonuses[bonus_count];
    Saved_events events;
};

// The object in play that holds object `i`'s own sequences (the appearance swap in play has
// them change hands; the restore undoes it before the frames are rebuilt).
int Own_sequences_of(int i) {
    const int s = world.swapped_with;
    if (s == 0) return i;
    if (i == 0) return s;
    if (i == s) return 0;
    return i;
}

bool In_range(int value, int low, int high) { return value >= low && value <= high; }

// Reads object `i` over a copy of the one in play (whose sequences it keeps). Null when its
// fields are sound. The names, description, near list and verb table never change in play: a
// file of an earlier numbering, which names them by that build's tables, keeps today's.
const char* Read_object(Byte_reader& in, int i, Object& o, const Story_numbering& numbering) {
    o = world.objects[i];
    const bool today = &numbering == &Current_numbering();
    Object from_file = o;
    const char* bad = nullptr;
    auto check = [&bad](bool good, const char* problem) {
        if (!good && bad == nullptr) bad = problem;
    };
    auto check_today = [&check, today](bool good, const char* problem) {
        if (today) check(good, problem);
    };
    check_today(Names_at(in.U16(), from_file.names), "a name out of range");  // 0 names
    check_today(Description_at(in.U16(), from_file.description),              // 2 description
                "a description out of range");
    o.path = in.S16();  // 4 path
    check(In_range(o.path, PATH_KEYBOARD, path_last), "a path out of range");
    o.speed_x = in.S8();  // 6 speed_x
    o.speed_y = in.S8();  // 7 speed_y
    check_today(List_at(in.U16(), from_file.near_actions), "a near list out of range");  // 8
    check(in.U8() == world.objects[i].sequence_count,                                    // 10
          "a sequence count unlike the game's");
    in.U8();                                    // 11 padding
    in.U16();                                   // 12 frame
    for (int j = 0; j < sequence_slots; ++j) {  // 14 sequences:
        in.U16();                               //    frame_count
        in.U16();                               //    first
    }
    o.anim_mode = in.S16();  // 30 anim_mode
    check(In_range(o.anim_mode, ANIM_HIDDEN, anim_last), "an animation out of range");
    o.cycles = in.U8();       // 32 cycles
    o.frame_delay = in.U8();  // 33 frame_delay
    o.delay_count = in.U8();  // 34 delay_count
    o.near_radius = in.U8();  // 35 near_radius
    o.screen = in.U8();       // 36 screen
    check(Valid_screen(o.screen), "a screen out of range");
    in.U8();                                                                        // 37 padding
    o.x = in.S16();                                                                 // 38 x
    o.y = in.S16();                                                                 // 40 y
    o.drawn_x = in.S16();                                                           // 42 drawn_x
    o.drawn_y = in.S16();                                                           // 44 drawn_y
    o.vx = in.S8();                                                                 // 46 vx
    o.vy = in.S8();                                                                 // 47 vy
    o.points = in.U8();                                                             // 48 points
    in.U8();                                                                        // 49 padding
    o.flags = in.U16();                                                             // 50 flags
    check_today(Verbs_at(in.U16(), from_file.verbs), "a verb table out of range");  // 52
    o.carried = in.U8();                                                            // 54 carried
    o.state = in.U8();                                                              // 55 state
    o.implicit = in.U8();                                                           // 56 implicit
    in.U8();                                                                        // 57 padding
    o.layer = in.S16();                                                             // 58 layer
    check(In_range(o.layer, LAYER_FRONT, layer_last), "a layer out of range");
    o.saved_sequence = in.U8();  // 60
    o.saved_frame = in.U8();     // 61
    if (today) {
        o.names = from_file.names;
        o.description = from_file.description;
        o.near_actions = from_file.near_actions;
        o.verbs = from_file.verbs;
    }
    return bad;
}

// The frame position must lie in the sequences the object will hold when its frame is rebuilt.
// The hero and the object he is swapped with in the file get their frames from the swap.
bool Frame_position_sound(int i, const Object& o, int swapped_with) {
    if (swapped_with != 0 && (i == 0 || i == swapped_with)) return true;
    const Object& own = world.objects[Own_sequences_of(i)];
    if (o.sequence_count == 0) return true;
    if (o.saved_sequence >= std::min<int>(o.sequence_count, sequence_slots)) return false;
    return o.saved_frame < own.sequences[o.saved_sequence].frame_count;
}

const char* Read_world(Byte_reader& in, Saved_world& saved) {
    char tag[saved_tag_size];
    in.Bytes(tag, saved_tag_size);  // 0 tag
    if (std::memcmp(tag, saved_game_tag, saved_tag_size) != 0) return "it is not a saved game";
    if (const char* bad = Read_numbering(in.data, saved.numbering)) return bad;
    const Story_numbering& numbering = *saved.numbering.numbering;
    in.Bytes(saved.description, description_size);  // 4 description
    saved.description[description_max_length] = '\0';
    for (int i = 0; i < object_count; ++i) {  // 31 objects
        if (const char* bad = Read_object(in, i, saved.objects[i], numbering)) return bad;
    }
    saved.swapped_with = in.U8();  // 3317 swapped_with
    if (saved.swapped_with >= object_count) return "a swap with no such object";
    saved.score = in.U8();            // 3318 score
    for (Bonus& b : saved.bonuses) {  // 3319 bonuses:
        b.points = in.U8();           //      points
        b.awarded = in.U8();          //      awarded
    }
    for (int i = 0; i < object_count; ++i) {
        if (!Frame_position_sound(i, saved.objects[i], saved.swapped_with))
            return "a frame out of range";
    }
    if (const char* bad = Read_events(in, saved.events, numbering)) return bad;  // 3339
    if (!saved.numbering.cancels_stored) {
        for (const Cancel_implied& c : numbering.cancels_implied) {
            const int record = Action_number_today(numbering, c.action);
            if (saved.bonuses[c.bonus].awarded && record >= 0)
                saved.numbering.cancelled.set(record);
        }
    }
    return nullptr;
}

// The appearance swap of the swap action, between the hero and `other`.
void Swap_with_hero(int other) { Exchange_looks(hero(), world.objects[other]); }

void Put_world_in_play(const Saved_world& saved) {
    if (world.swapped_with != 0) {
        Swap_with_hero(world.swapped_with);
        world.swapped_with = 0;
    }
    for (int i = 0; i < object_count; ++i) {
        Object& o = world.objects[i];
        Sequence kept[sequence_slots];
        std::copy(std::begin(o.sequences), std::end(o.sequences), kept);
        o = saved.objects[i];
        std::copy(std::begin(kept), std::end(kept), o.sequences);
    }
    world.score = saved.score;
    std::copy(std::begin(saved.bonuses), std::end(saved.bonuses), world.bonuses);
    for (Object& o : world.objects) o.frame = Frame_at(o, o.saved_sequence, o.saved_frame);
    if (saved.swapped_with != 0) {
        Swap_with_hero(saved.swapped_with);
        world.swapped_with = saved.swapped_with;
    }
    Restore_events(saved.events);
    script_state.cancelled = saved.numbering.cancelled;
}

}  // namespace

// An object whose frame is in none of its sequences keeps the values it had.
void Mark_frames() {
    for (Object& o : world.objects) {
        const uint16_t reference = Frame_reference(o, o.frame);
        if (reference == 0) continue;
        o.saved_sequence = static_cast<uint8_t>((reference >> 8) - 1);
        o.saved_frame = static_cast<uint8_t>(reference & 0xFF);
    }
}

void Save_events(Byte_writer& out) {
    out.U32(Get_ticks(false));                                    // 3339 ticks
    out.U16(Event_reference(queue.free_events));                  // 3343 free_events
    out.U16(Event_reference(queue.queue_head));                   // 3345 queue_head
    out.U16(Event_reference(queue.queue_tail));                   // 3347 queue_tail
    for (const Event& e : queue.event_pool) Write_event(out, e);  // 3349 event_pool
}

const char* Read_events(Byte_reader& in, Saved_events& saved, const Story_numbering& numbering) {
    bool sound = true;
    auto event_at = [&sound](uint16_t reference) -> int16_t {
        if (reference > event_pool_size) sound = false;
        return reference == 0 || reference > event_pool_size ? no_event
                                                             : static_cast<int16_t>(reference - 1);
    };
    saved.ticks = in.U32();                  // 3339 ticks
    saved.free_events = event_at(in.U16());  // 3343 free_events
    saved.queue_head = event_at(in.U16());   // 3345 queue_head
    saved.queue_tail = event_at(in.U16());   // 3347 queue_tail
    bool actions_sound = true;
    bool gone[event_pool_size] = {};     // the event's action is a record gone today
    for (Event& e : saved.event_pool) {  // 3349 event_pool:
        const uint16_t action =
            Action_reference_today(in.U16(), numbering, gone[&e - saved.event_pool]);
        actions_sound = Action_at(action, e.action) && actions_sound;  // action
        e.screen_bound = in.U8();                                      // screen_bound
        in.U8();                                                       // padding
        e.due = in.U32();                                              // due
        e.prev = event_at(in.U16());                                   // prev
        e.next = event_at(in.U16());                                   // next
    }
    if (in.overflow) return "it is too short";
    if (!sound) return "an event reference out of range";
    if (!actions_sound) return "an action out of range";

    bool seen[event_pool_size] = {};
    int count = 0;
    if ((saved.queue_head == no_event) != (saved.queue_tail == no_event))
        return "a queue with one end only";
    int16_t before = no_event;
    for (int16_t e = saved.queue_head; e != no_event;) {
        const Event& record = saved.event_pool[e];
        if (seen[e]) return "a queue that runs in a circle";
        seen[e] = true;
        ++count;
        if (record.prev != before) return "a queue whose links disagree";
        // Hardened: a step of an earlier build's script that today's story no longer has
        // cannot be carried on.
        if (gone[e]) return "a pending step of a script this version no longer has";
        if (record.action == nullptr) return "a queued event without an action";
        // Hardened: the game queues every event screen-bound; one that is not would outlive a
        // screen change, and a screen change left at the head of the queue runs on every pass.
        if (record.screen_bound != 1) return "a queued event not bound to its screen";
        before = e;
        e = record.next;
    }
    if (before != saved.queue_tail) return "a queue that does not end at its tail";
    // The free list's `prev` links are stale by design: only `next` counts.
    for (int16_t e = saved.free_events; e != no_event; e = saved.event_pool[e].next) {
        if (seen[e]) return "a free list that meets a listed event";
        seen[e] = true;
        ++count;
    }
    if (count != event_pool_size) return "events lost from both lists";
    return nullptr;
}

void Restore_events(const Saved_events& saved) {
    std::copy(std::begin(saved.event_pool), std::end(saved.event_pool), queue.event_pool);
    queue.free_events = saved.free_events;
    queue.queue_head = saved.queue_head;
    queue.queue_tail = saved.queue_tail;
    const uint32_t now = Get_ticks(false);
    for (Event* e = First_event(); e != nullptr; e = Next_event(e))
        e->due = e->due - saved.ticks + now;
}

void Encode_saved_game(const char* description, uint8_t (&bytes)[saved_game_size]) {
    Byte_writer out{bytes, saved_game_size};
    char text[description_size] = {};
    std::memcpy(text, description, strnlen(description, description_max_length));
    out.Bytes(saved_game_tag, saved_tag_size);                   // 0 tag
    out.Bytes(text, description_size);                           // 4 description
    for (const Object& o : world.objects) Write_object(out, o);  // 31 objects
    out.U8(world.swapped_with);                                  // 3317 swapped_with
    out.U8(world.score);                                         // 3318 score
    for (const Bonus& b : world.bonuses) {                       // 3319 bonuses:
        out.U8(b.points);                                        //      points
        out.U8(b.awarded);                                       //      awarded
    }
    Save_events(out);  // 3339 the events
    Write_free_bytes(bytes);
}

const char* Restore_saved_bytes(const uint8_t* bytes, std::size_t size, char* description) {
    // Hardened: the whole file is checked before anything in play changes.
    if (size != saved_game_size) return "it is not a saved game";
    Byte_reader in{bytes, size};
    Saved_world saved;
    if (const char* bad = Read_world(in, saved)) return bad;
    Put_world_in_play(saved);
    std::memcpy(description, saved.description, description_size);
    return nullptr;
}
