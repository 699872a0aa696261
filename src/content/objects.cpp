// A new game's world: the 53 objects as they stand at the start, the bonus points and the base
// names of the 16 screens' picture files.
#include <initializer_list>

#include "content/verb_tables.h"
#include "content/vocabulary.h"
#include "content/scripts.h"
#include "content/tables.h"
#include "world/world.h"

namespace {

// Frame counts of an object's sequences; an empty list means the object has no picture.
struct Frames {
    // Holds one number per sequence, in sequence order, so {{1, 4}} means a still sequence 0 and a
    // four-frame sequence 1. The list only refers to its elements, which live as long as the
    // temporary Entry built in the table. Make has to copy the numbers out and must not keep the
    // list itself.
    std::initializer_list<uint16_t> counts;
};
// An empty list gives sequence_count 0 and leaves the copying loop in Make with nothing to do. The
// entries that rely on it (cupboard, knife, whistle, wardrobe, shed, oil and bolt) all start as
// ANIM_HIDDEN as well, so keep the two together when adding another.
constexpr Frames no_picture{{}};

// Groups where an object starts, so that an entry can write {1, 125, 56} for screen 1, x 125, y
// 56. It is a type of this file and has nothing to do with the script action of the same name,
// whose namespace is not opened here.
struct Place {
    // Counts from 0 and follows the order of screen_names below: 0 is "House" and 15 is "Lab".
    uint8_t screen;
    // Needs more than eight bits: the shed stands at x 277 and the mummy at 262, both past the 255
    // a uint8_t can hold.
    int16_t x;
    int16_t y;
};

// One object of the table as it stands at the start, by field; what an entry leaves out is 0,
// none or the default given here.
struct Entry {
    // Word lists may be shared: the four pairs of watching eyes all point to noun_eyes, and four
    // doors to noun_door. The name alone therefore does not identify an object. The fields from
    // here on must be given in this order in each entry, since designated initializers have to
    // follow the order of declaration.
    const Word_list* names;       // first word: canonical noun and picture file base name
    // Some scripts repeat these coordinates as plain numbers. house_bat puts its bat back at 95,
    // 55 and boat_drifts_back moors the boat at 230, 118, the same places as in the table, so
    // moving either start means changing the script too.
    Place place;
    Frames frames = no_picture;
    // Has no default, like layer and flags. An entry that forgets one of them still compiles and
    // silently gets 0, so give all three each time.
    int16_t anim_mode;
    // Set to 1 by the doors and the wardrobe, and left at 0 by the rest, including those that
    // start in ANIM_FORWARD such as the hero and the candle.
    uint8_t cycles = 0;
    uint8_t frame_delay = 0;      // the delay count starts at it
    int16_t layer;
    // Given only to things that can be taken. The ten values in the table add up to 59. Putting
    // the mask down by script takes its points off again through Sub_points, so the value counts
    // while the thing is carried.
    uint8_t points = 0;
    uint16_t flags;
    // An eight-bit distance, so 255 is the most an entry can ask for. The entries with
    // near_actions choose small ones, from 5 for the butler and the mummy to 20 for the dog.
    uint8_t near_radius = 0;
    const char* description = nullptr;  // what "look" shows; null = none
    // Used by the butler, the dog, the four cave bats and the mummy; null for the others.
    Action_list near_actions = nullptr;
    // Independent of flags: the carpet has NO_VERBS and still brings a verb table of its own.
    Verb_table verbs = nullptr;
    uint8_t implicit = 0;
    // The hero alone starts with PATH_KEYBOARD. Scripts take the keys away by setting
    // PATH_SCRIPTED on him and must set PATH_KEYBOARD again afterwards, as hero_boards and
    // hero_steps_out do for the boat.
    int16_t path = PATH_SCRIPTED;
    // Only the professor and Igor start out moving, both at 5. The professor is already crossing
    // the landing when the hall is first entered, and professor_passes later stops and hides him.
    // There is no vertical counterpart, as no entry needs one.
    int8_t vx = 0;
};

// Every object starts at rest with drawn_x = drawn_y = 90 and delay_count = frame_delay.
constexpr int16_t first_drawn = 90;

// Turns the short, named form of an entry into the full Object the game works with. It runs while
// compiling, because initial_objects is constexpr, so a mistake such as more frame counts than
// sequences has room for stops the build instead of overwriting memory.
constexpr Object Make(const Entry& e) {
    // The braces matter: members not assigned below, and the sequences past the last count, get
    // their defaults or zero. Without them such members could be left indeterminate, which a
    // constant table may not contain.
    Object o{};
    o.names = e.names;
    o.description = e.description;
    o.path = e.path;
    o.near_actions = e.near_actions;
    // size() is a size_t, hence the cast; the longest list in the table has four counts, far below
    // the limit of 255.
    o.sequence_count = static_cast<uint8_t>(e.frames.counts.size());
    int i = 0;
    // Position in the list becomes the sequence number. For the guard, {{1, 4}} stores 1 in
    // sequences[0] and 4 in sequences[1], which is why guard_bribed selects sequence 1 before it
    // animates him walking off and sequence 0 once he has gone.
    for (uint16_t count : e.frames.counts) o.sequences[i++].frame_count = count;
    o.anim_mode = e.anim_mode;
    o.cycles = e.cycles;
    o.frame_delay = e.frame_delay;
    // Copied from frame_delay and not given separately, so the two cannot disagree at the start: a
    // door entry with .frame_delay = 4 begins with a count of 4.
    o.delay_count = e.frame_delay;
    o.near_radius = e.near_radius;
    o.screen = e.place.screen;
    o.x = e.place.x;
    o.y = e.place.y;
    // Deliberately not taken from e.place: the hero starts at 229, 144 yet has 90, 90 here, like
    // every other object.
    o.drawn_x = first_drawn;
    o.drawn_y = first_drawn;
    o.vx = e.vx;
    o.points = e.points;
    o.flags = e.flags;
    o.verbs = e.verbs;
    o.implicit = e.implicit;
    o.layer = e.layer;
    return o;
}

constexpr uint16_t LOOK = LOOKABLE;
// For things that can be picked up but not dropped again: the knife, the whistle and the oil. None
// of them has a picture, while each PORTABLE entry has at least one frame to show when it lies on
// the floor.
constexpr uint16_t LOOK_TAKE = LOOKABLE | TAKEABLE;
constexpr uint16_t PORTABLE = LOOKABLE | TAKEABLE | DROPPABLE;
// Clears looking, taking and dropping together. It does not switch off an entry's verb table or
// its near_actions: the mummy has this value and still reacts to the hero coming near.
constexpr uint16_t NO_VERBS = 0;
// The largest value near_radius can hold; a bigger one would need a wider field both here and in
// Object.
constexpr uint8_t everywhere = 255;  // near_radius of objects seen from anywhere on the screen

// One text for the two pairs of eyes outside and the two in the hall. As a named constant it
// outlives the table that points to it, and a change shows in all four places.
constexpr const char watching_eyes[] = "A pair of eyes watches you from\nthe dark.";
constexpr const char cave_bat[] = "A vampire bat with a hungry\nlook.";

}  // namespace

// An entry's position is its object number, repeated in the comment behind it, so new objects
// belong at the end: inserting one earlier renumbers all that follow. An entry too many fails to
// compile, but one too few leaves a blank Object at the end without a word. The table is constant,
// so play has to change a copy. The monkey, whero, spachero and fuzyhero entries share the hero's
// frame counts {4, 4, 2, 2}; keep these equal, because scripts exchange looks between the hero and
// such hidden figures.
constexpr Object initial_objects[object_count] = {
    Make({.names = &noun_hero, .place = {0, 229, 144}, .frames = {{4, 4, 2, 2}},
          .anim_mode = ANIM_FORWARD, .layer = LAYER_SORTED, .flags = LOOK,
          .description = "You look as dashing as ever.", .path = PATH_KEYBOARD}),  // 0
    Make({.names = &noun_door, .place = {0, 26, 131}, .frames = {{4}}, .anim_mode = ANIM_STILL,
          .cycles = 1, .frame_delay = 4, .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16,
          .description = "A heavy oak door with a big iron\nlock. It is locked.",
          .verbs = front_door_verbs}),  // 1
    Make({.names = &noun_eyes, .place = {0, 80, 148}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_BACK, .flags = LOOK, .near_radius = everywhere,
          .description = watching_eyes}),  // 2
    Make({.names = &noun_eyes, .place = {0, 59, 78}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_BACK, .flags = LOOK, .near_radius = everywhere,
          .description = watching_eyes}),  // 3
    Make({.names = &noun_bat, .place = {0, 95, 55}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_BACK, .flags = LOOK, .near_radius = everywhere,
          .description = "A bat flits across the face of\nthe moon."}),  // 4
    Make({.names = &noun_pumpkin, .place = {0, 20, 168}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .points = 2, .flags = PORTABLE, .near_radius = 10,
          .description = "A grinning pumpkin lantern.\nSomething rattles inside it when\n"
                         "you give it a shake.",
          .verbs = pumpkin_verbs}),  // 5
    Make({.names = &noun_key, .place = {0, 24, 177}, .frames = {{1}}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_SORTED, .points = 5, .flags = PORTABLE, .near_radius = 10,
          .description = "A big iron key."}),  // 6
    Make({.names = &noun_door, .place = {1, 125, 56}, .frames = {{4}}, .anim_mode = ANIM_STILL,
          .cycles = 1, .frame_delay = 4, .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16,
          .description = "A door off the landing.", .verbs = bedroom_door_verbs}),  // 7
    Make({.names = &noun_door, .place = {1, 208, 56}, .frames = {{4}}, .anim_mode = ANIM_STILL,
          .cycles = 1, .frame_delay = 4, .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16,
          .description = "A door off the landing.", .verbs = bathroom_door_verbs}),  // 8
    Make({.names = &noun_eyes, .place = {1, 23, 48}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_BACK, .flags = LOOK, .near_radius = everywhere,
          .description = watching_eyes}),  // 9
    Make({.names = &noun_eyes, .place = {1, 7, 93}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_BACK, .flags = LOOK, .near_radius = everywhere,
          .description = watching_eyes}),  // 10
    Make({.names = &noun_candle, .place = {1, 176, 131}, .frames = {{2}}, .anim_mode = ANIM_FORWARD,
          .layer = LAYER_SORTED, .points = 3, .flags = PORTABLE, .near_radius = 20,
          .description = "A candle in a brass holder. Its\nlittle flame lights up dark\n"
                         "corners."}),  // 11
    Make({.names = &noun_cupboard, .place = {1, 69, 161}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_FRONT, .flags = LOOK, .near_radius = 20, .verbs = cupboard_verbs,
          .implicit = 1}),  // 12
    Make({.names = &noun_knife, .place = {1, 69, 161}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_FRONT, .points = 6, .flags = LOOK_TAKE, .near_radius = 20,
          .description = "A penknife, sharp enough to cut\nstring... or rope.",
          .verbs = knife_verbs}),  // 13
    Make({.names = &noun_whistle, .place = {1, 69, 161}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_FRONT, .points = 6, .flags = LOOK_TAKE, .near_radius = 20,
          .description = "A small silver whistle. Its note\nis so shrill that only dogs and\n"
                         "bats can hear it.",
          .verbs = whistle_verbs}),  // 14
    Make({.names = &noun_wardrobe, .place = {2, 172, 113}, .anim_mode = ANIM_HIDDEN, .cycles = 1,
          .frame_delay = 4, .layer = LAYER_FRONT, .flags = LOOK, .near_radius = 30,
          .description = "A tall wardrobe with two doors.", .verbs = wardrobe_verbs,
          .implicit = 1}),  // 15
    Make({.names = &name_wdoorl, .place = {2, 150, 56}, .frames = {{4}}, .anim_mode = ANIM_STILL,
          .cycles = 1, .frame_delay = 4, .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 16
    Make({.names = &name_wdoorr, .place = {2, 174, 56}, .frames = {{4}}, .anim_mode = ANIM_STILL,
          .cycles = 1, .frame_delay = 4, .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 17
    Make({.names = &noun_mask, .place = {2, 155, 100}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .points = 4, .flags = PORTABLE, .near_radius = 10,
          .description = "A hairy monkey mask. In it you\nwould pass for one of the family\n"
                         "of this house!",
          .verbs = mask_verbs}),  // 18
    Make({.names = &noun_monkey, .place = {2, 229, 144}, .frames = {{4, 4, 2, 2}},
          .anim_mode = ANIM_HIDDEN, .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 19
    Make({.names = &noun_butler, .place = {3, 70, 78}, .frames = {{4, 4, 2, 2}},
          .anim_mode = ANIM_STILL, .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 5,
          .description = "A butler with a face like a wet\nweekend. He waits on the\n"
                         "monstrous guests of the house.",
          .near_actions = butler_near.list}),  // 20
    Make({.names = &noun_chop, .place = {3, 69, 161}, .frames = {{1}}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_SORTED, .points = 8, .flags = PORTABLE, .near_radius = 20,
          .description = "A juicy chop. Somebody would love\nto get their teeth into it.",
          .verbs = chop_verbs}),  // 21
    Make({.names = &name_redeyes, .place = {3, 212, 108}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_FRONT, .flags = NO_VERBS}),  // 22
    Make({.names = &name_lips, .place = {3, 113, 105}, .frames = {{2}}, .anim_mode = ANIM_STILL,
          .frame_delay = 1, .layer = LAYER_FRONT, .flags = NO_VERBS}),  // 23
    Make({.names = &name_arm, .place = {3, 166, 122}, .frames = {{2}}, .anim_mode = ANIM_STILL,
          .frame_delay = 5, .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 24
    Make({.names = &name_hdlshero, .place = {0, 24, 177}, .frames = {{1}}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_SORTED, .flags = PORTABLE, .near_radius = 10}),  // 25
    Make({.names = &noun_door, .place = {6, 226, 58}, .frames = {{4}}, .anim_mode = ANIM_STILL,
          .cycles = 1, .frame_delay = 4, .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16,
          .description = "The door of the shed. It has a\ncombination lock with three\ndials.",
          .verbs = combination_door_verbs}),  // 26
    Make({.names = &noun_shed, .place = {6, 277, 39}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_FRONT, .flags = LOOK, .near_radius = 60, .verbs = shed_verbs,
          .implicit = 1}),  // 27
    Make({.names = &noun_oil, .place = {6, 240, 65}, .anim_mode = ANIM_HIDDEN, .layer = LAYER_FRONT,
          .points = 4, .flags = LOOK_TAKE, .near_radius = 40,
          .description = "An oilcan, half full.", .verbs = oil_verbs}),  // 28
    Make({.names = &noun_dog, .place = {7, 105, 119}, .frames = {{3, 3, 1, 1}},
          .anim_mode = ANIM_STILL, .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 20,
          .description = "A huge dog, all teeth and no\ndinner. It looks very hungry.",
          .near_actions = dog_near.list}),  // 29
    Make({.names = &noun_carpet, .place = {7, 191, 142}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_BACK, .flags = NO_VERBS, .near_radius = 50, .verbs = carpet_verbs}),  // 30
    Make({.names = &noun_trap, .place = {7, 216, 140}, .frames = {{4}}, .anim_mode = ANIM_HIDDEN,
          .frame_delay = 2, .layer = LAYER_BACK, .flags = LOOK, .near_radius = 20,
          .verbs = trap_verbs}),  // 31
    Make({.names = &noun_bolt, .place = {7, 220, 145}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_FRONT, .flags = LOOK, .near_radius = 20, .verbs = bolt_verbs}),  // 32
    Make({.names = &name_herodead, .place = {0, 24, 177}, .frames = {{1}}, .anim_mode = ANIM_HIDDEN,
          .layer = LAYER_SORTED, .flags = PORTABLE, .near_radius = 10}),  // 33
    Make({.names = &noun_bat, .place = {9, 65, 25}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16, .description = cave_bat,
          .near_actions = bat_near.list}),  // 34
    Make({.names = &noun_bat, .place = {9, 55, 65}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16, .description = cave_bat,
          .near_actions = bat_near.list}),  // 35
    Make({.names = &noun_bat, .place = {9, 55, 120}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16, .description = cave_bat,
          .near_actions = bat_near.list}),  // 36
    Make({.names = &noun_bat, .place = {9, 55, 130}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 16, .description = cave_bat,
          .near_actions = bat_near.list}),  // 37
    // Behind its closed door, where the mummy's room's entry script puts it again.
    Make({.names = &noun_mummy, .place = {10, 262, 63}, .frames = {{4, 4, 2, 2}},
          .anim_mode = ANIM_STILL, .layer = LAYER_SORTED, .flags = NO_VERBS, .near_radius = 5,
          .near_actions = mummy_near.list}),  // 38
    Make({.names = &name_mdoor, .place = {10, 258, 55}, .frames = {{4}}, .anim_mode = ANIM_STILL,
          .cycles = 1, .frame_delay = 4, .layer = LAYER_SORTED, .flags = LOOK,
          .verbs = combination_door_verbs}),  // 39
    Make({.names = &noun_gold, .place = {10, 208, 152}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .points = 10, .flags = PORTABLE, .near_radius = 20,
          .description = "A bag of gold coins. Enough to\nbuy anybody's silence.",
          .verbs = gold_verbs}),  // 40
    Make({.names = &noun_boat, .place = {11, 230, 118}, .frames = {{1, 1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 30,
          .description = "A small rowing boat with a hole\nin the bottom.", .verbs = boat_verbs,
          .implicit = 1}),  // 41
    Make({.names = &noun_rope, .place = {11, 220, 132}, .frames = {{1, 1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 30,
          .description = "A thick rope ties the boat to a\npost.", .verbs = rope_verbs}),  // 42
    Make({.names = &noun_oldman, .place = {11, 160, 38}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = 30,
          .description = "A very old man in a grey robe.\nHe looks as if he wants a word\n"
                         "with you.",
          .verbs = old_man_verbs}),  // 43
    Make({.names = &name_whero, .place = {11, 100, 100}, .frames = {{4, 4, 2, 2}},
          .anim_mode = ANIM_HIDDEN, .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 44
    Make({.names = &noun_guard, .place = {12, 147, 39}, .frames = {{1, 4}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = everywhere,
          .description = "A big guard with a greedy glint\nin his eye."}),  // 45
    Make({.names = &noun_prof, .place = {1, 150, 55}, .frames = {{4, 4}}, .anim_mode = ANIM_FORWARD,
          .layer = LAYER_SORTED, .flags = LOOK, .near_radius = everywhere,
          .description = "A wild-haired professor in a\nwhite coat.", .vx = 5}),  // 46
    Make({.names = &noun_igor, .place = {15, 180, 122}, .frames = {{4, 4}},
          .anim_mode = ANIM_FORWARD, .layer = LAYER_SORTED, .flags = LOOK,
          .near_radius = everywhere,
          .description = "The professor's hunchbacked\nassistant. He is fond of buttons.",
          .verbs = igor_verbs, .vx = 5}),  // 47
    Make({.names = &noun_bung, .place = {15, 75, 145}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .points = 11, .flags = PORTABLE, .near_radius = 14,
          .description = "A rubber bung. Just the thing for\nplugging a hole.",
          .verbs = bung_verbs}),  // 48
    Make({.names = &noun_glasdoor, .place = {15, 59, 100}, .frames = {{1}}, .anim_mode = ANIM_STILL,
          .layer = LAYER_SORTED, .flags = NO_VERBS, .near_radius = 30}),  // 49
    Make({.names = &name_spachero, .place = {15, 100, 100}, .frames = {{4, 4, 2, 2}},
          .anim_mode = ANIM_HIDDEN, .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 50
    Make({.names = &name_fuzyhero, .place = {15, 100, 100}, .frames = {{4, 4, 2, 2}},
          .anim_mode = ANIM_HIDDEN, .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 51
    Make({.names = &name_arc, .place = {15, 106, 74}, .frames = {{2}}, .anim_mode = ANIM_FORWARD,
          .layer = LAYER_SORTED, .flags = NO_VERBS}),  // 52
};

// Indexed by the number given to Give_bonus: breaking the pumpkin uses 0 and earns 5, passing the
// old man's quiz uses 7 and earns 33, and bribing the guard uses 8 and earns 21. Reordering the
// list would change what each deed is worth. The ten add up to 131.
constexpr uint8_t bonus_points[bonus_count] = {5, 11, 8, 9, 17, 12, 7, 33, 21, 8};

// Indexed by screen number, the same one as in Place, and not in the order of the story: the
// laboratory comes last, after the closing screen. A missing name would leave a null pointer at
// the end, not an error. None of the names is longer than eight characters.
const char* const screen_names[screen_count] = {
    "House",  // 0
    "Hall",  // 1
    "Bed1",  // 2
    "Diningrm",  // 3
    "Bathroom",  // 4
    "Kitchen",  // 5
    "Garden",  // 6
    "Storerm",  // 7
    "Basement",  // 8
    "Batcave",  // 9
    "Mummyrm",  // 10
    "Lakeroom",  // 11
    "Deadend",  // 12
    "Jail",  // 13
    "The_end",  // 14
    "Lab",  // 15
};
