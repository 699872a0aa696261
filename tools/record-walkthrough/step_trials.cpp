// Playing each step in a child process and trying it again, after a wait, when it fails.
#include "step_trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>

#include "game_run.h"
#include "play_steps.h"
#include "world/world.h"

namespace {

// Ticks waited before each try of a step: the first try does not wait. A wait shifts the
// wanderers' chances and the chasers' approach, which is what spoils a try.
constexpr int waits_before_try[] = {0, 2, 5, 9, 14, 20};
constexpr int try_count = static_cast<int>(std::size(waits_before_try));

[[noreturn]] void Leave(int status) {
    std::fflush(stderr);
    std::_Exit(status);
}

void Report(const Step_failure& f, bool again) {
    std::fprintf(stderr, "walkthrough line %d: %s (tick %u, hero at %d,%d on %s, score %d)%s\n",
                 f.line, f.what(), Ticks_now(), Foot_point(hero()).x, Foot_point(hero()).y,
                 screen_names[current_screen()], world.score,
                 again ? "; trying again after a wait" : "");
}

// The child's part: wait, then play the step; a failure ends the child.
void Play_try(const Step& step, int attempt, int tries) {
    try {
        Step wait{STEP_WAIT, step.line, ""};
        wait.a = waits_before_try[attempt];
        if (wait.a > 0) Play_step(wait);
        Play_step(step);
    } catch (const Step_failure& f) {
        Report(f, attempt + 1 < tries);
        Leave(trial_step_failed);
    }
}

// A check gives the same answer however long the game waits before it: one try.
bool Worth_trying_again(const Step& step) {
    return step.kind != STEP_EXPECT_SCORE && step.kind != STEP_EXPECT_SCREEN &&
           step.kind != STEP_EXPECT_CARRIED;
}

}  // namespace

void Try_step(const std::vector<Step>& steps, size_t index) {
    const Step& step = steps[index];
    const int tries = Worth_trying_again(step) ? try_count : 1;
    bool next_failed = false;
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::fflush(stderr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("record-walkthrough: fork");
            Leave(trial_later_failed);
        }
        if (child == 0) {
            Play_try(step, attempt, tries);
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : trial_later_failed;
        if (outcome == trial_succeeded) Leave(trial_succeeded);
        if (outcome == trial_next_failed) {
            next_failed = true;
            std::fprintf(stderr, "walkthrough line %d: played again, as what follows failed\n",
                         step.line);
        } else if (outcome != trial_step_failed) {
            Leave(trial_later_failed);
        }
    }
    Leave(next_failed ? trial_later_failed : trial_next_failed);
}
