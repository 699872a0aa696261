// How soon the window backend's sound device begins a note after a rest: Tone_on after the
// device has rested, to the audio callback sounding the note, the way the backend's tests
// measure it, on whatever audio driver SDL_AUDIODRIVER picks (a sound server's, for the
// figures). Prints the median and range in ms of NOTES notes after rests of REST_MS each
// (TONE_LATENCY_ALL=1: each note's on standard error too).
//   tone-latency [NOTES [REST_MS]]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/voice.h"

namespace {

constexpr int default_notes = 9;
constexpr int default_rest_ms = 250;  // two steps of a tune
constexpr int note_ms = 60;
constexpr int give_up_ms = 3000;

// Waits in the backend for `ms`, in slices as short as the game's: the device rests at the
// start of a wait once it has played out the last note.
void Idle_for(int ms) {
    constexpr int slice_ms = 10;
    for (int left = ms; left > 0; left -= slice_ms) {
        const platform::Wall_time now = platform::Read_clock();
        const uint64_t end = uint64_t{now.seconds} * 1000 + now.ms + std::min(left, slice_ms);
        platform::Idle_until(
            {static_cast<uint32_t>(end / 1000), static_cast<uint32_t>(end % 1000)});
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int notes = argc > 1 ? std::max(1, std::atoi(argv[1])) : default_notes;
    const int rest_ms = argc > 2 ? std::max(1, std::atoi(argv[2])) : default_rest_ms;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::Init(platform::Options{});
    std::vector<int> latencies;
    platform::Tone_divisor(1075);
    // A first note, not counted, that a sound server's new stream may keep waiting while it
    // sets up its timing (a null sink's first request can take a second or more).
    platform::Tone_on();
    Idle_for(give_up_ms);
    for (int note = 0; note < notes; ++note) {
        platform::Tone_off();
        Idle_for(rest_ms);
        if (platform::sdl::Voice_playing()) {
            std::fprintf(stderr, "tone-latency: the device did not rest in %d ms\n", rest_ms);
            return 1;
        }
        const uint64_t on_ms = SDL_GetTicks64();
        platform::Tone_on();
        int waited = 0;
        for (; waited < give_up_ms && platform::sdl::Note_heard_ms() < on_ms; ++waited) Idle_for(1);
        if (waited == give_up_ms) {
            std::fprintf(stderr, "tone-latency: no note sounded (no sound device?)\n");
            return 1;
        }
        latencies.push_back(static_cast<int>(platform::sdl::Note_heard_ms() - on_ms));
        Idle_for(note_ms);
    }
    platform::Tone_off();
    platform::Shutdown();
    if (std::getenv("TONE_LATENCY_ALL")) {
        for (int ms : latencies) std::fprintf(stderr, "%d ", ms);
        std::fprintf(stderr, "\n");
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("%d %d %d\n", latencies[latencies.size() / 2], latencies.front(), latencies.back());
    return 0;
}
