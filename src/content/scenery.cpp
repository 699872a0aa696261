// The scenery tables: answers given by things painted into the pictures, on every screen and
// on each screen. A "look" entry with no noun describes the screen itself.
#include "content/tables.h"

#include "content/vocabulary.h"

namespace {

// A null noun is how a row says that it names no noun, so the reader of a table has to test the
// noun pointer before it follows it. The row with verb_look and any_noun has no fixed place: it is
// the first row in bat_cave_scenery, mummy_room_scenery and lab_scenery and comes later in the
// others, so its position must not be given a meaning.
constexpr const Word_list* any_noun = nullptr;
// Closes each table below. The tables differ in length and screen_scenery keeps a bare pointer to
// each, which loses the array's size, so this row is the one sign of where to stop. A real row
// always has a verb and a text; a row with a null verb in the middle of a table would look like
// its end.
constexpr Background end_of_table = {nullptr, nullptr, nullptr};

// The rock of the caves answers the same on every cave screen.
constexpr const char rock_look[] = "Cold, damp rock. Nothing special\nabout it.";
// Stands in fifteen rows: push, lift and move in the basement and in the four cave tables after
// it. A change of wording here reaches all of them, so the text has to suit each of the three
// verbs.
constexpr const char rock_shift[] =
    "It won't budge. It has been here\nfor a million years and means\n"
    "to stay.";
// Used by the same five screens as rock_shift. The basement shares these two texts but not
// rock_look, because its rocks have something to show.
constexpr const char rock_under[] = "There is nothing under the rocks\nbut more rock.";

// Each row gives a verb, a noun and the answer. Line breaks in the answer are the \n written in
// the text; where a literal is split in the source, the pieces are joined with nothing between
// them, so the space before the split must stay. In row 9 "Penelope " and "is somewhere" would
// otherwise run together. The number after each row is its index and has to be renewed by hand
// when a row is inserted.
constexpr Background house_scenery[] = {
    {&verb_look, &noun_tree, "A dead tree, twisted like an old\nman's hand."},  // 0
    {&verb_look, &noun_fence, "A rickety fence of iron spikes."},  // 1
    {&verb_look, &noun_house,
     "Glomwick Manor. Nobody has lived\nhere for years, they say. Nobody\nliving, anyway."},  // 2
    {&verb_look, &noun_window, "The windows are dark... except\nwhen something looks out."},  // 3
    {&verb_look, &noun_roof, "The roof sags. Bats wheel about\nthe chimney."},  // 4
    {&verb_look, &noun_light, "A dim light flickers in an\nupstairs window."},  // 5
    {&verb_look, &noun_moon, "A full moon. Of course."},  // 6
    {&verb_eat, &noun_pumpkin, "It's a lantern, not a pie!"},  // 7
    {&verb_under, &noun_carpet,
     "Nothing under the doormat. Who\nwould hide a key under a doormat?"},  // 8
    {&verb_look, any_noun,
     "The front of a dark old house. A\npumpkin grins by the locked front\ndoor. Penelope "
     "is somewhere\ninside: you must find her!"},  // 9
    end_of_table,
};

// Row 7 pairs verb_listen with any_noun, and global_scenery holds the same pair with "All is
// quiet!". The dining room, kitchen and basement do likewise. The order in which a screen's table
// and the global one are consulted therefore decides what the player reads.
constexpr Background hall_scenery[] = {
    {&verb_look, &noun_bat, "A stuffed bat, nailed to the\nwall. How welcoming."},  // 0
    {&verb_look, &noun_picture, "Portraits of the family. Every\none of them has fangs."},  // 1
    {&verb_look, &noun_table, "A dusty hall table."},  // 2
    {&verb_look, &noun_carpet, "A threadbare carpet."},  // 3
    {&verb_look, &noun_stairs, "The stairs lead up to a landing\nwith two doors."},  // 4
    {&verb_look, &noun_light,
     "A chandelier thick with cobwebs.\nIt hasn't been lit in years."},  // 5
    {&verb_look, any_noun,
     "The hall. Stairs rise to a landing\nwith two doors. There is a\ncupboard by the wall, "
     "and doors\nto the kitchen and dining room."},  // 6
    {&verb_listen, any_noun,
     "You hear voices and the clink of\nglasses from the dining room."},  // 7
    end_of_table,
};

// The bed is answered under four verbs, each with a row of its own, since a row holds a single
// verb. The wardrobe and the bedside cupboard are separate nouns here; the cupboard's text says
// outright that it is empty, so that it isn't mistaken for the one in the hall.
constexpr Background bedroom_scenery[] = {
    {&verb_look, &noun_bed,
     "A four-poster bed. The sheets\nhave not been changed in a\ncentury."},  // 0
    {&verb_under, &noun_bed, "Dust, and a lot of it."},  // 1
    {&verb_ride, &noun_bed, "It creaks alarmingly. You had\nbetter get off."},  // 2
    {&verb_get_in, &noun_bed, "This is no time for a nap!"},  // 3
    {&verb_look, &noun_wardrobe, "A tall wardrobe with two doors."},  // 4
    {&verb_look, &noun_cupboard, "A little bedside cupboard. It\nholds nothing of interest."},  // 5
    {&verb_look, &noun_window, "The garden lies below, silver in\nthe moonlight."},  // 6
    {&verb_look, &noun_light, "A candle stub, long burnt out."},  // 7
    {&verb_look, &noun_face,
     "A portrait of a stern old lady.\nScratched into the frame is the\nnumber 427."},  // 8
    {&verb_look, any_noun, "A gloomy bedroom with a big bed\nand a tall wardrobe."},  // 9
    end_of_table,
};

// Sit, eat, kiss, listen and drink carry any_noun, so their answers are worded to fit whatever is
// named with them. Taking food has its own row because its answer is a hint: the butler has to be
// asked. Talking has one row each for the man, the woman and the butler; the witch has a row for
// looking only. Global_scenery has no row for sit, eat, kiss or drink, so on a screen whose table
// lacks them too the scenery gives no answer to these verbs.
constexpr Background dining_room_scenery[] = {
    {&verb_look, &noun_table, "A long table laid for a feast."},  // 0
    {&verb_look, &noun_butler, "He looks at you as if he knew\nyou were not invited."},  // 1
    {&verb_look, &noun_plant, "A vase of dead roses."},  // 2
    {&verb_look, &noun_picture,
     "A portrait that is watching you.\nIts eyes glow red and its lips\nmove!"},  // 3
    {&verb_look, &noun_witch, "A witch, picking her teeth with\na wishbone."},  // 4
    {&verb_look, &noun_window, "Rain streaks the window."},  // 5
    {&verb_look, &noun_food, "Roast something. You would\nrather not know what."},  // 6
    {&verb_look, &noun_man,
     "A guest with bolts in his neck.\nEvery guest at this table is a\nmonster. You stick out "
     "like a\nsore thumb!"},  // 7
    {&verb_look, &noun_cupboard, "A sideboard full of silver."},  // 8
    {&verb_look, &noun_woman, "A lady vampire. She smiles at\nyour neck."},  // 9
    {&verb_look, any_noun,
     "The dining room. Monsters of every\nkind sit at dinner, and a portrait\nwith red eyes "
     "glares down at them."},  // 10
    {&verb_sit, any_noun, "There is no empty chair. Luckily."},  // 11
    {&verb_take, &noun_food, "The butler would not approve.\nAsk him nicely."},  // 12
    {&verb_eat, any_noun, "You'd better wait to be served."},  // 13
    {&verb_talk, &noun_man, "He grunts and goes on chewing."},  // 14
    {&verb_talk, &noun_woman, "\"Come closer, dear,\" she purrs.\nYou decide not to."},  // 15
    {&verb_talk, &noun_butler,
     "\"The Master's guests only, sir.\"\nHe sniffs at your clothes."},  // 16
    {&verb_kiss, any_noun, "Not in front of the guests!"},  // 17
    {&verb_listen, any_noun, "Slurping, crunching and the odd\nhowl."},  // 18
    {&verb_drink, any_noun, "The goblets hold something red.\nYou pass."},  // 19
    end_of_table,
};

// Washing is tied to noun_hands, unlike sit, which takes any_noun; washing anything else finds no
// row here or in global_scenery.
constexpr Background bathroom_scenery[] = {
    {&verb_look, &noun_window, "A frosted window."},  // 0
    {&verb_look, &noun_light, "A bare bulb, long dead."},  // 1
    {&verb_look, &noun_mirror,
     "You see nothing in it. Then again,\nneither would the "
     "family."},  // 2
    {&verb_look, &noun_toilet, "You'd rather not."},  // 3
    {&verb_look, &noun_bath,
     "A rusty bath with claw feet. A\nring of something green marks\n"
     "the water line."},  // 4
    {&verb_look, &noun_sink, "A cracked sink. The tap drips."},  // 5
    {&verb_look, any_noun, "A cold, damp bathroom. There is\nnothing useful in here."},  // 6
    {&verb_crap, any_noun, "Not now, there's a rescue on!"},  // 7
    {&verb_sit, any_noun, "You sit down. You get up again.\nNothing happens."},  // 8
    {&verb_wash, &noun_hands, "The water runs brown. Your hands\nare dirtier than before."},  // 9
    end_of_table,
};

// A row has no place for a condition, so its text is the same at every stage of the game. Row 9,
// the growl behind the store-room door, is a hint of that kind: an answer that should change with
// an object's state can't be expressed in these tables.
constexpr Background kitchen_scenery[] = {
    {&verb_look, &noun_light, "A smoky oil lamp over the range."},  // 0
    {&verb_look, &noun_unit, "Pots, pans and a cleaver or two.\nNothing you can use."},  // 1
    {&verb_open, &noun_unit, "You rummage about but find\nnothing but cobwebs."},  // 2
    {&verb_look, &noun_window, "Through the window you can see\nthe garden and a shed."},  // 3
    {&verb_look, &noun_broom, "A witch's broom, propped in the\ncorner."},  // 4
    {&verb_take, &noun_broom, "It's stuck to the wall with\ncobwebs. Leave it."},  // 5
    {&verb_ride, &noun_broom, "You are no witch. It stays on\nthe ground."},  // 6
    {&verb_look, any_noun,
     "The kitchen. Doors lead to the\nhall, the dining room, the garden\nand a store room."},  // 7
    {&verb_sweep, any_noun, "You're here for Penelope, not to\ndo the housework!"},  // 8
    {&verb_listen, any_noun,
     "From the store room comes a low,\nhungry growl. Something in there\nwants feeding, "
     "and fast!"},  // 9
    end_of_table,
};

// Climbing is the verb answered both here and in global_scenery: the tree has its own refusal,
// while the global row takes any_noun.
constexpr Background garden_scenery[] = {
    {&verb_look, &noun_shed, "A rickety wooden shed with a\nlocked door."},  // 0
    {&verb_look, &noun_moon, "The moon peers over the wall."},  // 1
    {&verb_look, &noun_tree, "An old apple tree. No apples."},  // 2
    {&verb_climb, &noun_tree, "The branches are rotten. Better\nnot."},  // 3
    {&verb_look, &noun_grass, "Long wet grass and a winding\npath."},  // 4
    {&verb_look, any_noun,
     "An overgrown garden with a shed.\nThe kitchen door is behind you."},  // 5
    end_of_table,
};

// Rows 5 and 6 turn down giving and feeding and tell the player to throw instead. The only
// verb_throw row in the scenery tables is the refusal in global_scenery, so the throw that these
// hints ask for is not carried out by a scenery row. Row 2 hints in the same way that the bolt
// needs oil first.
constexpr Background store_room_scenery[] = {
    {&verb_look, &noun_carpet, "A moth-eaten carpet. One corner\nsticks up oddly."},  // 0
    {&verb_look, &noun_light, "A single bulb swings on its\nflex."},  // 1
    {&verb_unbolt, &noun_trap, "The bolt has rusted solid. A drop\nof oil might help."},  // 2
    {&verb_look, &noun_hole, "A mouse hole. The mouse is\nwisely staying inside."},  // 3
    {&verb_take, &noun_droppings, "Yuck! Certainly not!"},  // 4
    {&verb_give, &noun_chop, "He would take your hand with it.\nThrow it to him!"},  // 5
    {&verb_feed, &noun_dog, "Throw him something tasty, and\nfrom a safe distance!"},  // 6
    {&verb_look, any_noun, "A dusty store room with a carpet\non the floor."},  // 7
    end_of_table,
};

// The door has a row for each of eight verbs, so that every sensible attempt on it gets a refusal
// of its own; attack, break and knock would otherwise leave just the general answers of
// global_scenery. Row 4 has its own text where the caves use rock_look, because it must point out
// the gap between the rocks, the one that painted_exits lists as exit 15. With rock_look the
// player would be told that there is nothing special there.
constexpr Background basement_scenery[] = {
    {&verb_look, &noun_light, "A lantern hangs by the stairs."},  // 0
    {&verb_look, &noun_door,
     "A massive locked door. Someone is\nsobbing behind it... Penelope!"},  // 1
    {&verb_oil, &noun_door, "It's not rusty, it's locked."},  // 2
    {&verb_push, &noun_door, "It won't move an inch."},  // 3
    {&verb_look, &noun_rock, "Big rocks. There's a dark gap\nlow down between them."},  // 4
    {&verb_push, &noun_rock, rock_shift},  // 5
    {&verb_lift, &noun_rock, rock_shift},  // 6
    {&verb_move, &noun_rock, rock_shift},  // 7
    {&verb_under, &noun_rock, rock_under},  // 8
    {&verb_attack, &noun_door, "Ouch! The door wins."},  // 9
    {&verb_break, &noun_door,
     "It is made of solid oak and iron.\nYou'll have to find another "
     "way."},  // 10
    {&verb_open, &noun_door, "It is locked, and there is no\nkeyhole on this side."},  // 11
    {&verb_unlock, &noun_door, "There is no keyhole on this side."},  // 12
    {&verb_knock, &noun_door,
     "A faint voice answers: \"Help! They\nkeep me in the caves below!\""},  // 13
    {&verb_talk, &noun_penelope, "\"Find the way through the caves!\"\nshe calls."},  // 14
    {&verb_shout, &noun_penelope, "\"Shh! The guard will hear you!\""},  // 15
    {&verb_listen, any_noun, "Sobbing, behind the big door."},  // 16
    {&verb_look, any_noun,
     "A cellar hewn out of the rock, with\na great locked door. Rocks lie\nheaped on the "
     "floor."},  // 17
    end_of_table,
};

// Row 0 hints at how the bats are driven off: by a shrill noise. The five rock rows after it are
// repeated in each cave table, since a table can't include another; only their texts are shared.
constexpr Background bat_cave_scenery[] = {
    {&verb_look, any_noun,
     "A cave that reeks of bats. They\ndon't like strangers, but they\nhate shrill noises even "
     "more."},  // 0
    {&verb_look, &noun_rock, rock_look},  // 1
    {&verb_push, &noun_rock, rock_shift},  // 2
    {&verb_lift, &noun_rock, rock_shift},  // 3
    {&verb_move, &noun_rock, rock_shift},  // 4
    {&verb_under, &noun_rock, rock_under},  // 5
    end_of_table,
};

// Row 6 tells the player how mummies move: straight at him, without going round obstacles. It is a
// rule of play put into words, so it has to be kept in step with the way the mummy is really
// moved.
constexpr Background mummy_room_scenery[] = {
    {&verb_look, any_noun,
     "A burial chamber. Gold glints on\nthe floor. Mind the door in the\nwall: the chamber "
     "has a keeper."},  // 0
    {&verb_look, &noun_rock, rock_look},  // 1
    {&verb_push, &noun_rock, rock_shift},  // 2
    {&verb_lift, &noun_rock, rock_shift},  // 3
    {&verb_move, &noun_rock, rock_shift},  // 4
    {&verb_under, &noun_rock, rock_under},  // 5
    {&verb_look, &noun_tomb,
     "An empty coffin. Its owner is up\nand about. Mummies walk straight\nat you and never "
     "think of going\nround things in their way."},  // 6
    end_of_table,
};

// Row 5 hands the player the word for setting the boat going: push. Row 6 turns swimming down and
// sends him to the boat, and row 8 answers plugging, whatever noun comes with it, by saying that
// something to plug with is needed.
constexpr Background lake_scenery[] = {
    {&verb_look, &noun_rock, rock_look},  // 0
    {&verb_push, &noun_rock, rock_shift},  // 1
    {&verb_lift, &noun_rock, rock_shift},  // 2
    {&verb_move, &noun_rock, rock_shift},  // 3
    {&verb_under, &noun_rock, rock_under},  // 4
    {&verb_look, any_noun,
     "An underground lake, black and\nstill. A boat without oars is tied\nup by the shore: "
     "you would have\nto push off. An old man waits on\nthe far side."},  // 5
    {&verb_swim, any_noun, "The water is icy and full of who\nknows what. Take the boat!"},  // 6
    {&verb_drink, any_noun, "It tastes of bat. Yuck!"},  // 7
    {&verb_plug, any_noun, "You'll need something to plug it\nwith."},  // 8
    end_of_table,
};

// The guard's gesture in row 6 is the hint that he wants paying; the text never says it in words,
// so a rewording should keep the finger and thumb.
constexpr Background dead_end_scenery[] = {
    {&verb_look, &noun_rock, rock_look},  // 0
    {&verb_push, &noun_rock, rock_shift},  // 1
    {&verb_lift, &noun_rock, rock_shift},  // 2
    {&verb_move, &noun_rock, rock_shift},  // 3
    {&verb_under, &noun_rock, rock_under},  // 4
    {&verb_look, any_noun,
     "The caves end here, at a passage\nthat a guard blocks with his\nbulk."},  // 5
    {&verb_talk, &noun_guard,
     "\"Nobody gets past me,\" he growls,\nrubbing finger and thumb\ntogether."},  // 6
    end_of_table,
};

// Pushing the machine is refused in row 4, and the refusal names what to push instead: Igor. Row 1
// gives the other half of the hint, standing in the box. Rows 6 and 7 repeat one text as two
// literals, so a change has to be made in both.
constexpr Background lab_scenery[] = {
    {&verb_look, any_noun,
     "The professor's laboratory, full\nof fizzing glass and sparks. In\nthe middle stands a "
     "machine with\na glass door and a box to stand\nin."},  // 0
    {&verb_talk, &noun_igor,
     "\"Stand in the box, master, and\nIgor will push the buttons.\""},  // 1
    {&verb_talk, &noun_prof, "\"Not now, not now! Science waits\nfor no man!\""},  // 2
    {&verb_look, &noun_machine,
     "Dials, knobs and three big\nbuttons: yellow, green and blue."},  // 3
    {&verb_push, &noun_machine,
     "Igor slaps your hand away. \"Only\nIgor pushes the buttons! Give him\na push when "
     "you're ready, master.\""},  // 4
    {&verb_look, &noun_table, "A bench of bubbling flasks."},  // 5
    {&verb_close, &noun_door, "The glass door works by itself."},  // 6
    {&verb_open, &noun_door, "The glass door works by itself."},  // 7
    {&verb_look, &noun_light, "Sparks arc between two great\nbrass balls."},  // 8
    end_of_table,
};

// A table with nothing but its end. It gives the jail and the closing screen a valid pointer, so a
// reader can walk every entry of screen_scenery alike, without a test for null; here it stops at
// the first row.
constexpr Background no_scenery[] = {end_of_table};

}  // namespace

// No row pairs verb_look with any_noun, as that pair describes a particular screen and belongs in
// the screen's own table; looking is answered here only for sky, wall and ground. The array stands
// outside the unnamed namespace because other files read it, and a const array is private to its
// file unless an earlier declaration makes it extern.
const Background global_scenery[] = {
    {&verb_jump, any_noun, "No jumping allowed in this game!"},  // 0
    {&verb_go, any_noun, "Try walking there!"},  // 1
    {&verb_enter, any_noun, "Try walking there!"},  // 2
    {&verb_climb, any_noun, "You try but fail miserably!"},  // 3
    {&verb_shout, any_noun, "Nothing happens..."},  // 4
    {&verb_talk, any_noun,
     "You ought to be aware that\ntalking to oneself is\nthe first sign of madness!"},  // 5
    {&verb_switch, any_noun, "I see no purpose\nin doing that!"},  // 6
    {&verb_throw, any_noun, "I see no purpose\nin doing that!"},  // 7
    {&verb_attack, any_noun, "You know you really should\ncurb those violent tendencies!"},  // 8
    {&verb_break, any_noun, "You should try to be\nmore constructive!"},  // 9
    {&verb_listen, any_noun, "All is quiet!"},  // 10
    {&verb_smell, any_noun, "It has an indistinct aroma!"},  // 11
    {&verb_what, any_noun, "I'm afraid I have no idea!"},  // 12
    {&verb_look, &noun_sky, "Why, is it falling?"},  // 13
    {&verb_look, &noun_wall, "You see nothing very\ninteresting about it"},  // 14
    {&verb_look, &noun_ground, "You see nothing very\ninteresting about it"},  // 15
    {&verb_help, any_noun, "Try pressing the F1 key!"},  // 16
    {&verb_apnvit, any_noun, "We are getting desperate,\naren't we!"},  // 17
    {&verb_dig, any_noun, "No digging allowed!"},  // 18
    {&verb_fuck, any_noun, "Same to you, loser!"},  // 19
    {&verb_knock, any_noun, "Nobody answers...!"},  // 20
    {&verb_take, &noun_picture, "I see no purpose\nin doing that!"},  // 21
    end_of_table,
};
// Rows 0 to 21 make 22, and end_of_table makes 23. Adding or dropping a row stops the build until
// the number is changed too, but two rows exchanged would pass. The tables of the single screens
// have no such check.
static_assert(sizeof(global_scenery) / sizeof(global_scenery[0]) == 22 + 1);

// Indexed by screen number, so the order must be that of Screen_id: SCR_LAKE is 11 and entry 11 is
// lake_scenery. An entry too many does not compile, but one too few would leave a null pointer at
// the end without a word, and one out of place would give a screen its neighbour's answers.
const Background* const screen_scenery[screen_count] = {
    house_scenery,  // 0 House
    hall_scenery,  // 1 Hall
    bedroom_scenery,  // 2 Bed1
    dining_room_scenery,  // 3 Diningrm
    bathroom_scenery,  // 4 Bathroom
    kitchen_scenery,  // 5 Kitchen
    garden_scenery,  // 6 Garden
    store_room_scenery,  // 7 Storerm
    basement_scenery,  // 8 Basement
    bat_cave_scenery,  // 9 Batcave
    mummy_room_scenery,  // 10 Mummyrm
    lake_scenery,  // 11 Lakeroom
    dead_end_scenery,  // 12 Deadend
    no_scenery,  // 13 Jail
    no_scenery,  // 14 The_end
    lab_scenery,  // 15 Lab
};
