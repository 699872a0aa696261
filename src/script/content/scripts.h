// The script lists that other tables hang on their owners: the objects' near triggers, the
// object verbs and the records that several families share.
#pragma once

#include "script/content/script.h"

// Near triggers (objects table).
extern Script<1> butler_near;
extern Script<6> dog_near;
extern Script<7> bat_near;
extern Script<4> mummy_near;

// Records shared between the deaths and the boat.
extern Action hide_hero;
extern Action stop_hero;

// Dropping the mask on the way into the laboratory or down the trapdoor.
extern Script<2> mask_left_behind;

// Entry lists (screen table).
extern Script<1> house_tune;
extern Script<9> house_eyes;
extern Script<5> house_lightning;
extern Script<7> house_bat;
extern Script<9> hall_eyes;
extern Script<2> professor_passes;
extern Script<1> butler_enters;
extern Script<5> red_eyes_blink;
extern Script<2> lips_move;
extern Script<2> arm_moves;
extern Script<2> store_room_entered;
extern Script<2> basement_hints;
extern Script<13> bats_wake;
// The bats' loop, which the whistle cancels for good.
extern Script<9> bats_attack_again;
extern Script<5> mummy_wakes;
extern Script<9> jail_entered;
extern Script<2> the_end;
extern Script<1> lab_entered;

// Hotspot lists kept with the scenes they belong to.
extern Script<1> lab_exit;
extern Script<1> machine_entered;

// Object verbs (verb tables of the parser's content).
extern Script<1> front_door_opens;
extern Script<1> front_door_closes;  // also screen 0's entry list
extern Script<6> pumpkin_breaks;
extern Script<6> bedroom_door_opens;
extern Script<6> bathroom_door_opens;
extern Script<2> cupboard_looked_into;
extern Script<1> knife_taken;
extern Script<2> whistle_taken;
extern Script<1> whistle_blown;
extern Script<2> wardrobe_opens;
extern Script<2> wardrobe_closes;
extern Script<1> mask_swapped;
extern Script<1> mask_dropped;
extern Script<3> chop_eaten;
extern Script<1> chop_thrown;
extern Script<1> combination_asked;
extern Script<1> garden_door_closes;
extern Script<1> oil_taken;
extern Script<3> carpet_moved;
extern Script<1> trapdoor_tried;
extern Script<1> trapdoor_closes;
extern Script<1> gold_given;
extern Script<1> boat_boarded;
extern Script<1> boat_left;
extern Script<1> boat_pushed;
extern Script<1> rope_cut;
extern Script<1> old_man_talked_to;
extern Script<1> igor_pushed;
extern Script<2> bung_plugged;
