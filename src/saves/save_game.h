// Saved games: the 3,733-byte file of one slot (the objects, the appearance swap, the score,
// the bonuses and the event queue with the clock), made from the game and put back into it
// field by field. Only bytes here: the dialog reads and writes the slots and tells the player.
#pragma once

#include <cstddef>
#include <cstdint>

#include "saves/little_endian.h"
#include "saves/story_numberings.h"
#include "script/event_queue.h"

// The version tag the file starts with (4 characters, no terminator).
constexpr const char saved_game_tag[] = "2.1R";
constexpr std::size_t saved_tag_size = 4;
// The description: at most 26 characters and a terminator.
constexpr std::size_t description_size = 27;
constexpr std::size_t description_max_length = description_size - 1;

// Offsets of the blocks of the file.
constexpr std::size_t saved_description_at = 4;
constexpr std::size_t saved_objects_at = 31;
constexpr std::size_t saved_object_size = 62;
constexpr std::size_t saved_swapped_with_at = 3317;
constexpr std::size_t saved_score_at = 3318;
constexpr std::size_t saved_bonuses_at = 3319;
constexpr std::size_t saved_ticks_at = 3339;
constexpr std::size_t saved_free_events_at = 3343;
constexpr std::size_t saved_queue_head_at = 3345;
constexpr std::size_t saved_queue_tail_at = 3347;
constexpr std::size_t saved_event_pool_at = 3349;
constexpr std::size_t saved_event_size = 12;
constexpr std::size_t saved_game_size = 3733;

// Records in each object where its frame stands (saved_sequence, saved_frame), for a restore
// to find it again; called before the game is encoded for saving.
void Mark_frames();

// The whole file for the game now in play. The bytes the layout leaves without a value (the
// objects' padding) hold the numbering it names the story's records by and the scripts'
// cancelled records.
void Encode_saved_game(const char* description, uint8_t (&bytes)[saved_game_size]);

// Checks `size` bytes as a saved game (size, tag, numbering, every reference and index) and,
// only when they are one, replaces the world, the event queue and the scripts' cancelled
// records with them, re-timing the pending events to the clock now. A file of an earlier
// numbering has its references carried onto today's records, and one of a build that kept no
// cancelled records has those its world implies; a numbering this build does not know is
// refused; `description` (27 bytes) receives the stored description. Returns null on
// success, else what is wrong (a short text for the box); nothing is changed then. Does not
// touch game_over, nor the screen.
const char* Restore_saved_bytes(const uint8_t* bytes, std::size_t size, char* description);

// The clock, the three queue heads and the event pool, at their place in the file.
void Save_events(Byte_writer& out);

// The saved events of one file, checked, with references turned into pool indices.
struct Saved_events {
    uint32_t ticks = 0;  // the clock when the game was saved
    int16_t free_events = no_event;
    int16_t queue_head = no_event;
    int16_t queue_tail = no_event;
    Event event_pool[event_pool_size] = {};
};

// Reads the clock, the heads and the pool into `saved`, the actions named in `numbering`, and
// checks them: every reference in
// range, the queue one chain from head to tail along `next` with `prev` pointing back, the
// free list along `next` covering every other record, and every pending event with an action.
// Returns null when they are sound, else what is wrong.
const char* Read_events(Byte_reader& in, Saved_events& saved,
                        const Story_numbering& numbering = Current_numbering());

// Puts checked events in place of the queue and re-times every pending event so that it has
// as many ticks to go as when the game was saved.
void Restore_events(const Saved_events& saved);
