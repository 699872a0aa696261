// A recording of the speaker's voice into a WAV file (16-bit mono, 48 kHz), rendered from the
// tone changes and the times at which they happened. Used for `--audio-capture` by both
// backends; it does not need an audio device.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/voice_synth.h"

namespace platform::voice {

// Hardened: the file is not inherited by the programs the game starts (the boss key's shell):
// closed on exec, or on Windows not inheritable.
#ifdef _WIN32
inline constexpr const char* capture_mode = "wbN";
#else
inline constexpr const char* capture_mode = "wbe";
#endif

class Voice_capture {
public:
    Voice_capture() = default;
    Voice_capture(const Voice_capture&) = delete;
    Voice_capture& operator=(const Voice_capture&) = delete;
    ~Voice_capture() { Close(); }

    // Creates the file and writes its header. When it cannot be created or written, says so on
    // standard error (with the file's name and the reason), leaves no file open and returns
    // false; Failed() then holds.
    bool Open(const std::string& path, double level) {
        Close();
        path_ = path;
        failed_ = false;
        file_ = std::fopen(path.c_str(), capture_mode);
        if (file_ == nullptr) {
            Fail(errno);
            return false;
        }
        voice_ = Square_voice{};
        voice_.Set_level(level);
        rendered_ = 0;
        Write_header();
        Flush();
        return file_ != nullptr;
    }

    bool Is_open() const { return file_ != nullptr; }

    // Hardened: a capture that could not be written whole (a full disk, /dev/full) stops at the
    // first failure, which is said on standard error, and this tells the backend's Shutdown, so
    // that the run does not end as if the file were good.
    bool Failed() const { return failed_; }

    // No capture and no failure: the state of a run that asks for none.
    void Reset() {
        Close();
        failed_ = false;
    }

    // Renders the voice up to `sample` (counted from the opening); the next tone change then
    // takes effect there. A time earlier than what is rendered already renders nothing.
    void Advance_to(uint64_t sample) {
        if (file_ == nullptr) return;
        bool wrote = false;
        for (; rendered_ < sample && rendered_ < max_samples; ++rendered_) {
            const float s = voice_.Next_sample();
            const int16_t v = static_cast<int16_t>(std::lround(s * full_scale));
            const unsigned char bytes[2] = {static_cast<unsigned char>(v & 0xFF),
                                            static_cast<unsigned char>((v >> 8) & 0xFF)};
            std::fwrite(bytes, 1, sizeof bytes, file_);
            wrote = true;
        }
        // Keeps the header's sizes right and the file written out at every step, so that a
        // process that ends without closing still leaves a readable file.
        if (wrote) Write_sizes();
    }

    void Set_divisor(uint16_t divisor) { voice_.Set_divisor(divisor); }
    void Set_gate(bool on) { voice_.Set_gate(on); }

    // Renders the ramp and the band-limited tail of the last change, then closes the file.
    void Close() {
        if (file_ == nullptr) return;
        Advance_to(rendered_ + gate_ramp_samples + blep_span);
        if (file_ == nullptr) return;
        std::FILE* file = file_;
        file_ = nullptr;
        if (std::fclose(file) != 0) Fail(errno);
    }

private:
    static constexpr double full_scale = 32767.0;
    static constexpr uint32_t header_bytes = 44;
    static constexpr uint32_t format_chunk_bytes = 16;
    static constexpr uint32_t bytes_per_sample = 2;
    static constexpr uint16_t pcm_format = 1;
    static constexpr uint16_t channels = 1;
    static constexpr uint16_t bits_per_sample = 16;
    // A WAV file's sizes are 32-bit: stop before the data size overflows.
    static constexpr uint64_t max_samples = (0xFFFFFFFFull - header_bytes) / bytes_per_sample;

    void Put16(uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v),
                                    static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, sizeof b, file_);
    }
    void Put32(uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            std::fputc(static_cast<int>((v >> shift) & 0xFF), file_);
    }

    // The 44-byte header with the sizes of what is rendered so far.
    void Write_header() {
        const uint32_t data = static_cast<uint32_t>(rendered_ * bytes_per_sample);
        std::fwrite("RIFF", 1, 4, file_);
        Put32(header_bytes - 8 + data);
        std::fwrite("WAVEfmt ", 1, 8, file_);
        Put32(format_chunk_bytes);
        Put16(pcm_format);
        Put16(channels);
        Put32(sample_rate);
        Put32(sample_rate * channels * bytes_per_sample);
        Put16(channels * bytes_per_sample);
        Put16(bits_per_sample);
        std::fwrite("data", 1, 4, file_);
        Put32(data);
    }

    // Writes out the samples, then the whole header again in one write, so that the RIFF and
    // data sizes never disagree: not for a reader of the growing file, nor in the file of a
    // process that is killed between two steps. Returns to the end.
    void Write_sizes() {
        std::fseek(file_, 0, SEEK_SET);  // writes out the buffered samples first
        Write_header();
        std::fseek(file_, 0, SEEK_END);  // writes the header out in one piece
        Flush();
    }

    // Passes what is written on to the system; a failure ends the capture.
    void Flush() {
        if (std::fflush(file_) == 0 && !std::ferror(file_)) return;
        const int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        Fail(error);
    }

    void Fail(int error) {
        if (!failed_) {
            std::fprintf(stderr, "glomwick: cannot write the audio capture %s: %s\n", path_.c_str(),
                         std::strerror(error));
        }
        failed_ = true;
    }

    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    Square_voice voice_;
    uint64_t rendered_ = 0;
};

}  // namespace platform::voice
