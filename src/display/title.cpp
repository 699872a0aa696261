// The title and credits sequence (drawn in a later version: for now the steps only count).
#include "display/title.h"

Title_state title;

void Reset_title() { title = Title_state{}; }

void Title_step() { ++title.step; }
