// The headless speaker: logs Tone_divisor, Tone_on and Tone_off with the virtual time.
#include "platform/headless/tone.h"

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace platform {

namespace {
std::vector<headless::Tone_call> tone_log;
}  // namespace

void Tone_divisor(uint16_t divisor) {
    tone_log.push_back({headless::Now_ms(), headless::TONE_DIVISOR, divisor});
}
void Tone_on() { tone_log.push_back({headless::Now_ms(), headless::TONE_ON, 0}); }
void Tone_off() { tone_log.push_back({headless::Now_ms(), headless::TONE_OFF, 0}); }

namespace headless {
const std::vector<Tone_call>& Tone_log() { return tone_log; }
void Clear_tone_log() { tone_log.clear(); }
}  // namespace headless

}  // namespace platform
