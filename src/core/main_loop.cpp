// The main loop's passes, in their fixed order.
#include "core/main_loop.h"

#include "core/break_handler.h"
#include "core/clock.h"
#include "core/game.h"
#include "files/recording.h"
#include "platform/platform.h"

void Main_pass() {
    if (platform::Break_requested()) Quit_dialogue();
    // Until the keyboard dispatch exists, keys are read and dropped.
    while (recording.playback_on ? Recorded_key_ready() : platform::Key_ready()) Next_key();
    if (core.game_over) return;
    Wait_tick();
}

void Main_loop() {
    for (;;) Main_pass();
}
