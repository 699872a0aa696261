// The numberings of the story's records that saved games have been written with, oldest first
// and today's last, and how the script records of an earlier one are carried onto today's. A
// saved game names its pending actions and cancelled records by number, so a content change
// that moves records adds a numbering here with the way from the one before
// (tools/story-numbering finds it).
#pragma once

#include <cstdint>
#include <span>

// On the way to the next numbering, records `from` to `from + count - 1` became `to` on. A
// record in no run has no counterpart in the next numbering.
struct Records_moved {
    uint16_t from;
    uint16_t to;
    uint16_t count;
};

// A record that a game of this numbering has cancelled once it has been awarded `bonus`: the
// builds that wrote it kept the cancelled set only in the running game, so it is read off the
// world of their files.
struct Cancel_implied {
    uint8_t bonus;
    uint16_t action;
};

struct Story_numbering {
    uint8_t version;  // what a saved game stores; 1 on, 0 for one that no file names
    uint16_t action_count;
    uint32_t fingerprint;  // Index_fingerprint of the story it numbers
    std::span<const Records_moved> actions_to_next;
    std::span<const Cancel_implied> cancels_implied;  // for its files without a cancelled set
};

// A saved game with no numbering in it (every build before numberings were written, and the
// original layout, which leaves those bytes 0) is of this one where its pending events do not
// tell it from the other unmarked numbering.
constexpr uint8_t unmarked_numbering = 1;

// Every numbering, oldest first, each one's runs leading to the next; the last is today's.
std::span<const Story_numbering> Story_numberings();
// The numberings a file with no numbering in it may be of: numbering 1 and that of 8aed844 ..
// b86d8f4, which wrote no numbering either (saves/save_game.cpp tells them apart).
std::span<const Story_numbering> Unmarked_numberings();
const Story_numbering& Current_numbering();

// The numbering of `version` (not 0); null when no build of this game's history wrote it.
const Story_numbering* Numbering_of(uint8_t version);

// Record `number` of the numbering `from` (below its count) as today's number; -1 when the
// record is gone.
int Action_number_today(const Story_numbering& from, int number);
