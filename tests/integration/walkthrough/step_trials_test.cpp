// Trying a step again: each try starts from the game as it stood before the step, and a step
// is played again when the step after it fails in every try.
#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include "game_run.h"
#include "step_trials.h"
#include "world/world.h"

namespace {

Step Make_step(Step_kind kind, int line, int a) {
    Step step{kind, line, ""};
    step.a = a;
    return step;
}

// A wait, then a check that never holds: the check fails in its one try, so the wait is played
// again after each of the longer waits before it; the game then stands where the last try
// left it, not where all the tries together would have taken it.
TEST(Step_trials, EveryTryStartsFromTheGameAsItStoodBeforeTheStep) {
    ASSERT_EQ(chdir(GLOMWICK_DATA_DIR), 0);
    Start_game(RUN_TOOL);
    const uint32_t start = Ticks_now();
    const uint8_t score = world.score;
    const std::vector<Step> steps = {Make_step(STEP_WAIT, 1, 10),
                                     Make_step(STEP_EXPECT_SCORE, 2, 999)};
    EXPECT_EQ(Play_on_from(steps, 0, nullptr), trial_later_failed);
    // The last try waits 20 ticks, then the step's own 10.
    EXPECT_EQ(Ticks_now(), start + 20 + 10);
    EXPECT_EQ(world.score, score);
}

}  // namespace
