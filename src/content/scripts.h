// The script lists that other tables hang on their owners: the objects' near triggers, the
// object verbs and the records that several families share.
#pragma once

#include "content/script.h"

// Near triggers (objects table).
extern const Script<1> butler_near;
extern const Script<6> dog_near;
extern const Script<7> bat_near;
extern const Script<5> mummy_near;

// Records shared between the deaths and the boat.
extern const Action hide_hero;
extern const Action stop_hero;

// Dropping the mask on the way into the laboratory or down the trapdoor.
extern const Script<2> mask_left_behind;

// Entry lists (screen table).
extern const Script<1> house_tune;
extern const Script<9> house_eyes;
extern const Script<5> house_lightning;
extern const Script<7> house_bat;
extern const Script<9> hall_eyes;
extern const Script<2> professor_passes;
extern const Script<4> butler_enters;
extern const Script<5> red_eyes_blink;
extern const Script<2> lips_move;
extern const Script<2> arm_moves;
extern const Script<2> store_room_entered;
extern const Script<2> basement_hints;
extern const Script<13> bats_wake;
// The bats' loop, which the whistle cancels for good.
extern const Script<9> bats_attack_again;
extern const Script<5> mummy_wakes;
extern const Script<9> jail_entered;
extern const Script<2> the_end;
extern const Script<1> lab_entered;

// Hotspot lists kept with the scenes they belong to.
extern const Script<1> lab_exit;
extern const Script<1> machine_entered;

// Object verbs (verb tables of the parser's content).
extern const Script<1> front_door_opens;
extern const Script<1> front_door_closes;  // also screen 0's entry list
extern const Script<6> pumpkin_breaks;
extern const Script<6> bedroom_door_opens;
extern const Script<6> bathroom_door_opens;
extern const Script<2> cupboard_looked_into;
extern const Script<1> knife_taken;
extern const Script<2> whistle_taken;
extern const Script<1> whistle_blown;
extern const Script<2> wardrobe_opens;
extern const Script<2> wardrobe_closes;
extern const Script<1> mask_swapped;
extern const Script<1> mask_dropped;
extern const Script<3> chop_eaten;
extern const Script<1> chop_thrown;
extern const Script<1> combination_asked;
extern const Script<1> garden_door_closes;
extern const Script<1> oil_taken;
extern const Script<3> carpet_moved;
extern const Script<1> trapdoor_tried;
extern const Script<1> trapdoor_closes;
extern const Script<1> gold_given;
extern const Script<1> boat_boarded;
extern const Script<1> boat_left;
extern const Script<1> boat_pushed;
extern const Script<1> rope_cut;
extern const Script<1> old_man_talked_to;
extern const Script<1> igor_pushed;
extern const Script<2> bung_plugged;
