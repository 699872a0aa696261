// The break request and the quit dialogue that answers it.
#include "core/break_handler.h"

#include <csignal>

#include "display/pictures.h"
#include "display/video_mode.h"
#include "process/exit.h"
#include "input/input.h"
#include "platform/platform.h"
#include "text/box.h"
#include "text/lines.h"
#include "world/world.h"

namespace {

void Set_handler(int signal_number, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

void Break_handler(int) { platform::Raise_break(); }

void Install_break_handler() {
    Set_handler(SIGABRT, Break_handler);
    Set_handler(SIGINT, Break_handler);
}

void Quit_dialogue() {
    Set_handler(SIGINT, SIG_IGN);
    platform::Clear_break();
    // The answer comes from the keyboard itself, also during playback.
    Ask_quit(ANSWER_PLAYER_KEY);
    Freeze_display();
    Load_screen_pictures(current_screen());
    Show_prompt();
    Show_status();
    // A break raised in the window while the question was up has been answered by it.
    platform::Clear_break();
    Set_handler(SIGINT, Break_handler);
}
