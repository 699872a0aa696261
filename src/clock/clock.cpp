// The game clock and real-time waits, over the platform's wall clock. Waits block in the
// platform until their own deadline instead of spinning.
#include "clock/clock.h"

#include "platform/platform.h"

void Reset_clock() { game_clock = Clock_state{}; }

namespace {

uint32_t Eighth_of(platform::Wall_time t) {
    return t.seconds * eighths_per_second + (t.ms * eighths_per_second) / ms_per_second;
}

// The wall-clock moment at which eighth `e` begins.
platform::Wall_time Start_of_eighth(uint32_t e) {
    return {e / eighths_per_second, (e % eighths_per_second) * ms_per_second / eighths_per_second};
}

// The wall clock the game's time runs on: the real one, or the virtual one of a fast run (the
// real one is still read, which keeps the window alive).
platform::Wall_time Read_wall() {
    const platform::Wall_time real = platform::Read_clock();
    if (!game_clock.virtual_time) return real;
    ++game_clock.virtual_ms;
    return {static_cast<uint32_t>(game_clock.virtual_ms / ms_per_second),
            static_cast<uint32_t>(game_clock.virtual_ms % ms_per_second)};
}

void Idle(platform::Wall_time deadline) {
    if (!game_clock.virtual_time) {
        platform::Idle_until(deadline);
        return;
    }
    const uint64_t target = uint64_t{deadline.seconds} * ms_per_second + deadline.ms;
    if (target > game_clock.virtual_ms) game_clock.virtual_ms = target;
}

uint32_t Ms_since_base(platform::Wall_time t) {
    return (t.seconds - game_clock.delay_base) * ms_per_second + t.ms;
}

}  // namespace

void Set_virtual_clock(bool on) {
    if (on == game_clock.virtual_time) return;
    if (on) {
        const platform::Wall_time real = platform::Read_clock();
        game_clock.virtual_ms = uint64_t{real.seconds} * ms_per_second + real.ms;
    }
    game_clock.virtual_time = on;
    platform::Running_flat_out(on);
    // The two clocks disagree: Delay_ms takes a new base from its next reading.
    game_clock.delay_based = false;
}

uint32_t Get_ticks(bool update) {
    if (!update) return game_clock.ticks;
    platform::Wall_time t = Read_wall();
    if (!game_clock.counting) {
        game_clock.last_eighth = t.seconds * eighths_per_second;
        game_clock.counting = true;
    }
    uint32_t now = Eighth_of(t);
    if (now != game_clock.last_eighth) {
        game_clock.last_eighth = now;
        ++game_clock.ticks;
    }
    return game_clock.ticks;
}

uint32_t Wait_tick() {
    // Hardened: the first call only starts the count. It takes the eighth now as the last one
    // seen and returns at once without adding a tick, whatever the phase of the wall clock and
    // however long start-up took, so that every run reaches its first pass at the same tick and
    // a recording made in one run (headless, real time, --fast) plays back in any other.
    if (!game_clock.pacing) {
        game_clock.last_eighth = Eighth_of(Read_wall());
        game_clock.counting = true;
        game_clock.frame_deadline = game_clock.ticks + 1;
        game_clock.pacing = true;
        return game_clock.frame_deadline;
    }
    uint32_t t = Get_ticks(true);
    while (t < game_clock.frame_deadline) {
        // Nothing can change the tick before the next eighth begins: sleep until then.
        Idle(Start_of_eighth(game_clock.last_eighth + 1));
        t = Get_ticks(true);
    }
    game_clock.frame_deadline = t + 1;
    return game_clock.frame_deadline;
}

void Wait_clock_change() {
    platform::Wall_time start = Read_wall();
    uint32_t r = start.seconds * ms_per_second + start.ms;
    platform::Wall_time next = start.ms + 1 < ms_per_second
                                   ? platform::Wall_time{start.seconds, start.ms + 1}
                                   : platform::Wall_time{start.seconds + 1, 0};
    for (;;) {
        platform::Wall_time t = Read_wall();
        if (t.seconds * ms_per_second + t.ms != r) return;
        Idle(next);
    }
}

void Rest_ms(int16_t ms) {
    if (ms <= 0) return;
    const platform::Wall_time start = platform::Read_clock();
    const uint64_t target =
        uint64_t{start.seconds} * ms_per_second + start.ms + static_cast<uint64_t>(ms);
    const platform::Wall_time deadline{static_cast<uint32_t>(target / ms_per_second),
                                       static_cast<uint32_t>(target % ms_per_second)};
    for (;;) {
        const platform::Wall_time t = platform::Read_clock();
        if (uint64_t{t.seconds} * ms_per_second + t.ms >= target) return;
        platform::Idle_until(deadline);
    }
}

uint32_t Delay_ms(int16_t ms) {
    platform::Wall_time t = Read_wall();
    if (!game_clock.delay_based) {
        game_clock.delay_base = t.seconds;
        game_clock.delay_based = true;
    }
    uint32_t d = Ms_since_base(t) + static_cast<uint32_t>(static_cast<int32_t>(ms));
    // Hardened: a negative delay would make the unsigned deadline lie almost 50 days ahead.
    if (ms <= 0) return d;
    platform::Wall_time deadline{game_clock.delay_base + d / ms_per_second, d % ms_per_second};
    while (Ms_since_base(t) < d) {
        Idle(deadline);
        t = Read_wall();
    }
    return d;
}
