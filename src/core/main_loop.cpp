// The main loop's passes, in their fixed order.
#include "core/main_loop.h"

#include "core/break_handler.h"
#include "core/game.h"
#include "display/compositor.h"
#include "parser/keyboard.h"
#include "platform/platform.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "world/motion.h"

void Main_pass() {
    if (platform::Break_requested()) Quit_dialogue();
    if (sound.sound_on) Play_tune();  // 1
    Do_key();                         // 2
    if (core.game_over) return;       // 3
    Move_objects();                   // 4
    Run_due_events();                 // 5
    Redraw();                         // 6: waits for the next tick
}

void Main_loop() {
    for (;;) Main_pass();
}
