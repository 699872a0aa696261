// The speaker's voice measured as a listener would: its pitch, its level at each volume, and
// no aliases, clicks or DC offset; and the WAV capture of the headless tone generator.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/headless/tone.h"
#include "platform/voice_capture.h"
#include "platform/voice_synth.h"
#include "unit/sound/wav_file.h"

namespace {

namespace v = platform::voice;

std::vector<double> Render(v::Square_voice& voice, int samples) {
    std::vector<double> out(samples);
    for (double& s : out) s = voice.Next_sample();
    return out;
}

v::Square_voice Sounding_voice(uint16_t divisor, double level) {
    v::Square_voice voice;
    voice.Set_level(level);
    voice.Set_divisor(divisor);
    voice.Set_gate(true);
    return voice;
}

// Frequency from the rising zero crossings, placed between samples by linear interpolation.
double Measured_hz(const std::vector<double>& x) {
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            const double t = double(i - 1) + x[i - 1] / (x[i - 1] - x[i]);
            if (first < 0) first = t;
            last = t;
            ++crossings;
        }
    }
    return crossings < 2 ? 0.0 : (crossings - 1) * v::sample_rate / (last - first);
}

// Amplitude of the component at `hz`, through a Hann window (a sine of amplitude A gives A).
double Amplitude_at(const std::vector<double>& x, double hz) {
    std::complex<double> sum = 0;
    double weights = 0;
    const double n = double(x.size() - 1);
    for (size_t i = 0; i < x.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n);
        weights += w;
        sum += w * x[i] * std::polar(1.0, -2 * std::numbers::pi * hz * i / v::sample_rate);
    }
    return 2 * std::abs(sum) / weights;
}

// The largest low-frequency excursion: the signal through a steep 100 Hz low-pass (a Blackman
// windowed sinc of 40 ms), which passes the thump of a hard switch and removes tones of 500 Hz
// and more, with the spread of their starts, stops and changes of pitch.
double Largest_thump(const std::vector<double>& x) {
    constexpr int taps = 1921;
    constexpr double cutoff = 100.0 / v::sample_rate;
    std::vector<double> h(taps);
    double total = 0;
    for (int i = 0; i < taps; ++i) {
        const double u = i - (taps - 1) / 2.0;
        const double sinc =
            u == 0 ? 2 * cutoff
                   : std::sin(2 * std::numbers::pi * cutoff * u) / (std::numbers::pi * u);
        const double w = 2 * std::numbers::pi * i / (taps - 1);
        total += h[i] = sinc * (0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2 * w));
    }
    double worst = 0;
    for (size_t start = 0; start + taps <= x.size(); start += 4) {
        double sum = 0;
        for (int i = 0; i < taps; ++i) sum += h[i] * x[start + i];
        worst = std::max(worst, std::abs(sum / total));
    }
    return worst;
}

double Peak(const std::vector<double>& x) {
    double peak = 0;
    for (double s : x) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(Voice, PitchIsTheTimerClockOverTheDivisor) {
    // 0 counts as 65,536, the timer's lowest tone.
    for (uint16_t divisor : {0, 6000, 2274, 1075, 759, 142, 100}) {
        SCOPED_TRACE(divisor);
        v::Square_voice voice = Sounding_voice(divisor, 0.5);
        const std::vector<double> x = Render(voice, 2 * v::sample_rate);
        const double expected = 1193180.0 / (divisor == 0 ? 65536.0 : divisor);
        EXPECT_NEAR(Measured_hz(x), expected, expected * 0.001);
        EXPECT_NEAR(Amplitude_at(x, expected), 0.5 * v::square_headroom * 4 / std::numbers::pi,
                    0.02);
    }
}

TEST(Voice, LevelFollowsTheVolumeAndNoSampleGoesAboveIt) {
    EXPECT_EQ(v::Volume_level(0), 0.0);
    EXPECT_EQ(v::Volume_level(-5), 0.0);
    EXPECT_EQ(v::Volume_level(100), v::full_volume_level);
    EXPECT_EQ(v::Volume_level(1000), v::full_volume_level);
    EXPECT_LT(v::Volume_level(50), v::Volume_level(51));
    for (int volume : {0, 10, 50, 100}) {
        const double level = v::Volume_level(volume);
        for (int divisor = 0; divisor < 65536; divisor += 1637) {
            for (uint16_t d : {uint16_t(divisor), uint16_t(divisor + 60)}) {
                SCOPED_TRACE(testing::Message() << "volume " << volume << " divisor " << d);
                v::Square_voice voice = Sounding_voice(d, level);
                const std::vector<double> x = Render(voice, v::sample_rate / 10);
                EXPECT_LE(Peak(x), level);
                if (v::Tone_frequency(d) <= v::highest_heard_hz) {
                    EXPECT_GE(Peak(x), 0.75 * level);  // as loud as the setting says
                }
            }
        }
    }
}

TEST(Voice, HighNotesCarryNoAliases) {
    // A plain square wave would fold its upper harmonics back into the audible band; here every
    // such alias stays 80 dB below the fundamental.
    for (uint16_t divisor : {759, 142, 100, 71}) {
        SCOPED_TRACE(divisor);
        v::Square_voice voice = Sounding_voice(divisor, 1.0);
        Render(voice, v::sample_rate / 20);
        const std::vector<double> x = Render(voice, v::sample_rate / 2);
        const double f = v::Tone_frequency(divisor);
        const double fundamental = Amplitude_at(x, f);
        for (int h = 3; h * f < 40 * v::sample_rate; h += 2) {
            const double folded = std::abs(std::remainder(h * f, double(v::sample_rate)));
            if (h * f < v::sample_rate / 2.0 || folded < 50 || folded > 18000) continue;
            if (std::abs(std::remainder(folded / f - 1, 2.0)) * f < 50) continue;  // on a harmonic
            EXPECT_LT(Amplitude_at(x, folded), fundamental * 1e-4) << "alias of harmonic " << h;
        }
    }
}

// A note switched on at sample `on` and off at `off`, through the voice or, for comparison, as
// the plain square of a hard-switched speaker.
std::vector<double> Gated_note(uint16_t divisor, int on, int off, double level, bool band_limited) {
    v::Square_voice voice;
    voice.Set_level(level);
    voice.Set_divisor(divisor);
    std::vector<double> x;
    double phase = 0;
    for (int n = 0; n < off + v::sample_rate / 10; ++n) {
        voice.Set_gate(n >= on && n < off);
        if (band_limited) {
            x.push_back(voice.Next_sample());
        } else {
            phase =
                n < on ? 0.0 : std::fmod(phase + v::Tone_frequency(divisor) / v::sample_rate, 1.0);
            x.push_back(n < on || n >= off ? 0.0 : phase < 0.5 ? level : -level);
        }
    }
    return x;
}

TEST(Voice, SwitchingOnAndOffMakesNoClick) {
    constexpr double level = 0.25;
    // Notes of 500 Hz and more (which the thump measure removes), cut at awkward moments.
    struct Note {
        uint16_t divisor;
        int on, off;
    };
    for (const Note& n : {Note{1075, 2000, 5717}, Note{902, 2000, 8011}, Note{2274, 2000, 2100},
                          Note{1611, 2000, 4650}, Note{759, 2000, 2333}}) {
        SCOPED_TRACE(n.divisor);
        EXPECT_LT(Largest_thump(Gated_note(n.divisor, n.on, n.off, level, true)), 0.01 * level);
        // The measure does catch the click of a hard switch.
        EXPECT_GT(Largest_thump(Gated_note(n.divisor, n.on, n.off, level, false)), 0.02 * level);
    }
}

TEST(Voice, ChangesOfPitchStayBandLimited) {
    constexpr double level = 0.25;
    // No step between two samples is larger than a steady low tone's band-limited edge.
    v::Square_voice steady = Sounding_voice(6000, level);
    double edge_step = 0;
    const std::vector<double> s = Render(steady, 4800);
    for (size_t i = 1; i < s.size(); ++i)
        edge_step = std::max(edge_step, std::abs(s[i] - s[i - 1]));

    v::Square_voice voice = Sounding_voice(1075, level);
    std::vector<double> x = Render(voice, 1111);
    for (uint16_t divisor : {902, 759, 1518, 142, 6000, 0, 2274}) {
        voice.Set_divisor(divisor);
        const std::vector<double> part = Render(voice, 1777);
        x.insert(x.end(), part.begin(), part.end());
    }
    double step = 0;
    for (size_t i = 1; i < x.size(); ++i) step = std::max(step, std::abs(x[i] - x[i - 1]));
    EXPECT_LE(step, edge_step * 1.01);
    EXPECT_LE(Peak(x), level);
}

TEST(Voice, MelodyHasNoDcOffset) {
    v::Square_voice voice;
    voice.Set_level(0.25);
    double sum = 0;
    int count = 0;
    for (uint16_t divisor : {1075, 902, 759, 1518, 2274, 6000, 142, 9096}) {
        voice.Set_divisor(divisor);
        voice.Set_gate(true);
        for (int i = 0; i < 5000 + divisor % 997; ++i, ++count) sum += voice.Next_sample();
        voice.Set_gate(false);
        for (int i = 0; i < 1000; ++i, ++count) sum += voice.Next_sample();
    }
    EXPECT_LT(std::abs(sum / count), 0.001 * 0.25);
}

TEST(Voice, FundamentalsAboveHearingAreSilent) {
    v::Square_voice voice = Sounding_voice(50, 0.5);  // 23.9 kHz
    EXPECT_EQ(Peak(Render(voice, 4800)), 0.0);
    voice.Set_divisor(1075);
    Render(voice, 1000);
    EXPECT_TRUE(voice.Sounding());
    voice.Set_divisor(40);
    Render(voice, v::gate_ramp_samples + v::blep_span);
    EXPECT_EQ(Peak(Render(voice, 480)), 0.0);
}

// A capture the system cannot keep (a full disk) is said on standard error once, with the
// file's name and the reason, and the backend's shutdown reports it: the run ended with status 0
// as if the file were good.
TEST(Voice, ACaptureThatCannotBeWrittenIsReported) {
    namespace hl = platform::headless;
    hl::Reset();
    platform::Options options;
    options.audio_capture = "/dev/full";
    testing::internal::CaptureStderr();
    hl::Tone_init(options);
    platform::Tone_divisor(1075);
    platform::Tone_on();
    platform::Idle_until({1, 0});
    platform::Tone_off();
    const bool written = hl::Tone_shutdown();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_EQ(said,
              "glomwick: cannot write the audio capture /dev/full: No space left on device\n");
    hl::Tone_init(platform::Options{});
    EXPECT_TRUE(hl::Tone_shutdown()) << "the next run asks for no capture: nothing failed";
}

TEST(Voice, HeadlessCaptureFollowsTheVirtualClock) {
    namespace hl = platform::headless;
    // A name of this process's own: runs of the suite side by side must not share the file.
    const std::string path =
        testing::TempDir() + "headless_capture-" + std::to_string(getpid()) + ".wav";
    hl::Reset();
    platform::Options options;
    options.volume = 100;
    options.audio_capture = path;
    hl::Tone_init(options);
    platform::Idle_until({0, 100});
    platform::Tone_divisor(1075);
    platform::Tone_on();
    platform::Idle_until({0, 600});
    platform::Tone_off();
    platform::Idle_until({1, 0});
    hl::Tone_shutdown();

    const std::vector<int16_t> samples = Read_wav(path, true);
    ASSERT_EQ(samples.size(), 48000u + v::gate_ramp_samples + v::blep_span);
    size_t first = samples.size(), last = 0;
    double peak = 0;
    std::vector<double> held;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] != 0) first = std::min(first, i), last = i;
        peak = std::max(peak, std::abs(samples[i]) / 32767.0);
        if (i >= 6000 && i < 28000) held.push_back(samples[i]);
    }
    // Sound from Tone_on at 100 ms (the band-limited edge leads by half its span) to the end
    // of the ramp after Tone_off at 600 ms.
    EXPECT_NEAR(double(first), 4800.0, v::blep_span);
    EXPECT_NEAR(double(last), 28800.0 + v::gate_ramp_samples, v::blep_span);
    EXPECT_LE(peak, v::Volume_level(100) + 1.0 / 32767);
    EXPECT_NEAR(Measured_hz(held), 1193180.0 / 1075, 1.0);
    std::remove(path.c_str());
}

}  // namespace
