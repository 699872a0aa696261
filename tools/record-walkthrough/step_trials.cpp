// Playing each step from a copy of the game kept aside, and playing it again from that copy,
// after a wait, when it fails.
#include "step_trials.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "content/tables.h"
#include "core/game_state.h"
#include "game_run.h"
#include "input/recording.h"
#include "platform/headless/headless.h"
#include "platform/posix/c_stream.h"
#include "play_steps.h"
#include "world/world.h"

namespace {

// Ticks waited before each try of a step: the first try does not wait. A wait shifts the
// wanderers' chances and the chasers' approach, which is what spoils a try.
constexpr int waits_before_try[] = {0, 2, 5, 9, 14, 20};
constexpr int try_count = static_cast<int>(std::size(waits_before_try));

// The game as it stood before a step: its state, the machine, the run's notes and the length
// of the recording so far (a try's keys are written over by the next try's).
struct Kept_game {
    Game_state game;
    std::shared_ptr<const platform::headless::Machine_copy> machine;
    Run_state run;
    long recorded = 0;
};

std::unique_ptr<Kept_game> Keep_game() {
    auto kept = std::make_unique<Kept_game>();
    kept->game = game;
    kept->machine = platform::headless::Copy_machine();
    kept->run = run;
    if (recording.file) kept->recorded = std::ftell(platform::posix::C_stream(recording.file));
    return kept;
}

void Go_back_to(const Kept_game& kept) {
    game = kept.game;
    platform::headless::Restore_machine(*kept.machine);
    run = kept.run;
    if (recording.file)
        std::fseek(platform::posix::C_stream(recording.file), kept.recorded, SEEK_SET);
}

void Report(const Step_failure& f, bool again) {
    std::fprintf(stderr, "walkthrough line %d: %s (tick %u, hero at %d,%d on %s, score %d)%s\n",
                 f.line, f.what(), Ticks_now(), Foot_point(hero()).x, Foot_point(hero()).y,
                 screen_names[current_screen()], world.score,
                 again ? "; trying again after a wait" : "");
}

// One try: the wait, then the step; false when the step failed.
bool Play_try(const Step& step, int attempt, int tries) {
    try {
        Step wait{STEP_WAIT, step.line, ""};
        wait.a = waits_before_try[attempt];
        if (wait.a > 0) Play_step(wait);
        Play_step(step);
        return true;
    } catch (const Step_failure& f) {
        Report(f, attempt + 1 < tries);
        return false;
    }
}

// A check gives the same answer however long the game waits before it: one try.
bool Worth_trying_again(const Step& step) {
    return step.kind != STEP_EXPECT_SCORE && step.kind != STEP_EXPECT_SCREEN &&
           step.kind != STEP_EXPECT_CARRIED;
}

// The end step: the game plays on to its quit, which unwinds past here.
int Finish(const Step& step, void (*before_quit)()) {
    try {
        Play_ending(step, before_quit);
    } catch (const Step_failure& f) {
        std::fprintf(stderr, "walkthrough line %d: %s\n", f.line, f.what());
    } catch (const Ending_refused&) {
    }
    return trial_step_failed;
}

}  // namespace

int Play_on_from(const std::vector<Step>& steps, size_t index, void (*before_quit)()) {
    if (index == steps.size()) {
        std::fprintf(stderr, "walkthrough: the script does not end with 'end'\n");
        return trial_later_failed;
    }
    Give_answers_ahead(steps, index + 1);
    const Step& step = steps[index];
    if (step.kind == STEP_END) return Finish(step, before_quit);

    const std::unique_ptr<Kept_game> kept = Keep_game();
    const int tries = Worth_trying_again(step) ? try_count : 1;
    bool next_failed = false;
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0) Go_back_to(*kept);
        if (!Play_try(step, attempt, tries)) continue;
        const int outcome = Play_on_from(steps, index + 1, before_quit);
        if (outcome == trial_succeeded) return outcome;
        if (outcome == trial_next_failed) {
            next_failed = true;
            std::fprintf(stderr, "walkthrough line %d: played again, as what follows failed\n",
                         step.line);
        } else if (outcome != trial_step_failed) {
            return trial_later_failed;
        }
    }
    return next_failed ? trial_later_failed : trial_next_failed;
}
