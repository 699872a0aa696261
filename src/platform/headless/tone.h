// The headless tone generator as tests and tools see it: a log of every tone change with its
// tick and time, the state of the speaker now, and a WAV capture of what would be heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::headless {

enum Tone_call_kind : uint8_t {
    TONE_DIVISOR = 0,  // Tone_divisor
    TONE_ON = 1,       // Tone_on
    TONE_OFF = 2,      // Tone_off
};

struct Tone_call {
    uint64_t ms;  // the virtual clock at the call
    Tone_call_kind kind;
    uint16_t divisor;  // the divisor in force after the call
    bool sounding;     // whether the speaker sounds after the call
    uint32_t tick;     // from the tick source (see Set_tone_tick_source)
};

// Every tone call since the last Clear_tone_log, in order.
const std::vector<Tone_call>& Tone_log();

// Empties the log and puts the tone generator back to its start: silent, divisor 0.
void Clear_tone_log();

// The speaker now.
bool Tone_sounding();
uint16_t Tone_divisor_now();

// Where the log takes its ticks from; a test installs the game clock. Without one (or with
// null) the tick is the virtual clock's count of eighths of a second.
void Set_tone_tick_source(uint32_t (*source)());

// The log as text, one line a change: tick, time in ms, the change, the divisor and its tone in
// Hz; readable as a score of what was played.
std::string Tone_log_text();

// The WAV capture: `Tone_init` opens it when `options.audio_capture` names a file (at the level
// of `options.volume`) and `Tone_shutdown` finishes it. Called by the backend's Init and
// Shutdown. A file that cannot be created or written is reported on standard error; the run
// goes on, and Tone_shutdown returns false.
void Tone_init(const Options& options);
bool Tone_shutdown();

}  // namespace platform::headless
