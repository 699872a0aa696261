// The history of the story's numbering, and the migration of a record's number along it.
#include "saves/story_numberings.h"

#include <iterator>

namespace {

// Numbering 1: every build up to 1d74cde. On the way to numbering 2 the machine marked itself
// running (two records in its run), the butler's, the mask's, the laboratory's way out, the
// store room's dog and the boat's drift back were mended; the butler's choice on entering
// (record 153) is gone. Found by tools/story-numbering/align.py on the two builds.
// Those builds kept the whistle's cancel of the bats' loop (record 179) only in the running
// game: their files show it as the bats' bonus (6) awarded.
constexpr Records_moved numbering_1_to_2[] = {
    {0, 0, 11},     {11, 12, 1},    {12, 11, 1},    {13, 13, 105},  {118, 266, 1},
    {119, 119, 34}, {154, 157, 62}, {216, 220, 43}, {259, 264, 1},  {260, 263, 1},
    {261, 265, 1},  {262, 327, 1},  {263, 267, 11}, {274, 153, 1},  {275, 355, 1},
    {276, 154, 3},  {279, 278, 49}, {328, 396, 1},  {329, 328, 14}, {343, 344, 11},
    {354, 356, 29}, {383, 387, 9},  {392, 406, 2},  {394, 397, 9},  {403, 408, 10},
};
constexpr Cancel_implied whistle_calms_the_bats[] = {{6, 179}};

constexpr Story_numbering numberings[] = {
    {.version = 1,
     .action_count = 413,
     .fingerprint = 0xd27d919f,
     .actions_to_next = numbering_1_to_2,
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

const Story_numbering& Current_numbering() { return numberings[std::size(numberings) - 1]; }

const Story_numbering* Numbering_of(uint8_t version) {
    for (const Story_numbering& n : numberings) {
        if (n.version == version) return &n;
    }
    return nullptr;
}

int Action_number_today(uint8_t version, int number) {
    for (const Story_numbering& n : numberings) {
        if (n.version < version || &n == &Current_numbering()) continue;
        number = Moved(number, n.actions_to_next);
        if (number < 0) return -1;
    }
    return number;
}
