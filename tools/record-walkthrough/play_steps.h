// Playing the walkthrough's steps on a running game: walking the hero with the cursor keys
// along the path finder's way, typing, answering, waiting and checking.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "walkthrough_script.h"

// A step that could not be played: the line of the script and what went wrong.
struct Step_failure : std::runtime_error {
    int line;
    Step_failure(int at, const std::string& what) : std::runtime_error(what), line(at) {}
};

// Hands the stand-in player the answers of the answer steps that follow step `next` - 1, so
// that a question asked while that step plays (a lock asking for its number as the door is
// opened) finds its answer.
void Give_answers_ahead(const std::vector<Step>& steps, size_t next);

// Plays one step other than the end; throws Step_failure when the game does not go as the step
// needs (the hero dies, no way is found, a check fails, a question comes that has no answer).
void Play_step(const Step& step);

// Plays the steps in order, each once (no end step): for tests that play a short script.
void Play_steps(const std::vector<Step>& steps);

// The end: lets the game play on without keys until it quits by itself. Just before the pass
// that quits, `before_quit` runs (the last look at the finished game). Returns only if the game
// does not quit, by throwing Step_failure.
[[noreturn]] void Play_ending(const Step& step, void (*before_quit)());
