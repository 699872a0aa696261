// The vocabulary: the verb and noun tables in search order, and the name lists of the objects
// that the player can never name. Each list is reachable by a name of its canonical word.
#pragma once

#include "world/words.h"

constexpr int verb_list_count = 51;
constexpr int noun_list_count = 65;

// Null-terminated tables in search order.
extern const Word_list* const verb_lists[verb_list_count + 1];
extern const Word_list* const noun_lists[noun_list_count + 1];
// Verbs never suggested to a player typing, null-terminated.
extern const Word_list* const unoffered_verbs[];

// Verbs, in table order.
extern const Word_list verb_apnvit;  // 0 "apnvit", "ontxrk", "quysg", "qhamv"
extern const Word_list verb_open;  // 1 "open"
extern const Word_list verb_close;  // 2 "close ", "shut"
extern const Word_list verb_unlock;  // 3 "unlock", "undo"
extern const Word_list verb_lock;  // 4 "lock"
extern const Word_list verb_push;  // 5 "push", "press", "cast off"
extern const Word_list verb_give;  // 6 "give", "offer"
extern const Word_list verb_fuck;  // 7 "fuck", "fart"
extern const Word_list verb_off;  // 8 "off", "remove"
extern const Word_list verb_get_in;  // 9 "get in", "enter"
extern const Word_list verb_get_out;  // 10 "get out"
extern const Word_list verb_crap;  // 11 "crap", "shit", "piss"
extern const Word_list verb_ride;  // 12 "ride", "mount", "get on"
extern const Word_list verb_take;  // 13 "take", "get", "carry", "pick up", "grab"
extern const Word_list verb_drop;  // 14 "drop", "put down"
extern const Word_list verb_attack;  // 15 "attack", "hit", "kill", "fight"
extern const Word_list verb_break;  // 16 "break", "smash", "destroy", "kick", "slash"
extern const Word_list verb_throw;  // 17 "throw", "hurl", "fling"
extern const Word_list verb_wear;  // 18 "wear", "put on"
extern const Word_list verb_rub;  // 19 "rub"
extern const Word_list verb_oil;  // 20 "oil "
extern const Word_list verb_move;  // 21 "move"
extern const Word_list verb_lift;  // 22 "lift"
extern const Word_list verb_dig;  // 23 "dig", "burrow"
extern const Word_list verb_under;  // 24 "under"
extern const Word_list verb_look;  // 25 "look", "examine"
extern const Word_list verb_eat;  // 26 "eat"
extern const Word_list verb_blow;  // 27 "blow"
extern const Word_list verb_untie;  // 28 "untie"
extern const Word_list verb_cut;  // 29 "cut"
extern const Word_list verb_talk;  // 30 "talk", "speak", "say"
extern const Word_list verb_plug;  // 31 "plug"
extern const Word_list verb_shout;  // 32 "shout", "call"
extern const Word_list verb_what;  // 33 "what", "why", "when", "where", "which", "who", "how", "?"
extern const Word_list verb_jump;  // 34 "jump"
extern const Word_list verb_go;  // 35 "go"
extern const Word_list verb_enter;  // 36 "enter"
extern const Word_list verb_climb;  // 37 "climb"
extern const Word_list verb_switch;  // 38 "switch"
extern const Word_list verb_listen;  // 39 "listen"
extern const Word_list verb_knock;  // 40 "knock"
extern const Word_list verb_smell;  // 41 "smell"
extern const Word_list verb_sit;  // 42 "sit"
extern const Word_list verb_kiss;  // 43 "kiss"
extern const Word_list verb_unbolt;  // 44 "unbolt"
extern const Word_list verb_swim;  // 45 "swim", "paddle", "wade"
extern const Word_list verb_help;  // 46 "help"
extern const Word_list verb_drink;  // 47 "drink"
extern const Word_list verb_sweep;  // 48 "sweep"
extern const Word_list verb_feed;  // 49 "feed"
extern const Word_list verb_wash;  // 50 "wash"

// Nouns, in table order.
extern const Word_list noun_hero;  // 0 "hero", "self"
extern const Word_list noun_trap;  // 1 "trap"
extern const Word_list noun_wardrobe;  // 2 "wardrobe", "closet", "cabinet"
extern const Word_list noun_door;  // 3 "door"
extern const Word_list noun_bat;  // 4 "bat"
extern const Word_list noun_eyes;  // 5 "eyes"
extern const Word_list noun_pumpkin;  // 6 "pumpkin"
extern const Word_list noun_candle;  // 7 "candle"
extern const Word_list noun_rope;  // 8 "rope", "string"
extern const Word_list noun_cupboard;  // 9 "cupboard", "cabinet", "dresser", "hutch", "sideboard", "bureau"
extern const Word_list noun_knife;  // 10 "knife", "penknife"
extern const Word_list noun_whistle;  // 11 "whistle"
extern const Word_list noun_mask;  // 12 "mask"
extern const Word_list noun_butler;  // 13 "butler", "waiter", "servant"
extern const Word_list noun_chop;  // 14 "chop", "meat", "steak"
extern const Word_list noun_monkey;  // 15 "monkey"
extern const Word_list noun_key;  // 16 "key"
extern const Word_list noun_shed;  // 17 "shed"
extern const Word_list noun_dog;  // 18 "dog"
extern const Word_list noun_carpet;  // 19 "carpet", "rug", "mat"
extern const Word_list noun_bolt;  // 20 "bolt"
extern const Word_list noun_oil;  // 21 " oil"
extern const Word_list noun_mummy;  // 22 "mummy"
extern const Word_list noun_gold;  // 23 "gold", "money", "treasure", "bag", "jewels"
extern const Word_list noun_boat;  // 24 "boat"
extern const Word_list noun_oldman;  // 25 "oldman", "old", "man"
extern const Word_list noun_guard;  // 26 "guard", "man"
extern const Word_list noun_prof;  // 27 "prof"
extern const Word_list noun_igor;  // 28 "igor", "man"
extern const Word_list noun_bung;  // 29 "bung"
extern const Word_list noun_glasdoor;  // 30 "glasdoor", "door"
extern const Word_list noun_sky;  // 31 "sky", "ceiling"
extern const Word_list noun_wall;  // 32 "wall"
extern const Word_list noun_ground;  // 33 "ground", "floor"
extern const Word_list noun_tree;  // 34 "tree"
extern const Word_list noun_fence;  // 35 "fence"
extern const Word_list noun_house;  // 36 "house"
extern const Word_list noun_roof;  // 37 "roof", "chimney"
extern const Word_list noun_light;  // 38 "light", "lamp"
extern const Word_list noun_moon;  // 39 "moon"
extern const Word_list noun_picture;  // 40 "picture", "painting"
extern const Word_list noun_table;  // 41 "table"
extern const Word_list noun_stairs;  // 42 "stairs", "landing"
extern const Word_list noun_bed;  // 43 "bed"
extern const Word_list noun_face;  // 44 "face", "head"
extern const Word_list noun_plant;  // 45 "plant", "flower", "vase"
extern const Word_list noun_witch;  // 46 "witch"
extern const Word_list noun_food;  // 47 "food", "plate"
extern const Word_list noun_woman;  // 48 "woman", "girl", "lady"
extern const Word_list noun_man;  // 49 "man", "monster", "dracula", "frankenstein", "alien", "guest", "vampire"
extern const Word_list noun_mirror;  // 50 "mirror"
extern const Word_list noun_toilet;  // 51 "toilet"
extern const Word_list noun_bath;  // 52 "bath", "tub"
extern const Word_list noun_sink;  // 53 "sink"
extern const Word_list noun_unit;  // 54 "Unit", "oven", "sink", "cupb", "drawer", "pantry", "cabinet", "range", "counter"
extern const Word_list noun_broom;  // 55 "broom"
extern const Word_list noun_grass;  // 56 "grass", "fence", "Branch", "path"
extern const Word_list noun_hole;  // 57 "hole"
extern const Word_list noun_penelope;  // 58 "penelope"
extern const Word_list noun_rock;  // 59 "rock", "boulder", "stone"
extern const Word_list noun_tomb;  // 60 "tomb", "coffin", "box", "sarcop"
extern const Word_list noun_droppings;  // 61 "droppings"
extern const Word_list noun_machine;  // 62 "machine", "control", "button", "dial", "knob", "computer"
extern const Word_list noun_hands;  // 63 "hands"
extern const Word_list noun_window;  // 64 "window", "outside", "inside"

// Names of objects that are in neither table.
extern const Word_list name_wdoorl;
extern const Word_list name_wdoorr;
extern const Word_list name_redeyes;
extern const Word_list name_lips;
extern const Word_list name_arm;
extern const Word_list name_hdlshero;
extern const Word_list name_herodead;
extern const Word_list name_mdoor;
extern const Word_list name_whero;
extern const Word_list name_spachero;
extern const Word_list name_fuzyhero;
extern const Word_list name_arc;
