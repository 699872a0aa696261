// Scripts of the kitchen side of the house: the store room and its dog, the chop, the carpet
// and the trapdoor, and the garden with its shed and oilcan.
#include "content/tables.h"
#include "content/scripts.h"
#include "sound/tunes.h"

using namespace script;

// Eating the chop, or throwing it where no dog can catch it.
constexpr Script<3> chop_eaten{
    Carry(OBJ_CHOP, 0),                                 // 0
    Say("Mmmm!  You feel\nsomewhat invigorated!"),       // 1
    Hide(OBJ_CHOP),                                     // 2
};

// The dog's state: 1 once he has been thrown the chop, which calms him for good.
constexpr int16_t DOG_FED = 1;

// Hardened: the dog makes off with the chop when he settles down to gnaw it. Left lying, the
// chop could be taken again and again, adding its points each time.
constexpr Script<10> chop_for_the_dog{
    Place(OBJ_CHOP, 51, 155),                       // 0
    Show(OBJ_CHOP),                                 // 1
    Carry(OBJ_CHOP, 0),                             // 2
    Head_for(OBJ_DOG, OBJ_CHOP, 7, 8),              // 3
    Set_sequence(OBJ_DOG, 1),                           // 4
    Animate(OBJ_DOG, ENDLESS, ANIM_FORWARD),        // 5
    Set_sequence(OBJ_DOG, 2, 32),                       // 6
    Say("The dog forgets all about you\nand settles down to gnaw the\nchop.", 40),  // 7
    Hide(OBJ_CHOP, 32),                             // 8
    Set_state(OBJ_DOG, DOG_FED),                    // 9
};

constexpr Script<3> chop_lost{
    Use(chop_eaten.records[2]),     // 0
    Use(chop_eaten.records[0]),     // 1
    Say("Now it's gone for ever!"),  // 2
};

constexpr Script<1> chop_thrown{
    If_screen(SCR_STORE_ROOM, chop_for_the_dog.list, chop_lost.list)};

// Screen 7 entry: the whistle tune, and the dog, which goes for the hero until he has thrown
// it the chop.
// Hardened: a dog that has had the chop stays calm whenever the hero comes back (the way up
// from the basement would otherwise lead to certain death).
constexpr Script<5> dog_attacks{
    Animate(OBJ_DOG, ENDLESS, ANIM_FORWARD),   // 0
    Set_path(OBJ_DOG, PATH_CHASE, 10, 8),      // 1
    At_feet(OBJ_DOG),                          // 2
    Place(OBJ_DOG, 105, 119),                  // 3
    Set_sequence(OBJ_DOG, 0),                      // 4
};
constexpr Script<1> dog_gnaws{Use(chop_for_the_dog.records[6])};

constexpr Script<2> store_room_entered{
    Tune(whistle_tune),                                             // 0
    If_state(OBJ_DOG, DOG_FED, dog_gnaws.list, dog_attacks.list),   // 1
};

// Moving the carpet uncovers the trapdoor.
constexpr Script<3> carpet_moved{
    Hide(OBJ_CARPET),    // 0
    Show(OBJ_TRAPDOOR),  // 1
    Give_bonus(9),            // 2
};

// Opening the trapdoor once the bolt is drawn: the hero climbs down to the basement.
constexpr Script<7> trapdoor_opens{
    Give_bonus(4),                                                 // 0
    If_carried(OBJ_MASK, mask_left_behind.list, nullptr),     // 1
    Open_door(OBJ_TRAPDOOR, 8),                               // 2
    Place(OBJ_HERO, 80, 42, 20),                              // 3
    Set_state(OBJ_TRAPDOOR, 0, 20),                           // 4
    Set_sequence(OBJ_TRAPDOOR, 0, 20),                            // 5
    Screen(SCR_BASEMENT, 20),                                 // 6
};
constexpr Script<1> trapdoor_bolted{Say("The trapdoor appears to be\nbolted shut!")};
constexpr Script<1> trapdoor_tried{
    If_state(OBJ_BOLT, 2, trapdoor_opens.list, trapdoor_bolted.list)};
constexpr Script<1> trapdoor_closes{Close_door(OBJ_TRAPDOOR, 8)};

// The garden: the oilcan in the shed, and the shed door's combination lock.
constexpr Script<1> oil_taken{Set_state(OBJ_SHED, 1)};

constexpr Script<4> combination_right{
    Give_bonus(3),                                                           // 0
    Say("Click! The lock springs open and\nthe door swings back."),     // 1
    Open_door(OBJ_GARDEN_DOOR, 8),                                      // 2
    Set_state(OBJ_GARDEN_DOOR, 1),                                      // 3
};
constexpr Script<1> combination_wrong{Say("You twiddle the dials, but the\nlock holds fast.")};

// Quirk: the mummy's door shares the garden door's verb table, so the right combination
// given in the mummy's room opens the garden door.
constexpr Script<1> combination_asked{
    Ask(PLAIN_ANSWER, "The lock has three dials. Which\nnumber will you set?", "427",
        combination_right.list, combination_wrong.list)};
constexpr Script<1> garden_door_closes{Close_door(OBJ_GARDEN_DOOR, 8)};
