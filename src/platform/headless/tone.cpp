// The headless tone generator: logs every tone change with its tick and virtual time and, when
// asked, renders the voice into a WAV file on the virtual clock.
#include "platform/headless/tone.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/headless/headless.h"
#include "platform/voice_capture.h"

namespace platform {

namespace {

constexpr uint64_t ms_per_eighth = 125;
constexpr uint64_t samples_per_ms = voice::sample_rate / 1000;
constexpr const char* change_names[] = {"divisor", "on", "off"};

struct Tone_state {
    std::vector<headless::Tone_call> log;
    uint16_t divisor = 0;
    bool sounding = false;
};

Tone_state tone;
uint32_t (*tick_source)() = nullptr;  // installed by a test; survives Clear_tone_log
voice::Voice_capture capture;

void Record(headless::Tone_call_kind kind) {
    const uint64_t ms = headless::Now_ms();
    const uint32_t tick =
        tick_source != nullptr ? tick_source() : static_cast<uint32_t>(ms / ms_per_eighth);
    tone.log.push_back({ms, kind, tone.divisor, tone.sounding, tick});
    capture.Advance_to(ms * samples_per_ms);
    capture.Set_divisor(tone.divisor);
    capture.Set_gate(tone.sounding);
}

}  // namespace

void Tone_divisor(uint16_t divisor) {
    tone.divisor = divisor;
    Record(headless::TONE_DIVISOR);
}

void Tone_on() {
    tone.sounding = true;
    Record(headless::TONE_ON);
}

void Tone_off() {
    tone.sounding = false;
    Record(headless::TONE_OFF);
}

namespace headless {

const std::vector<Tone_call>& Tone_log() { return tone.log; }

void Clear_tone_log() {
    tone = Tone_state{};
    capture.Advance_to(Now_ms() * samples_per_ms);
    capture.Set_divisor(tone.divisor);
    capture.Set_gate(false);
}

bool Tone_sounding() { return tone.sounding; }
uint16_t Tone_divisor_now() { return tone.divisor; }

void Set_tone_tick_source(uint32_t (*source)()) { tick_source = source; }

std::string Tone_log_text() {
    std::string text;
    char line[96];
    for (const Tone_call& e : tone.log) {
        std::snprintf(line, sizeof line, "%8u %10llu %-7s %5u %9.2f Hz%s\n", e.tick,
                      static_cast<unsigned long long>(e.ms), change_names[e.kind], e.divisor,
                      voice::Tone_frequency(e.divisor), e.sounding ? " sounding" : "");
        text += line;
    }
    return text;
}

void Tone_init(const Options& options) {
    capture.Reset();
    if (options.audio_capture.empty()) return;
    if (!capture.Open(options.audio_capture, voice::Volume_level(options.volume))) return;
    // The capture starts at time 0 of the virtual clock, so that its sample positions are the
    // clock's milliseconds times 48.
    capture.Advance_to(Now_ms() * samples_per_ms);
    capture.Set_divisor(tone.divisor);
    capture.Set_gate(tone.sounding);
}

bool Tone_shutdown() {
    capture.Advance_to(Now_ms() * samples_per_ms);
    capture.Close();
    return !capture.Failed();
}

}  // namespace headless

}  // namespace platform
