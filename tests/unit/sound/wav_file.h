// Reading back the WAV files of the voice capture (16-bit mono PCM at 48 kHz) in tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

constexpr size_t wav_header_bytes = 44;

// The samples of the capture at `path`, after checking its header: every field, and with
// `complete` also that both sizes match the file (a capture still being written may be ahead
// of its header). Empty when the file is shorter than a header.
inline std::vector<int16_t> Read_wav(const std::string& path, bool complete) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() < wav_header_bytes) return {};
    auto u16 = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    auto text = [&](size_t at, size_t n) {
        return std::string(bytes.begin() + at, bytes.begin() + at + n);
    };
    EXPECT_EQ(text(0, 4), "RIFF");
    EXPECT_EQ(text(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);     // format chunk size
    EXPECT_EQ(u16(20), 1);       // PCM
    EXPECT_EQ(u16(22), 1);       // mono
    EXPECT_EQ(u32(24), 48000u);  // samples a second
    EXPECT_EQ(u32(28), 96000u);  // bytes a second
    EXPECT_EQ(u16(32), 2);       // bytes a sample
    EXPECT_EQ(u16(34), 16);      // bits a sample
    EXPECT_EQ(text(36, 4), "data");
    const size_t data = u32(40);
    EXPECT_EQ(u32(4), data + wav_header_bytes - 8);
    if (complete) {
        EXPECT_EQ(data, bytes.size() - wav_header_bytes);
    }
    std::vector<int16_t> samples(std::min(data, bytes.size() - wav_header_bytes) / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(u16(wav_header_bytes + 2 * i));
    return samples;
}
