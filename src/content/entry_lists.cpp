// The lists each screen queues when the hero enters it (screen 0 also at start-up), in the
// order in which they are queued.
#include "content/scripts.h"
#include "content/tables.h"
#include "world/screens.h"

namespace {

constexpr Action_list no_lists[] = {nullptr};

constexpr Action_list house_lists[] = {
    house_tune.list, front_door_closes.list, house_eyes.list, house_lightning.list,
    house_bat.list, nullptr};
constexpr Action_list hall_lists[] = {hall_eyes.list, professor_passes.list, nullptr};
constexpr Action_list dining_room_lists[] = {
    butler_enters.list, red_eyes_blink.list, lips_move.list, arm_moves.list, nullptr};
constexpr Action_list store_room_lists[] = {store_room_entered.list, nullptr};
constexpr Action_list basement_lists[] = {basement_hints.list, nullptr};
constexpr Action_list bat_cave_lists[] = {bats_wake.list, nullptr};
constexpr Action_list mummy_room_lists[] = {mummy_wakes.list, nullptr};
constexpr Action_list jail_lists[] = {jail_entered.list, nullptr};
constexpr Action_list the_end_lists[] = {the_end.list, nullptr};
constexpr Action_list lab_lists[] = {lab_entered.list, nullptr};

}  // namespace

const Action_list* const entry_lists[screen_count] = {
    house_lists,        // 0 House
    hall_lists,         // 1 Hall
    no_lists,           // 2 Bed1
    dining_room_lists,  // 3 Diningrm
    no_lists,           // 4 Bathroom
    no_lists,           // 5 Kitchen
    no_lists,           // 6 Garden
    store_room_lists,   // 7 Storerm
    basement_lists,     // 8 Basement
    bat_cave_lists,     // 9 Batcave
    mummy_room_lists,   // 10 Mummyrm
    no_lists,           // 11 Lakeroom
    no_lists,           // 12 Deadend
    jail_lists,         // 13 Jail
    the_end_lists,      // 14 The_end
    lab_lists,          // 15 Lab
};
