// Object motion against the wall map and the baselines of solid objects (first version: the
// routines exist and link; motion itself follows once the screen maps are available).
#include "world/motion.h"

Motion_state motion;

void Reset_motion() { motion = Motion_state{}; }

void Move_objects() {}

void Mark_baseline(int16_t, int16_t, int16_t) {}

void Clear_baseline(int16_t, int16_t, int16_t) {}

int16_t Clip_x(int16_t, int16_t, int16_t d, int16_t) { return d; }

int16_t Clip_y(int16_t, int16_t, int16_t d, int16_t) { return d; }

void Touch(Object&) {}
