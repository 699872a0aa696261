// Scripts of the underground lake and beyond: the boat and its crossing, the old man's quiz,
// the guard of the dead end, the jail where the rescue ends and the closing screen.
#include "content/scripts.h"

using namespace script;

// Getting into the boat: not while it has a hole in it.
constexpr Script<1> boat_has_hole{
    Say("You'd sink like a stone! There's\na hole in the bottom of the boat.")};
constexpr Script<6> hero_boards{
    Say("Ok"),                                    // 0
    Set_state(OBJ_HERO, 1),                       // 1
    Use(stop_hero),                               // 2
    Use(hide_hero),                               // 3
    Set_sequence(OBJ_BOAT, 1),                        // 4
    Set_path(OBJ_HERO, PATH_SCRIPTED, 0, 0),      // 5
};
constexpr Script<1> boat_boarded{If_state(OBJ_BUNG, 0, boat_has_hole.list, hero_boards.list)};

// Getting out: at the near shore at any time, at the far shore once the old man lets him.
constexpr Script<5> hero_steps_out{
    Set_state(OBJ_HERO, 0),                      // 0
    Say("You climb out of the boat."),           // 1
    Set_sequence(OBJ_BOAT, 0),                       // 2
    Show(OBJ_HERO),                              // 3
    Set_path(OBJ_HERO, PATH_KEYBOARD, 0, 0),     // 4
};
constexpr Script<1> old_man_blocks{Say("The old man is blocking\nyour path!")};
constexpr Script<1> boat_at_far_shore{
    If_state(OBJ_OLD_MAN, 1, hero_steps_out.list, old_man_blocks.list)};
constexpr Script<1> boat_left{If_state(OBJ_BOAT, 0, hero_steps_out.list, boat_at_far_shore.list)};

// The crossing: a path of velocities through the lake's walls, ending at the far shore.
constexpr Action boat_stops = Velocity(OBJ_BOAT, 0, 0, 107);
constexpr Script<1> hero_across{Place(OBJ_HERO, 142, 25)};
constexpr Script<12> lake_crossing{
    Set_state(OBJ_BOAT, 2),                                    // 0
    Velocity(OBJ_BOAT, 0, -2, 0),                              // 1
    Velocity(OBJ_BOAT, -5, 0, 10),                             // 2
    Velocity(OBJ_BOAT, 2, 0, 20),                              // 3
    Velocity(OBJ_BOAT, 1, -1, 50),                             // 4
    Velocity(OBJ_BOAT, -2, -3, 60),                            // 5
    Velocity(OBJ_BOAT, -3, 0, 70),                             // 6
    Velocity(OBJ_BOAT, 0, -3, 100),                            // 7
    Velocity(OBJ_BOAT, -1, -1, 104),                           // 8
    Use(boat_stops),                                           // 9
    If_state(OBJ_HERO, 1, hero_across.list, nullptr, 107),     // 10
    Set_state(OBJ_BOAT, 1, 107),                               // 11
};

// Pushed from the far shore, the boat drifts back; the hero goes with it only if aboard.
// Hardened: the drift ends with the boat stopped at its mooring and the hero beside it, within
// the boat's reach, so that he can get out (or cross again). Left to the walls, the old man's
// feet cut the drift and it stopped in open water, the hero hidden aboard with the keys taken
// and every command "not close enough"; and at 230,132 his feet stood 42 rows below the boat's.
constexpr Script<1> hero_back{Place(OBJ_HERO, 230, 118)};
constexpr Script<6> boat_drifts_back{
    Velocity(OBJ_BOAT, 9, 7),                                  // 0
    Velocity(OBJ_BOAT, 1, 1, 10),                              // 1
    Velocity(OBJ_BOAT, 0, 0, 13),                              // 2
    Place(OBJ_BOAT, 230, 118, 13),                             // 3
    If_state(OBJ_HERO, 1, hero_back.list, nullptr, 13),        // 4
    Set_state(OBJ_BOAT, 0, 13),                                // 5
};

constexpr Script<1> boat_under_way{Say("You're on your way already!")};
constexpr Script<1> boat_still_tied{
    Say("The boat is tied to a post. It\nwon't go anywhere.")};
constexpr Script<1> boat_not_under_way{
    If_state(OBJ_BOAT, 0, lake_crossing.list, boat_drifts_back.list)};
constexpr Script<1> boat_floating{
    If_state(OBJ_BOAT, 2, boat_under_way.list, boat_not_under_way.list)};
constexpr Script<1> boat_pushed{If_state(OBJ_ROPE, 1, boat_floating.list, boat_still_tied.list)};

constexpr Script<1> rope_cut{Set_sequence(OBJ_ROPE, 1)};

// The old man's quiz: five questions whose answers are stored scrambled with answer_key (so
// they cannot be read in the program), then one stored plain.
namespace {
constexpr const char scrambled_key[] = "\115\077\167";
constexpr const char scrambled_chop[] = "\105\102\155\150";
constexpr const char scrambled_red[] = "\124\077\142";
constexpr const char scrambled_whistle[] = "\131\102\147\153\146\126\116";
constexpr const char scrambled_trap[] = "\126\114\137\150";
}  // namespace

constexpr Script<3> quiz_failed{
    Say("\"Wrong!\" cackles the old man."),                        // 0
    Say("\"Come back when you have kept\nyour eyes open!\""),       // 1
    Use(boat_stops),                                               // 2
};
constexpr Script<3> quiz_passed{
    Give_bonus(7),                                                                       // 0
    Say("\"Then go, and good luck to you!\"\nThe old man shuffles aside."),          // 1
    Set_state(OBJ_OLD_MAN, 1),                                                      // 2
};
constexpr Script<2> quiz_not_sure{
    Say("\"Then sit in your boat and think\nabout it!\""),  // 0
    Use(boat_stops),                                       // 1
};
constexpr Script<2> quiz_right_5{
    Say("\"Right again! And now my last\nquestion.\""),                          // 0
    Ask(PLAIN_ANSWER, "\"Are you sure you want to go on?\"", "yes", quiz_passed.list,
        quiz_not_sure.list),                                                   // 1
};
constexpr Script<2> quiz_right_4{
    Say("\"Right! The fifth question.\""),                                      // 0
    Ask(SCRAMBLED_ANSWER, "\"What did the carpet hide?\"", scrambled_trap,
        quiz_right_5.list, quiz_failed.list),                                   // 1
};
constexpr Script<2> quiz_right_3{
    Say("\"Right! The fourth question.\""),                                     // 0
    Ask(SCRAMBLED_ANSWER, "\"What drove the bats away?\"", scrambled_whistle,
        quiz_right_4.list, quiz_failed.list),                                   // 1
};
constexpr Script<2> quiz_right_2{
    Say("\"Right! The third question.\""),                                      // 0
    Ask(SCRAMBLED_ANSWER, "\"What colour were the eyes in\nthe dining room?\"", scrambled_red,
        quiz_right_3.list, quiz_failed.list),                                   // 1
};
constexpr Script<2> quiz_right_1{
    Say("\"Right! The second question.\""),                                     // 0
    Ask(SCRAMBLED_ANSWER, "\"What did the butler offer you?\"", scrambled_chop,
        quiz_right_2.list, quiz_failed.list),                                   // 1
};
constexpr Script<5> old_man_quiz{
    Say("The old man looks up at you with\nwatery eyes."),                          // 0
    Say("\"Nobody passes me who has not\nkept his eyes open on the way!\""),        // 1
    Say("\"Answer my questions, one word\neach, and you may go on.\""),             // 2
    Say("\"Get one wrong and you can sit in\nthat boat till doomsday!\""),          // 3
    Ask(SCRAMBLED_ANSWER, "\"What was hidden in the pumpkin?\"", scrambled_key,
        quiz_right_1.list, quiz_failed.list),                                      // 4
};
constexpr Script<1> old_man_done{Say("\"Go on your way, young man.\"")};
constexpr Script<1> old_man_talked_to{
    If_state(OBJ_OLD_MAN, 1, old_man_done.list, old_man_quiz.list)};

// The dead end: gold for the guard, who steps aside from the way into the jail.
constexpr Script<7> guard_bribed{
    Give_bonus(8),                                                                  // 0
    Say("The guard bites a coin, grins\nand pockets it."),                     // 1
    Say("\"I never saw you,\" he mutters,\nand strolls away."),                // 2
    Set_sequence(OBJ_GUARD, 1),                                                    // 3
    Animate(OBJ_GUARD, ENDLESS, ANIM_FORWARD),                                 // 4
    Velocity(OBJ_GUARD, -5, 0),                                                // 5
    Set_sequence(OBJ_GUARD, 0, 16),                                                // 6
};
constexpr Script<1> gift_refused{Say("Your generous gift is refused!")};
constexpr Script<1> gold_given{If_screen(SCR_DEAD_END, guard_bribed.list, gift_refused.list)};

// Screen 13 entry: the rescue. The hero dances for joy while the story closes.
constexpr Script<3> hero_dances{
    Set_sequence(OBJ_HERO, 0),         // 0
    Set_sequence(OBJ_HERO, 1, 2),      // 1
    Run(hero_dances.list, 4),      // 2
};
constexpr Script<9> jail_entered{
    Set_path(OBJ_HERO, PATH_SCRIPTED, 0, 0),                                      // 0
    Animate(OBJ_HERO, ENDLESS, ANIM_FORWARD),                                     // 1
    Use(hero_dances.records[2]),                                                  // 2
    Say("Behind the bars of the cell sits\nPenelope!", 32),                       // 3
    Say("You wrench the rusty door open\nand she flings her arms around\nyou.", 32),  // 4
    Say("Hand in hand you slip back over\nthe lake, past the mummy and the\nbats, and up "
        "into the moonlight.", 32),                                               // 5
    Say("Glomwick keeps its secrets, but\nPenelope is safe. Well done!", 32),      // 6
    Hide(OBJ_HERO, 40),                                                           // 7
    Screen(SCR_THE_END, 40),                                                      // 8
};

// Screen 14 entry.
constexpr Script<2> the_end{
    Say("Goodbye!", 16),  // 0
    Quit(16),             // 1
};
