// The history of the story's numbering, and the migration of a record's number along it.
#include "saves/story_numberings.h"

#include <iterator>

namespace {

// Numbering 1: every build up to 1d74cde. On the way to the next one the machine marked itself
// running: two records in its run, numbered 343 and 344, moved the records after them on by two.
constexpr Records_moved numbering_1_to_b86d8f4[] = {{0, 0, 343}, {343, 345, 70}};
// The numbering of 8aed844 .. b86d8f4 (the last release before numberings were written). On the
// way to numbering 2 the butler's, the mask's, the laboratory's way out, the store room's dog
// and the boat's drift back were mended; the butler's choice on entering (record 153) is gone.
// Found by tools/story-numbering/align.py on the two builds.
constexpr Records_moved numbering_b86d8f4_to_2[] = {
    {0, 0, 11},     {11, 12, 1},    {12, 11, 1},   {13, 13, 105}, {118, 266, 1},  {119, 119, 34},
    {154, 157, 62}, {216, 220, 43}, {259, 264, 1}, {260, 263, 1}, {261, 265, 1},  {262, 327, 1},
    {263, 267, 11}, {274, 153, 1},  {275, 355, 1}, {276, 154, 3}, {279, 278, 49}, {328, 396, 1},
    {329, 328, 27}, {356, 356, 29}, {385, 387, 9}, {394, 406, 2}, {396, 397, 9},  {405, 408, 10},
};
// The builds of both unmarked numberings kept the whistle's cancel of the bats' loop (record
// 179 in both) only in the running game: their files show it as the bats' bonus (6) awarded.
constexpr Cancel_implied whistle_calms_the_bats[] = {{6, 179}};

constexpr Story_numbering numberings[] = {
    {.version = 1,
     .action_count = 413,
     .fingerprint = 0xd27d919f,
     .actions_to_next = numbering_1_to_b86d8f4,
     .cancels_implied = whistle_calms_the_bats},
    {.version = 0,  // never stored: its files carry no numbering, as numbering 1's
     .action_count = 415,
     .fingerprint = 0,  // never compared, for the same reason
     .actions_to_next = numbering_b86d8f4_to_2,
     .cancels_implied = whistle_calms_the_bats},
    {.version = 2,
     .action_count = 418,
     .fingerprint = 0x7c96bed2,
     .actions_to_next = {},
     .cancels_implied = {}},
};

int Moved(int number, std::span<const Records_moved> runs) {
    for (const Records_moved& r : runs) {
        if (number >= r.from && number < r.from + r.count) return r.to + (number - r.from);
    }
    return -1;
}

}  // namespace

std::span<const Story_numbering> Story_numberings() { return numberings; }

std::span<const Story_numbering> Unmarked_numberings() {
    return std::span<const Story_numbering>(numberings).first(2);
}

const Story_numbering& Current_numbering() { return numberings[std::size(numberings) - 1]; }

const Story_numbering* Numbering_of(uint8_t version) {
    for (const Story_numbering& n : numberings) {
        if (version != 0 && n.version == version) return &n;
    }
    return nullptr;
}

int Action_number_today(const Story_numbering& from, int number) {
    for (const Story_numbering* n = &from; n != &Current_numbering(); ++n) {
        number = Moved(number, n->actions_to_next);
        if (number < 0) return -1;
    }
    return number;
}
