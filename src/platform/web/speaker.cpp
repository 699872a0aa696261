// The speaker through Web Audio: a square-wave oscillator (band-limited by the browser) whose
// pitch and gate follow the game's tone calls. Browsers keep sound off until the player
// presses a key or clicks; the page starts it then, and the tones before that are not heard.
#include <emscripten.h>

#include <algorithm>

#include "platform/voice_synth.h"
#include "platform/web/web_machine.h"

namespace platform {

namespace {

struct Voice_state {
    uint16_t divisor = 0;
    bool gate = false;
    double level = 0;
    bool muted = false;  // the game is paused
};

Voice_state state;

// clang-format off
EM_JS(void, Set_voice, (double frequency, double level), {
    Module.glomwickPage.setTone(frequency, level);
});
// clang-format on

// A tone above what is heard plays as silence, as the desktop's voice does.
void Update_voice() {
    const double frequency = voice::Tone_frequency(state.divisor);
    const bool heard = state.gate && !state.muted && frequency <= voice::highest_heard_hz;
    Set_voice(frequency, heard ? state.level * voice::square_headroom : 0.0);
}

}  // namespace

void Tone_divisor(uint16_t divisor) {
    if (divisor == state.divisor) return;
    state.divisor = divisor;
    if (state.gate) Update_voice();
}

void Tone_on() {
    if (state.gate) return;
    state.gate = true;
    Update_voice();
}

void Tone_off() {
    if (!state.gate) return;
    state.gate = false;
    Update_voice();
}

namespace web {

void Open_voice(int volume) { state.level = voice::Volume_level(volume); }

int Change_volume(int step) {
    constexpr int max_volume = 100;
    machine.options.volume = std::clamp(machine.options.volume + step, 0, max_volume);
    state.level = voice::Volume_level(machine.options.volume);
    Update_voice();
    return machine.options.volume;
}

void Mute_voice(bool muted) {
    state.muted = muted;
    Update_voice();
}

}  // namespace web

}  // namespace platform
