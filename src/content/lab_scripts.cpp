// Scripts of the professor's laboratory: his welcome, the machine that changes the hero's
// looks, Igor at its buttons, the way out that Igor bars meanwhile, and the bung.
#include "content/scripts.h"

using namespace script;

// Screen 15 entry: the first time, the professor hurries in and invites the hero into the
// machine, and Igor goes back to pottering about.
constexpr Script<14> professor_welcomes{
    At_feet(OBJ_PROFESSOR),                                                    // 0
    Place(OBJ_PROFESSOR, 100, 130),                                            // 1
    Set_sequence(OBJ_PROFESSOR, 0),                                                // 2
    Velocity(OBJ_PROFESSOR, 5, 0),                                             // 3
    Animate(OBJ_PROFESSOR, ENDLESS, ANIM_FORWARD),                             // 4
    Velocity(OBJ_PROFESSOR, 0, 0, 12),                                         // 5
    Show(OBJ_PROFESSOR, 12),                                                   // 6
    Set_sequence(OBJ_PROFESSOR, 1, 14),                                            // 7
    Velocity(OBJ_IGOR, 0, 0, 16),                                              // 8
    Show(OBJ_IGOR, 16),                                                        // 9
    Set_sequence(OBJ_IGOR, 1, 18),                                                 // 10
    Say("\"Ah, a visitor! Welcome to my\nlaboratory!\" cries the professor.", 24),  // 11
    Say("\"Do step into my machine, young\nman. It is perfectly safe...\nI think.\"",
        24),                                                                   // 12
    Set_path(OBJ_IGOR, PATH_WANDER, 5, 0, 40),                                 // 13
};
constexpr Script<1> professor_away{Hide(OBJ_PROFESSOR)};
constexpr Script<1> lab_entered{
    If_state(OBJ_GLASS_DOOR, 0, professor_welcomes.list, professor_away.list)};

// Hardened: while the machine runs, the glass door's state carries this bit beside its count of
// runs: the state reads 4 or more, so Igor refuses to press another button until the run is
// over. Two runs at once would need more events than the queue holds.
constexpr int16_t machine_running = 0x80;

// One run of the machine: the glass door slides shut and open again, the keys are taken
// meanwhile, and the room flashes yellow, magenta and red, twice. The running mark comes a
// tick after the start, once the button's own count is set, and goes with the keys' return.
constexpr Script<16> machine_runs{
    Velocity(OBJ_GLASS_DOOR, 6, 0),                  // 0
    Velocity(OBJ_GLASS_DOOR, 0, 0, 9),               // 1
    Set_path(OBJ_HERO, PATH_SCRIPTED, 0, 0),         // 2
    Set_background(COLOUR_FLASH_YELLOW, 16),             // 3
    Set_background(COLOUR_FLASH_MAGENTA, 18),            // 4
    Set_background(COLOUR_FLASH_RED, 20),                // 5
    Set_background(COLOUR_BLACK, 22),                    // 6
    Set_background(COLOUR_FLASH_YELLOW, 24),             // 7
    Set_background(COLOUR_FLASH_MAGENTA, 26),            // 8
    Set_background(COLOUR_FLASH_RED, 28),                // 9
    Set_background(COLOUR_BLACK, 30),                    // 10
    Velocity(OBJ_GLASS_DOOR, -6, 0, 48),             // 11
    Velocity(OBJ_GLASS_DOOR, 0, 0, 57),              // 12
    Set_path(OBJ_HERO, PATH_KEYBOARD, 0, 0, 57),     // 13
    Set_bits(OBJ_GLASS_DOOR, machine_running, 1),    // 14
    Clear_bits(OBJ_GLASS_DOOR, machine_running, 57), // 15
};

// Hotspot 26: walking into the machine's box starts it the first time.
constexpr Script<11> machine_first_run{
    Set_state(OBJ_GLASS_DOOR, 1),                                              // 0
    Run(machine_runs.list),                                                    // 1
    Say("ZZZAP! CRACKLE! FIZZ!", 16),                                          // 2
    Say("Lights flash and your hair\nstands on end!", 16),                     // 3
    Swap_looks(OBJ_HERO, OBJ_CAVE_HERO, 20),                                   // 4
    Place(OBJ_HERO, 124, 122, 20),                                             // 5
    Velocity(OBJ_PROFESSOR, -5, 0, 38),                                        // 6
    Animate(OBJ_PROFESSOR, ENDLESS, ANIM_FORWARD, 38),                         // 7
    Say("\"It works! It WORKS!\" shrieks\nthe professor.", 38),                // 8
    Say("\"Igor! See to our guest. I must\nwrite this down at once!\"", 44),    // 9
    Hide(OBJ_PROFESSOR, 73),                                                   // 10
};
constexpr Script<1> machine_entered{
    If_state(OBJ_GLASS_DOOR, 0, machine_first_run.list, nullptr)};

// "push igor" with the hero in the box: Igor presses the next button, and the machine
// changes the hero's looks again until, after the blue one, he is himself once more.
constexpr Script<6> yellow_button{
    Run(machine_runs.list),                          // 0
    Say("Igor presses the yellow button."),          // 1
    Swap_looks(OBJ_HERO, OBJ_CAVE_HERO, 30),         // 2
    Swap_looks(OBJ_HERO, OBJ_SPACE_HERO, 30),        // 3
    Place(OBJ_HERO, 116, 112, 30),                   // 4
    Set_state(OBJ_GLASS_DOOR, 2),                    // 5
};
constexpr Script<5> green_button{
    Use(yellow_button.records[0]),                   // 0
    Say("Igor presses the green button."),           // 1
    Swap_looks(OBJ_HERO, OBJ_SPACE_HERO, 30),        // 2
    Swap_looks(OBJ_HERO, OBJ_FUZZY_HERO, 30),        // 3
    Set_state(OBJ_GLASS_DOOR, 3),                    // 4
};
constexpr Script<5> blue_button{
    Use(yellow_button.records[0]),                   // 0
    Say("Igor presses the blue button."),            // 1
    Swap_looks(OBJ_HERO, OBJ_FUZZY_HERO, 30),        // 2
    Swap_looks(OBJ_HERO, OBJ_HERO, 30),              // 3
    Set_state(OBJ_GLASS_DOOR, 4),                    // 4
};
constexpr Script<1> igor_waits_for_master{
    Say("\"The master has not started the\nmachine yet, master.\"")};
constexpr Script<1> igor_has_had_enough{
    Say("\"No more, master! The machine\nmust cool down.\"")};
constexpr Script<1> igor_not_blue{
    If_state(OBJ_GLASS_DOOR, 0, igor_waits_for_master.list, igor_has_had_enough.list)};
constexpr Script<1> igor_not_green{
    If_state(OBJ_GLASS_DOOR, 3, blue_button.list, igor_not_blue.list)};
constexpr Script<1> igor_not_yellow{
    If_state(OBJ_GLASS_DOOR, 2, green_button.list, igor_not_green.list)};
constexpr Script<1> igor_at_controls{
    If_state(OBJ_GLASS_DOOR, 1, yellow_button.list, igor_not_yellow.list)};
constexpr Script<1> hero_not_in_box{Say("But you're not in\nthe box, master!")};

// The machine's box, tested against the hero's foot point.
constexpr Rect machine_box{100, 153, 144, 163};

constexpr Script<1> igor_pushed{
    If_in_rect(OBJ_HERO, machine_box, igor_at_controls.list, hero_not_in_box.list)};

// Hotspot 25: the way back to the hall, barred while the hero wears one of the machine's
// looks.
constexpr Script<2> lab_left{
    Place(OBJ_HERO, 240, 55),  // 0
    Screen(SCR_HALL),          // 1
};
constexpr Script<1> lab_exit_barred{
    Say("Igor bars the way. \"Not till the\ntests are done, sir! Stand in the\nbox and I "
        "will push the buttons.\"")};
constexpr Script<1> lab_exit_not_green{
    If_state(OBJ_GLASS_DOOR, 3, lab_exit_barred.list, lab_left.list)};
constexpr Script<1> lab_exit_not_yellow{
    If_state(OBJ_GLASS_DOOR, 2, lab_exit_barred.list, lab_exit_not_green.list)};
constexpr Script<1> lab_exit_after_runs{
    If_state(OBJ_GLASS_DOOR, 1, lab_exit_barred.list, lab_exit_not_yellow.list)};
// Hardened: barred too while the machine runs (its running mark makes the state read 0x81 to
// 0x84, which the tests above take for no look of the machine's): leaving mid-run would
// discard the events that give the keys back and swap the looks.
constexpr Script<1> lab_exit{
    If_bits(OBJ_GLASS_DOOR, machine_running, lab_exit_barred.list, lab_exit_after_runs.list)};

// "plug bung": it goes into the hole of the boat.
constexpr Script<2> bung_plugged{
    Hide(OBJ_BUNG),      // 0
    Carry(OBJ_BUNG, 0),  // 1
};
