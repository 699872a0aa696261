// A game run headless on the real engine with a stand-in player at the keyboard.
#include "game_run.h"

#include <algorithm>
#include <cstdio>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "core/game_state.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "input/input.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sound/speaker.h"
#include "text/box.h"
#include "text/lines.h"
#include "world/random.h"
#include "world/screens.h"
#include "world/world.h"

Run_state run;

namespace {

// The first question due now that has not been answered yet, if any.
const Event* Due_question() {
    const uint32_t now = Get_ticks(false);
    for (const Event* e = First_event(); e != nullptr && e->due <= now; e = Next_event(e)) {
        if (e->action->kind != ACT_ASK) continue;
        if (e->action == run.answered_action && e->due == run.answered_due) continue;
        return e;
    }
    return nullptr;
}

// The message of the script running now, once.
void Log_message() {
    const Event* e = First_event();
    if (e == nullptr || e->due > Get_ticks(false)) return;
    if (e->action->kind != ACT_SAY && e->action->kind != ACT_ASK) return;
    if (e == run.logged_event && e->due == run.logged_due) return;
    run.logged_event = e;
    run.logged_due = e->due;
    std::string text = e->action->text[0];
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::fprintf(stderr, "  tick %u: \"%s\"\n", e->due, text.c_str());
}

}  // namespace

// Called whenever the game waits. Until the redraw shows the new picture (which changes the
// page on view) every wait of a pass is a message box or a dialog holding the game: a question
// due now gets its answer typed (its first key closes whatever box is up, and the question's
// line input reads the rest), any other box the ignored key when no key is waiting. While the
// game is over a pass rests instead of redrawing; the script's own keys close what it opens,
// except the box that says so at the end of the pass that ended the game.
void Stand_in_player() {
    if (run.log) Log_message();
    const bool box = Box_held();
    if (!box && platform::video.visual_page != run.page_at_pass_start) return;  // the redraw's
    if (core.game_over && !box) return;
    if (const Event* question = Due_question()) {
        run.answered_action = question->action;
        run.answered_due = question->due;
        if (run.answers.empty()) {
            if (run.unexpected_question.empty())
                run.unexpected_question = question->action->text[0];
            platform::headless::Feed_text("\n");
            return;
        }
        platform::headless::Feed_text(run.answers.front() + "\n");
        run.answers.pop_front();
        ++run.answers_typed;
        return;
    }
    if (platform::headless::Keys_waiting() == 0)
        platform::headless::Feed_extended(scan_ignored_key);
}

void Start_game(Run_mode mode, bool log) {
    run = Run_state{};
    run.mode = mode;
    run.log = log;
    platform::headless::Reset();
    New_game();
    platform::Init(platform::Options{});
    Start_up(mode);
    if (mode == RUN_RECORD) platform::headless::Set_idle_hook(Stand_in_player);
}

void Pass() {
    run.page_at_pass_start = platform::video.visual_page;
    Main_pass();
    ++run.passes;
    if (Valid_screen(current_screen())) run.visited[current_screen()] = true;
}

bool All_screens_visited() {
    return std::all_of(std::begin(run.visited), std::end(run.visited), [](bool v) { return v; });
}

uint32_t Ticks_now() { return Get_ticks(false); }

bool Quit_due() {
    for (const Event* e = First_event(); e != nullptr && e->due <= Ticks_now(); e = Next_event(e)) {
        if (e->action->kind == ACT_QUIT) return true;
    }
    return false;
}
