// The headless speaker: every tone call is logged with the virtual time it was made at.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::headless {

enum Tone_call_kind : uint8_t { TONE_DIVISOR = 0, TONE_ON = 1, TONE_OFF = 2 };

struct Tone_call {
    uint64_t ms;        // virtual clock at the call
    Tone_call_kind kind;
    uint16_t divisor;   // for TONE_DIVISOR; 0 otherwise
};

const std::vector<Tone_call>& Tone_log();
void Clear_tone_log();

}  // namespace platform::headless
