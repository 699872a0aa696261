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
    std::initializer_list<uint16_t> counts;
};
constexpr Frames no_picture{{}};

// The references and switches that only some objects have.
struct Extras {
    Action_list near_actions = nullptr;
    Verb_table verbs = nullptr;
    uint8_t implicit = 0;
    int16_t path = PATH_SCRIPTED;
    int8_t vx = 0;
};

struct Place {
    uint8_t screen;
    int16_t x;
    int16_t y;
};

// Every object starts at rest with drawn_x = drawn_y = 90 and delay_count = frame_delay.
constexpr int16_t first_drawn = 90;

constexpr Object Make(const Word_list& names, Place place, Frames frames, int16_t anim_mode,
                      uint8_t cycles, uint8_t frame_delay, int16_t layer, uint8_t points,
                      uint16_t flags, uint8_t near_radius, const char* description,
                      Extras extras = {}) {
    Object o{};
    o.names = &names;
    o.description = description;
    o.path = extras.path;
    o.near_actions = extras.near_actions;
    o.sequence_count = static_cast<uint8_t>(frames.counts.size());
    int i = 0;
    for (uint16_t count : frames.counts) o.sequences[i++].frame_count = count;
    o.anim_mode = anim_mode;
    o.cycles = cycles;
    o.frame_delay = frame_delay;
    o.delay_count = frame_delay;
    o.near_radius = near_radius;
    o.screen = place.screen;
    o.x = place.x;
    o.y = place.y;
    o.drawn_x = first_drawn;
    o.drawn_y = first_drawn;
    o.vx = extras.vx;
    o.points = points;
    o.flags = flags;
    o.verbs = extras.verbs;
    o.implicit = extras.implicit;
    o.layer = layer;
    return o;
}

constexpr uint16_t LOOK = LOOKABLE;
constexpr uint16_t LOOK_TAKE = LOOKABLE | TAKEABLE;
constexpr uint16_t PORTABLE = LOOKABLE | TAKEABLE | DROPPABLE;
constexpr uint16_t NO_VERBS = 0;
constexpr uint8_t everywhere = 255;  // near_radius of objects seen from anywhere on the screen

constexpr const char* no_description = nullptr;
constexpr const char watching_eyes[] = "A pair of eyes watches you from\nthe dark.";
constexpr const char cave_bat[] = "A vampire bat with a hungry\nlook.";

}  // namespace

constexpr Object initial_objects[object_count] = {
    Make(noun_hero, {0, 229, 144}, Frames{{4, 4, 2, 2}}, ANIM_FORWARD, 0, 0, LAYER_SORTED, 0, LOOK,
         0, "You look as dashing as ever.", {.path = PATH_KEYBOARD}),  // 0
    Make(noun_door, {0, 26, 131}, Frames{{4}}, ANIM_STILL, 1, 4, LAYER_SORTED, 0, LOOK, 16,
         "A heavy oak door with a big iron\nlock. It is locked.",
         {.verbs = front_door_verbs}),  // 1
    Make(noun_eyes, {0, 80, 148}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_BACK, 0, LOOK, everywhere,
         watching_eyes),  // 2
    Make(noun_eyes, {0, 59, 78}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_BACK, 0, LOOK, everywhere,
         watching_eyes),  // 3
    Make(noun_bat, {0, 95, 55}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_BACK, 0, LOOK, everywhere,
         "A bat flits across the face of\nthe moon."),  // 4
    Make(noun_pumpkin, {0, 20, 168}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 2, PORTABLE, 10,
         "A grinning pumpkin lantern.\nSomething rattles inside it when\nyou give it a shake.",
         {.verbs = pumpkin_verbs}),  // 5
    Make(noun_key, {0, 24, 177}, Frames{{1}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 5, PORTABLE, 10,
         "A big iron key."),  // 6
    Make(noun_door, {1, 125, 56}, Frames{{4}}, ANIM_STILL, 1, 4, LAYER_SORTED, 0, LOOK, 16,
         "A door off the landing.", {.verbs = bedroom_door_verbs}),  // 7
    Make(noun_door, {1, 208, 56}, Frames{{4}}, ANIM_STILL, 1, 4, LAYER_SORTED, 0, LOOK, 16,
         "A door off the landing.", {.verbs = bathroom_door_verbs}),  // 8
    Make(noun_eyes, {1, 23, 48}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_BACK, 0, LOOK, everywhere,
         watching_eyes),  // 9
    Make(noun_eyes, {1, 7, 93}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_BACK, 0, LOOK, everywhere,
         watching_eyes),  // 10
    Make(noun_candle, {1, 176, 131}, Frames{{2}}, ANIM_FORWARD, 0, 0, LAYER_SORTED, 3, PORTABLE, 20,
         "A candle in a brass holder. Its\nlittle flame lights up dark\ncorners."),  // 11
    Make(noun_cupboard, {1, 69, 161}, no_picture, ANIM_HIDDEN, 0, 0, LAYER_FRONT, 0, LOOK, 20,
         no_description, {.verbs = cupboard_verbs, .implicit = 1}),  // 12
    Make(noun_knife, {1, 69, 161}, no_picture, ANIM_HIDDEN, 0, 0, LAYER_FRONT, 6, LOOK_TAKE, 20,
         "A penknife, sharp enough to cut\nstring... or rope.", {.verbs = knife_verbs}),  // 13
    Make(noun_whistle, {1, 69, 161}, no_picture, ANIM_HIDDEN, 0, 0, LAYER_FRONT, 6, LOOK_TAKE, 20,
         "A small silver whistle. Its note\nis so shrill that only dogs and\nbats can hear it.",
         {.verbs = whistle_verbs}),  // 14
    Make(noun_wardrobe, {2, 172, 113}, no_picture, ANIM_HIDDEN, 1, 4, LAYER_FRONT, 0, LOOK, 30,
         "A tall wardrobe with two doors.", {.verbs = wardrobe_verbs, .implicit = 1}),  // 15
    Make(name_wdoorl, {2, 150, 56}, Frames{{4}}, ANIM_STILL, 1, 4, LAYER_SORTED, 0, NO_VERBS, 0,
         no_description),  // 16
    Make(name_wdoorr, {2, 174, 56}, Frames{{4}}, ANIM_STILL, 1, 4, LAYER_SORTED, 0, NO_VERBS, 0,
         no_description),  // 17
    Make(noun_mask, {2, 155, 100}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 4, PORTABLE, 10,
         "A hairy monkey mask. In it you\nwould pass for one of the family\nof this house!",
         {.verbs = mask_verbs}),  // 18
    Make(noun_monkey, {2, 229, 144}, Frames{{4, 4, 2, 2}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 0,
         NO_VERBS, 0, no_description),  // 19
    Make(
        noun_butler, {3, 70, 78}, Frames{{4, 4, 2, 2}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 5,
        "A butler with a face like a wet\nweekend. He waits on the\nmonstrous guests of the house.",
        {.near_actions = butler_near.list}),  // 20
    Make(noun_chop, {3, 69, 161}, Frames{{1}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 8, PORTABLE, 20,
         "A juicy chop. Somebody would love\nto get their teeth into it.",
         {.verbs = chop_verbs}),  // 21
    Make(name_redeyes, {3, 212, 108}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_FRONT, 0, NO_VERBS, 0,
         no_description),  // 22
    Make(name_lips, {3, 113, 105}, Frames{{2}}, ANIM_STILL, 0, 1, LAYER_FRONT, 0, NO_VERBS, 0,
         no_description),  // 23
    Make(name_arm, {3, 166, 122}, Frames{{2}}, ANIM_STILL, 0, 5, LAYER_SORTED, 0, NO_VERBS, 0,
         no_description),  // 24
    Make(name_hdlshero, {0, 24, 177}, Frames{{1}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 0, PORTABLE, 10,
         no_description),  // 25
    Make(noun_door, {6, 226, 58}, Frames{{4}}, ANIM_STILL, 1, 4, LAYER_SORTED, 0, LOOK, 16,
         "The door of the shed. It has a\ncombination lock with three\ndials.",
         {.verbs = combination_door_verbs}),  // 26
    Make(noun_shed, {6, 277, 39}, no_picture, ANIM_HIDDEN, 0, 0, LAYER_FRONT, 0, LOOK, 60,
         no_description, {.verbs = shed_verbs, .implicit = 1}),  // 27
    Make(noun_oil, {6, 240, 65}, no_picture, ANIM_HIDDEN, 0, 0, LAYER_FRONT, 4, LOOK_TAKE, 40,
         "An oilcan, half full.", {.verbs = oil_verbs}),  // 28
    Make(noun_dog, {7, 105, 119}, Frames{{3, 3, 1, 1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 20,
         "A huge dog, all teeth and no\ndinner. It looks very hungry.",
         {.near_actions = dog_near.list}),  // 29
    Make(noun_carpet, {7, 191, 142}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_BACK, 0, NO_VERBS, 50,
         no_description, {.verbs = carpet_verbs}),  // 30
    Make(noun_trap, {7, 216, 140}, Frames{{4}}, ANIM_HIDDEN, 0, 2, LAYER_BACK, 0, LOOK, 20,
         no_description, {.verbs = trap_verbs}),  // 31
    Make(noun_bolt, {7, 220, 145}, no_picture, ANIM_HIDDEN, 0, 0, LAYER_FRONT, 0, LOOK, 20,
         no_description, {.verbs = bolt_verbs}),  // 32
    Make(name_herodead, {0, 24, 177}, Frames{{1}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 0, PORTABLE, 10,
         no_description),  // 33
    Make(noun_bat, {9, 65, 25}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 16, cave_bat,
         {.near_actions = bat_near.list}),  // 34
    Make(noun_bat, {9, 55, 65}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 16, cave_bat,
         {.near_actions = bat_near.list}),  // 35
    Make(noun_bat, {9, 55, 120}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 16, cave_bat,
         {.near_actions = bat_near.list}),  // 36
    Make(noun_bat, {9, 55, 130}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 16, cave_bat,
         {.near_actions = bat_near.list}),  // 37
    // Behind its closed door, where the mummy's room's entry script puts it again.
    Make(noun_mummy, {10, 262, 63}, Frames{{4, 4, 2, 2}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0,
         NO_VERBS, 5, no_description, {.near_actions = mummy_near.list}),  // 38
    Make(name_mdoor, {10, 258, 55}, Frames{{4}}, ANIM_STILL, 1, 4, LAYER_SORTED, 0, LOOK, 0,
         no_description, {.verbs = combination_door_verbs}),  // 39
    Make(noun_gold, {10, 208, 152}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 10, PORTABLE, 20,
         "A bag of gold coins. Enough to\nbuy anybody's silence.", {.verbs = gold_verbs}),  // 40
    Make(noun_boat, {11, 230, 118}, Frames{{1, 1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 30,
         "A small rowing boat with a hole\nin the bottom.",
         {.verbs = boat_verbs, .implicit = 1}),  // 41
    Make(noun_rope, {11, 220, 132}, Frames{{1, 1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 30,
         "A thick rope ties the boat to a\npost.", {.verbs = rope_verbs}),  // 42
    Make(noun_oldman, {11, 160, 38}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK, 30,
         "A very old man in a grey robe.\nHe looks as if he wants a word\nwith you.",
         {.verbs = old_man_verbs}),  // 43
    Make(name_whero, {11, 100, 100}, Frames{{4, 4, 2, 2}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 0,
         NO_VERBS, 0, no_description),  // 44
    Make(noun_guard, {12, 147, 39}, Frames{{1, 4}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, LOOK,
         everywhere, "A big guard with a greedy glint\nin his eye."),  // 45
    Make(noun_prof, {1, 150, 55}, Frames{{4, 4}}, ANIM_FORWARD, 0, 0, LAYER_SORTED, 0, LOOK,
         everywhere, "A wild-haired professor in a\nwhite coat.", {.vx = 5}),  // 46
    Make(noun_igor, {15, 180, 122}, Frames{{4, 4}}, ANIM_FORWARD, 0, 0, LAYER_SORTED, 0, LOOK,
         everywhere, "The professor's hunchbacked\nassistant. He is fond of buttons.",
         {.verbs = igor_verbs, .vx = 5}),  // 47
    Make(noun_bung, {15, 75, 145}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 11, PORTABLE, 14,
         "A rubber bung. Just the thing for\nplugging a hole.", {.verbs = bung_verbs}),  // 48
    Make(noun_glasdoor, {15, 59, 100}, Frames{{1}}, ANIM_STILL, 0, 0, LAYER_SORTED, 0, NO_VERBS, 30,
         no_description),  // 49
    Make(name_spachero, {15, 100, 100}, Frames{{4, 4, 2, 2}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 0,
         NO_VERBS, 0, no_description),  // 50
    Make(name_fuzyhero, {15, 100, 100}, Frames{{4, 4, 2, 2}}, ANIM_HIDDEN, 0, 0, LAYER_SORTED, 0,
         NO_VERBS, 0, no_description),  // 51
    Make(name_arc, {15, 106, 74}, Frames{{2}}, ANIM_FORWARD, 0, 0, LAYER_SORTED, 0, NO_VERBS, 0,
         no_description),  // 52
};

constexpr uint8_t bonus_points[bonus_count] = {5, 11, 8, 9, 17, 12, 7, 33, 21, 8};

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
