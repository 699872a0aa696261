// The random generator: the same sequence from seed 42 in every game, values 0..32767.
#include <gtest/gtest.h>

#include "world/random.h"

// Pins the generator's exact output after Seed_random(random_seed), then its bounds over 1000
// draws and the return to 175 on reseeding.
TEST(Random, SequenceFromSeed42) {
    Seed_random(random_seed);
    const int expected[] = {175, 400, 17869, 30056, 16083, 12879, 8016, 7644, 15809, 1769};
    for (int value : expected) EXPECT_EQ(Random(), value);
}

TEST(Random, ReseedingRestartsTheSequenceAndValuesStayInRange) {
    Seed_random(random_seed);
    int last = 0;
    for (int i = 0; i < 1000; ++i) {
        last = Random();
        ASSERT_GE(last, 0);
        ASSERT_LE(last, random_max);
    }
    // The 1000th value, far beyond the ten listed above.
    EXPECT_EQ(last, 10850);
    Seed_random(random_seed);
    EXPECT_EQ(Random(), 175);
}
