// The speaker's voice as samples: a band-limited square wave of 1,193,180 / divisor Hz, gated on
// and off with short smooth ramps. Shared by the sdl backend's audio callback, the browser's
// speaker and the WAV captures of the sdl and headless backends; it uses no SDL.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform::voice {

constexpr int sample_rate = 48000;
constexpr double timer_clock_hz = 1193180.0;
// Hardened: a divisor of 0 sounds as 65,536, its lowest tone (about 18.2 Hz), as the timer
// reads 0.
constexpr double zero_divisor_count = 65536.0;

constexpr int max_volume = 100;
constexpr int default_volume = 50;
// Peak level at full volume, as a fraction of full scale. A full-scale square wave is far louder
// than anything else on a desktop; half of it at full volume, a quarter of that at the default.
constexpr double full_volume_level = 0.5;

// A band-limited edge is a windowed-sinc step spread over `blep_span` samples, tabulated at
// `blep_phases` points a sample. Its cutoff lies below the Nyquist frequency so that the
// harmonics above it are gone before sampling instead of folding back as aliases.
constexpr int blep_span = 32;
constexpr int blep_phases = 64;
constexpr int blep_points = blep_span * blep_phases + 1;
constexpr double blep_cutoff = 0.4;         // of the sample rate: 19.2 kHz
constexpr int blep_integration_steps = 16;  // sub-steps per table point when integrating
// Hardened: fundamentals above the cutoff are not heard (as on the real speaker): the voice
// fades out instead of folding them back as aliases.
constexpr double highest_heard_hz = blep_cutoff * sample_rate;
// A band-limited square whose harmonics are cut down to the fundamental peaks at 4/pi of its
// amplitude; scaling by this keeps every sample within the level at any pitch.
constexpr double square_headroom = 0.75;

// Switching on and off ramps the gain over this many samples (2.5 ms): no click, no audible
// delay.
constexpr int gate_ramp_samples = 120;

constexpr int ring_size = 64;  // at least blep_span + 1, a power of two
static_assert(ring_size >= blep_span + 1 && (ring_size & (ring_size - 1)) == 0);

inline double Tone_frequency(uint16_t divisor) {
    return timer_clock_hz / (divisor == 0 ? zero_divisor_count : static_cast<double>(divisor));
}

// Peak level of the voice at `volume` (0..100, clamped): loudness grows with the square of the
// setting, so that the upper half of the range does not all sound the same.
inline double Volume_level(int volume) {
    const double v = std::clamp(volume, 0, max_volume) / double{max_volume};
    return full_volume_level * v * v;
}

// The band-limited unit step, H(u) for u in [-blep_span / 2, blep_span / 2] samples.
struct Blep_table {
    std::array<float, blep_points> step;

    // The one table every voice uses, computed on first use (a few milliseconds): a backend
    // that plays sound asks for it before the first note.
    static const Blep_table& Shared() {
        static const Blep_table table;
        return table;
    }

    Blep_table() {
        const double half = blep_span / 2.0;
        auto impulse = [half](double u) {
            const double x = 2.0 * blep_cutoff * u;
            const double sinc =
                x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double w = 2.0 * std::numbers::pi * (u + half) / blep_span;
            const double blackman = 0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2.0 * w);
            return 2.0 * blep_cutoff * sinc * blackman;
        };
        const double h = 1.0 / (blep_phases * blep_integration_steps);
        std::array<double, blep_points> sum{};
        double total = 0.0;
        for (int i = 1; i < blep_points; ++i) {
            const double u0 = -half + double(i - 1) / blep_phases;
            for (int k = 0; k < blep_integration_steps; ++k) {
                const double a = u0 + k * h;
                total += 0.5 * h * (impulse(a) + impulse(a + h));
            }
            sum[i] = total;
        }
        for (int i = 0; i < blep_points; ++i) step[i] = static_cast<float>(sum[i] / total);
    }

    // H at `u` samples from the edge; 0 before the table, 1 after it.
    double At(double u) const {
        const double x = (u + blep_span / 2.0) * blep_phases;
        if (x <= 0.0) return 0.0;
        if (x >= blep_points - 1) return 1.0;
        const int i = static_cast<int>(x);
        const double f = x - i;
        return step[i] + f * (step[i + 1] - step[i]);
    }
};

// One speaker voice. Not thread-safe: one thread renders it and applies its settings.
class Square_voice {
public:
    void Set_level(double peak) { level_ = std::max(0.0, peak); }

    void Set_divisor(uint16_t divisor) {
        const double hz = Tone_frequency(divisor);
        heard_ = hz <= highest_heard_hz;
        next_step_ = std::min(hz, highest_heard_hz) / sample_rate;
        if (ramp_ == 0) step_ = next_step_;
    }

    void Set_gate(bool on) { gate_ = on; }

    // Whether the voice is making any sound now (a ramp counts).
    bool Sounding() const { return ramp_ > 0; }

    float Next_sample() {
        const int target = gate_ && heard_ ? gate_ramp_samples : 0;
        if (ramp_ == 0 && target == 0) return 0.0f;  // silent: the oscillator rests
        if (ramp_ == 0) Restart();
        ramp_ += ramp_ < target ? 1 : ramp_ > target ? -1 : 0;
        Advance_oscillator();
        const double wave = settled_ + ring_[position_];
        ring_[position_] = 0.0;
        position_ = (position_ + 1) & (ring_size - 1);
        const double r = double(ramp_) / gate_ramp_samples;
        const double gain = r * r * (3.0 - 2.0 * r);  // smoothstep
        const double out = level_ * square_headroom * gain * wave;
        return static_cast<float>(std::clamp(out, -level_, level_));
    }

private:
    // A new note after silence starts at the beginning of a cycle with no edges pending.
    void Restart() {
        ring_.fill(0.0);
        step_ = next_step_;
        phase_ = 0.0;
        settled_ = 1.0;
    }

    // Moves the phase on by one sample and band-limits every edge it passes: the step is taken
    // at once in `settled_`, and the difference to the band-limited step, spread over the next
    // samples, goes into the ring. The output is delayed by half the span against the edge.
    void Advance_oscillator() {
        const Blep_table& table = Blep_table::Shared();
        double remaining = step_;
        double elapsed = 0.0;  // fraction of this sample interval before the edge
        for (;;) {
            const double edge = settled_ > 0.0 ? 0.5 : 1.0;
            if (phase_ + remaining < edge) break;
            const double to_edge = edge - phase_;
            elapsed += to_edge / step_;
            remaining -= to_edge;
            phase_ = edge >= 1.0 ? 0.0 : edge;
            // Quirk: a new pitch takes over at an edge, as the timer loads a new count at the
            // end of its current half-cycle.
            if (next_step_ != step_) {
                remaining *= next_step_ / step_;
                step_ = next_step_;
            }
            const double jump = settled_ > 0.0 ? -2.0 : 2.0;
            settled_ += jump;
            const double since_edge = 1.0 - elapsed;  // from the edge to this sample
            for (int j = 0; j <= blep_span; ++j) {
                const double u = j + since_edge - blep_span / 2.0;
                ring_[(position_ + j) & (ring_size - 1)] += jump * (table.At(u) - 1.0);
            }
        }
        phase_ += remaining;
    }

    std::array<double, ring_size> ring_{};
    double level_ = Volume_level(default_volume);
    double step_ = Tone_frequency(0) / sample_rate;  // cycles per sample
    double next_step_ = step_;
    double phase_ = 0.0;    // 0..1; high below 0.5
    double settled_ = 1.0;  // the unfiltered square, +1 or -1
    int position_ = 0;      // ring slot of the next sample
    int ramp_ = 0;          // 0 silent .. gate_ramp_samples full
    bool gate_ = false;
    bool heard_ = true;
};

}  // namespace platform::voice
