// The break request and the quit dialogue that answers it.
#include "core/break_handler.h"

#include "display/pictures.h"
#include "display/video_mode.h"
#include "input/input.h"
#include "platform/platform.h"
#include "process/exit.h"
#include "text/box.h"
#include "text/lines.h"
#include "world/world.h"

void Install_break_handler() { platform::Watch_break_signals(); }

void Quit_dialogue() {
    platform::Ignore_interrupt_signal(true);
    platform::Clear_break();
    // The answer comes from the keyboard itself, also during playback.
    Ask_quit(ANSWER_PLAYER_KEY);
    Freeze_display();
    Load_screen_pictures(current_screen());
    Show_prompt();
    Show_status();
    // A break raised in the window while the question was up has been answered by it.
    platform::Clear_break();
    platform::Ignore_interrupt_signal(false);
}
