// Scripts of the caves below the house: the basement's hints, the bats and the whistle that
// calms them (or calls the dog, up in the house), and the mummy's room.
#include "content/tables.h"
#include "content/scripts.h"
#include "sound/tunes.h"

using namespace script;

// Screen 8 entry: after four minutes, and again after five, an offer of a hint.
constexpr Script<1> basement_hint{
    Say("Forget the locked door for now.\nThe way on is a dark gap low\ndown between the rocks: "
        "walk\nright into it.")};
constexpr Script<1> basement_good_luck{Say("Good luck, then!")};

constexpr Script<2> basement_hints{
    Ask(PLAIN_ANSWER, "You have been down here a long\ntime. Would you like a hint?", "yes",
        basement_hint.list, basement_good_luck.list, 1920),  // 0
    Ask(PLAIN_ANSWER, "Still stuck? Would you like a\nhint?", "yes", basement_hint.list,
        basement_good_luck.list, 2400),  // 1
};

// Screen 9 entry: each bat makes for the hero for a few ticks, then flutters about; every
// three seconds they try again, until the whistle cancels the loop for good.
// Hardened: the entry list starts the loop with the loop's own re-queueing record, so that
// one record stands pending whether the whistle is blown before the loop first comes round
// or after; cancelling it stops every later entry's loop too.
namespace {
constexpr Action bat_1_chases = Set_path(OBJ_BAT_1, PATH_CHASE, 10, 8);
constexpr Action bat_1_wanders = Set_path(OBJ_BAT_1, PATH_WANDER, 5, 4, 7);
constexpr Action bat_2_chases = Set_path(OBJ_BAT_2, PATH_CHASE, 10, 8);
constexpr Action bat_2_wanders = Set_path(OBJ_BAT_2, PATH_WANDER, 5, 4, 6);
constexpr Action bat_3_chases = Set_path(OBJ_BAT_3, PATH_CHASE, 10, 8);
constexpr Action bat_3_wanders = Set_path(OBJ_BAT_3, PATH_WANDER, 5, 4, 5);
constexpr Action bat_4_chases = Set_path(OBJ_BAT_4, PATH_CHASE, 10, 8);
constexpr Action bat_4_wanders = Set_path(OBJ_BAT_4, PATH_WANDER, 5, 4, 4);
constexpr int16_t bat_attack_interval = 24;
}  // namespace

constexpr Script<9> bats_attack_again{
    Use(bat_1_chases),                              // 0
    Use(bat_1_wanders),                             // 1
    Use(bat_2_chases),                              // 2
    Use(bat_2_wanders),                             // 3
    Use(bat_3_chases),                              // 4
    Use(bat_3_wanders),                             // 5
    Use(bat_4_chases),                              // 6
    Use(bat_4_wanders),                             // 7
    Run(bats_attack_again.list, bat_attack_interval),  // 8
};

constexpr Script<13> bats_wake{
    Use(bat_1_chases),                              // 0
    Use(bat_1_wanders),                             // 1
    Place(OBJ_BAT_1, 65, 25),                       // 2
    Use(bat_2_chases),                              // 3
    Use(bat_2_wanders),                             // 4
    Place(OBJ_BAT_2, 55, 65),                       // 5
    Use(bat_3_chases),                              // 6
    Use(bat_3_wanders),                             // 7
    Place(OBJ_BAT_3, 55, 120),                      // 8
    Use(bat_4_chases),                              // 9
    Use(bat_4_wanders),                             // 10
    Place(OBJ_BAT_4, 55, 130),                      // 11
    Use(bats_attack_again.records[8]),              // 12
};

// Blowing the whistle: in the hall or the kitchen the dog hears it and comes running; in the
// bat cave the bats lose interest in the hero for good; anywhere else nothing happens.
constexpr Script<5> dog_whistled_to_hall{
    Say("Somewhere in the house a dog\nstarts to bark...", 24),  // 0
    Tune(whistle_tune, 32),                                     // 1
    At_feet(OBJ_DOG, 40),                                       // 2
    Place(OBJ_DOG, 280, 137, 40),                               // 3
    Set_path(OBJ_DOG, PATH_CHASE, 10, 8, 40),                   // 4
};
constexpr Script<5> dog_whistled_to_kitchen{
    Use(dog_whistled_to_hall.records[0]),  // 0
    Use(dog_whistled_to_hall.records[1]),  // 1
    Use(dog_whistled_to_hall.records[2]),  // 2
    Place(OBJ_DOG, 30, 120, 40),           // 3
    Use(dog_whistled_to_hall.records[4]),  // 4
};
constexpr Script<8> bats_calmed{
    Give_bonus(6),                                                                 // 0
    Cancel_kind(ACT_RUN_LIST, 8),                                             // 1
    Set_path(OBJ_BAT_1, PATH_WANDER, 5, 4, 8),                                // 2
    Set_path(OBJ_BAT_2, PATH_WANDER, 5, 4, 8),                                // 3
    Set_path(OBJ_BAT_3, PATH_WANDER, 5, 4, 8),                                // 4
    Set_path(OBJ_BAT_4, PATH_WANDER, 5, 4, 8),                                // 5
    Say("The bats squeal at the shrill\nnote and flutter away from you.", 8),  // 6
    Say("They don't seem to like you any\nmore. What a shame!", 24),          // 7
};
constexpr Script<1> whistle_does_nothing{Say("You blow a shrill note, but\nnothing happens.")};

constexpr Script<1> whistle_not_in_kitchen{
    If_screen(SCR_BAT_CAVE, bats_calmed.list, whistle_does_nothing.list)};
constexpr Script<1> whistle_not_in_hall{
    If_screen(SCR_KITCHEN, dog_whistled_to_kitchen.list, whistle_not_in_kitchen.list)};
constexpr Script<1> whistle_blown{
    If_screen(SCR_HALL, dog_whistled_to_hall.list, whistle_not_in_hall.list)};

// Screen 10 entry: the mummy waits behind its closed door (the door, lower on the screen, is
// drawn over it), which opens to show it; then it comes after the hero.
constexpr Script<5> mummy_wakes{
    Place(OBJ_MUMMY, 262, 63),                       // 0
    Tune(mummy_tune, 8),                             // 1
    Open_door(OBJ_MUMMY_DOOR, 8),                    // 2
    Animate(OBJ_MUMMY, ENDLESS, ANIM_FORWARD, 16),   // 3
    Set_path(OBJ_MUMMY, PATH_CHASE, 10, 8, 24),      // 4
};
