// Scripts of the house and its upper rooms: the opening scene outside, the hall, the bedroom
// and bathroom doors, the cupboard, the wardrobe, the pumpkin and the mask.
#include "content/tables.h"
#include "content/scripts.h"
#include "sound/tunes.h"

using namespace script;

// Screen 0 entry: the tune, the front door swinging shut, two pairs of blinking eyes, the
// lightning and the circling bat. The last three come round again by themselves.
constexpr Script<1> house_tune{Tune(opening_tune)};

constexpr Script<1> front_door_closes{Close_door(OBJ_FRONT_DOOR, 8)};

constexpr Script<9> house_eyes{
    Hide(OBJ_HOUSE_EYES_LOW, 0),   // 0
    Show(OBJ_HOUSE_EYES_LOW, 1),   // 1
    Hide(OBJ_HOUSE_EYES_LOW, 2),   // 2
    Show(OBJ_HOUSE_EYES_LOW, 3),   // 3
    Hide(OBJ_HOUSE_EYES_HIGH, 24),  // 4
    Show(OBJ_HOUSE_EYES_HIGH, 25),  // 5
    Hide(OBJ_HOUSE_EYES_HIGH, 26),  // 6
    Show(OBJ_HOUSE_EYES_HIGH, 27),  // 7
    Run(house_eyes.list, 64),       // 8
};

constexpr Script<5> house_lightning{
    Set_background(COLOUR_LIGHTNING_BLUE, 0),  // 0
    Set_background(COLOUR_BLACK, 1),           // 1
    Set_background(COLOUR_LIGHTNING_BLUE, 2),  // 2
    Set_background(COLOUR_BLACK, 3),           // 3
    Run(house_lightning.list, 88),         // 4
};

constexpr Script<7> house_bat{
    Place(OBJ_HOUSE_BAT, 95, 55),       // 0
    Velocity(OBJ_HOUSE_BAT, 2, -2, 0),  // 1
    Velocity(OBJ_HOUSE_BAT, -1, 1, 20),   // 2
    Velocity(OBJ_HOUSE_BAT, -1, -1, 40),  // 3
    Velocity(OBJ_HOUSE_BAT, -5, 0, 50),   // 4
    Velocity(OBJ_HOUSE_BAT, 0, 0, 60),    // 5
    Run(house_bat.list, 96),            // 6
};

// Screen 1 entry: the hall's eyes blink like those outside; the professor, who crosses the
// landing at the start of the game, is gone after a few seconds.
// Hardened: he is stopped as he is hidden; a hidden figure still walks, and one stopped by a
// wall is shown again, standing there.
constexpr Script<9> hall_eyes{
    Hide(OBJ_HALL_EYES_HIGH, 0),   // 0
    Show(OBJ_HALL_EYES_HIGH, 1),   // 1
    Hide(OBJ_HALL_EYES_HIGH, 2),   // 2
    Show(OBJ_HALL_EYES_HIGH, 3),   // 3
    Hide(OBJ_HALL_EYES_LOW, 24),   // 4
    Show(OBJ_HALL_EYES_LOW, 25),   // 5
    Hide(OBJ_HALL_EYES_LOW, 26),   // 6
    Show(OBJ_HALL_EYES_LOW, 27),   // 7
    Run(hall_eyes.list, 64),       // 8
};

constexpr Script<2> professor_passes{
    Velocity(OBJ_PROFESSOR, 0, 0, 26),  // 0
    Hide(OBJ_PROFESSOR, 26),            // 1
};

// The front door's "open" and "close" (the closing is also screen 0's entry list).
constexpr Script<1> front_door_opens{Open_door(OBJ_FRONT_DOOR, 8)};

// Breaking, opening or dropping the pumpkin.
constexpr Script<6> pumpkin_breaks{
    Give_bonus(0),                                          // 0
    Say("The pumpkin breaks open to reveal:\n\nA key!"),  // 1
    Show(OBJ_KEY),                                     // 2
    Hide(OBJ_PUMPKIN),                                 // 3
    Carry(OBJ_PUMPKIN, 0),                             // 4
    At_feet(OBJ_KEY),                                  // 5
};

// The doors on the landing: the hero stops, the door opens, and he goes through it.
constexpr Action landing_door_stops_hero = Velocity(OBJ_HERO, 0, 0);

constexpr Script<6> bedroom_door_opens{
    Use(landing_door_stops_hero),          // 0
    Open_door(OBJ_BEDROOM_DOOR),           // 1
    Set_state(OBJ_BEDROOM_DOOR, 0, 20),    // 2
    Place(OBJ_HERO, 169, 90, 20),          // 3
    Set_sequence(OBJ_BEDROOM_DOOR, 0, 20),     // 4
    Screen(SCR_BEDROOM, 20),               // 5
};

constexpr Script<6> bathroom_door_opens{
    Use(landing_door_stops_hero),          // 0
    Open_door(OBJ_BATHROOM_DOOR),          // 1
    Set_state(OBJ_BATHROOM_DOOR, 0, 20),   // 2
    Place(OBJ_HERO, 135, 115, 20),         // 3
    Set_sequence(OBJ_BATHROOM_DOOR, 0, 20),    // 4
    Screen(SCR_BATHROOM, 20),              // 5
};

// Looking into the cupboard by candlelight: its state holds bit 1 once the knife is taken
// and bit 2 once the whistle is.
constexpr Script<1> cupboard_empty{Say("The cupboard is empty now.")};
constexpr Script<1> cupboard_knife_left{Say("There is a penknife in the\ncupboard.")};
constexpr Script<1> cupboard_whistle_left{
    Say("There is a small silver whistle\nin the cupboard.")};
constexpr Script<1> cupboard_full{
    Say("By the light of the candle you\nsee a penknife and a small\nsilver whistle on the "
        "bottom\nshelf.")};

constexpr Script<1> cupboard_not_knife_only{
    If_state(OBJ_CUPBOARD, 2, cupboard_knife_left.list, cupboard_empty.list)};
constexpr Script<1> cupboard_not_full{
    If_state(OBJ_CUPBOARD, 1, cupboard_whistle_left.list, cupboard_not_knife_only.list)};
constexpr Script<2> cupboard_looked_into{
    Give_bonus(2),                                                                  // 0
    If_state(OBJ_CUPBOARD, 0, cupboard_full.list, cupboard_not_full.list),     // 1
};

constexpr Script<1> knife_taken{Set_bits(OBJ_CUPBOARD, 1)};
constexpr Script<2> whistle_taken{
    Set_bits(OBJ_CUPBOARD, 2),                  // 0
    Say("I wonder what the whistle is for?"),   // 1
};

// The bedroom's wardrobe.
constexpr Script<2> wardrobe_opens{
    Open_door(OBJ_WARDROBE_LEFT, 8),   // 0
    Open_door(OBJ_WARDROBE_RIGHT, 8),  // 1
};
constexpr Script<2> wardrobe_closes{
    Close_door(OBJ_WARDROBE_LEFT, 8),   // 0
    Close_door(OBJ_WARDROBE_RIGHT, 8),  // 1
};

// Putting the monkey mask on or taking it off exchanges the hero's looks with the monkey's.
constexpr Script<1> mask_swapped{Swap_looks(OBJ_HERO, OBJ_MONKEY)};

// The mask put down where the hero stands, as a drop would (its points go with it).
constexpr Script<4> mask_put_down{
    Carry(OBJ_MASK, 0),     // 0
    Sub_points(OBJ_MASK),   // 1
    At_feet(OBJ_MASK),      // 2
    Show(OBJ_MASK),         // 3
};

// "drop mask": the verb's own part; the ordinary drop follows it.
constexpr Script<1> mask_dropped{Use(mask_put_down.records[0])};

constexpr Script<6> mask_taken_off_and_put_down{
    Use(mask_swapped.records[0]),   // 0
    Set_state(OBJ_MASK, 0),         // 1
    Use(mask_put_down.records[0]),  // 2
    Use(mask_put_down.records[1]),  // 3
    Use(mask_put_down.records[2]),  // 4
    Use(mask_put_down.records[3]),  // 5
};

// On the way into the laboratory and down the trapdoor the mask stays behind.
// Hardened: the mask falls before the message says so. The message's box moves the clock on a
// tick, and a drop queued after it came behind the laboratory's screen change, which discarded
// it: the mask stayed carried and worn under a message saying it fell.
constexpr Script<2> mask_left_behind{
    If_state(OBJ_MASK, 1, mask_taken_off_and_put_down.list, mask_put_down.list),  // 0
    Say("Your mask catches on something\nand falls to the floor!"),             // 1
};
