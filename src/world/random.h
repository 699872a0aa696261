// The game's only source of chance: a linear congruential generator, seeded at start-up.
#pragma once

#include <cstdint>

constexpr uint16_t random_seed = 42;
constexpr int random_max = 32767;

struct Random_state {
    uint32_t state = random_seed;

    bool operator==(const Random_state&) const = default;
};

// The generator of the game in play (a part of `game`, core/game_state.h).
extern Random_state& random_generator;

// Sets the state to `seed`. Start-up seeds with 42.
void Seed_random(uint16_t seed);

// The next value, 0..32767.
int Random();
