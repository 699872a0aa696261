// Trying a step again when it fails: before each step the whole game is copied aside (the game's
// state, the machine, the run's own notes and where the recording stands), so that a step the
// game's chances spoil (a bat that flutters into the hero) can be played again from the same
// moment after a short wait, and the step before it too when the step after it fails in every
// try.
#pragma once

#include <cstddef>
#include <vector>

#include "walkthrough_script.h"

// How playing on from a step went.
constexpr int trial_succeeded = 0;     // the game was played to its end
constexpr int trial_step_failed = 3;   // this try of the step before failed (its end check)
constexpr int trial_next_failed = 4;   // the step failed in every try
constexpr int trial_later_failed = 5;  // a step further on failed in every try

// The end's last look at the finished game found it wanting; it has said why.
struct Ending_refused {};

// Plays steps[index] and everything after it, each step tried again after a longer wait when it
// or the step after it fails; the end step (or the script's end) finishes the game, whose quit
// unwinds through here to the caller's Run_to_exit. Returns only when the game was not won:
// trial_step_failed when the end's check failed, trial_next_failed when steps[index] failed in
// every try, trial_later_failed when a step further on did. `before_quit` is the end's last
// look (it throws Ending_refused to refuse).
int Play_on_from(const std::vector<Step>& steps, size_t index, void (*before_quit)());
