// The speaker on a sound card: the game's tone calls queue changes of divisor and gate, each
// with the moment it was made, and the SDL audio callback turns them into a band-limited square
// wave, every change at its place within the buffer. While the speaker is silent the device
// rests: the game's thread holds the device's lock, which keeps SDL's audio thread asleep (a
// paused device would still wake at every buffer to write silence). The first note after a
// silence lets it go again at once, its ramp starting from nothing as after any silence; the
// sound system has played out the silence of the last buffer. After a longer silence (between
// tunes) the device is closed, so that the sound server stops its stream and sleeps too, and
// the next note opens it again.
#include "platform/sdl/voice.h"

#include <SDL.h>

#include <algorithm>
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

// About 42.7 ms a buffer: the device's thread and the sound server wake some 23 times a second
// while a tune plays instead of 94 (with 512 samples), the server four times less often for
// each. A note after a rest starts at once; a change while the voice sounds is played one
// buffer after it was made, at its place in the buffer, so that a tune keeps its rhythm.
constexpr int buffer_samples = 2048;
constexpr double buffer_ms = 1000.0 * buffer_samples / voice::sample_rate;
constexpr double full_scale = 32767.0;

using Clock = std::chrono::steady_clock;

// A change of the tone as the game made it: when, and what the voice does from then on.
struct Tone_change {
    Clock::time_point at;
    uint16_t divisor;
    bool sounding;
};

// A rest this long closes the device; shorter than the silences between tunes, longer than
// those within them.
constexpr auto close_after_rest = std::chrono::seconds(2);

// The changes a buffer can take; beyond them (a game running flat out between two buffers)
// the newest replaces the one before it.
constexpr int change_capacity = 64;

struct Voice_state {
    SDL_AudioDeviceID device = 0;
    // The game's thread's: what the game asked for.
    std::atomic<uint16_t> divisor{0};
    std::atomic<bool> gate{false};
    // Under the device's lock: the changes the callback has not played yet, oldest first, and
    // the count of changes ever queued.
    Tone_change changes[change_capacity];
    int change_count = 0;
    Tone_change last_queued{};
    std::atomic<uint32_t> changes_queued{0};
    // Written by the audio callback: the count of changes it had played when it last finished
    // a buffer in silence. Equal to `changes_queued` while the tone does not sound, the voice
    // is silent.
    std::atomic<uint32_t> silent_after{0};
    // The game's thread's: whether it holds the device's lock, and whether Close_voice left
    // the device so.
    bool resting = false;
    bool left_resting = false;
    Clock::time_point rest_began{};
    // The device a long rest closed: the format to open it again with, and the thread that is
    // closing it (SDL's close waits for the device's thread through a few buffers).
    bool closed_at_rest = false;
    SDL_AudioSpec spec{};
    std::thread closing;
    bool subsystem_left = false;  // the audio subsystem is up without a device
    // When the callback last began a note after silence, in ms on SDL's clock.
    std::atomic<uint64_t> note_heard_ms{0};
    std::atomic<bool> muted{false};     // the game is paused: silent whatever the gate
    std::atomic<bool> flat_out{false};  // the game runs flat out: silent whatever the gate
    std::atomic<double> level{0.0};     // the peak level the volume sets
    // Touched only by the audio callback while the device is open.
    voice::Square_voice synth;
    bool synth_gate = false;
    Clock::time_point last_fill{};  // when the callback last began a buffer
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

// Where in this buffer each waiting change is played: a change made `ms` after `origin` is
// played `ms` into the buffer (the last sample at the latest).
int Change_sample(const Tone_change& change, Clock::time_point origin, int count) {
    const double ms = std::chrono::duration<double, std::milli>(change.at - origin).count();
    return std::clamp(static_cast<int>(ms * voice::sample_rate / 1000.0), 0, count - 1);
}

// Runs on SDL's audio thread, under the device's lock. The changes made since the last buffer
// began fall where they were made within that buffer's span, which keeps their spacing at the
// cost of one buffer's delay; after a silence there is nothing to keep in step with, and the
// first change sounds at once.
void Fill_buffer(void*, Uint8* stream, int length) {
    const Clock::time_point now = Clock::now();
    const uint64_t now_ms = SDL_GetTicks64();
    auto* samples = reinterpret_cast<int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(int16_t));
    Clock::time_point origin = state.last_fill;
    if (!state.synth_gate && !state.synth.Sounding()) {
        // From silence: the first note the game switched on begins the buffer.
        const Tone_change* begin = state.changes;
        const Tone_change* end = begin + state.change_count;
        const Tone_change* note =
            std::find_if(begin, end, [](const Tone_change& change) { return change.sounding; });
        origin = note != end ? note->at : now;
    }
    state.last_fill = now;
    state.synth.Set_level(state.level.load(std::memory_order_relaxed));
    int next = 0;
    for (int i = 0; i < count; ++i) {
        for (; next < state.change_count && Change_sample(state.changes[next], origin, count) <= i;
             ++next) {
            const Tone_change& change = state.changes[next];
            if (change.sounding && !state.synth_gate && !state.synth.Sounding()) {
                state.note_heard_ms.store(now_ms + i * 1000 / voice::sample_rate,
                                          std::memory_order_relaxed);
            }
            state.synth.Set_divisor(change.divisor);
            state.synth.Set_gate(change.sounding);
            state.synth_gate = change.sounding;
        }
        samples[i] = To_sample(state.synth.Next_sample());
    }
    state.change_count = 0;
    if (!state.synth_gate && !state.synth.Sounding()) {
        state.silent_after.store(state.changes_queued.load(std::memory_order_relaxed),
                                 std::memory_order_release);
    }
}

void Report_no_sound(const sdl::Quiet_stderr& quiet) {
    const std::string line = std::string("glomwick: no sound: ") + SDL_GetError();
    quiet.Say(line.c_str());
}

// Queues what the voice does from now on for the callback, when it differs from what was
// queued last.
void Queue_change() {
    if (state.device == 0 && !state.closed_at_rest) return;
    const Tone_change change{Clock::now(), state.divisor.load(std::memory_order_relaxed),
                             Sounding()};
    // Held already while the device rests; with the device closed no callback runs.
    if (state.device != 0) SDL_LockAudioDevice(state.device);
    Tone_change& last = state.last_queued;
    if (last.divisor != change.divisor || last.sounding != change.sounding) {
        if (state.change_count == change_capacity) --state.change_count;
        state.changes[state.change_count++] = change;
        last = change;
        state.changes_queued.fetch_add(1, std::memory_order_relaxed);
    }
    if (state.device != 0) SDL_UnlockAudioDevice(state.device);
}

// Waits for the device a long rest closed to be closed.
void Finish_closing() {
    if (state.closing.joinable()) state.closing.join();
}

// Opens the device a long rest closed, for a note: the note is queued already, and plays as
// the device's first buffer.
void Open_after_rest() {
    Finish_closing();
    state.closed_at_rest = false;
    sdl::Quiet_stderr quiet;
    state.device = SDL_OpenAudioDevice(nullptr, 0, &state.spec, nullptr, 0);
    if (state.device == 0) {
        Report_no_sound(quiet);
        return;
    }
    SDL_PauseAudioDevice(state.device, 0);
}

// Closes the device after a long rest, on a thread of its own.
void Close_at_rest() {
    const SDL_AudioDeviceID device = state.device;
    SDL_UnlockAudioDevice(device);  // by the thread that holds it
    state.device = 0;
    state.resting = false;
    state.closed_at_rest = true;
    state.closing = std::thread([device] { SDL_CloseAudioDevice(device); });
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
        Queue_change();
        if (Sounding() && state.closed_at_rest) Open_after_rest();
    }
    if (Sounding() && state.resting && !state.left_resting) {
        SDL_UnlockAudioDevice(state.device);
        state.resting = false;
    }
    Capture_change();
}

// The sound libraries print a page of complaints when there is no device: the one line the
// game prints says it all.
void Open_device(double level) {
    sdl::Quiet_stderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Report_no_sound(quiet);
        return;
    }
    state.spec = SDL_AudioSpec{};
    state.spec.freq = voice::sample_rate;
    state.spec.format = AUDIO_S16SYS;
    state.spec.channels = 1;
    state.spec.samples = buffer_samples;
    state.spec.callback = Fill_buffer;
    state.level.store(level, std::memory_order_relaxed);
    state.synth.Set_level(level);
    // No changes allowed: SDL converts to whatever the device wants.
    state.device = SDL_OpenAudioDevice(nullptr, 0, &state.spec, nullptr, 0);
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
    Queue_change();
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
        state.rest_began = Clock::now();
    }
}

namespace sdl {

void Open_voice(const Options& options) {
    Finish_closing();
    state.closed_at_rest = false;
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
    if (state.resting && !state.left_resting && Clock::now() - state.rest_began >= close_after_rest)
        Close_at_rest();
    if (state.device == 0 || state.resting || Sounding()) return;
    if (state.silent_after.load(std::memory_order_acquire) !=
        state.changes_queued.load(std::memory_order_relaxed)) {
        return;  // the last note is still dying away
    }
    SDL_LockAudioDevice(state.device);
    state.resting = true;
    state.rest_began = Clock::now();
}

bool Voice_playing() { return state.device != 0 && !state.resting; }

bool Voice_open() { return state.device != 0; }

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
    Finish_closing();
    state.closed_at_rest = false;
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
