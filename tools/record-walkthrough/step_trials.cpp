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

void Report(const Step_failure& f, int attempt) {
    std::fprintf(stderr, "walkthrough line %d: %s (tick %u, hero at %d,%d on %s, score %d)%s\n", f.line,
                 f.what(), Ticks_now(), Foot_point(hero()).x, Foot_point(hero()).y,
                 screen_names[current_screen()], world.score,
                 attempt + 1 < try_count ? "; trying again after a wait" : "");
}

// The child's part: wait, then play the step; a failure ends the child.
void Play_try(const Step& step, int attempt) {
    try {
        Step wait{STEP_WAIT, step.line, ""};
        wait.a = waits_before_try[attempt];
        if (wait.a > 0) Play_step(wait);
        Play_step(step);
    } catch (const Step_failure& f) {
        Report(f, attempt);
        Leave(trial_step_failed);
    }
}

}  // namespace

void Try_step(const std::vector<Step>& steps, size_t index) {
    const Step& step = steps[index];
    bool next_failed = false;
    for (int attempt = 0; attempt < try_count; ++attempt) {
        std::fflush(stderr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("record-walkthrough: fork");
            Leave(trial_later_failed);
        }
        if (child == 0) {
            Play_try(step, attempt);
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : trial_later_failed;
        if (outcome == trial_succeeded) Leave(trial_succeeded);
        if (outcome == trial_next_failed) {
            next_failed = true;
            std::fprintf(stderr, "walkthrough line %d: played again, as what follows failed\n", step.line);
        } else if (outcome != trial_step_failed) {
            Leave(trial_later_failed);
        }
    }
    Leave(next_failed ? trial_later_failed : trial_next_failed);
}
