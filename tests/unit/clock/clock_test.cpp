// The game clock and the real-time waits, on the headless virtual clock (1 ms per reading).
#include <gtest/gtest.h>

#include "clock/clock.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

class Clock : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::Reset();
        Reset_clock();
        // Start well into the count; one test starts at second 0, where a fresh machine's clock
        // (the headless one, the browser's) reads.
        Jump_to(5000);
    }
    static void Jump_to(uint64_t ms) {
        platform::Idle_until({static_cast<uint32_t>(ms / 1000), static_cast<uint32_t>(ms % 1000)});
    }
    static uint64_t Now() { return platform::headless::Now_ms(); }
};

TEST_F(Clock, SampleWithoutUpdateNeverAdvances) {
    Get_ticks(true);
    uint32_t before = Get_ticks(false);
    Jump_to(Now() + 10000);
    EXPECT_EQ(Get_ticks(false), before);
    EXPECT_EQ(Get_ticks(false), before);
}

TEST_F(Clock, OneSampleAddsAtMostOneTick) {
    Jump_to(5010);
    uint32_t t0 = Get_ticks(true);
    EXPECT_EQ(Get_ticks(true), t0) << "a second sample in the same eighth adds nothing";
    Jump_to(Now() + 7000);
    EXPECT_EQ(Get_ticks(true), t0 + 1) << "a pause of seconds adds one tick";
    EXPECT_EQ(Get_ticks(true), t0 + 1);
}

TEST_F(Clock, FirstSampleCountsFromTheStartOfItsSecond) {
    Jump_to(5400);  // the fourth eighth of second 5
    EXPECT_EQ(Get_ticks(true), 1u);
    Reset_clock();
    Jump_to(7010);  // the first eighth: no change from second * 8
    EXPECT_EQ(Get_ticks(true), 0u);
}

TEST_F(Clock, WaitTickPacesPassesToEighths) {
    uint32_t first = Wait_tick();
    uint64_t after_first = Now();
    uint32_t second = Wait_tick();
    EXPECT_EQ(second, first + 1);
    EXPECT_GT(Now() - after_first, 0u);
    EXPECT_LE(Now() - after_first, 126u);
    uint64_t before_third = Now();
    uint32_t third = Wait_tick();
    EXPECT_EQ(third, second + 1);
    EXPECT_GE(Now() - before_third, 120u) << "a call early in a tick waits for the next boundary";
    EXPECT_LE(Now() - before_third, 126u);
}

// Where in its eighth of a second the wall clock stands, and how long ago the last sample was
// taken, must not decide the tick of the first pass: a recording made in one run is played
// back in another, started at any moment.
TEST_F(Clock, FirstWaitTickAddsNoTickAtAnyPhaseOfTheClock) {
    for (uint64_t phase : {0, 60, 124, 125, 400, 999}) {
        for (bool sampled_before : {false, true}) {
            SCOPED_TRACE("phase " + std::to_string(phase) + (sampled_before ? ", sampled" : ""));
            Reset_clock();
            Jump_to(Now() / 1000 * 1000 + 2000);
            if (sampled_before) {
                Get_ticks(true);  // the title's pacing, and then a slow load of the sprites
                Jump_to(Now() + 3000);
            }
            Jump_to(Now() / 1000 * 1000 + phase);
            const uint32_t ticks = Get_ticks(false);
            const uint64_t before = Now();
            EXPECT_EQ(Wait_tick(), ticks + 1);
            EXPECT_EQ(Get_ticks(false), ticks);
            EXPECT_LT(Now() - before, 5u) << "the first call returns at once";
            EXPECT_EQ(Wait_tick(), ticks + 2);
            EXPECT_EQ(Get_ticks(false), ticks + 1) << "every later call adds one";
        }
    }
}

TEST_F(Clock, WaitTickAfterSlowPassReturnsAtOnceWithOneTick) {
    Wait_tick();
    uint32_t deadline = Wait_tick();
    uint32_t ticks = Get_ticks(false);
    Jump_to(Now() + 3000);
    uint64_t before = Now();
    EXPECT_EQ(Wait_tick(), deadline + 1);
    EXPECT_EQ(Get_ticks(false), ticks + 1);
    EXPECT_LT(Now() - before, 5u);
}

TEST_F(Clock, LongPauseBetweenPassesAddsOneTickOnly) {
    // A message box held open for ten seconds, then closed with a Wait_tick.
    Wait_tick();
    uint32_t opened = Get_ticks(false);
    Jump_to(Now() + 10000);
    Wait_tick();
    EXPECT_EQ(Get_ticks(false), opened + 1);
}

TEST_F(Clock, DelayEndsAtTheFirstReadingPastItsDeadline) {
    struct Case {
        uint64_t start_ms;
        int16_t ms;
    };
    const Case cases[] = {
        {5100, 108},      // within a second
        {5950, 108},      // across a change of second
        {86399950, 100},  // across midnight of the count
        {6000, 0},
    };
    for (const Case& c : cases) {
        Reset_clock();
        Jump_to(c.start_ms);
        uint64_t start = Now() + 1;  // the reading Delay_ms takes first
        Delay_ms(c.ms);
        EXPECT_GE(Now() - start, static_cast<uint64_t>(c.ms)) << c.start_ms;
        EXPECT_LE(Now() - start, static_cast<uint64_t>(c.ms) + 1) << c.start_ms;
    }
}

TEST_F(Clock, DelayReturnsItsDeadlineCountedFromTheFirstSecond) {
    Jump_to(5250);
    EXPECT_EQ(Delay_ms(100), 251u + 100u);  // base second 5; the first reading is 5.251
    Jump_to(8000);
    EXPECT_EQ(Delay_ms(100), 3001u + 100u);
}

// A wall clock that reads second 0 at first is as good as any other: the clock's start is a
// state of its own, not a reading of 0.
TEST_F(Clock, AClockThatStartsAtSecondZeroKeepsItsStart) {
    platform::headless::Reset();
    Reset_clock();
    EXPECT_EQ(Delay_ms(100), 1u + 100u);  // base second 0; the first reading is 0.001
    Jump_to(3000);
    EXPECT_EQ(Delay_ms(100), 3001u + 100u) << "still counted from second 0";
    Reset_clock();
    platform::headless::Reset();
    EXPECT_EQ(Wait_tick(), 1u);
    EXPECT_EQ(Wait_tick(), 2u);
    EXPECT_LE(Now(), 126u) << "the second pass waits for the next eighth only";
}

TEST_F(Clock, NegativeDelayReturnsAtOnce) {
    uint64_t before = Now();
    Delay_ms(-5);
    EXPECT_LE(Now() - before, 1u);
}

TEST_F(Clock, WaitClockChangeReturnsAfterTheReadingChanges) {
    uint64_t before = Now();
    Wait_clock_change();
    EXPECT_GE(Now() - before, 2u);
    EXPECT_LE(Now() - before, 3u);
}

}  // namespace
