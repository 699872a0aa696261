// Scripts of the dining room: the butler who walks in and offers a chop, and the portrait
// whose eyes, lips and arm move.
#include "content/scripts.h"

using namespace script;

namespace {
constexpr const char chop_question[] = "Care for a chop, sir?";
constexpr const char chop_answer[] = "yes";
}  // namespace

// Found out without the mask: whatever the answer, the butler takes the hero's head.
constexpr Script<8> butler_sees_through{
    Say("The butler looks you up and down."),                               // 0
    Say("\"You're no guest of the Master's!\nYou're a HUMAN!\"", 3),         // 1
    Say("He reaches for the carving knife...", 6),                          // 2
    Hide(OBJ_HERO, 7),                                                      // 3
    At_hero(OBJ_HEADLESS_HERO, 7),                                          // 4
    Show(OBJ_HEADLESS_HERO, 7),                                             // 5
    Velocity(OBJ_HERO, 0, 0, 7),                                            // 6
    Game_over(7),                                                           // 7
};

// The butler's state: 0 ready to offer the chop, 1 offering or just refused, 2 chop served.
// His resets clear only the "offering" bit, so that a reset still pending when he serves
// cannot make him offer (and hand out the chop's points) again.
constexpr int16_t BUTLER_OFFERING = 1;
constexpr int16_t BUTLER_SERVED = 2;

// Masked, and yes to the chop: the hero carries it away; the butler goes about his business.
constexpr Script<7> butler_serves{
    Carry(OBJ_CHOP, 1),                                                     // 0
    Add_points(OBJ_CHOP),                                                   // 1
    Set_state(OBJ_BUTLER, BUTLER_SERVED),                                   // 2
    Set_path(OBJ_BUTLER, PATH_WANDER, 3, 2),                                // 3
    Set_path(OBJ_HERO, PATH_KEYBOARD, 0, 0),                                // 4
    Say("The butler hands you a juicy\nchop.", 2),                          // 5
    Say("\"Do take it with you, sir. There\nis always SOMEONE hungry in\nthis house!\"",
        3),                                                                 // 6
};

// Masked, and no to the chop: he asks again once he comes by after ten seconds.
constexpr Script<4> butler_refuses{
    Set_path(OBJ_BUTLER, PATH_WANDER, 3, 2),      // 0
    Use(butler_serves.records[4]),                // 1
    Clear_bits(OBJ_BUTLER, BUTLER_OFFERING, 80),  // 2
    Say("\"Very good, sir. Perhaps later.\"", 2),     // 3
};

constexpr Script<1> chop_offered_unmasked{
    Ask(PLAIN_ANSWER, chop_question, chop_answer, butler_sees_through.list,
        butler_sees_through.list)};
constexpr Script<1> chop_offered_masked{
    Ask(PLAIN_ANSWER, chop_question, chop_answer, butler_serves.list, butler_refuses.list)};

constexpr Script<2> butler_asks{
    If_state(OBJ_MASK, 0, chop_offered_unmasked.list, chop_offered_masked.list),  // 0
    Set_state(OBJ_BUTLER, BUTLER_OFFERING),                                        // 1
};

// The butler's near trigger: he speaks only while his state is 0.
constexpr Script<1> butler_near{If_state(OBJ_BUTLER, 0, butler_asks.list, nullptr)};

// Screen 3 entry. The butler walks in and makes for the hero, served or not; his near trigger
// says nothing once he has served the chop.
// Hardened: he is ready to offer the chop again ten seconds after walking in, as after a
// refusal, so that leaving the room before a refusal's reset does not leave him silent for
// good (the game could not be won without the chop).
constexpr Script<4> butler_enters{
    Animate(OBJ_BUTLER, ENDLESS, ANIM_FORWARD, 32),  // 0
    Velocity(OBJ_BUTLER, 3, 0, 32),                   // 1
    Set_path(OBJ_BUTLER, PATH_CHASE, 3, 2, 64),       // 2
    Use(butler_refuses.records[2]),                   // 3
};

constexpr Script<5> red_eyes_blink{
    Hide(OBJ_RED_EYES, 0),          // 0
    Show(OBJ_RED_EYES, 1),          // 1
    Hide(OBJ_RED_EYES, 2),          // 2
    Show(OBJ_RED_EYES, 3),          // 3
    Run(red_eyes_blink.list, 48),   // 4
};

constexpr Script<2> lips_move{
    Animate(OBJ_LIPS, 6, ANIM_FORWARD),  // 0
    Run(lips_move.list, 32),             // 1
};

constexpr Script<2> arm_moves{
    Animate(OBJ_ARM, 3, ANIM_BACKWARD),  // 0
    Run(arm_moves.list, 40),             // 1
};
