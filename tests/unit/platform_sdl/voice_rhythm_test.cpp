// The window backend's voice on SDL's disk audio driver, which writes what the device plays to
// a file at the pace of a sound card: a tune's changes of pitch keep their spacing in what is
// played, though the device takes them in buffers of some 43 ms.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/voice_synth.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint16_t low_divisor = 2274;   // about 525 Hz
constexpr uint16_t high_divisor = 1137;  // about 1,049 Hz

// The samples at which the played pitch changes between the two divisors: where the spacing
// of rising zero crossings switches from one period to the other.
std::vector<std::size_t> Pitch_changes(const std::vector<int16_t>& samples) {
    const double low_period =
        platform::voice::sample_rate / platform::voice::Tone_frequency(low_divisor);
    const double high_period =
        platform::voice::sample_rate / platform::voice::Tone_frequency(high_divisor);
    const double middle = (low_period + high_period) / 2;
    std::vector<std::size_t> changes;
    std::size_t last_rise = 0;
    int last_high = -1;  // -1: no period measured yet
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (!(samples[i - 1] < 0 && samples[i] >= 0)) continue;
        if (last_rise != 0) {
            const int high = (i - last_rise) < middle ? 1 : 0;
            if (last_high >= 0 && high != last_high) changes.push_back(last_rise);
            last_high = high;
        }
        last_rise = i;
    }
    return changes;
}

TEST(Voice_rhythm, ChangesOfPitchKeepTheirSpacing) {
    Temp_dir dir(Temp_dir::STAY_OUT, "glomwick-rhythm");
    const std::string played = (dir / "played.raw").string();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    platform::Options options;
    options.volume = 100;
    platform::Init(options);
    // Eight notes of 70 ms, each of the other pitch, with no rest between: none of them falls
    // on a buffer's edge.
    constexpr int note_count = 8;
    constexpr auto note_length = std::chrono::milliseconds(70);
    std::vector<Clock::time_point> made;
    platform::Tone_divisor(low_divisor);
    platform::Tone_on();
    auto next = Clock::now();
    for (int note = 1; note < note_count; ++note) {
        next += note_length;
        std::this_thread::sleep_until(next);
        platform::Tone_divisor(note % 2 ? high_divisor : low_divisor);
        made.push_back(Clock::now());
    }
    std::this_thread::sleep_until(next + note_length);
    platform::Tone_off();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    platform::Shutdown();

    std::ifstream in(played, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    const std::vector<std::size_t> changes = Pitch_changes(samples);
    ASSERT_EQ(changes.size(), made.size()) << samples.size() << " samples played";
    // Each spacing as played against the spacing the changes were made with; a device that
    // took each change at the start of its next buffer would be out by up to 43 ms.
    std::vector<double> errors_ms;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const double played_ms =
            (changes[i] - changes[i - 1]) * 1000.0 / platform::voice::sample_rate;
        const double made_ms =
            std::chrono::duration<double, std::milli>(made[i] - made[i - 1]).count();
        errors_ms.push_back(std::abs(played_ms - made_ms));
    }
    std::sort(errors_ms.begin(), errors_ms.end());
    // The median: a busy machine may hold up the audio thread once in a while.
    EXPECT_LT(errors_ms[errors_ms.size() / 2], 6.0) << "the largest error " << errors_ms.back();
}

}  // namespace
