// The title and credits sequence shown while the sprites load: each call draws the next step.
#pragma once

#include <cstdint>

struct Title_state {
    int16_t step = 0;  // the step the next call performs; steps 0..10 exist
};

extern Title_state title;

// Back to step 0 (tests; a new run).
void Reset_title();

// Performs the next step of the sequence and counts on; calls after the last step do nothing.
// Called by Load_object_pictures between two sprite files.
void Title_step();
