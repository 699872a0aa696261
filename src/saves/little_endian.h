// Little-endian byte helpers for the files the game writes and reads: a writer and a reader
// over a fixed buffer, one call per field.
#pragma once

#include <cstddef>
#include <cstdint>

// Appends fields to a buffer of `size` bytes. A field that would not fit is dropped and
// `overflow` set, so a wrong layout shows in tests rather than as a write past the buffer.
struct Byte_writer {
    uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool overflow = false;

    void U8(uint8_t v) {
        if (at >= size) {
            overflow = true;
            return;
        }
        data[at++] = v;
    }
    void S8(int8_t v) { U8(static_cast<uint8_t>(v)); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void S16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void Bytes(const void* bytes, std::size_t count) {
        const auto* b = static_cast<const uint8_t*>(bytes);
        for (std::size_t i = 0; i < count; ++i) U8(b[i]);
    }
};

// Takes fields from a buffer of `size` bytes. Reading past the end gives 0 and sets `overflow`.
struct Byte_reader {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool overflow = false;

    uint8_t U8() {
        if (at >= size) {
            overflow = true;
            return 0;
        }
        return data[at++];
    }
    int8_t S8() { return static_cast<int8_t>(U8()); }
    uint16_t U16() {
        const uint16_t low = U8();
        return static_cast<uint16_t>(low | U8() << 8);
    }
    int16_t S16() { return static_cast<int16_t>(U16()); }
    uint32_t U32() {
        const uint32_t low = U16();
        return low | static_cast<uint32_t>(U16()) << 16;
    }
    void Bytes(void* bytes, std::size_t count) {
        auto* b = static_cast<uint8_t*>(bytes);
        for (std::size_t i = 0; i < count; ++i) b[i] = U8();
    }
};
