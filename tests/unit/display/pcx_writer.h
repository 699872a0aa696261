// Test picture files: PCX headers and run-length data put together byte by byte, so that a
// test can place runs exactly where it wants them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

class Pcx_bytes {
public:
    // A 128-byte header: manufacturer, the box Xmin..Xmax, Ymin..Ymax and BytesPerLine.
    Pcx_bytes& Header(int xmin, int ymin, int xmax, int ymax, int bytes_per_line,
                      uint8_t manufacturer = 10) {
        std::vector<uint8_t> h(128, 0);
        h[0] = manufacturer;
        h[1] = 5;
        h[2] = 1;
        h[3] = 1;
        auto put16 = [&](int at, int v) {
            h[at] = static_cast<uint8_t>(v);
            h[at + 1] = static_cast<uint8_t>(v >> 8);
        };
        put16(4, xmin);
        put16(6, ymin);
        put16(8, xmax);
        put16(10, ymax);
        h[65] = 4;
        put16(66, bytes_per_line);
        bytes.insert(bytes.end(), h.begin(), h.end());
        return *this;
    }

    // Data bytes, each as a literal (bytes of 0xC0 and more as a run of one).
    Pcx_bytes& Literals(const std::vector<uint8_t>& data) {
        for (uint8_t b : data) {
            if (b >= 0xC0) bytes.push_back(0xC1);
            bytes.push_back(b);
        }
        return *this;
    }

    // One run: `count` (0..63) times `value`.
    Pcx_bytes& Run(int count, uint8_t value) {
        bytes.push_back(static_cast<uint8_t>(0xC0 | count));
        bytes.push_back(value);
        return *this;
    }

    // A whole frame of `width` x `height` pixels from its plane lines (row by row, planes 0..3,
    // `line` bytes each), as literals.
    Pcx_bytes& Frame(int width, int height, int line, const std::vector<uint8_t>& data) {
        Header(0, 0, width - 1, height - 1, line);
        return Literals(data);
    }

    void Write(const std::filesystem::path& path) const {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    std::vector<uint8_t> bytes;
};
