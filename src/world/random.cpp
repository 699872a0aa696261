// The random generator: state = state * 214013 + 2531011 (mod 2^32), value = bits 16..30.
#include "world/random.h"

namespace {
constexpr uint32_t random_multiplier = 214013;
constexpr uint32_t random_increment = 2531011;
constexpr int random_shift = 16;
}  // namespace

void Seed_random(uint16_t seed) { random_generator.state = seed; }

int Random() {
    random_generator.state = random_generator.state * random_multiplier + random_increment;
    // The mask drops the top bit of the shifted state, so the result is never negative: state 42
    // steps to 11519557, which gives 175.
    return static_cast<int>((random_generator.state >> random_shift) & random_max);
}
