// The game clock (ticks of 1/8 second, advanced at most one tick per sample) and the two
// real-time waits used by message boxes, the save dialog and the error beep.
#pragma once

#include <cstdint>

constexpr uint32_t eighths_per_second = 8;
constexpr uint32_t ms_per_second = 1000;

struct Clock_state {
    uint32_t ticks = 0;           // the game clock
    bool counting = false;        // an eighth has been seen: last_eighth holds it
    uint32_t last_eighth = 0;     // last eighth-of-a-second reading seen
    bool pacing = false;          // Wait_tick has been called: frame_deadline holds its deadline
    uint32_t frame_deadline = 0;  // tick at which the next Wait_tick may return
    bool delay_based = false;     // Delay_ms has taken its time zero: delay_base holds it
    uint32_t delay_base = 0;      // whole second taken as time zero by Delay_ms
    bool virtual_time = false;    // the waits pass at once on a clock of their own (--fast)
    uint64_t virtual_ms = 0;      // that clock, in ms: 1 ms per reading, waits jump ahead

    bool operator==(const Clock_state&) const = default;
};

// The clock of the game in play (a part of `game`, core/game_state.h).
extern Clock_state& game_clock;

// Back to the state at program start (tests; a new run).
void Reset_clock();

// With `on`, the clock and the waits run on a virtual wall clock that starts at the real one
// and moves 1 ms per reading, each wait jumping to its deadline: the game runs as fast as the
// machine allows and its ticks come out as they would at its own pace. Off: real time again.
// Used by a fast playback.
void Set_virtual_clock(bool on);

// Returns `ticks`. With `update` the wall clock is sampled first and `ticks` advances by one
// when the eighth of a second has changed since the last sample (never by more). Scheduling
// code passes false; only Wait_tick and the sprite loader pass true.
uint32_t Get_ticks(bool update);

// Waits for the next tick boundary and returns the new frame deadline (the tick after it).
// Called at the end of every redraw and of every message box. The first call returns at once.
uint32_t Wait_tick();

// Waits until the wall clock reading changes (one clock step). Used by the error beep.
void Wait_clock_change();

// Waits `ms` milliseconds of real time; returns the deadline waited for, counted in ms from
// the first call's whole second. A negative or zero `ms` returns at once.
uint32_t Delay_ms(int16_t ms);

// Sleeps `ms` milliseconds of the machine's own time, on the fast clock too, and touches
// neither the game clock nor its waits. Used where nothing can happen but the player's keys.
void Rest_ms(int16_t ms);
