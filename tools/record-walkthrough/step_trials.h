// Trying a step again when it fails: every step is played in a child process, a copy of the
// whole game as it stands, so that a step the game's chances spoil (a bat that flutters into
// the hero) can be played again from the same moment after a short wait, and the step before
// it too when the step after it fails in every try.
#pragma once

#include <cstddef>
#include <vector>

#include "walkthrough_script.h"

// Exit statuses of the processes of a trial.
constexpr int trial_succeeded = 0;     // the game was played to its end
constexpr int trial_step_failed = 3;   // the step the process was made for failed
constexpr int trial_next_failed = 4;   // the step after it failed in every try
constexpr int trial_later_failed = 5;  // a step further on failed in every try

// Plays steps[index] in a child process, after waiting 0 ticks the first time and longer
// each time it fails. Returns in the child that played it, which goes on with the next step;
// the waiting parent never returns: it leaves with the outcome of the game its children
// played, telling its own parent when this step failed in every try.
void Try_step(const std::vector<Step>& steps, size_t index);
