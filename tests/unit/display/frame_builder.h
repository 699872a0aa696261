// Test frames drawn as text: one string a row, a hex digit per pixel's colour, '.' for 0.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "world/frame.h"

class Frame_builder {
public:
    // A frame whose pixels are `rows`; its mask and opaque box are filled in.
    Frame* Make(const std::vector<std::string>& rows) {
        Frame& f = frames_.emplace_back();
        int width = static_cast<int>(rows.at(0).size());
        f.bytes_per_row = static_cast<uint16_t>((width + 7) / 8);
        f.height = static_cast<uint16_t>(rows.size());
        f.planes.assign(f.bytes_per_row * f.height * 4, 0);
        f.mask.assign(f.bytes_per_row * f.height, 0xFF);
        f.x1 = static_cast<uint8_t>(f.bytes_per_row * 8);
        f.y1 = static_cast<uint8_t>(f.height);
        for (int r = 0; r < f.height; ++r) {
            for (int x = 0; x < width; ++x) {
                char ch = rows[r][x];
                int colour = ch == '.' ? 0 : std::stoi(std::string(1, ch), nullptr, 16);
                if (!colour) continue;
                uint8_t bit = 0x80 >> (x % 8);
                for (int p = 0; p < 4; ++p)
                    if (colour >> p & 1) f.planes[(r * 4 + p) * f.bytes_per_row + x / 8] |= bit;
                f.mask[r * f.bytes_per_row + x / 8] &= static_cast<uint8_t>(~bit);
                if (r < f.y1) f.y1 = static_cast<uint8_t>(r);
                if (r > f.y2) f.y2 = static_cast<uint8_t>(r);
                if (x < f.x1) f.x1 = static_cast<uint8_t>(x);
                if (x > f.x2) f.x2 = static_cast<uint8_t>(x);
            }
        }
        f.next = &f;
        return &f;
    }

    // A block of `width` x `height` pixels of one colour.
    Frame* Solid(int width, int height, char colour) {
        return Make(std::vector<std::string>(height, std::string(width, colour)));
    }

    // Links frames into a circle in the given order.
    static void Circle(const std::vector<Frame*>& frames) {
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i]->next = frames[(i + 1) % frames.size()];
    }

private:
    std::deque<Frame> frames_;
};
