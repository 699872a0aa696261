// The vocabulary: the words of every verb and noun list and of the object names the player
// can never type, and the verb and noun tables in the order they are searched.
#include "content/vocabulary.h"

#include <iterator>

namespace {
// Each list's words, canonical word first, ended by an empty string.
constexpr const char* verb_apnvit_words[] = {"apnvit", "ontxrk", "quysg", "qhamv", ""};     // 0
// The number after each list is its row in verb_lists below, and the definitions further down
// repeat it. Row order is search order, so a list that moves needs its number changed in each of
// those places.
constexpr const char* verb_open_words[] = {"open", ""};                                     // 1
// The trailing space is part of the word. It keeps "close " from occurring inside "closet", a noun
// of list 2, so "open closet" holds "open" but not this entry. Trimming the space would lose that
// distinction.
constexpr const char* verb_close_words[] = {"close ", "shut", ""};                          // 2
// "unlock" contains the letters of "lock", the next list. Row 3 before row 4 means the longer word
// is tried first.
constexpr const char* verb_unlock_words[] = {"unlock", "undo", ""};                         // 3
constexpr const char* verb_lock_words[] = {"lock", ""};                                     // 4
// "cast off" contains "off", a word of list 8. Standing at row 5, this list is tried before that
// one, so the whole phrase gets its chance before its second half does.
constexpr const char* verb_push_words[] = {"push", "press", "cast off", ""};                // 5
constexpr const char* verb_give_words[] = {"give", "offer", ""};                            // 6
// unoffered_verbs names this list as a whole, not its single words, so a word added here joins the
// verbs that are never suggested.
constexpr const char* verb_fuck_words[] = {"fuck", "fart", ""};                             // 7
// Row 8 comes well before the verbs that "off" is often typed with. "take off mask" holds "off"
// and also "take" of list 13, and "switch off light" holds "switch" of list 38; in both lines this
// list is tried first. "remove" likewise precedes "move" of list 21, whose letters it contains.
constexpr const char* verb_off_words[] = {"off", "remove", ""};                             // 8
// "get in" must stay ahead of the bare "get" in list 13, or a line such as "get in boat" would
// reach the taking verb first. Dropping "enter" from here would leave list 36 as the only holder
// of that word, and typed lines with "enter" would then go to a different verb.
constexpr const char* verb_get_in_words[] = {"get in", "enter", ""};                        // 9
// Like "get in", this phrase begins with the "get" of list 13 and relies on its earlier row to be
// tried before it.
constexpr const char* verb_get_out_words[] = {"get out", ""};                               // 10
// "shit" contains the letters of "hit" in list 15; row 11 puts the longer word first. This list
// too is withheld from suggestions as a whole through unoffered_verbs.
constexpr const char* verb_crap_words[] = {"crap", "shit", "piss", ""};                     // 11
// "get on" is the last of the three "get" phrases, at rows 9, 10 and 12, all of them ahead of the
// bare "get" at row 13. A new phrase that starts with "get" belongs above row 13 for the same
// reason.
constexpr const char* verb_ride_words[] = {"ride", "mount", "get on", ""};                  // 12
// Holds the bare "get", the shortest form of a word that also opens phrases in lists 9, 10 and 12.
// Moving this list above any of those would let "get" be tried before the phrase.
constexpr const char* verb_take_words[] = {"take", "get", "carry", "pick up", "grab", ""};  // 13
// No list holds "put" by itself. It occurs only in "put down" here and in "put on" in list 18, so
// the second word of the phrase decides between dropping and wearing.
constexpr const char* verb_drop_words[] = {"drop", "put down", ""};                         // 14
constexpr const char* verb_attack_words[] = {"attack", "hit", "kill", "fight", ""};         // 15
constexpr const char* verb_break_words[] = {"break", "smash", "destroy",
                                            "kick",  "slash", ""};          // 16
constexpr const char* verb_throw_words[] = {"throw", "hurl", "fling", ""};  // 17
constexpr const char* verb_wear_words[] = {"wear", "put on", ""};           // 18
constexpr const char* verb_rub_words[] = {"rub", ""};                       // 19
// The space after the word sets the verb apart from the noun " oil", whose space is in front. "oil
// trap" contains "oil " but not " oil", while "take oil" contains " oil" but not "oil ". Both
// spaces have to stay for the two to differ.
constexpr const char* verb_oil_words[] = {"oil ", ""};                      // 20
constexpr const char* verb_move_words[] = {"move", ""};                     // 21
constexpr const char* verb_lift_words[] = {"lift", ""};                     // 22
constexpr const char* verb_dig_words[] = {"dig", "burrow", ""};             // 23
// "under" is treated as a verb so that it can change the sense of another one. In "look under bed"
// both this list and "look" of list 25 have a word, and row 24 is tried first. Swapping the two
// rows would turn that line into a plain look.
constexpr const char* verb_under_words[] = {"under", ""};                   // 24
constexpr const char* verb_look_words[] = {"look", "examine", ""};          // 25
constexpr const char* verb_eat_words[] = {"eat", ""};                       // 26
constexpr const char* verb_blow_words[] = {"blow", ""};                     // 27
constexpr const char* verb_untie_words[] = {"untie", ""};                   // 28
constexpr const char* verb_cut_words[] = {"cut", ""};                       // 29
constexpr const char* verb_talk_words[] = {"talk", "speak", "say", ""};     // 30
constexpr const char* verb_plug_words[] = {"plug", ""};                     // 31
constexpr const char* verb_shout_words[] = {"shout", "call", ""};           // 32
// Question words stand behind the verbs of rows 0 to 32. A line such as "how open door" therefore
// reaches "open" at row 1 before it reaches "how" here. The "?" is an ordinary entry of the list,
// although it is not a word.
constexpr const char* verb_what_words[] = {"what", "why", "when", "where", "which",
                                           "who",  "how", "?",    ""};                // 33
constexpr const char* verb_jump_words[] = {"jump", ""};                               // 34
// Placed after the more specific verbs: "go under bed" meets "under" at row 24 before "go" at row
// 35.
constexpr const char* verb_go_words[] = {"go", ""};                                   // 35
// Quirk: never found, since list 9 holds "enter" too; it still names scenery entries.
constexpr const char* verb_enter_words[] = {"enter", ""};                             // 36
constexpr const char* verb_climb_words[] = {"climb", ""};                             // 37
constexpr const char* verb_switch_words[] = {"switch", ""};                           // 38
constexpr const char* verb_listen_words[] = {"listen", ""};                           // 39
constexpr const char* verb_knock_words[] = {"knock", ""};                             // 40
constexpr const char* verb_smell_words[] = {"smell", ""};                             // 41
constexpr const char* verb_sit_words[] = {"sit", ""};                                 // 42
constexpr const char* verb_kiss_words[] = {"kiss", ""};                               // 43
// "unbolt" is a verb while "bolt" is noun 20. They are in separate tables, so the order of the two
// lists relative to each other does not matter; only the order within one table does.
constexpr const char* verb_unbolt_words[] = {"unbolt", ""};                           // 44
constexpr const char* verb_swim_words[] = {"swim", "paddle", "wade", ""};             // 45
constexpr const char* verb_help_words[] = {"help", ""};                               // 46
constexpr const char* verb_drink_words[] = {"drink", ""};                             // 47
constexpr const char* verb_sweep_words[] = {"sweep", ""};                             // 48
constexpr const char* verb_feed_words[] = {"feed", ""};                               // 49
// Last verb row. A list added after it would be row 51, and verb_list_count in the header would
// have to become 52 along with the new row in verb_lists.
constexpr const char* verb_wash_words[] = {"wash", ""};                               // 50
constexpr const char* noun_hero_words[] = {"hero", "self", ""};                       // 0
// At row 1, ahead of "door" at row 3, so that in "open trap door" the trap is tried before the
// door.
constexpr const char* noun_trap_words[] = {"trap", ""};                               // 1
// "cabinet" is in three noun lists: this one, list 9 and list 54. Row 2 is the first of them to be
// tried. "closet" is found in no other list.
constexpr const char* noun_wardrobe_words[] = {"wardrobe", "closet", "cabinet", ""};  // 2
// "door" is also in list 30, behind the word "glasdoor". This list is tried first for the plain
// word.
constexpr const char* noun_door_words[] = {"door", ""};                               // 3
constexpr const char* noun_bat_words[] = {"bat", ""};                                 // 4
constexpr const char* noun_eyes_words[] = {"eyes", ""};                               // 5
constexpr const char* noun_pumpkin_words[] = {"pumpkin", ""};                         // 6
constexpr const char* noun_candle_words[] = {"candle", ""};                           // 7
constexpr const char* noun_rope_words[] = {"rope", "string", ""};                     // 8
// Shares "cabinet" with lists 2 and 54, and is tried between them. The other five words are in no
// other noun list.
constexpr const char* noun_cupboard_words[] = {"cupboard",  "cabinet", "dresser", "hutch",
                                               "sideboard", "bureau",  ""};                    // 9
constexpr const char* noun_knife_words[] = {"knife", "penknife", ""};                          // 10
constexpr const char* noun_whistle_words[] = {"whistle", ""};                                  // 11
constexpr const char* noun_mask_words[] = {"mask", ""};                                        // 12
constexpr const char* noun_butler_words[] = {"butler", "waiter", "servant", ""};               // 13
constexpr const char* noun_chop_words[] = {"chop", "meat", "steak", ""};                       // 14
// "monkey" ends in "key", the word of the next list. Row 15 before row 16 lets the longer word be
// tried first, so these two neighbours should keep their order.
constexpr const char* noun_monkey_words[] = {"monkey", ""};                                    // 15
constexpr const char* noun_key_words[] = {"key", ""};                                          // 16
constexpr const char* noun_shed_words[] = {"shed", ""};                                        // 17
constexpr const char* noun_dog_words[] = {"dog", ""};                                          // 18
constexpr const char* noun_carpet_words[] = {"carpet", "rug", "mat", ""};                      // 19
constexpr const char* noun_bolt_words[] = {"bolt", ""};                                        // 20
// The leading space is part of the noun, the counterpart of the trailing space in the verb "oil ".
// A line that begins with the word, such as "oil trap", does not contain this entry.
constexpr const char* noun_oil_words[] = {" oil", ""};                                         // 21
constexpr const char* noun_mummy_words[] = {"mummy", ""};                                      // 22
// "gold" contains "old", a word of list 25. Row 23 is tried before it, which matters if either
// list is moved.
constexpr const char* noun_gold_words[] = {"gold", "money", "treasure", "bag", "jewels", ""};  // 23
constexpr const char* noun_boat_words[] = {"boat", ""};                                        // 24
// "man" appears in four lists: here, in 26, in 28 and in 49, and this is the first of them in
// search order. "old" stands alone as well, so that "old man" typed as two words has entries here,
// while the canonical "oldman" is one word.
constexpr const char* noun_oldman_words[] = {"oldman", "old", "man", ""};                      // 25
constexpr const char* noun_guard_words[] = {"guard", "man", ""};                               // 26
constexpr const char* noun_prof_words[] = {"prof", ""};                                        // 27
constexpr const char* noun_igor_words[] = {"igor", "man", ""};                                 // 28
constexpr const char* noun_bung_words[] = {"bung", ""};                                        // 29
constexpr const char* noun_glasdoor_words[] = {"glasdoor", "door", ""};                        // 30
constexpr const char* noun_sky_words[] = {"sky", "ceiling", ""};                               // 31
constexpr const char* noun_wall_words[] = {"wall", ""};                                        // 32
constexpr const char* noun_ground_words[] = {"ground", "floor", ""};                           // 33
constexpr const char* noun_tree_words[] = {"tree", ""};                                        // 34
// "fence" is also in list 56, after "grass". Row 35 is reached long before row 56.
constexpr const char* noun_fence_words[] = {"fence", ""};                                      // 35
constexpr const char* noun_house_words[] = {"house", ""};                                      // 36
constexpr const char* noun_roof_words[] = {"roof", "chimney", ""};                             // 37
constexpr const char* noun_light_words[] = {"light", "lamp", ""};                              // 38
constexpr const char* noun_moon_words[] = {"moon", ""};                                        // 39
constexpr const char* noun_picture_words[] = {"picture", "painting", ""};                      // 40
constexpr const char* noun_table_words[] = {"table", ""};                                      // 41
constexpr const char* noun_stairs_words[] = {"stairs", "landing", ""};                         // 42
constexpr const char* noun_bed_words[] = {"bed", ""};                                          // 43
constexpr const char* noun_face_words[] = {"face", "head", ""};                                // 44
constexpr const char* noun_plant_words[] = {"plant", "flower", "vase", ""};                    // 45
constexpr const char* noun_witch_words[] = {"witch", ""};                                      // 46
constexpr const char* noun_food_words[] = {"food", "plate", ""};                               // 47
constexpr const char* noun_woman_words[] = {"woman", "girl", "lady", ""};                      // 48
// Of these words only "man" is shared, with lists 25, 26 and 28, all of which come earlier. The
// remaining ones are found in no other noun list.
constexpr const char* noun_man_words[] = {"man",   "monster", "dracula", "frankenstein",
                                          "alien", "guest",   "vampire", ""};  // 49
constexpr const char* noun_mirror_words[] = {"mirror", ""};                    // 50
constexpr const char* noun_toilet_words[] = {"toilet", ""};                    // 51
constexpr const char* noun_bath_words[] = {"bath", "tub", ""};                 // 52
// "sink" is repeated in the next list, 54, so this one is tried first for that word.
constexpr const char* noun_sink_words[] = {"sink", ""};                        // 53
// Quirk: typed lines are lowercased, so "Unit" and "Branch" are never found; "Unit" still
// names its list.
constexpr const char* noun_unit_words[] = {"Unit",   "oven",    "sink",  "cupb",    "drawer",
                                           "pantry", "cabinet", "range", "counter", ""};  // 54
constexpr const char* noun_broom_words[] = {"broom", ""};                                 // 55
// "fence" is in list 35 as well, which is tried before this one; "grass" and "path" are in no
// other list.
constexpr const char* noun_grass_words[] = {"grass", "fence", "Branch", "path", ""};      // 56
constexpr const char* noun_hole_words[] = {"hole", ""};                                   // 57
constexpr const char* noun_penelope_words[] = {"penelope", ""};                           // 58
constexpr const char* noun_rock_words[] = {"rock", "boulder", "stone", ""};               // 59
constexpr const char* noun_tomb_words[] = {"tomb", "coffin", "box", "sarcop", ""};        // 60
constexpr const char* noun_droppings_words[] = {"droppings", ""};                         // 61
constexpr const char* noun_machine_words[] = {"machine", "control",  "button", "dial",
                                              "knob",    "computer", ""};         // 62
constexpr const char* noun_hands_words[] = {"hands", ""};                         // 63
// "outside" and "inside" count as nouns, so a line such as "look outside" has both a verb and a
// noun. This is the last noun row; a list added after it would be row 65, and noun_list_count
// would become 66.
constexpr const char* noun_window_words[] = {"window", "outside", "inside", ""};  // 64
// From here on each list holds a single word and has no number, because no row in either table
// points to it. The word serves only as a name.
constexpr const char* name_wdoorl_words[] = {"wdoorl", ""};
constexpr const char* name_wdoorr_words[] = {"wdoorr", ""};
constexpr const char* name_redeyes_words[] = {"redeyes", ""};
constexpr const char* name_lips_words[] = {"lips", ""};
constexpr const char* name_arm_words[] = {"arm", ""};
constexpr const char* name_hdlshero_words[] = {"hdlshero", ""};
constexpr const char* name_herodead_words[] = {"herodead", ""};
constexpr const char* name_mdoor_words[] = {"mdoor", ""};
constexpr const char* name_whero_words[] = {"whero", ""};
constexpr const char* name_spachero_words[] = {"spachero", ""};
constexpr const char* name_fuzyhero_words[] = {"fuzyhero", ""};
constexpr const char* name_arc_words[] = {"arc", ""};

}  // namespace

// Verbs, in table order.
const Word_list verb_apnvit{verb_apnvit_words};    // 0
// A const object at namespace scope is normally private to its source file. These are visible
// elsewhere because vocabulary.h, included above, has already declared each of them extern;
// without that include, other sources would fail to link.
const Word_list verb_open{verb_open_words};        // 1
const Word_list verb_close{verb_close_words};      // 2
const Word_list verb_unlock{verb_unlock_words};    // 3
const Word_list verb_lock{verb_lock_words};        // 4
const Word_list verb_push{verb_push_words};        // 5
const Word_list verb_give{verb_give_words};        // 6
const Word_list verb_fuck{verb_fuck_words};        // 7
const Word_list verb_off{verb_off_words};          // 8
const Word_list verb_get_in{verb_get_in_words};    // 9
const Word_list verb_get_out{verb_get_out_words};  // 10
const Word_list verb_crap{verb_crap_words};        // 11
const Word_list verb_ride{verb_ride_words};        // 12
const Word_list verb_take{verb_take_words};        // 13
const Word_list verb_drop{verb_drop_words};        // 14
const Word_list verb_attack{verb_attack_words};    // 15
const Word_list verb_break{verb_break_words};      // 16
const Word_list verb_throw{verb_throw_words};      // 17
const Word_list verb_wear{verb_wear_words};        // 18
const Word_list verb_rub{verb_rub_words};          // 19
// A separate object from noun_oil below, even though the two words differ only in where the space
// stands. Code that compares lists by address can tell the verb from the noun.
const Word_list verb_oil{verb_oil_words};          // 20
const Word_list verb_move{verb_move_words};        // 21
const Word_list verb_lift{verb_lift_words};        // 22
const Word_list verb_dig{verb_dig_words};          // 23
const Word_list verb_under{verb_under_words};      // 24
const Word_list verb_look{verb_look_words};        // 25
const Word_list verb_eat{verb_eat_words};          // 26
const Word_list verb_blow{verb_blow_words};        // 27
const Word_list verb_untie{verb_untie_words};      // 28
const Word_list verb_cut{verb_cut_words};          // 29
const Word_list verb_talk{verb_talk_words};        // 30
const Word_list verb_plug{verb_plug_words};        // 31
const Word_list verb_shout{verb_shout_words};      // 32
const Word_list verb_what{verb_what_words};        // 33
const Word_list verb_jump{verb_jump_words};        // 34
const Word_list verb_go{verb_go_words};            // 35
// Keeps its row although typed lines do not reach it. Taking it out would move each later verb up
// by one, "climb" from 37 to 36 and "wash" from 50 to 49, and would call for a verb_list_count of
// 50.
const Word_list verb_enter{verb_enter_words};      // 36
const Word_list verb_climb{verb_climb_words};      // 37
const Word_list verb_switch{verb_switch_words};    // 38
const Word_list verb_listen{verb_listen_words};    // 39
const Word_list verb_knock{verb_knock_words};      // 40
const Word_list verb_smell{verb_smell_words};      // 41
const Word_list verb_sit{verb_sit_words};          // 42
const Word_list verb_kiss{verb_kiss_words};        // 43
const Word_list verb_unbolt{verb_unbolt_words};    // 44
const Word_list verb_swim{verb_swim_words};        // 45
const Word_list verb_help{verb_help_words};        // 46
const Word_list verb_drink{verb_drink_words};      // 47
const Word_list verb_sweep{verb_sweep_words};      // 48
const Word_list verb_feed{verb_feed_words};        // 49
const Word_list verb_wash{verb_wash_words};        // 50

// Nouns, in table order.
const Word_list noun_hero{noun_hero_words};            // 0
const Word_list noun_trap{noun_trap_words};            // 1
const Word_list noun_wardrobe{noun_wardrobe_words};    // 2
const Word_list noun_door{noun_door_words};            // 3
const Word_list noun_bat{noun_bat_words};              // 4
const Word_list noun_eyes{noun_eyes_words};            // 5
const Word_list noun_pumpkin{noun_pumpkin_words};      // 6
const Word_list noun_candle{noun_candle_words};        // 7
const Word_list noun_rope{noun_rope_words};            // 8
const Word_list noun_cupboard{noun_cupboard_words};    // 9
const Word_list noun_knife{noun_knife_words};          // 10
const Word_list noun_whistle{noun_whistle_words};      // 11
const Word_list noun_mask{noun_mask_words};            // 12
const Word_list noun_butler{noun_butler_words};        // 13
const Word_list noun_chop{noun_chop_words};            // 14
const Word_list noun_monkey{noun_monkey_words};        // 15
const Word_list noun_key{noun_key_words};              // 16
const Word_list noun_shed{noun_shed_words};            // 17
const Word_list noun_dog{noun_dog_words};              // 18
const Word_list noun_carpet{noun_carpet_words};        // 19
const Word_list noun_bolt{noun_bolt_words};            // 20
const Word_list noun_oil{noun_oil_words};              // 21
const Word_list noun_mummy{noun_mummy_words};          // 22
const Word_list noun_gold{noun_gold_words};            // 23
const Word_list noun_boat{noun_boat_words};            // 24
const Word_list noun_oldman{noun_oldman_words};        // 25
const Word_list noun_guard{noun_guard_words};          // 26
const Word_list noun_prof{noun_prof_words};            // 27
const Word_list noun_igor{noun_igor_words};            // 28
const Word_list noun_bung{noun_bung_words};            // 29
const Word_list noun_glasdoor{noun_glasdoor_words};    // 30
const Word_list noun_sky{noun_sky_words};              // 31
const Word_list noun_wall{noun_wall_words};            // 32
const Word_list noun_ground{noun_ground_words};        // 33
const Word_list noun_tree{noun_tree_words};            // 34
const Word_list noun_fence{noun_fence_words};          // 35
const Word_list noun_house{noun_house_words};          // 36
const Word_list noun_roof{noun_roof_words};            // 37
const Word_list noun_light{noun_light_words};          // 38
const Word_list noun_moon{noun_moon_words};            // 39
const Word_list noun_picture{noun_picture_words};      // 40
const Word_list noun_table{noun_table_words};          // 41
const Word_list noun_stairs{noun_stairs_words};        // 42
const Word_list noun_bed{noun_bed_words};              // 43
const Word_list noun_face{noun_face_words};            // 44
const Word_list noun_plant{noun_plant_words};          // 45
const Word_list noun_witch{noun_witch_words};          // 46
const Word_list noun_food{noun_food_words};            // 47
const Word_list noun_woman{noun_woman_words};          // 48
const Word_list noun_man{noun_man_words};              // 49
const Word_list noun_mirror{noun_mirror_words};        // 50
const Word_list noun_toilet{noun_toilet_words};        // 51
const Word_list noun_bath{noun_bath_words};            // 52
const Word_list noun_sink{noun_sink_words};            // 53
const Word_list noun_unit{noun_unit_words};            // 54
const Word_list noun_broom{noun_broom_words};          // 55
const Word_list noun_grass{noun_grass_words};          // 56
const Word_list noun_hole{noun_hole_words};            // 57
const Word_list noun_penelope{noun_penelope_words};    // 58
const Word_list noun_rock{noun_rock_words};            // 59
const Word_list noun_tomb{noun_tomb_words};            // 60
const Word_list noun_droppings{noun_droppings_words};  // 61
const Word_list noun_machine{noun_machine_words};      // 62
const Word_list noun_hands{noun_hands_words};          // 63
const Word_list noun_window{noun_window_words};        // 64

// Names of objects that are in neither table.
const Word_list name_wdoorl{name_wdoorl_words};
// Adding one of these names to noun_lists would make its word part of what is searched for in the
// player's line, so they are kept out of the table on purpose.
const Word_list name_wdoorr{name_wdoorr_words};
const Word_list name_redeyes{name_redeyes_words};
const Word_list name_lips{name_lips_words};
const Word_list name_arm{name_arm_words};
const Word_list name_hdlshero{name_hdlshero_words};
const Word_list name_herodead{name_herodead_words};
const Word_list name_mdoor{name_mdoor_words};
const Word_list name_whero{name_whero_words};
const Word_list name_spachero{name_spachero_words};
const Word_list name_fuzyhero{name_fuzyhero_words};
const Word_list name_arc{name_arc_words};

// Holds the addresses of the 51 lists and a closing null, 52 entries in all. Row 0 is a real list,
// so an index of 0 does not mean that nothing was found. The addresses are fixed at compile time,
// which lets the checks at the end of the file walk the table. Names follow the definitions above
// one for one.
constexpr const Word_list* verb_lists[verb_list_count + 1] = {
    &verb_apnvit,   // 0
    &verb_open,     // 1
    &verb_close,    // 2
    &verb_unlock,   // 3
    &verb_lock,     // 4
    &verb_push,     // 5
    &verb_give,     // 6
    &verb_fuck,     // 7
    &verb_off,      // 8
    &verb_get_in,   // 9
    &verb_get_out,  // 10
    &verb_crap,     // 11
    &verb_ride,     // 12
    &verb_take,     // 13
    &verb_drop,     // 14
    &verb_attack,   // 15
    &verb_break,    // 16
    &verb_throw,    // 17
    &verb_wear,     // 18
    &verb_rub,      // 19
    &verb_oil,      // 20
    &verb_move,     // 21
    &verb_lift,     // 22
    &verb_dig,      // 23
    &verb_under,    // 24
    &verb_look,     // 25
    &verb_eat,      // 26
    &verb_blow,     // 27
    &verb_untie,    // 28
    &verb_cut,      // 29
    &verb_talk,     // 30
    &verb_plug,     // 31
    &verb_shout,    // 32
    &verb_what,     // 33
    &verb_jump,     // 34
    &verb_go,       // 35
    &verb_enter,    // 36
    &verb_climb,    // 37
    &verb_switch,   // 38
    &verb_listen,   // 39
    &verb_knock,    // 40
    &verb_smell,    // 41
    &verb_sit,      // 42
    &verb_kiss,     // 43
    &verb_unbolt,   // 44
    &verb_swim,     // 45
    &verb_help,     // 46
    &verb_drink,    // 47
    &verb_sweep,    // 48
    &verb_feed,     // 49
    &verb_wash,     // 50
    nullptr,
};

// Built like verb_lists, with 65 rows and a null. Order matters most for shared words: "cabinet"
// is in rows 2, 9 and 54, "man" in rows 25, 26, 28 and 49, "door" in rows 3 and 30. Before moving
// a row, compare its words with those of the rows it passes, including shorter words contained in
// longer ones.
constexpr const Word_list* noun_lists[noun_list_count + 1] = {
    &noun_hero,       // 0
    &noun_trap,       // 1
    &noun_wardrobe,   // 2
    &noun_door,       // 3
    &noun_bat,        // 4
    &noun_eyes,       // 5
    &noun_pumpkin,    // 6
    &noun_candle,     // 7
    &noun_rope,       // 8
    &noun_cupboard,   // 9
    &noun_knife,      // 10
    &noun_whistle,    // 11
    &noun_mask,       // 12
    &noun_butler,     // 13
    &noun_chop,       // 14
    &noun_monkey,     // 15
    &noun_key,        // 16
    &noun_shed,       // 17
    &noun_dog,        // 18
    &noun_carpet,     // 19
    &noun_bolt,       // 20
    &noun_oil,        // 21
    &noun_mummy,      // 22
    &noun_gold,       // 23
    &noun_boat,       // 24
    &noun_oldman,     // 25
    &noun_guard,      // 26
    &noun_prof,       // 27
    &noun_igor,       // 28
    &noun_bung,       // 29
    &noun_glasdoor,   // 30
    &noun_sky,        // 31
    &noun_wall,       // 32
    &noun_ground,     // 33
    &noun_tree,       // 34
    &noun_fence,      // 35
    &noun_house,      // 36
    &noun_roof,       // 37
    &noun_light,      // 38
    &noun_moon,       // 39
    &noun_picture,    // 40
    &noun_table,      // 41
    &noun_stairs,     // 42
    &noun_bed,        // 43
    &noun_face,       // 44
    &noun_plant,      // 45
    &noun_witch,      // 46
    &noun_food,       // 47
    &noun_woman,      // 48
    &noun_man,        // 49
    &noun_mirror,     // 50
    &noun_toilet,     // 51
    &noun_bath,       // 52
    &noun_sink,       // 53
    &noun_unit,       // 54
    &noun_broom,      // 55
    &noun_grass,      // 56
    &noun_hole,       // 57
    &noun_penelope,   // 58
    &noun_rock,       // 59
    &noun_tomb,       // 60
    &noun_droppings,  // 61
    &noun_machine,    // 62
    &noun_hands,      // 63
    &noun_window,     // 64
    nullptr,
};

// Verbs the game answers but never suggests to a player typing: its joke for gibberish and its
// crude words.
constexpr const Word_list* unoffered_verbs[] = {&verb_apnvit, &verb_fuck, &verb_crap, nullptr};

// Every row filled: the first null is the terminator.
namespace {
// Counts the rows in front of the first null, without knowing the size of the array. The table
// must therefore contain a null. Being constexpr, it can run inside the static_asserts below,
// where reading past the end of a table without a null is a compile error rather than a stray
// read.
constexpr int Row_count(const Word_list* const* table) {
    // Also the index of the row being looked at, so a table whose first entry is null gives 0.
    int rows = 0;
    while (table[rows] != nullptr) ++rows;
    // The null itself is not counted: for a full verb table the loop stops at index 51, having
    // passed rows 0 to 50, and returns 51.
    return rows;
}
}  // namespace
// Confirms room for the rows and the terminator. It says nothing about how many rows were written,
// because entries left out of the initializer are filled with null and the size stays the same.
static_assert(std::size(verb_lists) == verb_list_count + 1);
// Catches a missing row. With only 50 verbs listed, entry 50 would be null, the count would come
// to 50 instead of 51, and the build would stop. Two rows that have changed places still pass, so
// order has to be checked against the numbers by eye.
static_assert(Row_count(verb_lists) == verb_list_count);
// The noun table needs 66 entries, 65 rows and the null.
static_assert(std::size(noun_lists) == noun_list_count + 1);
// Ties the noun rows to noun_list_count, so code that loops up to that count meets no null on the
// way. Adding a noun means changing the table and the count together, or this line fails.
static_assert(Row_count(noun_lists) == noun_list_count);
