// The quit question and the break dialogue that asks it.
#include "text/quit_question.h"

#include "base/game_exit.h"
#include "display/pictures.h"
#include "display/video_mode.h"
#include "input/input.h"
#include "input/recording.h"
#include "platform/platform.h"
#include "text/box.h"
#include "text/lines.h"
#include "world/world.h"

namespace {

constexpr const char* quit_question = "Are you sure you want to QUIT?";

}  // namespace

void Ask_quit(Quit_answer answer) {
    Box(false, quit_question);
    const auto read = answer == ANSWER_PLAY_KEY ? Read_game_key : Read_player_key;
    const int key = read();
    // Hardened: a cursor or function key answers no and is dropped whole, as line input drops
    // it; its scan code left queued would reach the prompt as a character.
    if (key == platform::KEY_EXTENDED || key == platform::KEY_EXTENDED_ALT) {
        read();
        return;
    }
    if (key == 'y' || key == 'Y') Quit_game();
}

void Ask_player_to_quit() {
    // With playback off for the moment, the box waits for a real key, which is the answer, at
    // the player's pace.
    const bool paused = Pause_playback();
    Ask_quit(ANSWER_PLAYER_KEY);
    if (paused) Resume_playback();
}

void Install_break_handler() { platform::Watch_break_signals(); }

void Quit_dialogue() {
    platform::Ignore_interrupt_signal(true);
    platform::Clear_break();
    // Hardened: the answer comes from the keyboard itself, also during playback, which pauses
    // meanwhile: the question waits for it as after Esc (it closed by itself as a played-back
    // box does, and the game went on waiting for the answer out of sight).
    Ask_player_to_quit();
    Freeze_display();
    Load_screen_pictures(current_screen());
    Show_status();
    // Hardened: the line half typed before the break is written again, so that what the prompt
    // shows is what Enter will run.
    Redraw_line();
    // A break raised in the window while the question was up has been answered by it.
    platform::Clear_break();
    platform::Ignore_interrupt_signal(false);
}
