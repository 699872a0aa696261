// The main loop's passes, in their fixed order.
#include "core/main_loop.h"

#include "clock/clock.h"
#include "clock/game_over.h"
#include "display/compositor.h"
#include "interpreter/interpreter.h"
#include "parser/keyboard.h"
#include "parser/messages.h"
#include "platform/platform.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "text/box.h"
#include "text/quit_question.h"
#include "world/animation.h"
#include "world/motion.h"
#include "world/pointer_walk.h"

namespace {

// While the game is over each pass rests this long: one eighth of a second, the pace of play.
constexpr int16_t game_over_rest_ms = 125;

}  // namespace

void Main_pass() {
    if (platform::Break_requested()) Quit_dialogue();
    if (sound.sound_on) Play_tune();  // 1
    Pointer_pass();                   // the pointer's clicks, fed as keys of play
    Do_key();                         // 2
    if (core.game_over) {             // 3
        // Hardened: passes after the end of the game rest instead of following each other as
        // fast as the machine allows, which kept a core busy and raced the tune. The rest is
        // the machine's own time, also in a fast playback, whose clock would pass it at once.
        // The game clock is not touched, so nothing else changes.
        Rest_ms(game_over_rest_ms);
        return;
    }
    Move_objects();             // 4
    Run_due_events();           // 5
    Count_down_frame_delays();  // 6: the redraw, which waits for the next tick, with the
    Redraw();                   //    world's animation around it
    Step_animations();
    // Hardened: the pass in which the game has ended shows its last picture once (the dead
    // hero); a box then says that the game is over before any key typed meanwhile can reach
    // the game, so that an end without that picture, or whose last words went by unseen, does
    // not look like play going on. The passes after it end at step 3.
    if (core.game_over) Box(false, game_over_refusal);
}

void Main_loop() {
    for (;;) Main_pass();
}
