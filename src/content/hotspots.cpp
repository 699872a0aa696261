// The hotspot table: the rectangles of each screen that queue a list when the hero is stopped
// with its foot point inside, in the order in which they are tested, and the lists of the
// ways between screens (place the hero at his arrival point, then change the screen).
#include "content/scripts.h"
#include "content/tables.h"
#include "world/screens.h"

using namespace script;

namespace {

// The four plain ways into the hall below (from the bedroom, dining room, bathroom and kitchen)
// carry no bonus; of the ways defined here only this one and into_bat_cave do.
constexpr Script<3> into_hall{Give_bonus(1), Place(OBJ_HERO, 106, 130), Screen(SCR_HALL)};
// The front door's state is set ahead of the screen change, so that it already holds when the
// house's entry lists, front_door_closes among them, are queued.
constexpr Script<3> hall_to_house{
    Place(OBJ_HERO, 33, 134), Set_state(OBJ_FRONT_DOOR, 1), Screen(SCR_HOUSE)};
// Entry lists hang on the screen and not on the way in, so this way and kitchen_to_dining_room
// both start butler_enters afresh.
constexpr Script<2> hall_to_dining_room{Place(OBJ_HERO, 40, 127), Screen(SCR_DINING_ROOM)};
constexpr Script<2> hall_to_kitchen{Place(OBJ_HERO, 270, 120), Screen(SCR_KITCHEN)};
// The mask is dealt with first, while the hero is still in the hall; without it the null list adds
// nothing. Records 1 and 2 share the delay of 1 tick and must keep it in common, or the hero would
// stand at his lab position in the hall.
constexpr Script<3> hall_to_lab{
    If_carried(OBJ_MASK, mask_left_behind.list, nullptr),  // 0
    Place(OBJ_HERO, 27, 130, 1),                           // 1
    Screen(SCR_LAB, 1),                                    // 2
};
constexpr Script<2> bedroom_to_hall{Place(OBJ_HERO, 130, 56), Screen(SCR_HALL)};
constexpr Script<2> dining_room_to_hall{Place(OBJ_HERO, 263, 126), Screen(SCR_HALL)};
constexpr Script<2> dining_room_to_kitchen{Place(OBJ_HERO, 253, 96), Screen(SCR_KITCHEN)};
constexpr Script<2> bathroom_to_hall{Place(OBJ_HERO, 200, 56), Screen(SCR_HALL)};
constexpr Script<2> kitchen_to_hall{Place(OBJ_HERO, 200, 110), Screen(SCR_HALL)};
constexpr Script<2> kitchen_to_dining_room{Place(OBJ_HERO, 50, 90), Screen(SCR_DINING_ROOM)};
constexpr Script<2> kitchen_to_garden{Place(OBJ_HERO, 290, 140), Screen(SCR_GARDEN)};
constexpr Script<2> kitchen_to_store_room{Place(OBJ_HERO, 255, 107), Screen(SCR_STORE_ROOM)};
constexpr Script<2> garden_to_kitchen{Place(OBJ_HERO, 215, 96), Screen(SCR_KITCHEN)};
constexpr Script<2> store_room_to_kitchen{Place(OBJ_HERO, 20, 110), Screen(SCR_KITCHEN)};
constexpr Script<3> into_bat_cave{Give_bonus(5), Place(OBJ_HERO, 276, 135), Screen(SCR_BAT_CAVE)};
constexpr Script<2> basement_to_store_room{
    Place(OBJ_HERO, 235, 108), Screen(SCR_STORE_ROOM)};
constexpr Script<2> bat_cave_to_mummy_room{Place(OBJ_HERO, 50, 132), Screen(SCR_MUMMY_ROOM)};
constexpr Script<2> bat_cave_to_basement{Place(OBJ_HERO, 130, 120), Screen(SCR_BASEMENT)};
constexpr Script<2> mummy_room_to_bat_cave{Place(OBJ_HERO, 96, 105), Screen(SCR_BAT_CAVE)};

// In the lake room and the dead end the hero wears his cave looks: one swap record serves
// the four ways in and out.
constexpr Action cave_looks_swapped = Swap_looks(OBJ_HERO, OBJ_CAVE_HERO);
// A second swap undoes the first, so the looks depend on whether the number of swaps is odd. Mummy
// room to lake makes one, on to the dead end two, back to the lake three: the looks are exchanged
// in the lake room and restored on leaving it by either side. A new way in or out of the lake
// needs this record too.
constexpr Script<3> mummy_room_to_lake{
    Use(cave_looks_swapped), Place(OBJ_HERO, 76, 130), Screen(SCR_LAKE)};
constexpr Script<3> lake_to_mummy_room{
    Use(cave_looks_swapped), Place(OBJ_HERO, 261, 77), Screen(SCR_MUMMY_ROOM)};
constexpr Script<3> lake_to_dead_end{
    Use(cave_looks_swapped), Place(OBJ_HERO, 216, 134), Screen(SCR_DEAD_END)};
constexpr Script<3> dead_end_to_lake{
    Use(cave_looks_swapped), Place(OBJ_HERO, 291, 42), Screen(SCR_LAKE)};
// No swap here: the one in lake_to_dead_end has already restored the looks, and another would send
// him into the jail with them exchanged.
constexpr Script<2> dead_end_to_jail{Place(OBJ_HERO, 131, 110), Screen(SCR_JAIL)};

}  // namespace

// A row holds the screen's index as in entry_lists, two opposite corners (x, y, x, y) and the
// list. In the kitchen (5), a foot point at 220, 130 falls in row 11 and leads to the garden.
// Rectangles of one screen do not overlap, so a point matches one row at most. Screens 13 and 14
// have no row. New rows go before the end row, and hotspot_count must grow with them.
const Hotspot hotspots[hotspot_count + 1] = {
    {0, 30, 159, 50, 165, into_hall.list},                  // 0
    {1, 99, 180, 136, 184, hall_to_house.list},             // 1
    {1, 280, 160, 315, 175, hall_to_dining_room.list},      // 2
    {1, 199, 151, 243, 158, hall_to_kitchen.list},          // 3
    {1, 264, 97, 302, 101, hall_to_lab.list},               // 4
    {2, 158, 132, 193, 140, bedroom_to_hall.list},          // 5
    {3, 0, 152, 17, 168, dining_room_to_hall.list},         // 6
    {3, 51, 117, 63, 129, dining_room_to_kitchen.list},     // 7
    {4, 126, 165, 160, 173, bathroom_to_hall.list},         // 8
    {5, 215, 169, 272, 177, kitchen_to_hall.list},          // 9
    {5, 248, 135, 291, 152, kitchen_to_dining_room.list},   // 10
    {5, 212, 128, 245, 134, kitchen_to_garden.list},        // 11
    {5, 20, 140, 45, 156, kitchen_to_store_room.list},      // 12
    {6, 232, 186, 312, 192, garden_to_kitchen.list},        // 13
    {7, 257, 142, 279, 157, store_room_to_kitchen.list},    // 14
    {8, 156, 141, 186, 143, into_bat_cave.list},            // 15
    {8, 108, 50, 141, 56, basement_to_store_room.list},     // 16
    {9, 95, 104, 147, 109, bat_cave_to_mummy_room.list},    // 17
    {9, 250, 177, 319, 185, bat_cave_to_basement.list},     // 18
    {10, 30, 178, 223, 188, mummy_room_to_bat_cave.list},   // 19
    {10, 258, 117, 282, 125, mummy_room_to_lake.list},      // 20
    {11, 43, 183, 88, 191, lake_to_mummy_room.list},        // 21
    {11, 300, 50, 319, 86, lake_to_dead_end.list},          // 22
    {12, 52, 175, 295, 187, dead_end_to_lake.list},         // 23
    {12, 137, 67, 178, 76, dead_end_to_jail.list},          // 24
    {15, 19, 171, 34, 182, lab_exit.list},                  // 25
    {15, 109, 150, 144, 156, machine_entered.list},         // 26
    {-1, 0, 0, 0, 0, nullptr},                              // end of the table
};
