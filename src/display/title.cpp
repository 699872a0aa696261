// The title and credits sequence (drawn in a later version: for now the steps only count).
#include "display/title.h"

Title_state title;

namespace {
constexpr int16_t title_steps = 11;  // steps 0..10
}

void Reset_title() { title = Title_state{}; }

void Title_step() {
    if (title.step < title_steps) ++title.step;
}
