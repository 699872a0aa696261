// The lists each screen queues when the hero enters it (screen 0 also at start-up).
#include "world/screens.h"

namespace {
constexpr Action_list no_lists[] = {nullptr};
}  // namespace

const Action_list* const entry_lists[screen_count] = {
    no_lists,  // 0 House
    no_lists,  // 1 Hall
    no_lists,  // 2 Bed1
    no_lists,  // 3 Diningrm
    no_lists,  // 4 Bathroom
    no_lists,  // 5 Kitchen
    no_lists,  // 6 Garden
    no_lists,  // 7 Storerm
    no_lists,  // 8 Basement
    no_lists,  // 9 Batcave
    no_lists,  // 10 Mummyrm
    no_lists,  // 11 Lakeroom
    no_lists,  // 12 Deadend
    no_lists,  // 13 Jail
    no_lists,  // 14 The_end
    no_lists,  // 15 Lab
};
