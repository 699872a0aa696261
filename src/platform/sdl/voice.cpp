// The speaker on a sound card: the game's tone calls set a divisor and a gate that the SDL
// audio callback reads at the start of every buffer and turns into a band-limited square wave.
// While the speaker is silent the device rests: the game's thread holds the device's lock, which
// keeps SDL's audio thread asleep (a paused device would still wake at every buffer to write
// silence). The first note after a silence lets it go again at once, its ramp starting from
// nothing as after any silence; the sound system has played out the silence of the last buffer.
#include "platform/sdl/voice.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/sdl/quiet_stderr.h"
#include "platform/voice_capture.h"
#include "platform/voice_synth.h"

namespace platform {

namespace {

// About 10.7 ms a buffer: a note starts at most one buffer after Tone_on while the device
// plays (at once after a rest), plus what the sound system holds; the device's thread wakes
// about 94 times a second while the speaker sounds.
constexpr int buffer_samples = 512;
constexpr double full_scale = 32767.0;

using Clock = std::chrono::steady_clock;

struct Voice_state {
    SDL_AudioDeviceID device = 0;
    // Written by the game's thread, read by the audio callback.
    std::atomic<uint16_t> divisor{0};
    std::atomic<bool> gate{false};
    std::atomic<uint32_t> gate_changes{0};  // counts the switchings of the gate and the mute
    // Written by the audio callback: the count of switchings it had seen when it last finished
    // a buffer in silence. Equal to `gate_changes` while the tone does not sound, the voice is
    // silent.
    std::atomic<uint32_t> silent_after{0};
    // The game's thread's: whether it holds the device's lock, and whether Close_voice left
    // the device so.
    bool resting = false;
    bool left_resting = false;
    bool subsystem_left = false;  // the audio subsystem is up without a device
    // When the callback last began a note after silence, in ms on SDL's clock.
    std::atomic<uint64_t> note_heard_ms{0};
    std::atomic<bool> muted{false};     // the game is paused: silent whatever the gate
    std::atomic<bool> flat_out{false};  // the game runs flat out: silent whatever the gate
    std::atomic<double> level{0.0};     // the peak level the volume sets
    // Touched only by the audio callback while the device is open.
    voice::Square_voice synth;
    // The capture, on the game's thread.
    voice::Voice_capture capture;
    Clock::time_point capture_start;
};

Voice_state state;

// Whether the tone sounds: gated on, the game neither paused nor running flat out.
bool Sounding() {
    return state.gate.load(std::memory_order_relaxed) &&
           !state.muted.load(std::memory_order_relaxed) &&
           !state.flat_out.load(std::memory_order_relaxed);
}

// A level of -1..1 as a 16-bit sample, rounded half away from zero (as std::lround, without
// its library call at every sample).
int16_t To_sample(float level) {
    const double scaled = level * full_scale;
    return static_cast<int16_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

void Fill_buffer(void*, Uint8* stream, int length) {
    const uint32_t changes = state.gate_changes.load(std::memory_order_acquire);
    const bool sounding = Sounding();
    state.synth.Set_divisor(state.divisor.load(std::memory_order_relaxed));
    state.synth.Set_gate(sounding);
    state.synth.Set_level(state.level.load(std::memory_order_relaxed));
    auto* samples = reinterpret_cast<int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(int16_t));
    if (sounding && !state.synth.Sounding())
        state.note_heard_ms.store(SDL_GetTicks64(), std::memory_order_relaxed);
    for (int i = 0; i < count; ++i) samples[i] = To_sample(state.synth.Next_sample());
    if (!sounding && !state.synth.Sounding())
        state.silent_after.store(changes, std::memory_order_release);
}

uint64_t Capture_now() {
    using std::chrono::microseconds;
    const auto elapsed =
        std::chrono::duration_cast<microseconds>(Clock::now() - state.capture_start);
    return static_cast<uint64_t>(elapsed.count()) * voice::sample_rate / microseconds::period::den;
}

// Brings the capture up to now before a change, then applies the change to it.
void Capture_change() {
    if (!state.capture.Is_open()) return;
    state.capture.Advance_to(Capture_now());
    state.capture.Set_divisor(state.divisor.load(std::memory_order_relaxed));
    state.capture.Set_gate(Sounding());
}

// Sets the gate or the mute; a note that sounds after a silence takes the resting device up
// again.
void Set_switch(std::atomic<bool>& which, bool on) {
    if (which.load(std::memory_order_relaxed) != on) {
        which.store(on, std::memory_order_relaxed);
        state.gate_changes.fetch_add(1, std::memory_order_release);
    }
    if (Sounding() && state.resting && !state.left_resting) {
        SDL_UnlockAudioDevice(state.device);
        state.resting = false;
    }
    Capture_change();
}

void Report_no_sound(const sdl::Quiet_stderr& quiet) {
    const std::string line = std::string("glomwick: no sound: ") + SDL_GetError();
    quiet.Say(line.c_str());
}

// The sound libraries print a page of complaints when there is no device: the one line the
// game prints says it all.
void Open_device(double level) {
    sdl::Quiet_stderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Report_no_sound(quiet);
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = voice::sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = buffer_samples;
    wanted.callback = Fill_buffer;
    state.level.store(level, std::memory_order_relaxed);
    state.synth.Set_level(level);
    // No changes allowed: SDL converts to whatever the device wants.
    state.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (state.device == 0) {
        Report_no_sound(quiet);
        // Quitting the audio subsystem now would wait for the sound library's hot-plug thread,
        // which sleeps 100 ms at a time: it is left to the process's end, or to the next
        // Open_voice.
        state.subsystem_left = true;
        return;
    }
    SDL_PauseAudioDevice(state.device, 0);
}

}  // namespace

void Tone_divisor(uint16_t divisor) {
    state.divisor.store(divisor, std::memory_order_relaxed);
    Capture_change();
}

void Tone_on() { Set_switch(state.gate, true); }

void Tone_off() { Set_switch(state.gate, false); }

void Running_flat_out(bool on) {
    Set_switch(state.flat_out, on);
    // The device rests at once: its thread would otherwise wake at every buffer beside a game
    // that never waits. What it cuts short is a note of the fast run.
    if (on && state.device != 0 && !state.resting) {
        SDL_LockAudioDevice(state.device);
        state.resting = true;
    }
}

namespace sdl {

void Open_voice(const Options& options) {
    if (state.subsystem_left) {
        state.subsystem_left = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (state.left_resting) {
        // The device the last Close_voice left: closed now, properly.
        if (state.resting) SDL_UnlockAudioDevice(state.device);
        state.resting = state.left_resting = false;
        SDL_CloseAudioDevice(state.device);
        state.device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const double level = voice::Volume_level(options.volume);
    // The band-limited edge's table is made beside the start-up, well before the first note.
    std::thread([] { voice::Blep_table::Shared(); }).detach();
    state.capture.Reset();
    if (!options.audio_capture.empty()) {
        if (state.capture.Open(options.audio_capture, level)) state.capture_start = Clock::now();
    }
    Open_device(level);
}

void Rest_voice() {
    if (state.device == 0 || state.resting || Sounding()) return;
    if (state.silent_after.load(std::memory_order_acquire) !=
        state.gate_changes.load(std::memory_order_relaxed)) {
        return;  // the last note is still dying away
    }
    SDL_LockAudioDevice(state.device);
    state.resting = true;
}

bool Voice_playing() { return state.device != 0 && !state.resting; }

uint64_t Note_heard_ms() { return state.note_heard_ms.load(std::memory_order_relaxed); }

void Mute_voice(bool muted) { Set_switch(state.muted, muted); }

void Set_voice_volume(int volume) {
    state.level.store(voice::Volume_level(volume), std::memory_order_relaxed);
}

bool Close_voice() {
    if (state.capture.Is_open()) {
        state.capture.Advance_to(Capture_now());
        state.capture.Close();
    }
    const bool captured = !state.capture.Failed();
    if (state.device == 0) return captured;
    // SDL's close would wait for the device's thread to finish its buffer and sleep through two
    // more (some 30 ms at every exit) without a callback between, so what is heard is the same:
    // the device is left resting instead, its thread asleep on the lock, until the next
    // Open_voice closes it or the process ends.
    if (!state.resting) SDL_LockAudioDevice(state.device);
    state.resting = true;
    state.left_resting = true;
    return captured;
}

bool Voice_left_resting() { return state.left_resting || state.subsystem_left; }

}  // namespace sdl

}  // namespace platform
